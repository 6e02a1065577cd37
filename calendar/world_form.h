// The functions of the table of date forms (calendar/form_table.h) for a
// calendar whose dates are a WorldDate: its reader, its writer and its long
// form, made from the calendar's own parse, conversion and format
// functions. The record keeps only the day number: the year, month and day
// of a world calendar mean nothing to the code that reads a record's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "calendar/date_record.h"
#include "calendar/form_text.h"
#include "calendar/world_date.h"

template <ReadStatus (*Parse)(std::string_view, WorldDate&)>
ReadStatus ReadWorldForm(std::string_view text, EuroDate& record) {
    WorldDate d;
    const ReadStatus status = Parse(text, d);
    if (status == ReadStatus::Read) record.Jdn = d.jdn;
    return status;
}

template <void (*FromJdn)(WorldDate&), std::string (*Format)(const WorldDate&, int16_t)>
size_t WriteWorldForm(const EuroDate& record, char* out, size_t capacity) {
    WorldDate d;
    d.jdn = record.Jdn;
    FromJdn(d);
    return CopyFormText(Format(d, 0), out, capacity);
}

template <void (*FromJdn)(WorldDate&), std::string (*FormatLong)(const WorldDate&, int16_t)>
std::string WorldLongForm(int32_t jdn, int16_t language) {
    WorldDate d;
    d.jdn = jdn;
    FromJdn(d);
    return FormatLong(d, language);
}
