#include "workdays/easter.h"

#include "calendar/engine_core.h"

namespace {

constexpr int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
constexpr int64_t FloorMod(int64_t a, int64_t b) { return a - b * FloorDiv(a, b); }

}  // namespace

int64_t WesternEasterJdn(int32_t year) {
    const int64_t y = year;
    const int64_t a = FloorMod(y, 19);   // place in the Metonic cycle, [0, 18]
    const int64_t b = FloorDiv(y, 100);  // century
    const int64_t c = FloorMod(y, 100);  // year of the century, [0, 99]
    const int64_t d = FloorDiv(b, 4), e = FloorMod(b, 4);
    const int64_t f = FloorDiv(b + 8, 25);  // the lunar correction
    const int64_t g = FloorDiv(b - f + 1, 3);
    const int64_t h = FloorMod(19 * a + b - d - g + 15, 30);  // the epact's day, [0, 29]
    const int64_t i = FloorDiv(c, 4), k = FloorMod(c, 4);
    const int64_t l = FloorMod(32 + 2 * e + 2 * i - h - k, 7);  // to the Sunday, [0, 6]
    const int64_t m = FloorDiv(a + 11 * h + 22 * l, 451);       // 0 or 1
    // h + l - 7 m lies in [0, 34]: 22 March .. 25 April.
    return engine_core::JdnOfGregorian(year, 3, 22) + h + l - 7 * m;
}

int64_t OrthodoxEasterJdn(int32_t year) {
    const int64_t y = year;
    const int64_t a = FloorMod(y, 4), b = FloorMod(y, 7), c = FloorMod(y, 19);
    const int64_t d = FloorMod(19 * c + 15, 30);            // the full moon's day, [0, 29]
    const int64_t e = FloorMod(2 * a + 4 * b - d + 34, 7);  // to the Sunday, [0, 6]
    return engine_core::JdnOfJulian(year, 3, 22) + d + e;   // Julian 22 March .. 25 April
}
