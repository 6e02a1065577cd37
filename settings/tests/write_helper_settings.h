// The settings the write helper writes, so that the test that kills it can
// tell a complete file from a broken one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "settings/user_settings.h"

// marker goes into the first date; the pane is paneBytes long, lines with
// commas, CR LF and quotes that all depend on the marker.
inline UserSettings HelperSettings(int64_t marker, size_t paneBytes) {
    UserSettings s;
    s.intLanguage = static_cast<int16_t>(marker % 3);
    s.intSavedDateFormat = static_cast<DateFormat>(marker % 3);
    s.txbFirstDate = std::to_string(marker);
    s.txbDateDiff = "1,000";
    const std::string line = "\"" + std::to_string(marker) + "\", 2024-05-17 CE = 2,460,448 JDN, Friday\r\n";
    s.txbOutput.reserve(paneBytes + line.size());
    while (s.txbOutput.size() < paneBytes) s.txbOutput += line;
    s.txbOutput.resize(paneBytes);
    s.optMonths = marker % 2 == 1;
    return s;
}
