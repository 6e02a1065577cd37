// frmDisplayMonth: one month of the Common Era or the Julian calendar as a
// grid of day numbers, Sunday or Monday first, with the ISO week dates of
// its rows in a panel under it (Common Era with Monday first only), stepping
// by month and copying to the clipboard. Entry points: month_display.h.
#pragma once

#include <QColor>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class frmDisplayMonth : public QWidget {
    Q_OBJECT
public:
    explicit frmDisplayMonth(QWidget* mainWindow);

    QLabel* lblYear;
    QLineEdit* txbYear;
    QLabel* lblMonth;
    QComboBox* cboMonths;
    QWidget* fraCalendar;
    QLabel* lblCalendar;
    QRadioButton* optCommonEra;
    QRadioButton* optJulian;
    QWidget* fraFirstDayOfWeek;
    QLabel* lblFirstDayOfWeek;
    QRadioButton* optSunday;
    QRadioButton* optMonday;
    QPushButton* cmdDisplay;
    QPushButton* cmdDisplayNextMonth[2];  // 0 next, 1 previous
    QPushButton* cmdCopyToClipboard;
    QPushButton* cmdClose;
    QPlainTextEdit* txbMonth;
    QPushButton* cmdShowHideISO;
    QCheckBox* chkWithYear;
    QPlainTextEdit* txbISODates;

    bool blnIsoShown = false;
    int32_t lngFirstCellJdn = 0;
    int16_t intGridRows = 0;

    // The main window (its icon) and what Close calls to give its first
    // date field the focus.
    void SetMainWindow(QWidget* mainWindow, std::function<void()> focusFirstDate);
    void SetCaptions(int16_t language);

    void Form_Activate();
    void DisplayMonth();
    void cmdDisplayNextMonth_Click(int16_t index);
    void optCommonEra_Click();
    void optJulian_Click();
    void optSunday_Click();
    void optMonday_Click();
    void UpdateIsoControls();
    void cmdShowHideISO_Click();
    void chkWithYear_Click();
    void FillIsoWeekDates();
    void cmdCopyToClipboard_Click();
    void cmdClose_Click();
    // Colours the weekend days and holidays of the grid shown
    // (MonthDisplayDaysOff); a holiday's name is its tool tip.
    void MarkDaysOff();
    // The tool tip at a point of txbMonth's viewport: a holiday's name.
    QString ToolTipAt(const QPoint& point) const;
    static QColor WeekendDayColour() { return QColor(0, 0, 176); }
    static QColor HolidayColour() { return QColor(192, 0, 0); }  // and bold

    // The texts of the two panes with CR LF line ends, and the clipboard text.
    std::string MonthText() const { return monthText_; }
    std::string IsoText() const { return isoText_; }
    std::string ClipboardText() const;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The parts of the constructor: the controls with their names, their
    // places in twips, the tab order, the signals.
    void MakeControls();
    void PlaceControls();
    void SetTabStops();
    void ConnectControls();
    void HideIsoPanel();
    void SetIsoPanel(bool shown);
    void SetOuterHeight(int32_t twips);
    void FillMonths();
    void SetMonthText(const std::string& text);
    void SetIsoText(const std::string& text);
    void SetPaneFonts();

    std::function<void()> focusFirstDate_;
    std::string monthText_;
    std::string isoText_;
    // What the grid shows, for the clipboard's title line.
    bool shown_ = false;
    std::string shownYearText_;
    int16_t shownMonth_ = 1;
    bool shownJulian_ = false;
    bool paneFontsSet_ = false;
};
