// The values of one computation as fields, for a front end that writes
// them for scripts (qvx --output tsv and json) rather than the line. A
// window that wants them lends a record through the window interface
// (ComputeWindow::Record); Compute empties it at the start of each
// computation and fills it where the line's result is written, from the
// same values the line is written from. Nothing is parsed back out of the
// line, and a window that lends no record costs Compute a null test.
#pragma once

#include <cstdint>
#include <string_view>

enum class RecordKind : int16_t {
    None,         // nothing computed (a difference without a date, the clear question cancelled)
    Conversion,   // a single date in the other field's form (the same form: the date itself)
    DaysBetween,  // the days between the two dates
    PlusDays,     // a date plus or minus days, as the line says it
    MinusDays,
    PlusMonths,  // a date plus or minus months
    MinusMonths,
};

struct ComputeRecord {
    RecordKind kind = RecordKind::None;
    // The dates read from the two fields, canonical and with their forms
    // ("2024-05-17 CE"); empty for a field that was empty (the one a
    // result goes into). Like result, they point into the computation's
    // state and stay valid until its next computation.
    std::string_view first;
    std::string_view second;
    // Conversion, plus or minus days or months: the date computed, with its
    // form, and its weekday (DayOfWeek: 0 Sunday .. 6 Saturday).
    std::string_view result;
    int16_t weekday = -1;
    // DaysBetween: the count, signed, as the line writes it. Plus or minus
    // days or months: how many, never negative (the sign is in the kind).
    int64_t count = 0;
    // The counting rules of a count of days (DaysBetween, PlusDays,
    // MinusDays): the first date counted, the weekdays left out as weekend
    // days (0 when every day counts) and the holidays left out in the span
    // counted, as the line's counting note counts them.
    bool includeFirst = false;
    uint8_t weekendLeftOut = 0;
    int64_t holidaysLeftOut = 0;
};
