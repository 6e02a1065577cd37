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
