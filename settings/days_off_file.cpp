#include "settings/days_off_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

std::string DaysOffFilePath(const std::string& userSettingsFile) {
    const size_t slash = userSettingsFile.rfind('/');
    if (slash == std::string::npos) return DaysOffFileName;
    return userSettingsFile.substr(0, slash + 1) + DaysOffFileName;
}

DaysOffSettings ParseDaysOffSettings(std::string_view text) {
    DaysOffSettings settings;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string_view key = line.substr(0, equals);
        const std::string_view value = line.substr(equals + 1);
        if (key == "weekend") {
            uint8_t weekend = DefaultWeekend;
            settings.weekend =
                ParseWeekendDays(value, weekend) && IsUsableWeekend(weekend) ? weekend : DefaultWeekend;
        } else if (key == "holidays") {
            settings.holidayFile.assign(value);
        }
    }
    return settings;
}

std::string FormatDaysOffSettings(const DaysOffSettings& settings) {
    std::string text = "weekend=" + FormatWeekendDays(settings.weekend) + "\n";
    const bool keepable = settings.holidayFile.find_first_of("\r\n") == std::string::npos;
    text += "holidays=" + (keepable ? settings.holidayFile : std::string()) + "\n";
    return text;
}

DaysOffSettings ReadDaysOffFile(const std::string& path) {
    std::string bytes;
    if (!ReadBoundedFile(path, MaxDaysOffFileBytes, bytes)) return DaysOffSettings{};
    return ParseDaysOffSettings(bytes);
}

SettingsWriteResult WriteDaysOffFile(const std::string& path, const DaysOffSettings& settings,
                                     const SettingsFileOps& ops) {
    return WriteSettingsBytes(path, FormatDaysOffSettings(settings), ops);
}

bool DeleteDaysOffFile(const std::string& path) {
    if (path.empty()) return true;
    // A link stays, as the settings file's does: the next write goes where
    // it leads.
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        return WriteDaysOffFile(path, DaysOffSettings{}).ok;
    }
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}
