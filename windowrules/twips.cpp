#include "windowrules/twips.h"

#include <cmath>
#include <limits>

namespace {

int32_t Saturate(double v) {
    if (!(v == v)) return 0;
    if (v >= double(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (v <= double(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return int32_t(std::lround(v));
}

}  // namespace

int32_t TwipsToPixels(int64_t twips, double dpi) { return Saturate(double(twips) * dpi / 1440.0); }

int32_t PixelsToTwips(int64_t pixels, double dpi) {
    return dpi > 0 ? Saturate(double(pixels) * 1440.0 / dpi) : 0;
}
