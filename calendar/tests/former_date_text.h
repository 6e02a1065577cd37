// The reader and writer of CE, JC and JDN texts as they were before they
// were rewritten to run without copies, kept unchanged as the reference of
// the differential test: every result of the new code must be theirs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calendar/date_record.h"

namespace former {

int16_t ParseDate(std::string_view text, std::string_view dateSep, int16_t kind, int16_t format, EuroDate& d);
int32_t ParseLongText(std::string_view text, int16_t& status);
int32_t str_to_date(char* text, int32_t format, EuroDate* d, int32_t letter);
std::string FormatEuroDate(const EuroDate& d, int16_t format, std::string_view dateSep,
                           std::string_view thousSep, int16_t suffix);
std::string SeparateThousands(const std::string& number, std::string_view separator);

}  // namespace former
