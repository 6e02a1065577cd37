// Every form a field can be written in, read into and written from a day
// number, in one place.
#include "compute/date_forms.h"

#include "calendar/date_format.h"
#include "calendar/date_parse.h"
#include "calendar/digit_pairs.h"
#include "calendar/iso_ordinal.h"
#include "calendar/leap_week.h"

int16_t ReadKindText(std::string_view text, CalendarKind kind, DateFormat format, int16_t hyphen,
                     bool forCompute, EuroDate& record) {
    int16_t status = 0;
    switch (kind) {
        case LPM: {
            LeapWeekDate lw;
            status = ParseLpm(text, lw);
            if (status == 1) {
                record.Year = lw.Year;
                record.Month = lw.Month;
                record.Day = lw.Day;
                record.Jdn = lw.Jdn;
            }
            return status;
        }
        case LPW: {
            LeapWeekDate lw;
            status = ParseLpw(text, lw);
            if (status == 1) record.Jdn = lw.Jdn;
            return status;
        }
        case ORD:
            return ParseOrdinalDate(text, hyphen, record);
        case ISO: {
            IsoWeekDate iso;
            status = ParseIsoWeekDate(text, iso);
            if (status == 1) record.Jdn = iso.Jdn;
            return status;
        }
        case JDN:
            if (forCompute) {
                int32_t jdn = 0;
                status = ParseJdnText(text, jdn);
                if (status == 1) record.Jdn = jdn;
                return status;
            }
            return ParseDate(text, strDateSep, JDN, format, record);
        case JC:
            return ParseDate(text, strDateSep, JC, format, record);
        default:  // CE, and any kind no option stands for
            return ParseDate(text, strDateSep, CE, format, record);
    }
}

int16_t ReadKindText(std::string_view text, CalendarKind kind, DateFormat format, int16_t hyphen,
                     bool forCompute, int32_t& jdn) {
    EuroDate record;
    const int16_t status = ReadKindText(text, kind, format, hyphen, forCompute, record);
    if (status == 1) jdn = record.Jdn;
    return status;
}

bool OrdinalInRange(int32_t jdn) { return jdn >= JdnOfYear1 && jdn <= JdnOfYear9999End; }

template <class Text>
void AppendGroupedNumber(Text& out, int32_t value) {
    // Grouped as SeparateThousands groups a number: by the first byte of
    // strThousSep, and not at all for an empty separator or a NUL. Written
    // here right to left at once, as it is for every count of a result
    // line: each group of three with the separator before it, then the
    // leading digits and the sign.
    const char separator = strThousSep.empty() ? '\0' : strThousSep[0];
    uint32_t magnitude = value < 0 ? 0u - uint32_t(value) : uint32_t(value);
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

namespace {

// Appends what write(buffer, capacity) writes, which returns its length:
// a TextBuffer is written in place, a std::string through a local buffer.
template <size_t Capacity, class Write>
size_t AppendWritten(TextBuffer& out, Write write) {
    const size_t length = write(out.Room(Capacity), Capacity);
    if (length <= Capacity) out.Keep(length);
    return length;
}

template <size_t Capacity, class Write>
size_t AppendWritten(std::string& out, Write write) {
    char text[Capacity];
    const size_t length = write(text, Capacity);
    if (length <= Capacity) out.append(text, length);
    return length;
}

}  // namespace

template <class Text>
void AppendEuroDate(Text& out, const EuroDate& record, DateFormat format) {
    const size_t length = AppendWritten<EuroDateTextCapacity>(out, [&](char* to, size_t capacity) {
        return FormatEuroDate(record, format, strDateSep, strThousSep, 0, to, capacity);
    });
    if (length > EuroDateTextCapacity)  // separators far longer than any the options give
        out.append(FormatEuroDate(record, format, strDateSep, strThousSep, 0));
}

template <class Text>
static void AppendSuffix(Text& out, CalendarKind kind, bool suffix) {
    if (!suffix || kind < 0 || kind >= CalendarKindCount || CalendarAbbreviation[kind].empty()) return;
    AppendAbbreviation(out, kind);
}

template <class Text>
bool AppendJdnInKind(Text& out, EuroDate& record, CalendarKind kind, DateFormat format, int16_t hyphen,
                     bool suffix) {
    switch (kind) {
        case JDN:
            AppendGroupedNumber(out, record.Jdn);
            break;
        case ORD: {
            if (!OrdinalInRange(record.Jdn)) return false;
            SetCalendarLetter(ORD, record);
            JdnToDate(record);
            int32_t year = record.Year;
            out.append(FormatOrdinalDate(year, DayOfYear(record), hyphen));
            break;
        }
        case ISO: {
            IsoWeekDate iso;
            iso.Jdn = record.Jdn;
            JdnToIsoWeekDate(iso);
            AppendWritten<IsoWeekDateTextCapacity>(
                out, [&](char* to, size_t capacity) { return FormatIsoWeekDate(iso, hyphen, to, capacity); });
            break;
        }
        case LPW: {
            LeapWeekDate lw;
            lw.Jdn = record.Jdn;
            JdnToLpw(lw);
            out.append(FormatLpw(lw, 0));
            break;
        }
        case LPM: {
            LeapWeekDate lw;
            lw.Jdn = record.Jdn;
            JdnToLpm(lw);
            out.append(FormatLpm(lw, 0));
            break;
        }
        default: {  // CE and JC; a kind no option stands for is written as CE
            const CalendarKind euroKind = kind == JC ? JC : CE;
            SetCalendarLetter(euroKind, record);
            JdnToDate(record);
            AppendEuroDate(out, record, format);
            AppendSuffix(out, euroKind, suffix);
            return true;
        }
    }
    AppendSuffix(out, kind, suffix);
    return true;
}

// The two kinds of text the forms are written into.
template void AppendGroupedNumber(std::string&, int32_t);
template void AppendGroupedNumber(TextBuffer&, int32_t);
template void AppendEuroDate(std::string&, const EuroDate&, DateFormat);
template void AppendEuroDate(TextBuffer&, const EuroDate&, DateFormat);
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
