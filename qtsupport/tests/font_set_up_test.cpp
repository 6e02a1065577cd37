// The fonts are the same however they were set up: fontconfig's set-up on
// the helper thread before the application (quorvex), on the main thread
// (the tests and tools), or Qt's font database filled before the clone was
// known. Each way runs in a process of its own (font_set_up_program).
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace {

QStringList Lines(const char* way) {
    QProcess program;
    program.start(QStringLiteral(FONT_SET_UP_PROGRAM), {QString::fromLatin1(way)});
    EXPECT_TRUE(program.waitForFinished(30000)) << way;
    EXPECT_EQ(program.exitCode(), 0) << way << ": " << program.readAllStandardError().toStdString();
    return QString::fromUtf8(program.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

TEST(FontSetUp, TheTahomaCloneIsRegisteredAndDrawsAlikeEveryWay) {
    const QStringList thread = Lines("thread");
    ASSERT_EQ(thread.size(), 2) << thread.join(QLatin1Char('\n')).toStdString();
    if (QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf")) &&
        QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahomabd.ttf"))) {
        // Regular and bold from their own files, not a bold made up from
        // the regular face.
        EXPECT_TRUE(thread[0].startsWith(QStringLiteral("Tahoma|Regular|0|"))) << thread[0].toStdString();
        EXPECT_TRUE(thread[1].startsWith(QStringLiteral("Tahoma|Bold|1|"))) << thread[1].toStdString();
    } else {
        std::printf("the Tahoma clone (fonts-wine) is not installed: only the ways are compared\n");
    }
    for (const char* way : {"inline", "late"}) {
        SCOPED_TRACE(way);
        EXPECT_EQ(Lines(way), thread);
    }
}

}  // namespace
