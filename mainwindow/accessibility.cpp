#include "mainwindow/accessibility.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "mainwindow/calendar_options.h"
#include "mainwindow/click_label.h"
#include "mainwindow/date_field.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/input_area.h"
#include "mainwindow/options_area.h"
#include "mainwindow/output_area.h"
#include "mainwindow/right_column.h"
#include "text/translation.h"

QString AccessibleCaption(const QString& caption) {
    QString name;
    name.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // "&&" is a literal ampersand; a single "&" marks the mnemonic.
        if (caption[i] == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) {
                name += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        name += caption[i];
    }
    name = name.trimmed();
    if (name.endsWith(QLatin1Char(':'))) {
        name.chop(1);
    }
    return name.trimmed();
}

void NameByLabel(QWidget* control, QLabel* label, const QString& fallback) {
    if (control == nullptr || label == nullptr) {
        return;
    }
    label->setBuddy(control);
    const QString name = AccessibleCaption(label->text());
    control->setAccessibleName(name.isEmpty() ? fallback : name);
}

void SetAccessibleNames(frmMain& window) {
    OptionsArea* options = window.optionsArea;
    InputArea* input = window.inputArea;
    RightColumn* right = window.rightColumn;
    OutputArea* output = window.outputArea;

    // The option groups of the options area, named by their headings.
    NameByLabel(options->frmDateFormat, options->lblDateFormat);
    NameByLabel(options->frmDateSeparator, options->lblDateSeparator);
    NameByLabel(options->optThousSepIsComma->parentWidget(), options->lblThousandsSeparator);

    // Each field, its stepping bar, its calendar options and its buttons
    // carry the field's label; the buttons keep their captions as names
    // and say which field they act on in their descriptions.
    struct Column {
        QLabel* label;
        QWidget* field;
        QWidget* group;
        QScrollBar* bar;
        QPushButton* today;
        QPushButton* clear;
        CalendarOptions* calendars;
    };
    const Column columns[] = {
        {input->lblFirstDate, input->txbFirstDate, nullptr, input->VScroll[0], input->cmdToday[0],
         input->cmdClearFirstDate, input->firstDateOptions},
        {input->lblDateDifference, input->txbDateDiff, input->Frame5, nullptr, nullptr,
         input->cmdClearDateDiff, nullptr},
        {input->lblSecondDate, input->txbSecondDate, nullptr, input->VScroll[1], input->cmdToday[1],
         input->cmdClearSecondDate, input->secondDateOptions},
    };
    for (const Column& column : columns) {
        NameByLabel(column.field, column.label);
        const QString name = column.field->accessibleName();
        if (column.group != nullptr) {
            column.group->setAccessibleName(name);
        }
        if (column.bar != nullptr) {
            column.bar->setAccessibleName(name);
        }
        if (column.calendars != nullptr) {
            column.calendars->setAccessibleName(name);
            column.calendars->setAccessibleDescription(
                AccessibleCaption(column.calendars->lblThisIsA->text()));
        }
        for (QPushButton* button : {column.today, column.clear}) {
            if (button != nullptr) {
                button->setAccessibleDescription(name);
            }
        }
    }

    // The hyphen option's caption runs on in the label under it.
    right->chkHyphen->setAccessibleName(
        AccessibleCaption(right->chkHyphen->text() + QLatin1Char(' ') + right->lblHyphen->text()));

    // A language without built-in texts names the pane in English.
    const std::string& translated = Translate("Output window", intLanguage);
    const QString pane =
        QString::fromStdString(translated.empty() ? Translate("Output window", 0) : translated);
    output->txbOutput->setAccessibleName(pane);
    output->cmdClearOutputWindow->setAccessibleDescription(pane);
}
