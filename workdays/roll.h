// Roll rules: where a date that falls on a day off moves to, as deadlines
// are counted (a period of calendar days whose end is a Sunday ends on the
// Monday). One table lists the rules with their names and what differs
// between them; qvx's --roll, qvx.off and the days-off dialog read it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "workdays/working_days.h"

enum class RollRule : int16_t {
    None,               // the date stays where it falls
    Following,          // the next working day
    Preceding,          // the previous working day
    ModifiedFollowing,  // the next, unless that is in another month: then the previous
    ModifiedPreceding,  // the previous, unless that is in another month: then the next
};

struct RollRuleRow {
    RollRule rule;
    std::string_view name;  // on the command line and in qvx.off
    bool forward;           // looks for the next working day first
    bool modified;          // but not in another month
    const char* caption;    // the days-off dialog's choice, by its English text
};

inline constexpr RollRuleRow RollRules[] = {
    {RollRule::None, "none", false, false, "Keep the date"},
    {RollRule::Following, "following", true, false, "The next working day"},
    {RollRule::Preceding, "preceding", false, false, "The previous working day"},
    {RollRule::ModifiedFollowing, "modified-following", true, true,
     "The next working day in the same month, else the previous"},
    {RollRule::ModifiedPreceding, "modified-preceding", false, true,
     "The previous working day in the same month, else the next"},
};

const RollRuleRow& RollRuleOf(RollRule rule);
// The rule of a name of the table, exactly as written there; nullopt for
// any other text.
std::optional<RollRule> RollRuleNamed(std::string_view name);

// Where a roll took a day and why.
enum class RollMove : int16_t {
    Stayed,                // a working day already (or no rule)
    Next,                  // the next working day
    Previous,              // the previous working day
    PreviousForMonth,      // the previous: the next is in another month
    NextForMonth,          // the next: the previous is in another month
};

struct Rolled {
    WorkdayStatus status = WorkdayStatus::Ok;
    int32_t jdn = 0;
    RollMove move = RollMove::Stayed;
};

// jdn moved by rule over the days off of w. "Another month" is another
// month of the Common Era calendar (year and month of jdn's CE date): the
// month the laws and the markets mean, whatever form a date is written in.
// A working day stays; a move beyond MinJdn..MaxJdn is OutOfRange, one
// with no working day to go to NoWorkingDays (or OutOfRange, when the
// days off run on to the end of the range).
Rolled RollToWorkingDay(const WorkingDays& w, int32_t jdn, RollRule rule);
