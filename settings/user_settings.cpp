/*
 * Supplies the default settings and converts separator codes to text and back, with a fallback for
 * unknown values instead of an error.
 */
#include "settings/user_settings.h"

UserSettings DefaultUserSettings() {
    return UserSettings{};  // the member initialisers are the defaults
}

std::string DateSepText(int16_t code) {
    if (code == DateSepCodeDot) return ".";
    if (code == DateSepCodeSlash) return "/";
    return "-";
}

// An unknown code such as 59 gives ",", which ThousSepCode turns into 44, so a round trip yields a
// listed code.
std::string ThousSepText(int16_t code) {
    if (code == ThousSepCodeNone) return "";
    if (code == ThousSepCodeDot) return ".";
    return ",";
}

int16_t DateSepCode(const std::string& sep) {
    if (sep == ".") return DateSepCodeDot;
    if (sep == "/") return DateSepCodeSlash;
    return DateSepCodeDash;
}

int16_t ThousSepCode(const std::string& sep) {
    if (sep.empty()) return ThousSepCodeNone;
    if (sep == ".") return ThousSepCodeDot;
    return ThousSepCodeComma;
}
