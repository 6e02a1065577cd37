#include "windows/frm_large_display.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextBlock>
#include <algorithm>
#include <utility>

#include "calendar/text_utils.h"
#include "text/program_text.h"
#include "qtsupport/clipboard.h"
#include "text/translation.h"
#include "windows/frm_pop_up.h"
#include "qtsupport/line_ends.h"
#include "qtsupport/window_activation.h"
#include "qtsupport/fonts.h"
#include "qtsupport/screen_fit.h"
#include "qtsupport/window_geometry.h"
#include "qtsupport/window_message.h"

namespace {

QPointer<frmLargeDisplay>& Window() {
    static QPointer<frmLargeDisplay> window;
    return window;
}

// The built-in translation; English for a language without texts of its
// own (an index outside 0..2 from the settings file).
QString Tr(std::string_view english) {
    const std::string& text = Translate(english, intLanguage);
    return QString::fromStdString(text.empty() ? Translate(english, 0) : text);
}

// Selection length 0, the caret staying where the selection began.
void Deselect(QPlainTextEdit* pane) {
    QTextCursor cursor = pane->textCursor();
    if (!cursor.hasSelection()) return;
    cursor.setPosition(cursor.selectionStart());
    pane->setTextCursor(cursor);
}

void CopyPane(QPlainTextEdit* pane) {
    const QString selection = PaneSelection(pane);
    PutOnClipboard(selection.isEmpty() ? PaneText(pane) : selection);
    Deselect(pane);
}

}  // namespace

QString PaneText(const QPlainTextEdit* pane) { return WithCrLf(pane->toPlainText()); }

QString PaneSelection(const QPlainTextEdit* pane) { return WithCrLf(pane->textCursor().selectedText()); }

void cmdCopyToClipboard_Click(QPlainTextEdit* txbOutput, const QWidget* mainWindow) {
    CopyPane(txbOutput);
    PopUpCopied(mainWindow);
}

void cmdEnlarge_Click(QPlainTextEdit* txbOutput, const QWidget* mainWindow, const QString& enlargeCaption,
                      const std::function<void()>& setTheFocus) {
    const std::string before = PaneText(txbOutput).toStdString();
    const std::string trimmed(TrimView(before, TrimOf::Spaces));
    if (trimmed != before) txbOutput->setPlainText(WithLineFeeds(QString::fromStdString(trimmed)));
    if (trimmed.empty()) {
        ShowWindowMessage(const_cast<QWidget*>(mainWindow), Tr("Output window"),
                          Tr("The output window is empty."), QMessageBox::Warning);
        if (setTheFocus) setTheFocus();
        return;
    }
    ShowLargeDisplay(mainWindow, QString::fromStdString(trimmed), enlargeCaption);
}

void ShowLargeDisplay(const QWidget* mainWindow, const QString& text, const QString& caption) {
    if (!Window()) Window() = new frmLargeDisplay();
    frmLargeDisplay* window = Window();
    if (window->isMinimized()) window->showNormal();
    TwipsRect place;
    if (mainWindow) {
        place = LargeDisplayPlacement(OuterTwips(mainWindow));
        SetOuterTwips(window, place);
        window->setWindowIcon(mainWindow->windowIcon());
    }
    window->setWindowTitle(caption);
    window->SetText(text);
    window->show();
    // The frame of a window shown for the first time is known only now.
    if (mainWindow) SetOuterTwips(window, place);
    KeepOnScreen(window);
    window->raise();
    window->activateWindow();
}

frmLargeDisplay* LargeDisplayWindow() { return Window(); }

void SetLargeDisplayLanguage(const QString& caption) {
    if (!Window()) return;
    Window()->setWindowTitle(caption);
    Window()->SetLanguageTexts();
}

frmLargeDisplay::frmLargeDisplay() : QWidget(nullptr, Qt::Window) {
    setObjectName(QStringLiteral("frmLargeDisplay"));
    setFont(TahomaFont(9.75));

    txbOutput = new QPlainTextEdit(this);
    txbOutput->setObjectName(QStringLiteral("txbOutput"));
    txbOutput->setFont(CourierNewFont(9));
    txbOutput->setReadOnly(true);
    txbOutput->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txbOutput->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txbOutput->installEventFilter(this);

    cmdCopyToClipboard = new QPushButton(this);
    cmdCopyToClipboard->setObjectName(QStringLiteral("cmdCopyToClipboard"));
    cmdClose = new QPushButton(this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));

    PlaceTwips(txbOutput, 105, 105, 7155, 4215);
    PlaceTwips(cmdCopyToClipboard, 105, 4410, 3500, 330);
    PlaceTwips(cmdClose, 5670, 4410, 1605, 330);
    SetOuterMinimumSizeTwips(this, SmallestWidth(), LargeDisplayMinHeight);
    resize(Px(this, 7380), Px(this, 4860));

    connect(cmdCopyToClipboard, &QPushButton::clicked, this, &frmLargeDisplay::cmdCopyToClipboard_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmLargeDisplay::cmdClose_Click);

    // Load.
    cmdCopyToClipboard->setText(Tr(CopyAllCaption));
    cmdClose->setText(Tr("Close"));
    SetCopyWidth(copyRuleWidth_);
    SetOuterSizeTwips(this, 6000, Twips(this, height()));
}

void frmLargeDisplay::SetText(const QString& text) { txbOutput->setPlainText(WithLineFeeds(text)); }

int64_t frmLargeDisplay::SelectionLength() const {
    const QTextCursor cursor = txbOutput->textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

bool frmLargeDisplay::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && ActivatedFromOtherWindow(this)) {
        Form_Activate();
    }
    if (event->type() == QEvent::Show || event->type() == QEvent::Move || event->type() == QEvent::Resize) {
        SetOuterMinimumSizeTwips(this, SmallestWidth(), LargeDisplayMinHeight);
    }
    return QWidget::event(event);
}

void frmLargeDisplay::Form_Activate() {
    if (isMinimized() || isMaximized()) showNormal();
    cmdClose->setText(Tr("Close"));
    SetCopyToClipboardButton();
    SetCopyWidth(LargeCopyWidthOnActivate(intTextLanguage));
}

void frmLargeDisplay::SetLanguageTexts() {
    cmdCopyToClipboard->setText(Tr(LargeCopyCaption(SelectionLength())));
    cmdClose->setText(Tr("Close"));
    SetCopyWidth(copyRuleWidth_);
}

void frmLargeDisplay::SetCopyWidth(int32_t twips) {
    copyRuleWidth_ = twips;
    // A longer caption grows the button to the right, into the room before
    // Close, rather than being cut; the window widens when Close would meet
    // it.
    const QRect copy = cmdCopyToClipboard->geometry();
    cmdCopyToClipboard->setGeometry(
        copy.x(), copy.y(), std::max(Px(this, twips), cmdCopyToClipboard->sizeHint().width()), copy.height());
    SetOuterMinimumSizeTwips(this, SmallestWidth(), LargeDisplayMinHeight);
    if (OuterTwips(this).width < SmallestWidth()) Form_Resize();
}

int32_t frmLargeDisplay::SmallestWidth() const {
    return LargeDisplaySmallestWidth(Twips(this, cmdCopyToClipboard->width()), ControlTwips(cmdClose).width);
}

void frmLargeDisplay::SetCopyToClipboardButton() {
    const int64_t selected = SelectionLength();
    cmdCopyToClipboard->setText(Tr(LargeCopyCaption(selected)));
    SetCopyWidth(LargeCopyWidth(selected, intTextLanguage));
    if (selected == 0 && isVisible()) cmdClose->setFocus();
}

void frmLargeDisplay::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmLargeDisplay::Form_Resize() {
    if (isMinimized() || resizing_) return;
    resizing_ = true;
    const TwipsRect outer = OuterTwips(this);
    const TwipsRect close = ControlTwips(cmdClose);
    const LargeDisplayLayout l = LayOutLargeDisplay(outer.width, outer.height, close.width, close.height,
                                                    Twips(this, cmdCopyToClipboard->width()));
    if (l.width != outer.width || l.height != outer.height) SetOuterSizeTwips(this, l.width, l.height);
    PlaceTwips(txbOutput, l.pane.left, l.pane.top, l.pane.width, l.pane.height);
    const TwipsRect copy = ControlTwips(cmdCopyToClipboard);
    PlaceTwips(cmdCopyToClipboard, copy.left, l.buttonTop, copy.width, copy.height);
    PlaceTwips(cmdClose, l.closeLeft, l.buttonTop, close.width, close.height);
    resizing_ = false;
    update();
}

bool frmLargeDisplay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txbOutput && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && SelectionLength() > 0) {
            cmdCopyToClipboard_Click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmLargeDisplay::cmdCopyToClipboard_Click() {
    CopyPane(txbOutput);
    SetCopyToClipboardButton();
}

void frmLargeDisplay::cmdClose_Click() {
    if (isMinimized() || isMaximized()) showNormal();
    hide();
}

void frmLargeDisplay::closeEvent(QCloseEvent* event) {
    // From the title bar: the Close button's action, then the window goes.
    cmdClose_Click();
    event->accept();
    Window() = nullptr;
    deleteLater();
}
