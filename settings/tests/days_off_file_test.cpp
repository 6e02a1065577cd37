// The days-off file beside the settings file: where it lives, a written
// choice reading back, and Reset's delete (a link kept).
#include <gtest/gtest.h>

#include <unistd.h>

#include "settings/days_off_file.h"
#include "settings/tests/settings_test_support.h"

namespace {

TEST(DaysOffFile, LivesBesideTheSettingsFileAndReadsBackWhatWasWritten) {
    EXPECT_EQ(DaysOffFilePath("/home/me/.config/Quorvex/qvx.usr"), "/home/me/.config/Quorvex/qvx.off");
    EXPECT_EQ(DaysOffFilePath("qvx.usr"), "qvx.off");

    ScratchFolder dir;
    const std::string path = dir / "qvx.off";
    EXPECT_EQ(ReadDaysOffFile(path), DaysOffSettings{}) << "missing: the defaults";
    const DaysOffSettings chosen{uint8_t(WeekdayBit(5) | WeekdayBit(6)), dir / "holidays, 2024.ics"};
    ASSERT_TRUE(WriteDaysOffFile(path, chosen).ok);
    EXPECT_EQ(ReadAll(path), "weekend=fri,sat\nholidays=" + (dir / "holidays, 2024.ics") + "\n");
    EXPECT_EQ(ReadDaysOffFile(path), chosen);
}

TEST(DeleteDaysOffFile, DeletesAndAMissingFileIsNoError) {
    ScratchFolder dir;
    const std::string path = dir / "qvx.off";
    WriteAll(path, "weekend=fri\nholidays=/x.txt\n");
    EXPECT_TRUE(DeleteDaysOffFile(path));
    EXPECT_FALSE(FileExists(path));
    EXPECT_TRUE(DeleteDaysOffFile(path));
    EXPECT_TRUE(DeleteDaysOffFile(""));
}

TEST(DeleteDaysOffFile, ALinkStaysAndWhatItLeadsToGetsTheDefaults) {
    ScratchFolder dir;
    ASSERT_EQ(::mkdir((dir / "repo").c_str(), 0700), 0);
    WriteAll(dir / "repo/qvx.off", "weekend=fri\nholidays=/x.txt\n");
    const std::string link = dir / "qvx.off";
    ASSERT_EQ(::symlink("repo/qvx.off", link.c_str()), 0);
    EXPECT_TRUE(DeleteDaysOffFile(link));
    struct stat st {};
    ASSERT_EQ(::lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(ReadAll(dir / "repo/qvx.off"), "weekend=sat,sun\nholidays=\n");
    EXPECT_EQ(ReadDaysOffFile(link), DaysOffSettings{});
}

}  // namespace
