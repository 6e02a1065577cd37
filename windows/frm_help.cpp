#include "windows/frm_help.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextBlock>

#include "text/translation.h"
#include "qtsupport/line_ends.h"
#include "qtsupport/window_activation.h"
#include "qtsupport/fonts.h"
#include "qtsupport/screen_fit.h"
#include "qtsupport/window_geometry.h"

namespace {

QPointer<frmHelp>& Window() {
    static QPointer<frmHelp> window;
    return window;
}

// A language without texts of its own (a number outside the table from the
// settings file) gets the English ones.
int16_t Language() { return IsLanguage(intLanguage) ? intLanguage : LanguageEnglish; }

QString Tr(const char* english) { return QString::fromStdString(Translate(english, Language())); }

}  // namespace

void ShowHelp(QWidget* mainWindow, const QWidget* todayLabel, std::function<void()> focusFirstDate) {
    if (Window()) Window()->focusFirstDate = std::move(focusFirstDate);
    if (Window() && Window()->isMinimized()) {
        Window()->showNormal();
        return;
    }
    const bool load = !Window();
    if (load) {
        Window() = new frmHelp(mainWindow, todayLabel);
        Window()->focusFirstDate = std::move(focusFirstDate);
    }
    Window()->show();
    // The frame of a window shown for the first time is known only now.
    if (load && mainWindow) SetOuterTwips(Window(), Window()->loadPlacement);
    if (load) KeepOnScreen(Window());
    Window()->raise();
    Window()->activateWindow();
}

frmHelp* HelpWindow() { return Window(); }

void SetHelpLanguage() {
    if (!Window()) return;
    Window()->SetLanguageTexts();
    Window()->LayOutWholeText();
}

frmHelp::frmHelp(QWidget* mainWindow, const QWidget* todayLabel) : QWidget(nullptr, Qt::Window) {
    setObjectName(QStringLiteral("frmHelp"));
    setFont(TahomaFont(9.75));

    txbMsg = new QPlainTextEdit(this);
    txbMsg->setObjectName(QStringLiteral("txbMsg"));
    txbMsg->setReadOnly(true);
    txbMsg->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette palette = txbMsg->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    txbMsg->setPalette(palette);
    cmdClose = new QPushButton(this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    PlaceTwips(txbMsg, 210, 105, 8205, 4545);
    PlaceTwips(cmdClose, 3570, 4830, 1425, 330);
    SetOuterMinimumSizeTwips(this, HelpMinWidth, HelpMinHeight);
    connect(cmdClose, &QPushButton::clicked, this, &frmHelp::cmdClose_Click);

    // Load.
    FillHelpTexts(strHelpText);
    if (mainWindow) {
        const TwipsRect main = OuterTwips(mainWindow);
        int32_t anchor = main.top;
        if (todayLabel) {
            // The label's offset in the main window's client area, as the
            // frames that hold it add up.
            anchor = int32_t(int64_t(main.top) +
                             Twips(mainWindow, todayLabel->mapTo(mainWindow, QPoint(0, 0)).y()));
        }
        loadPlacement = HelpPlacement(main, anchor);
        SetOuterTwips(this, loadPlacement);
        setWindowIcon(mainWindow->windowIcon());
    } else {
        SetOuterSizeTwips(this, 8700, 5700);
    }
}

bool frmHelp::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && ActivatedFromOtherWindow(this)) {
        Form_Activate();
    }
    if (event->type() == QEvent::Show || event->type() == QEvent::Move || event->type() == QEvent::Resize) {
        SetOuterMinimumSizeTwips(this, HelpMinWidth, HelpMinHeight);
    }
    return QWidget::event(event);
}

void frmHelp::SetLanguageTexts() {
    setWindowTitle(QStringLiteral("Quorvex ") + Tr("Help"));
    QTextCursor cursor = txbMsg->textCursor();
    cursor.setPosition(0);
    txbMsg->setTextCursor(cursor);
    cmdClose->setText(Tr("Close"));
    txbMsg->setPlainText(WithLineFeeds(QString::fromStdString(HelpTextFor(strHelpText, Language()))));
}

void frmHelp::Form_Activate() {
    SetLanguageTexts();
    if (!isMaximized()) {
        if (isMinimized()) showNormal();
        PlaceControls(false);
    }
    LayOutWholeText();
}

void frmHelp::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmHelp::Form_Resize() {
    if (isMinimized() || resizing_) return;
    PlaceControls(true);
    LayOutWholeText();
    update();
}

void frmHelp::LayOutWholeText() {
    // The pane lays its text out lazily, a paragraph as it comes into view,
    // and sizes its scroll bar by the lines laid out so far: after a new
    // text or width, a text several panes long had a bar that claimed too
    // few lines (a handle far too long, shrinking and jumping while the
    // text was scrolled through). Laid out in full (the help is a few dozen
    // paragraphs), the bar has its true length from the start.
    auto* layout = qobject_cast<QPlainTextDocumentLayout*>(txbMsg->document()->documentLayout());
    if (layout == nullptr) return;
    for (QTextBlock block = txbMsg->document()->begin(); block.isValid(); block = block.next()) {
        layout->ensureBlockLayout(block);
    }
}

void frmHelp::PlaceControls(bool resize) {
    resizing_ = true;
    const TwipsRect outer = OuterTwips(this);
    const TwipsRect close = ControlTwips(cmdClose);
    const HelpLayout l = LayOutHelp(outer.width, outer.height, close.width, resize);
    if (l.width != outer.width || l.height != outer.height) SetOuterSizeTwips(this, l.width, l.height);
    // A resize keeps the text box's left and top edges; the activation sets them.
    const TwipsRect now = ControlTwips(txbMsg);
    const int32_t left = resize ? now.left : l.text.left;
    const int32_t top = resize ? now.top : l.text.top;
    PlaceTwips(txbMsg, left, top, l.text.width, l.text.height);
    PlaceTwips(cmdClose, l.closeLeft, top + l.text.height + 100, close.width, close.height);
    resizing_ = false;
}

void frmHelp::cmdClose_Click() {
    hide();
    if (focusFirstDate) focusFirstDate();
}

void frmHelp::closeEvent(QCloseEvent* event) {
    // From the title bar the window is unloaded; the next Help loads it anew.
    event->accept();
    Window() = nullptr;
    deleteLater();
}
