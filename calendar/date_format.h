// Writing CE and JC dates and grouping digits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "calendar/date_record.h"

// Day and month with two digits, year plain (grouped by thousSep beyond
// four digits, except when thousSep equals dateSep so the text reads back),
// joined in the order of format; a nonzero suffix adds " CE" / " JC".
std::string FormatEuroDate(const EuroDate& d, int16_t format, std::string_view dateSep,
                           std::string_view thousSep, int16_t suffix);
// The same text written into out, without allocating: returns its length.
// When that is more than capacity nothing is written and the length is
// still returned. A buffer of EuroDateTextCapacity characters holds every
// text with a date separator of up to 8 characters.
inline constexpr size_t EuroDateTextCapacity = 64;
size_t FormatEuroDate(const EuroDate& d, int16_t format, std::string_view dateSep, std::string_view thousSep,
                      int16_t suffix, char* out, size_t capacity);

// The number text with separator between groups of three digits; an empty
// separator gives the text unchanged.
std::string SeparateThousands(const std::string& number, std::string_view separator);
// The same text written into out, as FormatEuroDate writes (length
// returned; nothing written when it is more than capacity).
size_t SeparateThousands(std::string_view number, std::string_view separator, char* out, size_t capacity);
void TruncateAtNul(std::string& text);
