#include "mainwindow/frm_clear_one_text_box.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "compute/validation_messages.h"
#include "maintext/caption_texts.h"
#include "qtsupport/fonts.h"
#include "qtsupport/line_ends.h"
#include "qtsupport/screen_fit.h"

frmClearOneTextBox::frmClearOneTextBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmClearOneTextBox"));
    setWindowTitle(QStringLiteral("Clear one textbox"));
    setModal(true);
    setFont(ControlFont());

    auto* layout = ScrollingLayout(this);
    lblNeedToClear = new QLabel(this);
    lblNeedToClear->setObjectName(QStringLiteral("lblNeedToClear"));
    lblNeedToClear->setTextFormat(Qt::PlainText);
    layout->addWidget(lblNeedToClear);
    layout->addSpacing(6);

    auto* grid = new QGridLayout;
    lblClear = new QLabel(this);
    lblClear->setObjectName(QStringLiteral("lblClear"));
    lblOr = new QLabel(this);
    lblOr->setObjectName(QStringLiteral("lblOr"));
    const auto option = [this](const char* name) {
        auto* o = new QRadioButton(this);
        o->setObjectName(QLatin1String(name));
        return o;
    };
    optClearFirstDate = option("optClearFirstDate");
    optClearDateDiff = option("optClearDateDiff");
    optClearSecondDate = option("optClearSecondDate");
    optCancel = option("optCancel");
    auto* group = new QButtonGroup(this);
    for (QRadioButton* o : {optClearFirstDate, optClearDateDiff, optClearSecondDate, optCancel}) {
        group->addButton(o);
    }
    cmdContinue = new QPushButton(this);
    cmdContinue->setObjectName(QStringLiteral("cmdContinue"));
    cmdContinue->setDefault(true);

    grid->addWidget(lblClear, 0, 0);
    grid->addWidget(optClearFirstDate, 0, 1);
    grid->addWidget(optClearDateDiff, 0, 2);
    grid->addWidget(optClearSecondDate, 0, 3);
    grid->addWidget(lblOr, 1, 0);
    grid->addWidget(optCancel, 1, 1, 1, 2);
    grid->addWidget(cmdContinue, 1, 3);
    layout->addLayout(grid);
    // A fixed size, the content's where the screen has room for it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    this->layout()->setSizeConstraint(QLayout::SetFixedSize);

    optClearDateDiff->setChecked(true);
    SetCaptions(0);
    setWindowTitle(QStringLiteral("Clear one textbox"));
    connect(cmdContinue, &QPushButton::clicked, this, &QDialog::accept);
}

ClearChoice frmClearOneTextBox::Choice() const {
    if (optClearFirstDate->isChecked()) {
        return ClearChoice::FirstDate;
    }
    if (optClearDateDiff->isChecked()) {
        return ClearChoice::DateDiff;
    }
    if (optClearSecondDate->isChecked()) {
        return ClearChoice::SecondDate;
    }
    return ClearChoice::Cancel;
}

ClearChoice frmClearOneTextBox::Ask(const QPoint& topLeft) {
    if (optCancel->isChecked()) {
        optClearDateDiff->setChecked(true);
    }
    move(topLeft);
    // The keyboard starts on the selected option; Enter continues.
    for (QRadioButton* o : {optClearFirstDate, optClearDateDiff, optClearSecondDate}) {
        if (o->isChecked()) {
            o->setFocus();
        }
    }
    exec();
    return Choice();
}

void frmClearOneTextBox::reject() {
    optCancel->setChecked(true);
    QDialog::reject();
}

void frmClearOneTextBox::SetCaptions(int16_t language) {
    const auto text = [](const std::string& s) { return QString::fromStdString(s); };
    QString explanation = text(ValidationMessage(language, 0));
    if (explanation.isEmpty()) {
        explanation = text(ValidationMessage(0, 0));
    }
    lblNeedToClear->setText(WithLineFeeds(explanation));
    lblClear->setText(text(ColonCaption("Clear", language)));
    lblOr->setText(text(CaptionEntry("or", language)));
    optClearFirstDate->setText(text(CaptionEntry("First date", language)));
    optClearDateDiff->setText(text(CaptionEntry("Date difference", language)));
    optClearSecondDate->setText(text(CaptionEntry("Second date", language)));
    optCancel->setText(text(CaptionEntry("Cancel this operation", language)));
    cmdContinue->setText(text(CaptionEntry("Continue", language)));
    setWindowTitle(text(CaptionEntry("Clear", language)));
}
