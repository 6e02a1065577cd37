/*
 * Shows a modal Qt message box for the program's own button and icon types and turns Qt's result
 * back into a MessageAnswer. The call returns only once the box is closed.
 */
#include "mainwindow/message_box.h"

#include <QMessageBox>
#include <QString>

namespace {

QMessageBox::Icon ToQtIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Critical: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// Texts end their lines with CR LF; the label wants plain line feeds.
QString ToDisplayText(std::string_view text) {
    QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // CR LF pairs have to go first: replacing single CRs first would turn each pair into two line
    // feeds.
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

}  // namespace

MessageAnswer ShowQtMessageBox(QWidget* parent, std::string_view title, std::string_view text,
                               MessageButtons buttons, MessageIcon icon) {
    QMessageBox box(ToQtIcon(icon), ToDisplayText(title), ToDisplayText(text),
                    QMessageBox::NoButton, parent);
    // Otherwise Qt may take a text that contains tags for rich text.
    box.setTextFormat(Qt::PlainText);
    if (buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::No);
        // Escape answers No, as does Enter on the default button, so Yes takes a deliberate
        // choice.
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MessageAnswer::Ok;
}
