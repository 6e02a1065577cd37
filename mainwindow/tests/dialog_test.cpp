// The dialog that asks which field to clear when all three hold text.
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QTest>

#include "mainwindow/frm_clear_one_text_box.h"
#include "mainwindow/input_area.h"
#include "mainwindow/tests/window_fixture.h"
#include "qtsupport/window_geometry.h"

// Answers the dialog that Compute opens when all three fields hold text, and checks what is
// cleared and recomputed. Each test fills the fields and hands its answer to AnswerModalDialog
// before it triggers Compute, because the triggering call does not return until the modal dialog
// closes. The dialog object stays with the window between uses, so one test can also check which
// choice it remembers.
class ClearDialogTest : public MainWindowTest {
protected:
    // The 5 contradicts the dates, which lie 10 days apart, so whichever field is emptied comes
    // back with a new value: 10, or 2024-01-06 for either date.
    void FillAllThree() {
        window->SetFieldText(InputField::FirstDate, "2024-01-01");
        window->SetFieldText(InputField::DateDiff, "5");
        window->SetFieldText(InputField::SecondDate, "2024-01-11");
    }
    // Answers the dialog: selects option (unless nullptr), then Continue.
    void Answer(const char* option, ClearChoice* seenDefault = nullptr, QPoint* seenAt = nullptr) {
        // The lambda runs after Answer has returned, so it copies the pointers; the variables they
        // point to must live until Compute has been triggered.
        AnswerModalDialog([option, seenDefault, seenAt](QWidget* modal) {
            auto* dialog = qobject_cast<frmClearOneTextBox*>(modal);
            ASSERT_NE(dialog, nullptr);
            // Read before the option is clicked, so this is the choice the dialog itself offered.
            if (seenDefault != nullptr) *seenDefault = dialog->Choice();
            if (seenAt != nullptr) *seenAt = dialog->frameGeometry().topLeft();
            if (option != nullptr) {
                dialog->findChild<QRadioButton*>(QString::fromLatin1(option))->click();
            }
            QTest::mouseClick(dialog->cmdContinue, Qt::LeftButton);
        });
    }
};

TEST_F(ClearDialogTest, ContinueWithTheDefaultEmptiesTheDifference) {
    FillAllThree();
    // Starts with a value other than the expected one, so the check fails if the dialog never
    // appeared.
    ClearChoice shown = ClearChoice::Cancel;
    QPoint at;
    Answer(nullptr, &shown, &at);
    Click("cmdCompute");
    EXPECT_EQ(shown, ClearChoice::DateDiff);
    EXPECT_EQ(Field("txbDateDiff"), "10");  // the days between the dates
    EXPECT_EQ(Output(), "2024-01-01 CE to 2024-01-11 CE = 10 days, excluding 1st date\r\n");
    EXPECT_FALSE(window->ClearOneTextBox()->isVisible());
    // Placed 50 twips right of the input frame's left edge, 2850 twips
    // below the window's top.
    const int left = window->frameGeometry().x() + window->inputArea->mapTo(window.get(), QPoint(0, 0)).x() +
                     Px(window.get(), 50);
    EXPECT_EQ(at, QPoint(left, window->frameGeometry().y() + Px(window.get(), 2850)));
}

TEST_F(ClearDialogTest, ChoosingAFieldEmptiesItAndIsRememberedCancelIsNot) {
    FillAllThree();
    Answer("optClearFirstDate");
    PressEnter("txbSecondDate");
    EXPECT_EQ(Field("txbFirstDate"), "2024-01-06");  // 2024-01-11 minus 5 days
    EXPECT_EQ(Field("txbDateDiff"), "5");

    // The choice of last time is selected again.
    FillAllThree();
    ClearChoice shown = ClearChoice::Cancel;
    Answer("optCancel", &shown);
    const std::string before = Output();
    Click("cmdCompute");
    EXPECT_EQ(shown, ClearChoice::FirstDate);
    EXPECT_EQ(Field("txbFirstDate"), "2024-01-01");
    EXPECT_EQ(Field("txbDateDiff"), "5");
    EXPECT_EQ(Field("txbSecondDate"), "2024-01-11");
    EXPECT_EQ(Output(), before);
    EXPECT_EQ(FocusName(), "cmdCompute");

    // A Cancel of last time comes back as Date difference.
    Answer("optClearSecondDate", &shown);
    // The Cancel left all three fields filled, so Compute asks again without a refill; 2024-01-01
    // plus 5 days then gives 2024-01-06.
    Click("cmdCompute");
    EXPECT_EQ(shown, ClearChoice::DateDiff);
    EXPECT_EQ(Field("txbSecondDate"), "2024-01-06");
}

TEST_F(ClearDialogTest, ClosingTheDialogByItsFrameIsCancel) {
    FillAllThree();
    AnswerModalDialog([](QWidget* modal) { modal->close(); });
    Click("cmdCompute");
    EXPECT_EQ(Field("txbFirstDate"), "2024-01-01");
    EXPECT_EQ(Field("txbDateDiff"), "5");
    EXPECT_EQ(Field("txbSecondDate"), "2024-01-11");
    EXPECT_EQ(Output(), "");
    EXPECT_EQ(window->ClearOneTextBox()->Choice(), ClearChoice::Cancel);

    // The fields are still full after the first cancel, so the next Compute opens the dialog
    // again, this time for Escape.
    AnswerModalDialog([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    Click("cmdCompute");
    EXPECT_EQ(Output(), "");
    EXPECT_EQ(Field("txbDateDiff"), "5");
}
