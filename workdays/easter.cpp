#include "workdays/easter.h"

#include "calendar/engine_core.h"

int64_t WesternEasterJdn(int32_t year) {
    // The computus repeats every 5,700,000 years: shifted by 400 such cycles
    // every 32-bit year is positive, and the divisions are unsigned.
    const uint64_t y = uint64_t(int64_t{year} + int64_t{400} * 5'700'000);
    const uint64_t a = y % 19;            // place in the Metonic cycle, [0, 18]
    const uint64_t b = y / 100, c = y % 100;  // century, year of the century
    const uint64_t d = b / 4, e = b % 4;
    const uint64_t f = (b + 8) / 25;  // the lunar correction
    const uint64_t g = (b - f + 1) / 3;
    const uint64_t h = (19 * a + b - d - g + 15) % 30;  // the epact's day, [0, 29]
    const uint64_t i = c / 4, k = c % 4;
    const uint64_t l = (32 + 2 * e + 2 * i - h - k) % 7;  // to the Sunday, [0, 6]; 32 - h - k >= 0
    const uint64_t m = (a + 11 * h + 22 * l) / 451;       // 0 or 1
    // h + l - 7 m lies in [0, 34]: 22 March .. 25 April.
    return engine_core::JdnOfGregorian(year, 3, 22) + int64_t(h + l) - 7 * int64_t(m);
}

int64_t OrthodoxEasterJdn(int32_t year) {
    // The Julian computus repeats every 532 (4 x 7 x 19) years: shifted by
    // enough of them every 32-bit year is positive.
    const uint64_t y = uint64_t(int64_t{year} + int64_t{532} * 4'040'000);
    const uint64_t a = y % 4, b = y % 7, c = y % 19;
    const uint64_t d = (19 * c + 15) % 30;             // the full moon's day, [0, 29]
    const uint64_t e = (2 * a + 4 * b + 34 - d) % 7;   // to the Sunday, [0, 6]; 34 - d > 0
    return engine_core::JdnOfJulian(year, 3, 22) + int64_t(d + e);  // Julian 22 March .. 25 April
}
