#include "mainwindow/options_area.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <initializer_list>

#include "maintext/caption_texts.h"
#include "maintext/days_off_dialog_texts.h"

namespace {

struct NamedOption {
    const char* name;
    QRadioButton** option;
};

// A row of the grid: its heading in the first column and, in the second,
// a box of exclusive options side by side. Returns the box.
QWidget* AddOptionRow(QWidget* owner, QGridLayout* grid, int row, QLabel** heading, const char* headingName,
                      const char* boxName, std::initializer_list<NamedOption> options) {
    *heading = new QLabel(owner);
    (*heading)->setObjectName(QLatin1String(headingName));
    auto* box = new QWidget(owner);
    if (boxName != nullptr) {
        box->setObjectName(QLatin1String(boxName));
    }
    auto* group = new QButtonGroup(owner);
    auto* line = new QHBoxLayout(box);
    line->setContentsMargins(0, 0, 0, 0);
    for (const NamedOption& named : options) {
        auto* option = new QRadioButton(box);
        option->setObjectName(QLatin1String(named.name));
        group->addButton(option);
        line->addWidget(option);
        *named.option = option;
    }
    line->addStretch();
    grid->addWidget(*heading, row, 0);
    grid->addWidget(box, row, 1);
    return box;
}

}  // namespace

OptionsArea::OptionsArea(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Frame4"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
    AddFormatRows(grid);
    AddCountingRow(grid);
    grid->setColumnStretch(1, 1);
    ConnectOptions();
}

void OptionsArea::AddFormatRows(QGridLayout* grid) {
    // Rows 1 to 3: the date format, the date separator, the thousands
    // separator.
    frmDateFormat = AddOptionRow(this, grid, 0, &lblDateFormat, "lblDateFormat", "frmDateFormat",
                                 {{"optDateFormatIsYMD", &optDateFormatIsYMD},
                                  {"optDateFormatIsDMY", &optDateFormatIsDMY},
                                  {"optDateFormatIsMDY", &optDateFormatIsMDY}});
    frmDateSeparator = AddOptionRow(this, grid, 1, &lblDateSeparator, "lblDateSeparator", "frmDateSeparator",
                                    {{"optSeparatorIsDash", &optSeparatorIsDash},
                                     {"optSeparatorIsDot", &optSeparatorIsDot},
                                     {"optSeparatorIsSlash", &optSeparatorIsSlash}});
    AddOptionRow(this, grid, 2, &lblThousandsSeparator, "lblThousandsSeparator", nullptr,
                 {{"optThousSepIsComma", &optThousSepIsComma},
                  {"optThousSepIsDot", &optThousSepIsDot},
                  {"optThousSepNone", &optThousSepNone}});
    optThousSepIsComma->setText(QStringLiteral("2,000,000"));
    optThousSepIsDot->setText(QStringLiteral("2.000.000"));
}

void OptionsArea::AddCountingRow(QGridLayout* grid) {
    // Row 4: how days are counted.
    auto* countingRow = new QHBoxLayout;
    chkIncludeFirstDate = new QCheckBox(this);
    chkIncludeFirstDate->setObjectName(QStringLiteral("chkIncludeFirstDate"));
    chkIncludeWeekends = new QCheckBox(this);
    chkIncludeWeekends->setObjectName(QStringLiteral("chkIncludeWeekends"));
    countingRow->addWidget(chkIncludeFirstDate);
    countingRow->addSpacing(12);
    countingRow->addWidget(chkIncludeWeekends);
    cmdDaysOff = new QPushButton(this);
    cmdDaysOff->setObjectName(QStringLiteral("cmdDaysOff"));
    countingRow->addSpacing(6);
    countingRow->addWidget(cmdDaysOff);
    countingRow->addStretch();
    grid->addLayout(countingRow, 3, 0, 1, 2);
}

void OptionsArea::ConnectOptions() {
    // Each handler runs when its option becomes selected, whether by a
    // click or by the program.
    const auto onSelected = [this](QRadioButton* option, auto action) {
        connect(option, &QRadioButton::toggled, this, [action](bool checked) {
            if (checked) {
                action();
            }
        });
    };
    onSelected(optDateFormatIsYMD, [this] { emit dateFormatChosen(YMD); });
    onSelected(optDateFormatIsDMY, [this] { emit dateFormatChosen(DMY); });
    onSelected(optDateFormatIsMDY, [this] { emit dateFormatChosen(MDY); });
    onSelected(optSeparatorIsDash, [this] { emit dateSeparatorChosen(QStringLiteral("-")); });
    onSelected(optSeparatorIsSlash, [this] { emit dateSeparatorChosen(QStringLiteral("/")); });
    onSelected(optSeparatorIsDot, [this] { emit dateSeparatorChosen(QStringLiteral(".")); });
    onSelected(optThousSepIsComma, [this] { emit thousandsSeparatorChosen(QStringLiteral(",")); });
    onSelected(optThousSepIsDot, [this] { emit thousandsSeparatorChosen(QStringLiteral(".")); });
    onSelected(optThousSepNone, [this] { emit thousandsSeparatorChosen(QString()); });
    connect(chkIncludeFirstDate, &QCheckBox::toggled, this, &OptionsArea::countingOptionChanged);
    connect(chkIncludeWeekends, &QCheckBox::toggled, this, &OptionsArea::countingOptionChanged);
}

DateFormat OptionsArea::UsersDateFormat() const {
    if (optDateFormatIsYMD->isChecked()) {
        return YMD;
    }
    return optDateFormatIsDMY->isChecked() ? DMY : MDY;
}

void OptionsArea::SelectDateFormat(DateFormat format) {
    (format == MDY   ? optDateFormatIsMDY
     : format == DMY ? optDateFormatIsDMY
                     : optDateFormatIsYMD)
        ->setChecked(true);
}

void OptionsArea::SelectDateSeparator(std::string_view separator) {
    (separator == "."   ? optSeparatorIsDot
     : separator == "/" ? optSeparatorIsSlash
                        : optSeparatorIsDash)
        ->setChecked(true);
}

void OptionsArea::SelectThousandsSeparator(std::string_view separator) {
    (separator.empty()  ? optThousSepNone
     : separator == "." ? optThousSepIsDot
                        : optThousSepIsComma)
        ->setChecked(true);
}

void OptionsArea::SetSeparatorSamples(DateFormat format) {
    optSeparatorIsDash->setText(QString::fromStdString(SeparatorSample(format, "-")));
    optSeparatorIsSlash->setText(QString::fromStdString(SeparatorSample(format, "/")));
    optSeparatorIsDot->setText(QString::fromStdString(SeparatorSample(format, ".")));
    AlignOptionColumns();
}

void OptionsArea::SetDayCountingVisible(bool visible) {
    chkIncludeFirstDate->setVisible(visible);
    chkIncludeWeekends->setVisible(visible);
    cmdDaysOff->setVisible(visible);
}

void OptionsArea::SetCaptions(int16_t language) {
    lblDateFormat->setText(QString::fromStdString(ColonCaption("CE/JC date format", language)));
    lblDateSeparator->setText(QString::fromStdString(ColonCaption("CE/JC date separator", language)));
    lblThousandsSeparator->setText(QString::fromStdString(ColonCaption("Thousands separator", language)));
    optDateFormatIsYMD->setText(QString::fromStdString(DateOrderCaption(YMD, language)));
    optDateFormatIsDMY->setText(QString::fromStdString(DateOrderCaption(DMY, language)));
    optDateFormatIsMDY->setText(QString::fromStdString(DateOrderCaption(MDY, language)));
    optThousSepNone->setText(QString::fromStdString(LowerCaption("None", language)));
    chkIncludeFirstDate->setText(
        QString::fromStdString(CaptionEntry("Include first date in days-beween-dates", language)));
    chkIncludeWeekends->setText(
        QString::fromStdString(CaptionEntry("Count weekend days in days-between-dates", language)));
    cmdDaysOff->setText(QString::fromStdString(DaysOffCaption("Days off...", language)));
    AlignOptionColumns();
}

void OptionsArea::AlignOptionColumns() {
    QRadioButton* const all[] = {optDateFormatIsYMD, optDateFormatIsDMY, optDateFormatIsMDY,
                                 optSeparatorIsDash, optSeparatorIsDot,  optSeparatorIsSlash,
                                 optThousSepIsComma, optThousSepIsDot,   optThousSepNone};
    int width = 0;
    for (QRadioButton* option : all) {
        option->setMinimumWidth(0);
        width = std::max(width, option->sizeHint().width());
    }
    for (QRadioButton* option : all) {
        option->setMinimumWidth(width);
    }
}
