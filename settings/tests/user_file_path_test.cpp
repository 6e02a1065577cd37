// Where the settings file goes, with the environment injected.
#include "settings/user_file_path.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "settings/tests/settings_test_support.h"

namespace {

// Each env lists the XDG folder, $HOME and the account home, in that order. The two functions are
// checked apart from each other, so the first row expects a fallback although its XDG folder wins;
// choosing between them is BuildUserFilePath's part.
TEST(UserFilePath, ChoosesTheConfigurationFolder) {
    const struct {
        const char* name;
        UserFolderEnvironment env;
        std::string config;    // UserConfigFolder
        std::string fallback;  // FallbackConfigFolder
    } rows[] = {
        {"XDG folder first", {"/x/conf", "/home/u", "/home/acc"}, "/x/conf", "/home/acc/.config"},
        {"XDG trailing slashes", {"/x/conf//", "/home/u", ""}, "/x/conf", ""},
        {"relative XDG folder ignored", {"conf", "/home/u", ""}, "/home/u/.config", ""},
        {"no XDG folder", {"", "/home/u/", ""}, "/home/u/.config", ""},
        {"relative HOME ignored", {"", "home", "/home/acc"}, "", "/home/acc/.config"},
        {"root home", {"", "/", ""}, "/.config", ""},
        {"nothing at all", {"", "", ""}, "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(UserConfigFolder(row.env), row.config);
        EXPECT_EQ(FallbackConfigFolder(row.env), row.fallback);
    }
}

// Neither config nor quorvex exists at first, so the call has to make two levels. The XDG folder
// is absolute, so the $HOME given here is not consulted.
TEST(UserFilePath, BuildsThePathAndCreatesTheFolder) {
    ScratchFolder dir;
    const UserFolderEnvironment env{dir / "config", "/nonexistent-home", ""};
    const std::string path = BuildUserFilePath("qvx.usr", "quorvex", env);
    EXPECT_EQ(path, dir.path() + "/config/quorvex/qvx.usr");
    EXPECT_TRUE(IsDirectory(dir / "config/quorvex"));
    struct stat st {};
    // Stops the test on failure, since the mode check below would otherwise read a zeroed st.
    ASSERT_EQ(::stat((dir / "config/quorvex").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_FALSE(FileExists(path));  // only the folder is made

    // A second call finds the folder and gives the same path.
    EXPECT_EQ(BuildUserFilePath("qvx.usr", "quorvex", env), path);
}

// Only acc exists beforehand; .config and quorvex below it come from the call. With all three
// values empty the result is "" and no folder is attempted.
TEST(UserFilePath, FallsBackToTheAccountHome) {
    ScratchFolder dir;
    const UserFolderEnvironment env{"", "", dir / "acc"};
    ASSERT_EQ(::mkdir((dir / "acc").c_str(), 0700), 0);
    EXPECT_EQ(BuildUserFilePath("qvx.usr", "quorvex", env), dir.path() + "/acc/.config/quorvex/qvx.usr");
    EXPECT_TRUE(IsDirectory(dir / "acc/.config/quorvex"));
    EXPECT_EQ(BuildUserFilePath("qvx.usr", "quorvex", UserFolderEnvironment{}), "");
}

// The slash inside vendor/quorvex is kept, and each level becomes a folder of its own.
TEST(UserFilePath, FolderNamesOfSeveralLevelsAndNone) {
    ScratchFolder dir;
    const UserFolderEnvironment env{dir.path(), "", ""};
    EXPECT_EQ(BuildUserFilePath("qvx.usr", "vendor/quorvex", env), dir.path() + "/vendor/quorvex/qvx.usr");
    EXPECT_TRUE(IsDirectory(dir / "vendor/quorvex"));
    EXPECT_EQ(BuildUserFilePath("qvx.usr", "", env), dir.path() + "/qvx.usr");
}

// The plain file makes mkdir fail with EEXIST, which MakeFolders lets pass; its closing
// IsDirectory then reports false, and BuildUserFilePath returns the path regardless.
TEST(UserFilePath, AFolderThatCannotBeMadeStillGivesThePath) {
    ScratchFolder dir;
    WriteAll(dir / "quorvex", "a file where the folder should be");
    const UserFolderEnvironment env{dir.path(), "", ""};
    const std::string path = BuildUserFilePath("qvx.usr", "quorvex", env);
    EXPECT_EQ(path, dir.path() + "/quorvex/qvx.usr");
    EXPECT_FALSE(IsDirectory(dir / "quorvex"));
}

// A path of blanks alone is empty once trimmed, so it is refused before stat is called.
TEST(UserFilePath, IsDirectoryTrimsBlanks) {
    ScratchFolder dir;
    EXPECT_TRUE(IsDirectory("  " + dir.path() + " "));
    EXPECT_FALSE(IsDirectory(dir / "missing"));
    EXPECT_FALSE(IsDirectory("   "));
}

}  // namespace
