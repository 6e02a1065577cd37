#include "calendar/date_format.h"

#include <cstdio>
#include <cstring>

#include "calendar/engine.h"

namespace {

// At least two digits with a leading zero, as "%02d" writes them; this runs
// for every date written, where snprintf was most of the cost.
std::string TwoDigits(int32_t value) {
    if (value >= 0 && value <= 99)
        return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
    return std::to_string(value);
}

}  // namespace

std::string FormatEuroDate(const EuroDate& d, int16_t format, std::string_view dateSep,
                           std::string_view thousSep, int16_t suffix) {
    const std::string day = TwoDigits(d.Day);
    const std::string month = TwoDigits(d.Month);
    std::string year = std::to_string(d.Year);
    // A separator that is also the date separator would make the text
    // unreadable (12.345.05.17), so such a year stays ungrouped.
    const bool clash = !thousSep.empty() && !dateSep.empty() && thousSep[0] == dateSep[0];
    if ((d.Year > 9999 || d.Year < -9999) && !clash) year = SeparateThousands(year, thousSep);
    std::string out;
    out.reserve(year.size() + 2 * dateSep.size() + 6);
    if (format == YMD) {
        out.append(year).append(dateSep).append(month).append(dateSep).append(day);
    } else {
        if (d.Year < 0) year = "(" + year + ")";
        if (format == DMY)
            out.append(day).append(dateSep).append(month).append(dateSep).append(year);
        else
            out.append(month).append(dateSep).append(day).append(dateSep).append(year);
    }
    if (suffix != 0) {
        if (d.Calendar == LetterJulian)
            out += " JC";
        else if (d.Calendar == LetterGregorian)
            out += " CE";
    }
    return out;
}

std::string SeparateThousands(const std::string& number, std::string_view separator) {
    if (separator.empty()) return number;
    char out[20];
    std::memset(out, ' ', sizeof out);
    const int32_t result = separate_thousands(number.c_str(), static_cast<unsigned char>(separator[0]), out);
    // A text the engine cannot group is shown as it came rather than lost.
    if (result != 0) return number;
    std::string text(out, sizeof out);
    TruncateAtNul(text);
    return text;
}

void TruncateAtNul(std::string& text) {
    const size_t nul = text.find('\0');
    if (nul != std::string::npos) text.erase(nul);
}
