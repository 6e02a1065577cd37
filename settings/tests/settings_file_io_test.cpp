// Reading, replacing and deleting the settings file on disk, including
// writes that fail or are cut off at every step.
#include "settings/settings_file_io.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <utility>

#include "settings/tests/settings_test_support.h"
#include "settings/tests/write_helper_settings.h"

namespace {

mode_t ModeOf(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

// ---- reading ----

TEST(ReadUserSettingsFile, ReadsARealFile) {
    ScratchFolder dir;
    const std::string path = dir / "qvx.usr";
    WriteAll(path, FormatUserSettings(RichSettings()));
    const SettingsReadResult r = ReadUserSettingsFile(path);
    EXPECT_EQ(r.outcome, SettingsReadOutcome::Complete);
    EXPECT_EQ(r.settings, RichSettings());
}

TEST(ReadUserSettingsFile, AnythingButAGoodFileGivesTheDefaults) {
    ScratchFolder dir;
    ASSERT_EQ(::mkdir((dir / "folder").c_str(), 0700), 0);
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    ASSERT_EQ(::symlink("/dev/zero", (dir / "zero").c_str()), 0);
    // Far beyond the size limit, cheaply: a sparse file.
    {
        const int fd = ::open((dir / "huge").c_str(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, off_t{4} << 30), 0);
        ::close(fd);
    }
    // A 100 MB line of real bytes.
    WriteAll(dir / "long line", "0\r\n2,45,44\r\n\"" + std::string(size_t{100} << 20, 'x'));
    // Within the file limit, but one text over the field limit.
    WriteAll(dir / "long text", FormatUserSettings(DefaultUserSettings()).substr(0, 40) + "\r\n\"" +
                                    std::string(MaxSavedTextBytes + 10, ','));

    const char* names[] = {"missing", "folder", "fifo", "zero", "huge", "long line", "long text"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const auto start = std::chrono::steady_clock::now();
        const SettingsReadResult r = ReadUserSettingsFile(dir / name);
        EXPECT_EQ(r.outcome, SettingsReadOutcome::Defaults);
        EXPECT_EQ(r.settings, DefaultUserSettings());
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    }
    EXPECT_EQ(ReadUserSettingsFile("").outcome, SettingsReadOutcome::Defaults);
}

// ---- writing ----

TEST(WriteUserSettingsFile, WritesTheDefaultsExactly) {
    ScratchFolder dir;
    const std::string path = dir / "qvx.usr";
    const SettingsWriteResult r = WriteUserSettingsFile(path, DefaultUserSettings());
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(ReadAll(path), kDefaultsFile);
    EXPECT_EQ(ModeOf(path), 0600u);  // the user's own settings
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"qvx.usr"});
}

TEST(WriteUserSettingsFile, ReplacesTheOldFileAndKeepsItsPermissions) {
    ScratchFolder dir;
    const std::string path = dir / "qvx.usr";
    WriteAll(path, kDefaultsFile);
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    ASSERT_TRUE(WriteUserSettingsFile(path, RichSettings()).ok);
    EXPECT_EQ(ReadAll(path), FormatUserSettings(RichSettings()));
    EXPECT_EQ(ModeOf(path), 0644u);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"qvx.usr"});
}

TEST(WriteUserSettingsFile, NoFolderIsAFailureValue) {
    ScratchFolder dir;
    const SettingsWriteResult r = WriteUserSettingsFile(dir / "gone/qvx.usr", DefaultUserSettings());
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.failedStep, SettingsWriteStep::CreateTemp);
    EXPECT_EQ(r.error, ENOENT);
    EXPECT_TRUE(dir.Entries().empty());
    EXPECT_FALSE(WriteUserSettingsFile("", DefaultUserSettings()).ok);
}

// The system calls with one of them failing (after doing part of its work
// where that is what a real failure looks like).
enum class Fault { CreateTemp, SetMode, WriteAtOnce, WriteHalfway, WriteNothing, Sync, Close, Rename, SyncFolder };

SettingsFileOps FailingOps(Fault fault) {
    SettingsFileOps ops = SystemFileOps();
    const SettingsFileOps real = SystemFileOps();
    auto fail = [](int error) {
        errno = error;
        return -1;
    };
    switch (fault) {
    case Fault::CreateTemp:
        ops.createTemp = [=](std::string&) { return fail(EACCES); };
        break;
    case Fault::SetMode:
        ops.setMode = [=](int, mode_t) { return fail(EPERM); };
        break;
    case Fault::WriteAtOnce:
        ops.write = [=](int, const char*, size_t) -> ssize_t { return fail(ENOSPC); };
        break;
    case Fault::WriteHalfway:
        ops.write = [=, calls = std::make_shared<int>(0)](int fd, const char* d, size_t n) -> ssize_t {
            if ((*calls)++ == 0) return real.write(fd, d, n / 2);  // a short write first
            return fail(ENOSPC);
        };
        break;
    case Fault::WriteNothing:
        ops.write = [=](int, const char*, size_t) -> ssize_t { return 0; };
        break;
    case Fault::Sync:
        ops.sync = [=](int) { return fail(EIO); };
        break;
    case Fault::Close:
        ops.close = [=](int fd) {
            real.close(fd);
            return fail(EIO);
        };
        break;
    case Fault::Rename:
        ops.rename = [=](const std::string&, const std::string&) { return fail(EXDEV); };
        break;
    case Fault::SyncFolder:
        ops.syncFolder = [=](const std::string&) { return fail(EIO); };
        break;
    }
    return ops;
}

TEST(WriteUserSettingsFile, AFailureAtAnyStepLeavesTheCompleteOldFile) {
    const struct {
        const char* name;
        Fault fault;
        SettingsWriteStep step;
        int error;
        bool newInPlace;
    } rows[] = {
        {"no temporary file", Fault::CreateTemp, SettingsWriteStep::CreateTemp, EACCES, false},
        {"permissions not copied", Fault::SetMode, SettingsWriteStep::CreateTemp, EPERM, false},
        {"disk full at once", Fault::WriteAtOnce, SettingsWriteStep::Write, ENOSPC, false},
        {"disk full halfway", Fault::WriteHalfway, SettingsWriteStep::Write, ENOSPC, false},
        {"write makes no progress", Fault::WriteNothing, SettingsWriteStep::Write, ENOSPC, false},
        {"flush fails", Fault::Sync, SettingsWriteStep::Sync, EIO, false},
        {"close fails", Fault::Close, SettingsWriteStep::Close, EIO, false},
        {"rename fails", Fault::Rename, SettingsWriteStep::Rename, EXDEV, false},
        {"folder flush fails", Fault::SyncFolder, SettingsWriteStep::SyncFolder, EIO, true},
    };
    UserSettings next = RichSettings();
    next.txbOutput = ManyLinePane(20000);
    const std::string oldBytes = FormatUserSettings(DefaultUserSettings());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ScratchFolder dir;
        const std::string path = dir / "qvx.usr";
        WriteAll(path, oldBytes);
        const SettingsWriteResult r = WriteUserSettingsFile(path, next, FailingOps(row.fault));
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.failedStep, row.step);
        EXPECT_EQ(r.error, row.error);
        EXPECT_TRUE(ReadAll(path) == (row.newInPlace ? FormatUserSettings(next) : oldBytes));
        EXPECT_EQ(dir.Entries(), std::vector<std::string>{"qvx.usr"});  // no temporary file left
    }
}

TEST(WriteUserSettingsFile, ShortWritesStillWriteEverything) {
    ScratchFolder dir;
    const std::string path = dir / "qvx.usr";
    SettingsFileOps ops = SystemFileOps();
    const SettingsFileOps real = SystemFileOps();
    ops.write = [=](int fd, const char* d, size_t n) { return real.write(fd, d, n < 7 ? n : 7); };
    ASSERT_TRUE(WriteUserSettingsFile(path, RichSettings(), ops).ok);
    EXPECT_EQ(ReadAll(path), FormatUserSettings(RichSettings()));
}

// A full disk: a child process may not write files beyond a size limit, and
// ignores the signal so that write reports EFBIG instead.
TEST(WriteUserSettingsFile, FullDiskLeavesTheOldFile) {
    UserSettings next = RichSettings();
    next.txbOutput = ManyLinePane(5000);
    const std::string newBytes = FormatUserSettings(next);
    const std::string oldBytes = kDefaultsFile;
    const struct {
        const char* name;
        rlim_t limit;
        bool fits;
    } rows[] = {
        {"nothing may be written", 0, false},
        {"one byte", 1, false},
        {"less than the old file", oldBytes.size() - 1, false},
        {"half of it", newBytes.size() / 2, false},
        {"one byte short", newBytes.size() - 1, false},
        {"exactly enough", newBytes.size(), true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ScratchFolder dir;
        const std::string path = dir / "qvx.usr";
        WriteAll(path, oldBytes);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::signal(SIGXFSZ, SIG_IGN);
            const struct rlimit lim = {row.limit, row.limit};
            if (::setrlimit(RLIMIT_FSIZE, &lim) != 0) ::_exit(10);
            const SettingsWriteResult r = WriteUserSettingsFile(path, next);
            if (r.ok) ::_exit(0);
            ::_exit(r.failedStep == SettingsWriteStep::Write && r.error == EFBIG ? 1 : 2);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), row.fits ? 0 : 1);
        EXPECT_TRUE(ReadAll(path) == (row.fits ? newBytes : oldBytes));
        EXPECT_EQ(dir.Entries(), std::vector<std::string>{"qvx.usr"});
    }
}

// Which file the path names and when it was last changed.
std::pair<ino_t, int64_t> VersionOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {0, 0};
    return {st.st_ino, int64_t{st.st_mtim.tv_sec} * 1'000'000'000 + st.st_mtim.tv_nsec};
}

// A process killed at any moment while writing: the file is always one
// complete version, the one before or one of those after. Each run waits
// until the helper has replaced the file once, then kills it at a random
// moment within about one more write, whatever the speed of the machine.
TEST(WriteUserSettingsFile, KilledWriterNeverLeavesABrokenFile) {
    ScratchFolder dir;
    const std::string path = dir / "qvx.usr";
    const size_t paneBytes = size_t{2} << 20;
    ASSERT_TRUE(WriteUserSettingsFile(path, HelperSettings(0, paneBytes)).ok);

    std::mt19937 rng(1234);
    int64_t lastMarker = 0;
    const int runs = 30;
    for (int run = 0; run < runs; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const std::string first = std::to_string(lastMarker + 1);
        const std::string pane = std::to_string(paneBytes);
        const auto before = VersionOf(path);
        const auto start = std::chrono::steady_clock::now();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::execl(SETTINGS_WRITE_HELPER, SETTINGS_WRITE_HELPER, path.c_str(), pane.c_str(), first.c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // The first write changes the file the path names, or its time.
        bool replaced = false;
        while (std::chrono::steady_clock::now() - start < std::chrono::seconds(60)) {
            if (VersionOf(path) != before) {
                replaced = true;
                break;
            }
            int status = 0;
            if (::waitpid(child, &status, WNOHANG) == child) break;  // it ended: a failure below
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        const auto oneWrite = std::chrono::steady_clock::now() - start;
        const auto extra = std::chrono::duration_cast<std::chrono::microseconds>(oneWrite).count();
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % (extra + 1)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(replaced) << "the helper never replaced the file";
        ASSERT_TRUE(WIFSIGNALED(status)) << "the helper ended by itself: " << status;

        const std::string bytes = ReadAll(path);
        const SettingsReadResult r = ParseUserSettings(bytes);
        ASSERT_EQ(r.outcome, SettingsReadOutcome::Complete);
        const int64_t marker = std::stoll(r.settings.txbFirstDate);
        ASSERT_GT(marker, lastMarker) << "an older version came back";
        ASSERT_TRUE(bytes == FormatUserSettings(HelperSettings(marker, paneBytes)));
        lastMarker = marker;

        // A killed writer may leave its temporary file; clear it away.
        for (const std::string& n : dir.Entries()) {
            if (n != "qvx.usr") ::unlink((dir / n).c_str());
        }
    }
}

// ---- deleting ----

TEST(DeleteUserSettingsFile, DeletesAndAMissingFileIsNoError) {
    ScratchFolder dir;
    const std::string path = dir / "qvx.usr";
    WriteAll(path, kDefaultsFile);
    EXPECT_TRUE(DeleteUserSettingsFile(path));
    EXPECT_FALSE(FileExists(path));
    EXPECT_TRUE(DeleteUserSettingsFile(path));
    EXPECT_TRUE(DeleteUserSettingsFile(""));
}

}  // namespace
