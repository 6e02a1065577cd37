// Text from outside shown literally: the tool tip form of a text, and the
// two message boxes, on texts made to look like markup. An image such a
// text names is never opened.
#include <sys/inotify.h>
#include <unistd.h>

#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <fstream>
#include <string>
#include <vector>

#include "qtsupport/message_box.h"
#include "qtsupport/plain_text.h"
#include "qtsupport/tests/qt_test_environment.h"
#include "qtsupport/window_message.h"

namespace {

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new QtTestEnvironment);

// A file that a text's markup names, watched for any open.
class Bait {
public:
    Bait() {
        path_ = QDir(folder_.path()).filePath(QStringLiteral("bait.png"));
        std::ofstream(path_.toStdString()) << "not an image";
        watch_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (watch_ >= 0) ::inotify_add_watch(watch_, path_.toLocal8Bit().constData(), IN_OPEN | IN_ACCESS);
    }
    ~Bait() {
        if (watch_ >= 0) ::close(watch_);
    }
    bool Watching() const { return watch_ >= 0; }
    std::string Path() const { return path_.toStdString(); }
    bool Opened() const {
        alignas(struct inotify_event) char buffer[4096];
        return ::read(watch_, buffer, sizeof buffer) > 0;
    }

private:
    QTemporaryDir folder_;
    QString path_;
    int watch_ = -1;
};

std::vector<std::string> HostileTexts(const Bait& bait) {
    return {
        "Day<img src=\"" + bait.Path() + "\">",
        "<qt><img src=\"" + bait.Path() + "\"></qt>",
        "<!DOCTYPE html><html><body><img src=\"" + bait.Path() + "\"></body></html>",
        "<b>Bold</b> & <i>italic</i>",
        "<h1>Heading</h1>",
        "<a href=\"https://example.org/\">Link</a>",
        "&lt;an entity&gt; &amp; &#60;another&#62;",
        "two  blanks,\ttab and\nsecond line",
        "<p style=\"white-space:normal\">a paragraph</p>",
        "</p><img src=\"" + bait.Path() + "\"><p>",
    };
}

// The text a label shows, laid out and painted as on the screen.
std::string ShownByLabel(QLabel* label) {
    label->adjustSize();
    (void)label->grab();
    QTextDocument shown;
    if (label->textFormat() == Qt::PlainText ||
        (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text()))) {
        return label->text().toStdString();
    }
    shown.setHtml(label->text());
    return shown.toPlainText().toStdString();
}

TEST(PlainText, AToolTipShowsEveryCharacterOfItsTextAsItIs) {
    Bait bait;
    ASSERT_TRUE(bait.Watching());
    for (const std::string& text : HostileTexts(bait)) {
        SCOPED_TRACE(text);
        const QString tip = PlainToolTip(QString::fromStdString(text));
        // A tool tip takes a text that looks like markup as rich text: this
        // one is, and what it shows are the characters.
        EXPECT_TRUE(Qt::mightBeRichText(tip));
        QTextDocument document;
        document.setHtml(tip);
        EXPECT_EQ(document.toPlainText().toStdString(), text);
        QLabel label;
        label.setText(tip);
        EXPECT_EQ(ShownByLabel(&label), text);
    }
    EXPECT_EQ(PlainToolTip(QString()), QString()) << "no text, no tip";
    EXPECT_FALSE(bait.Opened());
}

// Answers the next message box once it is shown with what it shows.
std::string AnswerMessageBox(const std::function<void()>& show) {
    std::string shown = "(no message box)";
    QTimer::singleShot(0, [&shown] {
        (void)QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; });
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) shown = ShownByLabel(label);
        box->accept();
    });
    show();
    return shown;
}

TEST(PlainText, MessageBoxesShowTheirTextAsItIs) {
    Bait bait;
    ASSERT_TRUE(bait.Watching());
    for (const std::string& text : HostileTexts(bait)) {
        SCOPED_TRACE(text);
        EXPECT_EQ(AnswerMessageBox([&text] {
                      ShowQtMessageBox(nullptr, "Title", text, MessageButtons::Ok, MessageIcon::Information);
                  }),
                  text);
        EXPECT_EQ(AnswerMessageBox([&text] {
                      ShowWindowMessage(nullptr, QStringLiteral("Title"), QString::fromStdString(text),
                                        QMessageBox::Warning);
                  }),
                  text);
    }
    EXPECT_FALSE(bait.Opened());
}

}  // namespace
