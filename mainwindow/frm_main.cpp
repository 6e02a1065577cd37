#include "mainwindow/frm_main.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "calendar/date_parse.h"
#include "compute/focus.h"
#include "mainwindow/calendar_options.h"
#include "mainwindow/click_label.h"
#include "mainwindow/date_field.h"
#include "qtsupport/fonts.h"
#include "mainwindow/frm_clear_one_text_box.h"
#include "mainwindow/input_area.h"
#include "qtsupport/message_box.h"
#include "mainwindow/options_area.h"
#include "mainwindow/output_area.h"
#include "mainwindow/right_column.h"
#include "mainwindow/today_panel.h"
#include "qtsupport/screen_fit.h"
#include "qtsupport/window_geometry.h"
#include "text/translation.h"

frmMain::frmMain(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Quorvex"));
    setFont(ControlFont());

    optionsArea = new OptionsArea(this);
    inputArea = new InputArea(this);
    rightColumn = new RightColumn(this);
    outputArea = new OutputArea(this);
    lblVelmoraSystems = new ClickLabel(this);
    lblVelmoraSystems->setObjectName(QStringLiteral("lblVelmoraSystems"));
    lblVelmoraSystems->setText(QStringLiteral("Velmora Systems"));
    lblOnlineDocumentation = new ClickLabel(this);
    lblOnlineDocumentation->setObjectName(QStringLiteral("lblOnlineDocumentation"));
    for (ClickLabel* link : {lblVelmoraSystems, lblOnlineDocumentation}) {
        link->setFont(LinkFont());
        link->setCursor(Qt::PointingHandCursor);
        link->setFocusPolicy(Qt::TabFocus);
    }
    Clock = new QTimer(this);
    Clock->setObjectName(QStringLiteral("Clock"));

    auto* layout = ScrollingLayout(this);
    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(optionsArea);
    left->addSpacing(10);
    left->addWidget(inputArea, 1);
    top->addLayout(left, 1);
    top->addSpacing(16);
    top->addWidget(rightColumn, 0);
    layout->addLayout(top);
    layout->addSpacing(6);
    layout->addWidget(outputArea, 1);
    auto* links = new QHBoxLayout;
    links->addWidget(lblVelmoraSystems);
    links->addStretch();
    links->addWidget(lblOnlineDocumentation);
    layout->addLayout(links);
    outputArea->txbOutput->setMinimumHeight(outputArea->txbOutput->fontMetrics().lineSpacing() * 8);

    // Shown at the end of start-up.
    outputArea->chkSaveOutput->setVisible(false);

    ConnectHandlers();
    InstallKeyFilters();
    SetTabOrder();
}

frmMain::~frmMain() = default;

void frmMain::ConnectHandlers() {
    connect(optionsArea, &OptionsArea::dateFormatChosen, this, &frmMain::OnDateFormatChosen);
    connect(optionsArea, &OptionsArea::dateSeparatorChosen, this, &frmMain::OnDateSeparatorChosen);
    connect(optionsArea, &OptionsArea::thousandsSeparatorChosen, this, &frmMain::OnThousandsSeparatorChosen);
    connect(optionsArea, &OptionsArea::countingOptionChanged, this, &frmMain::SetTheFocus);
    connect(optionsArea->cmdDaysOff, &QPushButton::clicked, this, &frmMain::cmdDaysOff_Click);

    connect(inputArea, &InputArea::computeRequested, this, &frmMain::cmdCompute_Click);
    connect(inputArea, &InputArea::clearClicked, this, &frmMain::OnClearField);
    connect(inputArea, &InputArea::todayClicked, this, &frmMain::cmdToday_Click);
    connect(inputArea, &InputArea::stepRequested, this, &frmMain::VScroll_Change);
    connect(inputArea, &InputArea::moveSecondToFirstClicked, this, &frmMain::cmdMoveSecondDateToFirst_Click);
    connect(inputArea, &InputArea::unitChosen, this, &frmMain::OnUnitChosen);
    connect(inputArea->firstDateOptions, &CalendarOptions::kindSelected, this,
            &frmMain::OnFirstCalendarSelected);
    connect(inputArea->secondDateOptions, &CalendarOptions::kindSelected, this,
            &frmMain::OnSecondCalendarSelected);

    connect(rightColumn->chkHyphen, &QCheckBox::toggled, this, &frmMain::chkHyphen_Click);
    connect(rightColumn->chkVerbose, &QCheckBox::toggled, this, &frmMain::SetTheFocus);
    connect(rightColumn->todayPanel, &TodayPanel::clicked, this, &frmMain::TodayDisplay_Click);
    connect(rightColumn->cmdCompute, &QPushButton::clicked, this, &frmMain::cmdCompute_Click);
    connect(rightColumn->cmdReset, &QPushButton::clicked, this, &frmMain::cmdReset_Click);
    connect(rightColumn->cmdQuit, &QPushButton::clicked, this, &frmMain::cmdQuit_Click);

    connect(outputArea->chkSaveOutput, &QCheckBox::toggled, this, &frmMain::SetTheFocus);
    connect(outputArea->cmdClearOutputWindow, &QPushButton::clicked, this,
            &frmMain::cmdClearOutputWindow_Click);
    connect(Clock, &QTimer::timeout, this, &frmMain::Clock_Timer);

    // The other windows: what they do is filled in from outside.
    const auto run = [](const std::function<void()>& action) {
        if (action) {
            action();
        }
    };
    connect(rightColumn->cmdDisplayMonth, &QPushButton::clicked, this,
            [this, run] { run(auxiliary.displayMonth); });
    connect(rightColumn->cmdOtherCalendars, &QPushButton::clicked, this,
            [this, run] { run(auxiliary.otherCalendars); });
    connect(rightColumn->cmdHelp, &QPushButton::clicked, this, [this, run] { run(auxiliary.help); });
    connect(outputArea->cmdEnlarge, &QPushButton::clicked, this, [this, run] { run(auxiliary.enlarge); });
    connect(outputArea->cmdCopyToClipboard, &QPushButton::clicked, this,
            [this, run] { run(auxiliary.copyToClipboard); });
    connect(lblVelmoraSystems, &ClickLabel::clicked, this, [this, run](Qt::MouseButton b) {
        if (b == Qt::LeftButton) {
            run(auxiliary.openMakerSite);
        }
    });
    connect(lblOnlineDocumentation, &ClickLabel::clicked, this, [this, run](Qt::MouseButton b) {
        if (b == Qt::LeftButton) {
            run(auxiliary.openOnlineDocumentation);
        }
    });
}

void frmMain::InstallKeyFilters() {
    inputArea->txbFirstDate->SetKeyFilter([this](int32_t key, int32_t length) {
        return DateKeyAllowed(key, length, intMaxInputLen, strDateSep,
                              FormOf(inputArea->firstDateOptions->SelectedKind()).admitsW);
    });
    inputArea->txbSecondDate->SetKeyFilter([this](int32_t key, int32_t length) {
        return DateKeyAllowed(key, length, intMaxInputLen, strDateSep,
                              FormOf(inputArea->secondDateOptions->SelectedKind()).admitsW);
    });
    inputArea->txbDateDiff->SetKeyFilter([this](int32_t key, int32_t length) {
        return DateDiffKeyAllowed(key, length, intMaxInputLen, strThousSep);
    });
}

void frmMain::SetTabOrder() {
    // Reading order: the options area, the input area column by column,
    // the right-hand column, the output area, the links.
    QList<QWidget*> order = {
        optionsArea->optDateFormatIsYMD,  optionsArea->optDateFormatIsDMY, optionsArea->optDateFormatIsMDY,
        optionsArea->optSeparatorIsDash,  optionsArea->optSeparatorIsDot,  optionsArea->optSeparatorIsSlash,
        optionsArea->optThousSepIsComma,  optionsArea->optThousSepIsDot,   optionsArea->optThousSepNone,
        optionsArea->chkIncludeFirstDate, optionsArea->chkIncludeWeekends, optionsArea->cmdDaysOff,
        inputArea->cmdToday[0],           inputArea->txbFirstDate,         inputArea->VScroll[0],
        inputArea->cmdClearFirstDate};
    for (CalendarKind kind : kButtonForms) {
        order.append(inputArea->firstDateOptions->Option(kind));
    }
    order.append({inputArea->txbDateDiff, inputArea->optDays, inputArea->optMonths,
                  inputArea->cmdClearDateDiff, inputArea->cmdMoveSecondDateToFirst, inputArea->cmdToday[1],
                  inputArea->txbSecondDate, inputArea->VScroll[1], inputArea->cmdClearSecondDate});
    for (CalendarKind kind : kButtonForms) {
        order.append(inputArea->secondDateOptions->Option(kind));
    }
    order.append({rightColumn->chkHyphen, rightColumn->chkVerbose, rightColumn->todayPanel->lblTodaysDate[1],
                  rightColumn->cmdCompute, rightColumn->cmdDisplayMonth, rightColumn->cmdOtherCalendars,
                  rightColumn->cmdReset, rightColumn->cmdHelp, rightColumn->cmdQuit, outputArea->txbOutput,
                  outputArea->cmdClearOutputWindow, outputArea->cmdEnlarge, outputArea->cmdCopyToClipboard,
                  outputArea->chkSaveOutput, lblVelmoraSystems, lblOnlineDocumentation});
    for (qsizetype i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

CalendarKind frmMain::GetCal(int16_t firstOrSecond) const {
    return inputArea->DateOptions(firstOrSecond)->SelectedKind();
}

DateFormat frmMain::UsersDateFormat() const { return optionsArea->UsersDateFormat(); }

void frmMain::SetTheFocus() {
    if (!isEnabled() || !blnStartUpCompleted) {
        return;
    }
    const std::string first = FieldText(InputField::FirstDate);
    const std::string diff = FieldText(InputField::DateDiff);
    const std::string second = FieldText(InputField::SecondDate);
    switch (NextFocusTarget(first, diff, second)) {
        case FocusTarget::FirstDate:
            inputArea->txbFirstDate->setFocus();
            break;
        case FocusTarget::DateDiff:
            inputArea->txbDateDiff->setFocus();
            break;
        case FocusTarget::SecondDate:
            inputArea->txbSecondDate->setFocus();
            break;
        case FocusTarget::Compute:
            rightColumn->cmdCompute->setFocus();
            break;
    }
}

void frmMain::ClearDateFields() {
    for (InputField field : {InputField::FirstDate, InputField::SecondDate, InputField::DateDiff}) {
        SetFieldText(field, "");
    }
    if (blnStartUpCompleted) {
        inputArea->txbFirstDate->setFocus();
    }
}

void frmMain::FocusFieldEnd(int16_t field) {
    DateField* target = field == 1   ? inputArea->txbFirstDate
                        : field == 2 ? inputArea->txbSecondDate
                                     : nullptr;
    if (target != nullptr) {
        target->setFocus();
        target->setCursorPosition(static_cast<int>(target->text().size()));
    }
}

frmClearOneTextBox* frmMain::ClearOneTextBox() {
    if (clearOneTextBox_ == nullptr) {
        clearOneTextBox_ = new frmClearOneTextBox(this);
        // Created when first asked for, with the captions the last
        // SetLanguageDependentText gave the window.
        if (clearOneTextBoxLanguage_) {
            clearOneTextBox_->SetCaptions(*clearOneTextBoxLanguage_);
        }
    }
    return clearOneTextBox_;
}

std::string frmMain::FieldText(InputField field) const {
    return inputArea->Field(field)->text().toStdString();
}

std::string_view frmMain::FieldView(InputField field) const {
    std::string& text = viewedFieldTexts_[static_cast<size_t>(field)];
    text = FieldText(field);
    return text;
}

void frmMain::SetFieldText(InputField field, std::string_view text) {
    inputArea->Field(field)->SetTextByProgram(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

ComputeOptions frmMain::Options() const {
    ComputeOptions options{
        GetCal(1),      GetCal(2),    UsersDateFormat(), IncludeFirstDateValue(), IncludeWeekendsValue(),
        VerboseValue(), HyphenValue()};
    options.language = intLanguage;
    options.daysOff = daysOffLoad_.inForce.get();
    return options;
}

int16_t frmMain::IncludeFirstDateValue() const {
    return optionsArea->chkIncludeFirstDate->isChecked() ? 1 : 0;
}
int16_t frmMain::IncludeWeekendsValue() const { return optionsArea->chkIncludeWeekends->isChecked() ? 1 : 0; }
int16_t frmMain::VerboseValue() const { return rightColumn->chkVerbose->isChecked() ? 1 : 0; }
int16_t frmMain::HyphenValue() const { return rightColumn->chkHyphen->isChecked() ? 1 : 0; }
bool frmMain::DaysSelected() const { return inputArea->optDays->isChecked(); }
bool frmMain::FirstDateIsLpmSelected() const { return inputArea->firstDateOptions->IsSelected(LPM); }
void frmMain::SelectDays() { inputArea->optDays->setChecked(true); }

void frmMain::AppendOutput(std::string_view text) { outputArea->AppendOutput(text); }
int64_t frmMain::OutputLength() const { return outputArea->OutputLength(); }
void frmMain::SetOutputInsertionPoint(int64_t position) { outputArea->SetOutputInsertionPoint(position); }

MessageAnswer frmMain::ShowMessage(std::string_view title, std::string_view text, MessageButtons buttons,
                                   MessageIcon icon) {
    if (messageBox) {
        return messageBox(title, text, buttons, icon);
    }
    return ShowQtMessageBox(isVisible() ? this : nullptr, title, text, buttons, icon);
}

std::string frmMain::ComputeCaption() const { return rightColumn->cmdCompute->text().toStdString(); }

ClearChoice frmMain::AskWhichFieldToClear() {
    // Left: the window's left edge + the input frame's left + 50 twips;
    // top: the window's top + 2850 twips.
    const QPoint topLeft(frameGeometry().x() + inputArea->mapTo(this, QPoint(0, 0)).x() + Px(this, 50),
                         frameGeometry().y() + Px(this, 2850));
    return ClearOneTextBox()->Ask(topLeft);
}

void frmMain::cmdCompute_Click() {
    if (DaysOffStillBeingRead()) {
        SetTheFocus();
        return;
    }
    ::cmdCompute_Click(*this, computeState);
}

void frmMain::closeEvent(QCloseEvent* event) {
    Quit();
    event->accept();
}
