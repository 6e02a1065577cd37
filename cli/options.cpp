/*
 * Turns the command line into a QvxOptions and holds the two usage texts. ParseQvxOptions looks
 * each argument up in the table kOptions, whose row says whether a value follows and which
 * function stores it, so a value is checked as it is met. Rules that span several options wait
 * until the loop has ended, because options may come in any order. Errors are not printed here:
 * the caller gets false and a message. The long usage text is built at compile time around the
 * table of date forms, so its list of forms follows that table.
 */
#include "cli/options.h"

#include <array>
#include <string_view>

#include "calendar/date_parse.h"
#include "calendar/date_record.h"
#include "calendar/form_table.h"
#include "calendar/text_utils.h"
#include "cli/field_check.h"
#include "cli/visible_text.h"
#include "text/languages.h"
#include "workdays/roll.h"

namespace {

// The usage text around the list of forms, which the table of date forms
// gives: every form's abbreviation, in the table's order.
constexpr std::string_view kUsageBeforeForms =
    "usage: qvx [options]\n"
    "  --first TEXT, --diff TEXT, --second TEXT   the three fields (empty)\n"
    "  --first-cal KIND, --second-cal KIND        ";
// Starts with a line end because WriteUsage puts it right behind the last word of the list of
// forms, whose line is still open.
constexpr std::string_view kUsageAfterForms =
    "\n"
    "  --months                                   the difference counts months\n"
    "  --format YMD|DMY|MDY                       order of CE/JC numbers (YMD)\n"
    "  --sep -|.|/                                CE/JC date separator (-)\n"
    "  --thousands ,|.|none                       thousands separator (,)\n"
    "  --include-first                            count the first date\n"
    "  --no-weekends                              weekend days do not count\n"
    "  --weekend DAYS                             the weekend days that --no-weekends leaves out:\n"
    "                                             English day names, e.g. fri,sat, or none (sat,sun)\n"
    "  --holidays FILE                            holidays that --no-weekends leaves out too: an\n"
    "                                             iCalendar file or one date a line (none)\n"
    "  --region CODE                              a region's public holidays count too (ISO 3166:\n"
    "                                             DE-BY, GB-SCT, US ...); --region list shows them\n"
    "  --roll RULE                                where a result of plus or minus days that falls\n"
    "                                             on a day off moves: following, preceding,\n"
    "                                             modified-following or modified-preceding (none)\n"
    "  --no-verbose                               no counting notes\n"
    "  --no-hyphen                                ordinal and ISO dates without hyphens\n"
    "  --lang en|de|es                            interface language (en)\n"
    "  --today YYYY-MM-DD                         the CE date taken as today\n"
    "  --clear first|diff|second|cancel           field to clear when all three hold text (diff)\n"
    "  --batch                                    one computation per line of standard input:\n"
    "                                             first TAB difference TAB second\n"
    "  --jobs N                                   --batch on N threads, 1 to 256 (the CPUs qvx\n"
    "                                             may use); output in input order either way\n"
    "  --output text|tsv|json                     the result line (text), or its fields for scripts:\n"
    "                                             TAB-separated or a JSON object a line\n"
    "  --month YEAR MONTH [--julian --monday --iso --no-year-digit]   a month page\n"
    "  --help                                     this text\n";

// Writes the usage text into out (when not null) and returns its length.
// The list of forms wraps to the column of the descriptions before a line
// grows past the longest of the other lines.
constexpr size_t WriteUsage(char* out) {
    // Must equal the length of the last line of kUsageBeforeForms: 37 characters of option names
    // and 8 spaces make 45. WriteUsage starts counting from this number without measuring that
    // line, so a change to one needs a change to the other.
    constexpr size_t kDescriptionColumn = 45;
    constexpr size_t kWidth = 95;
    size_t length = 0;
    // With a null out it only counts. Both passes run the same code, so the length found by the
    // first is exactly what the second writes.
    auto put = [&](std::string_view text) {
        for (const char c : text) {
            if (out != nullptr) out[length] = c;
            ++length;
        }
    };
    put(kUsageBeforeForms);
    size_t column = kDescriptionColumn;
    // Puts one word of the list, wrapping before it when needed. From column 90 a word of 4
    // characters ends at 90 + 1 + 4 = 95 and stays on the line; one of 5 would reach 96 and goes
    // to the next. The first word of a line gets no space before it and is never wrapped, however
    // long, so no empty line can arise.
    auto word = [&](std::string_view text) {
        if (column > kDescriptionColumn && column + 1 + text.size() > kWidth) {
            put("\n");
            for (size_t i = 0; i < kDescriptionColumn; ++i) put(" ");
            column = kDescriptionColumn;
        }
        if (column > kDescriptionColumn) put(" ");
        put(text);
        // Counts the space only if one was put. This has to come after the test for that space,
        // since both look at the column as it was before the word.
        column += (column > kDescriptionColumn ? 1 : 0) + text.size();
    };
    for (const DateForm& form : kDateForms) word(form.Abbreviation());
    // Goes through word like the forms, so that it wraps with them.
    word("(CE)");
    put(kUsageAfterForms);
    return length;
}

// WriteUsage runs twice at compile time: with null to size the array, then to fill it. The extra
// element stays zero from the initialisation and ends the text as a C string, which fputs in main
// relies on. A write past the array would not compile.
constexpr std::array<char, WriteUsage(nullptr) + 1> kUsage = [] {
    std::array<char, WriteUsage(nullptr) + 1> text{};
    WriteUsage(text.data());
    return text;
}();

}  // namespace

// Points into an array of static storage, so it stays valid for the whole run.
const char* const QvxUsage = kUsage.data();

// Ends in LF itself: main and the month command print it straight after the line of the error
// message and add nothing behind it.
const char* const QvxShortUsage =
    "usage: qvx [--first TEXT] [--diff TEXT] [--second TEXT] [options]\n"
    "       qvx --batch [--jobs N] [options] < lines\n"
    "       qvx --month YEAR MONTH [--julian] [--monday] [--iso] [--no-year-digit] [--lang en|de|es]\n"
    "Run qvx --help for the options.\n";

namespace {

// A named value of an option, matched without regard to case.
template <class T>
struct Choice {
    std::string_view text;
    T value;
};

// Leaves value as it was when no text matches, so a refused option value does not disturb the
// setting.
template <class T, size_t N>
bool Choose(const Choice<T> (&choices)[N], std::string_view text, T& value) {
    for (const Choice<T>& c : choices)
        if (EqualsIgnoringCase(text, c.text)) {
            value = c.value;
            return true;
        }
    return false;
}

// A form by its abbreviation, in any case.
bool ChooseForm(std::string_view text, CalendarKind& kind) {
    const DateForm* form = FormNamed(text);
    if (form != nullptr) kind = form->kind;
    return form != nullptr;
}

constexpr Choice<DateFormat> kFormats[] = {{"YMD", YMD}, {"DMY", DMY}, {"MDY", MDY}};
constexpr Choice<std::string_view> kDateSeps[] = {{"-", "-"}, {".", "."}, {"/", "/"}};
constexpr Choice<std::string_view> kThousSeps[] = {{",", ","}, {".", "."}, {"none", ""}};
constexpr Choice<ClearChoice> kClears[] = {{"first", ClearChoice::FirstDate},
                                           {"diff", ClearChoice::DateDiff},
                                           {"second", ClearChoice::SecondDate},
                                           {"cancel", ClearChoice::Cancel}};
constexpr Choice<OutputFormat> kOutputs[] = {
    {"text", OutputFormat::Text}, {"tsv", OutputFormat::Tsv}, {"json", OutputFormat::Json}};

// A roll rule of the table but none (no --roll is none), matched without
// regard to case as the other names.
bool ParseRoll(std::string_view text, RollRule& rule) {
    for (const RollRuleRow& row : RollRules)
        if (row.rule != RollRule::None && EqualsIgnoringCase(text, row.name)) {
            rule = row.rule;
            return true;
        }
    return false;
}

// A language of the table by its code, in any case.
bool ChooseLanguage(std::string_view text, int16_t& language) {
    // The index in the table is itself the language number that is stored, so the order of
    // Languages matters here.
    for (int16_t l = 0; l < LanguageCount; ++l)
        if (EqualsIgnoringCase(text, Languages[size_t(l)].code)) {
            language = l;
            return true;
        }
    return false;
}

// 1 to MaxQvxJobs, decimal digits only.
bool ParseJobs(std::string_view text, int32_t& jobs) {
    // Three digits keep value at 999 or less, so the sum below cannot overflow. The length counts
    // leading zeros too: "008" is read as 8, but "0256" is refused.
    if (text.empty() || text.size() > 3) return false;
    int32_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    if (value < 1 || value > MaxQvxJobs) return false;
    jobs = value;
    return true;
}

// Which command an option belongs to.
enum class Use : uint8_t { Compute, Month, Both };

// One option: its spelling, whether it takes a value, and what it sets
// (false for a value it does not accept).
struct OptionRow {
    std::string_view name;
    bool takesValue;
    Use use;
    // A plain function pointer, which the lambdas of the table convert to because they capture
    // nothing. For an option without a value it is called with an empty view.
    bool (*apply)(QvxOptions& o, std::string_view value);
};

// An option given twice is applied twice, so the later value replaces the earlier one. The flags
// written as "return o.x = true" set the member and report success in one expression.
constexpr OptionRow kOptions[] = {
    {"--first", true, Use::Compute,
     [](QvxOptions& o, std::string_view v) {
         o.first.assign(v);
         return true;
     }},
    {"--diff", true, Use::Compute,
     [](QvxOptions& o, std::string_view v) {
         o.diff.assign(v);
         return true;
     }},
    {"--second", true, Use::Compute,
     [](QvxOptions& o, std::string_view v) {
         o.second.assign(v);
         return true;
     }},
    {"--first-cal", true, Use::Compute,
     [](QvxOptions& o, std::string_view v) { return ChooseForm(v, o.compute.intFirstCal); }},
    {"--second-cal", true, Use::Compute,
     [](QvxOptions& o, std::string_view v) { return ChooseForm(v, o.compute.intSecondCal); }},
    {"--months", false, Use::Compute, [](QvxOptions& o, std::string_view) { return o.months = true; }},
    {"--format", true, Use::Compute,
     [](QvxOptions& o, std::string_view v) { return Choose(kFormats, v, o.compute.dateFormat); }},
    {"--sep", true, Use::Compute,
     [](QvxOptions& o, std::string_view v) {
         // Choose gives a view of the table's own text; the option then keeps a copy of it. A
         // refused value returns before dateSep is touched.
         std::string_view sep;
         if (!Choose(kDateSeps, v, sep)) return false;
         o.dateSep.assign(sep);
         return true;
     }},
    {"--thousands", true, Use::Compute,
     [](QvxOptions& o, std::string_view v) {
         std::string_view sep;
         if (!Choose(kThousSeps, v, sep)) return false;
         o.thousSep.assign(sep);
         return true;
     }},
    {"--include-first", false, Use::Compute,
     [](QvxOptions& o, std::string_view) {
         o.compute.intIncludeFirstDate = 1;
         return true;
     }},
    {"--no-weekends", false, Use::Compute,
     [](QvxOptions& o, std::string_view) {
         o.compute.intIncludeWeekends = 0;
         return true;
     }},
    {"--weekend", true, Use::Compute,
     [](QvxOptions& o, std::string_view v) { return ParseWeekendDays(v, o.weekend); }},
    {"--holidays", true, Use::Compute,
     [](QvxOptions& o, std::string_view v) {
         o.holidayFile.assign(v);
         return true;
     }},
    {"--region", true, Use::Compute,
     [](QvxOptions& o, std::string_view v) {
         if (v.empty()) return false;
         // Both members are set each time, so the last --region decides alone: "list" drops a code
         // given before, and a code after "list" turns the listing off again. The word list is
         // matched in lower case only.
         o.regionList = v == "list";
         o.region.assign(o.regionList ? std::string_view() : v);
         return true;
     }},
    {"--roll", true, Use::Compute,
     [](QvxOptions& o, std::string_view v) { return ParseRoll(v, o.compute.roll); }},
    {"--no-verbose", false, Use::Compute,
     [](QvxOptions& o, std::string_view) {
         o.compute.intVerbose = 0;
         return true;
     }},
    {"--no-hyphen", false, Use::Compute,
     [](QvxOptions& o, std::string_view) {
         o.compute.intHyphen = 0;
         return true;
     }},
    {"--lang", true, Use::Both,
     [](QvxOptions& o, std::string_view v) { return ChooseLanguage(v, o.compute.language); }},
    {"--today", true, Use::Compute,
     [](QvxOptions& o, std::string_view v) {
         // Checked while parsing, so that a date that does not exist is a usage error with the
         // option's name in it.
         if (!IsTodayText(v)) return false;
         o.today.assign(v);
         return true;
     }},
    {"--clear", true, Use::Compute,
     [](QvxOptions& o, std::string_view v) { return Choose(kClears, v, o.clear); }},
    {"--batch", false, Use::Compute, [](QvxOptions& o, std::string_view) { return o.batch = true; }},
    {"--jobs", true, Use::Compute, [](QvxOptions& o, std::string_view v) { return ParseJobs(v, o.jobs); }},
    {"--output", true, Use::Compute,
     [](QvxOptions& o, std::string_view v) { return Choose(kOutputs, v, o.output); }},
    {"--month", false, Use::Month, [](QvxOptions& o, std::string_view) { return o.monthPage = true; }},
    {"--julian", false, Use::Month, [](QvxOptions& o, std::string_view) { return o.month.julian = true; }},
    {"--monday", false, Use::Month, [](QvxOptions& o, std::string_view) { return o.month.monday = true; }},
    {"--iso", false, Use::Month, [](QvxOptions& o, std::string_view) { return o.month.iso = true; }},
    {"--no-year-digit", false, Use::Month,
     [](QvxOptions& o, std::string_view) {
         o.month.yearDigit = false;
         return true;
     }},
    {"--help", false, Use::Both, [](QvxOptions& o, std::string_view) { return o.help = true; }},
    {"-h", false, Use::Both, [](QvxOptions& o, std::string_view) { return o.help = true; }},
};

// Option names must match exactly, case included, unlike the named values above. A shortened name
// is not found either.
const OptionRow* FindOption(std::string_view name) {
    for (const OptionRow& row : kOptions)
        if (row.name == name) return &row;
    return nullptr;
}

// The usage error for a field qvx refuses before Compute (cli/field_check.h).
std::string RefusedFieldError(const QvxOptions& o, InputField field) {
    switch (field) {
        case InputField::FirstDate:
        case InputField::SecondDate: {
            // Both date fields share this branch; first picks the calendar, the option name and
            // the text, which must all belong to the same field.
            const bool first = field == InputField::FirstDate;
            const CalendarKind kind = first ? o.compute.intFirstCal : o.compute.intSecondCal;
            const DateForm* row = FindForm(kind);
            const std::string_view form = row != nullptr ? row->Abbreviation() : "";
            return std::string("bad value for ") + (first ? "--first" : "--second") + ": \"" +
                   VisibleText(first ? o.first : o.second) + "\": a letter that no " + std::string(form) +
                   " date holds";
        }
        case InputField::DateDiff:
            break;
    }
    return "bad value for --diff: \"" + VisibleText(o.diff) +
           "\": not a whole number (digits with an optional sign, thousands separators only between groups "
           "of three)";
}

// A month page argument: anything that is not an option, a negative year
// ("-44") included.
bool IsPositional(std::string_view a) {
    // Asked only about arguments that are no known option. "-44" passes for its digit after the
    // sign, while "-x" and a lone "-" do not and are reported as unknown options. An empty
    // argument passes, and the size test keeps a[1] from being read when there is none.
    return a.empty() || a[0] != '-' || (a.size() > 1 && IsDigit(a[1]));
}

}  // namespace

bool IsTodayText(std::string_view t) {
    // The length comes first: it makes the fixed positions read here and below exist. It also
    // refuses short spellings such as 2024-1-5.
    if (t.size() != 10 || t[4] != '-' || t[7] != '-') return false;
    for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (!IsDigit(t[i])) return false;
    if (t.substr(0, 4) == "0000") return false;
    // The day itself is checked by the calendar's own reader.
    EuroDate d;
    // The separator, calendar and order are fixed here, so --sep, --format and --first-cal have no
    // effect on how --today is read. 2023-02-30 passes the checks of shape above, and the reader's
    // status decides; the date it read is dropped.
    return ParseDate(t, "-", CE, YMD, d) == ReadStatus::Read;
}

// Options are stored while the arguments are scanned, so after false o may hold part of them and
// only error is of use. The order of the checks after the loop decides which message is given when
// several apply.
bool ParseQvxOptions(int argc, char** argv, QvxOptions& o, std::string& error) {
    // Which command the options belong to is known only at the end (the
    // month page's arguments may come before --month).
    std::string_view computeOnly, monthOnly;  // the first of each kind given
    // A month page takes two. The third is kept only to be named in the error, and the count stops
    // at 3, so further ones are passed over without writing past the array.
    std::string positionals[3];
    int positionalCount = 0;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::string_view inlineValue;
        bool hasInline = false;
        if (arg.size() > 2 && arg.substr(0, 2) == "--") {
            const size_t eq = arg.find('=');
            // Splits at the first equals sign only: "--first=a=b" gives the value "a=b". Short
            // options are not split, so "-h=x" is not recognised as -h.
            if (eq != std::string_view::npos) {
                inlineValue = arg.substr(eq + 1);
                arg = arg.substr(0, eq);
                // Tells "--first=", which gives an empty value, from "--first", which takes the
                // next argument.
                hasInline = true;
            }
        }
        const OptionRow* row = FindOption(arg);
        if (row == nullptr) {
            // Looks at argv[i] and not arg, which may have lost its part from the equals sign on;
            // the message then shows the argument as typed.
            if (!IsPositional(argv[i])) {
                error = "unknown option " + VisibleText(argv[i]);
                return false;
            }
            if (positionalCount < 3) positionals[positionalCount++] = argv[i];
            continue;
        }
        std::string_view value;
        if (row->takesValue) {
            if (hasInline) {
                value = inlineValue;
            } else if (i + 1 < argc) {
                // The next argument is taken whatever it looks like, so "--diff -5" works without
                // an equals sign, and "--first --batch" makes "--batch" the text of the first
                // field. Advancing i keeps the loop from reading it again as an option.
                value = argv[++i];
            } else {
                error = "option " + std::string(arg) + " needs a value";
                return false;
            }
        } else if (hasInline) {
            error = "option " + std::string(arg) + " takes no value";
            return false;
        }
        if (!row->apply(o, value)) {
            error = "bad value for " + std::string(arg) + ": \"" + VisibleText(value) + "\"";
            return false;
        }
        // The views point at names in the table, which outlive the loop. Options of use Both, such
        // as --lang, are recorded in neither and so go with either command.
        if (row->use == Use::Compute && computeOnly.empty()) computeOnly = row->name;
        if (row->use == Use::Month && row->name != "--month" && monthOnly.empty()) monthOnly = row->name;
    }
    // Help skips the checks of combinations below, so "--month --help" needs no year. An unknown
    // option or a bad value anywhere has already failed in the loop, even behind --help.
    if (o.help) return true;
    if (o.monthPage) {
        if (!computeOnly.empty()) {
            error = "option " + std::string(computeOnly) + " does not go with --month";
            return false;
        }
        if (positionalCount > 2) {
            error = "unexpected argument \"" + VisibleText(positionals[2]) + "\"";
            return false;
        }
        if (positionalCount < 2) {
            error = "--month needs a year and a month";
            return false;
        }
        // Kept as text: RunMonthCommand turns them into numbers and reports those it cannot use.
        o.month.year = positionals[0];
        o.month.month = positionals[1];
        return true;
    }
    // Comes before the check for stray arguments, so "--monday 2024 5" is told that --month is
    // lacking and not that 2024 is unexpected.
    if (!monthOnly.empty()) {
        error = "option " + std::string(monthOnly) + " needs --month";
        return false;
    }
    if (positionalCount > 0) {
        error = "unexpected argument \"" + VisibleText(positionals[0]) + "\"";
        return false;
    }
    // Asked whether or not --no-weekends was given, and for a batch as well.
    if (!IsUsableWeekend(o.weekend)) {
        error = "--weekend: a weekend of all seven days leaves no day to count";
        return false;
    }
    // The fields of a single computation; a batch checks those of each line.
    if (!o.batch) {
        // Has to wait for the end of the loop: whether a date text is refused depends on its
        // calendar, and --first-cal may come after --first.
        const QvxFields fields{o.first,  o.diff, o.second, o.compute.intFirstCal, o.compute.intSecondCal,
                               o.months, o.clear};
        if (const std::optional<InputField> refused = RefusedField(fields)) {
            error = RefusedFieldError(o, *refused);
            return false;
        }
    }
    return true;
}
