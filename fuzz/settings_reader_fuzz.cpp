// The settings file reader on any bytes. What it gives back is what start-up
// applies, so: the defaults whenever reading failed before line 15, and
// settings that the writer writes and the reader reads back unchanged (the
// next start sees what this one saved), with the writer's bytes a fixed
// point.
#include "fuzz/fuzz_check.h"
#include "settings/settings_file_format.h"
#include "settings/user_settings.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const SettingsReadResult r = ParseUserSettings(AsText(data, size));
    FUZZ_CHECK(r.failedLine >= 0 && r.failedLine <= SettingsLineCount);
    if (r.outcome == SettingsReadOutcome::Defaults) {
        FUZZ_CHECK(r.settings == DefaultUserSettings());
        return 0;
    }
    if (r.outcome == SettingsReadOutcome::LastLineMissing) FUZZ_CHECK(!r.settings.optMonths);

    const std::string written = FormatUserSettings(r.settings);
    const SettingsReadResult again = ParseUserSettings(written);
    FUZZ_CHECK(again.outcome == SettingsReadOutcome::Complete);
    UserSettings expected = r.settings;
    if (expected.chkSaveOutput != 1) {
        // The texts are saved only with chkSaveOutput checked.
        expected.txbFirstDate.clear();
        expected.txbDateDiff.clear();
        expected.txbSecondDate.clear();
        expected.txbOutput.clear();
    }
    FUZZ_CHECK(again.settings == expected);
    FUZZ_CHECK(FormatUserSettings(again.settings) == written);
    return 0;
}
