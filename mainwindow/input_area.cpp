#include "mainwindow/input_area.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "mainwindow/calendar_options.h"
#include "maintext/caption_texts.h"
#include "mainwindow/date_field.h"

namespace {

QPushButton* MakeButton(const QString& name, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setAutoDefault(true);  // Enter clicks the focused button
    return button;
}

QLabel* MakeLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// The longest texts txbDateDiff holds: the day counts the program writes at
// the ends of the 32-bit range, with either thousands separator, and as
// many characters as a user may type, of each character the field takes.
QStringList DateDiffWidestTexts(int userLength) {
    QStringList texts = {QStringLiteral("-2,147,483,648"), QStringLiteral("-2.147.483.648")};
    for (const QChar c : QStringLiteral("0123456789-,.")) {
        texts.append(QString(userLength, c));
    }
    return texts;
}

// A column's Clear button stands at its left, at its natural width.
QHBoxLayout* LeftAligned(QWidget* widget) {
    auto* row = new QHBoxLayout;
    row->addWidget(widget);
    row->addStretch();
    return row;
}

}  // namespace

InputArea::InputArea(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Frame3"));
    // Three columns (first date, date difference, second date) whose rows
    // line up: heading, field, Clear, then the calendar options.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(6);

    firstDateOptions = AddDateColumn(grid, 0, 0, {"lblFirstDate", "txbFirstDate", "cmdClearFirstDate"},
                                     lblFirstDate, txbFirstDate, cmdClearFirstDate);
    AddDateDifferenceColumn(grid);
    secondDateOptions = AddDateColumn(grid, 1, 2, {"lblSecondDate", "txbSecondDate", "cmdClearSecondDate"},
                                      lblSecondDate, txbSecondDate, cmdClearSecondDate);

    grid->setColumnStretch(0, 5);
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(2, 4);
    grid->setRowStretch(4, 1);
    ConnectButtons();
}

QHBoxLayout* InputArea::FieldWithScrollBar(DateField* field, int16_t index) {
    auto* bar = new QScrollBar(Qt::Vertical, this);
    bar->setObjectName(QStringLiteral("VScroll(%1)").arg(index));
    // Rests at 0; the upper arrow moves it to -1, the lower to +1.
    bar->setRange(-1, 1);
    bar->setValue(0);
    bar->setPageStep(1);
    bar->setFocusPolicy(Qt::TabFocus);
    bar->setFixedHeight(field->sizeHint().height());
    VScroll[index] = bar;
    connect(bar, &QScrollBar::valueChanged, this, [this, bar, index](int value) {
        if (value == 0) {
            return;
        }
        {
            const QSignalBlocker block(bar);
            bar->setValue(0);  // back to rest: every arrow click is one request
        }
        emit stepRequested(index, value < 0 ? 1 : -1);
    });
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->addWidget(field, 1);
    row->addWidget(bar);
    return row;
}

CalendarOptions* InputArea::AddDateColumn(QGridLayout* grid, int16_t index, int column, DateColumnNames names,
                                          QLabel*& label, DateField*& field, QPushButton*& clear) {
    label = MakeLabel(names.label, this);
    cmdToday[index] = MakeButton(QStringLiteral("cmdToday(%1)").arg(index), this);
    field = new DateField(this);
    field->setObjectName(QLatin1String(names.field));
    clear = MakeButton(QString::fromLatin1(names.clear), this);
    auto* options = new CalendarOptions(index, this);
    auto* heading = new QHBoxLayout;
    heading->addWidget(label);
    heading->addStretch();
    heading->addWidget(cmdToday[index]);
    grid->addLayout(heading, 0, column);
    grid->addLayout(FieldWithScrollBar(field, index), 1, column, Qt::AlignTop);
    grid->addLayout(LeftAligned(clear), 2, column);
    grid->addWidget(options, 3, column, Qt::AlignTop);
    return options;
}

void InputArea::AddDateDifferenceColumn(QGridLayout* grid) {
    lblDateDifference = MakeLabel("lblDateDifference", this);
    txbDateDiff = new DateField(this);
    txbDateDiff->setObjectName(QStringLiteral("txbDateDiff"));
    constexpr int dateDiffLength = 13;
    txbDateDiff->SetUserMaxLength(dateDiffLength);
    txbDateDiff->SetWidestTexts(DateDiffWidestTexts(dateDiffLength));
    MakeUnitBox();
    auto* diffRow = new QHBoxLayout;
    diffRow->addWidget(txbDateDiff, 1, Qt::AlignTop);
    diffRow->addWidget(Frame5, 0, Qt::AlignTop);
    cmdClearDateDiff = MakeButton(QStringLiteral("cmdClearDateDiff"), this);
    cmdMoveSecondDateToFirst = MakeButton(QStringLiteral("cmdMoveSecondDateToFirst"), this);
    grid->addWidget(lblDateDifference, 0, 1);
    grid->addLayout(diffRow, 1, 1, Qt::AlignTop);
    grid->addLayout(LeftAligned(cmdClearDateDiff), 2, 1);
    grid->addLayout(LeftAligned(cmdMoveSecondDateToFirst), 3, 1, Qt::AlignTop);
}

void InputArea::MakeUnitBox() {
    Frame5 = new QWidget(this);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    auto* unit = new QVBoxLayout(Frame5);
    unit->setContentsMargins(0, 0, 0, 0);
    unit->setSpacing(0);
    auto* unitGroup = new QButtonGroup(this);
    optDays = new QRadioButton(Frame5);
    optDays->setObjectName(QStringLiteral("optDays"));
    optMonths = new QRadioButton(Frame5);
    optMonths->setObjectName(QStringLiteral("optMonths"));
    unitGroup->addButton(optDays);
    unitGroup->addButton(optMonths);
    unit->addWidget(optDays);
    unit->addWidget(optMonths);
}

void InputArea::ConnectButtons() {
    for (DateField* field : {txbFirstDate, txbDateDiff, txbSecondDate}) {
        connect(field, &DateField::enterPressed, this, &InputArea::computeRequested);
    }
    connect(cmdClearFirstDate, &QPushButton::clicked, this,
            [this] { emit clearClicked(InputField::FirstDate); });
    connect(cmdClearDateDiff, &QPushButton::clicked, this,
            [this] { emit clearClicked(InputField::DateDiff); });
    connect(cmdClearSecondDate, &QPushButton::clicked, this,
            [this] { emit clearClicked(InputField::SecondDate); });
    connect(cmdToday[0], &QPushButton::clicked, this, [this] { emit todayClicked(0); });
    connect(cmdToday[1], &QPushButton::clicked, this, [this] { emit todayClicked(1); });
    connect(cmdMoveSecondDateToFirst, &QPushButton::clicked, this, &InputArea::moveSecondToFirstClicked);
    connect(optDays, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) {
            emit unitChosen(true);
        }
    });
    connect(optMonths, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) {
            emit unitChosen(false);
        }
    });
}

DateField* InputArea::Field(InputField field) const {
    switch (field) {
        case InputField::FirstDate:
            return txbFirstDate;
        case InputField::DateDiff:
            return txbDateDiff;
        case InputField::SecondDate:
            break;
    }
    return txbSecondDate;
}

CalendarOptions* InputArea::DateOptions(int16_t firstOrSecond) const {
    return firstOrSecond == 1 ? firstDateOptions : secondDateOptions;
}

void InputArea::SetCaptions(int16_t language, int16_t hyphen) {
    const auto text = [](const std::string& s) { return QString::fromStdString(s); };
    lblFirstDate->setText(text(ColonCaption("First date", language)));
    lblSecondDate->setText(text(ColonCaption("Second date", language)));
    lblDateDifference->setText(text(ColonCaption("Date difference", language)));
    optDays->setText(text(LowerUnlessGerman("Days", language)));
    optMonths->setText(text(LowerUnlessGerman("Months", language)));
    firstDateOptions->lblThisIsA->setText(text(CaptionEntry("This is a", language)));
    secondDateOptions->lblThisIsA->setText(text(CaptionEntry("This is a", language)));
    cmdToday[0]->setText(text(CaptionEntry("Today", language)));
    cmdToday[1]->setText(text(CaptionEntry("Today", language)));
    for (QPushButton* clear : {cmdClearFirstDate, cmdClearSecondDate, cmdClearDateDiff}) {
        clear->setText(text(CaptionEntry("Clear", language)));
    }
    cmdMoveSecondDateToFirst->setText(text(CaptionEntry("Second -> First", language)));
    firstDateOptions->SetCaptions(language, hyphen);
    secondDateOptions->SetCaptions(language, hyphen);
}
