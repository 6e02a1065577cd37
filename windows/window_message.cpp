#include "windows/window_message.h"

namespace {

WindowMessageHandler& Handler() {
    static WindowMessageHandler handler;
    return handler;
}

}  // namespace

void ShowWindowMessage(QWidget* parent, const QString& title, const QString& text,
                       QMessageBox::Icon icon) {
    if (Handler()) {
        Handler()(parent, title, text, icon);
        return;
    }
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(icon, title, shown, QMessageBox::Ok, parent);
    box.exec();
}

void SetWindowMessageHandler(WindowMessageHandler handler) { Handler() = std::move(handler); }
