// Placement and resize rules of the auxiliary windows, in twips. Window
// sizes are outer sizes (frame included); control positions are relative to
// the window's client area.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct TwipsRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// frmLargeDisplay opened by Enlarge: 380 below the main window's top, 100
// in from its left, right and bottom edges.
TwipsRect LargeDisplayPlacement(const TwipsRect& mainWindow);

// The smallest outer sizes of the two resizable windows.
inline constexpr int32_t LargeDisplayMinWidth = 6000;
inline constexpr int32_t LargeDisplayMinHeight = 3000;
inline constexpr int32_t HelpMinWidth = 4000;
inline constexpr int32_t HelpMinHeight = 4000;

// frmLargeDisplay resized: at least 6000 by 3000, and wider when the copy
// button (copyWidth wide, at the pane's left edge) and the Close button need
// more room side by side; the pane and the two buttons follow the size.
struct LargeDisplayLayout {
    int32_t width = 0;
    int32_t height = 0;
    TwipsRect pane;
    int32_t buttonTop = 0;
    int32_t closeLeft = 0;
};
LargeDisplayLayout LayOutLargeDisplay(int32_t width, int32_t height, int32_t closeWidth, int32_t closeHeight,
                                      int32_t copyWidth);
// The smallest outer width for these two buttons: 6000, or the copy
// button's right edge, a gap of 105 and the Close button with its 330 at
// the right when that is more.
int32_t LargeDisplaySmallestWidth(int32_t copyWidth, int32_t closeWidth);

// The large window's copy button for a selection of selectionLength
// characters: caption and width. A caption that needs more than the width
// given here grows the button to its own width.
inline constexpr std::string_view CopyAllCaption = "Copy to clipboard";
inline constexpr std::string_view CopySelectionCaption = "Copy selected text to clipboard";
std::string_view LargeCopyCaption(int64_t selectionLength);
int32_t LargeCopyWidth(int64_t selectionLength, int16_t textLanguage);
// The width the activation gives it afterwards.
int32_t LargeCopyWidthOnActivate(int16_t textLanguage);

// frmHelp at load: the main window's left and width; its top from the
// anchor (the main window's top plus the offset of the today label) less
// 425; its bottom 125 above the main window's bottom.
TwipsRect HelpPlacement(const TwipsRect& mainWindow, int32_t anchorTop);

// frmHelp's controls for a window size: txbMsg at 200, 100 and 450 narrower
// than the window, 1200 (activation) or 1100 (resize) lower; cmdClose under
// it, centred on it. A resize first brings the size up to 4000 by 4000.
struct HelpLayout {
    int32_t width = 0;
    int32_t height = 0;
    TwipsRect text;
    int32_t closeLeft = 0;
    int32_t closeTop = 0;
};
HelpLayout LayOutHelp(int32_t width, int32_t height, int32_t closeWidth, bool resize);
