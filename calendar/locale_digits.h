// Digit grouping of the user's locale (LC_NUMERIC): the leap week texts
// group years of 10000 and more in magnitude this way. The grouping is read
// once from std::locale("") (plain digits when that fails);
// SetGroupingLocale replaces it with the named locale's, "" going back to
// the user's. False when the locale does not exist (plain digits).
#pragma once

#include <cstdint>
#include <string>

bool SetGroupingLocale(const std::string& name);
// The number grouped as the current grouping locale groups digits.
std::string GroupDigitsByLocale(int64_t value);
