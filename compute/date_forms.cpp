// Every form a field can be written in, read into and written from a day
// number through its row of the table of date forms.
#include "compute/date_forms.h"

#include <charconv>

#include "calendar/date_format.h"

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
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    const std::string_view plain(digits, static_cast<size_t>(end - digits));
    if (strThousSep.empty() || (value > -1000 && value < 1000)) {
        out.append(plain);
        return;
    }
    char grouped[64];
    const size_t length = SeparateThousands(plain, strThousSep, grouped, sizeof grouped);
    if (length <= sizeof grouped)
        out.append(std::string_view(grouped, length));
    else  // a thousands separator far longer than any the options give
        out.append(SeparateThousands(std::string(plain), strThousSep));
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

std::optional<std::string> FormatJdnInKind(int32_t jdn, CalendarKind kind, DateFormat format, int16_t hyphen,
                                           bool suffix) {
    EuroDate record;
    record.Jdn = jdn;
    std::string text;
    if (!AppendJdnInKind(text, record, kind, format, hyphen, suffix)) return std::nullopt;
    return text;
}
