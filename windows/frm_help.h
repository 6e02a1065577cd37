// frmHelp: the help text in the interface language, in a resizable window
// that stays open beside the main window.
//
// Entry point for the main window:
//
//   ShowHelp(mainWindow, todayLabel)
//       cmdHelp's click. A minimized help window is restored; otherwise it
//       is shown without blocking the main window, loaded first when it is
//       not loaded. At load it takes the main window's left edge and width,
//       its top lies 425 twips above the top of todayLabel
//       (lblTodaysDate(0); nullptr counts as the main window's top edge) and
//       its bottom 125 twips above the main window's bottom. Its Close button
//       hides it and calls focusFirstDate (the main window gives its first
//       date field the focus).
#pragma once

#include <QWidget>
#include <functional>

#include "windowrules/help_text.h"
#include "windowrules/window_layout.h"

class QPlainTextEdit;
class QPushButton;

void ShowHelp(QWidget* mainWindow, const QWidget* todayLabel, std::function<void()> focusFirstDate);

class frmHelp : public QWidget {
    Q_OBJECT
public:
    frmHelp(QWidget* mainWindow, const QWidget* todayLabel);

    // Called by Close.
    std::function<void()> focusFirstDate;

    QPlainTextEdit* txbMsg;
    QPushButton* cmdClose;
    HelpTexts strHelpText;
    TwipsRect loadPlacement;  // where the load put the window

    void Form_Activate();
    void Form_Resize();
    void cmdClose_Click();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void PlaceControls(bool resize);
    void LayOutWholeText();
    bool resizing_ = false;
};

// The window, when loaded (for tests).
frmHelp* HelpWindow();
