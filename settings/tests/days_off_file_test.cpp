// The days-off file qvx.off beside qvx.usr: its text form, reading it
// bounded, writing it through the settings file's writer, and Reset's delete
// (a link kept).
#include "settings/days_off_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "settings/tests/settings_test_support.h"

namespace {

constexpr uint8_t Sun = WeekdayBit(0), Mon = WeekdayBit(1), Fri = WeekdayBit(5), Sat = WeekdayBit(6);

TEST(DaysOffFile, BesideTheSettingsFile) {
    EXPECT_EQ(DaysOffFilePath("/home/me/.config/qvx.usr"), "/home/me/.config/qvx.off");
    EXPECT_EQ(DaysOffFilePath("/qvx.usr"), "/qvx.off");
    EXPECT_EQ(DaysOffFilePath("qvx.usr"), "qvx.off");
}

TEST(DaysOffFile, FormatAndParseRoundTrip) {
    const struct {
        const char* name;
        DaysOffSettings settings;
        const char* text;
    } rows[] = {
        {"defaults", {}, "weekend=sat,sun\nholidays=\n"},
        {"Friday and Saturday",
         {Fri | Sat, "/home/me/holidays.ics"},
         "weekend=fri,sat\nholidays=/home/me/holidays.ics\n"},
        {"no weekend", {0, "h.txt"}, "weekend=none\nholidays=h.txt\n"},
        {"one day", {Sun, ""}, "weekend=sun\nholidays=\n"},
        {"six days", {uint8_t(AllWeekdayBits & ~Mon), ""}, "weekend=tue,wed,thu,fri,sat,sun\nholidays=\n"},
        {"a path with blanks, = and UTF-8",
         {Sat | Sun, " /tmp/my days=off/Feiertage \xc3\xa4.txt "},
         "weekend=sat,sun\nholidays= /tmp/my days=off/Feiertage \xc3\xa4.txt \n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FormatDaysOffSettings(row.settings), row.text);
        EXPECT_EQ(ParseDaysOffSettings(row.text), row.settings);
    }
}

TEST(DaysOffFile, ReadsWhatItCanAndDefaultsTheRest) {
    const struct {
        const char* name;
        std::string text;
        DaysOffSettings expected;
    } rows[] = {
        {"empty", "", {}},
        {"CR LF line ends", "weekend=fri,sat\r\nholidays=/h.ics\r\n", {Fri | Sat, "/h.ics"}},
        {"no final line end", "weekend=fri\nholidays=/h.ics", {Fri, "/h.ics"}},
        {"other keys are left alone", "version=2\nweekend=mon\ncolour=red\nholidays=x\n", {Mon, "x"}},
        {"lines without = and comments", "# days off\nweekend\n\nholidays=x\n", {DefaultWeekend, "x"}},
        {"keys are matched exactly", "Weekend=mon\n weekend=mon\nholidays =x\n", {}},
        {"a weekend that cannot be read", "weekend=fri,,sat\nholidays=x\n", {DefaultWeekend, "x"}},
        {"an empty weekend", "weekend=\n", {}},
        {"a weekend of seven days", "weekend=mon,tue,wed,thu,fri,sat,sun\n", {}},
        {"the later line holds", "weekend=mon\nweekend=fri,sat\nholidays=a\nholidays=b\n", {Fri | Sat, "b"}},
        {"NUL and control bytes in a path stay",
         std::string("holidays=a\0b\x01\n", 14),
         {DefaultWeekend, std::string("a\0b\x01", 4)}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ParseDaysOffSettings(row.text), row.expected);
    }
}

// A file name may hold any byte but NUL, line ends included: such a name is
// kept on a line of its own key with its line ends escaped, and every
// other name is written as it always was (the rows above).
TEST(DaysOffFile, APathWithALineEndIsKeptEscaped) {
    const struct {
        const char* name;
        std::string path;
        std::string text;
    } rows[] = {
        {"a line feed", "/tmp/a\nweekend=mon", "weekend=fri,sat\nholidays-escaped=/tmp/a%0Aweekend=mon\n"},
        {"a carriage return", "/tmp/a\rb", "weekend=fri,sat\nholidays-escaped=/tmp/a%0Db\n"},
        {"a line end alone", "\n", "weekend=fri,sat\nholidays-escaped=%0A\n"},
        {"CR LF at the end", "/tmp/x\r\n", "weekend=fri,sat\nholidays-escaped=/tmp/x%0D%0A\n"},
        {"with percent signs and blanks", " /tmp/100%\n%0A.ics ",
         "weekend=fri,sat\nholidays-escaped= /tmp/100%25%0A%250A.ics \n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const DaysOffSettings settings{Fri | Sat, row.path};
        EXPECT_EQ(FormatDaysOffSettings(settings), row.text);
        EXPECT_EQ(ParseDaysOffSettings(row.text), settings);
        EXPECT_EQ(ParseDaysOffSettings(row.text + "\r\n"), settings);
    }
    // A percent sign in a name without a line end is written, and read, as
    // it always was.
    EXPECT_EQ(FormatDaysOffSettings({Sat | Sun, "/tmp/100%25.ics"}), "weekend=sat,sun\nholidays=/tmp/100%25.ics\n");
    EXPECT_EQ(ParseDaysOffSettings("holidays=/tmp/100%25.ics\n").holidayFile, "/tmp/100%25.ics");

    ScratchFolder dir;
    const std::string path = dir / DaysOffFileName;
    const DaysOffSettings settings{Fri, dir / "two\nlines.ics"};
    ASSERT_TRUE(WriteDaysOffFile(path, settings).ok);
    EXPECT_EQ(ReadDaysOffFile(path), settings);
}

TEST(DaysOffFile, AnEscapedNameThatCannotBeReadIsLeftOut) {
    const struct {
        const char* name;
        const char* text;
        DaysOffSettings expected;
    } rows[] = {
        {"lower-case hex digits", "holidays-escaped=/a%0ab%0d\n", {DefaultWeekend, "/a\nb\r"}},
        {"a lone percent sign", "weekend=fri\nholidays-escaped=/a%\n", {Fri, ""}},
        {"one digit", "holidays-escaped=/a%0\n", {}},
        {"not hex", "holidays-escaped=/a%zz\n", {}},
        {"an unreadable line keeps the one before", "holidays=/x.txt\nholidays-escaped=%g0\n",
         {DefaultWeekend, "/x.txt"}},
        {"the later of the two keys holds", "holidays-escaped=/a%0A\nholidays=/b\n", {DefaultWeekend, "/b"}},
        {"and the other way round", "holidays=/b\nholidays-escaped=/a%0A\n", {DefaultWeekend, "/a\n"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ParseDaysOffSettings(row.text), row.expected);
    }
}

TEST(DaysOffFile, WrittenThroughTheSettingsWriterAndReadBack) {
    ScratchFolder dir;
    const std::string path = dir / DaysOffFileName;
    const DaysOffSettings settings{Fri | Sat, dir / "holidays.ics"};
    const SettingsWriteResult w = WriteDaysOffFile(path, settings);
    ASSERT_TRUE(w.ok) << int(w.failedStep) << " " << w.error;
    EXPECT_EQ(ReadAll(path), FormatDaysOffSettings(settings));
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(ReadDaysOffFile(path), settings);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{DaysOffFileName}) << "no temporary file left";

    // A write that fails keeps the old file whole.
    SettingsFileOps ops = SystemFileOps();
    ops.rename = [](const std::string&, const std::string&) {
        errno = EXDEV;
        return -1;
    };
    const SettingsWriteResult failed = WriteDaysOffFile(path, DaysOffSettings{Sun, "other"}, ops);
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.failedStep, SettingsWriteStep::Rename);
    EXPECT_EQ(ReadDaysOffFile(path), settings);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{DaysOffFileName});
}

TEST(DaysOffFile, AnythingButAGoodFileGivesTheDefaults) {
    ScratchFolder dir;
    ASSERT_EQ(::mkdir((dir / "folder").c_str(), 0700), 0);
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    WriteAll(dir / "too large", "weekend=fri,sat\nholidays=x\n" + std::string(MaxDaysOffFileBytes, '#'));
    WriteAll(dir / "at the limit",
             "weekend=fri,sat\n" + std::string(MaxDaysOffFileBytes - 16 - 12, '#') + "\nholidays=x\n");
    ASSERT_EQ(ReadAll(dir / "at the limit").size(), MaxDaysOffFileBytes);
    EXPECT_EQ(ReadDaysOffFile(dir / "at the limit"), (DaysOffSettings{Fri | Sat, "x"}));
    for (const char* name : {"missing", "folder", "fifo", "too large"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ReadDaysOffFile(dir / name), DaysOffSettings{});
    }
    EXPECT_EQ(ReadDaysOffFile(""), DaysOffSettings{});
}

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
