// Where the settings file lives: the user's configuration folder (the
// XDG configuration folder, normally ~/.config), a folder of the program's
// own in it, and the file in that folder.
#pragma once

#include <string>
#include <string_view>

// What the folder is built from, taken from the process environment by
// SystemUserFolderEnvironment and set directly by tests.
struct UserFolderEnvironment {
    std::string xdgConfigHome;  // $XDG_CONFIG_HOME
    std::string home;           // $HOME
    std::string accountHome;    // home folder of the user's account entry
};
UserFolderEnvironment SystemUserFolderEnvironment();

// The configuration folder: $XDG_CONFIG_HOME when it is an absolute path,
// else $HOME/.config when $HOME is absolute; "" when neither.
std::string UserConfigFolder(const UserFolderEnvironment& env);

// The folder that stands in when there is no configuration folder: the
// account's home folder joined with ".config", so the file is where it
// would be had $HOME been set; "" when the account has none either.
std::string FallbackConfigFolder(const UserFolderEnvironment& env);

// True when path, trimmed of blanks, names an existing folder.
bool IsDirectory(std::string_view path);

// base/folderName/fileName, where base is UserConfigFolder or else
// FallbackConfigFolder. The folder (with any missing parents, new ones
// private to the user) is created when it is missing; a folder that cannot
// be created still gives the path, whose reading then gives the defaults
// and whose writing fails. An empty folderName puts the file in base
// itself; "" when there is no base at all (no settings are kept).
std::string BuildUserFilePath(std::string_view fileName, std::string_view folderName,
                              const UserFolderEnvironment& env);
std::string BuildUserFilePath(std::string_view fileName, std::string_view folderName);
