#include "windows/frm_pop_up.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>

#include "qtsupport/fonts.h"
#include "qtsupport/window_geometry.h"
#include "text/translation.h"

namespace {

QPointer<frmPopUp>& Window() {
    static QPointer<frmPopUp> window;
    return window;
}

}  // namespace

frmPopUp::frmPopUp() : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmPopUp"));
    setWindowTitle(QString());
    setModal(true);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, QColor(0, 0, 192));
    setPalette(palette);

    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setAlignment(Qt::AlignCenter);
    lblMessage->setFont(TahomaFont(9.75, true));
    lblMessage->setAutoFillBackground(true);
    lblMessage->setPalette(palette);
    // The thin single-line border of the notice.
    lblMessage->setFrameShape(QFrame::Box);
    lblMessage->setLineWidth(1);
    lblMessage->installEventFilter(this);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setTimerType(Qt::PreciseTimer);  // each notice its full time, not 5% less
    connect(Timer1, &QTimer::timeout, this, &frmPopUp::Timer1_Timer);
}

void frmPopUp::Prepare(const QString& message, int32_t width, int32_t height, int32_t interval, int32_t top,
                       int32_t left) {
    lblMessage->setText(message);
    SetOuterSizeTwips(this, width, height);
    lblMessage->setGeometry(0, 0, this->width(), this->height());
    MoveOuterTwips(this, left, top);
    Timer1->setInterval(std::max(0, interval));
    Timer1->start();
}

bool frmPopUp::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblMessage && event->type() == QEvent::MouseButtonRelease) {
        lblMessage_MouseUp();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmPopUp::mouseReleaseEvent(QMouseEvent*) { lblMessage_MouseUp(); }

void frmPopUp::Timer1_Timer() { CloseNotice(); }

void frmPopUp::lblMessage_MouseUp() { CloseNotice(); }

void frmPopUp::CloseNotice() {
    Timer1->stop();
    if (isVisible()) done(QDialog::Accepted);
}

frmPopUp* PopUpWindow() { return Window(); }

void PopUp(const QString& strMessage, int32_t intWidth, int32_t intHeight, int32_t intInterval,
           int32_t intTop, int32_t intLeft) {
    if (!Window()) Window() = new frmPopUp();
    frmPopUp* window = Window();
    window->Prepare(strMessage, intWidth, intHeight, intInterval, intTop, intLeft);
    window->exec();
    window->Timer1->stop();
}

void PopUpCopied(const QWidget* mainWindow) {
    const TwipsRect main = OuterTwips(mainWindow);
    const int32_t top = int32_t(std::clamp<int64_t>(int64_t(main.top) + 6500, INT32_MIN, INT32_MAX));
    const int32_t left = int32_t(std::clamp<int64_t>(int64_t(main.left) + 5000, INT32_MIN, INT32_MAX));
    // In the interface language; English for one without texts of its own.
    const std::string& copied = Translate("Copied", intLanguage);
    PopUp(QString::fromStdString(copied.empty() ? Translate("Copied", 0) : copied), 1500, 300, 2000, top,
          left);
}
