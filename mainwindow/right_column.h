// The right-hand column: the hyphen and verbose options, the today display
// and the command buttons Compute, Display month, Other calendars, Reset,
// Help and Quit.
#pragma once

#include <QWidget>

class ClickLabel;
class QCheckBox;
class QPushButton;
class TodayPanel;

class RightColumn : public QWidget {
    Q_OBJECT
public:
    explicit RightColumn(QWidget* parent = nullptr);

    QCheckBox* chkHyphen;
    ClickLabel* lblHyphen;  // the second line of chkHyphen's caption
    QCheckBox* chkVerbose;
    TodayPanel* todayPanel;
    QPushButton* cmdCompute;
    QPushButton* cmdDisplayMonth;
    QPushButton* cmdOtherCalendars;
    QPushButton* cmdReset;
    QPushButton* cmdHelp;
    QPushButton* cmdQuit;

    void SetCaptions(int16_t language);

protected:
    void changeEvent(QEvent* event) override;

private:
    // lblHyphen starts where chkHyphen's text starts.
    void IndentHyphenLabel();
};
