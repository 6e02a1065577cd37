#include "mainwindow/options_area.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <algorithm>

#include "mainwindow/caption_texts.h"

namespace {

QRadioButton* MakeOption(const char* name, QWidget* parent, QButtonGroup* group,
                         QHBoxLayout* row) {
    auto* option = new QRadioButton(parent);
    option->setObjectName(QLatin1String(name));
    group->addButton(option);
    row->addWidget(option);
    return option;
}

QHBoxLayout* OptionRow(QWidget* owner) {
    auto* row = new QHBoxLayout(owner);
    row->setContentsMargins(0, 0, 0, 0);
    return row;
}

}  // namespace

OptionsArea::OptionsArea(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Frame4"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);

    // Row 1: the date format.
    lblDateFormat = new QLabel(this);
    lblDateFormat->setObjectName(QStringLiteral("lblDateFormat"));
    frmDateFormat = new QWidget(this);
    frmDateFormat->setObjectName(QStringLiteral("frmDateFormat"));
    auto* formatGroup = new QButtonGroup(this);
    QHBoxLayout* formatRow = OptionRow(frmDateFormat);
    optDateFormatIsYMD = MakeOption("optDateFormatIsYMD", frmDateFormat, formatGroup, formatRow);
    optDateFormatIsDMY = MakeOption("optDateFormatIsDMY", frmDateFormat, formatGroup, formatRow);
    optDateFormatIsMDY = MakeOption("optDateFormatIsMDY", frmDateFormat, formatGroup, formatRow);
    formatRow->addStretch();
    grid->addWidget(lblDateFormat, 0, 0);
    grid->addWidget(frmDateFormat, 0, 1);

    // Row 2: the date separator.
    lblDateSeparator = new QLabel(this);
    lblDateSeparator->setObjectName(QStringLiteral("lblDateSeparator"));
    frmDateSeparator = new QWidget(this);
    frmDateSeparator->setObjectName(QStringLiteral("frmDateSeparator"));
    auto* separatorGroup = new QButtonGroup(this);
    QHBoxLayout* separatorRow = OptionRow(frmDateSeparator);
    optSeparatorIsDash = MakeOption("optSeparatorIsDash", frmDateSeparator, separatorGroup, separatorRow);
    optSeparatorIsDot = MakeOption("optSeparatorIsDot", frmDateSeparator, separatorGroup, separatorRow);
    optSeparatorIsSlash = MakeOption("optSeparatorIsSlash", frmDateSeparator, separatorGroup, separatorRow);
    separatorRow->addStretch();
    grid->addWidget(lblDateSeparator, 1, 0);
    grid->addWidget(frmDateSeparator, 1, 1);

    // Row 3: the thousands separator.
    lblThousandsSeparator = new QLabel(this);
    lblThousandsSeparator->setObjectName(QStringLiteral("lblThousandsSeparator"));
    auto* thousandsBox = new QWidget(this);
    auto* thousandsGroup = new QButtonGroup(this);
    QHBoxLayout* thousandsRow = OptionRow(thousandsBox);
    optThousSepIsComma = MakeOption("optThousSepIsComma", thousandsBox, thousandsGroup, thousandsRow);
    optThousSepIsDot = MakeOption("optThousSepIsDot", thousandsBox, thousandsGroup, thousandsRow);
    optThousSepNone = MakeOption("optThousSepNone", thousandsBox, thousandsGroup, thousandsRow);
    thousandsRow->addStretch();
    optThousSepIsComma->setText(QStringLiteral("2,000,000"));
    optThousSepIsDot->setText(QStringLiteral("2.000.000"));
    grid->addWidget(lblThousandsSeparator, 2, 0);
    grid->addWidget(thousandsBox, 2, 1);

    // Row 4: how days are counted.
    auto* countingRow = new QHBoxLayout;
    chkIncludeFirstDate = new QCheckBox(this);
    chkIncludeFirstDate->setObjectName(QStringLiteral("chkIncludeFirstDate"));
    chkIncludeWeekends = new QCheckBox(this);
    chkIncludeWeekends->setObjectName(QStringLiteral("chkIncludeWeekends"));
    countingRow->addWidget(chkIncludeFirstDate);
    countingRow->addSpacing(12);
    countingRow->addWidget(chkIncludeWeekends);
    countingRow->addStretch();
    grid->addLayout(countingRow, 3, 0, 1, 2);
    grid->setColumnStretch(1, 1);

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
    (format == MDY ? optDateFormatIsMDY : format == DMY ? optDateFormatIsDMY : optDateFormatIsYMD)
        ->setChecked(true);
}

void OptionsArea::SelectDateSeparator(std::string_view separator) {
    (separator == "." ? optSeparatorIsDot : separator == "/" ? optSeparatorIsSlash : optSeparatorIsDash)
        ->setChecked(true);
}

void OptionsArea::SelectThousandsSeparator(std::string_view separator) {
    (separator.empty() ? optThousSepNone : separator == "." ? optThousSepIsDot : optThousSepIsComma)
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
