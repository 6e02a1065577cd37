// Every caption shows in full, in every interface language, at the scale
// factor of the environment: CTest runs this program with QT_SCALE_FACTOR
// 1, 1.5 and 2. A table of the windows as the program opens them (the main
// window, the clear-one-field dialog, the month display with and without
// its ISO panel, the enlarged output, the help window and the "Copied"
// notice) is walked in English, German and Spanish: each visible button,
// check box, option button and label has room for its caption and the
// style's margins around it, a combo box for its longest item, and no
// control leaves its parent or covers a neighbour.
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTextCursor>
#include <QtTest/QTest>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "mainwindow/frm_clear_one_text_box.h"
#include "mainwindow/frm_other_calendars.h"
#include "mainwindow/output_area.h"
#include "mainwindow/right_column.h"
#include "mainwindow/tests/auxiliary_fixture.h"
#include "monthdisplay/frm_display_month.h"
#include "monthdisplay/month_display.h"
#include "text/program_text.h"
#include "text/translation.h"
#include "windows/frm_help.h"
#include "windows/frm_large_display.h"
#include "windows/frm_pop_up.h"
#include "qtsupport/screen_fit.h"
#include "qtsupport/window_geometry.h"

namespace {

// The text a caption shows: "&x" marks a mnemonic, "&&" is an ampersand.
QString Shown(const QString& caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
        shown += caption[i];
    }
    return shown;
}

int WidestLine(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// What the style puts around a text of a control of this kind: the size it
// asks for a wide text less that text's width.
int StyleMargin(const QWidget* w, QStyle::ContentsType type, const QStyleOption& option) {
    constexpr int wide = 1000;
    return w->style()->sizeFromContents(type, &option, QSize(wide, w->fontMetrics().height()), w).width() -
           wide;
}

QString Describe(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The faults of one control, "" when it shows its caption in full.
std::string CaptionFault(const QWidget* w) {
    const QFontMetrics metrics(w->font());
    std::ostringstream fault;
    const auto report = [&](const QString& text, const char* what, int needs, int has) {
        if (needs > has) {
            fault << Describe(w).toStdString() << " \"" << text.toStdString() << "\": " << what << " needs "
                  << needs << " px, has " << has << "; ";
        }
    };
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        const QString text = Shown(button->text());
        if (text.isEmpty()) return {};
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        QStyle::ContentsType type = QStyle::CT_PushButton;
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QCheckBox*>(w)) {
            type = QStyle::CT_CheckBox;
            contents = QStyle::SE_CheckBoxContents;
        } else if (qobject_cast<const QRadioButton*>(w)) {
            type = QStyle::CT_RadioButton;
            contents = QStyle::SE_RadioButtonContents;
        }
        report(text, "width", WidestLine(metrics, text) + StyleMargin(w, type, option), w->width());
        report(text, "height", metrics.height(), w->style()->subElementRect(contents, &option, w).height());
    } else if (const auto* label = qobject_cast<const QLabel*>(w)) {
        const QString text = Shown(label->text());
        if (text.isEmpty() || label->textFormat() == Qt::RichText) return {};
        // QLabel's own text rectangle: the contents less margin and indent.
        QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                    -label->margin());
        int indent = label->indent();
        if (indent < 0 && label->frameWidth() > 0)
            indent = metrics.horizontalAdvance(QLatin1Char('x')) / 2 - label->margin();
        if (indent > 0 && (label->alignment() & (Qt::AlignLeft | Qt::AlignRight)))
            room.setWidth(room.width() - indent);
        if (label->wordWrap()) {
            for (const QString& word :
                 text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
                report(word, "width", metrics.horizontalAdvance(word), room.width());
            }
            const QRect wrapped =
                metrics.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text);
            report(text, "height", wrapped.height(), room.height());
        } else {
            report(text, "width", WidestLine(metrics, text), room.width());
            report(text, "height", metrics.boundingRect(QRect(0, 0, 100000, 100000), 0, text).height(),
                   room.height());
        }
    } else if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        for (int i = 0; i < combo->count(); ++i) {
            const QString item = combo->itemText(i);
            report(item, "width",
                   metrics.horizontalAdvance(item) + StyleMargin(w, QStyle::CT_ComboBox, option), w->width());
        }
    }
    return fault.str();
}

// The controls a user reads and clicks; frames and the insides of panes
// and lists are not among them, nor the scroll area that holds a window's
// controls (it scrolls only on a screen too small for the window).
bool IsControl(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLabel*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
           (qobject_cast<const QAbstractScrollArea*>(w) && !qobject_cast<const WindowScrollArea*>(w)) ||
           qobject_cast<const QScrollBar*>(w);
}

// The viewport and bars of a pane, the parts of a combo box; the controls
// of a window are not parts of the scroll area that holds them.
bool IsPart(const QWidget* w, const QWidget* window) {
    for (const QWidget* p = w->parentWidget(); p != nullptr && p != window; p = p->parentWidget()) {
        if ((qobject_cast<const QAbstractScrollArea*>(p) && !qobject_cast<const WindowScrollArea*>(p)) ||
            qobject_cast<const QComboBox*>(p))
            return true;
    }
    return false;
}

// Every fault of a shown window: captions cut, controls outside their
// parent or over a neighbour.
std::vector<std::string> Faults(const QWidget* window) {
    std::vector<std::string> faults;
    std::vector<const QWidget*> shown;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->isWindow()) continue;
        if (IsPart(w, window)) continue;
        if (const std::string fault = CaptionFault(w); !fault.empty()) faults.push_back(fault);
        if (!w->parentWidget()->rect().contains(w->geometry())) {
            faults.push_back(Describe(w).toStdString() + " leaves " +
                             Describe(w->parentWidget()).toStdString());
        }
        if (IsControl(w)) shown.push_back(w);
    }
    for (size_t i = 0; i < shown.size(); ++i) {
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const QRect a(shown[i]->mapTo(window, QPoint(0, 0)), shown[i]->size());
            const QRect b(shown[j]->mapTo(window, QPoint(0, 0)), shown[j]->size());
            // The rows of the twips layouts meet on a one-pixel seam (a
            // label 15 twips into its field, options 315 apart and 330 high).
            const QRect both = a.intersected(b);
            if (both.width() > 1 && both.height() > 1) {
                faults.push_back(Describe(shown[i]).toStdString() + " covers " +
                                 Describe(shown[j]).toStdString());
            }
        }
    }
    return faults;
}

std::string Joined(const std::vector<std::string>& faults) {
    std::string all;
    for (const std::string& fault : faults) all += "\n  " + fault;
    return all;
}

class CaptionsFitTest : public AuxiliaryWiringTest {
protected:
    void SetUp() override {
        AuxiliaryWiringTest::SetUp();
        // Output long enough for Enlarge, the output buttons shown.
        Compute("2024-05-17", "", "");
        Compute("2024-01-01", "10", "");
        Compute("2024-01-01", "", "2024-12-25");
        window->Clock_Timer();
    }

    // The interface language as the settings file gives it at start-up.
    void UseLanguage(int16_t language) {
        intLanguage = language;
        window->SetLanguageDependentText();
        window->ShowTodaysDate();
        Settle();
    }

    static void Settle() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }

    void ExpectNoFaults(const QWidget* shown, const char* what) {
        ASSERT_NE(shown, nullptr) << what;
        ASSERT_TRUE(shown->isVisible()) << what;
        const std::vector<std::string> faults = Faults(shown);
        EXPECT_TRUE(faults.empty()) << what << " in language " << intLanguage << ":" << Joined(faults);
    }
};

}  // namespace

TEST_F(CaptionsFitTest, MainWindowShowsEveryCaptionInFull) {
    const struct {
        const char* name;
        bool hyphen;
        bool days;
        bool smallest;
    } rows[] = {
        {"hyphens, days", true, true, false},
        {"no hyphens, days", false, true, false},
        {"months", true, false, false},
        {"hyphens, days, dragged as small as it goes", true, true, true},
    };
    const QSize opened = window->size();
    for (int16_t language = 0; language < LanguageCount; ++language) {
        for (const auto& row : rows) {
            UseLanguage(language);
            window->rightColumn->chkHyphen->setChecked(row.hyphen);
            (row.days ? Find<QRadioButton>("optDays") : Find<QRadioButton>("optMonths"))->setChecked(true);
            window->resize(row.smallest ? QSize(1, 1) : opened);
            window->layout()->activate();
            Settle();
            ExpectNoFaults(window.get(), row.name);
        }
    }
}

TEST_F(CaptionsFitTest, ClearOneFieldDialogShowsEveryCaptionInFull) {
    for (int16_t language = 0; language < LanguageCount; ++language) {
        UseLanguage(language);
        frmClearOneTextBox* box = window->ClearOneTextBox();
        box->show();
        Settle();
        ExpectNoFaults(box, "clear-one-field dialog");
        box->hide();
    }
}

TEST_F(CaptionsFitTest, MonthDisplayShowsEveryCaptionInFull) {
    for (int16_t language = 0; language < LanguageCount; ++language) {
        UseLanguage(language);
        window->auxiliary.displayMonth();
        frmDisplayMonth* month = MonthDisplayWindow();
        ASSERT_NE(month, nullptr);
        month->optMonday->setChecked(true);
        month->optCommonEra->setChecked(true);
        month->Form_Activate();
        Settle();
        ExpectNoFaults(month, "month display");
        month->cmdShowHideISO_Click();
        Settle();
        ExpectNoFaults(month, "month display with ISO week dates");
        month->cmdClose_Click();
    }
}

TEST_F(CaptionsFitTest, EnlargedOutputShowsEveryCaptionInFull) {
    // The copy button's widths follow the language of the program texts,
    // which is the interface language only once the month display has been
    // active: both, each at the window's own and at its smallest width.
    for (int16_t language = 0; language < LanguageCount; ++language) {
        for (int16_t textLanguage : {int16_t{0}, language}) {
            UseLanguage(language);
            intTextLanguage = textLanguage;
            window->auxiliary.enlarge();
            frmLargeDisplay* large = LargeDisplayWindow();
            ASSERT_NE(large, nullptr);
            for (bool smallest : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << "text language " << textLanguage << (smallest ? ", smallest" : ""));
                if (smallest) {
                    large->resize(1, 1);
                    Settle();
                }
                large->txbOutput->moveCursor(QTextCursor::Start);
                large->Form_Activate();
                Settle();
                ExpectNoFaults(large, "enlarged output");
                QTextCursor selection = large->txbOutput->textCursor();
                selection.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor);
                large->txbOutput->setTextCursor(selection);
                large->SetCopyToClipboardButton();
                Settle();
                ExpectNoFaults(large, "enlarged output with a selection");
                large->Form_Activate();
                Settle();
                ExpectNoFaults(large, "enlarged output activated with a selection");
            }
            large->cmdClose_Click();
        }
    }
}

TEST_F(CaptionsFitTest, HelpWindowShowsEveryCaptionInFull) {
    for (int16_t language = 0; language < LanguageCount; ++language) {
        UseLanguage(language);
        window->auxiliary.help();
        frmHelp* help = HelpWindow();
        ASSERT_NE(help, nullptr);
        help->Form_Activate();
        Settle();
        ExpectNoFaults(help, "help window");
        help->resize(1, 1);
        Settle();
        ExpectNoFaults(help, "help window at its smallest");
        help->cmdClose_Click();
    }
}

TEST_F(CaptionsFitTest, CopiedNoticeShowsItsTextInFull) {
    for (int16_t language = 0; language < LanguageCount; ++language) {
        UseLanguage(language);
        std::vector<std::string> faults;
        QString text;
        auto seen = CloseNoticeWhenShown([&](frmPopUp* notice) {
            text = notice->lblMessage->text();
            faults = Faults(notice);
        });
        window->auxiliary.copyToClipboard();
        ASSERT_TRUE(*seen);
        EXPECT_FALSE(text.isEmpty());
        EXPECT_TRUE(faults.empty()) << "notice in language " << language << ":" << Joined(faults);
    }
}

TEST_F(CaptionsFitTest, OtherCalendarsWindowShowsEveryCaptionInFull) {
    // A date every form has, one only some have (no ordinal date), and an
    // empty field, whose status line is another text.
    for (int16_t language = 0; language < LanguageCount; ++language) {
        for (const char* first : {"2024-10-03", "10000-01-01", ""}) {
            SCOPED_TRACE(first);
            UseLanguage(language);
            window->SetFieldText(InputField::FirstDate, first);
            window->auxiliary.otherCalendars();
            frmOtherCalendars* other = OtherCalendarsWindow(*window);
            ASSERT_NE(other, nullptr);
            Settle();
            ExpectNoFaults(other, "other calendars");
            other->close();
        }
    }
}
