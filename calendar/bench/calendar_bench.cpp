// Conversions of the calendar layer over random day numbers of the whole
// accepted range, beside reference kernels written from the public
// descriptions of two well-known algorithm families, so that every ratio
// is measured in one run:
//  - Euclidean affine functions (Neri and Schneider), 64-bit form: shift the
//    count by whole 400-year cycles into unsigned range, then get century,
//    year and day of year, month and day each from one multiply-and-split.
//  - Hinnant's days_from_civil / civil_from_days: era, year of era and day
//    of era with signed floor division; his Julian variant uses 4-year eras.
// All kernels take and give chronological JDNs so they do the same work as
// the library's functions.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "calendar/coptic_calendar.h"
#include "calendar/date_format.h"
#include "calendar/date_parse.h"
#include "calendar/date_record.h"
#include "calendar/ethiopian_calendar.h"
#include "calendar/hebrew_calendar.h"
#include "calendar/islamic_calendar.h"
#include "calendar/iso_ordinal.h"
#include "calendar/leap_week.h"
#include "calendar/maya_calendar.h"
#include "calendar/persian_calendar.h"

namespace {

struct Ymd {
    int32_t y;
    uint32_t m;
    uint32_t d;
};

constexpr int64_t kUnixJdn = 2'440'588;  // JDN of 1970-01-01 CE

namespace eaf {

// Enough 400-year cycles that every 32-bit JDN counts from a positive start.
constexpr uint64_t kShiftCycles = 14'800;
constexpr uint64_t kK = 719'468 + 146'097 * kShiftCycles;  // 0000-03-01 .. 1970-01-01, shifted
constexpr uint64_t kL = 400 * kShiftCycles;

inline Ymd FromJdn(int32_t jdn) {
    const uint64_t n = uint64_t(int64_t(jdn) - kUnixJdn + int64_t(kK));
    const uint64_t n1 = 4 * n + 3;
    const uint64_t c = n1 / 146'097;
    const uint32_t nc = uint32_t(n1 % 146'097) / 4;
    const uint32_t n2 = 4 * nc + 3;
    const uint64_t p2 = uint64_t(2'939'745) * n2;
    const uint32_t z = uint32_t(p2 >> 32);
    const uint32_t ny = uint32_t(p2) / 2'939'745 / 4;
    const uint64_t y = 100 * c + z;
    const uint32_t n3 = 2'141 * ny + 197'913;
    const uint32_t m = n3 >> 16;
    const uint32_t d = (n3 & 0xFFFF) / 2'141;
    const uint32_t j = ny >= 306;
    return {int32_t(int64_t(y) - int64_t(kL) + j), j ? m - 12 : m, d + 1};
}

inline int32_t ToJdn(int32_t year, uint32_t month, uint32_t day) {
    constexpr uint64_t kYearShift = 400 * 6'000'000ull;
    constexpr uint64_t kDayShift = 146'097 * 6'000'000ull;
    const uint32_t j = month <= 2;
    const uint64_t y = uint64_t(int64_t(year) + int64_t(kYearShift)) - j;
    const uint32_t m = j ? month + 12 : month;
    const uint64_t c = y / 100;
    const uint64_t ys = 1461 * y / 4 - c + c / 4;
    const uint32_t ms = (979 * m - 2919) / 32;
    const uint64_t n = ys + ms + day - 1;
    return int32_t(int64_t(n - kDayShift) - 719'468 + kUnixJdn);
}

// Julian calendar: 4-year cycles, the same affine month split.
inline Ymd JulianFromJdn(int32_t jdn) {
    constexpr uint64_t kShift = 1461 * 1'472'000ull;
    const uint64_t n = uint64_t(int64_t(jdn) - 1'721'118 + int64_t(kShift));
    const uint64_t n1 = 4 * n + 3;
    const uint64_t y = n1 / 1461;
    const uint32_t ny = uint32_t(n1 % 1461) / 4;
    const uint32_t n3 = 2'141 * ny + 197'913;
    const uint32_t m = n3 >> 16;
    const uint32_t d = (n3 & 0xFFFF) / 2'141;
    const uint32_t j = ny >= 306;
    return {int32_t(int64_t(y) - 4 * 1'472'000ll + j), j ? m - 12 : m, d + 1};
}

inline int32_t JulianToJdn(int32_t year, uint32_t month, uint32_t day) {
    constexpr uint64_t kYearShift = 4 * 600'000'000ull;
    const uint32_t j = month <= 2;
    const uint64_t y = uint64_t(int64_t(year) + int64_t(kYearShift)) - j;
    const uint32_t m = j ? month + 12 : month;
    const uint64_t n = 1461 * y / 4 + (979 * m - 2919) / 32 + day - 1;
    return int32_t(int64_t(n - 1461 * 600'000'000ull) + 1'721'118);
}

}  // namespace eaf

namespace hinnant {

inline Ymd FromJdn(int32_t jdn) {
    int64_t z = int64_t(jdn) - kUnixJdn + 719'468;
    const int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
    const uint32_t doe = uint32_t(z - era * 146'097);                              // [0, 146096]
    const uint32_t yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;  // [0, 399]
    const int64_t y = int64_t(yoe) + era * 400;
    const uint32_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);  // [0, 365]
    const uint32_t mp = (5 * doy + 2) / 153;                       // [0, 11]
    const uint32_t d = doy - (153 * mp + 2) / 5 + 1;               // [1, 31]
    const uint32_t m = mp < 10 ? mp + 3 : mp - 9;                  // [1, 12]
    return {int32_t(y + (m <= 2)), m, d};
}

inline int32_t ToJdn(int32_t year, uint32_t m, uint32_t d) {
    const int64_t y = int64_t(year) - (m <= 2);
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const uint32_t yoe = uint32_t(y - era * 400);                          // [0, 399]
    const uint32_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;  // [0, 365]
    const uint32_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;            // [0, 146096]
    return int32_t(era * 146'097 + int64_t(doe) - 719'468 + kUnixJdn);
}

// Julian calendar: 4-year eras of 1461 days from 0000-03-01 JC.
inline Ymd JulianFromJdn(int32_t jdn) {
    const int64_t z = int64_t(jdn) - 1'721'118;
    const int64_t era = (z >= 0 ? z : z - 1460) / 1461;
    const uint32_t doe = uint32_t(z - era * 1461);  // [0, 1460]
    const uint32_t yoe = (doe - doe / 1460) / 365;  // [0, 3]
    const int64_t y = int64_t(yoe) + era * 4;
    const uint32_t doy = doe - 365 * yoe;  // [0, 365]
    const uint32_t mp = (5 * doy + 2) / 153;
    const uint32_t d = doy - (153 * mp + 2) / 5 + 1;
    const uint32_t m = mp < 10 ? mp + 3 : mp - 9;
    return {int32_t(y + (m <= 2)), m, d};
}

inline int32_t JulianToJdn(int32_t year, uint32_t m, uint32_t d) {
    const int64_t y = int64_t(year) - (m <= 2);
    const int64_t era = (y >= 0 ? y : y - 3) / 4;
    const uint32_t yoe = uint32_t(y - era * 4);
    const uint32_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const uint32_t doe = yoe * 365 + doy;
    return int32_t(era * 1461 + int64_t(doe) + 1'721'118);
}

}  // namespace hinnant

// ISO week date and ordinal date on top of a civil kernel pair.
struct IsoRef {
    int32_t year;
    uint32_t week, weekday;
};

template <Ymd (*From)(int32_t), int32_t (*To)(int32_t, uint32_t, uint32_t)>
inline IsoRef IsoFromJdn(int32_t jdn) {
    const uint32_t wd = uint32_t((int64_t(jdn) + 7 * 400'000'000ll) % 7) + 1;  // 1 Monday
    const int32_t year = From(int32_t(int64_t(jdn) + 4 - wd)).y;
    const int32_t jan4 = To(year, 1, 4);
    const uint32_t jan4wd = uint32_t((int64_t(jan4) + 7 * 400'000'000ll) % 7);  // 0 Monday
    const int64_t monday = int64_t(jan4) - jan4wd;
    return {year, uint32_t((jdn - monday) / 7 + 1), wd};
}

template <Ymd (*From)(int32_t), int32_t (*To)(int32_t, uint32_t, uint32_t)>
inline Ymd OrdinalFromJdn(int32_t jdn) {
    const Ymd c = From(jdn);
    return {c.y, uint32_t(jdn - To(c.y, 1, 1) + 1), 0};
}

constexpr size_t kCount = 1 << 16;

int32_t CeJdnOfYear1000() {
    EuroDate d;
    d.Year = 1000;
    d.Month = 1;
    d.Day = 1;
    d.Calendar = LetterGregorian;
    return EuroDateToJdn(d);
}

const std::vector<int32_t>& RandomJdns() {
    static const std::vector<int32_t> jdns = [] {
        std::mt19937_64 rng(20240517);
        std::uniform_int_distribution<int32_t> dist(MinJdn, MaxJdn);
        std::vector<int32_t> v(kCount);
        for (auto& j : v) j = dist(rng);
        return v;
    }();
    return jdns;
}

const std::vector<EuroDate>& RandomDates(int32_t letter) {
    auto make = [](int32_t l) {
        std::vector<EuroDate> v(kCount);
        for (size_t i = 0; i < kCount; ++i) {
            v[i].Jdn = RandomJdns()[i];
            v[i].Calendar = l;
            JdnToEuroDate(v[i]);
        }
        return v;
    };
    static const std::vector<EuroDate> ce = make(LetterGregorian);
    static const std::vector<EuroDate> jc = make(LetterJulian);
    return letter == LetterJulian ? jc : ce;
}

// Days of the CE years 1 to 9999 in random order: the dates people write.
const std::vector<EuroDate>& RandomFourDigitYearDates() {
    static const std::vector<EuroDate> dates = [] {
        std::mt19937_64 rng(20240518);
        std::uniform_int_distribution<int32_t> dist(CeJdnOfYear1000(), JdnOfYear9999End);
        std::vector<EuroDate> v(kCount);
        for (auto& d : v) {
            d.Jdn = dist(rng);
            d.Calendar = LetterGregorian;
            JdnToEuroDate(d);
        }
        return v;
    }();
    return dates;
}

const std::vector<std::string>& RandomCeTexts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> v(kCount);
        for (size_t i = 0; i < kCount; ++i)
            v[i] = FormatEuroDate(RandomDates(LetterGregorian)[i], YMD, "-", ",", 1);
        return v;
    }();
    return texts;
}

// The reference kernels must give the library's answers, or the ratios
// mean nothing: checked on the whole random sample before any run.
const bool kKernelsAgree = [] {
    for (size_t i = 0; i < kCount; ++i) {
        const int32_t j = RandomJdns()[i];
        const EuroDate& ce = RandomDates(LetterGregorian)[i];
        const EuroDate& jc = RandomDates(LetterJulian)[i];
        const Ymd a = eaf::FromJdn(j), b = hinnant::FromJdn(j);
        const Ymd c = eaf::JulianFromJdn(j), e = hinnant::JulianFromJdn(j);
        IsoWeekDate iso;
        iso.Jdn = j;
        JdnToIsoWeekDate(iso);
        const IsoRef ri = IsoFromJdn<eaf::FromJdn, eaf::ToJdn>(j);
        const IsoRef hi = IsoFromJdn<hinnant::FromJdn, hinnant::ToJdn>(j);
        EuroDate copy = ce;
        const Ymd ro = OrdinalFromJdn<eaf::FromJdn, eaf::ToJdn>(j);
        const Ymd ho = OrdinalFromJdn<hinnant::FromJdn, hinnant::ToJdn>(j);
        const uint32_t doy = uint32_t(DayOfYear(copy));
        int32_t oy;
        int16_t od;
        JdnToOrdinalDate(j, oy, od);
        const bool ok =
            a.y == ce.Year && a.m == uint32_t(ce.Month) && a.d == uint32_t(ce.Day) && b.y == ce.Year &&
            b.m == uint32_t(ce.Month) && b.d == uint32_t(ce.Day) && c.y == jc.Year &&
            c.m == uint32_t(jc.Month) && c.d == uint32_t(jc.Day) && e.y == jc.Year &&
            e.m == uint32_t(jc.Month) && e.d == uint32_t(jc.Day) && eaf::ToJdn(ce.Year, a.m, a.d) == j &&
            hinnant::ToJdn(ce.Year, a.m, a.d) == j && eaf::JulianToJdn(jc.Year, c.m, c.d) == j &&
            hinnant::JulianToJdn(jc.Year, c.m, c.d) == j && ri.year == iso.Year &&
            ri.week == uint32_t(iso.Week) && ri.weekday == uint32_t(iso.Weekday) && hi.year == iso.Year &&
            hi.week == uint32_t(iso.Week) && hi.weekday == uint32_t(iso.Weekday) && ro.y == ce.Year &&
            ro.m == doy && ho.y == ce.Year && ho.m == doy && oy == ce.Year && uint32_t(od) == doy;
        if (!ok) {
            std::fprintf(stderr, "reference kernel disagrees at JDN %d\n", j);
            std::abort();
        }
    }
    return true;
}();

// What every case shares, and nothing more, so that the figures show the
// kernels: the inputs are walked in order over the whole prepared array
// (one benchmark iteration per input, in batches of the array's length, so
// no index arithmetic and no reload of the array per call), and each
// result is handed to the compiler in a register (an empty asm that needs
// the value: no store of a record, no memory barrier). A case builds only
// the record its function takes.
template <class T>
inline void Keep(T value) {
    asm volatile("" : : "r"(value));
}
inline void Keep(const Ymd& v) {
    Keep(v.y);
    Keep(v.m);
    Keep(v.d);
}
inline void Keep(const IsoRef& v) {
    Keep(v.year);
    Keep(v.week);
    Keep(v.weekday);
}
inline void KeepDate(const EuroDate& d) {
    Keep(d.Year);
    Keep(d.Month);
    Keep(d.Day);
}
// A text written into a buffer is needed in memory: the empty asm may read
// it (a memory clobber), so that a writer inlined into the case keeps its
// stores.
inline void KeepText(const char* text, size_t size) { asm volatile("" : : "r"(text), "r"(size) : "memory"); }

template <class In, class Convert>
void OverInputs(benchmark::State& state, const std::vector<In>& inputs, Convert convert) {
    const In* const first = inputs.data();
    const size_t count = inputs.size();
    while (state.KeepRunningBatch(benchmark::IterationCount(count)))
        for (size_t i = 0; i < count; ++i) convert(first[i]);
}

// ---- JDN -> CE
void BM_JdnToCe_Ours(benchmark::State& state) {
    OverInputs(state, RandomJdns(), [](int32_t jdn) {
        EuroDate d;
        d.Jdn = jdn;
        d.Calendar = LetterGregorian;
        JdnToEuroDate(d);
        KeepDate(d);
    });
}
void BM_JdnToCe_Eaf(benchmark::State& state) {
    OverInputs(state, RandomJdns(), [](int32_t jdn) { Keep(eaf::FromJdn(jdn)); });
}
void BM_JdnToCe_Hinnant(benchmark::State& state) {
    OverInputs(state, RandomJdns(), [](int32_t jdn) { Keep(hinnant::FromJdn(jdn)); });
}

// ---- CE -> JDN
// Every case reads the same records; ours converts a copy, as a caller
// holding a date would, so that no case writes to the input.
void BM_CeToJdn_Ours(benchmark::State& state) {
    OverInputs(state, RandomDates(LetterGregorian), [](const EuroDate& in) {
        EuroDate d = in;
        Keep(EuroDateToJdn(d));
    });
}
void BM_CeToJdn_Eaf(benchmark::State& state) {
    OverInputs(state, RandomDates(LetterGregorian),
               [](const EuroDate& d) { Keep(eaf::ToJdn(d.Year, uint32_t(d.Month), uint32_t(d.Day))); });
}
void BM_CeToJdn_Hinnant(benchmark::State& state) {
    OverInputs(state, RandomDates(LetterGregorian),
               [](const EuroDate& d) { Keep(hinnant::ToJdn(d.Year, uint32_t(d.Month), uint32_t(d.Day))); });
}

// ---- JDN -> JC, JC -> JDN
void BM_JdnToJc_Ours(benchmark::State& state) {
    OverInputs(state, RandomJdns(), [](int32_t jdn) {
        EuroDate d;
        d.Jdn = jdn;
        d.Calendar = LetterJulian;
        JdnToEuroDate(d);
        KeepDate(d);
    });
}
void BM_JdnToJc_Eaf(benchmark::State& state) {
    OverInputs(state, RandomJdns(), [](int32_t jdn) { Keep(eaf::JulianFromJdn(jdn)); });
}
void BM_JdnToJc_Hinnant(benchmark::State& state) {
    OverInputs(state, RandomJdns(), [](int32_t jdn) { Keep(hinnant::JulianFromJdn(jdn)); });
}
void BM_JcToJdn_Ours(benchmark::State& state) {
    OverInputs(state, RandomDates(LetterJulian), [](const EuroDate& in) {
        EuroDate d = in;
        Keep(EuroDateToJdn(d));
    });
}
void BM_JcToJdn_Eaf(benchmark::State& state) {
    OverInputs(state, RandomDates(LetterJulian),
               [](const EuroDate& d) { Keep(eaf::JulianToJdn(d.Year, uint32_t(d.Month), uint32_t(d.Day))); });
}
void BM_JcToJdn_Hinnant(benchmark::State& state) {
    OverInputs(state, RandomDates(LetterJulian), [](const EuroDate& d) {
        Keep(hinnant::JulianToJdn(d.Year, uint32_t(d.Month), uint32_t(d.Day)));
    });
}

// ---- JDN -> ISO week date
void BM_JdnToIso_Ours(benchmark::State& state) {
    OverInputs(state, RandomJdns(), [](int32_t jdn) {
        IsoWeekDate iso;
        iso.Jdn = jdn;
        JdnToIsoWeekDate(iso);
        Keep(iso.Year);
        Keep(iso.Week);
        Keep(iso.Weekday);
    });
}
void BM_JdnToIso_Eaf(benchmark::State& state) {
    OverInputs(state, RandomJdns(), [](int32_t jdn) { Keep(IsoFromJdn<eaf::FromJdn, eaf::ToJdn>(jdn)); });
}
void BM_JdnToIso_Hinnant(benchmark::State& state) {
    OverInputs(state, RandomJdns(),
               [](int32_t jdn) { Keep(IsoFromJdn<hinnant::FromJdn, hinnant::ToJdn>(jdn)); });
}

// ---- JDN -> ordinal date (year and day of year)
void BM_JdnToOrd_Ours(benchmark::State& state) {
    OverInputs(state, RandomJdns(), [](int32_t jdn) {
        int32_t year;
        int16_t day;
        JdnToOrdinalDate(jdn, year, day);
        Keep(year);
        Keep(day);
    });
}
// The same through the record: JdnToEuroDate, then DayOfYear.
void BM_JdnToOrd_OursViaRecord(benchmark::State& state) {
    OverInputs(state, RandomJdns(), [](int32_t jdn) {
        EuroDate d;
        d.Jdn = jdn;
        d.Calendar = LetterGregorian;
        JdnToEuroDate(d);
        Keep(DayOfYear(d));
        Keep(d.Year);
    });
}
void BM_JdnToOrd_Eaf(benchmark::State& state) {
    OverInputs(state, RandomJdns(), [](int32_t jdn) {
        const Ymd o = OrdinalFromJdn<eaf::FromJdn, eaf::ToJdn>(jdn);
        Keep(o.y);
        Keep(o.m);
    });
}
void BM_JdnToOrd_Hinnant(benchmark::State& state) {
    OverInputs(state, RandomJdns(), [](int32_t jdn) {
        const Ymd o = OrdinalFromJdn<hinnant::FromJdn, hinnant::ToJdn>(jdn);
        Keep(o.y);
        Keep(o.m);
    });
}

// ---- JDN -> leap week date
void BM_JdnToLpw_Ours(benchmark::State& state) {
    OverInputs(state, RandomJdns(), [](int32_t jdn) {
        LeapWeekDate d;
        d.Jdn = jdn;
        JdnToLpw(d);
        Keep(d.Year);
        Keep(d.Week);
        Keep(d.Weekday);
    });
}

// ---- texts
void BM_ParseDateCe_Ours(benchmark::State& state) {
    OverInputs(state, RandomCeTexts(), [](const std::string& text) {
        EuroDate d;
        Keep(ParseDate(text, "-", CE, YMD, d));
        Keep(d.Jdn);
    });
}
// Into the caller's buffer, as the output lines are written.
void BM_FormatEuroDate_Ours(benchmark::State& state) {
    OverInputs(state, RandomDates(LetterGregorian), [](const EuroDate& d) {
        char text[EuroDateTextCapacity];
        KeepText(text, FormatEuroDate(d, YMD, "-", ",", 1, text, sizeof text));
    });
}
// As a std::string: most of these texts are too long for the string's own
// buffer, so this adds an allocation.
void BM_FormatEuroDate_OursToString(benchmark::State& state) {
    OverInputs(state, RandomDates(LetterGregorian),
               [](const EuroDate& d) { Keep(FormatEuroDate(d, YMD, "-", ",", 1).size()); });
}

// The same into the buffer for years of four digits, the usual shape.
void BM_FormatEuroDateFourDigitYears_Ours(benchmark::State& state) {
    OverInputs(state, RandomFourDigitYearDates(), [](const EuroDate& d) {
        char text[EuroDateTextCapacity];
        KeepText(text, FormatEuroDate(d, YMD, "-", ",", 0, text, sizeof text));
    });
}

// An ISO week date from a day number of those years and its text, as a
// result line writes it.
void BM_JdnToIsoText_Ours(benchmark::State& state) {
    OverInputs(state, RandomFourDigitYearDates(), [](const EuroDate& d) {
        IsoWeekDate iso;
        iso.Jdn = d.Jdn;
        JdnToIsoWeekDate(iso);
        char text[IsoWeekDateTextCapacity];
        KeepText(text, FormatIsoWeekDate(iso, 1, text, sizeof text));
    });
}

// ---- The world's calendars, both directions, on the same random day
// numbers: each beside JDN -> CE of those day numbers (the reference
// JdnToCe, the same work as BM_JdnToCe_Ours), so that the report gives
// every ratio to it; date -> JDN beside CE -> JDN as well.
template <void (*FromJdn)(WorldDate&)>
const std::vector<WorldDate>& RandomWorldDates() {
    static const std::vector<WorldDate> dates = [] {
        std::vector<WorldDate> v(kCount);
        for (size_t i = 0; i < kCount; ++i) {
            v[i].jdn = RandomJdns()[i];
            FromJdn(v[i]);
        }
        return v;
    }();
    return dates;
}

template <void (*FromJdn)(WorldDate&)>
void BM_JdnToWorld(benchmark::State& state) {
    OverInputs(state, RandomJdns(), [](int32_t jdn) {
        WorldDate d;
        d.jdn = jdn;
        FromJdn(d);
        Keep(d.year);
        Keep(d.month);
        Keep(d.day);
    });
}

// A copy of each record converted, as for CE -> JDN.
template <void (*FromJdn)(WorldDate&), bool (*ToJdn)(WorldDate&)>
void BM_WorldToJdn(benchmark::State& state) {
    OverInputs(state, RandomWorldDates<FromJdn>(), [](const WorldDate& in) {
        WorldDate d = in;
        Keep(ToJdn(d));
        Keep(d.jdn);
    });
}

// The world calendars' conversions must give back the day numbers, or the
// figures mean nothing: checked on the whole sample before any run.
template <void (*FromJdn)(WorldDate&), bool (*ToJdn)(WorldDate&)>
bool RoundTrips() {
    for (const WorldDate& in : RandomWorldDates<FromJdn>()) {
        WorldDate d = in;
        d.jdn = 0;
        if (!ToJdn(d) || d.jdn != in.jdn) return false;
    }
    return true;
}
const bool kWorldCalendarsRoundTrip = [] {
    if (!RoundTrips<JdnToHebrewDate, HebrewDateToJdn>() ||
        !RoundTrips<JdnToIslamicDate, IslamicDateToJdn>() ||
        !RoundTrips<JdnToPersianDate, PersianDateToJdn>() ||
        !RoundTrips<JdnToCopticDate, CopticDateToJdn>() ||
        !RoundTrips<JdnToEthiopianDate, EthiopianDateToJdn>()) {
        std::fprintf(stderr, "a world calendar does not round-trip its random dates\n");
        std::abort();
    }
    return true;
}();

const std::vector<MayaLongCount>& RandomLongCounts() {
    static const std::vector<MayaLongCount> counts = [] {
        std::vector<MayaLongCount> v(kCount);
        for (size_t i = 0; i < kCount; ++i) {
            v[i].jdn = RandomJdns()[i];
            JdnToMayaLongCount(v[i]);
        }
        return v;
    }();
    return counts;
}

void BM_JdnToMaya_Ours(benchmark::State& state) {
    OverInputs(state, RandomJdns(), [](int32_t jdn) {
        MayaLongCount m;
        m.jdn = jdn;
        JdnToMayaLongCount(m);
        Keep(m.baktun);
        Keep(m.katun);
        Keep(m.tun);
        Keep(m.uinal);
        Keep(m.kin);
    });
}
void BM_MayaToJdn_Ours(benchmark::State& state) {
    OverInputs(state, RandomLongCounts(), [](const MayaLongCount& in) {
        MayaLongCount m = in;
        Keep(MayaLongCountToJdn(m));
        Keep(m.jdn);
    });
}
void BM_JdnToMayaRound_Ours(benchmark::State& state) {
    OverInputs(state, RandomJdns(), [](int32_t jdn) {
        const MayaCalendarRound c = MayaCalendarRoundOf(jdn);
        Keep(c.tzolkinNumber);
        Keep(c.tzolkinName);
        Keep(c.haabDay);
        Keep(c.haabMonth);
    });
}

}  // namespace

BENCHMARK(BM_JdnToCe_Ours);
BENCHMARK(BM_JdnToCe_Eaf);
BENCHMARK(BM_JdnToCe_Hinnant);
BENCHMARK(BM_CeToJdn_Ours);
BENCHMARK(BM_CeToJdn_Eaf);
BENCHMARK(BM_CeToJdn_Hinnant);
BENCHMARK(BM_JdnToJc_Ours);
BENCHMARK(BM_JdnToJc_Eaf);
BENCHMARK(BM_JdnToJc_Hinnant);
BENCHMARK(BM_JcToJdn_Ours);
BENCHMARK(BM_JcToJdn_Eaf);
BENCHMARK(BM_JcToJdn_Hinnant);
BENCHMARK(BM_JdnToIso_Ours);
BENCHMARK(BM_JdnToIso_Eaf);
BENCHMARK(BM_JdnToIso_Hinnant);
BENCHMARK(BM_JdnToOrd_Ours);
BENCHMARK(BM_JdnToOrd_OursViaRecord);
BENCHMARK(BM_JdnToOrd_Eaf);
BENCHMARK(BM_JdnToOrd_Hinnant);
BENCHMARK(BM_JdnToLpw_Ours);
BENCHMARK(BM_ParseDateCe_Ours);
BENCHMARK(BM_FormatEuroDate_Ours);
BENCHMARK(BM_FormatEuroDate_OursToString);
BENCHMARK(BM_FormatEuroDateFourDigitYears_Ours);
BENCHMARK(BM_JdnToIsoText_Ours);

// The world's calendars: ours, then JDN -> CE under the same name (and
// CE -> JDN beside date -> JDN) as the reference.
#define WORLD_CALENDAR_BENCHMARKS(Short, FromJdn, ToJdn)                                \
    BENCHMARK_TEMPLATE(BM_JdnToWorld, FromJdn)->Name("BM_JdnTo" #Short "_Ours");        \
    BENCHMARK(BM_JdnToCe_Ours)->Name("BM_JdnTo" #Short "_JdnToCe");                     \
    BENCHMARK_TEMPLATE(BM_WorldToJdn, FromJdn, ToJdn)->Name("BM_" #Short "ToJdn_Ours"); \
    BENCHMARK(BM_JdnToCe_Ours)->Name("BM_" #Short "ToJdn_JdnToCe");                     \
    BENCHMARK(BM_CeToJdn_Ours)->Name("BM_" #Short "ToJdn_CeToJdn")
WORLD_CALENDAR_BENCHMARKS(Heb, JdnToHebrewDate, HebrewDateToJdn);
WORLD_CALENDAR_BENCHMARKS(Isl, JdnToIslamicDate, IslamicDateToJdn);
WORLD_CALENDAR_BENCHMARKS(Per, JdnToPersianDate, PersianDateToJdn);
WORLD_CALENDAR_BENCHMARKS(Cop, JdnToCopticDate, CopticDateToJdn);
WORLD_CALENDAR_BENCHMARKS(Eth, JdnToEthiopianDate, EthiopianDateToJdn);
BENCHMARK(BM_JdnToMaya_Ours);
BENCHMARK(BM_JdnToCe_Ours)->Name("BM_JdnToMaya_JdnToCe");
BENCHMARK(BM_MayaToJdn_Ours);
BENCHMARK(BM_JdnToCe_Ours)->Name("BM_MayaToJdn_JdnToCe");
BENCHMARK(BM_CeToJdn_Ours)->Name("BM_MayaToJdn_CeToJdn");
BENCHMARK(BM_JdnToMayaRound_Ours);
BENCHMARK(BM_JdnToCe_Ours)->Name("BM_JdnToMayaRound_JdnToCe");
