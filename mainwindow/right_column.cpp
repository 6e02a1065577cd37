#include "mainwindow/right_column.h"

#include <QCheckBox>
#include <QEvent>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVBoxLayout>

#include "maintext/caption_texts.h"
#include "maintext/other_calendars.h"
#include "mainwindow/click_label.h"
#include "mainwindow/today_panel.h"

RightColumn::RightColumn(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("RightColumn"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    chkHyphen = new QCheckBox(this);
    chkHyphen->setObjectName(QStringLiteral("chkHyphen"));
    lblHyphen = new ClickLabel(this);
    lblHyphen->setObjectName(QStringLiteral("lblHyphen"));
    chkVerbose = new QCheckBox(this);
    chkVerbose->setObjectName(QStringLiteral("chkVerbose"));
    layout->addWidget(chkHyphen);
    layout->addWidget(lblHyphen);
    layout->addSpacing(4);
    layout->addWidget(chkVerbose);
    layout->addSpacing(10);

    todayPanel = new TodayPanel(this);
    layout->addWidget(todayPanel);
    layout->addSpacing(10);

    const auto button = [this, layout](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(true);  // Enter clicks the focused button
        layout->addWidget(b);
        return b;
    };
    cmdCompute = button("cmdCompute");
    cmdDisplayMonth = button("cmdDisplayMonth");
    cmdOtherCalendars = button("cmdOtherCalendars");
    cmdReset = button("cmdReset");
    cmdHelp = button("cmdHelp");
    cmdQuit = button("cmdQuit");
    layout->addStretch();

    // The label is the second line of the check box's caption: clicking it
    // is clicking the box.
    connect(lblHyphen, &ClickLabel::clicked, chkHyphen, [this](Qt::MouseButton b) {
        if (b == Qt::LeftButton) {
            chkHyphen->click();
        }
    });
    IndentHyphenLabel();
}

void RightColumn::SetCaptions(int16_t language) {
    const auto text = [](const std::string& s) { return QString::fromStdString(s); };
    cmdCompute->setText(text(CaptionEntry("Compute", language)));
    cmdReset->setText(text(CaptionEntry("Reset", language)));
    cmdHelp->setText(text(CaptionEntry("Help", language)));
    cmdQuit->setText(text(CaptionEntry("Quit", language)));
    cmdDisplayMonth->setText(text(CaptionEntry("Display month", language)));
    cmdOtherCalendars->setText(text(OtherCalendarsCaption("Other calendars...", language)));
    chkVerbose->setText(text(CaptionEntry("Verbose", language)));
    chkHyphen->setText(text(CaptionEntry("Hyphen in ordinal and", language)));
    lblHyphen->setText(text(CaptionEntry("in ISO Week dates", language)));
}

void RightColumn::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange) {
        IndentHyphenLabel();
    }
}

void RightColumn::IndentHyphenLabel() {
    QStyleOptionButton option;
    option.initFrom(chkHyphen);
    const QRect textRect =
        chkHyphen->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, chkHyphen);
    lblHyphen->setIndent(textRect.left());
    lblHyphen->setContentsMargins(0, 0, 0, 0);
}
