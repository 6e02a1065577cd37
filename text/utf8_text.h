// Lower case and cutting for the interface texts, which are UTF-8. Neither
// depends on the C library's locale: a single-byte locale would otherwise
// lower the lead byte of an accented letter and break the text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// ASCII capitals and the accented capitals of Latin-1 (U+00C0..U+00DE but
// the multiplication sign) lowered; every other byte as it is.
std::string LowerCaseText(std::string_view text);
// The same in place (no allocation).
void LowerCaseInPlace(std::string& text);

// The first n characters (code points) of text; a character is never cut
// in the middle. Bytes that do not start a character count as one each.
std::string LeftCharacters(std::string_view text, size_t n);

// Characters (code points) in text, counted like LeftCharacters.
size_t CharacterCount(std::string_view text);
