/*
 * Checks the engine's conversions between calendar dates, day numbers and weekdays, its reading of
 * date texts, its digit grouping and its count of days elapsed. Expected values come from a table
 * of known days, from the plain reference calendar in the naive namespace, and from rows worked
 * out by hand. The conversion tests go both ways, from date to day number and back, so an error in
 * one direction cannot hide in the other. Most of the range tests also count their own checks,
 * which catches a loop that ended early. Refusals are tested together with what the call must
 * leave untouched.
 */
#include "calendar/engine.h"

#include <gtest/gtest.h>

#include "calendar/tests/record.h"

#include <climits>
#include <cstring>
#include <string>

#include "naive_calendar.h"

namespace {

// The conversion reads Jdn and Calendar from the record and fills in year, month and day, so both
// must be set before the call.
EuroDate FromJdn(int32_t jdn, int32_t letter) {
    EuroDate r;
    r.Jdn = jdn;
    r.Calendar = letter;
    jdn_to_euro_date(&r);
    return r;
}

// Published day numbers (astronomical almanacs, epoch tables).
struct KnownDay {
    const char* name;
    int32_t year, month, day, letter, jdn, weekday;  // weekday 0 Sunday
};
// The two reform rows are neighbouring days: 4 October 1582 Julian is 2299160, a Thursday, and 15
// October Gregorian is 2299161, a Friday. The weekday column is (jdn + 1) modulo 7, which makes
// day 0 a Monday.
const KnownDay kKnownDays[] = {
    {"start of the JDN count, Julian", -4712, 1, 1, 'J', 0, 1},
    {"start of the JDN count, Gregorian", -4713, 11, 24, 'G', 0, 1},
    {"first day of year 1 CE", 1, 1, 1, 'G', 1721426, 1},
    {"first day of year 1 JC", 1, 1, 1, 'J', 1721424, 6},
    {"year 0 is a leap year", 0, 2, 29, 'G', 1721119, 2},
    {"last Julian day before the reform", 1582, 10, 4, 'J', 2299160, 4},
    {"first Gregorian day of the reform", 1582, 10, 15, 'G', 2299161, 5},
    {"1601 epoch", 1601, 1, 1, 'G', 2305814, 1},
    {"modified JDN zero", 1858, 11, 17, 'G', 2400001, 3},
    {"1900 epoch", 1900, 1, 1, 'G', 2415021, 1},
    {"Unix epoch", 1970, 1, 1, 'G', 2440588, 4},
    {"J2000 day", 2000, 1, 1, 'G', 2451545, 6},
    {"Julian new year 2000", 2000, 1, 1, 'J', 2451558, 5},
    {"leap day 2000", 2000, 2, 29, 'G', 2451604, 2},
    {"a Friday in May 2024", 2024, 5, 17, 'G', 2460448, 5},
    {"Julian leap day of 1900", 1900, 2, 29, 'J', 2415092, 2},
    {"last day of year 9999", 9999, 12, 31, 'G', 5373484, 5},
    {"unset letter counts as CE", 1970, 1, 1, 0, 2440588, 4},
};

TEST(EngineKnownDays, DateToJdnJdnToDateAndWeekday) {
    for (const KnownDay& k : kKnownDays) {
        SCOPED_TRACE(k.name);
        EuroDate r = Record(k.year, k.month, k.day, k.letter);
        // The day number is both returned and stored in the record, and the two must agree.
        EXPECT_EQ(euro_date_to_jdn(&r), k.jdn);
        EXPECT_EQ(r.Jdn, k.jdn);
        EuroDate back = FromJdn(k.jdn, k.letter);
        EXPECT_EQ(back.Year, k.year);
        EXPECT_EQ(back.Month, k.month);
        EXPECT_EQ(back.Day, k.day);
        // The letter has to come back as it went in: an unset 0 is treated as Gregorian but not
        // replaced by 'G'.
        EXPECT_EQ(back.Calendar, k.letter);
        EXPECT_EQ(euro_day_of_week(k.jdn), k.weekday);
    }
}

// Walks every day from 2000-01-01 forward to year 10,000 and back to year
// -10,000 with a plain day counter: each day's JDN is the previous one + 1
// and converts back to the walked date.
void WalkDays(bool julian) {
    const int32_t letter = julian ? 'J' : 'G';
    int64_t y = 2000;
    int m = 1, d = 1;
    // 1 January 2000 falls 13 days later in the Julian calendar than in the Gregorian, hence the
    // two starting numbers. They match the rows in kKnownDays.
    int64_t jdn = julian ? 2451558 : 2451545;
    int64_t steps = 0;
    // The lambda captures by reference, so each call sees the current position of the walk. A
    // failed ASSERT leaves only the lambda, not the walk, and that day is then missing from steps.
    auto check = [&] {
        EuroDate r = Record(int32_t(y), m, d, letter);
        ASSERT_EQ(euro_date_to_jdn(&r), jdn) << y << "-" << m << "-" << d;
        EuroDate back = FromJdn(int32_t(jdn), letter);
        ASSERT_TRUE(back.Year == y && back.Month == m && back.Day == d) << jdn;
        ++steps;
    };
    while (y <= 10000) {
        check();
        // The length is looked up before m changes, because it belongs to the month the day is
        // leaving.
        if (++d > naive::MonthLength(y, m, julian)) {
            d = 1;
            if (++m > 12) {
                m = 1;
                ++y;
            }
        }
        ++jdn;
    }
    y = 2000, m = 1, d = 1;
    jdn = julian ? 2451558 : 2451545;
    while (y >= -10000) {
        check();
        // Going back, the month and year must move first, since the new day is the last one of the
        // month just entered: from 1 March the walk goes to February and then takes its 28 or 29.
        if (--d < 1) {
            if (--m < 1) {
                m = 12;
                --y;
            }
            d = naive::MonthLength(y, m, julian);
        }
        --jdn;
    }
    // 20,001 years, each day once (2000-01-01 twice); the walk really ran.
    const int64_t expected = naive::Jdn(10001, 1, 1, julian) - naive::Jdn(-10000, 1, 1, julian) + 1;
    EXPECT_EQ(steps, expected);
    EXPECT_GT(steps, 7'300'000);
}

TEST(EngineRoundTrip, EveryDayOfYearsMinus10000To10000Ce) { WalkDays(false); }
TEST(EngineRoundTrip, EveryDayOfYearsMinus10000To10000Jc) { WalkDays(true); }

// A strided sample of the whole accepted range, both ends included, against
// the plain reference and back.
TEST(EngineRoundTrip, StridedWholeRangeBothCalendars) {
    int64_t count = 0;
    auto check = [&](int32_t jdn) {
        for (bool julian : {false, true}) {
            const int32_t letter = julian ? 'J' : 'G';
            EuroDate r = FromJdn(jdn, letter);
            // The reference works out the date on its own, so a mistake that cancels out in the
            // engine's round trip is still caught.
            const naive::Civil c = naive::FromJdn(jdn, julian);
            ASSERT_TRUE(r.Year == c.y && r.Month == c.m && r.Day == c.d) << jdn << " " << julian;
            EuroDate back = Record(r.Year, r.Month, r.Day, letter);
            ASSERT_EQ(euro_date_to_jdn(&back), jdn);
            ASSERT_EQ(euro_day_of_week(jdn), naive::FloorMod(int64_t(jdn) + 1, 7));
        }
        ++count;
    };
    // The counter is 64 bits wide so that the last step past MaxJdn cannot overflow. The stride
    // 9973 is no multiple of 7, so the sample moves through all the weekdays.
    for (int64_t j = MinJdn; j <= MaxJdn; j += 9973) check(int32_t(j));
    for (int32_t j : {MinJdn, MinJdn + 1, MaxJdn - 1, MaxJdn}) check(j);
    // The loop makes one check per full stride plus the one at MinJdn, and the list of ends adds
    // 4. Each check covers both calendars but counts once.
    EXPECT_EQ(count, (int64_t(MaxJdn) - MinJdn) / 9973 + 1 + 4);
}

// The 32-bit extremes beyond the accepted range still convert exactly.
TEST(EngineRoundTrip, Int32ExtremesConvertExactly) {
    for (int32_t jdn : {INT32_MIN, INT32_MIN + 1, INT32_MAX - 1, INT32_MAX}) {
        for (bool julian : {false, true}) {
            SCOPED_TRACE(std::to_string(jdn) + (julian ? " J" : " G"));
            const int32_t letter = julian ? 'J' : 'G';
            EuroDate r = FromJdn(jdn, letter);
            const naive::Civil c = naive::FromJdn(jdn, julian);
            EXPECT_TRUE(r.Year == c.y && r.Month == c.m && r.Day == c.d);
            EuroDate back = Record(r.Year, r.Month, r.Day, letter);
            EXPECT_EQ(euro_date_to_jdn(&back), jdn);
            // The sum is made in 64 bits because INT32_MAX + 1 does not fit in 32. FloorMod keeps
            // the result in 0 to 6 for negative day numbers: -3 gives -2, which becomes 5, a
            // Friday.
            EXPECT_EQ(euro_day_of_week(jdn), naive::FloorMod(int64_t(jdn) + 1, 7));
        }
    }
}

// Every year up to MaxAbsYear in magnitude: New Year's Day and the last day
// of February agree with the reference, sampled with a prime stride plus the
// ends.
TEST(EngineYears, EveryMagnitudeUpToMaxAbsYear) {
    int64_t count = 0;
    auto check = [&](int32_t y) {
        for (bool julian : {false, true}) {
            const int32_t letter = julian ? 'J' : 'G';
            EuroDate jan1 = Record(y, 1, 1, letter);
            ASSERT_EQ(euro_date_to_jdn(&jan1), naive::Jdn(y, 1, 1, julian)) << y;
            // The reference decides which day ends February. The engine must number that day
            // correctly and then call the next one 1 March, so a leap day too many or too few in
            // any sampled year fails here.
            const int feb = naive::IsLeap(y, julian) ? 29 : 28;
            EuroDate end_feb = Record(y, 2, feb, letter);
            const int32_t j = euro_date_to_jdn(&end_feb);
            ASSERT_EQ(j, naive::Jdn(y, 2, feb, julian)) << y;
            EuroDate back = FromJdn(j + 1, letter);
            ASSERT_TRUE(back.Year == y && back.Month == 3 && back.Day == 1) << y;
        }
        ++count;
    };
    for (int32_t y = -MaxAbsYear; y <= MaxAbsYear; y += 997) check(y);
    for (int32_t y : {-MaxAbsYear, -MaxAbsYear + 1, -1, 0, 1, MaxAbsYear - 1, MaxAbsYear}) check(y);
    // The strided loop includes its starting year, which is the + 1, and the 7 are the years
    // listed by hand.
    EXPECT_EQ(count, (2 * int64_t(MaxAbsYear)) / 997 + 1 + 7);
}

TEST(EngineDateToJdn, MonthOutsideTheYearMovesTheYearAndSaturates) {
    struct Row {
        const char* name;
        int32_t y, m, d, letter;
        int32_t jdn;
    };
    // Months and days outside their range carry over instead of being refused. Month 13 of 2023 is
    // 1 January 2024, day number 2460311; month 0 of 2024 is 31 days before that, 2460280; day 0
    // of March is 29 February. Results too large for 32 bits stop at the nearest limit rather than
    // wrapping round.
    const Row rows[] = {
        {"month 13 is January of the next year", 2023, 13, 1, 'G', 2460311},
        {"month 0 is December of the year before", 2024, 0, 1, 'G', 2460280},
        {"day 32 of January is 1 February", 2024, 1, 32, 'G', 2460342},
        {"day 0 is the day before the first", 2024, 3, 0, 'G', 2460370},
        {"far beyond 32 bits saturates high", INT32_MAX, INT32_MAX, INT32_MAX, 'G', INT32_MAX},
        {"far beyond 32 bits saturates low", INT32_MIN, INT32_MIN, INT32_MIN, 'J', INT32_MIN},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EuroDate d = Record(r.y, r.m, r.d, r.letter);
        EXPECT_EQ(euro_date_to_jdn(&d), r.jdn);
    }
}

TEST(EngineWeekday, EveryResidueAndTheExtremes) {
    // JDN 0 is a Monday: 0 Sunday .. 6 Saturday.
    for (int32_t j = -14; j <= 14; ++j)
        EXPECT_EQ(euro_day_of_week(j), naive::FloorMod(int64_t(j) + 1, 7)) << j;
    // The two ends of the 32-bit range would overflow or go wrong first in any sum done in 32
    // bits, so they are checked apart from the small values.
    EXPECT_EQ(euro_day_of_week(INT32_MIN), naive::FloorMod(int64_t(INT32_MIN) + 1, 7));
    EXPECT_EQ(euro_day_of_week(INT32_MAX), naive::FloorMod(int64_t(INT32_MAX) + 1, 7));
}

struct StrRow {
    const char* text;
    int32_t format;
    int32_t letter;
    int32_t result;  // 0 read, -5 year out of range, anything else: nonzero
    int32_t y, m, d;
};
// The value is a marker for the table and not a code the reader is expected to return.
constexpr int32_t kAnyError = 1;  // expects some nonzero other than -5

// A minus is read as a sign only in front of the year, so "17-05--500" is year -500 while
// "17/-05/2024" is refused. Both separators must be the same character. A year beyond 5800000 in
// magnitude gives -5 however many digits it has, but an oversized month is an ordinary error. The
// day must exist in the chosen calendar: 29 February 1900 is read with 'J' and refused with 'G'.
const StrRow kStrRows[] = {
    {"2024-05-17", YMD, 'G', 0, 2024, 5, 17},
    {"17-05-2024", DMY, 'G', 0, 2024, 5, 17},
    {"05-17-2024", MDY, 'J', 0, 2024, 5, 17},
    {"05-17-2024", 7, 'G', 0, 2024, 5, 17},  // any other format reads as MDY
    {"-500-05-17", YMD, 'G', 0, -500, 5, 17},
    {"17-05--500", DMY, 'G', 0, -500, 5, 17},
    {"17/05/-500", DMY, 'G', 0, -500, 5, 17},
    {"05.17.-500", MDY, 'J', 0, -500, 5, 17},
    {"0-1-1", YMD, 'G', 0, 0, 1, 1},
    {"-0-1-1", YMD, 'G', 0, 0, 1, 1},
    {"5800000-12-31", YMD, 'G', 0, 5800000, 12, 31},
    {"-5800000-01-01", YMD, 'J', 0, -5800000, 1, 1},
    {"2000-02-29", YMD, 'G', 0, 2000, 2, 29},
    {"1900-02-29", YMD, 'J', 0, 1900, 2, 29},
    {"1900-02-29", YMD, 'G', kAnyError, 0, 0, 0},
    {"2023-02-29", YMD, 'G', kAnyError, 0, 0, 0},
    {"2024-04-31", YMD, 'G', kAnyError, 0, 0, 0},
    {"2024-13-01", YMD, 'G', kAnyError, 0, 0, 0},
    {"2024-00-10", YMD, 'G', kAnyError, 0, 0, 0},
    {"2024-01-00", YMD, 'G', kAnyError, 0, 0, 0},
    {"5800001-01-01", YMD, 'G', -5, 0, 0, 0},
    {"-5800001-01-01", YMD, 'G', -5, 0, 0, 0},
    {"2147483648-01-01", YMD, 'G', -5, 0, 0, 0},
    {"01-01-9999999999999999999999999999999999999999", MDY, 'G', -5, 0, 0, 0},
    {"01-01--9999999999999999999999999999999999999999", DMY, 'J', -5, 0, 0, 0},
    {"2024-99999999999999999999-01", YMD, 'G', kAnyError, 0, 0, 0},
    {"2024-05", YMD, 'G', kAnyError, 0, 0, 0},
    {"2024-05-17-1", YMD, 'G', kAnyError, 0, 0, 0},
    {"2024--05-17", YMD, 'G', kAnyError, 0, 0, 0},
    {"-17-05-2024", DMY, 'G', kAnyError, 0, 0, 0},
    {"17/-05/2024", DMY, 'G', kAnyError, 0, 0, 0},
    {"17/05/2024-", DMY, 'G', kAnyError, 0, 0, 0},
    {"2024/05.17", YMD, 'G', kAnyError, 0, 0, 0},
    {"", YMD, 'G', kAnyError, 0, 0, 0},
    {"-", YMD, 'G', kAnyError, 0, 0, 0},
    {"--", YMD, 'G', kAnyError, 0, 0, 0},
    {"2024-05-17", YMD, 'A', kAnyError, 0, 0, 0},
};

// The remainder by 7 without a divide that the weekday and ISO week
// conversions use, against %: around every multiple of 2^32 up to its bound
// of 2^40 (day numbers give it values below 2^33) and on a prime stride
// over the whole bound.
TEST(EngineCore, Mod7IsTheRemainderBelow2To40) {
    using engine_core::u64;
    constexpr u64 kBound = u64(1) << 40;
    int64_t checked = 0;
    auto check = [&](u64 x) {
        ASSERT_EQ(engine_core::Mod7(x), x % 7) << x;
        ++checked;
    };
    for (u64 base = 0; base <= kBound; base += u64(1) << 32) {
        for (u64 k = 0; k < 2048; ++k) {
            // At base 0 there is nothing below to check, and this condition keeps the unsigned
            // subtraction from wrapping round.
            if (base > k) check(base - k - 1);
            if (base + k < kBound) check(base + k);
            // The ASSERT inside check returns only from the lambda, so the loops need this test to
            // stop at the first failure.
            if (HasFatalFailure()) return;
        }
    }
    for (u64 x = 0; x < kBound; x += 1'000'003) {
        check(x);
        if (HasFatalFailure()) return;
    }
    // There are 257 bases. The first is checked only upward and the last only downward, 2048
    // values each, and the 255 between them both ways, 4096 each, which makes 256 * 4096. The rest
    // is the strided loop with its start at 0.
    EXPECT_EQ(checked, 256 * 4096 + int64_t(kBound / 1'000'003) + 1);
}

TEST(EngineStrToDate, AcceptedAndRejectedTexts) {
    for (const StrRow& r : kStrRows) {
        SCOPED_TRACE(std::string(r.text) + " format " + std::to_string(r.format));
        // The call gets a copy it could write to, and the copy is compared with the original text
        // at the end to show that reading leaves it unchanged.
        std::string buffer = r.text;
        // The starting values appear in no row, so any field written during a refused read can be
        // told from an untouched one.
        EuroDate d = Record(11, 11, 11, 'X');
        d.Jdn = 77;
        const int32_t result = str_to_date(buffer.data(), r.format, &d, r.letter);
        if (r.result == 0) {
            ASSERT_EQ(result, 0);
            EXPECT_EQ(d.Year, r.y);
            EXPECT_EQ(d.Month, r.m);
            EXPECT_EQ(d.Day, r.d);
            EXPECT_EQ(d.Calendar, r.letter);
        } else {
            if (r.result == -5)
                EXPECT_EQ(result, -5);
            else
                EXPECT_TRUE(result != 0 && result != -5) << result;
            // A declined text leaves the record as it was.
            EXPECT_EQ(d.Year, 11);
            EXPECT_EQ(d.Calendar, 'X');
        }
        // This holds for texts that were read as well: the reader fills in the date fields but
        // does not work out the day number.
        EXPECT_EQ(d.Jdn, 77);
        EXPECT_EQ(buffer, r.text);
    }
}

struct GroupRow {
    const char* number;
    int32_t separator;
    const char* out;  // nullptr: refused
};
// The result must fit in 20 characters including the closing NUL. Fifteen digits with 4 separators
// take 19 and fit; a minus sign in front makes 20 and leaves no room for the NUL. Only digits
// after an optional minus are accepted, so a plus sign is refused, and so is separator 300, which
// is more than one byte can hold.
const GroupRow kGroupRows[] = {
    {"2460000", ',', "2,460,000"},
    {"-12345", '.', "-12.345"},
    {"0", ',', "0"},
    {"999", ',', "999"},
    {"1000", ',', "1,000"},
    {"-100", ',', "-100"},
    {"-2147483648", ',', "-2,147,483,648"},
    {"123456789012345", ',', "123,456,789,012,345"},  // 19 characters, fits
    {"-12345678901234", ',', "-12,345,678,901,234"},  // 19 characters, fits
    {"1234567890123456", ',', nullptr},               // 21 characters
    {"-123456789012345", ',', nullptr},               // 20 characters + NUL
    {"99999999999999999999999999999999999999999999", ',', nullptr},
    {"", ',', nullptr},
    {"-", ',', nullptr},
    {"12a4", ',', nullptr},
    {"+1234", ',', nullptr},
    {"1234", 300, nullptr},
};

TEST(EngineSeparateThousands, GroupsAndNeverWritesPastTwentyCharacters) {
    for (const GroupRow& r : kGroupRows) {
        SCOPED_TRACE(r.number);
        char buffer[64];
        // The buffer is larger than the call may use and filled with '#', so a write at index 20
        // or beyond becomes visible in the loop below.
        std::memset(buffer, '#', sizeof buffer);
        const int32_t result = separate_thousands(r.number, r.separator, buffer);
        if (r.out != nullptr) {
            EXPECT_EQ(result, 0);
            EXPECT_STREQ(buffer, r.out);
        } else {
            EXPECT_NE(result, 0);
            // A refused number still leaves a terminated, empty string, so nothing of a partial
            // result remains to be read.
            EXPECT_STREQ(buffer, "");
        }
        for (size_t i = 20; i < sizeof buffer; ++i) ASSERT_EQ(buffer[i], '#') << i;
    }
}

TEST(EngineDaysElapsed, CountsAndRefuses) {
    struct Row {
        const char* name;
        EuroDate later, earlier;
        int32_t days;
        bool ok;
    };
    // The result is later minus earlier, each in its own calendar: the same date in 2000 is
    // 2451558 Julian and 2451545 Gregorian, 13 days apart. The whole range is about 4.2 thousand
    // million days, more than 32 signed bits hold, so it is refused. Month 13 and 31 April are
    // refused too, although euro_date_to_jdn on its own carries such values over.
    const Row rows[] = {
        {"a leap year", Record(2025, 1, 1, 'G'), Record(2024, 1, 1, 'G'), 366, true},
        {"backwards is negative", Record(2024, 1, 1, 'G'), Record(2025, 1, 1, 'G'), -366, true},
        {"Julian February 1900", Record(1900, 3, 1, 'J'), Record(1900, 2, 1, 'J'), 29, true},
        {"unset letters count as CE", Record(1900, 3, 1, 0), Record(1900, 2, 1, 0), 28, true},
        {"the two calendars' offset in 2000", Record(2000, 1, 1, 'J'), Record(2000, 1, 1, 'G'), 13, true},
        {"whole range", Record(5800000, 1, 1, 'G'), Record(-5800000, 1, 1, 'G'), 0, false},
        {"month 13", Record(2024, 13, 1, 'G'), Record(2024, 1, 1, 'G'), 0, false},
        {"31 April", Record(2024, 4, 31, 'G'), Record(2024, 1, 1, 'G'), 0, false},
        {"letter I", Record(2024, 4, 1, 'I'), Record(2024, 1, 1, 'G'), 0, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EuroDate later = r.later, earlier = r.earlier;
        int32_t status = 0;
        const int32_t days = days_elapsed(&later, &earlier, &status);
        if (r.ok) {
            EXPECT_EQ(status, DaysCounted);
            EXPECT_EQ(days, r.days);
        } else {
            EXPECT_NE(status, DaysCounted);
        }
        EXPECT_EQ(later.Jdn, 0);  // the records are only read
    }
}

// Both directions must return nonzero even for a record with plausible fields. Comparing the whole
// record with memcmp after each call covers all its fields, whatever they are.
TEST(EngineAnnusNovus, DeclinesAndLeavesTheRecordAlone) {
    EuroDate d = Record(2024, 5, 17, 'A');
    d.Jdn = 2460448;
    const EuroDate before = d;
    EXPECT_NE(jdn_to_annus_novus_date(&d), 0);
    EXPECT_EQ(std::memcmp(&d, &before, sizeof d), 0);
    EXPECT_NE(annus_novus_date_to_jdn(&d), 0);
    EXPECT_EQ(std::memcmp(&d, &before, sizeof d), 0);
}

}  // namespace
