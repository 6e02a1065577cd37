// Reading a field's text in any form as a day number, and writing a day
// number in any form: shared by Compute, the today labels, the Today
// buttons and the calendar switching of the window. Each form's reader and
// writer is its row of the table of date forms (calendar/form_table.h);
// the CE/JC texts use strDateSep and strThousSep, day numbers strThousSep.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/date_record.h"
#include "calendar/form_table.h"
#include "compute/text_buffer.h"

// The text options of the forms: format and hyphen as given, the
// separators as they stand. forCompute picks the strict day-number reader
// of Compute (digits, sign, commas); otherwise day numbers are read as a
// converted field is (ParseDate).
inline FormTextOptions CurrentFormTextOptions(DateFormat format, int16_t hyphen, bool forCompute) {
    return FormTextOptions{format, hyphen, strDateSep, strThousSep, forCompute};
}

// Reads text written in kind (a kind outside the table as CE). On Read,
// record.Jdn is the day number; for CE, JC and ORD the record holds the
// date as read, for LPM Year, Month and Day hold the month date; for ISO,
// LPW and JDN only Jdn is set.
inline ReadStatus ReadKindText(std::string_view text, CalendarKind kind, DateFormat format, int16_t hyphen,
                               bool forCompute, EuroDate& record) {
    const FormTextOptions options = CurrentFormTextOptions(format, hyphen, forCompute);
    return WithForm(kind,
                    [&](auto row) { return kDateForms[decltype(row)::value].read(text, options, record); });
}
// The same, giving only the day number.
ReadStatus ReadKindText(std::string_view text, CalendarKind kind, DateFormat format, int16_t hyphen,
                        bool forCompute, int32_t& jdn);

// True when jdn can be written as an ordinal date (years 1 to 9999).
bool OrdinalInRange(int32_t jdn);

// Appends the text of record.Jdn in kind to out. A form that is a date of
// a calendar leaves that date in the record (for ORD the Common Era date).
// suffix appends the form's suffix where result lines carry it (not ORD).
// False, with nothing appended, for a day the form cannot be written for
// (an ORD outside years 1 to 9999). Text is std::string or TextBuffer, as
// for the two below.
template <class Text>
bool AppendJdnInKind(Text& out, EuroDate& record, CalendarKind kind, DateFormat format, int16_t hyphen,
                     bool suffix);
// Reads text as ReadKindText does and appends the canonical text of what
// it read, without suffix: a CE or JC date as it was read (no conversion
// from its day number), any other form as AppendJdnInKind writes it;
// nothing is appended unless the status is Read. OutOfRange also for a day
// the form has no date for. One choice of form for both, inline: this is
// the reading of every date field Compute reads.
template <class Text>
inline ReadStatus ReadAndAppendDate(Text& out, std::string_view text, CalendarKind kind,
                                    const FormTextOptions& options, EuroDate& record);
// The text of jdn in kind; nullopt for an ORD outside years 1 to 9999.
std::optional<std::string> FormatJdnInKind(int32_t jdn, CalendarKind kind, DateFormat format, int16_t hyphen,
                                           bool suffix);
// Appends the suffix a date of kind carries in the output pane (" " and
// the abbreviation); nothing for ORD or a kind outside the table.
template <class Text>
[[gnu::always_inline]] inline void AppendAbbreviation(Text& out, CalendarKind kind) {
    if (kind < 0 || kind >= CalendarKindCount) return;
    out.append(ResultSuffix[size_t(kind)]);
}
// Appends the decimal text of value through SeparateThousands(strThousSep).
template <class Text>
void AppendGroupedNumber(Text& out, int32_t value);

namespace date_forms_detail {

// Room for every text a writer gives with the separators the options give.
inline constexpr size_t kFormTextCapacity = 64;

// Appends what write(buffer, capacity) writes, which returns its length:
// a TextBuffer is written in place, a std::string through a local buffer.
template <size_t Capacity, class Write>
[[gnu::always_inline]] inline size_t AppendWritten(TextBuffer& out, Write write) {
    const size_t length = write(out.Room(Capacity), Capacity);
    if (length <= Capacity) out.Keep(length);
    return length;
}

template <size_t Capacity, class Write>
[[gnu::always_inline]] inline size_t AppendWritten(std::string& out, Write write) {
    char text[Capacity];
    const size_t length = write(text, Capacity);
    if (length <= Capacity) out.append(text, length);
    return length;
}

// A text longer than kFormTextCapacity (separators far longer than any the
// options give), out of line.
template <class Text>
[[gnu::cold, gnu::noinline]] void AppendLongFormText(Text& out, FormWriter write, EuroDate& record,
                                                     const FormTextOptions& options, size_t length) {
    std::string longer(length, '\0');
    write(record, options, longer.data(), longer.size());
    out.append(longer);
}

// Appends the text a form's writer gives for record. The writer is a
// template argument, so that it is called directly (and a short text is
// written from registers where the writer is inline).
template <FormWriter Write, class Text>
[[gnu::always_inline]] inline void AppendFormText(Text& out, EuroDate& record,
                                                  const FormTextOptions& options) {
    const size_t length = AppendWritten<kFormTextCapacity>(
        out, [&](char* to, size_t capacity) { return Write(record, options, to, capacity); });
    if (length > kFormTextCapacity) [[unlikely]]
        AppendLongFormText(out, Write, record, options, length);
}

}  // namespace date_forms_detail

template <class Text>
inline ReadStatus ReadAndAppendDate(Text& out, std::string_view text, CalendarKind kind,
                                    const FormTextOptions& options, EuroDate& record) {
    using date_forms_detail::AppendFormText;
    // Each row inline in the caller, the CE/JC reader of the usual text with it.
    return WithForm(kind, [&](auto row) __attribute__((always_inline)) {
        constexpr const DateForm& form = kDateForms[decltype(row)::value];
        if (form.readCanonical(text, options, record)) {
            if (!form.Holds(record.Jdn)) return ReadStatus::OutOfRange;
            out.append(text);  // the same bytes rewrite writes
            return ReadStatus::Read;
        }
        const ReadStatus status = form.read(text, options, record);
        if (status != ReadStatus::Read) return status;
        if (!form.Holds(record.Jdn)) return ReadStatus::OutOfRange;
        AppendFormText<form.rewrite>(out, record, options);
        return ReadStatus::Read;
    });
}
