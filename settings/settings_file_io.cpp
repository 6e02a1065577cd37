#include "settings/settings_file_io.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include "calendar/text_utils.h"

namespace {

// Retries a call that a signal interrupted.
template <typename Call>
auto Retry(Call call) {
    for (;;) {
        auto r = call();
        if (r != -1 || errno != EINTR) return r;
    }
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a write replaces: path itself, or the regular file it links to
// (through any number of links). A link that leads nowhere, in a loop or to
// anything but a regular file is an error (errno set).
bool ResolveTarget(const std::string& path, std::string& target) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
        target = path;  // a plain file, or none yet
        return true;
    }
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr) return false;
    target = resolved;
    std::free(resolved);
    if (::stat(target.c_str(), &st) != 0) return false;
    if (!S_ISREG(st.st_mode)) {
        errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        return false;
    }
    return true;
}

// mkstemp's suffix: six letters or digits.
bool IsTempSuffix(std::string_view s) {
    if (s.size() != 6) return false;
    for (char c : s) {
        const bool letterOrDigit = IsAsciiLetter(c) || IsDigit(c);
        if (!letterOrDigit) return false;
    }
    return true;
}

// The temporary file of a save: hidden, and named so that no file a user
// keeps beside the settings (qvx.usr.backup, qvx.usr.240517) looks like one.
std::string TempPrefix(const std::string& name) { return "." + name + ".saving-"; }

// Removes what killed writers left in folder: TempPrefix + a mkstemp suffix,
// a regular file of ours with no other name, not changed for
// StaleTempSeconds. A writer at work keeps its file fresh; anything else in
// the folder is not ours to remove. Failures are ignored.
void RemoveStaleTemps(const std::string& folder, const std::string& name) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const std::string prefix = TempPrefix(name);
    const uid_t me = ::geteuid();
    const int fd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view entryName = entry->d_name;
        if (entryName.size() != prefix.size() + 6 || !entryName.starts_with(prefix) ||
            !IsTempSuffix(entryName.substr(prefix.size()))) {
            continue;
        }
        struct stat st {};
        if (::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(st.st_mode) || st.st_uid != me || st.st_nlink != 1) continue;
        if (now.tv_sec - st.st_mtim.tv_sec <= StaleTempSeconds) continue;
        ::unlinkat(fd, entry->d_name, 0);
    }
    ::closedir(dir);
}

SettingsWriteResult Fail(SettingsWriteStep step, int error) {
    SettingsWriteResult r;
    r.ok = false;
    r.failedStep = step;
    r.error = error;
    return r;
}

}  // namespace

bool ReadBoundedFile(const std::string& path, size_t maxBytes, std::string& bytes) {
    bytes.clear();
    if (path.empty()) return false;
    // O_NONBLOCK keeps a FIFO put in the file's place from hanging the start.
    const int fd = Retry([&] { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK); });
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0 ||
        static_cast<unsigned long long>(st.st_size) > maxBytes) {
        ::close(fd);
        return false;
    }

    // Read at most one byte more than allowed, in case the file grows.
    bytes.resize(static_cast<size_t>(st.st_size) + 1);
    size_t have = 0;
    for (;;) {
        if (have == bytes.size()) {
            if (bytes.size() > maxBytes) break;
            bytes.resize(std::min(bytes.size() * 2 + 4096, maxBytes + 1));
        }
        const ssize_t n = Retry([&] { return ::read(fd, bytes.data() + have, bytes.size() - have); });
        if (n < 0) {
            ::close(fd);
            bytes.clear();
            return false;
        }
        if (n == 0) break;
        have += static_cast<size_t>(n);
    }
    ::close(fd);
    if (have > maxBytes) {
        bytes.clear();
        return false;
    }
    bytes.resize(have);
    return true;
}

SettingsReadResult ReadUserSettingsFile(const std::string& path) {
    SettingsReadResult none;  // Defaults, failedLine 0
    none.settings = DefaultUserSettings();
    std::string bytes;
    if (!ReadBoundedFile(path, MaxUserFileBytes, bytes)) return none;
    return ParseUserSettings(bytes);
}

SettingsFileOps SystemFileOps() {
    SettingsFileOps ops;
    ops.createTemp = [](std::string& pattern) {
        return Retry([&] { return ::mkostemp(pattern.data(), O_CLOEXEC); });
    };
    ops.setMode = [](int fd, mode_t mode) { return Retry([&] { return ::fchmod(fd, mode); }); };
    ops.write = [](int fd, const char* data, size_t size) {
        return Retry([&] { return ::write(fd, data, size); });
    };
    ops.sync = [](int fd) { return Retry([&] { return ::fsync(fd); }); };
    // close is not retried: the descriptor is gone even when it reports EINTR.
    ops.close = [](int fd) { return ::close(fd); };
    ops.rename = [](const std::string& from, const std::string& to) {
        return ::rename(from.c_str(), to.c_str());
    };
    ops.syncFolder = [](const std::string& folder) {
        const int fd = Retry([&] { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
        if (fd < 0) return -1;
        const int r = Retry([&] { return ::fsync(fd); });
        const int saved = errno;
        ::close(fd);
        errno = saved;
        return r;
    };
    ops.remove = [](const std::string& path) { return ::unlink(path.c_str()); };
    return ops;
}

SettingsWriteResult WriteSettingsBytes(const std::string& path, std::string_view bytes,
                                       const SettingsFileOps& ops) {
    if (path.empty() || path.back() == '/') return Fail(SettingsWriteStep::CreateTemp, ENOENT);

    // A linked file is replaced where it lives, so that the link (into a
    // repository of configuration files, say) keeps its meaning.
    std::string target;
    if (!ResolveTarget(path, target)) return Fail(SettingsWriteStep::Link, errno);
    const std::string folder = FolderOf(target);

    std::string temp = folder + "/" + TempPrefix(NameOf(target)) + "XXXXXX";
    const int fd = ops.createTemp(temp);
    if (fd < 0) return Fail(SettingsWriteStep::CreateTemp, errno);

    // Anything that goes wrong from here removes the temporary file; the
    // old settings file has not been touched yet.
    auto abandon = [&](SettingsWriteStep step, int error, bool open) {
        if (open) ops.close(fd);
        ops.remove(temp);
        return Fail(step, error);
    };

    // The user's own, readable by the program whatever the old file's
    // mode was (a file of mode 000 would never be read again), and
    // whatever the umask made of mkstemp's 0600.
    if (ops.setMode(fd, 0600) != 0) return abandon(SettingsWriteStep::CreateTemp, errno, true);

    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ops.write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) return abandon(SettingsWriteStep::Write, errno, true);
        if (n == 0) return abandon(SettingsWriteStep::Write, ENOSPC, true);
        done += static_cast<size_t>(n);
    }
    if (ops.sync(fd) != 0) return abandon(SettingsWriteStep::Sync, errno, true);
    if (ops.close(fd) != 0) return abandon(SettingsWriteStep::Close, errno, false);
    if (ops.rename(temp, target) != 0) return abandon(SettingsWriteStep::Rename, errno, false);
    if (ops.syncFolder(folder) != 0) return Fail(SettingsWriteStep::SyncFolder, errno);

    RemoveStaleTemps(folder, NameOf(target));
    SettingsWriteResult r;
    r.ok = true;
    return r;
}

SettingsWriteResult WriteUserSettingsFile(const std::string& path, const UserSettings& settings,
                                          const SettingsFileOps& ops) {
    return WriteSettingsBytes(path, FormatUserSettings(settings), ops);
}

bool DeleteUserSettingsFile(const std::string& path) {
    if (path.empty()) return true;
    // A link stays, or the next save would put a plain file in its place and
    // the file it leads to would silently stop being updated; that file gets
    // the defaults instead, which read the same as no file.
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        return WriteUserSettingsFile(path, DefaultUserSettings()).ok;
    }
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}
