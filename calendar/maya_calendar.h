// The Maya Long Count, with the Tzolk'in and the Haab' of each day. The
// count is baktun.katun.tun.uinal.kin, places of 144,000, 7,200, 360, 20
// and 1 days (katun, tun and kin 0..19, uinal 0..17), and 0.0.0.0.0 is
// JDN 584,283 (the GMT correlation: the day of creation, 11 August 3114
// BC, 4 Ajaw 8 Kumk'u, which the era's own count writes 13.0.0.0.0), so
// that 13.0.0.0.0 is 21 December 2012. A day before 0.0.0.0.0 has a
// negative baktun and the lower places as for any other day: the day
// before is -1.19.19.17.19.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "calendar/form_text.h"
#include "calendar/world_date.h"
#include "calendar/world_date_text.h"

struct MayaLongCount {
    int32_t baktun = 0;  // any value; negative before 0.0.0.0.0
    int16_t katun = 0;   // 0..19
    int16_t tun = 0;     // 0..19
    int16_t uinal = 0;   // 0..17
    int16_t kin = 0;     // 0..19
    int32_t jdn = 0;
    // Valid, DayOutOfRange (a place beyond its range) or BeyondLimits.
    WorldDateStatus status = WorldDateStatus::Valid;
};

inline constexpr int32_t MayaEpoch = 584'283;  // JDN of 0.0.0.0.0

// The Tzolk'in (a number 1..13 and one of 20 day names) and the Haab' (a
// day 0..19 of one of 18 months of 20 days, or 0..4 of Wayeb') of a day.
struct MayaCalendarRound {
    int16_t tzolkinNumber = 0;  // 1..13
    int16_t tzolkinName = 0;    // 1 Imix .. 20 Ajaw
    int16_t haabDay = 0;        // 0..19, 0..4 in Wayeb'
    int16_t haabMonth = 0;      // 1 Pop .. 18 Kumk'u, 19 Wayeb'
};

// jdn set; fills the places and status (Valid).
inline void JdnToMayaLongCount(MayaLongCount& d);
// The places set; sets jdn and returns true when every place lies in its
// range and the day number in 32 bits.
inline bool MayaLongCountToJdn(MayaLongCount& d);
inline MayaCalendarRound MayaCalendarRoundOf(int32_t jdn);

// "13.0.0.0.0"; a nonzero suffix appends " MAYA". The baktun is never
// grouped: the dots are the count's own.
std::string FormatMayaLongCount(const MayaLongCount& d, int16_t suffix);
// "4 Ajaw 3 K'ank'in", the Tzolk'in and Haab' of jdn, in language (0
// English, 1 German, 2 Spanish: the names are Maya words and the same in
// each); "" for another language.
std::string FormatMayaLongDate(int32_t jdn, int16_t language);
// Five numbers with dots, with or without " MAYA" (the Tzolk'in and the
// Haab' name a day only once in 52 years, so they are not read):
// Read, NotValid (a place beyond its range, a sign on baktun 0) or OutOfRange
// (beyond MinJdn..MaxJdn).
ReadStatus ParseMayaLongCount(std::string_view text, MayaLongCount& d);

// The day names (month 1 Imix .. 20 Ajaw) and the Haab' months (1 Pop ..
// 19 Wayeb').
std::span<const CalendarMonthName> TzolkinDayNames();
std::span<const CalendarMonthName> HaabMonthNames();

// The kind of its row in the table of date forms, and the row's functions:
// the Long Count read and written (no suffix), and as the long form the
// Tzolk'in and the Haab'.
inline constexpr CalendarKind MAYA = 15;
ReadStatus ReadMayaForm(std::string_view text, const FormTextOptions& options, EuroDate& record);
size_t WriteMayaForm(EuroDate& record, const FormTextOptions& options, char* out, size_t capacity);
std::string MayaLongForm(int32_t jdn, int16_t language);

namespace maya_core {

using u64 = uint64_t;

inline constexpr u64 kBaktunDays = 144'000;
inline constexpr u64 kShiftBaktuns = 15'000;  // any 32-bit JDN counts from a positive start
inline constexpr u64 kDayShift = kShiftBaktuns * kBaktunDays;
static_assert(kDayShift > (u64(1) << 31) + MayaEpoch);
// A shift that is a whole number of Tzolk'in (260 days) and Haab' (365)
// rounds; 0.0.0.0.0 is 4 Ajaw 8 Kumk'u: 159 days after a 1 Imix (the
// Tzolk'in count, whose number and name run on together), 348 days after
// a 0 Pop.
inline constexpr u64 kRoundShift = u64(18'980) * 120'000;
static_assert(kRoundShift > (u64(1) << 31) + MayaEpoch);

}  // namespace maya_core

inline void JdnToMayaLongCount(MayaLongCount& d) {
    using namespace maya_core;
    const u64 n = u64(int64_t(d.jdn) - MayaEpoch + int64_t(kDayShift));
    const uint32_t r = uint32_t(n % kBaktunDays);
    d.baktun = int32_t(int64_t(n / kBaktunDays) - int64_t(kShiftBaktuns));
    d.katun = int16_t(r / 7200);
    d.tun = int16_t(r % 7200 / 360);
    d.uinal = int16_t(r % 360 / 20);
    d.kin = int16_t(r % 20);
    d.status = WorldDateStatus::Valid;
}

inline bool MayaLongCountToJdn(MayaLongCount& d) {
    if (d.katun < 0 || d.katun > 19 || d.tun < 0 || d.tun > 19 || d.uinal < 0 || d.uinal > 17 || d.kin < 0 ||
        d.kin > 19) {
        d.status = WorldDateStatus::DayOutOfRange;
        return false;
    }
    const int64_t jdn = int64_t(MayaEpoch) + int64_t(d.baktun) * 144'000 + d.katun * 7'200 + d.tun * 360 +
                        d.uinal * 20 + d.kin;
    if (jdn != int64_t(int32_t(jdn))) {
        d.status = WorldDateStatus::BeyondLimits;
        return false;
    }
    d.jdn = int32_t(jdn);
    d.status = WorldDateStatus::Valid;
    return true;
}

inline MayaCalendarRound MayaCalendarRoundOf(int32_t jdn) {
    using namespace maya_core;
    const u64 n = u64(int64_t(jdn) - MayaEpoch + int64_t(kRoundShift));
    const uint32_t tzolkin = uint32_t((n + 159) % 260);  // 0 = 1 Imix
    const uint32_t haab = uint32_t((n + 348) % 365);     // 0 = 0 Pop
    MayaCalendarRound c;
    c.tzolkinNumber = int16_t(tzolkin % 13 + 1);
    c.tzolkinName = int16_t(tzolkin % 20 + 1);
    c.haabDay = int16_t(haab % 20);
    c.haabMonth = int16_t(haab / 20 + 1);
    return c;
}
