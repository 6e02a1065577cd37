// The ten validation messages in each language of text/languages.h, and
// the one way they are shown.
#pragma once

#include <cstdint>
#include <string>

#include "compute/compute_window.h"
#include "text/languages.h"

inline constexpr int16_t ValidationMessageCount = 10;

// Fills the table and the titles, from the translation table, which must
// be filled first; called once at start-up (calling it again is harmless).
void BuildValidationMessages();
// Message number 0..9 in language; "" for a number or a language outside
// the tables, or before the table is built.
const std::string& ValidationMessage(int16_t language, int16_t number);
// A message box with message number in language, titled with the
// translation of "Error" and "!", OK button, no icon.
void ShowValidationMessage(ComputeWindow& w, int16_t number, int16_t language);
// The title that box carries: "Error!", "Fehler!", "!".
std::string ValidationMessageTitle(int16_t language);
