// qvx's lines for scripts (--output tsv, --output json): one line for each
// computation, written from the record Compute fills (compute_record.h),
// never from the sentence of the text line.
//
// tsv: fields separated by TAB, the kind first, a fixed set of columns for
// each kind:
//   conversion    first second result weekday
//   days_between  first second days include_first weekend holidays
//   plus_days     first second days result weekday include_first weekend holidays
//   minus_days    (as plus_days)
//   plus_months   first second months result weekday
//   minus_months  (as plus_months)
//   none
//   error         message
// Inside a field a backslash is written \\, a TAB \t, a line end (CR LF,
// LF) \n, a lone CR \r, any other control character and every byte
// outside a valid UTF-8 sequence \xHH, a C1 control \u00HH: a line is
// always one line of valid UTF-8 with no TAB but between its fields.
//
// json: one JSON object a line (JSON Lines) with the same names as keys,
// numbers as JSON numbers, include_first as true or false, and null for
// the date of an empty field. Strings are escaped as JSON has it (\", \\,
// \n for a line end, \t, \r, \u00HH for the other controls, C1 included),
// and a byte outside a valid UTF-8 sequence becomes U+FFFD: every line is
// valid UTF-8 JSON.
#pragma once

#include <cstdint>
#include <string_view>

#include "compute/compute_record.h"
#include "compute/text_buffer.h"

enum class OutputFormat : uint8_t { Text, Tsv, Json };

// The line of a computation that left no message, LF included.
void AppendRecordLine(TextBuffer& out, OutputFormat format, const ComputeRecord& record);
// The line of a computation that ended with a message (its first), or of
// an input line that is none, LF included.
void AppendErrorLine(TextBuffer& out, OutputFormat format, std::string_view message);

// The field escapes, for the tests: text as one TSV field, and as a JSON
// string with its quotes.
void AppendTsvField(TextBuffer& out, std::string_view text);
void AppendJsonString(TextBuffer& out, std::string_view text);
