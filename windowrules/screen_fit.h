// Windows on a small screen: no window is larger than the screen's
// available area (the screen less its panels). A window whose layout needs
// more room takes the room there is and its content scrolls; one that fits
// is left as it is.
#pragma once

#include <cstdint>

// A rectangle in device-independent pixels of the desktop.
struct ScreenRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// The window's rectangle no larger than the available area and moved in
// across any edge of it that it crosses. A window inside it is unchanged.
ScreenRect KeepOnScreen(const ScreenRect& window, const ScreenRect& available);

// The size of a scrolling window for its content's size: the content's own
// where it fits the room, otherwise the room in the direction that
// overflows. A scroll bar (barWidth wide upright, barHeight high across)
// shows in each direction that overflows, and takes room from the other
// direction, which may then overflow in turn.
struct ScrolledSize {
    int32_t width = 0;
    int32_t height = 0;
    bool horizontalBar = false;
    bool verticalBar = false;
};
ScrolledSize SizeWithinRoom(int32_t contentWidth, int32_t contentHeight, int32_t roomWidth, int32_t roomHeight,
                            int32_t barWidth, int32_t barHeight);
