// A walk over consecutive day numbers in every one of the world's
// calendars (Hebrew, Islamic, Persian, Coptic, Ethiopian, Maya): the
// first day against the plain reference of world_naive.h, every later
// day exactly one day after the one before by the reference's month
// lengths (no gap, no repeat), every day back to its day number, and on
// every text-stride-th day its texts written and read back: the numeric
// form with and without suffix, and the long form in a language that
// turns with the day. Shared by the strided test and the full-range tool.
#pragma once

#include <cstdint>
#include <string>

struct WorldWalkResult {
    int64_t days = 0;
    int64_t textChecks = 0;
    int64_t failures = 0;
    std::string report;  // the first failures, one line each
};

// Walks from..to (inside 32 bits, from <= to); textStride 0 writes no
// texts. Adds to result; at most maxReports lines go into its report.
void WalkWorldCalendars(int64_t from, int64_t to, int64_t textStride, WorldWalkResult& result,
                        int maxReports = 20);
