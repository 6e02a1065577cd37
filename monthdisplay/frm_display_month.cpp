#include "monthdisplay/frm_display_month.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolTip>
#include <iterator>

#include "calendar/text_utils.h"
#include "compute/days_off_in_force.h"
#include "monthpage/month_days_off.h"
#include "monthdisplay/month_display.h"
#include "monthpage/month_page.h"
#include "monthpage/month_year.h"
#include "text/program_text.h"
#include "text/program_text_numbers.h"
#include "text/translation.h"
#include "qtsupport/clipboard.h"
#include "qtsupport/line_ends.h"
#include "qtsupport/plain_text.h"
#include "qtsupport/window_activation.h"
#include "qtsupport/fonts.h"
#include "qtsupport/window_geometry.h"
#include "qtsupport/window_message.h"

namespace {

// Outer heights of the window with the ISO panel hidden (the bottom of
// cmdShowHideISO plus 550) and shown (the bottom of txbISODates plus 550).
constexpr int32_t kHeightIsoHidden = 3400 + 330 + 550;
constexpr int32_t kHeightIsoShown = 3925 + 1980 + 550;
constexpr int32_t kClientWidth = 8025;

QString Q(const std::string& text) { return QString::fromStdString(text); }

QString Tr(const char* english, int16_t language) { return Q(Translate(english, language)); }

// The panes get their font when the window is first shown (SetPaneFonts).
QPlainTextEdit* MakePane(QWidget* parent, const char* name) {
    auto* pane = new QPlainTextEdit(parent);
    pane->setObjectName(QString::fromLatin1(name));
    pane->setReadOnly(true);
    pane->setLineWrapMode(QPlainTextEdit::NoWrap);
    pane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pane->document()->setDocumentMargin(2);
    return pane;
}

template <typename T>
T* Named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

}  // namespace

frmDisplayMonth::frmDisplayMonth(QWidget* mainWindow) : QWidget(nullptr, Qt::Window) {
    setObjectName(QStringLiteral("frmDisplayMonth"));
    setFont(TahomaFont(9.75));
    MakeControls();
    PlaceControls();
    SetTabStops();
    // The options come from the settings; a loaded window starts with them.
    (MonthDisplayJulian() ? optJulian : optCommonEra)->setChecked(true);
    (MonthDisplayMondayFirst() ? optMonday : optSunday)->setChecked(true);
    ConnectControls();

    // Load.
    FillMonths();
    cboMonths->setCurrentIndex(0);
    chkWithYear->setChecked(true);
    blnIsoShown = true;
    cmdShowHideISO_Click();
    if (mainWindow) setWindowIcon(mainWindow->windowIcon());
    setWindowTitle(Tr("Display month", intLanguage));
    UpdateIsoControls();
}

void frmDisplayMonth::MakeControls() {
    lblYear = Named(new QLabel(QStringLiteral("Year:"), this), "lblYear");
    txbYear = Named(new QLineEdit(this), "txbYear");
    txbYear->setMaxLength(9);
    lblMonth = Named(new QLabel(QStringLiteral("Month:"), this), "lblMonth");
    cboMonths = Named(new QComboBox(this), "cboMonths");
    cboMonths->setMaxVisibleItems(12);

    fraCalendar = Named(new QWidget(this), "fraCalendar");
    lblCalendar = Named(new QLabel(QStringLiteral("Calendar:"), fraCalendar), "lblCalendar");
    optCommonEra = Named(new QRadioButton(QStringLiteral("Common Era"), fraCalendar), "optCommonEra");
    optJulian = Named(new QRadioButton(QStringLiteral("Julian"), fraCalendar), "optJulian");
    fraFirstDayOfWeek = Named(new QWidget(this), "fraFirstDayOfWeek");
    lblFirstDayOfWeek =
        Named(new QLabel(QStringLiteral("First day of week:"), fraFirstDayOfWeek), "lblFirstDayOfWeek");
    optSunday = Named(new QRadioButton(QStringLiteral("Sunday"), fraFirstDayOfWeek), "optSunday");
    optMonday = Named(new QRadioButton(QStringLiteral("Monday"), fraFirstDayOfWeek), "optMonday");

    cmdDisplay = Named(new QPushButton(QStringLiteral("Display month"), this), "cmdDisplay");
    cmdDisplayNextMonth[0] =
        Named(new QPushButton(QStringLiteral("Display next month"), this), "cmdDisplayNextMonth(0)");
    cmdDisplayNextMonth[1] =
        Named(new QPushButton(QStringLiteral("Display previous month"), this), "cmdDisplayNextMonth(1)");
    cmdCopyToClipboard =
        Named(new QPushButton(QStringLiteral("Copy to clipboard"), this), "cmdCopyToClipboard");
    cmdClose = Named(new QPushButton(QStringLiteral("Close"), this), "cmdClose");
    txbMonth = MakePane(this, "txbMonth");
    cmdShowHideISO = Named(new QPushButton(this), "cmdShowHideISO");
    chkWithYear = Named(new QCheckBox(QStringLiteral("with final digit of year"), this), "chkWithYear");
    txbISODates = MakePane(this, "txbISODates");
}

void frmDisplayMonth::PlaceControls() {
    PlaceTwips(lblYear, 210, 105, 645, 330);
    PlaceTwips(txbYear, 840, 105, 960, 330);
    PlaceTwips(lblMonth, 210, 630, 645, 330);
    PlaceTwips(cboMonths, 840, 630, 1400, 360);
    PlaceTwips(fraCalendar, 2500, 105, 1800, 1065);
    PlaceTwips(lblCalendar, 0, 0, 1800, 330);
    PlaceTwips(optCommonEra, 0, 315, 1800, 330);
    PlaceTwips(optJulian, 0, 630, 1800, 330);
    PlaceTwips(fraFirstDayOfWeek, 4830, 105, 2745, 1065);
    PlaceTwips(lblFirstDayOfWeek, 0, 0, 2745, 330);
    PlaceTwips(optSunday, 0, 315, 2745, 330);
    PlaceTwips(optMonday, 0, 630, 2745, 330);
    PlaceTwips(cmdDisplay, 4830, 1260, 3000, 330);
    PlaceTwips(cmdDisplayNextMonth[0], 4830, 1680, 3000, 330);
    PlaceTwips(cmdDisplayNextMonth[1], 4830, 2100, 3000, 330);
    PlaceTwips(cmdCopyToClipboard, 4830, 2520, 3000, 330);
    PlaceTwips(cmdClose, 4830, 2940, 3000, 330);
    PlaceTwips(txbMonth, 210, 1260, 4425, 1980);
    PlaceTwips(cmdShowHideISO, 210, 3400, 3420, 330);
    PlaceTwips(chkWithYear, 3780, 3400, 3585, 330);
    PlaceTwips(txbISODates, 315, 3925, 7470, 1980);
}

void frmDisplayMonth::SetTabStops() {
    // Tab in reading order: year and month, then the two option groups to
    // their right (each group one stop, its options reached with the
    // arrows), the grid and the buttons beside it, then the ISO row and
    // the panel under it.
    QWidget* const order[] = {txbYear,
                              cboMonths,
                              optCommonEra,
                              optJulian,
                              optSunday,
                              optMonday,
                              txbMonth,
                              cmdDisplay,
                              cmdDisplayNextMonth[0],
                              cmdDisplayNextMonth[1],
                              cmdCopyToClipboard,
                              cmdClose,
                              cmdShowHideISO,
                              chkWithYear,
                              txbISODates};
    for (size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

void frmDisplayMonth::ConnectControls() {
    connect(cmdDisplay, &QPushButton::clicked, this, &frmDisplayMonth::DisplayMonth);
    connect(cboMonths, &QComboBox::activated, this, &frmDisplayMonth::DisplayMonth);
    txbYear->installEventFilter(this);
    txbMonth->viewport()->installEventFilter(this);  // the holidays' names
    connect(cmdDisplayNextMonth[0], &QPushButton::clicked, this, [this] { cmdDisplayNextMonth_Click(0); });
    connect(cmdDisplayNextMonth[1], &QPushButton::clicked, this, [this] { cmdDisplayNextMonth_Click(1); });
    // An option's handler runs when it becomes selected, by a click or by
    // the program (the settings), as a click would.
    connect(optCommonEra, &QRadioButton::toggled, this, [this](bool on) {
        if (on) optCommonEra_Click();
    });
    connect(optJulian, &QRadioButton::toggled, this, [this](bool on) {
        if (on) optJulian_Click();
    });
    connect(optSunday, &QRadioButton::toggled, this, [this](bool on) {
        if (on) optSunday_Click();
    });
    connect(optMonday, &QRadioButton::toggled, this, [this](bool on) {
        if (on) optMonday_Click();
    });
    connect(cmdShowHideISO, &QPushButton::clicked, this, &frmDisplayMonth::cmdShowHideISO_Click);
    connect(chkWithYear, &QCheckBox::clicked, this, &frmDisplayMonth::chkWithYear_Click);
    connect(cmdCopyToClipboard, &QPushButton::clicked, this, &frmDisplayMonth::cmdCopyToClipboard_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmDisplayMonth::cmdClose_Click);
}

void frmDisplayMonth::SetMainWindow(QWidget* mainWindow, std::function<void()> focusFirstDate) {
    focusFirstDate_ = std::move(focusFirstDate);
    if (mainWindow) setWindowIcon(mainWindow->windowIcon());
}

void frmDisplayMonth::SetCaptions(int16_t language) {
    auto colon = [language](const char* english) { return Tr(english, language) + QLatin1Char(':'); };
    lblYear->setText(colon("Year"));
    lblMonth->setText(colon("Month"));
    lblCalendar->setText(colon("Calendar"));
    lblFirstDayOfWeek->setText(colon("First day of week"));
    optCommonEra->setText(Tr("Common Era", language));
    optJulian->setText(Tr("Julian", language));
    optSunday->setText(Q(DayNames(language, 0)));
    optMonday->setText(Q(DayNames(language, 1)));
    cmdClose->setText(Tr("Close", language));
    cmdCopyToClipboard->setText(Tr("Copy to clipboard", language));
    cmdDisplay->setText(Tr("Display month", language));
    cmdDisplayNextMonth[0]->setText(Tr("Display next month", language));
    cmdDisplayNextMonth[1]->setText(Tr("Display previous month", language));
    chkWithYear->setText(Tr("with final digit of year", language));
    cmdShowHideISO->setText(Tr("Display ISO Week dates", language));
    // A loaded window shows the new language at once, not at its next
    // activation.
    setWindowTitle(Tr("Display month", language));
    FillMonths();
}

void frmDisplayMonth::FillMonths() {
    const int index = cboMonths->currentIndex();
    const QSignalBlocker block(cboMonths);
    cboMonths->clear();
    for (int16_t m = 1; m <= 12; ++m) cboMonths->addItem(Q(MonthNames(intLanguage, m)));
    cboMonths->setCurrentIndex(index);
}

bool frmDisplayMonth::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && ActivatedFromOtherWindow(this)) {
        Form_Activate();
    }
    return QWidget::event(event);
}

void frmDisplayMonth::SetPaneFonts() {
    // A pane loads its font as soon as it has one (to lay out its empty
    // text); a window loaded and never shown need not pay for that, so the
    // load waits for the first showing.
    if (paneFontsSet_) return;
    paneFontsSet_ = true;
    for (QPlainTextEdit* pane : {txbMonth, txbISODates}) pane->setFont(CourierNewFont(9.75));
}

void frmDisplayMonth::showEvent(QShowEvent* event) {
    SetPaneFonts();
    QWidget::showEvent(event);
    // The frame of a window shown for the first time is known only now.
    SetOuterHeight(blnIsoShown ? kHeightIsoShown : kHeightIsoHidden);
    UpdateIsoControls();
}

void frmDisplayMonth::Form_Activate() {
    setWindowTitle(Tr("Display month", intLanguage));
    intTextLanguage = intLanguage;
    FillMonths();
    if (!optSunday->isChecked()) optMonday->setChecked(true);
    if (!optJulian->isChecked()) optCommonEra->setChecked(true);
    HideIsoPanel();
    txbYear->setEnabled(true);
    cboMonths->setEnabled(true);
}

bool frmDisplayMonth::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txbYear && event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !key->isAutoRepeat()) {
            DisplayMonth();
            return true;
        }
    }
    if (watched == txbMonth->viewport() && event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString name = ToolTipAt(help->pos());
        if (name.isEmpty()) {
            QToolTip::hideText();
        } else {
            QToolTip::showText(help->globalPos(), PlainToolTip(name), txbMonth->viewport());
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmDisplayMonth::DisplayMonth() {
    if (!isVisible()) return;
    const std::string yearText = Trim(txbYear->text().toStdString());
    const int16_t month = int16_t(cboMonths->currentIndex() + 1);
    const bool julian = optJulian->isChecked();
    int32_t year = 0;
    if (!ReadMonthYear(yearText, month, julian, year)) {
        // Empty, not a whole number, or a month none of whose days lies
        // within the day-number limits.
        ShowWindowMessage(this, Tr("Invalid input", intLanguage), Tr("Please specify year", intLanguage),
                          QMessageBox::NoIcon);
        return;
    }
    const MonthGrid grid = BuildMonthGrid(year, month, julian, !optSunday->isChecked(), intLanguage);
    SetMonthText(grid.text);
    lngFirstCellJdn = grid.firstCellJdn;
    intGridRows = grid.rows;
    shown_ = true;
    shownYearText_ = txbYear->text().toStdString();
    shownMonth_ = month;
    shownJulian_ = julian;
    MarkDaysOff();
    if (blnIsoShown) FillIsoWeekDates();
    cmdClose->setFocus();
}

void frmDisplayMonth::cmdDisplayNextMonth_Click(int16_t index) {
    const QString trimmed = Q(Trim(txbYear->text().toStdString()));
    txbYear->setText(trimmed);
    if (trimmed.isEmpty()) return;
    std::string yearText = trimmed.toStdString();
    int16_t monthIndex = int16_t(cboMonths->currentIndex());
    // A year that is not a number cannot roll over, and no step leads to a
    // month beyond the day-number limits: the page stays (and DisplayMonth
    // says why when it cannot show it either).
    if (StepMonth(yearText, monthIndex, index == 0, optJulian->isChecked())) {
        txbYear->setText(Q(yearText));
        cboMonths->setCurrentIndex(monthIndex);
    }
    DisplayMonth();
}

void frmDisplayMonth::optCommonEra_Click() {
    if (MonthDisplayJulian()) SetMonthDisplayJulian(false);
    DisplayMonth();
    if (blnIsoShown && optSunday->isChecked()) cmdShowHideISO_Click();
    UpdateIsoControls();
}

void frmDisplayMonth::optJulian_Click() {
    if (!MonthDisplayJulian()) SetMonthDisplayJulian(true);
    DisplayMonth();
    if (blnIsoShown) cmdShowHideISO_Click();
    UpdateIsoControls();
}

void frmDisplayMonth::optSunday_Click() {
    if (MonthDisplayMondayFirst()) SetMonthDisplayMondayFirst(false);
    DisplayMonth();
    if (blnIsoShown) cmdShowHideISO_Click();
    UpdateIsoControls();
}

void frmDisplayMonth::optMonday_Click() {
    if (!MonthDisplayMondayFirst()) SetMonthDisplayMondayFirst(true);
    DisplayMonth();
    if (blnIsoShown && optJulian->isChecked()) cmdShowHideISO_Click();
    UpdateIsoControls();
}

void frmDisplayMonth::UpdateIsoControls() {
    const bool iso = optCommonEra->isChecked() && optMonday->isChecked();
    cmdShowHideISO->setEnabled(iso);
    chkWithYear->setEnabled(iso);
}

void frmDisplayMonth::SetOuterHeight(int32_t twips) {
    const QSize extra = frameGeometry().size() - geometry().size();
    setFixedSize(Px(this, kClientWidth), std::max(1, Px(this, twips) - extra.height()));
}

void frmDisplayMonth::SetIsoPanel(bool shown) {
    cmdShowHideISO->setText(Q(GetProgramText(shown ? TextHideIsoWeekDates : TextShowIsoWeekDates)));
    SetOuterHeight(shown ? kHeightIsoShown : kHeightIsoHidden);
    txbISODates->setVisible(shown);
    blnIsoShown = shown;
}

void frmDisplayMonth::HideIsoPanel() { SetIsoPanel(false); }

void frmDisplayMonth::cmdShowHideISO_Click() {
    if (blnIsoShown) {
        SetIsoPanel(false);
    } else {
        SetIsoPanel(true);
        FillIsoWeekDates();
    }
}

void frmDisplayMonth::chkWithYear_Click() {
    if (blnIsoShown) FillIsoWeekDates();
}

void frmDisplayMonth::FillIsoWeekDates() {
    SetIsoText(IsoWeekDatesText(lngFirstCellJdn, intGridRows, chkWithYear->isChecked(), intLanguage));
    cmdClose->setFocus();
}

std::string frmDisplayMonth::ClipboardText() const {
    // The title names the month the grid shows, even when the year field has
    // been edited since.
    const std::string yearText = shown_ ? shownYearText_ : txbYear->text().toStdString();
    const int16_t month = shown_ ? shownMonth_ : int16_t(cboMonths->currentIndex() + 1);
    const bool julian = shown_ ? shownJulian_ : optJulian->isChecked();
    return MonthClipboardText(MonthTitleLine(month, yearText, julian, intLanguage), monthText_, blnIsoShown,
                              GetProgramText(TextIsoWeekDates), isoText_);
}

void frmDisplayMonth::cmdCopyToClipboard_Click() {
    PutOnClipboard(Q(ClipboardText()));
    cmdClose->setFocus();
}

void frmDisplayMonth::cmdClose_Click() {
    if (blnIsoShown) cmdShowHideISO_Click();
    hide();
    if (focusFirstDate_) focusFirstDate_();
}

void frmDisplayMonth::closeEvent(QCloseEvent* event) {
    // From the title bar: Close's action, then the window is unloaded. The
    // two saved options live on outside it.
    cmdClose_Click();
    event->accept();
    deleteLater();
}

void frmDisplayMonth::SetMonthText(const std::string& text) {
    monthText_ = text;
    txbMonth->setPlainText(WithLineFeeds(Q(text)));
}

QString frmDisplayMonth::ToolTipAt(const QPoint& point) const {
    // The character under the point: the one after the nearest caret place,
    // or the one before it when the point lies left of that place.
    QTextCursor at = txbMonth->cursorForPosition(point);
    if (point.x() >= txbMonth->cursorRect(at).left()) at.movePosition(QTextCursor::Right);
    // A cursor's format is that of the character before it.
    return at.charFormat().toolTip();
}

void frmDisplayMonth::MarkDaysOff() {
    if (!shown_) return;
    QTextDocument* document = txbMonth->document();
    QTextCursor all(document);
    all.select(QTextCursor::Document);
    all.setCharFormat(QTextCharFormat());
    const std::shared_ptr<const DaysOffInForce> daysOff = MonthDisplayDaysOff();
    const MonthGrid grid{monthText_, lngFirstCellJdn, intGridRows};
    for (const GridDayOff& mark : GridDaysOff(grid, daysOff->prepared, daysOff->daysOff)) {
        const QTextBlock line = document->findBlockByNumber(mark.line);
        if (!line.isValid()) continue;
        QTextCharFormat format;
        if (mark.kind == DayOffKind::Holiday) {
            format.setForeground(HolidayColour());
            format.setFontWeight(QFont::Bold);
            format.setToolTip(Q(mark.name));
        } else {
            format.setForeground(WeekendDayColour());
        }
        QTextCursor day(document);
        day.setPosition(line.position() + mark.column);
        day.setPosition(line.position() + mark.column + mark.length, QTextCursor::KeepAnchor);
        day.setCharFormat(format);
    }
}

void frmDisplayMonth::SetIsoText(const std::string& text) {
    isoText_ = text;
    txbISODates->setPlainText(WithLineFeeds(Q(text)));
}
