// The program's texts end their lines with CR LF; Qt's text panes, labels
// and message boxes want line feeds. These are the two directions.
#pragma once

#include <QString>
#include <string_view>
#include <utility>

// Each CR LF becomes a line feed.
inline QString WithLineFeeds(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

// UTF-8 text whose lines end in CR LF or a lone CR, with line feeds.
inline QString Utf8WithLineFeeds(std::string_view text) {
    QString s = WithLineFeeds(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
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
