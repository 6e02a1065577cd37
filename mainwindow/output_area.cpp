/*
 * Holds the program's output in a read-only text widget and translates between the widget's blocks
 * and text with CR LF line ends. Text comes in as UTF-8 through AppendOutput and SetOutputText and
 * leaves through OutputText, while OutputLength and SetOutputInsertionPoint count every line end
 * as two characters. The methods that change the text do not touch the buttons;
 * UpdateOutputButtons has to be called to bring them into line with the new length.
 */
#include "mainwindow/output_area.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

#include "maintext/caption_texts.h"
#include "qtsupport/fonts.h"
#include "qtsupport/window_geometry.h"
#include "qtsupport/line_ends.h"

OutputArea::OutputArea(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Frame6"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    txbOutput = new QPlainTextEdit(this);
    txbOutput->setObjectName(QStringLiteral("txbOutput"));
    txbOutput->setReadOnly(true);
    // This has to follow setReadOnly, which sets the interaction flags itself.
    txbOutput->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txbOutput->setFocusPolicy(Qt::StrongFocus);
    txbOutput->setTabChangesFocus(true);
    txbOutput->setUndoRedoEnabled(false);  // output only grows; no undo history to keep
    txbOutput->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txbOutput->setFont(OutputFont());
    layout->addWidget(txbOutput, 1);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    buttonBox_ = new QWidget(this);
    auto* buttons = new QHBoxLayout(buttonBox_);
    buttons->setContentsMargins(0, 0, 0, 0);
    const auto button = [this, buttons](const char* name) {
        auto* b = new QPushButton(buttonBox_);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(true);
        buttons->addWidget(b);
        return b;
    };
    cmdClearOutputWindow = button("cmdClearOutputWindow");
    cmdEnlarge = button("cmdEnlarge");
    cmdCopyToClipboard = button("cmdCopyToClipboard");
    buttons->addStretch();
    cmdCopyToClipboard->setText(QStringLiteral("Copy to clipboard"));
    chkSaveOutput = new QCheckBox(this);
    chkSaveOutput->setObjectName(QStringLiteral("chkSaveOutput"));
    row->addWidget(buttonBox_);
    row->addWidget(chkSaveOutput);
    row->addStretch();
    layout->addLayout(row);
}

void OutputArea::AppendOutput(std::string_view text) {
    if (text.empty()) {
        return;
    }
    // A cursor of its own writes at the end of the document, wherever the user has put the
    // widget's cursor. No line end is added, so the text continues the last line unless it brings
    // one.
    QTextCursor end(txbOutput->document());
    end.movePosition(QTextCursor::End);
    end.insertText(Utf8WithLineFeeds(text));
}

int64_t OutputArea::OutputLength() const {
    const QTextDocument* doc = txbOutput->document();
    // characterCount holds one separator per block (the last one is not
    // text); each separator between blocks stands for CR LF.
    return static_cast<int64_t>(doc->characterCount() - 1) + (doc->blockCount() - 1);
}

void OutputArea::SetOutputInsertionPoint(int64_t position) {
    QTextDocument* doc = txbOutput->document();
    position = std::clamp<int64_t>(position, 0, OutputLength());
    // The start of block b counts b more characters (its CR LF line ends)
    // than its document position: find the last block starting at or
    // before position.
    int lo = 0;
    int hi = doc->blockCount() - 1;
    while (lo < hi) {
        // The middle is rounded up because lo = mid must make progress: with lo 3 and hi 4,
        // rounding down would give 3 again and the loop would not end.
        const int mid = lo + (hi - lo + 1) / 2;
        const int64_t start = doc->findBlockByNumber(mid).position() + static_cast<int64_t>(mid);
        if (start <= position) {
            lo = mid;
        } else {
            hi = mid - 1;
        }
    }
    const QTextBlock block = doc->findBlockByNumber(lo);
    // A block's length includes its separator, so the offset stops at the end of the line's text.
    // With lines "ab" and "cd", position 3 lies between CR and LF and becomes offset 2, just after
    // "ab"; position 4 is the start of "cd".
    const int64_t offset = std::min<int64_t>(position - (block.position() + lo), block.length() - 1);
    QTextCursor cursor(doc);
    cursor.setPosition(block.position() + static_cast<int>(offset));
    txbOutput->setTextCursor(cursor);
    txbOutput->ensureCursorVisible();
}

std::string OutputArea::OutputText() const { return WithCrLf(txbOutput->toPlainText()).toStdString(); }

void OutputArea::SetOutputText(std::string_view text) { txbOutput->setPlainText(Utf8WithLineFeeds(text)); }

void OutputArea::UpdateOutputButtons() {
    const int64_t length = OutputLength();
    cmdCopyToClipboard->setVisible(true);
    cmdClearOutputWindow->setVisible(true);
    cmdEnlarge->setVisible(true);
    cmdClearOutputWindow->setEnabled(length > 0);
    // The limits are exclusive: at 140 characters Enlarge is still disabled, at 141 it is enabled.
    cmdEnlarge->setEnabled(length > 140);
    cmdCopyToClipboard->setEnabled(length > 10);
}

void OutputArea::PlaceSaveOutput(int twips) {
    // The button box reaches up to the check box, or further when the
    // buttons need more room; hidden buttons keep their place.
    int natural = 0;
    int count = 0;
    for (QPushButton* b : {cmdClearOutputWindow, cmdEnlarge, cmdCopyToClipboard}) {
        natural += b->sizeHint().width();
        ++count;
    }
    // Three buttons have two gaps: hints of 80, 90 and 150 with a spacing of 6 need 332 pixels. A
    // position of 300 pixels is then widened to 332, while one of 400 is kept. The hints depend on
    // the captions, so call this again after SetCaptions.
    natural += (count - 1) * buttonBox_->layout()->spacing();
    buttonBox_->setFixedWidth(std::max(Px(this, twips), natural));
}

void OutputArea::SetCaptions(int16_t language) {
    cmdClearOutputWindow->setText(QString::fromStdString(CaptionEntry("Clear", language)));
    cmdEnlarge->setText(QString::fromStdString(CaptionEntry("Enlarge", language)));
    chkSaveOutput->setText(QString::fromStdString(CaptionEntry("Save results on quit", language)));
    cmdCopyToClipboard->setText(QString::fromStdString(CaptionEntry("Copy to clipboard", language)));
}
