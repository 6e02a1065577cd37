/*
 * Hands a complete set of options and texts to the window, one sink member at a time.
 * ApplyReadSettings chooses between the file's values and ApplyDefaultOptions. The two use
 * different orders, because saved texts must survive the selections made around them, while the
 * defaults end with empty fields. Nothing is returned or kept here.
 */
#include "settings/apply_settings.h"

namespace {

template <typename Member, typename... Args>
void Call(const Member& member, Args&&... args) {
    // Calling an empty std::function throws, so the test lets a sink fill only the members it
    // needs.
    if (member) member(std::forward<Args>(args)...);
}

}  // namespace

void ApplyDefaultOptions(const SettingsSink& sink, int16_t language) {
    const UserSettings d = DefaultUserSettings();
    // The language comes from the argument, not from the default settings in d.
    Call(sink.setLanguage, language);
    Call(sink.selectDateFormat, d.intSavedDateFormat);
    Call(sink.selectDateSeparator, d.intSavedDateSepCode);
    Call(sink.selectThousandsSeparator, d.intSavedThousSepCode);
    Call(sink.setTodayCal, d.intTodayCal);
    Call(sink.selectFirstCal, d.intFirstCal);
    Call(sink.selectSecondCal, d.intSecondCal);
    Call(sink.selectUnit, d.optMonths);
    Call(sink.setCheckBox, SettingsCheckBox::IncludeFirstDate, d.chkIncludeFirstDate);
    Call(sink.setCheckBox, SettingsCheckBox::IncludeWeekends, d.chkIncludeWeekends);
    Call(sink.setCheckBox, SettingsCheckBox::Verbose, d.chkVerbose);
    Call(sink.setCheckBox, SettingsCheckBox::Hyphen, d.chkHyphen);
    Call(sink.setCheckBox, SettingsCheckBox::SaveOutput, d.chkSaveOutput);
    Call(sink.setMonthDisplayOptions, d.monthDisplay);
    // The texts are cleared last, so the fields end up empty whatever the selections before did to
    // them.
    Call(sink.setText, SettingsText::FirstDate, std::string_view{});
    Call(sink.setText, SettingsText::DateDiff, std::string_view{});
    Call(sink.setText, SettingsText::SecondDate, std::string_view{});
    Call(sink.setText, SettingsText::Output, std::string_view{});
}

void ApplyReadSettings(const SettingsReadResult& result, const SettingsSink& sink, int16_t defaultLanguage) {
    // With this outcome the settings in result are ignored altogether.
    if (result.outcome == SettingsReadOutcome::Defaults) {
        ApplyDefaultOptions(sink, defaultLanguage);
        return;
    }
    const UserSettings& s = result.settings;
    // defaultLanguage plays no part from here on.
    Call(sink.setLanguage, s.intLanguage);
    Call(sink.setTodayCal, s.intTodayCal);

    Call(sink.setCheckBox, SettingsCheckBox::IncludeFirstDate, s.chkIncludeFirstDate);
    Call(sink.setCheckBox, SettingsCheckBox::IncludeWeekends, s.chkIncludeWeekends);
    Call(sink.setCheckBox, SettingsCheckBox::Verbose, s.chkVerbose);
    Call(sink.setCheckBox, SettingsCheckBox::Hyphen, s.chkHyphen);
    Call(sink.setCheckBox, SettingsCheckBox::SaveOutput, s.chkSaveOutput);

    Call(sink.setMonthDisplayOptions, s.monthDisplay);

    // Selected after the texts, a changed format would wipe a restored "2024-05-17".
    Call(sink.selectDateFormat, s.intSavedDateFormat);
    Call(sink.selectDateSeparator, s.intSavedDateSepCode);

    // The views point into result, so a sink that keeps a text beyond the call must copy it.
    Call(sink.setText, SettingsText::FirstDate, std::string_view{s.txbFirstDate});
    Call(sink.setText, SettingsText::DateDiff, std::string_view{s.txbDateDiff});
    Call(sink.setText, SettingsText::SecondDate, std::string_view{s.txbSecondDate});
    Call(sink.setText, SettingsText::Output, std::string_view{s.txbOutput});
    // Must follow the output text, since the caret goes behind what was just set.
    Call(sink.outputCaretToEnd);

    Call(sink.selectThousandsSeparator, s.intSavedThousSepCode);
    Call(sink.selectFirstCal, s.intFirstCal);
    Call(sink.selectSecondCal, s.intSecondCal);

    Call(sink.selectUnit, s.optMonths);
}
