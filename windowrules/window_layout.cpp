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
    r.top = Clamp(int64_t(m.top) + 380);
    r.left = Clamp(int64_t(m.left) + 100);
    r.height = Clamp(int64_t(m.top) + m.height - 100 - r.top);
    r.width = Clamp(int64_t(m.left) + m.width - 100 - r.left);
    return r;
}

int32_t LargeDisplaySmallestWidth(int32_t copyWidth, int32_t closeWidth) {
    return Clamp(
        std::max<int64_t>(LargeDisplayMinWidth, int64_t(105) + copyWidth + 105 + int64_t(closeWidth) + 330));
}

LargeDisplayLayout LayOutLargeDisplay(int32_t width, int32_t height, int32_t closeWidth, int32_t closeHeight,
                                      int32_t copyWidth) {
    LargeDisplayLayout l;
    l.width = std::max(width, LargeDisplaySmallestWidth(copyWidth, closeWidth));
    l.height = std::max(height, LargeDisplayMinHeight);
    l.pane = {105, 105, l.width - 300, l.height - closeHeight - 1000};
    l.buttonTop = l.height - closeHeight - 700;
    l.closeLeft = l.width - closeWidth - 330;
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
    r.left = m.left;
    r.width = m.width;
    r.top = Clamp(int64_t(anchorTop) - 425);
    r.height = Clamp(int64_t(m.top) + m.height - r.top - 125);
    return r;
}

HelpLayout LayOutHelp(int32_t width, int32_t height, int32_t closeWidth, bool resize) {
    HelpLayout l;
    l.width = resize ? std::max(width, HelpMinWidth) : width;
    l.height = resize ? std::max(height, HelpMinHeight) : height;
    l.text = {200, 100, l.width - 450, l.height - (resize ? 1100 : 1200)};
    l.closeTop = l.text.top + l.text.height + 100;
    l.closeLeft = (l.text.width - closeWidth) / 2 + 200;
    return l;
}
