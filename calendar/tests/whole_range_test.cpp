// The conversions the program runs, in every form, against the plain
// reference of naive_calendar.h: the inline functions over the engine's
// fast path (EuroDateToJdn, JdnToDate, DayOfWeek), the ISO week, ordinal and
// leap week conversions over them, and the day number's own text. A stride
// over the whole accepted range, dense windows at its ends and on both sides
// of the fast path's bounds, and every month the fast path takes. (The
// engine's exported entry points run the 64-bit path; engine_test.cpp
// covers those.)
#include <gtest/gtest.h>

#include <climits>
#include <iterator>
#include <string>
#include <vector>

#include "calendar/date_format.h"
#include "calendar/date_parse.h"
#include "calendar/date_record.h"
#include "calendar/iso_ordinal.h"
#include "calendar/leap_week.h"
#include "calendar/tests/record.h"
#include "naive_calendar.h"

namespace {

// Every year whose days lie within the day-number limits has |year| below
// this: date -> JDN is checked on every month of those years and across
// this bound, where a path for the years in range would end.
constexpr int32_t FastLimit = 5'870'000;

int32_t Saturate(int64_t v) { return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : int32_t(v); }

// Exact JDN of any year, month and day: a month outside 1..12 moves the
// year, a day outside its month counts on from the month's first day.
int64_t ReferenceJdn(int64_t year, int64_t month, int64_t day, bool julian) {
    year += naive::FloorDiv(month - 1, 12);
    month = naive::FloorMod(month - 1, 12) + 1;
    return naive::Jdn(year, int(month), 1, julian) + day - 1;
}

LeapWeekDate LeapWeekRecord(int32_t year, int16_t week, int16_t weekday, int16_t month, int16_t day) {
    LeapWeekDate d;
    d.Year = year;
    d.Week = week;
    d.Weekday = weekday;
    d.Month = month;
    d.Day = day;
    return d;
}

// Every form of day j both ways; "" when all agree with the reference, else
// what differs. inRange: j lies in MinJdn..MaxJdn, where ordinal dates and
// day-number texts are read too.
std::string CheckDay(int32_t j, bool inRange) {
    for (bool julian : {false, true}) {
        const int32_t letter = julian ? LetterJulian : LetterGregorian;
        const char* form = julian ? "JC" : "CE";
        EuroDate r;
        r.Jdn = j;
        r.Calendar = letter;
        JdnToDate(r);
        const naive::Civil c = naive::FromJdn(j, julian);
        if (r.Year != c.y || r.Month != c.m || r.Day != c.d)
            return std::string(form) + " JdnToDate " + std::to_string(r.Year) + "-" +
                   std::to_string(r.Month) + "-" + std::to_string(r.Day);
        EuroDate back = Record(r.Year, r.Month, r.Day, letter);
        const int32_t again = EuroDateToJdn(back);
        if (again != j || back.Jdn != j) return std::string(form) + " EuroDateToJdn " + std::to_string(again);
    }

    if (DayOfWeek(j) != naive::FloorMod(int64_t(j) + 1, 7))
        return "DayOfWeek " + std::to_string(DayOfWeek(j));

    IsoWeekDate iso;
    iso.Jdn = j;
    JdnToIsoWeekDate(iso);
    const naive::IsoWeek w = naive::ToIsoWeek(j);
    if (iso.Year != w.year || iso.Week != w.week || iso.Weekday != w.weekday)
        return "JdnToIsoWeekDate " + FormatIsoWeekDate(iso, 1);
    IsoWeekDate isoBack;
    isoBack.Year = iso.Year;
    isoBack.Week = iso.Week;
    isoBack.Weekday = iso.Weekday;
    IsoWeekDateToJdn(isoBack);
    if (isoBack.Jdn != j) return "IsoWeekDateToJdn " + std::to_string(isoBack.Jdn);

    const naive::Civil ce = naive::FromJdn(j, false);
    const int64_t dayOfYear = j - naive::NewYearJdn(ce.y, false) + 1;
    int32_t year = 0;
    int16_t day = 0;
    JdnToOrdinalDate(j, year, day);
    if (year != ce.y || day != dayOfYear) return "JdnToOrdinalDate day " + std::to_string(day);
    EuroDate ceRecord = Record(int32_t(ce.y), ce.m, ce.d, LetterGregorian);
    if (DayOfYear(ceRecord) != dayOfYear || ceRecord.Jdn != j) return "DayOfYear";
    if (inRange && OrdinalToJdn(year, day) != j)
        return "OrdinalToJdn " + std::to_string(OrdinalToJdn(year, day));

    // The day number's own text; the Compute reader refuses the two limits.
    if (inRange && j != MinJdn && j != MaxJdn) {
        const std::string text = SeparateThousands(std::to_string(j), strThousSep);
        int32_t read = 0;
        if (ParseJdnText(text, read) != ReadStatus::Read || read != j) return "ParseJdnText \"" + text + "\"";
    }

    LeapWeekDate lw;
    lw.Jdn = j;
    if (!JdnToLpm(lw)) return "JdnToLpm declined";
    const naive::LeapWeek n = naive::ToLeapWeek(j);
    if (lw.Year != n.year || lw.Week != n.week || lw.Weekday != n.weekday || lw.Month != n.month ||
        lw.Day != n.day)
        return "JdnToLpm " + FormatLpw(lw, 0) + " / " + FormatLpm(lw, 0);
    LeapWeekDate lpw = LeapWeekRecord(lw.Year, lw.Week, lw.Weekday, 0, 0);
    if (!LpwToJdn(lpw) || lpw.Jdn != j) return "LpwToJdn " + std::to_string(lpw.Jdn);
    LeapWeekDate lpm = LeapWeekRecord(lw.Year, 0, 0, lw.Month, lw.Day);
    if (!LpmToJdn(lpm) || lpm.Jdn != j) return "LpmToJdn " + std::to_string(lpm.Jdn);
    return "";
}

class WholeRange : public ::testing::Test {
protected:
    void SetUp() override { InitCalendarTables(); }  // the "," the day-number texts use
};

TEST_F(WholeRange, EveryFormOnAStrideAndInDenseWindows) {
    int64_t checked = 0;
    auto check = [&](int64_t j) {
        ASSERT_GE(j, INT32_MIN);
        ASSERT_LE(j, INT32_MAX);
        ASSERT_EQ(CheckDay(int32_t(j), j >= MinJdn && j <= MaxJdn), "") << "JDN " << j;
        ++checked;
    };
    // A prime stride lands on every weekday, day of the year and place in
    // the 400-year cycles.
    constexpr int64_t Stride = 10'007;
    for (int64_t j = MinJdn; j <= MaxJdn; j += Stride) {
        check(j);
        if (HasFatalFailure()) return;
    }
    const int64_t strided = checked;
    EXPECT_EQ(strided, (int64_t(MaxJdn) - MinJdn) / Stride + 1);

    // Windows of 800 days: at the ends of the range, around JDN 0 and the
    // ordinal years 1 to 9999, and across the last and first years the fast
    // path takes in both calendars (beyond MaxJdn, inside 32 bits).
    struct Window {
        const char* name;
        int64_t centre;
    };
    const Window windows[] = {
        {"MinJdn", MinJdn + 400},
        {"MaxJdn", MaxJdn - 400},
        {"JDN 0", 0},
        {"year 1", JdnOfYear1},
        {"year 9999 ends", JdnOfYear9999End},
        {"CE years in range end", naive::Jdn(FastLimit + 1, 1, 1, false)},
        {"CE years in range begin", naive::Jdn(-FastLimit, 1, 1, false)},
        {"JC years in range end", naive::Jdn(FastLimit + 1, 1, 1, true)},
        {"JC years in range begin", naive::Jdn(-FastLimit, 1, 1, true)},
    };
    for (const Window& w : windows) {
        SCOPED_TRACE(w.name);
        for (int64_t j = w.centre - 400; j < w.centre + 400; ++j) {
            check(j);
            if (HasFatalFailure()) return;
        }
    }
    EXPECT_EQ(checked - strided, int64_t(std::size(windows)) * 800);
}

// The first and the last day of every month of every year the fast path
// takes, and of three years beyond it on each side, in both calendars,
// against a stepper that adds up month lengths; with one more day of each
// year, turning through the months and days. The fast path adds the day to
// the month's first day, so this and the saturation below cover all it
// computes.
void EveryMonthOfTheFastPath(bool julian) {
    static constexpr int Lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int32_t letter = julian ? LetterJulian : LetterGregorian;
    const int32_t from = -FastLimit - 3, to = FastLimit + 3;
    int64_t first = naive::NewYearJdn(from, julian);  // the stepper: 1st of the month
    int64_t months = 0;
    for (int32_t y = from; y <= to; ++y) {
        const bool leap = naive::IsLeap(y, julian);
        const int turning = int(naive::FloorMod(y, 12));  // the month with one more day
        for (int m = 1; m <= 12; ++m) {
            const int length = Lengths[m - 1] + (m == 2 && leap ? 1 : 0);
            EuroDate r = Record(y, m, 1, letter);
            if (EuroDateToJdn(r) != first) {
                ADD_FAILURE() << y << "-" << m << "-1" << (julian ? " JC" : " CE") << " gives " << r.Jdn
                              << ", not " << first;
                return;
            }
            EuroDate last = Record(y, m, length, letter);
            if (EuroDateToJdn(last) != first + length - 1) {
                ADD_FAILURE() << y << "-" << m << "-" << length << (julian ? " JC" : " CE") << " gives "
                              << last.Jdn << ", not " << first + length - 1;
                return;
            }
            if (m - 1 == turning) {
                const int day = 1 + int(naive::FloorMod(int64_t(y) * 7, length));
                EuroDate d = Record(y, m, day, letter);
                if (EuroDateToJdn(d) != first + day - 1) {
                    ADD_FAILURE() << y << "-" << m << "-" << day << (julian ? " JC" : " CE") << " gives "
                                  << d.Jdn << ", not " << first + day - 1;
                    return;
                }
            }
            first += length;
            ++months;
        }
    }
    // The stepper arrived where the reference says, and every month ran.
    EXPECT_EQ(first, naive::NewYearJdn(int64_t(to) + 1, julian));
    EXPECT_EQ(months, 12 * (int64_t(to) - from + 1));
}

TEST_F(WholeRange, EveryMonthOfTheFastPathCe) { EveryMonthOfTheFastPath(false); }
TEST_F(WholeRange, EveryMonthOfTheFastPathJc) { EveryMonthOfTheFastPath(true); }

// Date -> JDN where the fast path hands over: years on both sides of its
// limit (and the 32-bit ends), months on both sides of 1..12, days up to
// and across the saturation of the result, against the exact value.
TEST_F(WholeRange, BothSidesOfTheFastPathBounds) {
    std::vector<int32_t> years;
    for (int32_t d = -3; d <= 3; ++d) {
        years.push_back(FastLimit + d);
        years.push_back(-FastLimit + d);
        years.push_back(d);
    }
    for (int32_t d = 0; d < 3; ++d) {
        years.push_back(INT32_MIN + d);
        years.push_back(INT32_MAX - d);
    }
    const int32_t months[] = {INT32_MIN, -25, -13, -12, -11, -1, 0,  1,        2,
                              3,         11,  12,  13,  14,  24, 25, INT32_MAX};
    int64_t checked = 0, beyond32Bits = 0;
    for (bool julian : {false, true}) {
        const int32_t letter = julian ? LetterJulian : LetterGregorian;
        for (int32_t y : years) {
            for (int32_t m : months) {
                // The day before the month's first, as an exact value: the
                // days where the result leaves 32 bits follow from it.
                const int64_t before = ReferenceJdn(y, m, 0, julian);
                std::vector<int64_t> days = {INT32_MIN, INT32_MIN + 1, -400,     -1, 0, 1, 28, 29, 30, 31, 32,
                                             366,       INT32_MAX - 1, INT32_MAX};
                for (int64_t d = -1; d <= 1; ++d) {
                    days.push_back(int64_t(INT32_MAX) - before + d);
                    days.push_back(int64_t(INT32_MIN) - before + d);
                }
                for (int64_t day : days) {
                    if (day < INT32_MIN || day > INT32_MAX) {
                        ++beyond32Bits;  // no such day argument
                        continue;
                    }
                    EuroDate r = Record(y, m, int32_t(day), letter);
                    const int32_t expected = Saturate(before + day);
                    ASSERT_EQ(EuroDateToJdn(r), expected)
                        << y << " " << m << " " << day << (julian ? " JC" : " CE");
                    ASSERT_EQ(r.Jdn, expected);
                    ++checked;
                }
            }
        }
    }
    EXPECT_EQ(checked + beyond32Bits, int64_t(2 * years.size() * std::size(months) * 20));
    EXPECT_GT(checked, 2 * int64_t(years.size() * std::size(months)) * 14);
}

}  // namespace
