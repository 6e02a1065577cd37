// The program's texts end their lines with CR LF; Qt's text panes, labels
// and message boxes want line feeds. These are the two directions.
#pragma once

#include <QString>
#include <string_view>
#include <utility>

#include "calendar/text_utils.h"

// Each CR LF becomes a line feed.
inline QString WithLineFeeds(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

// UTF-8 text whose lines end in CR LF or a lone CR, with line feeds.
inline QString Utf8WithLineFeeds(std::string_view text) {
    std::string lf;
    lf.reserve(text.size());
    AppendWithLineFeeds(lf, text);
    return QString::fromUtf8(lf.data(), static_cast<qsizetype>(lf.size()));
}

// A pane's text with CR LF line ends, as the program's texts have them (a
// text pane gives its lines back with line feeds).
inline QString WithCrLf(QString text) {
    text = WithLineFeeds(std::move(text));
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}
