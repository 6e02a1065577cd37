// One of the three input fields. Every key that would put a character into
// the field is first offered to the field's key filter; Enter never goes
// into the field but asks for Compute. A limit on the length, when set,
// applies to what the user types or pastes, never to text the program
// writes. Given the widest texts it can hold, the field is never laid out
// narrower than the room they need.
#pragma once

#include <QLineEdit>
#include <QStringList>
#include <cstdint>
#include <functional>

class DateField : public QLineEdit {
    Q_OBJECT
public:
    // key: the character code, 8 for Backspace, 3, 22 and 24 for copy,
    // paste and cut; length: the length of the field's text.
    using KeyFilter = std::function<bool(int32_t key, int32_t length)>;

    explicit DateField(QWidget* parent = nullptr);

    void SetKeyFilter(KeyFilter filter) { filter_ = std::move(filter); }
    // 0 for no limit.
    void SetUserMaxLength(int length);
    // Writes text as the program does: no filter, no length limit.
    void SetTextByProgram(const QString& text);
    // The texts that must fit in full, without scrolling, with the caret
    // after them.
    void SetWidestTexts(QStringList texts);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

signals:
    void enterPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class UserLengthValidator;
    KeyFilter filter_;
    int userMaxLength_ = 0;
    bool programWriting_ = false;
    QString lastText_;
    QStringList widestTexts_;
};
