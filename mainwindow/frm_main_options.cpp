// What the options of the main window do when they become selected. Each
// runs when its control changes state, whether the user clicked it or the
// program set it (start-up, Reset, putting a calendar option back).
#include <QPlainTextEdit>

#include "calendar/date_record.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/options_area.h"
#include "mainwindow/output_area.h"

void frmMain::OnDateFormatChosen(DateFormat format) {
    optionsArea->SetSeparatorSamples(format);
    // Texts typed in the old order would be misread in the new one.
    ClearDateFields();
    ShowTodaysDate();
}

void frmMain::OnDateSeparatorChosen(const QString& separator) {
    strDateSep = separator.toStdString();
    ClearDateFields();
    ShowTodaysDate();
}

void frmMain::OnThousandsSeparatorChosen(const QString& separator) {
    strThousSep = separator.toStdString();
    SetTheFocus();
}

void frmMain::OnUnitChosen(bool days) {
    // Months are counted without the day-counting rules.
    optionsArea->SetDayCountingVisible(days);
    SetTheFocus();
}

void frmMain::OnClearField(InputField field) {
    SetFieldText(field, "");
    SetTheFocus();
}

void frmMain::cmdClearOutputWindow_Click() {
    outputArea->txbOutput->clear();
    SetTheFocus();
}
