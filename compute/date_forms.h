// Reading a field's text in any form as a day number, and writing a day
// number in any form: shared by Compute, the today labels, the Today
// buttons and the calendar switching of the window. The CE/JC texts use
// strDateSep and strThousSep, day numbers strThousSep.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/date_record.h"
#include "compute/text_buffer.h"

// Reads text written in kind. forCompute picks the strict day-number reader
// of Compute (digits, sign, commas); otherwise day numbers are read as a
// converted field is (ParseDate). Status 1 read, 0 not a valid date of that
// form, -1 out of range. On 1, record.Jdn is the day number; for CE, JC and
// ORD the record holds the date as read, for LPM Year, Month and Day hold
// the month date; for ISO, LPW and JDN only Jdn is set.
int16_t ReadKindText(std::string_view text, CalendarKind kind, DateFormat format, int16_t hyphen,
                     bool forCompute, EuroDate& record);
// The same, giving only the day number.
int16_t ReadKindText(std::string_view text, CalendarKind kind, DateFormat format, int16_t hyphen,
                     bool forCompute, int32_t& jdn);

// True when jdn can be written as an ordinal date (years 1 to 9999).
bool OrdinalInRange(int32_t jdn);

// Appends the text of record.Jdn in kind to out. For CE and JC the record
// gets the calendar letter and the date of the kind; for ORD it becomes
// the Common Era date. suffix appends " " and the kind's abbreviation
// (none for ORD). False, with nothing appended, for an ORD outside years
// 1 to 9999. Text is std::string or TextBuffer, as for the two below.
template <class Text>
bool AppendJdnInKind(Text& out, EuroDate& record, CalendarKind kind, DateFormat format, int16_t hyphen,
                     bool suffix);
// Appends the CE or JC date of record as it stands (Year, Month, Day and
// Calendar set, as a reader leaves them), in format: a date just read is
// written back without a conversion from its day number.
template <class Text>
void AppendEuroDate(Text& out, const EuroDate& record, DateFormat format);
// The text of jdn in kind; nullopt for an ORD outside years 1 to 9999.
std::optional<std::string> FormatJdnInKind(int32_t jdn, CalendarKind kind, DateFormat format, int16_t hyphen,
                                           bool suffix);
// Appends FormSuffix[kind] (" " and the abbreviation), the form a date carries in
// the output pane; nothing for ORD or a kind outside the table.
template <class Text>
[[gnu::always_inline]] inline void AppendAbbreviation(Text& out, CalendarKind kind) {
    if (kind == ORD || kind < 0 || kind >= CalendarKindCount) return;
    out.append(FormSuffix[kind]);
}
// Appends the decimal text of value through SeparateThousands(strThousSep).
template <class Text>
void AppendGroupedNumber(Text& out, int32_t value);
