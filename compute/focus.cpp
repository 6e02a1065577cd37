/*
 * Chooses the target purely by which texts are empty, without reading them: a first date alone
 * leads to DateDiff, a difference alone to FirstDate.
 */
#include "compute/focus.h"

FocusTarget NextFocusTarget(std::string_view firstDate, std::string_view dateDiff,
                            std::string_view secondDate) {
    const int filled = !firstDate.empty() + !dateDiff.empty() + !secondDate.empty();
    if (filled >= 2) return FocusTarget::Compute;
    if (firstDate.empty()) return FocusTarget::FirstDate;
    if (dateDiff.empty()) return FocusTarget::DateDiff;
    return FocusTarget::SecondDate;
}
