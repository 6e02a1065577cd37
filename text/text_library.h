// The program text library: loads a numbered text file once and hands out
// texts by number and language. The file format and every result are
// described at the top of text_library.cpp.
#pragma once

#include <cstdint>

// Loads the file at path (NUL-terminated); flags must be 0. A result above
// 0 (the number of texts) means the texts are loaded. 0 nothing read; -1
// cannot open; -2, -8 memory exhausted; -3 too much text; -4 loaded text
// unusable; -5 bad arguments; -6 empty file; -7 read error; below -1500
// duplicate number and language at line -(r + 1500); -1500 to -1001 text
// too long at line -(r + 1000); -1000 to -501 missing text at line
// -(r + 500). A failed load leaves no texts loaded.
int32_t lt(const char* path, int32_t flags);

// Copies text number in language (a row of text/languages.h) into
// buffer, never more than size characters (UTF-8 bytes), and adds a NUL
// when there is room. Returns the number of characters of the text; 0 when
// there is none (or mode is not 1); minus the text's length, with nothing
// copied, when the buffer is smaller than the text.
int32_t gt(int32_t number, int32_t language, char* buffer, int32_t size, int32_t mode);
