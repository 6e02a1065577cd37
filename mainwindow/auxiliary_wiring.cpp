#include "mainwindow/auxiliary_wiring.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <string>

#include "calendar/text_utils.h"
#include "mainwindow/accessibility.h"
#include "mainwindow/click_label.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/output_area.h"
#include "mainwindow/right_column.h"
#include "mainwindow/today_panel.h"
#include "monthdisplay/frm_display_month.h"
#include "monthdisplay/month_display.h"
#include "text/program_text.h"
#include "text/translation.h"
#include "windows/frm_help.h"
#include "windows/frm_large_display.h"
#include "windows/web_page.h"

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
// and the large display are rebuilt after a close from the title bar. The
// month display also gets its Tab order here: built in the order of
// creation, it went from Close to the grid and then to the options.
void NameMonthDisplayControls() {
    FrmDisplayMonth* month = MonthDisplayWindow();
    if (month == nullptr) {
        return;
    }
    NameByLabel(month->txbYear, month->lblYear);
    NameByLabel(month->cboMonths, month->lblMonth);
    NameByLabel(month->fraCalendar, month->lblCalendar);
    NameByLabel(month->fraFirstDayOfWeek, month->lblFirstDayOfWeek);
    month->txbMonth->setAccessibleName(Tr("Display month"));
    // Tab in reading order: year and month, the two option groups, the grid
    // and the buttons beside it, then the ISO row and panel.
    const QList<QWidget*> order = {month->txbYear,       month->cboMonths,     month->optCommonEra,
                                   month->optJulian,     month->optSunday,     month->optMonday,
                                   month->txbMonth,      month->cmdDisplay,    month->cmdDisplayNextMonth[0],
                                   month->cmdDisplayNextMonth[1], month->cmdCopyToClipboard, month->cmdClose,
                                   month->cmdShowHideISO, month->chkWithYear,  month->txbISODates};
    for (qsizetype i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
    const std::string iso = GetProgramText(13);
    month->txbISODates->setAccessibleName(iso.empty() ? QStringLiteral("ISO week dates") : QString::fromStdString(iso));
}

void NameLargeDisplayControls() {
    if (FrmLargeDisplay* large = LargeDisplayWindow()) {
        large->txbOutput->setAccessibleName(Tr("Output window"));
    }
}

void NameHelpControls() {
    if (FrmHelp* help = HelpWindow()) {
        help->txbMsg->setAccessibleName(Tr("Help"));
    }
}

}  // namespace

void OpenMonthDisplay(frmMain& window) {
    const std::string first = Trim(window.FieldText(InputField::FirstDate));
    if (first != window.FieldText(InputField::FirstDate)) {
        window.SetFieldText(InputField::FirstDate, first);
    }
    ShowDisplayMonth(&window, MonthDisplayRequest{first, window.GetCal(1), window.UsersDateFormat()});
    NameMonthDisplayControls();
}

void InstallAuxiliaryWindows(frmMain& window) {
    frmMain* main = &window;
    AuxiliaryActions& actions = window.auxiliary;
    actions.displayMonth = [main] { OpenMonthDisplay(*main); };
    actions.copyToClipboard = [main] { cmdCopyToClipboard_Click(main->outputArea->txbOutput, main); };
    actions.enlarge = [main] {
        cmdEnlarge_Click(main->outputArea->txbOutput, main, main->outputArea->cmdEnlarge->text(),
                         [main] { main->SetTheFocus(); });
        NameLargeDisplayControls();
    };
    actions.help = [main] {
        ShowHelp(main, main->rightColumn->todayPanel->lblTodaysDate[0]);
        NameHelpControls();
    };
    actions.openMakerSite = [] { lblVelmoraSystems_Click(); };
    actions.openOnlineDocumentation = [] { lblOnlineDocumentation_Click(); };
    actions.setMonthDisplayCaptions = [] {
        SetMonthDisplayCaptions(intLanguage);
        NameMonthDisplayControls();
        NameLargeDisplayControls();
        NameHelpControls();
    };
    actions.setMonthDisplayDefaults = [] {
        SetMonthDisplayMondayFirst(false);
        SetMonthDisplayJulian(false);
    };
}
