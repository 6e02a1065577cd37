// Where the keyboard focus goes after an action: the next field to fill,
// or cmdCompute once two fields hold text.
#pragma once

#include <cstdint>
#include <string_view>

enum class FocusTarget : int16_t { FirstDate, DateDiff, SecondDate, Compute };

// A field holds text when its text is not empty (blanks count). The window
// applies the result only after start-up and while it is enabled. Inline:
// Compute asks for it after every step.
inline FocusTarget NextFocusTarget(std::string_view firstDate, std::string_view dateDiff,
                                   std::string_view secondDate) {
    const int filled = !firstDate.empty() + !dateDiff.empty() + !secondDate.empty();
    if (filled >= 2) return FocusTarget::Compute;
    if (firstDate.empty()) return FocusTarget::FirstDate;
    if (dateDiff.empty()) return FocusTarget::DateDiff;
    return FocusTarget::SecondDate;
}
