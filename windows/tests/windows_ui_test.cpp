// The auxiliary windows on the offscreen platform: the pop-up notice, the
// output pane's Copy, Enlarge and Clear, the enlarged display, the help
// window and the web links' launcher and messages.
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTextBlock>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "qtsupport/tests/qt_test_environment.h"
#include "text/program_text.h"
#include "text/translation.h"
#include "windows/frm_help.h"
#include "windows/frm_large_display.h"
#include "windows/frm_pop_up.h"
#include "windowrules/help_text.h"
#include "windowrules/site_address.h"
#include "qtsupport/web_page.h"
#include "qtsupport/window_geometry.h"
#include "qtsupport/window_message.h"

// Sizes in failure messages.
void PrintTo(const QSize& size, std::ostream* os) { *os << size.width() << " x " << size.height(); }

namespace {

// The variable exists so that its initializer runs before main, which is where GoogleTest needs
// the environment registered. GoogleTest takes ownership of the pointer, so nothing here deletes
// it.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new QtTestEnvironment);

// One call of the window message handler, kept so that a test can check title, text and icon after
// the code under test has returned.
struct Message {
    QString title;
    QString text;
    QMessageBox::Icon icon;
};

// A main window stand-in: the output pane, the first date field and a today
// label, at a known place.
class WindowsTest : public ::testing::Test {
protected:
    // The two language indexes are globals, so each test starts from 0 whatever the one before it
    // left behind. The handler stores messages instead of letting a box open, as a modal box would
    // hold the test until someone answered it.
    void SetUp() override {
        intLanguage = 0;
        intTextLanguage = 0;
        SetWindowMessageHandler(
            [this](QWidget*, const QString& title, const QString& text, QMessageBox::Icon icon) {
                messages.push_back({title, text, icon});
            });
        main = new QWidget;
        main->setObjectName(QStringLiteral("frmMain"));
        // Positions and sizes are in twips, converted by Px. The expected places in the tests
        // below are sums on these numbers: 900 + 3000 - 425, for instance, is main's top plus the
        // label's top less an offset.
        main->setGeometry(Px(main, 1500), Px(main, 900), Px(main, 12000), Px(main, 9000));
        pane = new QPlainTextEdit(main);
        pane->setObjectName(QStringLiteral("txbOutput"));
        first = new QLineEdit(main);
        first->setObjectName(QStringLiteral("txbFirstDate"));
        today = new QLabel(main);
        today->setGeometry(Px(main, 9000), Px(main, 3000), 100, 20);
        // A known text on the clipboard lets a test tell "nothing was copied" from "an empty text
        // was copied".
        QGuiApplication::clipboard()->setText(QStringLiteral("sentinel"));
    }
    // The handler goes first because it captures this fixture. The auxiliary windows are then
    // closed, and their deferred deletion is run before main is deleted, so that the next test
    // finds no window still loaded.
    void TearDown() override {
        SetWindowMessageHandler({});
        for (QWidget* w :
             {static_cast<QWidget*>(LargeDisplayWindow()), static_cast<QWidget*>(HelpWindow())}) {
            if (w) w->close();
        }
        RunDeferredDeletes();
        delete main;
        intLanguage = 0;
        intTextLanguage = 0;
    }

    // Clicks the notice as soon as it is up, with the given button.
    static void ClickNoticeSoon(Qt::MouseButton button) {
        // PopUp and the Copy handler return only once the notice is gone, so the click has to be
        // queued before they are called and fires inside their event loop. If no notice is up
        // after 30 ms the callback does nothing, and the notice then ends by its own interval.
        QTimer::singleShot(30, [button] {
            frmPopUp* popUp = PopUpWindow();
            if (popUp && popUp->isVisible()) QTest::mouseClick(Child<QLabel>(popUp, "lblMessage"), button);
        });
    }

    QString Clipboard() const { return QGuiApplication::clipboard()->text(); }

    // Owns the pane, the date field and the label as its children, so deleting it in TearDown
    // frees all four.
    QWidget* main = nullptr;
    QPlainTextEdit* pane = nullptr;
    QLineEdit* first = nullptr;
    QLabel* today = nullptr;
    std::vector<Message> messages;
};

TEST_F(WindowsTest, PopUpLooksAsANoticeAndClosesAfterItsInterval) {
    // An ASSERT inside the lambda leaves only the lambda, and the lambda might never run at all.
    // The flag is set on its last line, so the check after PopUp proves that the callback got all
    // the way through.
    bool checked = false;
    QTimer::singleShot(20, [&] {
        frmPopUp* popUp = PopUpWindow();
        ASSERT_NE(popUp, nullptr);
        EXPECT_TRUE(popUp->isVisible());
        EXPECT_TRUE(popUp->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_EQ(QApplication::activeModalWidget(), popUp);
        EXPECT_EQ(Child<QLabel>(popUp, "lblMessage")->text(), QStringLiteral("Copied"));
        EXPECT_TRUE(Child<QLabel>(popUp, "lblMessage")->font().bold());
        EXPECT_EQ(Child<QLabel>(popUp, "lblMessage")->palette().color(QPalette::WindowText),
                  QColor(0, 0, 192));
        EXPECT_EQ(Child<QLabel>(popUp, "lblMessage")->palette().color(QPalette::Window), QColor(Qt::white));
        EXPECT_EQ(Child<QLabel>(popUp, "lblMessage")->alignment(), Qt::AlignCenter);
        EXPECT_EQ(popUp->size(), QSize(Px(popUp, 1500), Px(popUp, 300)));
        EXPECT_EQ(Child<QLabel>(popUp, "lblMessage")->geometry(), popUp->rect());
        // PopUp takes the top before the left: in the call below 600 is the y and 750 the x, after
        // width 1500, height 300 and an interval of 300 ms.
        EXPECT_EQ(popUp->pos(), QPoint(Px(popUp, 750), Px(popUp, 600)));
        checked = true;
    });
    QElapsedTimer timer;
    timer.start();
    PopUp(QStringLiteral("Copied"), 1500, 300, 300, 600, 750);
    // The 10 ms below the interval of 300 allow for the coarseness of timers.
    EXPECT_GE(timer.elapsed(), 290);
    EXPECT_TRUE(checked);
    EXPECT_FALSE(PopUpWindow()->isVisible());
    EXPECT_FALSE(PopUpWindow()->Timer1->isActive());
}

TEST_F(WindowsTest, PopUpClosesAtOnceOnAnyMouseButton) {
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(int(button));
        ClickNoticeSoon(button);
        QElapsedTimer timer;
        timer.start();
        // With an interval of a full minute and a limit of half a minute, only the click can
        // explain a return in time. The inactive timer shows that an early close also stops the
        // countdown.
        PopUp(QStringLiteral("Copied"), 1500, 300, 60000, 0, 0);
        EXPECT_LT(timer.elapsed(), 30000);
        EXPECT_FALSE(PopUpWindow()->isVisible());
        EXPECT_FALSE(PopUpWindow()->Timer1->isActive());
    }
}

TEST_F(WindowsTest, EveryNoticeGetsItsFullTime) {
    // A notice closed early leaves no running timer to cut the next one short.
    ClickNoticeSoon(Qt::LeftButton);
    // The click ends this notice after about 30 ms, leaving some 370 of its 400 ms. A timer still
    // running would fall due about 120 ms into the second of the two 250 ms notices below, which
    // is why the loop runs twice.
    PopUp(QStringLiteral("first"), 1500, 300, 400, 0, 0);
    for (int i = 0; i < 2; ++i) {
        QElapsedTimer timer;
        timer.start();
        PopUp(QStringLiteral("Copied"), 1500, 300, 250, 0, 0);
        EXPECT_GE(timer.elapsed(), 240);
    }
}

TEST_F(WindowsTest, PopUpFarOffTheScreenStillCloses) {
    QElapsedTimer timer;
    timer.start();
    // Both coordinates are close to the largest 32-bit signed value, 2,147,483,647, so any sum
    // made with them on the way to a position has little room left. The notice must still end by
    // its interval although nobody could see or click it.
    PopUp(QStringLiteral("Copied"), 1500, 300, 50, 2'000'000'000, 2'000'000'000);
    EXPECT_GE(timer.elapsed(), 45);
    EXPECT_FALSE(PopUpWindow()->isVisible());
}

TEST_F(WindowsTest, CopyPutsTheSelectionOrTheWholePaneOnTheClipboard) {
    pane->setPlainText(QStringLiteral("2024-05-17 CE = 2,460,448 JDN\nsecond line"));
    QTextCursor cursor = pane->textCursor();
    cursor.setPosition(3);
    // Positions 3 up to but not including 18 cover the 15 characters from the 4 of 2024 to the
    // first comma of the day number.
    cursor.setPosition(18, QTextCursor::KeepAnchor);
    pane->setTextCursor(cursor);

    ClickNoticeSoon(Qt::LeftButton);
    cmdCopyToClipboard_Click(pane, main);
    EXPECT_EQ(Clipboard(), QStringLiteral("4-05-17 CE = 2,"));
    EXPECT_FALSE(pane->textCursor().hasSelection());
    // Copying drops the selection and leaves the cursor at its start, 3, not at its end, 18.
    EXPECT_EQ(pane->textCursor().position(), 3);
    EXPECT_EQ(PopUpWindow()->lblMessage->text(), QStringLiteral("Copied"));

    ClickNoticeSoon(Qt::LeftButton);
    // The first copy removed the selection, so this second one takes the whole pane. The pane
    // holds a bare line feed between its lines, while the clipboard gets CR LF.
    cmdCopyToClipboard_Click(pane, main);
    EXPECT_EQ(Clipboard(), QStringLiteral("2024-05-17 CE = 2,460,448 JDN\r\nsecond line"));

    // A selection across lines keeps CR LF.
    cursor.setPosition(26);
    // The first line has 29 characters, so its line break is position 29. The selection from 26 to
    // 33 is JDN, the break and sec: seven positions in the document and eight characters on the
    // clipboard.
    cursor.setPosition(33, QTextCursor::KeepAnchor);
    pane->setTextCursor(cursor);
    ClickNoticeSoon(Qt::LeftButton);
    cmdCopyToClipboard_Click(pane, main);
    EXPECT_EQ(Clipboard(), QStringLiteral("JDN\r\nsec"));
}

// The pane is never filled here. The clipboard must lose its sentinel rather than keep it, and the
// notice must appear just as it does after copying text.
TEST_F(WindowsTest, CopyOfAnEmptyPaneEmptiesTheClipboardAndStillShowsTheNotice) {
    bool shown = false;
    QTimer::singleShot(30, [&] {
        shown = PopUpWindow() && PopUpWindow()->isVisible();
        if (shown) QTest::mouseClick(PopUpWindow()->lblMessage, Qt::LeftButton);
    });
    cmdCopyToClipboard_Click(pane, main);
    EXPECT_TRUE(shown);
    EXPECT_EQ(Clipboard(), QString());
}

// The position is read while the notice is up and the click then ends it. With main at 1500 and
// 900 twips, the offsets of 5000 and 6500 give 6500 across and 7400 down; they are added before
// Px, so that rounding happens once.
TEST_F(WindowsTest, CopyPlacesTheNoticeBelowAndRightOfTheMainWindow) {
    QPoint where;
    QTimer::singleShot(30, [&] {
        where = PopUpWindow()->pos();
        QTest::mouseClick(PopUpWindow()->lblMessage, Qt::LeftButton);
    });
    cmdCopyToClipboard_Click(pane, main);
    EXPECT_EQ(where, QPoint(Px(main, 1500 + 5000), Px(main, 900 + 6500)));
}

// Five spaces count as empty: Enlarge trims the pane's own text, reports one warning in the
// interface language, calls the focus callback once and creates no large window.
TEST_F(WindowsTest, EnlargeOfABlankPaneReportsTheEmptyOutputWindow) {
    struct Row {
        int16_t language;
        const char* title;
        const char* text;
    } rows[] = {{0, "Output window", "The output window is empty."},
                {1, "Ausgabefenster", "Das Ausgabefenster is leer."}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.language);
        intLanguage = row.language;
        // The handler keeps appending, so the list is emptied for each row; otherwise the count of
        // one would fail on the second.
        messages.clear();
        pane->setPlainText(QStringLiteral("     "));
        int focused = 0;
        cmdEnlarge_Click(pane, main, QStringLiteral("Enlarge"), [&] { ++focused; });
        EXPECT_EQ(pane->toPlainText(), QString());
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].title, QString::fromUtf8(row.title));
        EXPECT_EQ(messages[0].text, QString::fromUtf8(row.text));
        EXPECT_EQ(messages[0].icon, QMessageBox::Warning);
        EXPECT_EQ(focused, 1);
        EXPECT_EQ(LargeDisplayWindow(), nullptr);
    }
}

TEST_F(WindowsTest, EnlargeShowsACopyOfThePaneBesideTheMainWindow) {
    pane->setPlainText(QStringLiteral("  line one\nline two  "));
    cmdEnlarge_Click(pane, main, QStringLiteral("Vergroessern"), [] {});
    EXPECT_TRUE(messages.empty());
    // Enlarge trims both ends of the text and writes the result back to the pane, so the pane and
    // the large window agree. The line break inside stays.
    EXPECT_EQ(pane->toPlainText(), QStringLiteral("line one\nline two"));
    frmLargeDisplay* large = LargeDisplayWindow();
    ASSERT_NE(large, nullptr);
    EXPECT_TRUE(large->isVisible());
    EXPECT_EQ(large->windowTitle(), QStringLiteral("Vergroessern"));
    EXPECT_EQ(Child<QPlainTextEdit>(large, "txbOutput")->toPlainText(), QStringLiteral("line one\nline two"));
    EXPECT_TRUE(Child<QPlainTextEdit>(large, "txbOutput")->isReadOnly());
    const QRect g = large->frameGeometry();
    EXPECT_EQ(g.top(), Px(main, 900 + 380));
    EXPECT_EQ(g.left(), Px(main, 1500 + 100));
    // Top plus height is used because QRect::bottom() is one pixel less. The window runs from 1280
    // to 9800 twips down and from 1600 to 13400 across. The edges are converted to pixels one by
    // one, so the far ones may differ by a pixel.
    EXPECT_NEAR(g.top() + g.height(), Px(main, 900 + 9000 - 100), 1);
    EXPECT_NEAR(g.left() + g.width(), Px(main, 1500 + 12000 - 100), 1);

    // Later output does not reach the large window; the next Enlarge does.
    pane->appendPlainText(QStringLiteral("line three"));
    EXPECT_EQ(Child<QPlainTextEdit>(large, "txbOutput")->toPlainText(), QStringLiteral("line one\nline two"));
    cmdEnlarge_Click(pane, main, QStringLiteral("Enlarge"), [] {});
    // A second Enlarge refills the window that is already loaded instead of making another.
    EXPECT_EQ(LargeDisplayWindow(), large);
    EXPECT_EQ(Child<QPlainTextEdit>(large, "txbOutput")->toPlainText(),
              QStringLiteral("line one\nline two\nline three"));
}

TEST_F(WindowsTest, LargeDisplayResizeKeepsItsMinimumAndLaysOutTheControls) {
    ShowLargeDisplay(main, QStringLiteral("text"), QStringLiteral("Enlarge"));
    frmLargeDisplay* large = LargeDisplayWindow();
    ASSERT_NE(large, nullptr);
    // Far below the minimum of 6000 by 3000 twips, which must win over the size asked for.
    large->resize(50, 50);
    QCoreApplication::processEvents();
    EXPECT_GE(large->frameGeometry().width(), Px(large, 6000) - 1);
    EXPECT_GE(large->frameGeometry().height(), Px(large, 3000) - 1);

    large->resize(Px(large, 9000), Px(large, 7000));
    // Pending events are handled first, so that the controls are measured after the window has
    // laid them out for the new size.
    QCoreApplication::processEvents();
    const int w = large->frameGeometry().width();
    const int h = large->frameGeometry().height();
    const QRect closeRect = Child<QPushButton>(large, "cmdClose")->geometry();
    EXPECT_EQ(Child<QPlainTextEdit>(large, "txbOutput")->geometry().topLeft(),
              QPoint(Px(large, 105), Px(large, 105)));
    EXPECT_NEAR(Child<QPlainTextEdit>(large, "txbOutput")->width(), w - Px(large, 300), 1);
    // With the outer height h and the button height b, the text pane ends at 105 + h - b - 1000,
    // or h - b - 895 twips, and the buttons start at h - b - 700. That leaves a gap of 195 twips
    // between them.
    EXPECT_NEAR(Child<QPlainTextEdit>(large, "txbOutput")->height(), h - closeRect.height() - Px(large, 1000),
                1);
    EXPECT_NEAR(Child<QPushButton>(large, "cmdCopyToClipboard")->y(), h - closeRect.height() - Px(large, 700),
                1);
    EXPECT_EQ(closeRect.y(), Child<QPushButton>(large, "cmdCopyToClipboard")->y());
    EXPECT_NEAR(closeRect.x(), w - closeRect.width() - Px(large, 330), 1);
}

TEST_F(WindowsTest, SmallestSizesAreOuterSizesFrameIncluded) {
    // Each row opens its own window and hands it back as a plain QWidget, so one loop can put both
    // windows through the same size checks.
    const struct {
        const char* name;
        std::function<QWidget*()> open;
        int32_t width, height;  // twips
    } rows[] = {
        {"frmLargeDisplay",
         [this] {
             ShowLargeDisplay(main, QStringLiteral("text"), QStringLiteral("Enlarge"));
             return static_cast<QWidget*>(LargeDisplayWindow());
         },
         6000, 3000},
        {"frmHelp",
         [this] {
             ShowHelp(main, today, [] {});
             return static_cast<QWidget*>(HelpWindow());
         },
         4000, 4000},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QWidget* window = row.open();
        ASSERT_NE(window, nullptr);
        QCoreApplication::processEvents();
        const QSize frame = window->frameGeometry().size() - window->size();
        // Without a frame the inner and the outer size would be equal, and the checks below could
        // not tell which of them the minimum applies to.
        ASSERT_GT(frame.width(), 0) << "the platform gives windows a frame";
        ASSERT_GT(frame.height(), 0);
        const QSize least(Px(window, row.width), Px(window, row.height));
        // Qt applies minimumSize to the inside of a window, so the rule's outer size has to have
        // the frame taken off before it is set.
        EXPECT_EQ(window->minimumSize() + frame, least);
        // Dragged as small as it goes, and made smaller by the program.
        for (const QSize asked : {QSize(1, 1), window->minimumSize(), least - frame - QSize(5, 5)}) {
            window->resize(asked);
            QCoreApplication::processEvents();
            EXPECT_EQ(window->frameGeometry().size(), least);
        }
        // Bigger stays as asked.
        window->resize(least);
        QCoreApplication::processEvents();
        EXPECT_EQ(window->frameGeometry().size(), least + frame);
    }
}

TEST_F(WindowsTest, LargeDisplayCopyButtonFollowsTheSelection) {
    ShowLargeDisplay(main, QStringLiteral("first line\r\nsecond line"), QStringLiteral("Enlarge"));
    frmLargeDisplay* large = LargeDisplayWindow();
    ASSERT_NE(large, nullptr);
    // The widths follow intTextLanguage while the captions follow intLanguage, which stays 0 here.
    // That is why both rows expect English captions with different widths.
    struct Row {
        int16_t textLanguage;
        int activateWidth;
        int noSelectionWidth;
    } rows[] = {{0, 2000, 2500}, {1, 4000, 3500}};
    // The rule's width, or the caption's own when it needs more (the
    // selection's caption at the activation's 2000): the caption is never cut.
    QPushButton* copy = Child<QPushButton>(large, "cmdCopyToClipboard");
    const auto width = [large, copy](int twips) {
        return std::max(Px(large, twips), copy->sizeHint().width());
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.textLanguage);
        intTextLanguage = row.textLanguage;
        QTextCursor cursor = Child<QPlainTextEdit>(large, "txbOutput")->textCursor();
        cursor.setPosition(0);
        cursor.setPosition(5, QTextCursor::KeepAnchor);
        Child<QPlainTextEdit>(large, "txbOutput")->setTextCursor(cursor);
        // Activation sets the caption by the selection but takes the width from the text language
        // alone, 2000 or 4000 twips.
        large->Form_Activate();
        EXPECT_EQ(Child<QPushButton>(large, "cmdCopyToClipboard")->text(),
                  QStringLiteral("Copy selected text to clipboard"));
        EXPECT_EQ(copy->width(), width(row.activateWidth));
        EXPECT_GE(copy->width(), copy->sizeHint().width());
        large->SetCopyToClipboardButton();
        // With a selection SetCopyToClipboardButton uses 3500 twips in both text languages;
        // without one it uses 2500 or 3500.
        EXPECT_EQ(copy->width(), width(3500));

        cursor.clearSelection();
        Child<QPlainTextEdit>(large, "txbOutput")->setTextCursor(cursor);
        large->SetCopyToClipboardButton();
        EXPECT_EQ(Child<QPushButton>(large, "cmdCopyToClipboard")->text(),
                  QStringLiteral("Copy to clipboard"));
        EXPECT_EQ(copy->width(), width(row.noSelectionWidth));
        // Activating again replaces the width just set: from 2500 to 2000 twips in the first row
        // and from 3500 to 4000 in the second.
        large->Form_Activate();
        EXPECT_EQ(copy->width(), width(row.activateWidth));
        // The English caption fits the rule's widths as they are.
        EXPECT_EQ(copy->width(), Px(large, row.activateWidth));
    }
}

TEST_F(WindowsTest, LargeDisplayEnterCopiesOnlyASelection) {
    ShowLargeDisplay(main, QStringLiteral("first line\r\nsecond line"), QStringLiteral("Enlarge"));
    frmLargeDisplay* large = LargeDisplayWindow();
    ASSERT_NE(large, nullptr);
    // Without a selection Enter copies nothing, so the sentinel from SetUp is still on the
    // clipboard, and the read-only text gains no line.
    QTest::keyClick(Child<QPlainTextEdit>(large, "txbOutput"), Qt::Key_Return);
    EXPECT_EQ(Clipboard(), QStringLiteral("sentinel"));
    EXPECT_EQ(Child<QPlainTextEdit>(large, "txbOutput")->toPlainText(),
              QStringLiteral("first line\nsecond line"));

    QTextCursor cursor = Child<QPlainTextEdit>(large, "txbOutput")->textCursor();
    cursor.setPosition(6);
    // The text was given with CR LF, but a line break is a single position in the document.
    // Position 6 is the l of the first "line" and 17 lies just after "second", so the copy spans
    // the break and gets its CR LF back.
    cursor.setPosition(17, QTextCursor::KeepAnchor);
    Child<QPlainTextEdit>(large, "txbOutput")->setTextCursor(cursor);
    large->SetCopyToClipboardButton();
    EXPECT_EQ(Child<QPushButton>(large, "cmdCopyToClipboard")->text(),
              QStringLiteral("Copy selected text to clipboard"));
    // Return above is the key of the main block and Enter here that of the number pad; Qt reports
    // them as different keys, so each gets a press of its own.
    QTest::keyClick(Child<QPlainTextEdit>(large, "txbOutput"), Qt::Key_Enter);
    EXPECT_EQ(Clipboard(), QStringLiteral("line\r\nsecond"));
    EXPECT_FALSE(Child<QPlainTextEdit>(large, "txbOutput")->textCursor().hasSelection());
    EXPECT_EQ(Child<QPushButton>(large, "cmdCopyToClipboard")->text(), QStringLiteral("Copy to clipboard"));
    // Nothing was typed into the read-only pane.
    EXPECT_EQ(Child<QPlainTextEdit>(large, "txbOutput")->toPlainText(),
              QStringLiteral("first line\nsecond line"));

    // The button copies the whole text when nothing is selected.
    QTest::mouseClick(Child<QPushButton>(large, "cmdCopyToClipboard"), Qt::LeftButton);
    EXPECT_EQ(Clipboard(), QStringLiteral("first line\r\nsecond line"));
}

// The Close button only hides the window, so the same object and its text remain. Closing by the
// title bar deletes it later, so LargeDisplayWindow() is null only after the deferred deletions
// have run.
TEST_F(WindowsTest, LargeDisplayCloseHidesAndTheTitleBarUnloads) {
    ShowLargeDisplay(main, QStringLiteral("kept"), QStringLiteral("Enlarge"));
    frmLargeDisplay* large = LargeDisplayWindow();
    ASSERT_NE(large, nullptr);
    QTest::mouseClick(Child<QPushButton>(large, "cmdClose"), Qt::LeftButton);
    EXPECT_FALSE(large->isVisible());
    EXPECT_EQ(LargeDisplayWindow(), large);
    EXPECT_EQ(Child<QPlainTextEdit>(large, "txbOutput")->toPlainText(), QStringLiteral("kept"));

    ShowLargeDisplay(main, QStringLiteral("again"), QStringLiteral("Enlarge"));
    large->close();
    RunDeferredDeletes();
    EXPECT_EQ(LargeDisplayWindow(), nullptr);
    ShowLargeDisplay(main, QStringLiteral("new"), QStringLiteral("Enlarge"));
    ASSERT_NE(LargeDisplayWindow(), nullptr);
    // The new window must begin with the caption for no selection, before anything has activated
    // it or set its button.
    EXPECT_EQ(LargeDisplayWindow()->cmdCopyToClipboard->text(), QStringLiteral("Copy to clipboard"));
}

TEST_F(WindowsTest, LargeDisplayAndNoticeInTheInterfaceLanguage) {
    struct Row {
        int16_t language;
        const char* copyAll;
        const char* copySelection;
        const char* close;
        const char* copied;
    } rows[] = {
        {0, "Copy to clipboard", "Copy selected text to clipboard", "Close", "Copied"},
        {1, "Kopieren in Zwischenablage", "Markierten Text in Zwischenablage kopieren", "Schliessen",
         "Kopiert"},
        {2, "Copiar al portapapeles", "Copiar la selección al portapapeles", "Cerrar", "Copiado"},
        {7, "Copy to clipboard", "Copy selected text to clipboard", "Close", "Copied"},
    };
    pane->setPlainText(QStringLiteral("2024-05-17 CE = 2,460,448 JDN"));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.language);
        intLanguage = row.language;
        // The window is only hidden at the end of a row, so this shows the one from the row
        // before, where five characters were selected. The caption for the whole text expected
        // below means that selection must be gone.
        ShowLargeDisplay(main, QStringLiteral("first line\r\nsecond line"), QStringLiteral("Enlarge"));
        frmLargeDisplay* large = LargeDisplayWindow();
        ASSERT_NE(large, nullptr);
        large->Form_Activate();  // each activation, the window staying loaded
        EXPECT_EQ(large->cmdClose->text(), QString::fromUtf8(row.close));
        // The title comes from the caller, while the button captions are looked up by the
        // interface language.
        SetLargeDisplayLanguage(QStringLiteral("title"));
        EXPECT_EQ(large->windowTitle(), QStringLiteral("title"));
        EXPECT_EQ(large->cmdCopyToClipboard->text(), QString::fromUtf8(row.copyAll));
        EXPECT_EQ(large->cmdClose->text(), QString::fromUtf8(row.close));
        QTextCursor cursor = large->txbOutput->textCursor();
        cursor.setPosition(0);
        cursor.setPosition(5, QTextCursor::KeepAnchor);
        large->txbOutput->setTextCursor(cursor);
        large->SetCopyToClipboardButton();
        EXPECT_EQ(large->cmdCopyToClipboard->text(), QString::fromUtf8(row.copySelection));
        large->cmdClose_Click();

        ClickNoticeSoon(Qt::LeftButton);
        cmdCopyToClipboard_Click(pane, main);
        EXPECT_EQ(PopUpWindow()->lblMessage->text(), QString::fromUtf8(row.copied));
    }
}

TEST_F(WindowsTest, HelpShowsTheTextOfTheInterfaceLanguage) {
    HelpTexts texts;
    // The expected texts come from the same source that the window is meant to show, so editing
    // the help text does not break this test.
    FillHelpTexts(texts);
    struct Row {
        int16_t language;
        const char* caption;
        const char* close;
        std::string text;
    } rows[] = {{0, "Quorvex Help", "Close", texts[0]},
                {1, "Quorvex Hilfe", "Schliessen", texts[1]},
                {2, "Quorvex Ayuda", "Cerrar", texts[2]},
                // An index without texts of its own (from a settings file): English.
                {7, "Quorvex Help", "Close", texts[0]}};
    ShowHelp(main, today, [this] { first->setFocus(); });
    frmHelp* help = HelpWindow();
    ASSERT_NE(help, nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.language);
        intLanguage = row.language;
        // The window stays loaded throughout, so each activation has to replace title, button and
        // text with those of the language now set.
        help->Form_Activate();
        // Guards the comparison below: if a text were missing, an empty pane would match it and
        // the row would pass.
        EXPECT_FALSE(row.text.empty());
        EXPECT_EQ(help->windowTitle(), QString::fromUtf8(row.caption));
        EXPECT_EQ(Child<QPushButton>(help, "cmdClose")->text(), QString::fromUtf8(row.close));
        QString expected = QString::fromStdString(row.text);
        // QPlainTextEdit gives its text back with bare line feeds, so the expected text is brought
        // to the same form.
        expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        EXPECT_EQ(Child<QPlainTextEdit>(help, "txbMsg")->toPlainText(), expected);
        EXPECT_EQ(Child<QPlainTextEdit>(help, "txbMsg")->textCursor().position(), 0);
        EXPECT_TRUE(Child<QPlainTextEdit>(help, "txbMsg")->isReadOnly());
    }

    // A change of language reaches a loaded window at once.
    intLanguage = 1;
    SetHelpLanguage();
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Quorvex Hilfe"));
    EXPECT_EQ(help->cmdClose->text(), QStringLiteral("Schliessen"));
    EXPECT_TRUE(help->txbMsg->toPlainText().startsWith(QStringLiteral("Das Benutzerhandbuch")));
}

TEST_F(WindowsTest, HelpPlacementAndSizeRules) {
    ShowHelp(main, today, [this] { first->setFocus(); });
    frmHelp* help = HelpWindow();
    ASSERT_NE(help, nullptr);
    const QRect g = help->frameGeometry();
    EXPECT_EQ(g.left(), main->x());
    EXPECT_EQ(g.width(), main->width());
    // The top depends on the label: main's 900 plus the label's 3000 less 425 is 3475 twips. The
    // lower edge is 125 above that of main, at 9775, while left edge and width are main's own.
    EXPECT_NEAR(g.top(), Px(main, 900 + 3000 - 425), 1);
    EXPECT_NEAR(g.top() + g.height(), Px(main, 900 + 9000 - 125), 1);

    help->Form_Activate();
    const int h = help->frameGeometry().height();
    const int w = help->frameGeometry().width();
    EXPECT_EQ(Child<QPlainTextEdit>(help, "txbMsg")->geometry().topLeft(),
              QPoint(Px(help, 200), Px(help, 100)));
    EXPECT_NEAR(Child<QPlainTextEdit>(help, "txbMsg")->width(), w - Px(help, 450), 1);
    EXPECT_NEAR(Child<QPlainTextEdit>(help, "txbMsg")->height(), h - Px(help, 1200), 1);
    EXPECT_NEAR(Child<QPushButton>(help, "cmdClose")->y(),
                Child<QPlainTextEdit>(help, "txbMsg")->y() + Child<QPlainTextEdit>(help, "txbMsg")->height() +
                    Px(help, 100),
                1);
    // The button is centred under the text, not in the window: half the difference of the two
    // widths, plus the 200 twips at which the text begins.
    EXPECT_NEAR(
        Child<QPushButton>(help, "cmdClose")->x(),
        (Child<QPlainTextEdit>(help, "txbMsg")->width() - Child<QPushButton>(help, "cmdClose")->width()) / 2 +
            Px(help, 200),
        1);
    const int afterActivate = Child<QPlainTextEdit>(help, "txbMsg")->height();
    help->Form_Resize();
    // Activation leaves the text 1200 twips shorter than the window and a resize only 1100, so
    // calling Form_Resize after Form_Activate makes it 100 twips taller.
    EXPECT_NEAR(Child<QPlainTextEdit>(help, "txbMsg")->height(), afterActivate + Px(help, 100), 1);

    help->resize(30, 30);
    QCoreApplication::processEvents();
    EXPECT_GE(help->frameGeometry().width(), Px(help, 4000) - 1);
    EXPECT_GE(help->frameGeometry().height(), Px(help, 4000) - 1);
}

// The pane and its scroll bar both show the beginning of the text whenever
// the window opens or becomes active again, also after the text was
// scrolled to its end: the bar at its minimum with its handle at the top of
// the groove, the first line at the top of the pane. The bar knows the
// text's whole length from the start, at the opening size and at the
// smallest, where the text is several panes long: scrolling through finds
// no more lines than it claimed.
TEST_F(WindowsTest, HelpOpensAtTheBeginningOfTheText) {
    // The test later moves the activation between main and the help window, which needs main on
    // the screen. The other tests leave it hidden.
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    const auto expectAtBeginning = [](frmHelp* help) {
        QCoreApplication::processEvents();
        QPlainTextEdit* pane = Child<QPlainTextEdit>(help, "txbMsg");
        QScrollBar* bar = pane->verticalScrollBar();
        ASSERT_GT(bar->maximum(), bar->minimum()) << "the text is longer than the pane";
        EXPECT_EQ(bar->value(), bar->minimum());
        // A point a few pixels inside the corner falls on the topmost visible line. Block 0 alone
        // would not do, because a long first paragraph wraps into several lines, so the line
        // within the block is checked too.
        const QTextCursor top = pane->cursorForPosition(QPoint(4, 4));
        EXPECT_EQ(top.blockNumber(), 0);
        EXPECT_EQ(top.block().layout()->lineForTextPosition(top.positionInBlock()).lineNumber(), 0)
            << "the first line is at the top of the pane";
        EXPECT_EQ(pane->textCursor().position(), 0);
        // QScrollBar does not make its own style option public, so one is filled from the bar's
        // values. The style then gives the rectangles of handle and groove as they would be drawn.
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.pageStep = bar->pageStep();
        const QStyle* style = bar->style();
        EXPECT_EQ(style->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar).top(),
                  style->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, bar).top())
            << "the handle stands at the top";
    };
    const auto expectTrueLength = [](frmHelp* help) {
        QPlainTextEdit* pane = Child<QPlainTextEdit>(help, "txbMsg");
        QScrollBar* bar = pane->verticalScrollBar();
        // The bar counts in lines, and its maximum is the first visible line when the end is in
        // view. Maximum plus page is therefore the length it claims: 80 and 20 would mean 100
        // lines.
        const int claimed = bar->maximum() + bar->pageStep();
        while (bar->value() < bar->maximum()) {
            // setValue stops at the maximum, so the last step lands exactly on the end and the
            // loop finishes. Handling events after each step lets any late change of the range
            // show up, and the loop then goes on to the new end.
            bar->setValue(bar->value() + bar->pageStep());
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(bar->maximum() + bar->pageStep(), claimed) << "lines the bar did not know of";
        const QTextCursor bottom = pane->cursorForPosition(QPoint(4, pane->viewport()->height() - 4));
        EXPECT_EQ(bottom.blockNumber(), pane->document()->blockCount() - 1) << "the end shows the last line";
    };
    for (int16_t language : {int16_t(0), int16_t(1)}) {
        SCOPED_TRACE(language);
        intLanguage = language;
        ShowHelp(main, today, [this] { first->setFocus(); });
        frmHelp* help = HelpWindow();
        ASSERT_NE(help, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(help));
        expectAtBeginning(help);
        expectTrueLength(help);

        // Left at the end, then back to the main window and again here.
        Child<QPlainTextEdit>(help, "txbMsg")->moveCursor(QTextCursor::End);
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
        help->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(help));
        expectAtBeginning(help);

        // At the smallest size, activated again.
        help->resize(1, 1);
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
        help->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(help));
        // Makes sure the smallest size is a real trial, with more than two panes of text, before
        // the position and the length are checked again.
        ASSERT_GT(Child<QPlainTextEdit>(help, "txbMsg")->document()->lineCount(),
                  2 * Child<QPlainTextEdit>(help, "txbMsg")->verticalScrollBar()->pageStep());
        expectAtBeginning(help);
        expectTrueLength(help);
        // Unloads the window, so the next language opens a fresh one at the opening size and not
        // at this smallest size.
        help->close();
        RunDeferredDeletes();
    }
}

TEST_F(WindowsTest, HelpCloseHidesAndTheTitleBarUnloads) {
    ShowHelp(main, today, [this] { first->setFocus(); });
    frmHelp* help = HelpWindow();
    ASSERT_NE(help, nullptr);
    // Moves the window away from its computed place, so that the checks below can tell a kept
    // position from a new placement.
    help->move(help->x() + 40, help->y() + 30);
    const QPoint moved = help->pos();
    QTest::mouseClick(Child<QPushButton>(help, "cmdClose"), Qt::LeftButton);
    EXPECT_FALSE(help->isVisible());
    // The callback given to ShowHelp puts the focus on the first date field when the window is
    // closed by its button.
    EXPECT_EQ(main->focusWidget(), first);

    ShowHelp(main, today, [this] { first->setFocus(); });
    EXPECT_EQ(HelpWindow(), help);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->pos(), moved);

    help->close();
    RunDeferredDeletes();
    EXPECT_EQ(HelpWindow(), nullptr);
    ShowHelp(main, today, [this] { first->setFocus(); });
    ASSERT_NE(HelpWindow(), nullptr);
    // After unloading, the placement rule applies again and the move is forgotten.
    EXPECT_NEAR(HelpWindow()->frameGeometry().top(), Px(main, 900 + 3000 - 425), 1);
}

class WebPageTest : public WindowsTest {
protected:
    // The launcher is taken away first, because the ones set by the tests refer to their local
    // variables. A null savedPath means that the test never touched PATH. The base class then does
    // its own clean-up.
    void TearDown() override {
        SetWebPageLauncher({});
        if (!savedPath.isNull()) qputenv("PATH", savedPath);
        WindowsTest::TearDown();
    }
    // A stand-in xdg-open that ends with status and records its argument.
    void FakeOpener(int status) {
        ASSERT_TRUE(dir.isValid());
        QFile script(dir.filePath(QStringLiteral("xdg-open")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The %s stays as it is, since arg() replaces only numbered places. The script needs
        // nothing from PATH: the shell is named by its full path, and printf is built into common
        // shells.
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\nexit %2\n")
                         .arg(dir.filePath(QStringLiteral("argument")))
                         .arg(status)
                         .toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        savedPath = qgetenv("PATH");
        // PATH is now this one directory, so a search for xdg-open finds the script and not an
        // opener installed on the machine.
        qputenv("PATH", dir.path().toUtf8());
    }
    QString Argument() const {
        QFile f(dir.filePath(QStringLiteral("argument")));
        // Empty for as long as the file does not exist, so a test can poll this until the opener
        // has run.
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    QTemporaryDir dir;
    QByteArray savedPath;
};

TEST_F(WebPageTest, EachMappedFailureShowsItsMessage) {
    struct Row {
        int32_t result;
        const char* text;
    } rows[] = {
        {31,
         "Error launching web browser, error code = 31.\r\n\r\n"
         "File extension 'htm' is not associated with any application program."},
        {8, "Error launching web browser, error code = 8.\r\n\r\nOut of memory."},
        {2, "Error launching web browser, error code = 2.\r\n\r\nPlease try once more."},
        {0, "Error launching web browser, error code = 0."},
        {26, "Error launching web browser, error code = 26."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.result);
        messages.clear();
        std::string launched;
        SetWebPageLauncher([&](const std::string& address, WebPageReport report) {
            launched = address;
            report(row.result);
        });
        // Language 2 gets the same manual address as English, and the message is expected in
        // English as well.
        intLanguage = 2;
        lblOnlineDocumentation_Click();
        EXPECT_EQ(launched, "https://www.example.com/qvx/qvx_manual.htm");
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].title, QStringLiteral("Cannot launch web browser"));
        EXPECT_EQ(messages[0].text, QString::fromUtf8(row.text));
        EXPECT_EQ(messages[0].icon, QMessageBox::Warning);
    }
}

TEST_F(WebPageTest, LinkLabelsOpenTheirAddresses) {
    std::vector<std::string> launched;
    SetWebPageLauncher([&](const std::string& address, WebPageReport report) {
        launched.push_back(address);
        report(LaunchSucceeded);
    });
    // The language is changed between the clicks to show that the manual's address is chosen at
    // the moment of the click. A reported success shows no message.
    lblVelmoraSystems_Click();
    intLanguage = 1;
    lblOnlineDocumentation_Click();
    intLanguage = 0;
    lblOnlineDocumentation_Click();
    EXPECT_EQ(launched, (std::vector<std::string>{"https://www.example.com/",
                                                  "https://www.example.com/qvx/qvx_manual_g.htm",
                                                  "https://www.example.com/qvx/qvx_manual.htm"}));
    EXPECT_TRUE(messages.empty());
}

TEST_F(WebPageTest, DesktopOpenerGetsTheAddressAsOneArgument) {
    FakeOpener(0);
    // The space, the semicolon and the $( ) would split the line or run a command if a shell read
    // it. The opener must get it all as one argument with only http turned into https, and no file
    // x may appear in the current directory.
    OpenWebPage("http://www.example.com/a b;$(touch x)");
    ASSERT_TRUE(WaitFor([&] { return !Argument().isEmpty(); }));
    EXPECT_EQ(Argument(), QStringLiteral("https://www.example.com/a b;$(touch x)"));
    EXPECT_FALSE(QFile::exists(QDir::current().filePath(QStringLiteral("x"))));
    // The script writes its argument before it ends, so a message about a failure could still
    // follow. The pause gives it time to arrive.
    QTest::qWait(100);
    EXPECT_TRUE(messages.empty());
}

TEST_F(WebPageTest, DesktopOpenerFailuresAreMapped) {
    struct Row {
        int status;
        const char* firstLine;
    } rows[] = {{3, "Error launching web browser, error code = 31."},
                {2, "Error launching web browser, error code = 2."},
                {4, "Error launching web browser, error code = 0."}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.status);
        messages.clear();
        FakeOpener(row.status);
        OpenWebPage(SiteLinkAddress());
        ASSERT_TRUE(WaitFor([&] { return !messages.empty(); }));
        EXPECT_TRUE(messages[0].text.startsWith(QString::fromUtf8(row.firstLine)));
        // Must come before the next FakeOpener, which saves PATH again. Without it the temporary
        // directory would be saved as the original, and TearDown would put that back.
        qputenv("PATH", savedPath);
    }
    // The list still holds the last row's message, for status 4. Its whole text is compared here,
    // to show that code 0 has no explanation after the first line.
    EXPECT_EQ(messages[0].text, QStringLiteral("Error launching web browser, error code = 0."));
}

TEST_F(WebPageTest, NoDesktopOpenerMeansNoAssociation) {
    ASSERT_TRUE(dir.isValid());
    savedPath = qgetenv("PATH");
    // The directory exists but is empty, so no opener can be found. The message is checked without
    // waiting, as no process starts and the failure must be reported before OpenWebPage returns.
    qputenv("PATH", dir.path().toUtf8());
    OpenWebPage(SiteLinkAddress());
    ASSERT_EQ(messages.size(), 1u);
    // The extension named is whatever follows the last dot of the address. For a bare site address
    // that ends in a slash, this is 'com/'.
    EXPECT_EQ(messages[0].text, QStringLiteral("Error launching web browser, error code = 31.\r\n\r\n"
                                               "File extension 'com/' is not associated with any "
                                               "application program."));
}

}  // namespace
