// The program's own side of the numbered texts: loading the text file at
// start-up and fetching one text in the text language. Texts are UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Language in which numbered texts are fetched, a row of
// text/languages.h. Starts as English.
extern int16_t intTextLanguage;

// The full path of fileName in folder, or in the folder of the running
// executable when folder is empty: folder, "/" unless it already ends in
// one, and the file name.
std::string ProgramTextPath(std::string_view fileName, std::string_view folder = {});

// Loads the file name from the folder of the running executable (or from
// folder when given). Returns the library's result: above 0 on success.
int32_t LoadProgramText(std::string_view fileName, std::string_view folder = {});

// The message shown when loading fails with result r (path is the full path
// that was tried); "" for a result above 0. Lines are joined by CR LF.
std::string ProgramTextLoadMessage(int32_t r, std::string_view path);

// Text number in intTextLanguage; "" when missing or stored as "~".
std::string GetProgramText(int16_t number);
// The same text appended to out (nothing when missing or "~"). Safe on
// several threads at once, like GetProgramText.
void AppendProgramText(std::string& out, int16_t number);

// Folder of the running executable, without a trailing "/" ("/" itself for
// the root); "" when the system cannot tell.
std::string ExecutableFolder();
