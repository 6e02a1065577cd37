#include "qtsupport/plain_text.h"

QString PlainToolTip(const QString& text) {
    if (text.isEmpty()) return text;
    // Escaped, the text is rich text made of characters only; pre-wrap
    // keeps its blanks and line ends and still wraps a long one.
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") + text.toHtmlEscaped() + QStringLiteral("</p>");
}
