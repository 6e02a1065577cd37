#include "cli/options.h"

#include <cctype>
#include <cstring>
#include <string_view>

#include "calendar/date_parse.h"
#include "calendar/date_record.h"

const char* const QvxUsage =
    "usage: qvx [options]\n"
    "  --first TEXT, --diff TEXT, --second TEXT   the three fields (empty)\n"
    "  --first-cal KIND, --second-cal KIND        CE JC JDN ORD ISO LPW LPM (CE)\n"
    "  --months                                   the difference counts months\n"
    "  --format YMD|DMY|MDY                       order of CE/JC numbers (YMD)\n"
    "  --sep -|.|/                                CE/JC date separator (-)\n"
    "  --thousands ,|.|none                       thousands separator (,)\n"
    "  --include-first                            count the first date\n"
    "  --no-weekends                              weekend days do not count\n"
    "  --no-verbose                               no counting notes\n"
    "  --no-hyphen                                ordinal and ISO dates without hyphens\n"
    "  --lang en|de|es                            interface language (en)\n"
    "  --today YYYY-MM-DD                         the CE date taken as today\n"
    "  --clear first|diff|second|cancel           field to clear when all three hold text (diff)\n"
    "  --batch                                    one computation per line of standard input:\n"
    "                                             first TAB difference TAB second\n"
    "  --month YEAR MONTH [--julian --monday --iso --no-year-digit]   a month page\n"
    "  --help                                     this text\n";

const char* const QvxShortUsage =
    "usage: qvx [--first TEXT] [--diff TEXT] [--second TEXT] [options]\n"
    "       qvx --batch [options] < lines\n"
    "Run qvx --help for the options.\n";

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) !=
            std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

bool OptionTakesValue(std::string_view arg) {
    static constexpr std::string_view valued[] = {
        "--first", "--diff", "--second", "--first-cal", "--second-cal", "--format",
        "--sep",   "--thousands", "--lang", "--today", "--clear"};
    for (const std::string_view v : valued)
        if (arg == v) return true;
    return false;
}

bool ParseKindName(std::string_view name, CalendarKind& kind) {
    static const struct {
        const char* name;
        CalendarKind kind;
    } kinds[] = {{"CE", CE},   {"JC", JC},   {"JDN", JDN}, {"ORD", ORD},
                 {"ISO", ISO}, {"LPW", LPW}, {"LPM", LPM}};
    for (const auto& k : kinds)
        if (EqualsIgnoringCase(name, k.name)) {
            kind = k.kind;
            return true;
        }
    return false;
}

bool IsTodayText(std::string_view t) {
    if (t.size() != 10 || t[4] != '-' || t[7] != '-') return false;
    for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (!std::isdigit(static_cast<unsigned char>(t[i]))) return false;
    if (t.substr(0, 4) == "0000") return false;
    // The day itself is checked by the calendar's own reader.
    EuroDate d;
    return ParseDate(t, "-", CE, YMD, d) == 1;
}

bool ParseQvxOptions(int argc, char** argv, QvxOptions& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::string_view inlineValue;
        bool hasInline = false;
        if (arg.size() > 2 && arg.substr(0, 2) == "--") {
            const size_t eq = arg.find('=');
            if (eq != std::string_view::npos) {
                inlineValue = arg.substr(eq + 1);
                arg = arg.substr(0, eq);
                hasInline = true;
            }
        }
        // Takes the option's value, inline or from the next argument.
        auto value = [&](std::string_view& v) {
            if (hasInline) {
                v = inlineValue;
                return true;
            }
            if (i + 1 >= argc) {
                error = "option " + std::string(arg) + " needs a value";
                return false;
            }
            v = argv[++i];
            return true;
        };
        auto flag = [&](bool& target) {
            if (hasInline) {
                error = "option " + std::string(arg) + " takes no value";
                return false;
            }
            target = true;
            return true;
        };
        auto bad = [&](std::string_view v) {
            error = "bad value for " + std::string(arg) + ": \"" + std::string(v) + "\"";
            return false;
        };

        std::string_view v;
        bool on = false;
        if (arg == "--first" || arg == "--diff" || arg == "--second") {
            if (!value(v)) return false;
            (arg == "--first" ? o.first : arg == "--diff" ? o.diff : o.second).assign(v);
        } else if (arg == "--first-cal" || arg == "--second-cal") {
            if (!value(v)) return false;
            if (!ParseKindName(v, arg == "--first-cal" ? o.compute.intFirstCal : o.compute.intSecondCal)) return bad(v);
        } else if (arg == "--months") {
            if (!flag(o.months)) return false;
        } else if (arg == "--format") {
            if (!value(v)) return false;
            if (EqualsIgnoringCase(v, "YMD")) o.compute.dateFormat = YMD;
            else if (EqualsIgnoringCase(v, "DMY")) o.compute.dateFormat = DMY;
            else if (EqualsIgnoringCase(v, "MDY")) o.compute.dateFormat = MDY;
            else return bad(v);
        } else if (arg == "--sep") {
            if (!value(v)) return false;
            if (v != "-" && v != "." && v != "/") return bad(v);
            o.dateSep.assign(1, v[0]);  // one character, checked above
        } else if (arg == "--thousands") {
            if (!value(v)) return false;
            if (v == "," || v == ".") o.thousSep.assign(1, v[0]);
            else if (EqualsIgnoringCase(v, "none")) o.thousSep.clear();
            else return bad(v);
        } else if (arg == "--include-first") {
            if (!flag(on)) return false;
            o.compute.intIncludeFirstDate = 1;
        } else if (arg == "--no-weekends") {
            if (!flag(on)) return false;
            o.compute.intIncludeWeekends = 0;
        } else if (arg == "--no-verbose") {
            if (!flag(on)) return false;
            o.compute.intVerbose = 0;
        } else if (arg == "--no-hyphen") {
            if (!flag(on)) return false;
            o.compute.intHyphen = 0;
        } else if (arg == "--lang") {
            if (!value(v)) return false;
            if (EqualsIgnoringCase(v, "en")) o.language = 0;
            else if (EqualsIgnoringCase(v, "de")) o.language = 1;
            else if (EqualsIgnoringCase(v, "es")) o.language = 2;
            else return bad(v);
        } else if (arg == "--today") {
            if (!value(v)) return false;
            if (!IsTodayText(v)) return bad(v);
            o.today.assign(v);
        } else if (arg == "--clear") {
            if (!value(v)) return false;
            if (EqualsIgnoringCase(v, "first")) o.clear = ClearChoice::FirstDate;
            else if (EqualsIgnoringCase(v, "diff")) o.clear = ClearChoice::DateDiff;
            else if (EqualsIgnoringCase(v, "second")) o.clear = ClearChoice::SecondDate;
            else if (EqualsIgnoringCase(v, "cancel")) o.clear = ClearChoice::Cancel;
            else return bad(v);
        } else if (arg == "--batch") {
            if (!flag(o.batch)) return false;
        } else if (arg == "--help" || arg == "-h") {
            if (!flag(o.help)) return false;
        } else if (arg.size() > 1 && arg[0] == '-') {
            error = "unknown option " + std::string(argv[i]);
            return false;
        } else {
            error = "unexpected argument \"" + std::string(argv[i]) + "\"";
            return false;
        }
    }
    return true;
}
