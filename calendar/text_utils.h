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
std::string Trim(std::string_view text);

// The value of the number the text begins with (leading blanks skipped,
// optional sign, digits, optional decimal point), rounded to an integer;
// 0 when it begins with none. Saturates far beyond any limit instead of
// overflowing, so any digit string is safe.
int64_t NumericValue(std::string_view text);
