#include "mainwindow/date_field.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>
#include <algorithm>
#include <cmath>

// Cuts user input that would make the text longer than the limit: only the
// part just inserted (it ends at the cursor) is shortened, as an edit
// control with a text limit does with a paste.
class UserLengthValidator : public QValidator {
public:
    explicit UserLengthValidator(DateField* field) : QValidator(field), field_(field) {}

    State validate(QString& input, int& pos) const override {
        const int limit = field_->userMaxLength_;
        if (field_->programWriting_ || limit <= 0 || input.size() <= limit) {
            return Acceptable;
        }
        const qsizetype before = field_->lastText_.size();
        if (input.size() <= before) {
            return Acceptable;  // the edit did not make it longer
        }
        const int over = static_cast<int>(input.size()) - limit;
        if (before > limit || pos < over) {
            return Invalid;  // nothing of the insertion fits
        }
        input.remove(pos - over, over);
        pos -= over;
        return Acceptable;
    }

private:
    DateField* field_;
};

DateField::DateField(QWidget* parent) : QLineEdit(parent) {
    // Characters arrive as key events, so the filter sees each of them.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { lastText_ = text; });
}

void DateField::SetUserMaxLength(int length) {
    userMaxLength_ = length;
    if (length > 0 && validator() == nullptr) {
        setValidator(new UserLengthValidator(this));
    }
}

void DateField::SetTextByProgram(const QString& text) {
    programWriting_ = true;
    setText(text);
    programWriting_ = false;
}

void DateField::SetWidestTexts(QStringList texts) {
    widestTexts_ = std::move(texts);
    updateGeometry();
}

QSize DateField::minimumSizeHint() const {
    QSize hint = QLineEdit::minimumSizeHint();
    if (widestTexts_.isEmpty()) {
        return hint;
    }
    // Measured in the field's font now, so that the room follows the font
    // and the scale. A line edit scrolls its text unless the text, the
    // caret (one pixel) and the font's overhanging bearings fit inside its
    // two-pixel side margins, its text margins and the style's frame.
    const QFontMetricsF metrics(font());
    qreal widest = 0;
    for (const QString& text : widestTexts_) {
        widest = std::max(widest, metrics.horizontalAdvance(text));
    }
    const int bearings = static_cast<int>(std::ceil(std::max<qreal>(0, -metrics.minLeftBearing()) +
                                                    std::max<qreal>(0, -metrics.minRightBearing())));
    constexpr int sideMargins = 2 * 2;
    const QMargins text = textMargins();
    const QMargins contents = contentsMargins();
    const int inner = static_cast<int>(std::ceil(widest)) + 1 + bearings + sideMargins + text.left() +
                      text.right() + contents.left() + contents.right();
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QSize outer =
        style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(inner, hint.height()), this);
    hint.setWidth(std::max(hint.width(), outer.width()));
    return hint;
}

QSize DateField::sizeHint() const { return QLineEdit::sizeHint().expandedTo(minimumSizeHint()); }

void DateField::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        emit enterPressed();
        return;
    }
    int32_t key = -1;
    if (event->matches(QKeySequence::Copy)) {
        key = 3;
    } else if (event->matches(QKeySequence::Paste)) {
        key = 22;
    } else if (event->matches(QKeySequence::Cut)) {
        key = 24;
    } else if (event->key() == Qt::Key_Backspace) {
        key = 8;
    } else if (!(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
        const QString text = event->text();
        if (!text.isEmpty() && text.at(0).unicode() >= 32 && text.at(0).unicode() != 127) {
            key = text.at(0).unicode();
        }
    }
    // Keys that put nothing into the field (arrows, Delete, Home, the
    // control combinations other than copy, paste and cut) are not offered.
    if (key >= 0 && filter_ && !filter_(key, static_cast<int32_t>(text().size()))) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
