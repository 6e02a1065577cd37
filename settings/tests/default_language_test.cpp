// The desktop's language for a first start and for Reset, from an injected
// environment.
#include "settings/default_language.h"

#include <gtest/gtest.h>

namespace {

// LANGUAGE, LC_ALL, LC_MESSAGES, LANG; "" for unset.
LanguageEnvironment Env(const char* language, const char* lcAll, const char* lcMessages, const char* lang) {
    LanguageEnvironment env;
    env.language = language;
    env.lcAll = lcAll;
    env.lcMessages = lcMessages;
    env.lang = lang;
    return env;
}

TEST(DefaultLanguage, FirstSetVariableDecides) {
    struct Row {
        const char* name;
        LanguageEnvironment env;
        int16_t language;
    };
    // The result is 1 for German, 2 for Spanish and 0 for anything else. The first variable that
    // is set decides even if it names neither: LC_ALL "C" gives 0 despite a German LANG, and
    // "en_US:de" gives 0 without trying "de". Empty list entries are skipped, so ":es:de" gives 2,
    // and "::" passes the choice on to the next variable.
    const Row rows[] = {
        {"nothing set", Env("", "", "", ""), 0},
        {"LANG German", Env("", "", "", "de_DE.UTF-8"), 1},
        {"LANG Spanish", Env("", "", "", "es_ES.UTF-8"), 2},
        {"LANG Austrian German", Env("", "", "", "de_AT@euro"), 1},
        {"LANG Mexican Spanish", Env("", "", "", "es_MX"), 2},
        {"LANG C", Env("", "", "", "C"), 0},
        {"LANG POSIX", Env("", "", "", "POSIX"), 0},
        {"LANG C.UTF-8", Env("", "", "", "C.UTF-8"), 0},
        {"LANG English", Env("", "", "", "en_GB.UTF-8"), 0},
        {"LANG French", Env("", "", "", "fr_FR.UTF-8"), 0},
        {"LANG only the first letter", Env("", "", "", "d"), 0},
        {"LANG upper case is no locale name", Env("", "", "", "DE_DE"), 0},
        {"LC_MESSAGES before LANG", Env("", "", "es_ES.UTF-8", "de_DE.UTF-8"), 2},
        {"LC_ALL before LC_MESSAGES", Env("", "de_DE.UTF-8", "es_ES.UTF-8", ""), 1},
        {"LC_ALL C before a German LANG", Env("", "C", "", "de_DE.UTF-8"), 0},
        {"LANGUAGE before LC_ALL", Env("es", "de_DE.UTF-8", "", ""), 2},
        {"LANGUAGE list: its first entry", Env("de:es:en", "", "", ""), 1},
        {"LANGUAGE list led by English", Env("en_US:de", "", "", ""), 0},
        {"LANGUAGE list with an empty first entry", Env(":es:de", "", "", ""), 2},
        {"LANGUAGE of colons only counts as unset", Env("::", "", "", "de_DE"), 1},
        {"empty LC_ALL counts as unset", Env("", "", "", "es_AR"), 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(DefaultLanguage(row.env), row.language);
    }
}

TEST(DefaultLanguage, SystemEnvironmentReadsTheFourVariables) {
    // The last argument, 1, replaces a value already set on the machine, so the result does not
    // depend on who runs the test.
    setenv("LANGUAGE", "es:de", 1);
    setenv("LC_ALL", "C", 1);
    unsetenv("LC_MESSAGES");
    setenv("LANG", "de_DE.UTF-8", 1);
    const LanguageEnvironment env = SystemLanguageEnvironment();
    EXPECT_EQ(env.language, "es:de");
    EXPECT_EQ(env.lcAll, "C");
    // A variable that is not set arrives as an empty string, the form that Env uses for unset.
    EXPECT_EQ(env.lcMessages, "");
    EXPECT_EQ(env.lang, "de_DE.UTF-8");
    // LANGUAGE is asked first, so its leading "es" wins over both LC_ALL "C" and the German LANG.
    EXPECT_EQ(DefaultLanguage(env), 2);
}

}  // namespace
