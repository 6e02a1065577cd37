// Twips on Qt windows: sizes and positions at the logical DPI of the
// widget's screen (the one DPI source of the windows), and the outer (frame)
// geometry of top-level windows.
#pragma once

#include <cstdint>

#include "windowrules/window_layout.h"

class QWidget;

double WindowDpi(const QWidget* widget);
int Px(const QWidget* widget, int64_t twips);
int32_t Twips(const QWidget* widget, int64_t pixels);

// A top-level window's outer rectangle in screen twips, and setting it: the
// frame the window system adds (known once the window is shown) counts.
TwipsRect OuterTwips(const QWidget* window);
void SetOuterTwips(QWidget* window, const TwipsRect& rect);
void SetOuterSizeTwips(QWidget* window, int32_t width, int32_t height);
void MoveOuterTwips(QWidget* window, int32_t left, int32_t top);
// The smallest outer size of a top-level window. The window system holds a
// window to an inner size, so this is set again whenever the frame may
// have changed (the window shown, moved or resized).
void SetOuterMinimumSizeTwips(QWidget* window, int32_t width, int32_t height);

// A child control at left, top with width and height, all in twips.
void PlaceTwips(QWidget* control, int32_t left, int32_t top, int32_t width, int32_t height);
TwipsRect ControlTwips(const QWidget* control);
