// The message boxes of the auxiliary windows (OK button only). Tests
// replace the box with a function that records the message, so that no
// test waits for a click.
#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

using WindowMessageHandler =
    std::function<void(QWidget* parent, const QString& title, const QString& text, QMessageBox::Icon icon)>;

// Shows the message modally (CR LF line ends are fine) and returns when it
// is answered.
void ShowWindowMessage(QWidget* parent, const QString& title, const QString& text, QMessageBox::Icon icon);
// An empty handler restores the real message box.
void SetWindowMessageHandler(WindowMessageHandler handler);
