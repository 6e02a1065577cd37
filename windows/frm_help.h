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
//
//   SetHelpLanguage()
//       A loaded window takes the interface language at once (caption,
//       Close and text), not only at its next activation.
#pragma once

#include <QWidget>
#include <functional>

#include "windowrules/help_text.h"
#include "windowrules/window_layout.h"

class QPlainTextEdit;
class QPushButton;

void ShowHelp(QWidget* mainWindow, const QWidget* todayLabel, std::function<void()> focusFirstDate);
void SetHelpLanguage();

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
    // The caption, Close and the text in intLanguage, the text from its start.
    void SetLanguageTexts();
    // Lays the text out in full, so the scroll bar has its true length.
    void LayOutWholeText();
    void Form_Resize();
    void cmdClose_Click();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void PlaceControls(bool resize);
    bool resizing_ = false;
};

// The window, when loaded (for tests).
frmHelp* HelpWindow();
