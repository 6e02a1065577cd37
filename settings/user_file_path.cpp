/*
 * Turns the user's environment into the settings file's path: it picks a base folder, creates the
 * program's folder below it and appends the file name. The account home is used only when neither
 * $XDG_CONFIG_HOME nor $HOME is absolute. Pieces are put together by Join, which keeps the slashes
 * between them single. No state is held between calls, so the environment is read afresh whenever
 * the caller passes none.
 */
#include "settings/user_file_path.h"

#include "calendar/text_utils.h"

#include <cerrno>
#include <cstdlib>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace {

// getenv gives null for an unset variable, which must not reach the std::string constructor; unset
// and empty thus look the same to callers.
std::string FromEnv(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

bool IsAbsolute(std::string_view p) { return !p.empty() && p.front() == '/'; }

// Joins two path pieces with exactly one "/" between them.
std::string Join(std::string_view base, std::string_view name) {
    // Stopping at one character keeps the root: "/" with ".config" gives "/.config", while
    // "/x/conf//" with an empty name gives "/x/conf".
    std::string out(base);
    while (out.size() > 1 && out.back() == '/') out.pop_back();
    while (!name.empty() && name.front() == '/') name.remove_prefix(1);
    if (name.empty()) return out;
    if (out.empty() || out.back() != '/') out.push_back('/');
    out.append(name);
    return out;
}

// Creates path and its missing parents, each new folder with mode 0700.
bool MakeFolders(const std::string& path) {
    if (IsDirectory(path)) return true;
    std::vector<size_t> cuts;
    // Starting at 1 skips the leading slash, and a doubled slash gives one cut: "/a/b" is cut at 2
    // and 4, giving "/a", then "/a/b".
    for (size_t i = 1; i < path.size(); ++i) {
        if (path[i] == '/' && path[i - 1] != '/') cuts.push_back(i);
    }
    cuts.push_back(path.size());
    for (size_t cut : cuts) {
        const std::string part = path.substr(0, cut);
        if (IsDirectory(part)) continue;
        // EEXIST is tolerated because another process may create the folder after the check above.
        // A plain file of that name passes here too, so the final IsDirectory decides.
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return IsDirectory(path);
}

}  // namespace

UserFolderEnvironment SystemUserFolderEnvironment() {
    UserFolderEnvironment env;
    env.xdgConfigHome = FromEnv("XDG_CONFIG_HOME");
    env.home = FromEnv("HOME");
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when it has no figure, hence the fixed size.
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    struct passwd entry {};
    struct passwd* found = nullptr;
    // A user without an entry gives 0 with found left null, so both are tested. pw_dir points into
    // buffer and is copied before that goes.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir) {
        env.accountHome = found->pw_dir;
    }
    return env;
}

std::string UserConfigFolder(const UserFolderEnvironment& env) {
    if (IsAbsolute(env.xdgConfigHome)) return Join(env.xdgConfigHome, "");
    if (IsAbsolute(env.home)) return Join(env.home, ".config");
    return "";
}

std::string FallbackConfigFolder(const UserFolderEnvironment& env) {
    if (IsAbsolute(env.accountHome)) return Join(env.accountHome, ".config");
    return "";
}

bool IsDirectory(std::string_view path) {
    path = TrimView(path, TrimOf::Spaces);
    if (path.empty()) return false;
    struct stat st {};
    // stat follows symbolic links, so a link to a folder counts as one.
    return ::stat(std::string(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string BuildUserFilePath(std::string_view fileName, std::string_view folderName,
                              const UserFolderEnvironment& env) {
    std::string base = UserConfigFolder(env);
    if (base.empty()) base = FallbackConfigFolder(env);
    if (base.empty()) return "";
    const std::string folder = Join(base, folderName);
    MakeFolders(folder);
    return Join(folder, fileName);
}

std::string BuildUserFilePath(std::string_view fileName, std::string_view folderName) {
    return BuildUserFilePath(fileName, folderName, SystemUserFolderEnvironment());
}
