// Reading, replacing and deleting the settings file on disk.
//
// The writer never leaves a truncated or empty file behind: it writes a
// temporary file in the same folder, flushes it to the disk, and renames it
// over the old file, so a reader (or the next start after a crash or a full
// disk) sees either the complete old file or the complete new one. A
// settings file that is a symbolic link is written through it: the file the
// link leads to is replaced in its own folder, and the link stays.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "settings/settings_file_format.h"
#include "settings/user_settings.h"

// The settings of a file; any failure to open or read it, a file that is no
// regular file or is larger than MaxUserFileBytes gives Defaults.
SettingsReadResult ReadUserSettingsFile(const std::string& path);

// The whole of a regular file of at most maxBytes (a link is followed; a
// FIFO, a folder or a larger file is refused). False, bytes empty, when the
// file cannot be read so.
bool ReadBoundedFile(const std::string& path, size_t maxBytes, std::string& bytes);

// The file-system calls the writer makes, in this order, with POSIX results
// (-1 and errno on failure). Tests replace single calls to fail them.
struct SettingsFileOps {
    // Creates and opens a new file from a mkstemp pattern (the pattern is
    // changed into the name); returns the descriptor.
    std::function<int(std::string& pattern)> createTemp;
    std::function<int(int fd, mode_t mode)> setMode;
    std::function<ssize_t(int fd, const char* data, size_t size)> write;
    std::function<int(int fd)> sync;
    std::function<int(int fd)> close;
    std::function<int(const std::string& from, const std::string& to)> rename;
    // Flushes the folder entry of the renamed file.
    std::function<int(const std::string& folder)> syncFolder;
    std::function<int(const std::string& path)> remove;
};
SettingsFileOps SystemFileOps();

// The age from which a temporary file beside the settings file counts as
// left behind: far longer than any write takes.
inline constexpr int StaleTempSeconds = 60;

enum class SettingsWriteStep : int16_t {
    None,        // written
    Link,        // the path is a link that leads to no regular file
    CreateTemp,  // no temporary file could be made (no folder, no right)
    Write,       // writing it failed (disk full, file size limit)
    Sync,        // flushing it to the disk failed
    Close,
    Rename,      // the old file could not be replaced
    SyncFolder,  // the new file is in place, but its folder entry may not
                 // have reached the disk
};

struct SettingsWriteResult {
    bool ok = false;
    SettingsWriteStep failedStep = SettingsWriteStep::None;
    int error = 0;  // errno of the failed step
};

// Writes FormatUserSettings (settings) as path, or as the file path links
// to, with mode 0600 whatever the old file's mode was. On any failure before
// the rename the old file is untouched and the temporary file is removed.
// After a successful write, temporary files of the same name pattern
// (.<name>.saving-XXXXXX) that a killed writer left behind, older than
// StaleTempSeconds and our own, are removed.
SettingsWriteResult WriteUserSettingsFile(const std::string& path, const UserSettings& settings,
                                          const SettingsFileOps& ops = SystemFileOps());
// The same for bytes already formatted.
SettingsWriteResult WriteSettingsBytes(const std::string& path, std::string_view bytes,
                                       const SettingsFileOps& ops = SystemFileOps());

// Reset: deletes the file. True when it is gone, also when it never was. A
// link is kept and the file it leads to gets the defaults (false when that
// write fails).
bool DeleteUserSettingsFile(const std::string& path);
