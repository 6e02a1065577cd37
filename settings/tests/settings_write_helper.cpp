// Writes the settings file over and over until it is killed:
//   settings_write_helper <path> <pane bytes> <first marker>
// The test that runs it kills it with SIGKILL at random moments and checks
// that the file is always one complete version.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "settings/settings_file_io.h"
#include "settings/tests/write_helper_settings.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <path> <pane bytes> <first marker>\n", argv[0]);
        return 2;
    }
    const std::string path = argv[1];
    const size_t paneBytes = std::strtoull(argv[2], nullptr, 10);
    for (int64_t marker = std::strtoll(argv[3], nullptr, 10);; ++marker) {
        if (!WriteUserSettingsFile(path, HelperSettings(marker, paneBytes)).ok) return 1;
    }
}
