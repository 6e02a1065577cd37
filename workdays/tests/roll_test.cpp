// The roll rules: named cases across weekends, holidays and month ends, the
// ends of the range, and random weekends and holidays against a walk one
// day at a time.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "calendar/date_record.h"
#include "workdays/roll.h"
#include "workdays/tests/brute_days_off.h"
#include "workdays/working_days.h"

namespace {

int32_t Jdn(int32_t y, int32_t m, int32_t d) {
    EuroDate e{y, m, d, LetterGregorian, 0, 0};
    return EuroDateToJdn(e);
}

constexpr uint8_t Sun = WeekdayBit(0), Fri = WeekdayBit(5), Sat = WeekdayBit(6);

TEST(RollRules, TheTableNamesEachRuleOnce) {
    std::set<std::string_view> names;
    for (const RollRuleRow& row : RollRules) {
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        EXPECT_EQ(RollRuleNamed(row.name), row.rule);
        EXPECT_EQ(RollRuleOf(row.rule).name, row.name);
    }
    EXPECT_EQ(RollRules[0].rule, RollRule::None) << "the first row is the default";
    for (const char* other : {"", "Following", "follow", "modified_following", "modifiedfollowing", " none"})
        EXPECT_EQ(RollRuleNamed(other), std::nullopt) << other;
}

TEST(RollRules, MoveByTheRuleOverTheDaysOffInForce) {
    // May 2026: Friday the 1st (a holiday), Sunday the 17th, Sunday the 31st;
    // Monday 2026-06-01 a holiday too.
    DaysOff off;
    off.holidays.days = {{Jdn(2026, 5, 1), "May Day"}, {Jdn(2026, 6, 1), "June holiday"}};
    NormalizeHolidays(off.holidays);
    const WorkingDays w = PrepareWorkingDays(off);
    DaysOff friSat;
    friSat.weekend = Fri | Sat;
    const WorkingDays fs = PrepareWorkingDays(friSat);
    const struct {
        const char* name;
        const WorkingDays* days;
        int32_t from;
        RollRule rule;
        int32_t to;
        RollMove move;
    } rows[] = {
        {"a working day stays", &w, Jdn(2026, 5, 18), RollRule::Following, Jdn(2026, 5, 18), RollMove::Stayed},
        {"no rule: a day off stays", &w, Jdn(2026, 5, 17), RollRule::None, Jdn(2026, 5, 17), RollMove::Stayed},
        {"Sunday, following", &w, Jdn(2026, 5, 17), RollRule::Following, Jdn(2026, 5, 18), RollMove::Next},
        {"Sunday, preceding", &w, Jdn(2026, 5, 17), RollRule::Preceding, Jdn(2026, 5, 15), RollMove::Previous},
        {"Saturday, modified following in the month", &w, Jdn(2026, 5, 16), RollRule::ModifiedFollowing,
         Jdn(2026, 5, 18), RollMove::Next},
        {"the month's last day, following crosses", &w, Jdn(2026, 5, 31), RollRule::Following, Jdn(2026, 6, 2),
         RollMove::Next},
        {"the month's last day, modified following turns back", &w, Jdn(2026, 5, 31),
         RollRule::ModifiedFollowing, Jdn(2026, 5, 29), RollMove::PreviousForMonth},
        {"a holiday on the 1st, preceding crosses", &w, Jdn(2026, 5, 1), RollRule::Preceding, Jdn(2026, 4, 30),
         RollMove::Previous},
        {"a holiday on the 1st, modified preceding turns forward", &w, Jdn(2026, 5, 1),
         RollRule::ModifiedPreceding, Jdn(2026, 5, 4), RollMove::NextForMonth},
        {"Saturday the 2nd, modified preceding turns forward over the holiday", &w, Jdn(2026, 5, 2),
         RollRule::ModifiedPreceding, Jdn(2026, 5, 4), RollMove::NextForMonth},
        {"Saturday in the month, modified preceding", &w, Jdn(2026, 5, 16), RollRule::ModifiedPreceding,
         Jdn(2026, 5, 15), RollMove::Previous},
        {"a Friday weekend: Friday, following", &fs, Jdn(2026, 5, 15), RollRule::Following, Jdn(2026, 5, 17),
         RollMove::Next},
        {"a Friday weekend: Sunday is a working day", &fs, Jdn(2026, 5, 17), RollRule::Preceding,
         Jdn(2026, 5, 17), RollMove::Stayed},
        {"a Friday weekend: the year's end, modified following", &fs, Jdn(2027, 12, 31),
         RollRule::ModifiedFollowing, Jdn(2027, 12, 30), RollMove::PreviousForMonth},
        // 31 January 1 BC (year 0) is a Monday; the month's change is the
        // same in any year.
        {"a negative year", &w, Jdn(-1, 1, 31), RollRule::ModifiedFollowing, Jdn(-1, 1, 29),
         RollMove::PreviousForMonth},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Rolled r = RollToWorkingDay(*row.days, row.from, row.rule);
        EXPECT_EQ(r.status, WorkdayStatus::Ok);
        EXPECT_EQ(r.jdn, row.to);
        EXPECT_EQ(r.move, row.move);
    }
}

TEST(RollRules, NoWorkingDayWithinTheRangeIsNoMove) {
    // No weekend; the first two and the last two days of the range off.
    DaysOff off;
    off.weekend = 0;
    off.holidays.days = {{MinJdn, ""}, {MinJdn + 1, ""}, {MaxJdn - 1, ""}, {MaxJdn, ""}};
    NormalizeHolidays(off.holidays);
    const WorkingDays w = PrepareWorkingDays(off);
    const struct {
        const char* name;
        int32_t from;
        RollRule rule;
        WorkdayStatus status;
        int32_t to;
    } rows[] = {
        {"following beyond MaxJdn", MaxJdn - 1, RollRule::Following, WorkdayStatus::OutOfRange, 0},
        {"preceding at the top", MaxJdn, RollRule::Preceding, WorkdayStatus::Ok, MaxJdn - 2},
        {"modified following at the top turns back", MaxJdn, RollRule::ModifiedFollowing,
         WorkdayStatus::OutOfRange, 0},
        {"preceding before MinJdn", MinJdn + 1, RollRule::Preceding, WorkdayStatus::OutOfRange, 0},
        {"following at the bottom", MinJdn, RollRule::Following, WorkdayStatus::Ok, MinJdn + 2},
        {"modified preceding at the bottom", MinJdn + 1, RollRule::ModifiedPreceding, WorkdayStatus::OutOfRange,
         0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Rolled r = RollToWorkingDay(w, row.from, row.rule);
        EXPECT_EQ(r.status, row.status);
        if (row.status == WorkdayStatus::Ok) {
            EXPECT_EQ(r.jdn, row.to);
        }
    }
    DaysOff allOff;
    allOff.weekend = AllWeekdayBits;
    EXPECT_EQ(RollToWorkingDay(PrepareWorkingDays(allOff), Jdn(2026, 5, 17), RollRule::Following).status,
              WorkdayStatus::NoWorkingDays);
}

// The rule as it reads, walked one day at a time.
Rolled BruteRoll(const BruteWindow& b, int32_t jdn, RollRule rule) {
    Rolled r;
    r.jdn = jdn;
    if (rule == RollRule::None || b.Working(jdn)) return r;
    const RollRuleRow& row = RollRuleOf(rule);
    const auto month = [](int64_t j) {
        EuroDate d;
        d.Jdn = int32_t(j);
        d.Calendar = LetterGregorian;
        JdnToEuroDate(d);
        return d.Year * 12 + d.Month;
    };
    const auto walk = [&b, jdn](int step) {
        int64_t j = jdn + step;
        while (!b.Working(j)) j += step;
        return j;
    };
    int64_t to = walk(row.forward ? 1 : -1);
    r.move = row.forward ? RollMove::Next : RollMove::Previous;
    if (row.modified && month(to) != month(jdn)) {
        to = walk(row.forward ? -1 : 1);
        r.move = row.forward ? RollMove::PreviousForMonth : RollMove::NextForMonth;
    }
    r.jdn = int32_t(to);
    return r;
}

TEST(RollRules, EqualAWalkOverRandomWeekendsAndHolidays) {
    std::mt19937 random(22);
    const int32_t base = Jdn(2030, 1, 1);
    int64_t moved = 0, turned = 0;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        DaysOff off;
        off.weekend = uint8_t(random() & AllWeekdayBits);
        if (!IsUsableWeekend(off.weekend)) off.weekend = Sat | Sun;
        const int density = int(random() % 60);  // per cent of the days a holiday
        for (int32_t j = base; j < base + 800; ++j)
            if (int(random() % 100) < density) off.holidays.days.push_back({j, ""});
        if (round % 3 == 0) off.holidays.yearly.push_back({3, 1, "first of March"});
        NormalizeHolidays(off.holidays);
        const WorkingDays w = PrepareWorkingDays(off);
        // Room for the walks: the longest stretch of days off is far shorter.
        const BruteWindow b(off, base - 400, base + 1200);
        for (int32_t j = base; j < base + 800; ++j)
            for (const RollRuleRow& row : RollRules) {
                const Rolled want = BruteRoll(b, j, row.rule);
                const Rolled got = RollToWorkingDay(w, j, row.rule);
                ASSERT_EQ(got.status, WorkdayStatus::Ok) << j;
                ASSERT_EQ(got.jdn, want.jdn) << j << " " << row.name;
                ASSERT_EQ(got.move, want.move) << j << " " << row.name;
                moved += got.move != RollMove::Stayed;
                turned += got.move == RollMove::PreviousForMonth || got.move == RollMove::NextForMonth;
            }
    }
    EXPECT_GT(moved, 10'000);
    EXPECT_GT(turned, 100);
}

}  // namespace
