#include "maintext/caption_texts.h"

#include "text/languages.h"
#include "text/translation.h"
#include "text/utf8_text.h"

std::string CaptionEntry(std::string_view english, int16_t language) {
    const std::string& text = Translate(english, language);
    if (!text.empty() || language == LanguageEnglish) {
        return text;
    }
    return Translate(english, LanguageEnglish);
}

std::string ColonCaption(std::string_view english, int16_t language) {
    return CaptionEntry(english, language) + ":";
}

std::string LowerUnlessGerman(std::string_view english, int16_t language) {
    std::string text = CaptionEntry(english, language);
    InSentenceCase(text, language);
    return text;
}

std::string LowerCaption(std::string_view english, int16_t language) {
    return LowerCaseText(CaptionEntry(english, language));
}

std::string DateOrderCaption(DateFormat format, int16_t language) {
    const std::string year = CaptionEntry("Year", language);
    const std::string month = CaptionEntry("Month", language);
    const std::string day = CaptionEntry("Day", language);
    std::string text;
    switch (format) {
        case MDY:
            text = month + " " + day + " " + year;
            break;
        case DMY:
            text = day + " " + month + " " + year;
            break;
        default:
            text = year + " " + month + " " + day;
            break;
    }
    InSentenceCase(text, language);
    return text;
}

std::string OrdinalCaption(int16_t language, int16_t hyphen) {
    return CaptionEntry("Ordinal date", language) + " (" +
           CaptionEntry(hyphen == 1 ? "yyyy-ddd" : "yyyyddd", language) + ")";
}

std::string CalendarOptionName(CalendarKind kind, int16_t language) {
    switch (kind) {
        case JC:
            return CaptionEntry("Julian Calendar date", language);
        case JDN:
            return CaptionEntry("Julian day number", language);
        case ORD:
            return CaptionEntry("Ordinal date", language);
        case ISO:
            return CaptionEntry("ISO Week date", language);
        case LPW:
            return CaptionEntry("Velmora Leap Week week date", language);
        case LPM:
            return CaptionEntry("Velmora Leap Week month date", language);
        default:
            return CaptionEntry("Common Era date", language);
    }
}

std::string FirstDateOptionCaption(CalendarKind kind, int16_t language, int16_t hyphen) {
    switch (kind) {
        case ORD:
            return OrdinalCaption(language, hyphen);
        case JC:
            return CalendarOptionName(kind, language) + " (JC)";
        case JDN:
            return CalendarOptionName(kind, language) + " (JDN)";
        case ISO:
            return CalendarOptionName(kind, language) + " (ISO)";
        case LPW:
            return CalendarOptionName(kind, language) + " (LPW)";
        case LPM:
            return CalendarOptionName(kind, language) + " (LPM)";
        default:
            return CalendarOptionName(CE, language) + " (CE)";
    }
}

std::string SeparatorSample(DateFormat format, std::string_view separator) {
    const std::string sep(separator);
    switch (format) {
        case MDY:
            return "12" + sep + "31" + sep + "2012";
        case DMY:
            return "31" + sep + "12" + sep + "2012";
        default:
            return "2012" + sep + "12" + sep + "31";
    }
}
