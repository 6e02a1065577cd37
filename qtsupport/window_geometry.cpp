#include "qtsupport/window_geometry.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "windowrules/twips.h"

namespace {

// Window positions go to the window system as 16-bit coordinates on X11;
// far-off positions are kept inside that range instead of wrapping round.
int ScreenCoordinate(int32_t v) { return std::clamp(v, -30000, 30000); }

QSize FrameExtra(const QWidget* window) { return window->frameGeometry().size() - window->geometry().size(); }

}  // namespace

double WindowDpi(const QWidget* widget) {
    const QScreen* screen = widget ? widget->screen() : nullptr;
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    return dpi > 0 ? dpi : 96.0;
}

int Px(const QWidget* widget, int64_t twips) { return TwipsToPixels(twips, WindowDpi(widget)); }

int32_t Twips(const QWidget* widget, int64_t pixels) { return PixelsToTwips(pixels, WindowDpi(widget)); }

TwipsRect OuterTwips(const QWidget* window) {
    const QRect r = window->frameGeometry();
    return {Twips(window, r.left()), Twips(window, r.top()), Twips(window, r.width()),
            Twips(window, r.height())};
}

void SetOuterSizeTwips(QWidget* window, int32_t width, int32_t height) {
    const QSize extra = FrameExtra(window);
    window->resize(std::max(1, Px(window, width) - extra.width()),
                   std::max(1, Px(window, height) - extra.height()));
}

void SetOuterMinimumSizeTwips(QWidget* window, int32_t width, int32_t height) {
    const QSize extra = FrameExtra(window);
    const QSize least(std::max(0, Px(window, width) - extra.width()),
                      std::max(0, Px(window, height) - extra.height()));
    if (window->minimumSize() != least) window->setMinimumSize(least);
}

void MoveOuterTwips(QWidget* window, int32_t left, int32_t top) {
    // move() places the frame's top-left corner of a top-level window.
    window->move(ScreenCoordinate(Px(window, left)), ScreenCoordinate(Px(window, top)));
}

void SetOuterTwips(QWidget* window, const TwipsRect& rect) {
    MoveOuterTwips(window, rect.left, rect.top);
    SetOuterSizeTwips(window, rect.width, rect.height);
}

void PlaceTwips(QWidget* control, int32_t left, int32_t top, int32_t width, int32_t height) {
    control->setGeometry(Px(control, left), Px(control, top), std::max(0, Px(control, width)),
                         std::max(0, Px(control, height)));
}

TwipsRect ControlTwips(const QWidget* control) {
    const QRect r = control->geometry();
    return {Twips(control, r.left()), Twips(control, r.top()), Twips(control, r.width()),
            Twips(control, r.height())};
}
