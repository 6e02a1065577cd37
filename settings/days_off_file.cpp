#include "settings/days_off_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "calendar/text_utils.h"
#include "workdays/regions.h"

std::string DaysOffFilePath(const std::string& userSettingsFile) {
    const size_t slash = userSettingsFile.rfind('/');
    if (slash == std::string::npos) return DaysOffFileName;
    return userSettingsFile.substr(0, slash + 1) + DaysOffFileName;
}

namespace {

constexpr std::string_view kEscapedHolidaysKey = "holidays-escaped";

bool NeedsEscape(std::string_view name) { return name.find_first_of("\r\n") != std::string_view::npos; }

std::string Escape(std::string_view name) {
    std::string out;
    out.reserve(name.size() + 8);
    for (const char c : name) {
        if (c == '\r') {
            out += "%0D";
        } else if (c == '\n') {
            out += "%0A";
        } else if (c == '%') {
            out += "%25";
        } else {
            out += c;
        }
    }
    return out;
}

int HexValue(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Every "%" followed by two hex digits; false for any other "%".
bool Unescape(std::string_view text, std::string& out) {
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        if (text.size() - i < 3) return false;
        const int high = HexValue(text[i + 1]), low = HexValue(text[i + 2]);
        if (high < 0 || low < 0) return false;
        out += char(high * 16 + low);
        i += 2;
    }
    return true;
}

}  // namespace

DaysOffSettings ParseDaysOffSettings(std::string_view text) {
    DaysOffSettings settings;
    while (!text.empty()) {
        const std::string_view line = TakeLine(text, LineEnds::LfOrCrLf);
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
        } else if (key == kEscapedHolidaysKey) {
            std::string name;
            if (Unescape(value, name)) settings.holidayFile = std::move(name);
        } else if (key == "region") {
            settings.region = IsRegionCode(value) ? std::string(value) : std::string();
        } else if (key == "roll") {
            settings.roll = RollRuleNamed(value).value_or(RollRule::None);
        }
    }
    return settings;
}

std::string FormatDaysOffSettings(const DaysOffSettings& settings) {
    std::string text = "weekend=" + FormatWeekendDays(settings.weekend) + "\n";
    if (NeedsEscape(settings.holidayFile)) {
        text += std::string(kEscapedHolidaysKey) + "=" + Escape(settings.holidayFile) + "\n";
    } else {
        text += "holidays=" + settings.holidayFile + "\n";
    }
    if (!settings.region.empty()) text += "region=" + settings.region + "\n";
    if (settings.roll != RollRule::None) text += "roll=" + std::string(RollRuleOf(settings.roll).name) + "\n";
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
