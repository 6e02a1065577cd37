// The walked rules' sums (rule_layer.h) over long stretches of years
// without walking them.
//
// Between the years in which walked rules begin or end and away from the
// layout's own periods and one-off days, everything but Easter repeats
// every 400 years: the walked date rules, their substitutes and the layout
// they are counted against. There the walked days are those of the date
// rules alone (a periodic profile, summed by whole cycles and a search)
// changed around each Easter Sunday by what its rules add and move. That
// change reaches a few weeks at most and depends only on where the Sunday
// lies in the 400-year cycle, so it is worked out once for each place it
// takes (by expanding the rules with that one Easter alone, and checked to
// fade out before its edges) and kept; and the sums of whole groups of
// years, whose Sundays lie at the same places in every group of a kind
// (centuries of the same place in the Gregorian computus; 532 Julian years
// with the same place in the 400-year cycle), are kept too. Where any of
// that does not hold, nothing is answered and the years are walked.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "workdays/rule_layer.h"

struct WalkZones;

// The zones of a layer whose walked rules allow them; null when none.
// Cheap: what the zones keep is worked out when first asked for.
std::shared_ptr<WalkZones> MakeWalkZones(const WorkingDays& w, const RuleLayer& layer);

// The CE years of each zone, first and last, ascending.
struct ZoneYears {
    int64_t first = 0, last = 0;
};
const std::vector<ZoneYears>& YearsOfZones(const WalkZones& zones);

// The walked rules' sums over CE years a..b-1, when those years lie within
// one zone and its conditions hold; false otherwise (then walk them).
bool ZoneYearSums(WalkZones& zones, const WorkingDays& w, int64_t a, int64_t b, RuleCounts& sums);
