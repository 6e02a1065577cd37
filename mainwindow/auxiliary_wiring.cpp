#include "mainwindow/auxiliary_wiring.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <string>
#include <utility>

#include "calendar/text_utils.h"
#include "mainwindow/accessibility.h"
#include "mainwindow/click_label.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/frm_other_calendars.h"
#include "mainwindow/date_field.h"
#include "mainwindow/input_area.h"
#include "mainwindow/output_area.h"
#include "mainwindow/right_column.h"
#include "mainwindow/today_panel.h"
#include "monthdisplay/frm_display_month.h"
#include "monthdisplay/month_display.h"
#include "text/program_text.h"
#include "text/program_text_numbers.h"
#include "text/translation.h"
#include "windows/frm_help.h"
#include "windows/frm_large_display.h"
#include "qtsupport/web_page.h"

namespace {

// A built-in translation; English where the language has none, so that no
// control is left without a name.
QString Tr(const char* english) {
    const std::string& text = Translate(english, intLanguage);
    return QString::fromStdString(text.empty() ? Translate(english, 0) : text);
}

// The auxiliary windows' fields, groups and panes get accessible names from
// their labels (their buttons are named by their captions). They are named
// whenever they are opened or their captions change, since the help window
// and the large display are rebuilt after a close from the title bar.
// A button is named by its caption; while the caption is empty (a language
// without built-in texts), by its English caption.
void NameByCaption(QAbstractButton* button, const char* english) {
    button->setAccessibleName(button->text().trimmed().isEmpty() ? QString::fromLatin1(english) : QString());
}

// The windows set some captions each time they become active, after the
// naming at their opening: name them again once that has happened.
class NameAfterActivation : public QObject {
public:
    static constexpr const char* Name = "NameAfterActivation";
    NameAfterActivation(QWidget* window, void (*name)()) : QObject(window), name_(name) {
        setObjectName(QLatin1String(Name));
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate) {
            QTimer::singleShot(0, this, name_);
        }
        return false;
    }

private:
    void (*name_)();
};

void NameAgainAfterActivation(QWidget* window, void (*name)()) {
    // Found by name: the class has no meta-object of its own to cast to.
    if (window->findChild<QObject*>(QLatin1String(NameAfterActivation::Name), Qt::FindDirectChildrenOnly) ==
        nullptr) {
        new NameAfterActivation(window, name);
    }
}

void NameMonthDisplayControls() {
    frmDisplayMonth* month = MonthDisplayWindow();
    if (month == nullptr) {
        return;
    }
    NameByLabel(month->txbYear, month->lblYear, QStringLiteral("Year"));
    NameByLabel(month->cboMonths, month->lblMonth, QStringLiteral("Month"));
    NameByLabel(month->fraCalendar, month->lblCalendar, QStringLiteral("Calendar"));
    NameByLabel(month->fraFirstDayOfWeek, month->lblFirstDayOfWeek, QStringLiteral("First day of week"));
    // A language without built-in texts leaves these captions empty; such a
    // control is named by its English caption, and by its own caption
    // otherwise.
    const std::pair<QAbstractButton*, const char*> captions[] = {
        {month->optCommonEra, "Common Era"},
        {month->optJulian, "Julian"},
        {month->optSunday, "Sunday"},
        {month->optMonday, "Monday"},
        {month->cmdDisplay, "Display month"},
        {month->cmdDisplayNextMonth[0], "Display next month"},
        {month->cmdDisplayNextMonth[1], "Display previous month"},
        {month->cmdCopyToClipboard, "Copy to clipboard"},
        {month->cmdClose, "Close"},
        {month->chkWithYear, "with final digit of year"},
    };
    for (const auto& [button, english] : captions) {
        NameByCaption(button, english);
    }
    month->txbMonth->setAccessibleName(Tr("Display month"));
    NameAgainAfterActivation(month, NameMonthDisplayControls);
    const std::string iso = GetProgramText(TextIsoWeekDates);
    month->txbISODates->setAccessibleName(iso.empty() ? QStringLiteral("ISO week dates")
                                                      : QString::fromStdString(iso));
}

void NameLargeDisplayControls() {
    if (frmLargeDisplay* large = LargeDisplayWindow()) {
        large->txbOutput->setAccessibleName(Tr("Output window"));
        NameByCaption(large->cmdClose, "Close");
        NameAgainAfterActivation(large, NameLargeDisplayControls);
    }
}

void NameHelpControls() {
    if (frmHelp* help = HelpWindow()) {
        help->txbMsg->setAccessibleName(Tr("Help"));
        NameByCaption(help->cmdClose, "Close");
        NameAgainAfterActivation(help, NameHelpControls);
    }
}

}  // namespace

void OpenMonthDisplay(frmMain& window) {
    const std::string first = Trim(window.FieldText(InputField::FirstDate));
    if (first != window.FieldText(InputField::FirstDate)) {
        window.SetFieldText(InputField::FirstDate, first);
    }
    frmMain* main = &window;
    ShowDisplayMonth(main, MonthDisplayRequest{first, window.GetCal(1), window.UsersDateFormat()},
                     [main] { main->inputArea->txbFirstDate->setFocus(); });
    NameMonthDisplayControls();
}

void InstallAuxiliaryWindows(frmMain& window) {
    frmMain* main = &window;
    AuxiliaryActions& actions = window.auxiliary;
    actions.displayMonth = [main] { OpenMonthDisplay(*main); };
    actions.otherCalendars = [main] { ShowOtherCalendars(*main); };
    actions.copyToClipboard = [main] { cmdCopyToClipboard_Click(main->outputArea->txbOutput, main); };
    actions.enlarge = [main] {
        cmdEnlarge_Click(main->outputArea->txbOutput, main, main->outputArea->cmdEnlarge->text(),
                         [main] { main->SetTheFocus(); });
        NameLargeDisplayControls();
    };
    actions.help = [main] {
        ShowHelp(main, main->rightColumn->todayPanel->lblTodaysDate[0],
                 [main] { main->inputArea->txbFirstDate->setFocus(); });
        NameHelpControls();
    };
    actions.openMakerSite = [] { lblVelmoraSystems_Click(); };
    actions.openOnlineDocumentation = [] { lblOnlineDocumentation_Click(); };
    actions.setMonthDisplayCaptions = [main] {
        SetMonthDisplayCaptions(intLanguage);
        // The help window and the enlarged output, when loaded, follow at
        // once rather than at their next activation.
        SetHelpLanguage();
        SetLargeDisplayLanguage(main->outputArea->cmdEnlarge->text());
        if (frmOtherCalendars* other = OtherCalendarsWindow(*main)) other->SetCaptions(intLanguage);
        NameMonthDisplayControls();
        NameLargeDisplayControls();
        NameHelpControls();
    };
    actions.setMonthDisplayDefaults = [] {
        SetMonthDisplayMondayFirst(false);
        SetMonthDisplayJulian(false);
    };
}
