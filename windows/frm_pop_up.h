// frmPopUp: a short notice in a small window without a title bar, white
// with dark blue bold text, that closes by itself after its interval or at
// once when any mouse button is released over it. It is modal while shown.
//
// Entry points for the main window:
//
//   PopUp(message, width, height, interval, top, left)
//       Shows the notice and returns when it has closed. Width and height
//       are the window's outer size and top and left its screen position,
//       all in twips; interval is in milliseconds. The program's other
//       windows take no input meanwhile. Every call gets its full interval.
//
//   PopUpCopied(mainWindow)
//       The "Copied" notice of Copy to clipboard, in the interface language:
//       1500 by 300 twips for 2000 ms, 6500 below and 5000 right of the
//       main window's top-left.
#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>

class QLabel;
class QTimer;

void PopUp(const QString& strMessage, int32_t intWidth, int32_t intHeight, int32_t intInterval,
           int32_t intTop, int32_t intLeft);
void PopUpCopied(const QWidget* mainWindow);

class frmPopUp : public QDialog {
    Q_OBJECT
public:
    frmPopUp();

    QLabel* lblMessage;
    QTimer* Timer1;

    // The steps of PopUp up to the modal display.
    void Prepare(const QString& message, int32_t width, int32_t height, int32_t interval, int32_t top,
                 int32_t left);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Timer1_Timer();
    void lblMessage_MouseUp();
    void CloseNotice();
};

// The notice window, once created (for tests); nullptr before the first PopUp.
frmPopUp* PopUpWindow();
