#include "maintext/today_text.h"

#include <array>

#include "calendar/date_format.h"
#include "calendar/iso_ordinal.h"
#include "calendar/leap_week.h"
#include "compute/today.h"
#include "text/languages.h"
#include "text/translation.h"

namespace {

constexpr std::array<CalendarKind, 7> Cycle = {CE, ISO, JC, ORD, LPM, LPW, JDN};

size_t CycleIndex(CalendarKind kind) {
    for (size_t i = 0; i < Cycle.size(); ++i) {
        if (Cycle[i] == kind) {
            return i;
        }
    }
    return 0;  // unknown kinds show as CE
}

CalendarKind Shown(CalendarKind kind) { return Cycle[CycleIndex(kind)]; }

}  // namespace

CalendarKind NextTodayCal(CalendarKind kind) { return Cycle[(CycleIndex(kind) + 1) % Cycle.size()]; }

CalendarKind PreviousTodayCal(CalendarKind kind) {
    return Cycle[(CycleIndex(kind) + Cycle.size() - 1) % Cycle.size()];
}

std::string TodayDisplayDateText(int32_t jdn, int16_t daysAfterToday, CalendarKind todayCal,
                                 DateFormat format, int16_t hyphen) {
    switch (Shown(todayCal)) {
        case JDN:
            return SeparateThousands(std::to_string(jdn), strThousSep) + " JDN";
        case ORD: {
            EuroDate d;
            d.Jdn = jdn;
            SetCalendarLetter(ORD, d);
            JdnToDate(d);
            const int16_t dayOfYear = DayOfYear(d);
            return FormatOrdinalDate(d.Year, dayOfYear, hyphen);
        }
        case ISO: {
            IsoWeekDate iso;
            iso.Jdn = jdn;
            JdnToIsoWeekDate(iso);
            return FormatIsoWeekDate(iso, hyphen) + " ISO";
        }
        case LPW: {
            LeapWeekDate lpw;
            lpw.Jdn = jdn;
            JdnToLpw(lpw);
            return FormatLpw(lpw, 1);
        }
        case LPM: {
            LeapWeekDate lpm;
            lpm.Jdn = jdn;
            JdnToLpm(lpm);
            return FormatLpm(lpm, 1);
        }
        case JC:
            return TodayPlusDaysText(daysAfterToday, format, strDateSep, JC) + " " + CalendarAbbreviation[JC];
        default:
            return TodayPlusDaysText(daysAfterToday, format, strDateSep, CE) + " " + CalendarAbbreviation[CE];
    }
}

TodayLines BuildTodayLines(CalendarKind todayCal, int16_t language, DateFormat format, int16_t hyphen) {
    const int32_t today = TodayJdn();
    const CalendarKind shown = Shown(todayCal);
    const std::string der = (language == LanguageGerman && (shown == CE || shown == JC)) ? "der " : "";

    TodayLines lines;
    lines.todaysDate[0] = Translate("Today is", language) + " " + DayNames(language, DayOfWeek(today)) + ",";
    lines.todaysDate[1] = der + TodayDisplayDateText(today, 0, shown, format, hyphen);
    lines.weekFromToday[0] = Translate("A week from today is", language);
    lines.weekFromToday[1] = der + TodayDisplayDateText(today + 7, 7, shown, format, hyphen);
    return lines;
}
