// The texts of the user's days off in the interface language, from the
// translation table: the counting note of a result line, the holiday
// file's messages, and the line that says what the holidays cover. The
// window and qvx only call these; a text missing from the table (before it
// is filled) falls back to English.
#pragma once

#include <cstdint>
#include <string>

#include "calendar/date_record.h"
#include "compute/days_off_in_force.h"
#include "workdays/holiday_messages.h"

// The holidays not counted between start and other (either order): those
// on days that would be working days otherwise, after the earlier date up
// to and including the later one, and the start itself when the first
// date is included and start is the earlier date (a later start is in the
// span already). Each day once.
int64_t HolidaysInCountedSpan(const DaysOffInForce& daysOff, int32_t start, int32_t other,
                              bool includeFirstDate);

// The make-up days (working days on weekend days) that counting without
// weekend days counted between start and other, over the days that
// HolidaysInCountedSpan looks at.
int64_t MakeUpDaysInCountedSpan(const DaysOffInForce& daysOff, int32_t start, int32_t other,
                                bool includeFirstDate);

// What counting without weekend days left out, for ", " in the result
// line: "not counting weekend days (Fri, Sat) and 3 holidays" (the weekend
// days abbreviated, Monday first), "not counting weekend days (Fri, Sat)"
// without holidays, "not counting 1 holiday" without a weekend, "no days
// off" with neither. Holidays are named whenever a holiday file is in
// force, with their number in the span (0 included), so that the line shows
// they were looked at. It is appended to out. Make-up days in the span,
// which are weekend days that were counted, are said after it: "..., but
// counting 1 working weekend day"; without any the note is the one above.
void AppendDaysOffCountingNote(std::string& out, const DaysOffInForce& daysOff, int64_t holidays,
                               int16_t language);
void AppendDaysOffCountingNote(std::string& out, const DaysOffInForce& daysOff, int64_t holidays,
                               int64_t makeUps, int16_t language);

// "Line 12: Not a date: ..." (or the text alone for line 0), translated.
std::string HolidayMessageText(const HolidayMessage& message, int16_t language);

// What the loaded holidays hold, for the days-off dialog: "120 holidays
// from 2024-01-01 to 2030-12-26, 9 dates every year, 2 yearly rules";
// "1 holiday on 2025-12-25"; "no holidays". Dates in CE written as the
// result lines write them (format, strDateSep, strThousSep); counts
// grouped by strThousSep.
std::string DaysOffSummaryText(const DaysOffLoad& load, int16_t language, DateFormat format = YMD);
