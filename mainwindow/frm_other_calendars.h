// frmOtherCalendars: the window behind "Other calendars...": the first date
// field's date in every form of the table of date forms, one row each (the
// form's name, its text, its long form), following the field as it and its
// form change. A date typed into a row goes into the first field, in the
// field's form, with Enter or "Use as first date"; a text that is no date
// of the row's form gives the usual validation message. "Copy" copies one
// row, "Copy all" every row; both show the "Copied" notice.
//
// Keyboard: Tab goes row by row (text, then Copy), then Use as first date,
// Copy all and Close; Enter in a row's text applies that row, Ctrl+Shift+C
// copies every row, Escape closes the window.
#pragma once

#include <QWidget>
#include <cstdint>
#include <vector>

#include "maintext/other_calendars.h"

class QLabel;
class QLineEdit;
class QPushButton;
class frmMain;

class frmOtherCalendars : public QWidget {
    Q_OBJECT
public:
    explicit frmOtherCalendars(frmMain* main);

    QLabel* lblStatus;
    QLabel* lblLongFormHeading;
    // One each for every row of the table of date forms, in its order.
    std::vector<QLabel*> lblFormName;
    std::vector<QLineEdit*> txbFormText;
    std::vector<QLabel*> lblLongForm;
    std::vector<QPushButton*> cmdCopyRow;
    QPushButton* cmdUseAsFirstDate;
    QPushButton* cmdCopyAll;
    QPushButton* cmdClose;

    // The captions in language, and the rows again.
    void SetCaptions(int16_t language);
    // The rows for the first field as it stands.
    void Refresh();
    const OtherCalendarsView& View() const { return view_; }

    // Puts row's text into the first field (the row last focused for the
    // button).
    void ApplyRow(size_t row);
    void cmdUseAsFirstDate_Click();
    void CopyRow(size_t row);
    void cmdCopyAll_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    frmMain* main_;
    int16_t language_ = 0;
    size_t currentRow_ = 0;
    OtherCalendarsView view_;
};

// The window, created on first use and shown (raised when open).
frmOtherCalendars* ShowOtherCalendars(frmMain& main);
// The window once created, else nullptr.
frmOtherCalendars* OtherCalendarsWindow(const frmMain& main);
