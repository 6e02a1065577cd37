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
bool IsBlank(char c);
bool IsLineEnd(char c);
// An ASCII digit; a byte of a UTF-8 sequence never is one.
constexpr bool IsDigit(char c) { return unsigned(c) - '0' < 10; }

// Takes the first line off rest and returns it without its LF or CR LF; the
// text after the last LF is a last line unless it is empty. A lone CR stays
// in its line.
std::string_view TakeLine(std::string_view& rest);

// Appends text to out with each CR LF, and each lone CR, as one LF: the
// program's texts end their lines with CR LF, a terminal and Qt's panes want
// LF.
void AppendWithLineFeeds(std::string& out, std::string_view text);

// What a trim removes at both ends. Each caller keeps the set it always
// had: Compute's three fields and a folder path lose spaces only (a tab
// left in a field is refused as before), the files' values blanks, the
// field edits (calendar switching, stepping, the month display's year)
// blanks and line ends.
enum class TrimOf : int16_t { Spaces, Blanks, BlanksAndLineEnds };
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
