// Small text utilities shared by the readers. Positions count from 1 where
// an argument names one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

std::string RemoveSpaces(std::string_view text);
std::string RemoveCharacters(std::string_view text, std::string_view set, int32_t start);
std::string KeepOnly(std::string_view text, std::string_view set);
std::string CleanNumber(std::string_view text, bool minusAllowed, bool plusAllowed);
bool IsNumberText(std::string_view text, bool signAllowed, bool commasAllowed);
int32_t CountOccurrences(std::string_view text, std::string_view part);
std::string LeftN(std::string_view text, int32_t n);

// A blank is a space or a tab; a line end a CR or an LF. The program's
// files skip blanks around their values (their lines never hold a line
// end); a text typed or pasted into a field may hold line ends as well.
constexpr bool IsBlank(char c) { return c == ' ' || c == '\t'; }
constexpr bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
// An ASCII digit; a byte of a UTF-8 sequence never is one.
constexpr bool IsDigit(char c) { return unsigned(static_cast<unsigned char>(c)) - '0' < 10; }

// ASCII letters only, whatever the locale: the keys, names and codes the
// readers compare are ASCII, and a byte of a UTF-8 sequence is never changed.
constexpr bool IsAsciiLetter(char c) { return unsigned(c | 0x20) - 'a' < 26; }
constexpr char LowerAscii(char c) { return unsigned(c) - 'A' < 26 ? char(c - 'A' + 'a') : c; }
// Inline: the readers compare each key with a few constant words.
constexpr bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}
constexpr bool StartsWithIgnoringCase(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && EqualsIgnoringCase(text.substr(0, start.size()), start);
}
constexpr bool EndsWithIgnoringCase(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && EqualsIgnoringCase(text.substr(text.size() - end.size()), end);
}

// Which line ends TakeLine splits at. The program's own files and the
// settings end their lines with LF or CR LF, and a lone CR there is part of
// its line (but for one at the very end of the text, taken as a CR LF cut
// short). The holiday files are the user's, from any editor: a lone CR
// (old Mac files) ends a line as well, and their messages count it so.
enum class LineEnds : int16_t { LfOrCrLf, LfCrLfOrCr };

// Takes the first line off rest and returns it without its line end; the
// text after the last line end is a last line unless it is empty.
std::string_view TakeLine(std::string_view& rest, LineEnds ends);

// The line without the CR of its CR LF, for a line already cut at its LF.
constexpr std::string_view WithoutFinalCr(std::string_view line) {
    return {line.data(), line.size() - (!line.empty() && line.back() == '\r')};
}

// Appends text to out with each CR LF, and each lone CR, as one LF: the
// program's texts end their lines with CR LF, a terminal and Qt's panes want
// LF.
void AppendWithLineFeeds(std::string& out, std::string_view text);

// What a trim removes at both ends. Each caller keeps the set it always
// had: Compute's three fields and a folder path lose spaces only (a tab
// left in a field is refused as before), the files' values blanks, the
// field edits (calendar switching, stepping, the month display's year)
// blanks and line ends. WhiteSpace adds VT and FF to those (what C's
// isspace takes in the C locale): the iCalendar scan trims as libical does.
enum class TrimOf : int16_t { Spaces, Blanks, BlanksAndLineEnds, WhiteSpace };
std::string_view TrimView(std::string_view text, TrimOf what);
// The same set removed at the end only (a grid row keeps its leading cells).
std::string_view TrimEndView(std::string_view text, TrimOf what);
// TrimView(text, TrimOf::BlanksAndLineEnds) as a string.
std::string Trim(std::string_view text);

// The value of the number the text begins with (leading blanks skipped,
// optional sign, digits, optional decimal point), rounded to an integer;
// 0 when it begins with none. Saturates far beyond any limit instead of
// overflowing, so any digit string is safe.
int64_t NumericValue(std::string_view text);
