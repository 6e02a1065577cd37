// The Maya Long Count with its Tzolk'in and Haab': the correlation, the
// dates of well-known monuments (their calendar rounds are carved beside
// the count, so they check the names without the correlation), negative
// baktuns, the texts, and the ends of the 32-bit range.
#include "calendar/maya_calendar.h"

#include <gtest/gtest.h>

#include <climits>

#include "world_naive.h"

namespace {

int64_t Ce(int64_t y, int m, int d) { return naive::Jdn(y, m, d, false); }

MayaLongCount Count(int32_t b, int16_t k, int16_t t, int16_t u, int16_t i) {
    MayaLongCount m;
    m.baktun = b;
    m.katun = k;
    m.tun = t;
    m.uinal = u;
    m.kin = i;
    return m;
}

TEST(MayaCalendar, Anchors) {
    struct Row {
        const char* name;
        MayaLongCount count;
        int64_t jdn;  // 0: only the calendar round is known
        const char* text;
        const char* round;
    };
    const Row rows[] = {
        {"13.0.0.0.0, 21 December 2012", Count(13, 0, 0, 0, 0), Ce(2012, 12, 21), "13.0.0.0.0 MAYA",
         "4 Ajaw 3 K'ank'in"},
        {"0.0.0.0.0, the correlation", Count(0, 0, 0, 0, 0), 584'283, "0.0.0.0.0 MAYA", "4 Ajaw 8 Kumk'u"},
        {"0.0.0.0.0 is 11 August 3114 BC", Count(0, 0, 0, 0, 0), Ce(-3113, 8, 11), "0.0.0.0.0 MAYA",
         "4 Ajaw 8 Kumk'u"},
        {"the day before 0.0.0.0.0", Count(-1, 19, 19, 17, 19), 584'282, "-1.19.19.17.19 MAYA",
         "3 Kawak 7 Kumk'u"},
        {"14.0.0.0.0", Count(14, 0, 0, 0, 0), Ce(2407, 3, 26), "14.0.0.0.0 MAYA", "3 Ajaw 8 Sek"},
        {"9.0.0.0.0", Count(9, 0, 0, 0, 0), 0, "9.0.0.0.0 MAYA", "8 Ajaw 13 Keh"},
        {"10.0.0.0.0", Count(10, 0, 0, 0, 0), 0, "10.0.0.0.0 MAYA", "7 Ajaw 18 Sip"},
        {"9.12.11.5.18, the death of K'inich Janaab Pakal", Count(9, 12, 11, 5, 18), 0, "9.12.11.5.18 MAYA",
         "6 Etz'nab 11 Yax"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        MayaLongCount m = r.count;
        ASSERT_TRUE(MayaLongCountToJdn(m));
        if (r.jdn != 0) {
            EXPECT_EQ(m.jdn, r.jdn);
        }
        EXPECT_EQ(FormatMayaLongCount(m, 1), r.text);
        EXPECT_EQ(FormatMayaLongDate(m.jdn, 0), r.round);
        MayaLongCount back;
        back.jdn = m.jdn;
        JdnToMayaLongCount(back);
        EXPECT_EQ(FormatMayaLongCount(back, 1), r.text);
        MayaLongCount read;
        EXPECT_EQ(ParseMayaLongCount(r.text, read), ReadStatus::Read);
        EXPECT_EQ(read.jdn, m.jdn);
    }
}

TEST(MayaCalendar, CalendarRoundAgainstTheReference) {
    for (int64_t j = MinJdn; j <= MaxJdn; j += 1'000'003) {
        const MayaCalendarRound c = MayaCalendarRoundOf(int32_t(j));
        const naive::Round r = naive::ToRound(j);
        ASSERT_EQ(c.tzolkinNumber, r.number) << j;
        ASSERT_EQ(c.tzolkinName, r.name) << j;
        ASSERT_EQ(c.haabDay, r.haabDay) << j;
        ASSERT_EQ(c.haabMonth, r.haabMonth) << j;
    }
    // The five days of Wayeb'.
    const int64_t wayeb = 584'283 + (365 - 348) + 360;  // 0 Wayeb' after 0.0.0.0.0
    for (int d = 0; d < 5; ++d) {
        const MayaCalendarRound c = MayaCalendarRoundOf(int32_t(wayeb + d));
        EXPECT_EQ(c.haabMonth, 19);
        EXPECT_EQ(c.haabDay, d);
    }
    EXPECT_EQ(MayaCalendarRoundOf(int32_t(wayeb + 5)).haabMonth, 1);
    EXPECT_EQ(FormatMayaLongDate(584'283, 1), "4 Ajaw 8 Kumk'u");
    EXPECT_EQ(FormatMayaLongDate(584'283, 2), "4 Ajaw 8 Kumk'u");
    EXPECT_EQ(FormatMayaLongDate(584'283, 3), "");
}

TEST(MayaCalendar, Reading) {
    struct Row {
        const char* text;
        ReadStatus status;
        int64_t jdn;
    };
    const Row rows[] = {
        {"13.0.0.0.0", ReadStatus::Read, Ce(2012, 12, 21)},
        {"13.0.0.0.0 maya", ReadStatus::Read, Ce(2012, 12, 21)},
        {"  13.0.0.0.0 MAYA\r\n", ReadStatus::Read, Ce(2012, 12, 21)},
        {"012.19.19.17.19", ReadStatus::Read, Ce(2012, 12, 20)},
        {"-1.19.19.17.19", ReadStatus::Read, 584'282},
        {"-1.0.0.0.0", ReadStatus::Read, 584'283 - 144'000},
        {"13.20.0.0.0", ReadStatus::NotValid, 0},
        {"13.0.20.0.0", ReadStatus::NotValid, 0},
        {"13.0.0.18.0", ReadStatus::NotValid, 0},
        {"13.0.0.0.20", ReadStatus::NotValid, 0},
        {"-0.0.0.0.1", ReadStatus::NotValid, 0},
        {"13.0.0.0", ReadStatus::NotValid, 0},
        {"13.0.0.0.0.0", ReadStatus::NotValid, 0},
        {"13..0.0.0", ReadStatus::NotValid, 0},
        {"13.0.0.0.0MAYA", ReadStatus::NotValid, 0},
        {"+13.0.0.0.0", ReadStatus::NotValid, 0},
        {"4 Ajaw 3 K'ank'in", ReadStatus::NotValid, 0},
        {"", ReadStatus::NotValid, 0},
        {"14579.0.0.0.0", ReadStatus::Read, 584'283 + 14579 * int64_t(144'000)},
        {"14580.0.0.0.0", ReadStatus::OutOfRange, 0},
        {"-14587.0.0.0.0", ReadStatus::Read, 584'283 - 14587 * int64_t(144'000)},
        {"-14588.0.0.0.0", ReadStatus::OutOfRange, 0},
        {"99999999999999999999.0.0.0.0", ReadStatus::OutOfRange, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        MayaLongCount m;
        EXPECT_EQ(ParseMayaLongCount(r.text, m), r.status);
        if (r.status == ReadStatus::Read) {
            EXPECT_EQ(m.jdn, r.jdn);
        }
    }
}

TEST(MayaCalendar, PlacesAndTheEndsOfTheRange) {
    MayaLongCount bad = Count(13, 0, 0, 18, 0);
    EXPECT_FALSE(MayaLongCountToJdn(bad));
    EXPECT_EQ(bad.status, WorldDateStatus::DayOutOfRange);
    bad = Count(13, -1, 0, 0, 0);
    EXPECT_FALSE(MayaLongCountToJdn(bad));
    EXPECT_EQ(bad.status, WorldDateStatus::DayOutOfRange);
    for (int32_t b : {INT32_MIN, 20'000, INT32_MAX}) {
        MayaLongCount far = Count(b, 0, 0, 0, 0);
        EXPECT_FALSE(MayaLongCountToJdn(far));
        EXPECT_EQ(far.status, WorldDateStatus::BeyondLimits);
    }
    for (int64_t j : {int64_t(INT32_MIN), int64_t(MinJdn), int64_t(MaxJdn), int64_t(INT32_MAX)}) {
        SCOPED_TRACE(j);
        MayaLongCount m;
        m.jdn = int32_t(j);
        JdnToMayaLongCount(m);
        const naive::LongCount lc = naive::ToLongCount(j);
        EXPECT_EQ(m.baktun, lc.baktun);
        EXPECT_EQ(m.katun, lc.katun);
        EXPECT_EQ(m.tun, lc.tun);
        EXPECT_EQ(m.uinal, lc.uinal);
        EXPECT_EQ(m.kin, lc.kin);
        MayaLongCount back = m;
        ASSERT_TRUE(MayaLongCountToJdn(back));
        EXPECT_EQ(back.jdn, j);
    }
}

}  // namespace
