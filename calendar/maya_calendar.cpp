#include "calendar/maya_calendar.h"

#include "calendar/text_utils.h"
#include "calendar/world_form.h"

#include <cstdio>

namespace {

// The names in the modern Maya orthography, the same in every language
// today; a language that writes them otherwise fills its own column.
constexpr CalendarMonthName kTzolkin[] = {
    {1, {"Imix", "Imix", "Imix"}, "Imix'"},
    {2, {"Ik'", "Ik'", "Ik'"}, "Ik"},
    {3, {"Ak'bal", "Ak'bal", "Ak'bal"}, "Akbal|Ak'b'al"},
    {4, {"K'an", "K'an", "K'an"}, "Kan"},
    {5, {"Chikchan", "Chikchan", "Chikchan"}, "Chicchan"},
    {6, {"Kimi", "Kimi", "Kimi"}, "Cimi"},
    {7, {"Manik'", "Manik'", "Manik'"}, "Manik"},
    {8, {"Lamat", "Lamat", "Lamat"}, ""},
    {9, {"Muluk", "Muluk", "Muluk"}, "Muluc"},
    {10, {"Ok", "Ok", "Ok"}, "Oc"},
    {11, {"Chuwen", "Chuwen", "Chuwen"}, "Chuen"},
    {12, {"Eb", "Eb", "Eb"}, "Eb'"},
    {13, {"Ben", "Ben", "Ben"}, "B'en"},
    {14, {"Ix", "Ix", "Ix"}, "Hix"},
    {15, {"Men", "Men", "Men"}, ""},
    {16, {"K'ib", "K'ib", "K'ib"}, "Cib|K'ib'"},
    {17, {"Kaban", "Kaban", "Kaban"}, "Caban|Kab'an"},
    {18, {"Etz'nab", "Etz'nab", "Etz'nab"}, "Etznab|Etz'nab'"},
    {19, {"Kawak", "Kawak", "Kawak"}, "Cauac"},
    {20, {"Ajaw", "Ajaw", "Ajaw"}, "Ahau"},
};

constexpr CalendarMonthName kHaab[] = {
    {1, {"Pop", "Pop", "Pop"}, "Pohp"},
    {2, {"Wo'", "Wo'", "Wo'"}, "Wo|Uo"},
    {3, {"Sip", "Sip", "Sip"}, "Zip"},
    {4, {"Sotz'", "Sotz'", "Sotz'"}, "Zotz"},
    {5, {"Sek", "Sek", "Sek"}, "Tzec"},
    {6, {"Xul", "Xul", "Xul"}, ""},
    {7, {"Yaxk'in", "Yaxk'in", "Yaxk'in"}, "Yaxkin"},
    {8, {"Mol", "Mol", "Mol"}, ""},
    {9, {"Ch'en", "Ch'en", "Ch'en"}, "Chen"},
    {10, {"Yax", "Yax", "Yax"}, ""},
    {11, {"Sak'", "Sak'", "Sak'"}, "Zac"},
    {12, {"Keh", "Keh", "Keh"}, "Ceh"},
    {13, {"Mak", "Mak", "Mak"}, "Mac"},
    {14, {"K'ank'in", "K'ank'in", "K'ank'in"}, "Kankin"},
    {15, {"Muwan", "Muwan", "Muwan"}, "Muan"},
    {16, {"Pax", "Pax", "Pax"}, ""},
    {17, {"K'ayab", "K'ayab", "K'ayab"}, "Kayab"},
    {18, {"Kumk'u", "Kumk'u", "Kumk'u"}, "Cumku"},
    {19, {"Wayeb'", "Wayeb'", "Wayeb'"}, "Uayeb|Wayeb"},
};

// Saturates far beyond any baktun, so that any count of digits is safe.
constexpr int64_t kSaturation = int64_t(1) << 40;

// Digits at t[i..]; false when there are none.
bool ReadPlace(std::string_view t, size_t& i, int64_t& value) {
    const size_t start = i;
    value = 0;
    while (i < t.size() && IsDigit(t[i])) {
        value = value >= kSaturation ? kSaturation : value * 10 + (t[i] - '0');
        ++i;
    }
    return i > start;
}

}  // namespace

std::span<const CalendarMonthName> TzolkinDayNames() { return kTzolkin; }
std::span<const CalendarMonthName> HaabMonthNames() { return kHaab; }

std::string FormatMayaLongCount(const MayaLongCount& d, int16_t suffix) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%d.%d.%d.%d.%d%s", int(d.baktun), int(d.katun), int(d.tun), int(d.uinal),
                  int(d.kin), suffix != 0 ? " MAYA" : "");
    return buf;
}

std::string FormatMayaLongDate(int32_t jdn, int16_t language) {
    if (language < 0 || language >= LongFormLanguageCount) return "";
    const MayaCalendarRound c = MayaCalendarRoundOf(jdn);
    const size_t l = size_t(language);
    std::string out = std::to_string(c.tzolkinNumber);
    out += ' ';
    out += kTzolkin[c.tzolkinName - 1].written[l];
    out += ' ';
    out += std::to_string(c.haabDay);
    out += ' ';
    out += kHaab[c.haabMonth - 1].written[l];
    return out;
}

ReadStatus ParseMayaLongCount(std::string_view text, MayaLongCount& d) {
    const std::string_view t = StripFormSuffix(text, "MAYA");
    size_t i = 0;
    const bool negative = !t.empty() && t[0] == '-';
    if (negative) ++i;
    int64_t place[5];
    for (int k = 0; k < 5; ++k) {
        if (k > 0) {
            if (i >= t.size() || t[i] != '.') return ReadStatus::NotValid;
            ++i;
        }
        if (!ReadPlace(t, i, place[k])) return ReadStatus::NotValid;
    }
    if (i != t.size()) return ReadStatus::NotValid;
    // A minus sign belongs to a baktun below 0; "-0" names no day.
    if (negative && place[0] == 0) return ReadStatus::NotValid;
    if (place[1] > 19 || place[2] > 19 || place[3] > 17 || place[4] > 19) return ReadStatus::NotValid;
    const int64_t baktun = negative ? -place[0] : place[0];
    const int64_t jdn =
        MayaEpoch + baktun * 144'000 + place[1] * 7'200 + place[2] * 360 + place[3] * 20 + place[4];
    if (!InDateTextRange(jdn)) return ReadStatus::OutOfRange;
    MayaLongCount r;
    r.baktun = int32_t(baktun);
    r.katun = int16_t(place[1]);
    r.tun = int16_t(place[2]);
    r.uinal = int16_t(place[3]);
    r.kin = int16_t(place[4]);
    r.jdn = int32_t(jdn);
    r.status = WorldDateStatus::Valid;
    d = r;
    return ReadStatus::Read;
}

ReadStatus ReadMayaForm(std::string_view text, const FormTextOptions&, EuroDate& record) {
    MayaLongCount d;
    const ReadStatus status = ParseMayaLongCount(text, d);
    if (status == ReadStatus::Read) record.Jdn = d.jdn;
    return status;
}

size_t WriteMayaForm(EuroDate& record, const FormTextOptions&, char* out, size_t capacity) {
    MayaLongCount d;
    d.jdn = record.Jdn;
    JdnToMayaLongCount(d);
    return CopyFormText(FormatMayaLongCount(d, 0), out, capacity);
}

std::string MayaLongForm(int32_t jdn, int16_t language) { return FormatMayaLongDate(jdn, language); }
