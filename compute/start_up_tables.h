// The start-up of every front end: the program texts, then the tables the
// other layers read (the built-in translations, the calendar tables and
// separators, the validation messages, the words of the result lines). The window, qvx, the tests and the
// fuzzers all start this way.
#pragma once

#include <cstdint>
#include <string_view>

// Loads fileName from folder (the running executable's folder when empty)
// and, when that worked, fills the tables. Returns the load result: above 0
// on success; else nothing was filled and ProgramTextLoadMessage tells why.
int32_t LoadProgramTextsAndTables(std::string_view fileName, std::string_view folder = {});
