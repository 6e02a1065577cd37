// Converts day numbers and dates of the world's calendars on standard
// input, one a line, for the reference script (world_calendar_reference.py):
//   world_calendar_dump jdn          "J" in, "J y m d y m d ..." out: HEB ISL
//                                    PER COP ETH as year month day, then
//                                    the Long Count (5 places) and the
//                                    Tzolk'in number and name, Haab' day
//                                    and month
//   world_calendar_dump date FORM    "y m d" in (five places for MAYA),
//                                    the JDN out, or "x STATUS" for a date
//                                    that does not exist
//   world_calendar_dump text FORM    a text in, "STATUS JDN" out
// Lines of another shape give "?". Exits 2 on a wrong argument.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

#include "calendar/coptic_calendar.h"
#include "calendar/ethiopian_calendar.h"
#include "calendar/hebrew_calendar.h"
#include "calendar/islamic_calendar.h"
#include "calendar/maya_calendar.h"
#include "calendar/persian_calendar.h"

namespace {

struct Form {
    const char* name;
    void (*fromJdn)(WorldDate&);
    bool (*toJdn)(WorldDate&);
    ReadStatus (*parse)(std::string_view, WorldDate&);
};

const Form kForms[] = {
    {"HEB", JdnToHebrewDate, HebrewDateToJdn, ParseHebrewDate},
    {"ISL", JdnToIslamicDate, IslamicDateToJdn, ParseIslamicDate},
    {"PER", JdnToPersianDate, PersianDateToJdn, ParsePersianDate},
    {"COP", JdnToCopticDate, CopticDateToJdn, ParseCopticDate},
    {"ETH", JdnToEthiopianDate, EthiopianDateToJdn, ParseEthiopianDate},
};

const Form* FindForm(const char* name) {
    for (const Form& f : kForms)
        if (!std::strcmp(f.name, name)) return &f;
    return nullptr;
}

bool InInt32(long long v) { return v >= INT32_MIN && v <= INT32_MAX; }

void DumpJdn(const std::string& line) {
    std::istringstream in(line);
    long long j;
    if (!(in >> j) || !InInt32(j)) {
        std::puts("?");
        return;
    }
    std::string out = std::to_string(j);
    for (const Form& f : kForms) {
        WorldDate d;
        d.jdn = int32_t(j);
        f.fromJdn(d);
        out += " " + std::to_string(d.year) + " " + std::to_string(d.month) + " " + std::to_string(d.day);
    }
    MayaLongCount m;
    m.jdn = int32_t(j);
    JdnToMayaLongCount(m);
    const MayaCalendarRound r = MayaCalendarRoundOf(m.jdn);
    for (long long v :
         {(long long)m.baktun, (long long)m.katun, (long long)m.tun, (long long)m.uinal, (long long)m.kin,
          (long long)r.tzolkinNumber, (long long)r.tzolkinName, (long long)r.haabDay, (long long)r.haabMonth})
        out += " " + std::to_string(v);
    std::puts(out.c_str());
}

void DumpDate(const Form* f, const std::string& line) {
    std::istringstream in(line);
    if (f == nullptr) {  // MAYA
        long long p[5];
        for (long long& v : p)
            if (!(in >> v) || !InInt32(v)) {
                std::puts("?");
                return;
            }
        MayaLongCount m;
        m.baktun = int32_t(p[0]);
        const bool small = p[1] >= INT16_MIN && p[1] <= INT16_MAX && p[2] >= INT16_MIN && p[2] <= INT16_MAX &&
                           p[3] >= INT16_MIN && p[3] <= INT16_MAX && p[4] >= INT16_MIN && p[4] <= INT16_MAX;
        m.katun = int16_t(small ? p[1] : -1);
        m.tun = int16_t(p[2]);
        m.uinal = int16_t(p[3]);
        m.kin = int16_t(p[4]);
        if (MayaLongCountToJdn(m))
            std::printf("%d\n", m.jdn);
        else
            std::printf("x %d\n", int(m.status));
        return;
    }
    long long y, mo, d;
    if (!(in >> y >> mo >> d) || !InInt32(y) || mo < INT16_MIN || mo > INT16_MAX || d < INT16_MIN ||
        d > INT16_MAX) {
        std::puts("?");
        return;
    }
    WorldDate w;
    w.year = int32_t(y);
    w.month = int16_t(mo);
    w.day = int16_t(d);
    if (f->toJdn(w))
        std::printf("%d\n", w.jdn);
    else
        std::printf("x %d\n", int(w.status));
}

void DumpText(const Form* f, const std::string& line) {
    ReadStatus status;
    int32_t jdn = 0;
    if (f == nullptr) {
        MayaLongCount m;
        status = ParseMayaLongCount(line, m);
        jdn = m.jdn;
    } else {
        WorldDate d;
        status = f->parse(line, d);
        jdn = d.jdn;
    }
    std::printf("%d %d\n", int(status), status == ReadStatus::Read ? jdn : 0);
}

}  // namespace

int main(int argc, char** argv) {
    const char* mode = argc > 1 ? argv[1] : "";
    const bool jdn = !std::strcmp(mode, "jdn") && argc == 2;
    const bool date = !std::strcmp(mode, "date") && argc == 3;
    const bool text = !std::strcmp(mode, "text") && argc == 3;
    const Form* form = argc == 3 ? FindForm(argv[2]) : nullptr;
    if (!(jdn || date || text) || (argc == 3 && form == nullptr && std::strcmp(argv[2], "MAYA") != 0)) {
        std::fprintf(stderr,
                     "usage: world_calendar_dump jdn | date FORM | text FORM (HEB ISL PER COP ETH MAYA)\n");
        return 2;
    }
    std::ios::sync_with_stdio(false);
    std::string line;
    while (std::getline(std::cin, line)) {
        if (jdn)
            DumpJdn(line);
        else if (date)
            DumpDate(form, line);
        else
            DumpText(form, line);
    }
    return 0;
}
