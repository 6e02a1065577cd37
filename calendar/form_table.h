// The table of date forms: one row for each form a date can be written in
// (a date field, a result line, the today display, qvx), with everything
// that differs between the forms. The lists of forms, the choices made by
// form and the captions that name a form all read from it; a new form is
// its own calendar file (its reader and writer), one row here and its texts.
//
// The rows stand in the order of their kinds, which is the order of every
// list of forms but the option buttons of a date field (and the today
// display's cycle, which follows the buttons): those have the column button.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "calendar/date_format.h"
#include "calendar/date_parse.h"
#include "calendar/date_record.h"
#include "calendar/coptic_calendar.h"
#include "calendar/ethiopian_calendar.h"
#include "calendar/form_text.h"
#include "calendar/hebrew_calendar.h"
#include "calendar/islamic_calendar.h"
#include "calendar/iso_ordinal.h"
#include "calendar/leap_week.h"
#include "calendar/maya_calendar.h"
#include "calendar/persian_calendar.h"

// What month arithmetic (a difference in months) does with a form's dates.
enum class MonthArithmetic : int16_t {
    Refused,         // Compute asks for a difference in days
    CalendarMonths,  // the months of the date's own calendar (CE, JC)
    LeapWeekMonths,  // months of four or five whole weeks (LPM)
};

// The breakdown that follows a count of days between two dates of one form.
enum class DayCountBreakdown : int16_t {
    None,
    YearsMonthsDays,
    YearsWeeksDays,
    YearsDays,  // and years, months and days for less than a year
};

inline constexpr int16_t kNoButton = -1;

struct DateForm {
    // The number options, qvx and line 3 of the settings file store; a
    // stored number keeps its meaning, so a new form takes the next free
    // one (10 and up), defined with its calendar.
    CalendarKind kind = CE;
    std::string_view suffix;  // " " and the abbreviation: " CE"
    // Place of its option button among a date field's buttons, top to
    // bottom, which is also its place in the today display's cycle and what
    // the settings file may select; kNoButton: none (only qvx and the list
    // of all forms show it).
    int16_t button = kNoButton;
    std::string_view name;  // translation-table entry of its name: "Common Era date"
    // The first-date caption is the name and, in parentheses, the
    // abbreviation; or, where set, the shape the hyphen option gives the
    // form (translation-table entries, [0] without, [1] with hyphens).
    std::string_view shape[2] = {};
    int32_t letter = LetterUnset;  // calendar letter of its record; LetterUnset: none
    bool suffixInResults = true;   // a date written in the output pane carries the suffix
    bool articleInToday = false;   // German writes "der " before it in the today display
    bool admitsW = false;          // its field takes the key W
    // Puts in or takes out the hyphens of a text of this form, whichever
    // field holds it, when the hyphen option changes; nullptr: the option
    // does not concern this form.
    void (*rehyphenate)(std::string& text, bool hyphen) = nullptr;
    // The hyphen option leaves a field of this form alone (a day number
    // such as 2024138 would look like an ordinal date).
    bool keepsTextOnHyphen = false;
    MonthArithmetic months = MonthArithmetic::Refused;
    DayCountBreakdown breakdown = DayCountBreakdown::None;
    bool opensMonthPage = false;  // the month display opens on its date in the first field
    // The day numbers a date of the form can be written for.
    int32_t firstJdn = std::numeric_limits<int32_t>::min();
    int32_t lastJdn = std::numeric_limits<int32_t>::max();
    FormReader read = nullptr;
    // Reads a text that is already what rewrite writes for its date, so
    // that the text stands as it is (FormCanonicalReader); the usual text
    // of a field costs no writing then.
    FormCanonicalReader readCanonical = ReadsNoCanonicalText;
    FormWriter write = nullptr;  // from record.Jdn
    // Writes a record as the reader left it: for CE and JC without a
    // conversion from its day number, for a form whose reader leaves only
    // the day number the same as write. Every row names all three: GCC's
    // null-pointer sanitizer makes function addresses unfit for comparison
    // at compile time, so no default can stand for "as write".
    FormWriter rewrite = nullptr;
    // The long form that follows a date of the form in a verbose result
    // line ("1 Tishri 5785"); nullptr: none.
    FormLongWriter longForm = nullptr;
    // Its reader takes month names, so that a text of it may hold letters.
    bool readsNames = false;

    constexpr std::string_view Abbreviation() const { return suffix.substr(1); }
    constexpr bool HasButton() const { return button != kNoButton; }
    constexpr bool Holds(int64_t jdn) const { return jdn >= firstJdn && jdn <= lastJdn; }
};

// One row a form. Columns left out keep the defaults above: no option
// button, no letter, the suffix in results, nothing the hyphen option or
// the key W concern, no month arithmetic, no breakdown, every day number.
// clang-format off
inline constexpr DateForm kDateForms[] = {
    {.kind = CE, .suffix = " CE", .button = 0, .name = "Common Era date", .letter = LetterGregorian,
     .articleInToday = true, .months = MonthArithmetic::CalendarMonths,
     .breakdown = DayCountBreakdown::YearsMonthsDays, .opensMonthPage = true,
     .read = ReadCeForm, .readCanonical = ReadCanonicalCeText, .write = WriteCeForm, .rewrite = RewriteEuroForm},
    {.kind = JC, .suffix = " JC", .button = 2, .name = "Julian Calendar date", .letter = LetterJulian,
     .articleInToday = true, .months = MonthArithmetic::CalendarMonths,
     .breakdown = DayCountBreakdown::YearsMonthsDays, .opensMonthPage = true,
     .read = ReadJcForm, .readCanonical = ReadCanonicalJcText, .write = WriteJcForm, .rewrite = RewriteEuroForm},
    {.kind = JDN, .suffix = " JDN", .button = 6, .name = "Julian day number",
     .keepsTextOnHyphen = true, .opensMonthPage = true,
     .read = ReadJdnForm, .write = WriteJdnForm, .rewrite = WriteJdnForm},
    {.kind = ORD, .suffix = " ORD", .button = 3, .name = "Ordinal date", .shape = {"yyyyddd", "yyyy-ddd"},
     .letter = LetterGregorian, .suffixInResults = false, .rehyphenate = RehyphenateOrdinalText,
     .breakdown = DayCountBreakdown::YearsDays, .firstJdn = JdnOfYear1, .lastJdn = JdnOfYear9999End,
     .read = ReadOrdForm, .write = WriteOrdForm, .rewrite = WriteOrdForm},
    {.kind = ISO, .suffix = " ISO", .button = 1, .name = "ISO Week date", .letter = LetterIsoWeek,
     .admitsW = true, .rehyphenate = RehyphenateIsoWeekText, .breakdown = DayCountBreakdown::YearsWeeksDays,
     .read = ReadIsoForm, .write = WriteIsoForm, .rewrite = WriteIsoForm},
    {.kind = LPW, .suffix = " LPW", .button = 5, .name = "Velmora Leap Week week date",
     .read = ReadLpwForm, .write = WriteLpwForm, .rewrite = WriteLpwForm},
    {.kind = LPM, .suffix = " LPM", .button = 4, .name = "Velmora Leap Week month date",
     .months = MonthArithmetic::LeapWeekMonths,
     .read = ReadLpmForm, .write = WriteLpmForm, .rewrite = WriteLpmForm},
    {.kind = HEB, .suffix = " HEB", .name = "Hebrew calendar date", .read = ReadHebForm,
     .write = WriteHebForm, .rewrite = WriteHebForm, .longForm = HebLongForm, .readsNames = true},
    {.kind = ISL, .suffix = " ISL", .name = "Islamic calendar date", .read = ReadIslForm,
     .write = WriteIslForm, .rewrite = WriteIslForm, .longForm = IslLongForm, .readsNames = true},
    {.kind = PER, .suffix = " PER", .name = "Persian calendar date", .read = ReadPerForm,
     .write = WritePerForm, .rewrite = WritePerForm, .longForm = PerLongForm, .readsNames = true},
    {.kind = COP, .suffix = " COP", .name = "Coptic calendar date", .read = ReadCopForm,
     .write = WriteCopForm, .rewrite = WriteCopForm, .longForm = CopLongForm, .readsNames = true},
    {.kind = ETH, .suffix = " ETH", .name = "Ethiopian calendar date", .read = ReadEthForm,
     .write = WriteEthForm, .rewrite = WriteEthForm, .longForm = EthLongForm, .readsNames = true},
    {.kind = MAYA, .suffix = " MAYA", .name = "Maya Long Count", .read = ReadMayaForm,
     .write = WriteMayaForm, .rewrite = WriteMayaForm, .longForm = MayaLongForm},
};
// clang-format on

inline constexpr size_t kDateFormCount = std::size(kDateForms);

// One past the largest kind: the size of every table indexed by kind. The
// numbers below 10 are the seven forms of the table's first rows and three
// that are kept free (3, 5 and 9).
inline constexpr int16_t CalendarKindCount =
    std::max<int16_t>(10, int16_t(kDateForms[kDateFormCount - 1].kind + 1));

namespace form_table_detail {

constexpr bool RowsAreSound() {
    int16_t buttons = 0;
    for (size_t i = 0; i < kDateFormCount; ++i) {
        const DateForm& f = kDateForms[i];
        if (f.kind < 0 || (i > 0 && f.kind <= kDateForms[i - 1].kind)) return false;  // ascending kinds
        if (f.suffix.size() < 2 || f.suffix[0] != ' ') return false;
        if (f.name.empty()) return false;
        if (f.firstJdn > f.lastJdn) return false;
        for (size_t j = 0; j < i; ++j)
            if (kDateForms[j].suffix == f.suffix || (f.HasButton() && kDateForms[j].button == f.button))
                return false;
        buttons += f.HasButton();
    }
    // The buttons are numbered 0 up without a gap; CE, the form of any
    // kind outside the table, comes first.
    for (size_t i = 0; i < kDateFormCount; ++i)
        if (kDateForms[i].button >= buttons) return false;
    return kDateForms[0].kind == CE;
}
static_assert(RowsAreSound());

constexpr int16_t ButtonCount() {
    int16_t n = 0;
    for (const DateForm& f : kDateForms) n += f.HasButton();
    return n;
}

// The row of each kind, kDateFormCount for a kind outside the table.
constexpr std::array<uint8_t, CalendarKindCount> RowOfKind() {
    std::array<uint8_t, CalendarKindCount> rows{};
    rows.fill(uint8_t(kDateFormCount));
    for (size_t i = 0; i < kDateFormCount; ++i) rows[size_t(kDateForms[i].kind)] = uint8_t(i);
    return rows;
}
inline constexpr std::array<uint8_t, CalendarKindCount> kRowOfKind = RowOfKind();

}  // namespace form_table_detail

// The forms with an option button, top to bottom.
inline constexpr size_t kButtonFormCount = size_t(form_table_detail::ButtonCount());
inline constexpr std::array<CalendarKind, kButtonFormCount> kButtonForms = [] {
    std::array<CalendarKind, kButtonFormCount> kinds{};
    for (const DateForm& f : kDateForms)
        if (f.HasButton()) kinds[size_t(f.button)] = f.kind;
    return kinds;
}();

// The row of kind; nullptr for a kind outside the table.
constexpr const DateForm* FindForm(CalendarKind kind) {
    if (kind < 0 || kind >= CalendarKindCount) return nullptr;
    const size_t row = form_table_detail::kRowOfKind[size_t(kind)];
    return row < kDateFormCount ? &kDateForms[row] : nullptr;
}

// The row of kind; a kind outside the table is taken as CE, as the readers
// and writers always have.
constexpr const DateForm& FormOf(CalendarKind kind) {
    const DateForm* form = FindForm(kind);
    return form != nullptr ? *form : kDateForms[0];
}

// The row whose abbreviation is text, in any case; nullptr for none.
const DateForm* FormNamed(std::string_view text);

// The suffix a date of each kind carries in the output pane (none for ORD
// and for the kinds outside the table), indexed by kind.
inline constexpr std::array<std::string_view, CalendarKindCount> ResultSuffix = [] {
    std::array<std::string_view, CalendarKindCount> suffixes{};
    for (const DateForm& f : kDateForms)
        if (f.suffixInResults) suffixes[size_t(f.kind)] = f.suffix;
    return suffixes;
}();

// Abbreviation of each kind ("CE", "JC", "JDN", "", "ORD", "", "ISO",
// "LPW", "LPM", "", "HEB" ...), indexed by kind; "" for a kind outside the table.
// Filled before main and again by InitCalendarTables.
extern std::string CalendarAbbreviation[CalendarKindCount];
void FillCalendarAbbreviations();

// Sets Calendar from the row's letter: CE and ORD give 'G', JC 'J', ISO
// 'I' (true); a form without a letter (JDN, LPW, LPM) or a kind outside
// the table leaves d alone and gives false.
constexpr bool SetCalendarLetter(int16_t kind, EuroDate& d) {
    const DateForm* form = FindForm(kind);
    if (form == nullptr || form->letter == LetterUnset) return false;
    d.Calendar = form->letter;
    return true;
}

// Calls f(FormIndex<I>) for the row I of kind (the CE row for a kind
// outside the table) and gives back what it gives. The row's columns are
// constants inside f (kDateForms[I].write is a direct call), so a choice
// by form costs no more than a switch over the kinds.
template <size_t I>
using FormIndex = std::integral_constant<size_t, I>;

template <class F>
[[gnu::always_inline]] inline decltype(auto) WithForm(CalendarKind kind, F&& f) {
    return [&]<size_t... I>(std::index_sequence<I...>)->decltype(auto) {
        using Result = decltype(f(FormIndex<0>{}));
        if constexpr (std::is_void_v<Result>) {
            if (!((kind == kDateForms[I].kind ? (f(FormIndex<I>{}), true) : false) || ...)) f(FormIndex<0>{});
        } else {
            Result result{};
            if (!((kind == kDateForms[I].kind ? (result = f(FormIndex<I>{}), true) : false) || ...))
                result = f(FormIndex<0>{});
            return result;
        }
    }
    (std::make_index_sequence<kDateFormCount>{});
}

// The text of record.Jdn in the form of row, without suffix, by its writer
// (no check of the row's day numbers).
std::string FormText(const DateForm& row, EuroDate& record, const FormTextOptions& options);
