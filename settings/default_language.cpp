#include "settings/default_language.h"

#include <cstdlib>
#include <string_view>

#include "text/languages.h"

namespace {

std::string FromEnv(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// The first non-empty entry of a colon-separated list ("" when none).
std::string_view FirstEntry(std::string_view list) {
    while (!list.empty()) {
        const size_t colon = list.find(':');
        const std::string_view entry = list.substr(0, colon);
        if (!entry.empty()) return entry;
        if (colon == std::string_view::npos) break;
        list.remove_prefix(colon + 1);
    }
    return {};
}

}  // namespace

LanguageEnvironment SystemLanguageEnvironment() {
    LanguageEnvironment env;
    env.language = FromEnv("LANGUAGE");
    env.lcAll = FromEnv("LC_ALL");
    env.lcMessages = FromEnv("LC_MESSAGES");
    env.lang = FromEnv("LANG");
    return env;
}

int16_t DefaultLanguage(const LanguageEnvironment& env) {
    // LANGUAGE made only of colons names no language and counts as unset.
    for (std::string_view value : {FirstEntry(env.language), std::string_view(env.lcAll),
                                   std::string_view(env.lcMessages), std::string_view(env.lang)}) {
        if (!value.empty()) return LanguageOfLocale(value);
    }
    return LanguageEnglish;
}
