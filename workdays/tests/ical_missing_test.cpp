// The holiday readers where libical cannot be loaded (the only libical.so.3
// on the library path lacks its functions): an iCalendar file gives no
// holidays and says why, so that qvx computes nothing with it; a text file
// reads as ever, and a computation without holidays never needs libical.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "workdays/holiday_ics.h"
#include "workdays/holiday_text.h"
#include "workdays/ical_library.h"

extern char** environ;

namespace {

using K = HolidayMessageKind;

constexpr const char* kCalendar =
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20240520\r\n"
    "SUMMARY:Whit Monday\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";

struct QvxRun {
    int status = -1;
    std::string out, err;
};

std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, size_t(n));
    close(fd);
    return text;
}

QvxRun Qvx(std::vector<std::string> args) {
    args.insert(args.begin(), QVX_BINARY);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int out[2], err[2];
    EXPECT_EQ(pipe(out), 0);
    EXPECT_EQ(pipe(err), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, err[0]);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, QVX_BINARY, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    close(err[1]);
    EXPECT_EQ(spawned, 0);
    QvxRun run;
    run.out = ReadAll(out[0]);
    run.err = ReadAll(err[0]);
    int status = 0;
    if (spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.status = WEXITSTATUS(status);
    return run;
}

TEST(IcalMissing, TheLibraryIsNotLoaded) {
    ASSERT_NE(getenv("LD_LIBRARY_PATH"), nullptr) << "run by CTest, with the stub on the library path";
    EXPECT_EQ(Ical(), nullptr);
    EXPECT_EQ(Ical(), nullptr) << "asked again";
}

TEST(IcalMissing, ACalendarGivesNoHolidaysAndSaysWhy) {
    const HolidayReadResult r = ReadHolidayCalendar(kCalendar);
    EXPECT_EQ(r.messages, (std::vector<HolidayMessage>{{0, K::CalendarLibraryMissing}}));
    EXPECT_TRUE(r.holidays.days.empty());
    EXPECT_TRUE(HolidayFileNotUsed(K::CalendarLibraryMissing));
    EXPECT_STREQ(EnglishHolidayMessage(r.messages[0].kind),
                 "The iCalendar library cannot be loaded; no holidays are used.");
    // What the scan finds wrong needs no library, and is said as before.
    const HolidayReadResult cut = ReadHolidayCalendar("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\n");
    EXPECT_FALSE(cut.messages.empty());
    for (const HolidayMessage& m : cut.messages) EXPECT_NE(m.kind, K::CalendarLibraryMissing);
}

TEST(IcalMissing, ATextFileReadsWithoutIt) {
    const HolidayReadResult r = ReadHolidayText("2024-12-24 Christmas Eve\n--12-25 Christmas\n");
    EXPECT_TRUE(r.messages.empty());
    EXPECT_EQ(r.holidays.days.size(), 1u);
    EXPECT_EQ(r.holidays.yearly.size(), 1u);
}

TEST(IcalMissing, QvxComputesNothingWithACalendarAndAllElseWithout) {
    const std::string path = testing::TempDir() + "ical_missing_test.ics";
    std::ofstream(path, std::ios::binary) << kCalendar;
    const QvxRun with = Qvx({"--first", "2024-05-17", "--diff", "3", "--holidays", path});
    EXPECT_EQ(with.status, 1) << with.out << with.err;
    EXPECT_EQ(with.out, "");
    EXPECT_NE(with.err.find(path + ": The iCalendar library cannot be loaded; no holidays are used.\n"),
              std::string::npos)
        << with.err;
    const QvxRun without = Qvx({"--first", "2024-05-17", "--diff", "3"});
    EXPECT_EQ(without.status, 0) << without.err;
    EXPECT_EQ(without.out, "2024-05-17 CE plus 3 days = 2024-05-20 CE, Monday, excluding 1st date\n");
    std::remove(path.c_str());
}

}  // namespace
