// Takes the screenshots of the auxiliary windows in English, German and
// Spanish: the month display with and without its ISO panel, the enlarged
// output with and without a selection, the help window and the "Copied"
// notice. Run by windows/screenshots.sh under a virtual X server; the first
// argument is the folder the PNG files go to.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <QTest>
#include <QTextCursor>
#include <cstdio>

#include "calendar/date_record.h"
#include "compute/compute.h"
#include "compute/memory_window.h"
#include "compute/start_up_tables.h"
#include "monthdisplay/frm_display_month.h"
#include "monthdisplay/month_display.h"
#include "text/program_text.h"
#include "text/translation.h"
#include "windows/frm_help.h"
#include "windows/frm_large_display.h"
#include "windows/frm_pop_up.h"
#include "qtsupport/fonts.h"
#include "qtsupport/line_ends.h"
#include "qtsupport/window_geometry.h"

namespace {

// The wait runs the event loop for 300 ms, so pending activation, layout and painting happen
// before the grab. grab() renders the widget without its window frame. A failed save is printed
// and returned, not fatal: the caller goes on with the next picture.
bool Save(QWidget* window, const QString& folder, const QString& name) {
    window->raise();
    window->activateWindow();
    QTest::qWait(300);
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    const bool ok = window->grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

// The output pane as Compute writes it in the interface language, after
// the computations of the main window's pictures: a conversion, a date
// plus days, and the days between two dates, with the default options.
QString ComputedOutput(int16_t language) {
    MemoryWindow pane;
    pane.options.language = language;
    ComputeState state;
    const auto compute = [&](CalendarKind secondForm, const char* first, const char* diff,
                             const char* second) {
        pane.options.intSecondCal = secondForm;
        pane.SetFieldText(InputField::FirstDate, first);
        pane.SetFieldText(InputField::DateDiff, diff);
        pane.SetFieldText(InputField::SecondDate, second);
        cmdCompute_Click(pane, state);
    };
    compute(JDN, "2024-05-17", "", "");
    compute(CE, "2024-01-01", "10", "");
    compute(CE, "2024-01-01", "", "2024-12-25");
    return QString::fromStdString(std::string(pane.output.view()));
}

}  // namespace

int main(int argc, char** argv) {
    StartFontSetUp();  // the fonts set up as the program sets them up
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    RegisterApplicationFonts();
    if (LoadProgramTextsAndTables("qvx.dat") <= 0) {
        std::fprintf(stderr, "aux_screenshots: qvx.dat not found beside the program\n");
        return 1;
    }
    SetLocalDateSource([] { return std::string("2005-11-17"); });

    // A stand-in for the main window: the size and place the others follow.
    QWidget main;
    main.setObjectName(QStringLiteral("frmMain"));
    main.setGeometry(Px(&main, 300), Px(&main, 300), Px(&main, 12000), Px(&main, 9600));
    auto* first = new QLineEdit(&main);
    first->setObjectName(QStringLiteral("txbFirstDate"));
    auto* today = new QLabel(&main);
    today->setGeometry(Px(&main, 9000), Px(&main, 1800), 10, 10);
    auto* pane = new QPlainTextEdit(&main);

    bool ok = true;
    const struct {
        int16_t language;
        const char* suffix;
    } languages[] = {{0, "_en"}, {1, "_de"}, {2, "_es"}};
    for (const auto& [language, suffixText] : languages) {
        const QString suffix = QString::fromLatin1(suffixText);
        intLanguage = language;
        SetMonthDisplayMondayFirst(true);
        SetMonthDisplayJulian(false);
        SetMonthDisplayCaptions(language);
        ShowDisplayMonth(&main, MonthDisplayRequest{"2005-11-17", CE, YMD}, [first] { first->setFocus(); });
        frmDisplayMonth* month = MonthDisplayWindow();
        month->Form_Activate();
        month->DisplayMonth();
        ok &= Save(month, folder, QStringLiteral("month_display") + suffix);
        month->cmdShowHideISO_Click();
        ok &= Save(month, folder, QStringLiteral("month_display_iso") + suffix);
        month->cmdClose_Click();

        pane->setPlainText(WithLineFeeds(ComputedOutput(language)));
        intTextLanguage = language;
        cmdEnlarge_Click(pane, &main, QString::fromStdString(Translate("Enlarge", language)), [] {});
        frmLargeDisplay* large = LargeDisplayWindow();
        large->Form_Activate();
        ok &= Save(large, folder, QStringLiteral("large_display") + suffix);
        // A line selected: the copy button names the selection.
        QTextCursor line = large->txbOutput->textCursor();
        line.movePosition(QTextCursor::Start);
        line.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        large->txbOutput->setTextCursor(line);
        large->Form_Activate();
        ok &= Save(large, folder, QStringLiteral("large_display_selection") + suffix);
        large->cmdClose_Click();

        ShowHelp(&main, today, [first] { first->setFocus(); });
        frmHelp* help = HelpWindow();
        help->Form_Activate();
        ok &= Save(help, folder, QStringLiteral("help") + suffix);
        help->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // The notice of Copy to clipboard, shown without its modal loop.
        frmPopUp notice;
        const std::string& copied = Translate("Copied", language);
        notice.Prepare(QString::fromStdString(copied), 1500, 300, 60000, Twips(&main, main.y()) + 6500,
                       Twips(&main, main.x()) + 5000);
        notice.show();
        ok &= Save(&notice, folder, QStringLiteral("copied_notice") + suffix);
        notice.Timer1->stop();
        notice.hide();
    }
    return ok ? 0 : 1;
}
