#include "mainwindow/calendar_options.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "calendar/form_table.h"
#include "maintext/caption_texts.h"

CalendarOptions::CalendarOptions(int16_t index, QWidget* parent) : QWidget(parent), index_(index) {
    setObjectName(index == 0 ? QStringLiteral("Frame1") : QStringLiteral("Frame2"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    lblThisIsA = new QLabel(this);
    lblThisIsA->setObjectName(QStringLiteral("lblThisIsA(%1)").arg(index));
    layout->addWidget(lblThisIsA);

    group_ = new QButtonGroup(this);
    group_->setExclusive(true);
    const QString prefix = index == 0 ? QStringLiteral("optFirstDateIs") : QStringLiteral("optSecondDateIs");
    for (size_t i = 0; i < kButtonForms.size(); ++i) {
        const CalendarKind kind = kButtonForms[i];
        auto* option = new QRadioButton(this);
        const std::string_view name = FormOf(kind).Abbreviation();
        option->setObjectName(prefix + QLatin1String(name.data(), qsizetype(name.size())));
        group_->addButton(option);
        layout->addWidget(option);
        options_[i] = option;
        connect(option, &QRadioButton::toggled, this, [this, kind](bool checked) {
            if (checked) {
                emit kindSelected(kind);
            }
        });
    }
}

QRadioButton* CalendarOptions::Option(CalendarKind kind) const {
    for (size_t i = 0; i < kButtonForms.size(); ++i) {
        if (kButtonForms[i] == kind) {
            return options_[i];
        }
    }
    return nullptr;
}

bool CalendarOptions::IsSelected(CalendarKind kind) const {
    const QRadioButton* option = Option(kind);
    return option != nullptr && option->isChecked();
}

CalendarKind CalendarOptions::SelectedKind() const {
    // One option at most is selected (the group is exclusive).
    for (CalendarKind kind : kButtonForms) {
        if (IsSelected(kind)) {
            return kind;
        }
    }
    return CE;
}

void CalendarOptions::Select(CalendarKind kind) {
    if (QRadioButton* option = Option(kind)) {
        option->setChecked(true);
    }
}

void CalendarOptions::SetCaptions(int16_t language, int16_t hyphen) {
    for (CalendarKind kind : kButtonForms) {
        const std::string caption =
            index_ == 0 ? FirstDateOptionCaption(kind, language, hyphen) : CalendarOptionName(kind, language);
        Option(kind)->setText(QString::fromStdString(caption));
    }
}

void CalendarOptions::SetOrdinalCaption(int16_t language, int16_t hyphen) {
    if (index_ != 0) {
        return;
    }
    for (CalendarKind kind : kButtonForms) {
        if (!FormOf(kind).shape[0].empty()) {
            Option(kind)->setText(QString::fromStdString(FirstDateOptionCaption(kind, language, hyphen)));
        }
    }
}
