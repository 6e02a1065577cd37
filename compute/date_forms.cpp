// Every form a field can be written in, read into and written from a day
// number through its row of the table of date forms.
#include "compute/date_forms.h"

#include <cstring>
#include <type_traits>

#include "calendar/date_format.h"
#include "calendar/digit_pairs.h"

ReadStatus ReadKindText(std::string_view text, CalendarKind kind, DateFormat format, int16_t hyphen,
                        bool forCompute, int32_t& jdn) {
    EuroDate record;
    const ReadStatus status = ReadKindText(text, kind, format, hyphen, forCompute, record);
    if (status == ReadStatus::Read) jdn = record.Jdn;
    return status;
}

bool OrdinalInRange(int32_t jdn) { return FormOf(ORD).Holds(jdn); }

template <class Text>
void AppendGroupedNumber(Text& out, int32_t value) {
    // Grouped as SeparateThousands groups a number: by the first byte of
    // strThousSep, and not at all for an empty separator or a NUL. Written
    // here right to left at once, as it is for every count of a result
    // line: each group of three with the separator before it, then the
    // leading digits and the sign.
    const char separator = strThousSep.empty() ? '\0' : strThousSep[0];
    uint32_t magnitude = value < 0 ? 0u - uint32_t(value) : uint32_t(value);
    if constexpr (std::is_same_v<Text, TextBuffer>) {
        if (magnitude < 1'000'000) {
            // Nearly every count: up to six digits and one separator. The
            // count of leading digits and the sign are not branched on
            // (counts of random dates would mispredict them): the digits
            // go to fixed places of a word, the start is worked out, and the
            // word is moved at once.
            const uint32_t high = magnitude / 1000, low = magnitude % 1000;
            const bool grouped = high != 0;
            const uint32_t lead = grouped ? high : low;
            char text[16] = {};
            text[5] = char('0' + lead / 100);  // the leading group at 5 to 7, zeros included
            digit_pairs::Put(text + 6, lead % 100);
            char* end = text + 8;
            if (grouped) {
                if (separator != '\0') *end++ = separator;
                *end++ = char('0' + low / 100);
                end = digit_pairs::Put(end, low % 100);
            }
            char* start = text + 7 - (lead >= 10) - (lead >= 100);
            start[-1] = '-';
            start -= value < 0;
            std::memcpy(out.Room(8), start, 8);  // the sign, three digits, a separator and three: 8 at most
            out.Keep(size_t(end - start));
            return;
        }
    }
    char text[16];  // ten digits, three separators and the sign
    char* const end = text + sizeof text;
    char* p = end;
    for (; magnitude >= 1000; magnitude /= 1000) {
        const uint32_t group = magnitude % 1000;
        p -= 3;
        p[0] = char('0' + group / 100);
        digit_pairs::Put(p + 1, group % 100);
        if (separator != '\0') *--p = separator;
    }
    if (magnitude >= 100) {
        p -= 3;
        p[0] = char('0' + magnitude / 100);
        digit_pairs::Put(p + 1, magnitude % 100);
    } else if (magnitude >= 10) {
        p -= 2;
        digit_pairs::Put(p, magnitude);
    } else {
        *--p = char('0' + magnitude);
    }
    if (value < 0) *--p = '-';
    out.append(std::string_view(p, static_cast<size_t>(end - p)));
}

template <class Text>
bool AppendJdnInKind(Text& out, EuroDate& record, CalendarKind kind, DateFormat format, int16_t hyphen,
                     bool suffix) {
    using date_forms_detail::AppendFormText;
    const FormTextOptions options = CurrentFormTextOptions(format, hyphen, false);
    return WithForm(kind, [&](auto row) {
        constexpr const DateForm& form = kDateForms[decltype(row)::value];
        if (!form.Holds(record.Jdn)) return false;
        AppendFormText<form.write>(out, record, options);
        if (suffix && form.suffixInResults) out.append(form.suffix);
        return true;
    });
}

// The two kinds of text the forms are written into.
template void AppendGroupedNumber(std::string&, int32_t);
template void AppendGroupedNumber(TextBuffer&, int32_t);
template bool AppendJdnInKind(std::string&, EuroDate&, CalendarKind, DateFormat, int16_t, bool);
template bool AppendJdnInKind(TextBuffer&, EuroDate&, CalendarKind, DateFormat, int16_t, bool);

// Converts in a fresh record, for callers that have only a day number and no use for the converted
// date.
std::optional<std::string> FormatJdnInKind(int32_t jdn, CalendarKind kind, DateFormat format, int16_t hyphen,
                                           bool suffix) {
    EuroDate record;
    record.Jdn = jdn;
    std::string text;
    if (!AppendJdnInKind(text, record, kind, format, hyphen, suffix)) return std::nullopt;
    return text;
}
