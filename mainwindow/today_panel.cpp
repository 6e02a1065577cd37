/*
 * Stacks four labels and turns a click on any one of them into a single signal that carries the
 * mouse button but not the label. The panel keeps no date or form itself: ShowLines writes the
 * finished texts it is given, and whoever receives clicked has to call it again for the display to
 * change.
 */
#include "mainwindow/today_panel.h"

#include <QVBoxLayout>

#include "mainwindow/click_label.h"

TodayPanel::TodayPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TodayPanel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const auto make = [this, layout](const QString& name) {
        auto* label = new ClickLabel(this);
        label->setObjectName(name);
        layout->addWidget(label);
        // Signal to signal: the label's button argument is passed on unchanged.
        connect(label, &ClickLabel::clicked, this, &TodayPanel::clicked);
        return label;
    };
    lblTodaysDate[0] = make(QStringLiteral("lblTodaysDate(0)"));
    lblTodaysDate[1] = make(QStringLiteral("lblTodaysDate(1)"));
    layout->addSpacing(4);
    lblWeekFromToday[0] = make(QStringLiteral("lblWeekFromToday(0)"));
    lblWeekFromToday[1] = make(QStringLiteral("lblWeekFromToday(1)"));
    // One stop in the tab order lets the keyboard change the display too.
    lblTodaysDate[1]->setFocusPolicy(Qt::TabFocus);
}

void TodayPanel::ShowLines(const TodayLines& lines) {
    lblTodaysDate[0]->setText(QString::fromStdString(lines.todaysDate[0]));
    lblTodaysDate[1]->setText(QString::fromStdString(lines.todaysDate[1]));
    lblWeekFromToday[0]->setText(QString::fromStdString(lines.weekFromToday[0]));
    lblWeekFromToday[1]->setText(QString::fromStdString(lines.weekFromToday[1]));
}

// Only today's two labels get the tip; the two for next week stay without one.
void TodayPanel::SetToolTipText(const QString& tip) {
    lblTodaysDate[0]->setToolTip(tip);
    lblTodaysDate[1]->setToolTip(tip);
}
