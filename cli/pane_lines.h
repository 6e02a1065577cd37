// The output lines of a batch's text lines: the pane's text of a line
// made one line, CR LF at its end turned into an LF at once and any other
// CR or LF of it left out, checked for a whole block at a time.
#pragma once
#include <cstddef>
#include <vector>

#include "compute/text_buffer.h"

// Ends the pane's text, from start on, as one output line: its CRs and LFs
// left out, an LF after it.
void EndPaneLineSlowly(TextBuffer& out, size_t start);

// EndPaneLineSlowly where the pane's text, as it nearly always is, ends in
// CR LF: that CR LF becomes the LF at once and the result is true. The
// bytes before it are checked later, for a whole block of lines
// (CheckPaneLines): reading a line just written, in loads wider than the
// stores that wrote it, would make the processor wait for those stores.
bool EndPaneLine(TextBuffer& out, size_t start);

// A line EndPaneLine ended at once: where it starts and where it ends,
// past its LF.
struct QuickLine {
    size_t begin, end;
};

// The output from base on holds lines lines, each ending in an LF: the
// lines EndPaneLine ended at once (quick, in order) lose the CRs and LFs
// before that LF, as EndPaneLineSlowly would have left them out. The usual
// block holds no control character but the LFs of its lines, which one
// count shows.
void CheckPaneLines(TextBuffer& out, size_t base, size_t lines, const std::vector<QuickLine>& quick);
