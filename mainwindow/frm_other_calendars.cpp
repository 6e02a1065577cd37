#include "mainwindow/frm_other_calendars.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "compute/field_edit.h"
#include "mainwindow/accessibility.h"
#include "mainwindow/calendar_options.h"
#include "mainwindow/date_field.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/input_area.h"
#include "mainwindow/options_area.h"
#include "mainwindow/right_column.h"
#include "qtsupport/clipboard.h"
#include "qtsupport/fonts.h"
#include "qtsupport/screen_fit.h"
#include "text/translation.h"
#include "windows/frm_pop_up.h"

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

frmOtherCalendars::frmOtherCalendars(frmMain* main) : QWidget(main, Qt::Window), main_(main) {
    setObjectName(QStringLiteral("frmOtherCalendars"));
    setFont(ControlFont());

    const auto named = [](auto* widget, const QString& name) {
        widget->setObjectName(name);
        return widget;
    };
    lblStatus = named(new QLabel(this), QStringLiteral("lblStatus"));
    lblStatus->setTextFormat(Qt::PlainText);
    lblLongFormHeading = named(new QLabel(this), QStringLiteral("lblLongFormHeading"));
    lblLongFormHeading->setTextFormat(Qt::PlainText);

    auto* grid = new QGridLayout;
    grid->addWidget(lblStatus, 0, 0, 1, 2);
    grid->addWidget(lblLongFormHeading, 0, 2);
    const int textWidth = fontMetrics().averageCharWidth() * 24;
    for (size_t i = 0; i < kDateFormCount; ++i) {
        const QString index = QString::number(i);
        auto* name = named(new QLabel(this), QStringLiteral("lblFormName(%1)").arg(index));
        name->setTextFormat(Qt::PlainText);
        auto* text = named(new QLineEdit(this), QStringLiteral("txbFormText(%1)").arg(index));
        text->setMinimumWidth(textWidth);
        text->setMaxLength(200);  // longer than any date text a reader takes
        auto* longForm = named(new QLabel(this), QStringLiteral("lblLongForm(%1)").arg(index));
        longForm->setTextFormat(Qt::PlainText);
        longForm->setMinimumWidth(textWidth);
        auto* copy = named(new QPushButton(this), QStringLiteral("cmdCopyRow(%1)").arg(index));
        copy->setAutoDefault(false);
        const int row = int(i) + 1;
        grid->addWidget(name, row, 0);
        grid->addWidget(text, row, 1);
        grid->addWidget(longForm, row, 2);
        grid->addWidget(copy, row, 3);
        lblFormName.push_back(name);
        txbFormText.push_back(text);
        lblLongForm.push_back(longForm);
        cmdCopyRow.push_back(copy);
        connect(text, &QLineEdit::returnPressed, this, [this, i] { ApplyRow(i); });
        connect(copy, &QPushButton::clicked, this, [this, i] { CopyRow(i); });
    }
    grid->setColumnStretch(2, 1);

    cmdUseAsFirstDate = named(new QPushButton(this), QStringLiteral("cmdUseAsFirstDate"));
    cmdCopyAll = named(new QPushButton(this), QStringLiteral("cmdCopyAll"));
    cmdClose = named(new QPushButton(this), QStringLiteral("cmdClose"));
    for (QPushButton* b : {cmdUseAsFirstDate, cmdCopyAll, cmdClose}) b->setAutoDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdUseAsFirstDate);
    buttons->addStretch();
    buttons->addWidget(cmdCopyAll);
    buttons->addWidget(cmdClose);

    auto* layout = ScrollingLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(6);
    layout->addLayout(buttons);

    // Reading order: row by row, then the buttons.
    QList<QWidget*> order;
    for (size_t i = 0; i < kDateFormCount; ++i) order.append({txbFormText[i], cmdCopyRow[i]});
    order.append({cmdUseAsFirstDate, cmdCopyAll, cmdClose});
    for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);

    connect(cmdUseAsFirstDate, &QPushButton::clicked, this, &frmOtherCalendars::cmdUseAsFirstDate_Click);
    connect(cmdCopyAll, &QPushButton::clicked, this, &frmOtherCalendars::cmdCopyAll_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    auto* copyAll = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), this);
    connect(copyAll, &QShortcut::activated, this, &frmOtherCalendars::cmdCopyAll_Click);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        for (size_t i = 0; i < txbFormText.size(); ++i)
            if (now == txbFormText[i] || now == cmdCopyRow[i]) currentRow_ = i;
    });

    // The rows follow the first field, its form and the options its text
    // is read and written with.
    const auto refresh = [this] {
        if (isVisible()) Refresh();
    };
    InputArea* input = main_->inputArea;
    connect(input->txbFirstDate, &QLineEdit::textChanged, this, refresh);
    connect(input->firstDateOptions, &CalendarOptions::kindSelected, this, refresh);
    connect(main_->optionsArea, &OptionsArea::dateFormatChosen, this, refresh);
    connect(main_->optionsArea, &OptionsArea::dateSeparatorChosen, this, refresh);
    connect(main_->optionsArea, &OptionsArea::thousandsSeparatorChosen, this, refresh);
    connect(main_->rightColumn->chkHyphen, &QCheckBox::toggled, this, refresh);

    SetCaptions(intLanguage);
}

void frmOtherCalendars::SetCaptions(int16_t language) {
    language_ = language;
    const auto caption = [language](const char* english) { return Q(OtherCalendarsCaption(english, language)); };
    setWindowTitle(caption("Other calendars"));
    lblLongFormHeading->setText(caption("Long form"));
    for (QPushButton* copy : cmdCopyRow) copy->setText(caption("Copy"));
    cmdUseAsFirstDate->setText(caption("Use as first date"));
    cmdCopyAll->setText(caption("Copy all"));
    cmdClose->setText(caption("Close"));
    Refresh();
}

void frmOtherCalendars::Refresh() {
    view_ = OtherCalendarsFor(main_->FieldText(InputField::FirstDate), main_->GetCal(1),
                              FieldTextOptions{main_->UsersDateFormat(), main_->HyphenValue()}, language_);
    lblStatus->setText(Q(view_.status));
    for (size_t i = 0; i < view_.rows.size() && i < txbFormText.size(); ++i) {
        const OtherCalendarRow& row = view_.rows[i];
        lblFormName[i]->setText(Q(row.name));
        txbFormText[i]->setText(Q(row.text));
        txbFormText[i]->setCursorPosition(0);
        lblLongForm[i]->setText(Q(row.longText));
        // A row's controls carry its form's name, as a screen reader reads them.
        NameByLabel(txbFormText[i], lblFormName[i]);
        cmdCopyRow[i]->setAccessibleName(Q(OtherCalendarsCaption("Copy", language_) + " " + row.name));
        lblLongForm[i]->setAccessibleName(Q(OtherCalendarsCaption("Long form", language_) + " " + row.name));
        cmdCopyRow[i]->setEnabled(!row.text.empty());
    }
    cmdCopyAll->setEnabled(view_.state == FirstDateState::Shown);
}

void frmOtherCalendars::ApplyRow(size_t row) {
    if (row >= view_.rows.size()) return;
    currentRow_ = row;
    const TypedDateResult result =
        ApplyTypedDate(txbFormText[row]->text().toStdString(), view_.rows[row].kind, main_->GetCal(1),
                       FieldTextOptions{main_->UsersDateFormat(), main_->HyphenValue()});
    switch (result.action) {
        case TypedDateAction::Nothing:
            return;
        case TypedDateAction::Refused:
            ShowFieldEditMessage(*main_, result.message, false);
            txbFormText[row]->setFocus();
            return;
        case TypedDateAction::Applied:
            main_->SetFieldText(InputField::FirstDate, result.firstText);
            Refresh();
            txbFormText[row]->setFocus();
            txbFormText[row]->selectAll();
            return;
    }
}

void frmOtherCalendars::cmdUseAsFirstDate_Click() { ApplyRow(currentRow_); }

void frmOtherCalendars::CopyRow(size_t row) {
    if (row >= view_.rows.size() || view_.rows[row].text.empty()) return;
    PutOnClipboard(Q(OtherCalendarLine(view_.rows[row])));
    PopUpCopied(main_);
}

void frmOtherCalendars::cmdCopyAll_Click() {
    if (view_.state != FirstDateState::Shown) return;
    PutOnClipboard(Q(OtherCalendarLines(view_)));  // CR LF line ends, as the output pane copies
    PopUpCopied(main_);
}

void frmOtherCalendars::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

frmOtherCalendars* OtherCalendarsWindow(const frmMain& main) {
    return main.findChild<frmOtherCalendars*>(QStringLiteral("frmOtherCalendars"), Qt::FindDirectChildrenOnly);
}

frmOtherCalendars* ShowOtherCalendars(frmMain& main) {
    frmOtherCalendars* window = OtherCalendarsWindow(main);
    if (window == nullptr) window = new frmOtherCalendars(&main);
    window->SetCaptions(intLanguage);
    window->show();
    window->Refresh();
    window->raise();
    window->activateWindow();
    KeepOnScreen(window);
    return window;
}
