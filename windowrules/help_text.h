// The help window's text in English (slot 0), German (slot 1) and Spanish
// (slot 2, UTF-8). Paragraphs are separated by an empty line (CR LF CR LF)
// and the text ends in CR LF.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "text/languages.h"

using HelpTexts = std::array<std::string, LanguageCount>;

void FillHelpTexts(HelpTexts& strHelpText);

// The text for a language; "" for a language outside the table.
const std::string& HelpTextFor(const HelpTexts& texts, int16_t language);
