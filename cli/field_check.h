// qvx's own look at the three fields. Compute's readers keep what they can
// use of a text and drop the rest: behind the window's keystroke filter
// little else gets in, but on a command line or in a batch file a typo
// would become a wrong answer reported as success ("1.5" read as 15,
// "2O24-05-17" as year 224). qvx refuses such a text instead: on the
// command line before Compute, as a usage error; in a batch line that
// Compute answered, with the message of a field it cannot read (a line
// that Compute refused keeps Compute's own message).
#pragma once

#include <optional>
#include <string_view>

#include "calendar/date_record.h"
#include "cli/byte_scan.h"
#include "compute/compute_window.h"

// A whole number as a difference: blanks around it, an optional "-" or
// "+", then digits; thousands separators ("," "." or a space, the same one
// throughout) only between groups of three digits: "12", "+5", " 10 ",
// "1,000", "1.000", "-12 345". Not "1.5", "1-2", "3 weeks", "1,00".
bool IsWholeNumberText(std::string_view text);

// Whether a date text written in kind holds no letter but those the
// program writes in that form itself: the form's abbreviation at the end
// ("2024-05-17 CE", in any case), the W of an ISO week date, and the "der "
// that the German today line puts before a CE or JC date; any letters for a
// form whose reader takes month names. Every other character is left to
// the form's reader.
bool HoldsOnlyFormLetters(std::string_view text, CalendarKind kind);

// The fields as Compute gets them, with what decides which of them it reads.
struct QvxFields {
    std::string_view first, diff, second;
    CalendarKind firstKind = CE;
    CalendarKind secondKind = CE;
    bool months = false;  // Months selected rather than Days
    ClearChoice clear = ClearChoice::DateDiff;
};

// The first field that Compute would read and that fails the checks above,
// in the order Compute reads them; none when every field passes. Fields
// Compute does not read are not looked at: all three empty (today), a
// difference without a date, the field that clear empties when all three
// hold text, and all of them when clear cancels.
std::optional<InputField> RefusedField(const QvxFields& fields);

// A quick look at a batch line, as every line gets: false when no field of
// it can be refused (no letter in the line, and a difference empty or of
// digits with a sign at most), so that RefusedField is asked only about the
// rare line that may be.
inline bool MayRefuseAField(std::string_view line, std::string_view diff) {
    if (HasAsciiLetter(line.data(), line.size())) return true;
    const size_t sign = !diff.empty() && (diff.front() == '-' || diff.front() == '+');
    if (sign == diff.size()) return sign > 0;  // a sign alone
    return !AllDecimalDigits(diff.data() + sign, diff.size() - sign);
}

// The validation message Compute shows for a field it cannot read as a
// date or a difference (its "not valid" message).
int16_t NotValidMessage(InputField field);
