// The today display: lblTodaysDate(0) and (1), today's weekday and date,
// and lblWeekFromToday(0) and (1), the date a week from today. A click on
// any of the four labels reports its mouse button.
#pragma once

#include <QWidget>

#include "maintext/today_text.h"

class ClickLabel;

class TodayPanel : public QWidget {
    Q_OBJECT
public:
    explicit TodayPanel(QWidget* parent = nullptr);

    ClickLabel* lblTodaysDate[2];
    ClickLabel* lblWeekFromToday[2];

    void ShowLines(const TodayLines& lines);
    void SetToolTipText(const QString& tip);

signals:
    void clicked(Qt::MouseButton button);
};
