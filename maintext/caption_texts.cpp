#include "maintext/caption_texts.h"

#include "calendar/form_table.h"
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

std::string CalendarOptionName(CalendarKind kind, int16_t language) {
    return CaptionEntry(FormOf(kind).name, language);
}

std::string FirstDateOptionCaption(CalendarKind kind, int16_t language, int16_t hyphen) {
    const DateForm& form = FormOf(kind);
    const std::string_view shape = form.shape[hyphen == 1 ? 1 : 0];
    return CalendarOptionName(kind, language) + " (" +
           (shape.empty() ? std::string(form.Abbreviation()) : CaptionEntry(shape, language)) + ")";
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
