// The captions and tool tips of the main window and of the dialog that
// asks which field to clear, in the interface language.
#include "mainwindow/accessibility.h"
#include "maintext/caption_texts.h"
#include "mainwindow/calendar_options.h"
#include "mainwindow/click_label.h"
#include "mainwindow/frm_clear_one_text_box.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/input_area.h"
#include "mainwindow/options_area.h"
#include "mainwindow/output_area.h"
#include "mainwindow/right_column.h"
#include "mainwindow/today_panel.h"
#include "text/translation.h"

void frmMain::SetLanguageDependentText() {
    const int16_t language = intLanguage;
    optionsArea->SetCaptions(language);
    inputArea->SetCaptions(language, HyphenValue());
    rightColumn->SetCaptions(language);
    outputArea->SetCaptions(language);
    SetOrdinalCaption();
    rightColumn->todayPanel->SetToolTipText(
        QString::fromStdString(CaptionEntry("Click to change calendar", language)));
    lblOnlineDocumentation->setText(QStringLiteral("Online user manual"));
    // The longer captions of other languages need the box further left.
    outputArea->PlaceSaveOutput(language == LanguageEnglish ? 9050 : 8000);

    clearOneTextBoxLanguage_ = language;
    if (clearOneTextBox_ != nullptr) {
        clearOneTextBox_->SetCaptions(language);
    }
    if (auxiliary.setMonthDisplayCaptions) {
        auxiliary.setMonthDisplayCaptions();
    }
    SetAccessibleNames(*this);
}

void frmMain::SetOrdinalCaption() {
    inputArea->firstDateOptions->SetOrdinalCaption(intLanguage, HyphenValue());
}
