// The main window's layout at the scale factor of the environment: CTest
// runs this program with QT_SCALE_FACTOR 1, 1.5 and 2. In every interface
// language the date difference field shows the longest texts it can hold
// in full, and Frame5 with the options of the unit stays beside it without
// crowding the columns around it.
#include <QAbstractButton>
#include <QFontMetricsF>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QtTest/QTest>

#include "mainwindow/tests/window_fixture.h"
#include "text/translation.h"

namespace {

// The width a line edit has for its text: inside the style's frame, its
// text margins and the two pixels it keeps clear at each side.
int TextRoom(const QLineEdit* field) {
    QStyleOptionFrame option;
    option.initFrom(field);
    option.rect = field->rect();
    option.lineWidth =
        field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    const QRect contents = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
    const QMargins margins = field->textMargins();
    return contents.width() - margins.left() - margins.right() - 2 * 2;
}

// Where the caret stands, after the field has painted itself (a line edit
// scrolls its text when it paints).
int CaretX(QLineEdit* field, int position) {
    field->setCursorPosition(position);
    field->repaint();
    return field->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
}

QRect In(const QWidget* widget, const QWidget* ancestor) {
    return QRect(widget->mapTo(ancestor, QPoint(0, 0)), widget->size());
}

class LayoutScaleTest : public MainWindowTest {
protected:
    void ShowCaptions(int16_t language) {
        intLanguage = language;
        window->SetLanguageDependentText();
        QCoreApplication::processEvents();
        window->layout()->activate();
        QCoreApplication::processEvents();
    }
};

}  // namespace

TEST_F(LayoutScaleTest, TheScaleOfTheEnvironmentIsInForce) {
    const double scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                             ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                             : 1.0;
    EXPECT_DOUBLE_EQ(window->devicePixelRatioF(), scale);
}

TEST_F(LayoutScaleTest, DateDifferenceShowsItsLongestTextsInFull) {
    const struct {
        const char* name;
        QString text;
        bool typed;
    } rows[] = {
        {"lowest day count", QStringLiteral("-2,147,483,648"), false},
        {"lowest day count, dot separator", QStringLiteral("-2.147.483.648"), false},
        {"highest day count", QStringLiteral("2,147,483,647"), false},
        {"13 digits typed", QStringLiteral("0123456789012"), true},
        {"13 characters typed with a sign", QStringLiteral("-888888888888"), true},
    };
    QLineEdit* field = Find<QLineEdit>("txbDateDiff");
    ASSERT_NE(field, nullptr);
    for (int16_t language = 0; language < LanguageCount; ++language) {
        ShowCaptions(language);
        for (const auto& row : rows) {
            SCOPED_TRACE(testing::Message() << "language " << language << ", " << row.name);
            if (row.typed) {
                window->SetFieldText(InputField::DateDiff, "");
                QTest::keyClicks(field, row.text);
            } else {
                window->SetFieldText(InputField::DateDiff, row.text.toStdString());
            }
            ASSERT_EQ(field->text(), row.text);
            const qreal advance = QFontMetricsF(field->font()).horizontalAdvance(row.text);
            // The text and the caret after it.
            EXPECT_GE(TextRoom(field), advance + 1);
            // Nothing scrolls: the caret moves from the first character to
            // the end by exactly the width of the text.
            const int end = CaretX(field, static_cast<int>(row.text.size()));
            const int start = CaretX(field, 0);
            EXPECT_NEAR(end - start, advance, 1.0);
        }
    }
}

TEST_F(LayoutScaleTest, Frame5AndItsNeighboursKeepTheirPlaces) {
    QWidget* frame3 = Find<QWidget>("Frame3");
    QWidget* field = Find<QWidget>("txbDateDiff");
    QWidget* frame5 = Find<QWidget>("Frame5");
    ASSERT_TRUE(frame3 && field && frame5);
    for (int16_t language = 0; language < LanguageCount; ++language) {
        SCOPED_TRACE(testing::Message() << "language " << language);
        ShowCaptions(language);
        const QRect diff = In(field, frame3);
        const QRect unit = In(frame5, frame3);
        // Frame5 beside the field, top to top, its options not cut.
        EXPECT_GT(unit.left(), diff.right());
        EXPECT_EQ(unit.top(), diff.top());
        EXPECT_GE(unit.width(), frame5->sizeHint().width());
        for (const char* option : {"optDays", "optMonths"}) {
            EXPECT_GE(Find<QWidget>(option)->width(), Find<QWidget>(option)->sizeHint().width()) << option;
        }
        // The column lines up under its heading; the columns beside it
        // keep clear of it.
        for (const char* name : {"lblDateDifference", "cmdClearDateDiff", "cmdMoveSecondDateToFirst"}) {
            EXPECT_EQ(In(Find<QWidget>(name), frame3).left(), diff.left()) << name;
        }
        EXPECT_LT(In(Find<QWidget>("VScroll(0)"), frame3).right(), diff.left());
        for (const char* name : {"lblSecondDate", "txbSecondDate", "cmdClearSecondDate", "lblThisIsA(1)"}) {
            EXPECT_GT(In(Find<QWidget>(name), frame3).left(), unit.right()) << name;
        }
        EXPECT_LT(In(frame3, window.get()).right(), In(Find<QWidget>("cmdCompute"), window.get()).left());

        // Nothing in the window is squeezed below its smallest size or
        // pushed out of its frame.
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisible() || w->isWindow() || !w->parentWidget()) continue;
            SCOPED_TRACE(w->objectName().toStdString());
            const QSize least = w->minimumSizeHint();
            if (least.isValid() && (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w) ||
                                    qobject_cast<QLineEdit*>(w))) {
                EXPECT_GE(w->width(), least.width());
            }
            EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry()));
        }
    }
}
