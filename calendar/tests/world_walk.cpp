#include "world_walk.h"

#include <string_view>

#include "calendar/coptic_calendar.h"
#include "calendar/ethiopian_calendar.h"
#include "calendar/hebrew_calendar.h"
#include "calendar/islamic_calendar.h"
#include "calendar/maya_calendar.h"
#include "calendar/persian_calendar.h"
#include "world_naive.h"

namespace {

// What differs between the year-month-day calendars, for one loop over
// them.
struct Form {
    const char* name;
    void (*fromJdn)(WorldDate&);
    bool (*toJdn)(WorldDate&);
    std::string (*format)(const WorldDate&, int16_t);
    std::string (*formatLong)(const WorldDate&, int16_t);
    ReadStatus (*parse)(std::string_view, WorldDate&);
    const naive::Calendar* reference;
    double meanYear;
    int64_t epoch;
};

const Form kForms[] = {
    {"HEB", JdnToHebrewDate, HebrewDateToJdn, FormatHebrewDate, FormatHebrewLongDate, ParseHebrewDate,
     &naive::kHebrew, 365.2468, HebrewEpoch},
    {"ISL", JdnToIslamicDate, IslamicDateToJdn, FormatIslamicDate, FormatIslamicLongDate, ParseIslamicDate,
     &naive::kIslamic, 354.3667, IslamicEpoch},
    {"PER", JdnToPersianDate, PersianDateToJdn, FormatPersianDate, FormatPersianLongDate, ParsePersianDate,
     &naive::kPersian, 365.2424, PersianEpoch},
    {"COP", JdnToCopticDate, CopticDateToJdn, FormatCopticDate, FormatCopticLongDate, ParseCopticDate,
     &naive::kCoptic, 365.25, CopticEpoch},
    {"ETH", JdnToEthiopianDate, EthiopianDateToJdn, FormatEthiopianDate, FormatEthiopianLongDate,
     ParseEthiopianDate, &naive::kEthiopian, 365.25, EthiopianEpoch},
};
constexpr int kFormCount = int(sizeof kForms / sizeof kForms[0]);

std::string Text(const naive::Ymd& v) {
    return std::to_string(v.y) + "-" + std::to_string(v.m) + "-" + std::to_string(v.d);
}

struct Walker {
    WorldWalkResult& result;
    int maxReports;

    void Fail(int64_t jdn, const char* form, const std::string& what) {
        ++result.failures;
        if (result.failures <= maxReports)
            result.report += "FAIL jdn " + std::to_string(jdn) + " " + form + ": " + what + "\n";
    }

    // The texts of one day, read back.
    void CheckTexts(int64_t j, const Form& f, const WorldDate& d) {
        const int16_t suffix = int16_t(naive::FloorMod(j, 2));
        const int16_t language = int16_t(naive::FloorMod(j / 2, LongFormLanguageCount));
        for (const std::string& text : {f.format(d, suffix), f.formatLong(d, language)}) {
            WorldDate read;
            const ReadStatus s = f.parse(text, read);
            if (s != ReadStatus::Read || read.jdn != j || read.year != d.year || read.month != d.month ||
                read.day != d.day)
                Fail(j, f.name,
                     "\"" + text + "\" read as status " + std::to_string(int(s)) + " jdn " +
                         std::to_string(read.jdn));
        }
    }

    void CheckMayaTexts(int64_t j, const MayaLongCount& m) {
        const std::string text = FormatMayaLongCount(m, int16_t(naive::FloorMod(j, 2)));
        MayaLongCount read;
        const ReadStatus s = ParseMayaLongCount(text, read);
        if (s != ReadStatus::Read || read.jdn != j)
            Fail(j, "MAYA", "\"" + text + "\" read as status " + std::to_string(int(s)));
        if (FormatMayaLongDate(int32_t(j), int16_t(naive::FloorMod(j, LongFormLanguageCount))).empty())
            Fail(j, "MAYA", "no long form");
    }

    void Walk(int64_t from, int64_t to, int64_t textStride) {
        naive::Ymd previous[kFormCount];
        naive::Round previousRound{};
        for (int64_t j = from; j <= to; ++j) {
            const bool first = j == from;
            const bool texts = textStride > 0 && naive::FloorMod(j, textStride) == 0;
            for (int k = 0; k < kFormCount; ++k) {
                const Form& f = kForms[k];
                WorldDate d;
                d.jdn = int32_t(j);
                f.fromJdn(d);
                const naive::Ymd got{d.year, d.month, d.day};
                const naive::Ymd expected = first ? naive::FromJdn(*f.reference, j, f.meanYear, f.epoch)
                                                  : naive::NextDay(*f.reference, previous[k]);
                if (!(got == expected))
                    Fail(j, f.name,
                         Text(got) + (first ? ", the reference gives " : " does not follow ") +
                             Text(first ? expected : previous[k]));
                previous[k] = got;
                WorldDate back;
                back.year = d.year;
                back.month = d.month;
                back.day = d.day;
                if (!f.toJdn(back) || back.jdn != j)
                    Fail(j, f.name, Text(got) + " back to " + std::to_string(back.jdn));
                if (texts) CheckTexts(j, f, d);
            }

            MayaLongCount m;
            m.jdn = int32_t(j);
            JdnToMayaLongCount(m);
            const naive::LongCount lc = naive::ToLongCount(j);
            if (m.baktun != lc.baktun || m.katun != lc.katun || m.tun != lc.tun || m.uinal != lc.uinal ||
                m.kin != lc.kin)
                Fail(j, "MAYA", FormatMayaLongCount(m, 0));
            MayaLongCount back = m;
            back.jdn = 0;
            if (!MayaLongCountToJdn(back) || back.jdn != j)
                Fail(j, "MAYA", "back to " + std::to_string(back.jdn));
            const MayaCalendarRound r = MayaCalendarRoundOf(int32_t(j));
            // The Tzolk'in number and name and the Haab' each run on by one.
            naive::Round expected;
            if (first) {
                expected = naive::ToRound(j);
            } else {
                const naive::Round& p = previousRound;
                const int haab = (p.haabMonth - 1) * 20 + p.haabDay + 1;
                expected = {p.number % 13 + 1, p.name % 20 + 1, haab == 365 ? 0 : haab % 20,
                            haab == 365 ? 1 : haab / 20 + 1};
            }
            if (r.tzolkinNumber != expected.number || r.tzolkinName != expected.name ||
                r.haabDay != expected.haabDay || r.haabMonth != expected.haabMonth)
                Fail(j, "MAYA", "calendar round " + FormatMayaLongDate(int32_t(j), 0));
            previousRound = {r.tzolkinNumber, r.tzolkinName, r.haabDay, r.haabMonth};
            if (texts) CheckMayaTexts(j, m);

            if (texts) ++result.textChecks;
            ++result.days;
        }
    }
};

}  // namespace

void WalkWorldCalendars(int64_t from, int64_t to, int64_t textStride, WorldWalkResult& result,
                        int maxReports) {
    Walker{result, maxReports}.Walk(from, to, textStride);
}
