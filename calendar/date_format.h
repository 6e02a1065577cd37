// Writing CE and JC dates and grouping digits.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calendar/date_record.h"

// Day and month with two digits, year plain (grouped by thousSep beyond
// four digits, except when thousSep equals dateSep so the text reads back),
// joined in the order of format; a nonzero suffix adds " CE" / " JC".
std::string FormatEuroDate(const EuroDate& d, int16_t format, std::string_view dateSep,
                           std::string_view thousSep, int16_t suffix);
// The number text with separator between groups of three digits; an empty
// separator gives the text unchanged.
std::string SeparateThousands(const std::string& number, std::string_view separator);
void TruncateAtNul(std::string& text);
