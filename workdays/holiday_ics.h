// An iCalendar file (RFC 5545) as calendar programs export it, read with
// libical. Its all-day events are the holidays:
// - an event on dates (DTSTART;VALUE=DATE) is a holiday on each of its days
//   (DTEND, exclusive, or DURATION in days and weeks; one day without);
//   RDATE dates are days of it too, EXDATE dates are not;
// - an event with a time of day is left out with a message, and so is an
//   event without a start date; a cancelled event is left out silently;
// - a rule without an end (no COUNT or UNTIL) that repeats every 400 years
//   (yearly, monthly, weekly or daily, with an interval that divides 400
//   years) holds in every year, also before its first one: the CE calendar
//   repeats its dates and weekdays every 400 years, so the rule's days in
//   one such span (as libical works them out) give all of them. A rule on
//   one date every year becomes a yearly holiday (29 February: in leap
//   years), any other ("the last Monday of May") a 400-year rule. The
//   exceptions (EXDATE) of such a rule are not applied, with a message;
// - a rule with COUNT or UNTIL is worked out day by day (libical), its
//   exceptions applied; the first 580 years of it at most, with a message
//   when there are more;
// - any other rule (an interval that does not divide 400 years, hourly
//   rules, other calendar scales) leaves the event out with a message.
// The line of a message about an event is where the event begins
// (BEGIN:VEVENT); a line that libical cannot read is named by its own
// number. How the file's components and lines are found, and the bounds
// checked before libical is given any of it: ics_scan.h.
#pragma once

#include <string_view>

#include "workdays/holiday_messages.h"

// The first line that is not blank reads BEGIN:VCALENDAR (any case, after
// an optional UTF-8 byte order mark).
bool LooksLikeCalendar(std::string_view text);

HolidayReadResult ReadHolidayCalendar(std::string_view text);
