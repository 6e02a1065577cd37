// Compute: what the Compute button does with the three input fields, the
// reading of each field, the day and month arithmetic and the result
// lines, written against the window interface of compute_window.h.
#pragma once

#include <cstdint>
#include <string>

#include "calendar/date_record.h"
#include "compute/compute_window.h"
#include "compute/text_buffer.h"
#include "compute/today.h"  // cmdToday_Click, which Compute of three empty fields runs

struct WorkingDays;

// The state one Compute works on and leaves for the next: the two date
// records with their texts, the date difference, and the options copied
// from the window's controls at the start of every computation.
struct ComputeState {
    EuroDate recFirstDate;
    EuroDate recSecondDate;
    int32_t lngDateDiff = 0;
    TextBuffer strFirstDateWithCal;  // canonical text and form, e.g. "2024-05-17 CE"
    TextBuffer strSecondDateWithCal;

    ComputeOptions options;
    bool blnNoDateDiffandSameCal = false;
    // What the roll rule did in the last computation: the day off it moved
    // from, where to and why; the result line names it when it moved.
    struct RollNote {
        RollMove move = RollMove::Stayed;
        bool start = false;  // the start moved (weekend days not counted), not the result
        int32_t dayOff = 0;
    } rollNote;

    // The texts Compute writes back into the three fields (first date,
    // difference, second date): a text trimmed of its blanks, the canonical
    // difference. And a buffer for texts built in passing (a message, a
    // count). Kept from one computation to the next so that their capacity
    // is reused.
    TextBuffer fieldTexts[3];
    std::string scratchText;

    // The last CE or JC text each date field read (first, second) and what
    // reading it gave, so that lines that repeat a date (days counted from
    // one date) read it once: a text of 1 to 16 bytes as two words
    // (TextWords in evaluation.cpp), and its canonical text with the form the
    // same way. The key
    // holds the form and every option the reading and its canonical text
    // depend on. After a run of other texts only every 16th line looks
    // and keeps its text, so that lines without a repeated date pay for a
    // count.
    struct DateRead {
        uint64_t key = 0;
        uint64_t text[2] = {};
        uint8_t textLength = 0;  // 0: none
        uint8_t withCalLength = 0;
        uint8_t fieldLength = 0;  // of the canonical text without the form
        uint8_t misses = 0;  // texts read since the last one remembered was read again, up to 8
        uint8_t sample = 0;
        uint64_t withCal[2] = {};
        EuroDate record;
        uint64_t pending[2] = {};  // the text being read, noted before its field is set
        uint8_t pendingLength = 0;
    } lastRead[2];
    // The same for the last difference read: its text, its value and its
    // canonical text for the thousands separator it was written with (no
    // canonical text when the window showed the record alone).
    struct DiffRead {
        uint64_t text[2] = {};
        uint8_t textLength = 0;  // 0: none
        uint8_t canonicalLength = 0;
        uint8_t misses = 0;
        uint8_t sample = 0;
        char thousands = 0;
        int32_t value = 0;
        uint64_t canonical[2] = {};
    } lastDiff;
    // Whether this computation looks for and keeps those: a count or a
    // move, which takes two fields, one of them often the same from line
    // to line; a lone date to convert is read as it comes.
    bool rememberReads = false;

    // The output pane written in place: the pane of a window held in
    // memory, set by the code that holds both that window and this state
    // (qvx's batch), so that a piece like " = " is a move or two. Null:
    // Compute appends through the window's AppendOutput.
    TextBuffer* pane = nullptr;
};

// Appends text to the window's output pane, in place where the state
// holds it.
inline void WriteOutput(ComputeWindow& w, const ComputeState& s, std::string_view text) {
    if (s.pane != nullptr)
        s.pane->append(text);
    else
        w.AppendOutput(text);
}

// The click of cmdCompute (and Enter in an input field).
void cmdCompute_Click(ComputeWindow& w, ComputeState& s);

// Asks which field to clear when all three hold text and empties it;
// false when the user cancelled.
bool AskWhichFieldToClear(ComputeWindow& w);

// Copies the options of the window into s.options.
void CaptureOptions(const ComputeWindow& w, ComputeState& s);
// A single date (first or second alone, by whether each field holds text)
// with both fields in the same form: the reports give the weekday instead
// of converting.
void SetNoDateDiffFlag(ComputeState& s, bool first, bool diff, bool second);

// One computation on the first date, difference and second date texts
// (trimmed, as the fields hold them); every step reports to the window.
void ComputeInDays(ComputeWindow& w, ComputeState& s, std::string_view first, std::string_view diff,
                   std::string_view second);
void ComputeInMonths(ComputeWindow& w, ComputeState& s, std::string_view first, std::string_view diff,
                     std::string_view second);

// Field readers: true when the text was read; the field, the record and
// its text with form (strFirstDateWithCal, strSecondDateWithCal) are then
// canonical, and a difference's canonical text is in fieldTexts[1]. On
// failure the validation message has been shown.
bool EvaluateFirstDate(ComputeWindow& w, ComputeState& s, std::string_view text);
bool EvaluateSecondDate(ComputeWindow& w, ComputeState& s, std::string_view text);
bool EvaluateDateDiff(ComputeWindow& w, ComputeState& s, std::string_view text);

// Result reports.
void DisplayDateDiff(ComputeWindow& w, ComputeState& s);
void DisplayFirstDate(ComputeWindow& w, ComputeState& s);
void DisplaySecondDate(ComputeWindow& w, ComputeState& s);
// "day"/"days", "month"/"months" in language (German not lower-cased).
const std::string& DayOrDays(int32_t lngNumDays, int16_t language);
const std::string& MonthOrMonths(int32_t lngNumMonths, int16_t language);
// The same with the blank before it, as a line writes it.
const std::string& SpacedDayOrDays(int32_t lngNumDays, int16_t language);
const std::string& SpacedMonthOrMonths(int32_t lngNumMonths, int16_t language);
void AppendWeekday(ComputeWindow& w, const ComputeState& s, const EuroDate& d);
// The notes of a count from the first date (days between, first date
// plus days), or from start, the date the computation began with (the
// second date for a first date computed back from it). With days off in
// force the weekend note says which days and how many holidays were left
// out.
void AppendCountingNotes(ComputeWindow& w, const ComputeState& s);
void AppendCountingNotes(ComputeWindow& w, const ComputeState& s, int32_t start);

// The record of the result's values (compute_record.h), filled beside the
// line when the window lends one: a count of days between the dates
// (DisplayDateDiff); a computed or converted date (DisplayFirstDate,
// DisplaySecondDate) with its text and form, counted from start; the
// difference it moved by, as the line says it (plus or minus, days or
// months).
void RecordDaysBetween(ComputeRecord& r, const ComputeState& s);
void RecordComputedDate(ComputeRecord& r, const ComputeState& s, bool first, std::string_view result,
                        int32_t start);
void RecordDifference(ComputeRecord& r, bool plus, bool months, int32_t difference);

// Day and month arithmetic on s.recFirstDate.Jdn (J1), s.recSecondDate.Jdn
// (J2) and s.lngDateDiff (N). false after ReportResultOutOfRange.
//
// With roll (a difference was given) and a roll rule in the options, a
// date that falls on a day off moves by the rule (workdays/roll.h) over the
// days off in force: the user's weekend and holidays, Saturday and Sunday
// without a choice, whether or not weekend days are counted. With weekend
// days counted, the result of J1 plus N (J2 minus N) moves. Without them
// every result is a working day already, and the rule moves the start (J1,
// or J2 for J2 minus N) when it is a day off, before the working days are
// counted from it. That is numpy's busday_offset(start, N, roll=...): it
// rolls the start to a working day first, then steps N working days; our
// stepping from a working day is the same stepping, so the two agree
// (without a rule, a start on a day off takes the first working day after
// it, or before it, as its first step). With weekend days counted the
// result is busday_offset(J1 + N, 0, roll=...). Either way s.rollNote says
// what moved.
bool DaysBetweenDates(ComputeWindow& w, ComputeState& s);
bool FirstDateFromSecond(ComputeWindow& w, ComputeState& s, bool roll = false);
bool SecondDateFromFirst(ComputeWindow& w, ComputeState& s, bool roll = false);
// dest becomes source moved by months; a year beyond MaxAbsYear or a day
// number beyond the limits is reported out of range (false), in the
// language of the window's options.
bool AddMonths(ComputeWindow& w, const EuroDate& source, int32_t months, EuroDate& dest,
               bool leapWeekMonthDates);
// The "Out of Range" line and message 9 in language.
void ReportResultOutOfRange(ComputeWindow& w, int16_t language);

// The counting rules alone, on day numbers, for the arithmetic above and
// its tests. false when an intermediate or the result leaves the limits.
// Without weekend days, workingDays (when given) says which days are off:
// the user's weekend and holidays in place of Saturday and Sunday, by the
// same rules (workdays/working_days.h); a result that no working day can
// give (every day off) is out of range too.
bool CountDaysBetween(int32_t j1, int32_t j2, int16_t includeFirstDate, int16_t includeWeekends, int32_t& n,
                      const WorkingDays* workingDays = nullptr);
bool DateAfterDays(int32_t j1, int32_t n, int16_t includeFirstDate, int16_t includeWeekends, int32_t& j2,
                   const WorkingDays* workingDays = nullptr);
bool DateBeforeDays(int32_t j2, int32_t n, int16_t includeFirstDate, int16_t includeWeekends, int32_t& j1,
                    const WorkingDays* workingDays = nullptr);
