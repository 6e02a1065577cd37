#include "windowrules/display_platform.h"

#include <cctype>
#include <cstring>

namespace {

std::string LeadingName(std::string_view spec) {
    spec = spec.substr(0, spec.find_first_of(";:"));
    std::string name(spec);
    for (char& c : name) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return name;
}

}  // namespace

std::string QtPlatformName(int argc, const char* const* argv, const char* environment) {
    // As Qt reads its command line: "-platform NAME" or "--platform NAME",
    // the last one counting, ahead of the environment.
    const char* named = nullptr;
    for (int i = 1; i + 1 < argc; ++i) {
        const char* arg = argv[i];
        if (arg == nullptr) continue;
        if (std::strcmp(arg, "-platform") == 0 || std::strcmp(arg, "--platform") == 0) {
            named = argv[++i];
        }
    }
    if (named == nullptr) named = environment;
    return named != nullptr ? LeadingName(named) : std::string();
}

bool PlatformConnectsToDisplay(std::string_view name) { return name != "offscreen" && name != "minimal"; }
