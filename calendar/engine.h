// The day-number engine: conversions between calendar dates and Julian day
// numbers, weekdays, reading CE/JC date texts, digit grouping and day
// counts. Exact integer arithmetic over every JDN from MinJdn to MaxJdn and
// every year up to MaxAbsYear in magnitude, in both calendars.
#pragma once

#include <cstdint>

#include "calendar/date_record.h"

// Year, Month, Day and Calendar ('G', 'J' or 0 for 'G') set; returns the
// JDN and stores it in d->Jdn.
int32_t euro_date_to_jdn(EuroDate* d);
// Jdn and Calendar set; fills Year, Month, Day. Returns 0.
int32_t jdn_to_euro_date(EuroDate* d);
// 0 Sunday, 1 Monday .. 6 Saturday, for any 32-bit JDN.
int32_t euro_day_of_week(int32_t jdn);

// Reads a cleaned CE/JC text (digits, "-" and one kind of separator; the
// three numbers in the order of format; a leading "-" marks a negative
// year). Returns 0 and fills Year, Month, Day and Calendar (= letter) for a
// valid date; -5 for a year beyond MaxAbsYear (however many digits); any
// other nonzero value for a text that is not a date of that calendar.
int32_t str_to_date(char* text, int32_t format, EuroDate* d, int32_t letter);

// Writes number (digits, maybe a leading "-") into out with the separator
// between groups of three digits, NUL-terminated. out holds 20 characters;
// nothing is written past them. Returns 0, or nonzero when the number is
// malformed or the result does not fit (out is then an empty string).
int32_t separate_thousands(const char* number, int32_t separator, char* out);

// Days from earlier to later (later minus earlier), counted in the calendar
// of the records. Sets *status nonzero when it cannot count (a record that
// is not a date of its calendar, or a count beyond 32 bits).
int32_t days_elapsed(EuroDate* later, EuroDate* earlier, int32_t* status);

// The Annus Novus calendar is not defined here: no control of the program
// selects it. Both entry points decline honestly with a nonzero result and
// leave the record untouched.
int16_t jdn_to_annus_novus_date(EuroDate* d);
int32_t annus_novus_date_to_jdn(EuroDate* d);
