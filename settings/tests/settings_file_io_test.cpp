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

#include "settings/file_size_signal.h"
#include "settings/tests/settings_test_support.h"
#include "settings/tests/write_helper_settings.h"

namespace {

// Masking with 07777 drops the file type but keeps the set-user-id, set-group-id and sticky bits,
// so an old mode such as 04755 that survived a save would not compare equal to 0600. A path that
// cannot be examined leaves the zeroed struct and gives 0, which fails those comparisons too.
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
    // Nothing in this test opens the pipe for writing, so a plain blocking open for reading would
    // wait here forever. The link made next leads to a device that never reaches end of file, so a
    // reader that trusts the end of the data to stop it would not return either.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    ASSERT_EQ(::symlink("/dev/zero", (dir / "zero").c_str()), 0);
    // Far beyond the size limit, cheaply: a sparse file.
    {
        const int fd = ::open((dir / "huge").c_str(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(fd, 0);
        // The cast widens the 4 before the shift: 4 << 30 is 4294967296 bytes, which does not fit
        // a 32-bit int. The file has that length but almost no disk blocks.
        ASSERT_EQ(::ftruncate(fd, off_t{4} << 30), 0);
        ::close(fd);
    }
    // A 100 MB line of real bytes.
    WriteAll(dir / "long line", "0\r\n2,45,44\r\n\"" + std::string(size_t{100} << 20, 'x'));
    // Within the file limit, but one text over the field limit.
    WriteAll(dir / "long text", FormatUserSettings(DefaultUserSettings()).substr(0, 40) + "\r\n\"" +
                                    std::string(MaxSavedTextBytes + 10, ','));

    // "missing" is deliberately not created above; it stands for a first start with no settings
    // saved yet. The other names match the entries made above.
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

TEST(WriteUserSettingsFile, ReplacesTheOldFileAndMakesItTheUsersOwn) {
    // Whatever mode the old file had, the new one can be read back by the
    // program and by no one else.
    const struct {
        const char* name;
        mode_t oldMode;
    } rows[] = {
        {"readable by all", 0644},         {"no rights at all", 0000}, {"read only", 0400},
        {"everything for everyone", 0777}, {"set-user-id", 04755},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ScratchFolder dir;
        const std::string path = dir / "qvx.usr";
        WriteAll(path, kDefaultsFile);
        // Replacing a file by rename needs rights on its folder and none on the old file itself,
        // which is why a save over mode 0000 or 0400 can succeed. The new file's mode must not be
        // copied from the old one, or the read at the end of the loop would fail for the 0000 row.
        ASSERT_EQ(::chmod(path.c_str(), row.oldMode), 0);
        ASSERT_TRUE(WriteUserSettingsFile(path, RichSettings()).ok);
        EXPECT_EQ(ReadAll(path), FormatUserSettings(RichSettings()));
        EXPECT_EQ(ModeOf(path), 0600u);
        EXPECT_EQ(ReadUserSettingsFile(path).settings, RichSettings());
        EXPECT_EQ(dir.Entries(), std::vector<std::string>{"qvx.usr"});
    }
}

TEST(WriteUserSettingsFile, AUmaskDoesNotTakeTheOwnersRights) {
    ScratchFolder dir;
    const std::string path = dir / "qvx.usr";
    // With this umask a newly created file has no permission bits at all, so 0600 can come only
    // from a mode set explicitly after creation. The umask belongs to the whole process and
    // ASSERT_TRUE returns from the test when it fails, so the result is kept in a variable and the
    // old umask put back before it is checked.
    const mode_t old = ::umask(0777);
    const bool ok = WriteUserSettingsFile(path, DefaultUserSettings()).ok;
    ::umask(old);
    ASSERT_TRUE(ok);
    EXPECT_EQ(ModeOf(path), 0600u);
}

TEST(WriteUserSettingsFile, NoFolderIsAFailureValue) {
    ScratchFolder dir;
    const SettingsWriteResult r = WriteUserSettingsFile(dir / "gone/qvx.usr", DefaultUserSettings());
    EXPECT_FALSE(r.ok);
    // The path itself is not a link, so the missing folder shows up when the temporary file is
    // created. A dangling link gives the same ENOENT but is reported as the Link step, as a later
    // test checks.
    EXPECT_EQ(r.failedStep, SettingsWriteStep::CreateTemp);
    EXPECT_EQ(r.error, ENOENT);
    EXPECT_TRUE(dir.Entries().empty());
    EXPECT_FALSE(WriteUserSettingsFile("", DefaultUserSettings()).ok);
}

// ---- linked settings files ----

std::string LinkText(const std::string& path) {
    char buffer[4096];
    // readlink adds no terminating zero, so the string is built from the returned length. A path
    // that is missing or is no link gives an empty string, which differs from the link texts the
    // tests expect.
    const ssize_t n = ::readlink(path.c_str(), buffer, sizeof buffer);
    return n < 0 ? std::string() : std::string(buffer, static_cast<size_t>(n));
}

bool IsLink(const std::string& path) {
    struct stat st {};
    // lstat looks at the link itself; stat would follow it and report the type of the file behind
    // it, so a link replaced by a regular file could not be told from one that stayed.
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// The settings folder holds a link into another folder (a repository of
// configuration files): the file there is replaced, the link stays.
TEST(WriteUserSettingsFile, ALinkedFileIsReplacedWhereItLivesAndTheLinkStays) {
    const struct {
        const char* name;
        const char* linkText;  // "<repo>" stands for the other folder
        const char* viaLink;   // a second link in between, or nullptr
    } rows[] = {
        {"absolute link", "<repo>/qvx.usr", nullptr},
        {"relative link", "../repo/qvx.usr", nullptr},
        {"link to a link", "<repo>/middle", "qvx.usr"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ScratchFolder dir;
        const std::string settings = dir / "settings";
        const std::string repo = dir / "repo";
        ASSERT_EQ(::mkdir(settings.c_str(), 0700), 0);
        ASSERT_EQ(::mkdir(repo.c_str(), 0700), 0);
        const std::string target = repo + "/qvx.usr";
        WriteAll(target, kDefaultsFile);
        // The target starts as 0644 so that the later check for 0600 proves the file behind the
        // link was really replaced with the new mode, not just left with a mode that happened to
        // match.
        ASSERT_EQ(::chmod(target.c_str(), 0644), 0);
        std::string linkText = row.linkText;
        // The scratch folder's path is known only at run time, so the six characters of "<repo>"
        // are swapped for it here. In the third row the link leads to repo/middle, whose own text
        // "qvx.usr" is resolved relative to repo and not to the settings folder, so the writer
        // must follow both links to find the right folder.
        if (linkText.starts_with("<repo>")) linkText.replace(0, 6, repo);
        const std::string link = settings + "/qvx.usr";
        ASSERT_EQ(::symlink(linkText.c_str(), link.c_str()), 0);
        if (row.viaLink != nullptr) {
            ASSERT_EQ(::symlink(row.viaLink, (repo + "/middle").c_str()), 0);
        }

        ASSERT_TRUE(WriteUserSettingsFile(link, RichSettings()).ok);
        EXPECT_TRUE(IsLink(link));
        EXPECT_EQ(LinkText(link), linkText);
        EXPECT_EQ(ReadAll(target), FormatUserSettings(RichSettings()));
        EXPECT_EQ(ModeOf(target), 0600u);
        EXPECT_EQ(ReadUserSettingsFile(link).settings, RichSettings());
        EXPECT_EQ(ScratchFolder::ListFolder(settings), std::vector<std::string>{"qvx.usr"});
        const std::vector<std::string> repoFiles =
            row.viaLink ? std::vector<std::string>{"middle", "qvx.usr"} : std::vector<std::string>{"qvx.usr"};
        EXPECT_EQ(ScratchFolder::ListFolder(repo), repoFiles);
        if (row.viaLink != nullptr) {
            EXPECT_TRUE(IsLink(repo + "/middle"));
        }
    }
}

// A link that leads to no regular file fails like a missing folder: the
// link and whatever it points at stay as they were, nothing is created.
TEST(WriteUserSettingsFile, ALinkThatLeadsToNoFileIsAFailureAndChangesNothing) {
    const struct {
        const char* name;
        const char* linkText;  // relative to the settings folder
        int error;
    } rows[] = {
        {"dangling link", "gone/qvx.usr", ENOENT},
        {"link into a missing folder", "../nowhere/qvx.usr", ENOENT},
        {"link to itself", "qvx.usr", ELOOP},
        {"link to a folder", "folder", EISDIR},
        {"link to a pipe", "fifo", EINVAL},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ScratchFolder dir;
        ASSERT_EQ(::mkdir((dir / "folder").c_str(), 0700), 0);
        ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
        const std::string link = dir / "qvx.usr";
        ASSERT_EQ(::symlink(row.linkText, link.c_str()), 0);
        // The listing is taken after the folder, the pipe and the link exist, so comparing it
        // later shows that the failed save neither removed one of them nor added a file such as
        // the dangling link's target or a temporary file.
        const auto before = dir.Entries();
        const SettingsWriteResult r = WriteUserSettingsFile(link, RichSettings());
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.failedStep, SettingsWriteStep::Link);
        EXPECT_EQ(r.error, row.error);
        EXPECT_EQ(LinkText(link), row.linkText);
        EXPECT_EQ(dir.Entries(), before);
        EXPECT_TRUE(ScratchFolder::ListFolder(dir / "folder").empty());
    }
}

// The temporary file is made in the link target's folder; when it cannot
// be made there (no right to write), the write fails and the target stays.
TEST(WriteUserSettingsFile, ALinkedFileInAFolderWithoutRightsIsAFailure) {
    ScratchFolder dir;
    const std::string repo = dir / "repo";
    ASSERT_EQ(::mkdir(repo.c_str(), 0700), 0);
    WriteAll(repo + "/qvx.usr", kDefaultsFile);
    const std::string link = dir / "qvx.usr";
    ASSERT_EQ(::symlink("repo/qvx.usr", link.c_str()), 0);

    // Where the temporary file is asked for, and its failure.
    SettingsFileOps ops = SystemFileOps();
    std::string pattern;
    // The replacement records the name pattern it is handed and then fails as the system call
    // would, with -1 and errno set. The writer has to pick up that errno for the EACCES check
    // below to hold.
    ops.createTemp = [&](std::string& p) {
        pattern = p;
        errno = EACCES;
        return -1;
    };
    SettingsWriteResult r = WriteUserSettingsFile(link, RichSettings(), ops);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.failedStep, SettingsWriteStep::CreateTemp);
    EXPECT_EQ(r.error, EACCES);
    // The writer asks for the temporary file in the resolved folder, so the expected name is built
    // from the resolved path as well; the scratch folder may itself lie behind a link. Staying in
    // the target's folder also keeps the later rename within one file system. realpath allocates
    // the string, so it is freed after the comparison.
    char* real = ::realpath(repo.c_str(), nullptr);
    ASSERT_NE(real, nullptr);
    EXPECT_EQ(pattern, std::string(real) + "/.qvx.usr.saving-XXXXXX");
    std::free(real);

    // The same with the folder's rights really taken (the superuser has
    // them all the same).
    if (::geteuid() != 0) {
        // Mode 0500 still allows listing and entering the folder, so the link can be resolved and
        // only creating the new entry fails. The checks that follow are EXPECTs, which do not
        // return, so the rights are given back even when one of them fails.
        ASSERT_EQ(::chmod(repo.c_str(), 0500), 0);
        r = WriteUserSettingsFile(link, RichSettings());
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.failedStep, SettingsWriteStep::CreateTemp);
        EXPECT_EQ(r.error, EACCES);
        ::chmod(repo.c_str(), 0700);
    }
    EXPECT_EQ(ReadAll(repo + "/qvx.usr"), kDefaultsFile);
    EXPECT_TRUE(IsLink(link));
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"qvx.usr", "repo"}));
    EXPECT_EQ(ScratchFolder::ListFolder(repo), std::vector<std::string>{"qvx.usr"});
}

// ---- temporary files a killed writer left ----

void SetAge(const std::string& path, int seconds) {
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // Both times are set in whole seconds with the fraction dropped, so a file is up to a second
    // older than asked: at 1000.7 an age of 40 gives 960.0, really 40.7 seconds. The no-follow
    // flag ages a link itself; without it, ageing ".qvx.usr.saving-Linked" would change the time
    // of qvx.usr.
    const struct timespec times[2] = {{now.tv_sec - seconds, 0}, {now.tv_sec - seconds, 0}};
    ::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

TEST(WriteUserSettingsFile, ASaveRemovesOurOwnStaleTemporaryFilesAndNothingElse) {
    ScratchFolder dir;
    const std::string path = dir / "qvx.usr";
    WriteAll(path, kDefaultsFile);
    const int hour = 3600;
    // Each row that must stay differs from a removable file in one respect: its age, the length or
    // characters of the six-character suffix, or the part before it. The ages near the limit keep
    // a margin, and the young file's 20 seconds give a slow machine time to reach the save before
    // that file counts as stale.
    const struct {
        const char* name;
        const char* file;
        int age;  // seconds
        bool removed;
    } rows[] = {
        {"ours, an hour old", ".qvx.usr.saving-Ab3xZ9", hour, true},
        {"ours, just over a minute old", ".qvx.usr.saving-000000", StaleTempSeconds + 5, true},
        {"ours, fresh: a writer at work", ".qvx.usr.saving-fresh1", 0, false},
        {"ours, not yet a minute old", ".qvx.usr.saving-young1", StaleTempSeconds - 20, false},
        {"suffix too short", ".qvx.usr.saving-abc12", hour, false},
        {"suffix too long", ".qvx.usr.saving-abc1234", hour, false},
        {"suffix with a dash", ".qvx.usr.saving-ab-123", hour, false},
        {"suffix with a dot", ".qvx.usr.saving-ab.123", hour, false},
        {"another file's name", ".other.saving-Ab3xZ9", hour, false},
        {"a user's copy of the file", "qvx.usr.backup", hour, false},
        {"a dated copy", "qvx.usr.240517", hour, false},
        {"not hidden", "qvx.usr.saving-Ab3xZ9", hour, false},
        {"no dot before the suffix", ".qvx.usr.savingAb3xZ9", hour, false},
    };
    for (const auto& row : rows) {
        WriteAll(dir / row.file, "left behind");
        // The age has to be set after the contents are written, since writing sets the
        // modification time to now and would make the file look fresh.
        SetAge(dir / row.file, row.age);
    }
    // Right names, but no plain file of ours: a folder, a link, a file with
    // a second name.
    ASSERT_EQ(::mkdir((dir / ".qvx.usr.saving-Folder").c_str(), 0700), 0);
    SetAge(dir / ".qvx.usr.saving-Folder", hour);
    ASSERT_EQ(::symlink("qvx.usr", (dir / ".qvx.usr.saving-Linked").c_str()), 0);
    SetAge(dir / ".qvx.usr.saving-Linked", hour);
    WriteAll(dir / "kept", "a user's file");
    // A hard link gives one file two names, so its link count becomes 2. The times belong to the
    // file and not to the name, so ageing the second name ages "kept" as well; both must survive
    // the save.
    ASSERT_EQ(::link((dir / "kept").c_str(), (dir / ".qvx.usr.saving-Second").c_str()), 0);
    SetAge(dir / ".qvx.usr.saving-Second", hour);
    // Someone else's (only the superuser can make one).
    const bool foreign = ::geteuid() == 0;
    if (foreign) {
        WriteAll(dir / ".qvx.usr.saving-Theirs", "someone else's");
        // The owner is changed to an id other than the superuser's, which the test runs as in this
        // branch. Name, age and type all match a removable file, so ownership is the one thing
        // that can keep it.
        ASSERT_EQ(::chown((dir / ".qvx.usr.saving-Theirs").c_str(), 12345, 12345), 0);
        SetAge(dir / ".qvx.usr.saving-Theirs", hour);
    }

    ASSERT_TRUE(WriteUserSettingsFile(path, RichSettings()).ok);
    EXPECT_EQ(ReadAll(path), FormatUserSettings(RichSettings()));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FileExists(dir / row.file), !row.removed);
    }
    for (const char* kept :
         {".qvx.usr.saving-Folder", ".qvx.usr.saving-Linked", ".qvx.usr.saving-Second", "kept"}) {
        EXPECT_TRUE(FileExists(dir / kept)) << kept;
    }
    if (foreign) {
        EXPECT_TRUE(FileExists(dir / ".qvx.usr.saving-Theirs"));
    }
}

// The system calls with one of them failing (after doing part of its work
// where that is what a real failure looks like).
enum class Fault {
    CreateTemp,
    SetMode,
    WriteAtOnce,
    WriteHalfway,
    WriteNothing,
    Sync,
    Close,
    Rename,
    SyncFolder
};

SettingsFileOps FailingOps(Fault fault) {
    // One operation is swapped out and the rest stay real, so the writer truly runs up to the
    // chosen step. The second copy, real, is what the replacements call to do part of the work.
    // They capture by value because they run after this function has returned.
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
            // The first call writes half of what it was given, say 500 of 1000 bytes, and reports
            // that count; the writer then has to come back for the rest and meets the full disk.
            // The counter sits behind a shared pointer because the captures of a non-mutable
            // lambda are const, and so that copies of the callable count together.
            ops.write = [=, calls = std::make_shared<int>(0)](int fd, const char* d, size_t n) -> ssize_t {
                if ((*calls)++ == 0) return real.write(fd, d, n / 2);  // a short write first
                return fail(ENOSPC);
            };
            break;
        case Fault::WriteNothing:
            // Zero is not an error to the system, so errno is not set here. The table below still
            // expects ENOSPC, which means the writer has to supply that error itself instead of
            // retrying forever or reporting a leftover errno.
            ops.write = [=](int, const char*, size_t) -> ssize_t { return 0; };
            break;
        case Fault::Sync:
            ops.sync = [=](int) { return fail(EIO); };
            break;
        case Fault::Close:
            // The descriptor is really closed before the failure is reported; otherwise it would
            // stay open in the test process after the writer has given up on it.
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
    // A failure to set the mode counts as part of creating the temporary file. The folder flush
    // comes after the rename, so in that row the new contents are already in place although the
    // save reports a failure; in the other rows the old bytes must be untouched.
    const struct {
        const char* name;
        Fault fault;
        SettingsWriteStep step;
        int error;
        bool newInPlace;
    } rows[] = {
        {"no temporary file", Fault::CreateTemp, SettingsWriteStep::CreateTemp, EACCES, false},
        {"mode not set", Fault::SetMode, SettingsWriteStep::CreateTemp, EPERM, false},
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
        // The comparison is wrapped in EXPECT_TRUE so that a mismatch does not print both files,
        // which with a pane of this size would bury the message.
        EXPECT_TRUE(ReadAll(path) == (row.newInPlace ? FormatUserSettings(next) : oldBytes));
        EXPECT_EQ(dir.Entries(), std::vector<std::string>{"qvx.usr"});  // no temporary file left
    }
}

TEST(WriteUserSettingsFile, ShortWritesStillWriteEverything) {
    ScratchFolder dir;
    const std::string path = dir / "qvx.usr";
    SettingsFileOps ops = SystemFileOps();
    const SettingsFileOps real = SystemFileOps();
    // At most seven bytes go out per call, so 20 bytes need calls of 7, 7 and 6. A writer that did
    // not advance by the returned count would repeat or lose bytes.
    ops.write = [=](int fd, const char* d, size_t n) { return real.write(fd, d, n < 7 ? n : 7); };
    ASSERT_TRUE(WriteUserSettingsFile(path, RichSettings(), ops).ok);
    EXPECT_EQ(ReadAll(path), FormatUserSettings(RichSettings()));
}

// A full disk: a child process may not write files beyond a size limit;
// with the programs' handling of the limit's signal, write reports EFBIG.
TEST(WriteUserSettingsFile, FullDiskLeavesTheOldFile) {
    UserSettings next = RichSettings();
    next.txbOutput = ManyLinePane(5000);
    const std::string newBytes = FormatUserSettings(next);
    const std::string oldBytes = kDefaultsFile;
    // The limit is the largest size a file may reach, so a limit equal to the new size still
    // succeeds. With one byte less, the write stops short at the limit and the call for the last
    // byte fails.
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
        // The limit is set in a child because a lowered hard limit cannot be raised again without
        // privilege and would hamper the rest of the tests.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The signal's default action ends the process, which would fail the WIFEXITED check
            // in the parent. With it ignored, the write call returns an error that the writer can
            // handle.
            IgnoreFileSizeSignal();
            const struct rlimit lim = {row.limit, row.limit};
            if (::setrlimit(RLIMIT_FSIZE, &lim) != 0) ::_exit(10);
            const SettingsWriteResult r = WriteUserSettingsFile(path, next);
            // Test assertions made in the child would not reach the parent, so the result travels
            // as an exit code: 0 saved, 1 the expected EFBIG while writing, 2 some other failure,
            // 10 the limit could not be set. _exit runs no destructors or exit handlers, so the
            // child does not clean up or flush what it shares with the parent.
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
    // The inode number alone is not enough: once a replaced file is freed, its number can be given
    // to a later one. The time in nanoseconds tells such versions apart. A path that cannot be
    // examined gives the pair of zeros.
    return {st.st_ino, int64_t{st.st_mtim.tv_sec} * 1'000'000'000 + st.st_mtim.tv_nsec};
}

// A process killed at any moment while writing: the file is always one
// complete version, the one before or one of those after. Each run waits
// until the helper has replaced the file once, then kills it at a random
// moment within about one more write, whatever the speed of the machine.
TEST(WriteUserSettingsFile, KilledWriterNeverLeavesABrokenFile) {
    ScratchFolder dir;
    const std::string path = dir / "qvx.usr";
    // Two MiB make one write long enough for a random kill to land inside it.
    const size_t paneBytes = size_t{2} << 20;
    ASSERT_TRUE(WriteUserSettingsFile(path, HelperSettings(0, paneBytes)).ok);

    std::mt19937 rng(1234);
    int64_t lastMarker = 0;
    const int runs = 30;
    for (int run = 0; run < runs; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const std::string first = std::to_string(lastMarker + 1);
        const std::string pane = std::to_string(paneBytes);
        // The version is taken before the fork; taken afterwards, it could already be the helper's
        // first write, and the loop below would wait for a second one.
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
            // Polling without blocking notices a helper that ended before replacing the file, so
            // the test fails promptly and does not wait out the 60 seconds.
            int status = 0;
            if (::waitpid(child, &status, WNOHANG) == child) break;  // it ended: a failure below
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        const auto oneWrite = std::chrono::steady_clock::now() - start;
        const auto extra = std::chrono::duration_cast<std::chrono::microseconds>(oneWrite).count();
        // The delay is between 0 and the measured time, both included: with 5000 microseconds
        // measured, it is 0 to 5000. Adding one also avoids a division by zero when the measured
        // time rounds down to 0. The seed is fixed, but the moment of the kill still varies with
        // the machine's speed.
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % (extra + 1)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // The checks wait until the helper has been killed and collected, because a failed ASSERT
        // leaves the test at once and would otherwise leave it running. The helper must have died
        // by the signal; had it ended earlier, the kill would have interrupted nothing.
        ASSERT_TRUE(replaced) << "the helper never replaced the file";
        ASSERT_TRUE(WIFSIGNALED(status)) << "the helper ended by itself: " << status;

        const std::string bytes = ReadAll(path);
        const SettingsReadResult r = ParseUserSettings(bytes);
        ASSERT_EQ(r.outcome, SettingsReadOutcome::Complete);
        // The version number travels in a text field of the settings. Since the helper was seen to
        // replace the file, the number must exceed the last run's: after 3 was found, the next run
        // starts at 4. Rebuilding the whole file from the number and comparing bytes then exposes
        // a mixture of two versions that still happens to parse.
        const int64_t marker = std::stoll(r.settings.txbFirstDate);
        ASSERT_GT(marker, lastMarker) << "an older version came back";
        ASSERT_TRUE(bytes == FormatUserSettings(HelperSettings(marker, paneBytes)));
        lastMarker = marker;

        // A killed writer may leave its temporary file; clear it away.
        for (const std::string& n : dir.Entries()) {
            // A file left by the kill is too fresh for the next save to remove as stale, so
            // without this step large leftovers could pile up over the 30 runs.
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
    // The goal is that no settings remain, so a file already gone counts as success, and so does
    // an empty path. Saving to an empty path, by contrast, is a failure.
    EXPECT_TRUE(DeleteUserSettingsFile(path));
    EXPECT_TRUE(DeleteUserSettingsFile(""));
}

TEST(DeleteUserSettingsFile, ALinkStaysAndWhatItLeadsToGetsTheDefaults) {
    ScratchFolder dir;
    ASSERT_EQ(::mkdir((dir / "repo").c_str(), 0700), 0);
    WriteAll(dir / "repo/qvx.usr", FormatUserSettings(RichSettings()));
    const std::string link = dir / "qvx.usr";
    ASSERT_EQ(::symlink("repo/qvx.usr", link.c_str()), 0);
    // Removing the target would leave the link dangling, and a later save through it would fail at
    // the Link step. Writing the defaults there gives the same settings on the next read and keeps
    // the link usable.
    EXPECT_TRUE(DeleteUserSettingsFile(link));
    EXPECT_TRUE(IsLink(link));
    EXPECT_EQ(ReadAll(dir / "repo/qvx.usr"), kDefaultsFile);
    EXPECT_EQ(ReadUserSettingsFile(link).settings, DefaultUserSettings());

    // A link that leads nowhere stays too; there is nothing to reset.
    ASSERT_EQ(::symlink("gone/qvx.usr", (dir / "dangling").c_str()), 0);
    // A missing plain file counts as deleted, but a dangling link gives false, because the
    // defaults could not be written to where it leads.
    EXPECT_FALSE(DeleteUserSettingsFile(dir / "dangling"));
    EXPECT_EQ(LinkText(dir / "dangling"), "gone/qvx.usr");
}

}  // namespace
