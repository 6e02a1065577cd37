#include "maintext/days_off_dialog_texts.h"

#include "compute/days_off_texts.h"
#include "text/translation.h"

std::string DaysOffCaption(std::string_view english, int16_t language) {
    const std::string& text = Translate(english, language);
    if (!text.empty()) return text;
    const std::string& fallback = Translate(english, 0);
    return fallback.empty() ? std::string(english) : fallback;
}

std::string DaysOffSummaryLine(const DaysOffLoad& load, bool haveFile, int16_t language, DateFormat format) {
    if (!haveFile) return DaysOffCaption("No holiday file.", language);
    return DaysOffSummaryText(load, language, format);
}

std::string HolidayMessageLine(const HolidayMessage& message, int16_t language) {
    return HolidayMessageText(message, language);
}

std::string DaysOffStillBeingReadText(bool holidayFile, bool region, int16_t language) {
    if (region && holidayFile)
        return DaysOffCaption(
            "The holiday file and the region's holidays are still being read. Compute again once they have been read.",
            language);
    if (region)
        return DaysOffCaption("The region's holidays are still being read. Compute again once they have been read.",
                              language);
    return DaysOffCaption("The holiday file is still being read. Compute again once it has been read.", language);
}

std::string RegionChoiceText(const Region& region) {
    std::string text = region.code + " - ";
    if (region.local.find(region.english) != std::string::npos) return text + region.local;
    return text + region.english + " (" + region.local + ")";
}

bool RegionHolidaysUnusable(const DaysOffLoad& load) {
    for (const HolidayMessage& m : load.regionMessages)
        if (m.line <= 0 && (HolidayFileNotUsed(m.kind) || m.kind == HolidayMessageKind::NoHolidays)) return true;
    return false;
}
