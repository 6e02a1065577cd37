#include "windowrules/screen_fit.h"

#include <algorithm>

namespace {

int32_t Clamp(int64_t v) { return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// One direction: the start and length within [areaStart, areaStart + areaLength).
void Fit(int32_t& start, int32_t& length, int32_t areaStart, int32_t areaLength) {
    const int64_t area = std::max(areaLength, 0);
    length = int32_t(std::min<int64_t>(length, area));
    const int64_t end = int64_t(areaStart) + area;
    int64_t at = start;
    if (at + length > end) at = end - length;
    if (at < areaStart) at = areaStart;
    start = Clamp(at);
}

}  // namespace

ScreenRect KeepOnScreen(const ScreenRect& window, const ScreenRect& available) {
    ScreenRect r = window;
    Fit(r.left, r.width, available.left, available.width);
    Fit(r.top, r.height, available.top, available.height);
    return r;
}

ScrolledSize SizeWithinRoom(int32_t contentWidth, int32_t contentHeight, int32_t roomWidth, int32_t roomHeight,
                            int32_t barWidth, int32_t barHeight) {
    const int64_t roomW = std::max(roomWidth, 0);
    const int64_t roomH = std::max(roomHeight, 0);
    ScrolledSize s;
    s.horizontalBar = contentWidth > roomW;
    s.verticalBar = contentHeight > roomH;
    // A bar takes room from the other direction.
    if (s.horizontalBar && !s.verticalBar) s.verticalBar = int64_t(contentHeight) + barHeight > roomH;
    if (s.verticalBar && !s.horizontalBar) s.horizontalBar = int64_t(contentWidth) + barWidth > roomW;
    s.width = Clamp(std::min(int64_t(contentWidth) + (s.verticalBar ? barWidth : 0), roomW));
    s.height = Clamp(std::min(int64_t(contentHeight) + (s.horizontalBar ? barHeight : 0), roomH));
    return s;
}
