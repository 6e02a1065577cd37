// Outside text (an option or value as the user gave it, a path) made safe
// to echo on a terminal: control characters are written escaped, so that
// an escape sequence in an argument cannot act on the terminal.
#pragma once

#include <string>
#include <string_view>

// C0 controls and DEL as \xHH, the C1 controls (U+0080 to U+009F in
// UTF-8) as \u00HH, a backslash as \\, and every byte that is not part of
// a valid UTF-8 sequence as \xHH (a raw 0x9b is a terminal's CSI); the
// other characters as they stand.
std::string VisibleText(std::string_view text);
