// The settings file reader on any bytes. What it gives back is what start-up
// applies, so: the defaults whenever reading failed before line 15, and
// settings that the writer writes and the reader reads back unchanged (the
// next start sees what this one saved), with the writer's bytes a fixed
// point. The same bytes as a days-off file (qvx.off): whatever it reads, the
// writer writes and the reader reads back unchanged, any holiday file name,
// region and roll rule included.
#include "fuzz/fuzz_check.h"
#include "settings/days_off_file.h"
#include "workdays/regions.h"
#include "settings/settings_file_format.h"
#include "settings/user_settings.h"

#include <string>

namespace {

void CheckDaysOffFile(std::string_view text) {
    const DaysOffSettings read = ParseDaysOffSettings(text);
    FUZZ_CHECK(IsUsableWeekend(read.weekend));
    FUZZ_CHECK(read.region.empty() || IsRegionCode(read.region));
    const std::string written = FormatDaysOffSettings(read);
    FUZZ_CHECK(ParseDaysOffSettings(written) == read);
    // A name without a line end is written as it always was.
    if (read.holidayFile.find_first_of("\r\n") == std::string::npos) {
        FUZZ_CHECK(written.find("\nholidays=" + read.holidayFile + "\n") != std::string::npos);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckDaysOffFile(AsText(data, size));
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
