// Twips (1/1440 inch) and pixels at a logical DPI. Both directions round to
// the nearest whole unit and saturate at the 32-bit range, so any sum of
// positions is safe.
#pragma once

#include <cstdint>

int32_t TwipsToPixels(int64_t twips, double dpi);
int32_t PixelsToTwips(int64_t pixels, double dpi);
