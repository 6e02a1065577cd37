/*
 * Shows a modal message box and turns Qt's button into the program's answer. Title and text arrive
 * as UTF-8 with the program's line ends and are converted first.
 */
#include "qtsupport/message_box.h"

#include <QMessageBox>
#include <QString>

#include "qtsupport/line_ends.h"

namespace {

QMessageBox::Icon ToQtIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Critical:
            return QMessageBox::Critical;
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::Exclamation:
            return QMessageBox::Warning;
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::None:
            break;
    }
    // None and values outside the enumeration end here.
    return QMessageBox::NoIcon;
}

}  // namespace

MessageAnswer ShowQtMessageBox(QWidget* parent, std::string_view title, std::string_view text,
                               MessageButtons buttons, MessageIcon icon) {
    QMessageBox box(ToQtIcon(icon), Utf8WithLineFeeds(title), Utf8WithLineFeeds(text), QMessageBox::NoButton,
                    parent);
    // Qt would otherwise guess the format and could render text that looks like HTML as markup.
    box.setTextFormat(Qt::PlainText);
    if (buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Default and escape buttons are looked up among the existing ones, so the standard
        // buttons are set first.
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MessageAnswer::Ok;
}
