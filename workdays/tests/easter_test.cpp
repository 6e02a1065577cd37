// Easter Sunday by both computuses: known dates, and every year of the
// range against Gauss's form of the Gregorian computus (written apart from
// the one under test, with its two exceptions) and against the cycles.
#include <gtest/gtest.h>

#include "calendar/date_record.h"
#include "calendar/engine_core.h"
#include "workdays/easter.h"

namespace {

int64_t Ce(int32_t y, int32_t m, int32_t d) { return engine_core::JdnOfGregorian(y, m, d); }
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
int64_t FloorMod(int64_t a, int64_t b) { return a - b * FloorDiv(a, b); }

// Gauss: 22 March + d + e, but 19 April for d = 29, e = 6 and 18 April for
// d = 28, e = 6 when (11 M + 11) mod 30 < 19.
int64_t GaussEaster(int32_t y) {
    const int64_t a = FloorMod(y, 19), b = FloorMod(y, 4), c = FloorMod(y, 7), k = FloorDiv(y, 100);
    const int64_t p = FloorDiv(13 + 8 * k, 25), q = FloorDiv(k, 4);
    const int64_t M = FloorMod(15 - p + k - q, 30), N = FloorMod(4 + k - q, 7);
    const int64_t d = FloorMod(19 * a + M, 30), e = FloorMod(2 * b + 4 * c + 6 * d + N, 7);
    if (d == 29 && e == 6) return Ce(y, 4, 19);
    if (d == 28 && e == 6 && FloorMod(11 * M + 11, 30) < 19) return Ce(y, 4, 18);
    return Ce(y, 3, 22) + d + e;
}

int64_t WeekdayOf(int64_t jdn) { return FloorMod(jdn + 1, 7); }  // 0 Sunday

TEST(Easter, KnownDates) {
    const struct {
        const char* name;
        int32_t year;
        int64_t western, orthodox;
    } cases[] = {
        {"2024", 2024, Ce(2024, 3, 31), Ce(2024, 5, 5)},
        {"2025, both on one day", 2025, Ce(2025, 4, 20), Ce(2025, 4, 20)},
        {"2023", 2023, Ce(2023, 4, 9), Ce(2023, 4, 16)},
        {"2021", 2021, Ce(2021, 4, 4), Ce(2021, 5, 2)},
        {"1990", 1990, Ce(1990, 4, 15), Ce(1990, 4, 15)},
        {"the earliest, 1818", 1818, Ce(1818, 3, 22), Ce(1818, 4, 26)},
        {"the earliest, 2285", 2285, Ce(2285, 3, 22), Ce(2285, 4, 26)},
        {"the latest, 1943", 1943, Ce(1943, 4, 25), Ce(1943, 4, 25)},
        {"the latest, 2038", 2038, Ce(2038, 4, 25), Ce(2038, 4, 25)},
        {"19 April by the exception, 1981", 1981, Ce(1981, 4, 19), Ce(1981, 4, 26)},
        {"18 April by the exception, 1954", 1954, Ce(1954, 4, 18), Ce(1954, 4, 25)},
        {"the first Gregorian Easter, 1583", 1583, Ce(1583, 4, 10), Ce(1583, 4, 10)},
        {"five weeks apart, 2013", 2013, Ce(2013, 3, 31), Ce(2013, 5, 5)},
        {"year 325, Julian 18 April", 325, Ce(325, 4, 19), engine_core::JdnOfJulian(325, 4, 18)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WesternEasterJdn(c.year), c.western);
        EXPECT_EQ(OrthodoxEasterJdn(c.year), c.orthodox);
    }
}

// Every year of the range: the same day as Gauss's form, a Sunday between
// 22 March and 25 April of its own calendar.
TEST(Easter, EveryYearOfTheRange) {
    int64_t years = 0;
    for (int32_t y = -MaxAbsYear; y <= MaxAbsYear; ++y) {
        const int64_t w = WesternEasterJdn(y);
        if (w != GaussEaster(y)) {
            ADD_FAILURE() << "Western Easter of " << y;
            break;
        }
        const int64_t o = OrthodoxEasterJdn(y);
        const int64_t julian22March = engine_core::JdnOfJulian(y, 3, 22);
        if (WeekdayOf(o) != 0 || o < julian22March || o > julian22March + 34) {
            ADD_FAILURE() << "Orthodox Easter of " << y;
            break;
        }
        ++years;
    }
    EXPECT_EQ(years, 2 * int64_t(MaxAbsYear) + 1);
}

// The year of an orthodox rule is the Julian year; the manual says for
// which years that is also the CE year of its Easter.
TEST(Easter, OrthodoxEasterInItsOwnCeYear) {
    int32_t years = 0;
    for (int32_t y = -10'662; y <= 33'807; ++y) {
        if (engine_core::GregorianFromJdn(int32_t(OrthodoxEasterJdn(y))).year != y) {
            ADD_FAILURE() << y;
            break;
        }
        ++years;
    }
    EXPECT_EQ(years, 33'807 + 10'662 + 1);
    EXPECT_NE(engine_core::GregorianFromJdn(int32_t(OrthodoxEasterJdn(-10'663))).year, -10'663);
    EXPECT_NE(engine_core::GregorianFromJdn(int32_t(OrthodoxEasterJdn(33'808))).year, 33'808);
}

TEST(Easter, Cycles) {
    // 5,700,000 Gregorian years are 14,250 cycles of 146,097 days; 532
    // Julian years are 194,313 days.
    for (int32_t y : {-MaxAbsYear, -1'234'567, -1, 0, 1, 1583, 99'999}) {
        SCOPED_TRACE(y);
        EXPECT_EQ(WesternEasterJdn(y + 5'700'000) - WesternEasterJdn(y), int64_t(14'250) * 146'097);
        EXPECT_EQ(OrthodoxEasterJdn(y + 532) - OrthodoxEasterJdn(y), 194'313);
    }
    EXPECT_NE(WesternEasterJdn(2'850'000) - WesternEasterJdn(0), int64_t(7'125) * 146'097);
}

}  // namespace
