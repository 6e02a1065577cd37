#include "maintext/days_off_texts.h"

#include <initializer_list>
#include <vector>

#include "calendar/date_format.h"
#include "text/translation.h"

namespace {

// "%1" .. "%9" replaced by the texts in order.
std::string Fill(std::string_view pattern, std::initializer_list<std::string> texts) {
    const std::vector<std::string> args(texts);
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const size_t n = size_t(pattern[i + 1] - '1');
            if (n < args.size()) {
                out += args[n];
                ++i;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

std::string Count(size_t n) { return SeparateThousands(std::to_string(n), strThousSep); }

std::string CeDate(int32_t jdn, DateFormat format) {
    EuroDate d;
    d.Jdn = jdn;
    d.Calendar = LetterGregorian;
    JdnToEuroDate(d);
    return FormatEuroDate(d, format, strDateSep, strThousSep, 0);
}

}  // namespace

std::string DaysOffCaption(std::string_view english, int16_t language) {
    const std::string& text = Translate(english, language);
    if (!text.empty()) return text;
    const std::string& fallback = Translate(english, 0);
    return fallback.empty() ? std::string(english) : fallback;
}

std::string DaysOffSummaryLine(const DaysOffLoad& load, bool haveFile, int16_t language,
                               DateFormat format) {
    if (!haveFile) return DaysOffCaption("No holiday file.", language);
    if (load.oneOffCount == 0 && load.yearlyCount == 0 && load.ruleCount == 0)
        return DaysOffCaption("The holiday file holds no holidays.", language);
    std::string line;
    const auto add = [&line](const std::string& part) {
        if (!line.empty()) line += ", ";
        line += part;
    };
    if (load.oneOffCount == 1) {
        add(Fill(DaysOffCaption("1 holiday on %1", language), {CeDate(load.firstJdn, format)}));
    } else if (load.oneOffCount > 1) {
        add(Fill(DaysOffCaption("%1 holidays from %2 to %3", language),
                 {Count(load.oneOffCount), CeDate(load.firstJdn, format), CeDate(load.lastJdn, format)}));
    }
    if (load.yearlyCount == 1) {
        add(DaysOffCaption("1 holiday every year", language));
    } else if (load.yearlyCount > 1) {
        add(Fill(DaysOffCaption("%1 holidays every year", language), {Count(load.yearlyCount)}));
    }
    if (load.ruleCount == 1) {
        add(DaysOffCaption("1 holiday by a yearly rule", language));
    } else if (load.ruleCount > 1) {
        add(Fill(DaysOffCaption("%1 holidays by yearly rules", language), {Count(load.ruleCount)}));
    }
    return line + ".";
}

std::string HolidayMessageLine(const HolidayMessage& message, int16_t language) {
    const std::string text = DaysOffCaption(EnglishHolidayMessage(message.kind), language);
    if (message.line <= 0) return text;
    return Fill(DaysOffCaption("Line %1: %2", language), {std::to_string(message.line), text});
}
