// Small helpers shared by the settings tests: a private scratch folder,
// whole-file reads and writes, and settings files built line by line.
#pragma once

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "settings/user_settings.h"

// A fresh folder under $TMPDIR (or /tmp), removed with its contents.
class ScratchFolder {
public:
    ScratchFolder() {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/qvx-settings-XXXXXX";
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~ScratchFolder() {
        if (!path_.empty()) RemoveTree(path_);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

    // Names of the entries in the folder, sorted.
    std::vector<std::string> Entries() const { return ListFolder(path_); }

    static std::vector<std::string> ListFolder(const std::string& path) {
        std::vector<std::string> names;
        if (DIR* d = ::opendir(path.c_str())) {
            while (dirent* e = ::readdir(d)) {
                const std::string n = e->d_name;
                if (n != "." && n != "..") names.push_back(n);
            }
            ::closedir(d);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    static void RemoveTree(const std::string& path) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) return;
        if (S_ISDIR(st.st_mode)) {
            ::chmod(path.c_str(), 0700);
            for (const std::string& n : ListFolder(path)) RemoveTree(path + "/" + n);
            ::rmdir(path.c_str());
        } else {
            ::unlink(path.c_str());
        }
    }
    std::string path_;
};

inline std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline bool FileExists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

inline void WriteAll(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Lines joined, each ended by CR LF.
inline std::string FileOf(std::initializer_list<std::string> lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\r\n";
    return out;
}

// The file the program writes with the defaults and nothing typed.
inline const std::string kDefaultsFile =
    "0\r\n2,45,44\r\n0,0,0\r\n0\r\n1\r\n1\r\n1\r\n1\r\n\"Sun\"\r\n\"CE\"\r\n"
    "\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n0\r\n";

// An output pane of many lines as Compute leaves it, with commas, CR LF
// line ends, and a few characters a user might have typed into it.
inline std::string ManyLinePane(int lines) {
    std::string pane;
    for (int i = 0; i < lines; ++i) {
        pane += "2024-05-17 CE = 2,460,448 JDN, Friday (line " + std::to_string(i) + ")\r\n";
    }
    pane += "typed: \"quoted\", a lone \"\" pair, a\nLF and a\rCR, tab\there, trailing blanks   ";
    return pane;
}

// Settings with every value away from its default.
inline UserSettings RichSettings() {
    UserSettings s;
    s.intLanguage = 1;
    s.intSavedDateFormat = DMY;
    s.intSavedDateSepCode = DateSepCodeDot;
    s.intSavedThousSepCode = ThousSepCodeNone;
    s.intTodayCal = LPW;
    s.intFirstCal = ISO;
    s.intSecondCal = LPM;
    s.chkIncludeFirstDate = 1;
    s.chkIncludeWeekends = 0;
    s.chkVerbose = 0;
    s.chkHyphen = 0;
    s.chkSaveOutput = 1;
    s.monthDisplay.optMonday = true;
    s.monthDisplay.optJulian = true;
    s.txbFirstDate = "17.05.2024";
    s.txbDateDiff = "1,000";
    s.txbSecondDate = "2024W203";
    s.txbOutput = ManyLinePane(40);
    s.optMonths = true;
    return s;
}
