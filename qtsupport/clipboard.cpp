/*
 * Replaces the clipboard's content; clearing comes first because empty text sets nothing.
 */
#include "qtsupport/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

void PutOnClipboard(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    if (!text.isEmpty()) clipboard->setText(text);
}
