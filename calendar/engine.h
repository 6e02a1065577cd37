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

// What str_to_date returns.
enum DateTextResult : int32_t {
    DateTextParsed = 0,
    DateTextMalformed = -1,       // not three numbers joined by one separator
    DateTextBadMonth = -2,
    DateTextBadDay = -3,
    DateTextBadLetter = -4,       // neither 'G' nor 'J'
    DateTextYearOutOfRange = -5,  // a year beyond MaxAbsYear, however many digits
};

// Reads a cleaned CE/JC text (digits, "-" and one kind of separator; the
// three numbers in the order of format; a leading "-" marks a negative
// year). Returns DateTextParsed and fills Year, Month, Day and Calendar
// (= letter) for a valid date; DateTextYearOutOfRange for a year beyond
// MaxAbsYear; another of the results for a text that is not a date of that
// calendar.
int32_t str_to_date(char* text, int32_t format, EuroDate* d, int32_t letter);

// What separate_thousands returns.
enum GroupingResult : int32_t { Grouped = 0, GroupingMalformed = -1, GroupingTooLong = -2 };

// Writes number (digits, maybe a leading "-") into out with the separator
// between groups of three digits, NUL-terminated. out holds 20 characters;
// nothing is written past them. Returns Grouped, or GroupingMalformed or
// GroupingTooLong (out is then an empty string).
int32_t separate_thousands(const char* number, int32_t separator, char* out);

// The status a day counter leaves: the counters leave it as it was when they
// count, and set one of the other values when they cannot.
enum DayCountStatus : int32_t {
    DaysCounted = 0,
    DaysNotCounted = -1,    // no record, a year beyond 32 bits, or a part that came out negative
    DaysNotADate = -2,      // a record that is not a date of its calendar
    DaysBeyondLimits = -3,  // a count beyond 32 bits
};

// Days from earlier to later (later minus earlier), counted in the calendar
// of the records. Sets *status when it cannot count (a record that is not a
// date of its calendar, or a count beyond 32 bits).
int32_t days_elapsed(EuroDate* later, EuroDate* earlier, int32_t* status);

// The Annus Novus calendar is not defined here: no control of the program
// selects it. Both entry points decline honestly with a nonzero result and
// leave the record untouched.
int16_t jdn_to_annus_novus_date(EuroDate* d);
int32_t annus_novus_date_to_jdn(EuroDate* d);
