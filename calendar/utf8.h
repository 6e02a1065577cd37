// Writing a Unicode code point as UTF-8.
#pragma once

#include <cstdint>
#include <string>

// Appends code point c (at most 0x10FFFF) in one to four bytes.
void AppendUtf8(std::string& out, uint32_t c);
