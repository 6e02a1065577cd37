#include "qtsupport/window_message.h"

#include "qtsupport/line_ends.h"

namespace {

WindowMessageHandler& Handler() {
    static WindowMessageHandler handler;
    return handler;
}

}  // namespace

void ShowWindowMessage(QWidget* parent, const QString& title, const QString& text, QMessageBox::Icon icon) {
    if (Handler()) {
        Handler()(parent, title, text, icon);
        return;
    }
    QMessageBox box(icon, title, WithLineFeeds(text), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);  // a message may quote a name from outside
    box.exec();
}

void SetWindowMessageHandler(WindowMessageHandler handler) { Handler() = std::move(handler); }
