// The interface language of a first start and of Reset: the desktop's
// language, read from the locale variables as desktop programs read them.
#pragma once

#include <cstdint>
#include <string>

// The four variables, "" when unset; taken from the process environment by
// SystemLanguageEnvironment and set directly by tests.
struct LanguageEnvironment {
    std::string language;    // $LANGUAGE, a colon-separated list
    std::string lcAll;       // $LC_ALL
    std::string lcMessages;  // $LC_MESSAGES
    std::string lang;        // $LANG
};
LanguageEnvironment SystemLanguageEnvironment();

// The first of LANGUAGE (its first non-empty entry), LC_ALL, LC_MESSAGES and LANG
// that is set and not empty decides: a value starting with the code of a
// language of text/languages.h gives that language ("de" 1 German, "es" 2
// Spanish), anything else, and no value at all, 0 (English).
int16_t DefaultLanguage(const LanguageEnvironment& env);
