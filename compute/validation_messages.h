// The ten validation messages in English, German and Spanish, and the one
// way they are shown.
#pragma once

#include <cstdint>
#include <string>

#include "compute/compute_window.h"

inline constexpr int16_t ValidationMessageCount = 10;
inline constexpr int16_t ValidationLanguageCount = 3;

// Fills the table; called once at start-up (calling it again is harmless).
void BuildValidationMessages();
// Message number 0..9 in language 0..2; "" outside those ranges or before
// the table is built.
const std::string& ValidationMessage(int16_t language, int16_t number);
// A message box with message number in intLanguage, titled with the
// translation of "Error" and "!", OK button, no icon.
void ShowValidationMessage(ComputeWindow& w, int16_t number);
// The title that box carries: "Error!", "Fehler!", "!".
std::string ValidationMessageTitle();
