#include "windowrules/window_layout.h"

#include <algorithm>

#include "text/languages.h"

namespace {

// Sums of window positions in twips stay far inside 32 bits for any real
// desktop; the 64-bit sums and the clamp keep absurd inputs defined.
int32_t Clamp(int64_t v) { return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

}  // namespace

TwipsRect LargeDisplayPlacement(const TwipsRect& m) {
    TwipsRect r;
    r.Top = Clamp(int64_t(m.Top) + 380);
    r.Left = Clamp(int64_t(m.Left) + 100);
    r.Height = Clamp(int64_t(m.Top) + m.Height - 100 - r.Top);
    r.Width = Clamp(int64_t(m.Left) + m.Width - 100 - r.Left);
    return r;
}

int32_t LargeDisplaySmallestWidth(int32_t copyWidth, int32_t closeWidth) {
    return Clamp(
        std::max<int64_t>(LargeDisplayMinWidth, int64_t(105) + copyWidth + 105 + int64_t(closeWidth) + 330));
}

LargeDisplayLayout LayOutLargeDisplay(int32_t width, int32_t height, int32_t closeWidth, int32_t closeHeight,
                                      int32_t copyWidth) {
    LargeDisplayLayout l;
    l.Width = std::max(width, LargeDisplaySmallestWidth(copyWidth, closeWidth));
    l.Height = std::max(height, LargeDisplayMinHeight);
    l.Pane = {105, 105, l.Width - 300, l.Height - closeHeight - 1000};
    l.ButtonTop = l.Height - closeHeight - 700;
    l.CloseLeft = l.Width - closeWidth - 330;
    return l;
}

std::string_view LargeCopyCaption(int64_t selectionLength) {
    return selectionLength > 0 ? CopySelectionCaption : CopyAllCaption;
}

int32_t LargeCopyWidth(int64_t selectionLength, int16_t textLanguage) {
    if (selectionLength > 0) return 3500;
    return textLanguage == LanguageGerman ? 3500 : 2500;
}

int32_t LargeCopyWidthOnActivate(int16_t textLanguage) {
    return textLanguage == LanguageGerman ? 4000 : 2000;
}

TwipsRect HelpPlacement(const TwipsRect& m, int32_t anchorTop) {
    TwipsRect r;
    r.Left = m.Left;
    r.Width = m.Width;
    r.Top = Clamp(int64_t(anchorTop) - 425);
    r.Height = Clamp(int64_t(m.Top) + m.Height - r.Top - 125);
    return r;
}

HelpLayout LayOutHelp(int32_t width, int32_t height, int32_t closeWidth, bool resize) {
    HelpLayout l;
    l.Width = resize ? std::max(width, HelpMinWidth) : width;
    l.Height = resize ? std::max(height, HelpMinHeight) : height;
    l.Text = {200, 100, l.Width - 450, l.Height - (resize ? 1100 : 1200)};
    l.CloseTop = l.Text.Top + l.Text.Height + 100;
    l.CloseLeft = (l.Text.Width - closeWidth) / 2 + 200;
    return l;
}
