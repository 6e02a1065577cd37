// The help window's text in English (slot 0) and German (slot 1); Spanish
// (slot 2) has none. Paragraphs are separated by an empty line (CR LF CR LF)
// and the text ends in CR LF.
#pragma once

#include <array>
#include <cstdint>
#include <string>

using HelpTexts = std::array<std::string, 3>;

void FillHelpTexts(HelpTexts& strHelpText);

// The text for a language index; "" for 2 and for any index outside 0..2.
const std::string& HelpTextFor(const HelpTexts& texts, int16_t language);
