#include "mainwindow/calendar_options.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "maintext/caption_texts.h"

namespace {

constexpr std::array<CalendarKind, 7> TopToBottom = {CE, ISO, JC, ORD, LPM, LPW, JDN};

const char* KindName(CalendarKind kind) {
    switch (kind) {
        case ISO:
            return "ISO";
        case JC:
            return "JC";
        case ORD:
            return "ORD";
        case LPM:
            return "LPM";
        case LPW:
            return "LPW";
        case JDN:
            return "JDN";
        default:
            return "CE";
    }
}

}  // namespace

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
    for (size_t i = 0; i < TopToBottom.size(); ++i) {
        const CalendarKind kind = TopToBottom[i];
        auto* option = new QRadioButton(this);
        option->setObjectName(prefix + QLatin1String(KindName(kind)));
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
    for (size_t i = 0; i < TopToBottom.size(); ++i) {
        if (TopToBottom[i] == kind) {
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
    for (CalendarKind kind : {JC, ISO, JDN, ORD, LPW, LPM}) {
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
    for (CalendarKind kind : TopToBottom) {
        const std::string caption =
            index_ == 0 ? FirstDateOptionCaption(kind, language, hyphen) : CalendarOptionName(kind, language);
        Option(kind)->setText(QString::fromStdString(caption));
    }
}

void CalendarOptions::SetOrdinalCaption(int16_t language, int16_t hyphen) {
    if (index_ == 0) {
        Option(ORD)->setText(QString::fromStdString(OrdinalCaption(language, hyphen)));
    }
}
