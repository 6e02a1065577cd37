// frmLargeDisplay, the enlarged copy of the main window's output pane, and
// the three buttons under that pane.
//
// Entry points for the main window (txbOutput is its output pane; its text
// counts a line end as CR LF, the other texts here too):
//
//   cmdCopyToClipboard_Click(txbOutput, mainWindow)
//       The clipboard gets the pane's selection, or its whole text when
//       nothing is selected; the selection is cleared and the "Copied"
//       notice is shown (modal, 2 s).
//
//   cmdEnlarge_Click(txbOutput, mainWindow, enlargeCaption, setTheFocus)
//       Trims blanks from both ends of the pane's text. An empty pane gives
//       the "The output window is empty." message and then setTheFocus();
//       otherwise frmLargeDisplay opens beside the main window with a copy
//       of the pane's text, titled enlargeCaption.
//
//   ShowLargeDisplay(mainWindow, text, caption)
//       Opens frmLargeDisplay with text (the geometry, icon and caption
//       steps of Enlarge), without the checks on the pane.
//
//   SetLargeDisplayLanguage(caption)
//       A loaded window takes the interface language at once: caption
//       (Enlarge's) as its title, its two buttons in intLanguage.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

class QPlainTextEdit;
class QPushButton;

void cmdCopyToClipboard_Click(QPlainTextEdit* txbOutput, const QWidget* mainWindow);
void cmdEnlarge_Click(QPlainTextEdit* txbOutput, const QWidget* mainWindow, const QString& enlargeCaption,
                      const std::function<void()>& setTheFocus);
void ShowLargeDisplay(const QWidget* mainWindow, const QString& text, const QString& caption);
void SetLargeDisplayLanguage(const QString& caption);

// The pane's text and selection as the clipboard gets them: CR LF line ends.
QString PaneText(const QPlainTextEdit* pane);
QString PaneSelection(const QPlainTextEdit* pane);

class frmLargeDisplay : public QWidget {
    Q_OBJECT
public:
    frmLargeDisplay();

    QPlainTextEdit* txbOutput;
    QPushButton* cmdCopyToClipboard;
    QPushButton* cmdClose;

    void SetText(const QString& text);
    // The two buttons' captions in intLanguage (the copy button keeps its
    // rule's width, or grows to a longer caption).
    void SetLanguageTexts();
    void Form_Activate();
    void Form_Resize();
    void SetCopyToClipboardButton();
    void cmdCopyToClipboard_Click();
    void cmdClose_Click();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    int64_t SelectionLength() const;
    // The copy button at the width its rule gives, or at its caption's own
    // width when the caption needs more.
    void SetCopyWidth(int32_t twips);
    int32_t SmallestWidth() const;
    int32_t copyRuleWidth_ = 3500;
    bool resizing_ = false;
};

// The window, when loaded (for tests); nullptr before the first Enlarge and
// after it was closed from its title bar.
frmLargeDisplay* LargeDisplayWindow();
