#include "mainwindow/frm_days_off.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "mainwindow/accessibility.h"
#include "mainwindow/days_off_reader.h"
#include "maintext/days_off_dialog_texts.h"
#include "qtsupport/file_dialog.h"
#include "qtsupport/fonts.h"
#include "qtsupport/screen_fit.h"
#include "text/translation.h"

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The file names of the file system, as the readers open them.
std::string FileName(const QString& path) { return QFile::encodeName(path).toStdString(); }
QString ShownFileName(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

}  // namespace

frmDaysOff::frmDaysOff(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmDaysOff"));
    setModal(true);
    setFont(ControlFont());

    const auto named = [](auto* widget, const char* name) {
        widget->setObjectName(QLatin1String(name));
        return widget;
    };
    lblWeekendDays = named(new QLabel(this), "lblWeekendDays");
    fraWeekendDays = named(new QWidget(this), "fraWeekendDays");
    auto* days = new QHBoxLayout(fraWeekendDays);
    days->setContentsMargins(0, 0, 0, 0);
    for (int16_t i = 1; i <= 7; ++i) {
        const int16_t day = int16_t(i % 7);  // Monday first, Sunday last
        const QString name = QStringLiteral("chkWeekendDay(%1)").arg(day);
        chkWeekendDay[day] = new QCheckBox(fraWeekendDays);
        chkWeekendDay[day]->setObjectName(name);
        days->addWidget(chkWeekendDay[day]);
        connect(chkWeekendDay[day], &QCheckBox::toggled, this, &frmDaysOff::UpdateOK);
    }
    days->addStretch();

    lblHolidayFile = named(new QLabel(this), "lblHolidayFile");
    txbHolidayFile = named(new QLineEdit(this), "txbHolidayFile");
    txbHolidayFile->setMinimumWidth(txbHolidayFile->fontMetrics().averageCharWidth() * 40);
    cmdBrowse = named(new QPushButton(this), "cmdBrowse");
    cmdReload = named(new QPushButton(this), "cmdReload");
    auto* file = new QHBoxLayout;
    file->addWidget(txbHolidayFile, 1);
    file->addWidget(cmdBrowse);
    file->addWidget(cmdReload);

    lblHolidaySummary = named(new QLabel(this), "lblHolidaySummary");
    lblHolidaySummary->setTextFormat(Qt::PlainText);
    lblHolidaySummary->setWordWrap(true);
    txbHolidayMessages = named(new QPlainTextEdit(this), "txbHolidayMessages");
    txbHolidayMessages->setReadOnly(true);
    txbHolidayMessages->setTabChangesFocus(true);
    txbHolidayMessages->setLineWrapMode(QPlainTextEdit::NoWrap);
    txbHolidayMessages->setFixedHeight(txbHolidayMessages->fontMetrics().lineSpacing() * 5 +
                                       2 * txbHolidayMessages->frameWidth() + 8);

    cmdOK = named(new QPushButton(this), "cmdOK");
    cmdOK->setDefault(true);
    cmdCancel = named(new QPushButton(this), "cmdCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);

    auto* grid = new QGridLayout;
    grid->addWidget(lblWeekendDays, 0, 0);
    grid->addWidget(fraWeekendDays, 0, 1);
    grid->addWidget(lblHolidayFile, 1, 0);
    grid->addLayout(file, 1, 1);
    grid->addWidget(lblHolidaySummary, 2, 1);
    grid->addWidget(txbHolidayMessages, 3, 1);
    grid->setColumnStretch(1, 1);
    auto* layout = ScrollingLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(6);
    layout->addLayout(buttons);

    // Reading order: the days left to right, the file and its buttons, the
    // messages, then OK and Cancel.
    QList<QWidget*> order;
    for (int16_t i = 1; i <= 7; ++i) order.append(chkWeekendDay[i % 7]);
    order.append({txbHolidayFile, cmdBrowse, cmdReload, txbHolidayMessages, cmdOK, cmdCancel});
    for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);

    connect(cmdBrowse, &QPushButton::clicked, this, &frmDaysOff::cmdBrowse_Click);
    connect(cmdReload, &QPushButton::clicked, this, &frmDaysOff::cmdReload_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmDaysOff::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(txbHolidayFile, &QLineEdit::textChanged, this, &frmDaysOff::UpdateStatus);
    reader_ = new DaysOffReader(this);
    connect(reader_, &DaysOffReader::Read, this, &frmDaysOff::OnRead);

    SetCaptions(0, YMD);
    Fill(DaysOffSettings{}, DaysOffLoad{});
}

void frmDaysOff::SetCaptions(int16_t language, DateFormat format) {
    language_ = language;
    format_ = format;
    const auto caption = [language](const char* english) { return Q(DaysOffCaption(english, language)); };
    setWindowTitle(caption("Days off"));
    lblWeekendDays->setText(caption("Weekend days") + QLatin1Char(':'));
    for (int16_t day = 0; day < 7; ++day) {
        const std::string& name = DayNames(language, day);
        chkWeekendDay[day]->setText(Q(name.empty() ? DayNames(0, day) : name));
    }
    lblHolidayFile->setText(caption("Holiday file") + QLatin1Char(':'));
    cmdBrowse->setText(caption("Browse..."));
    cmdReload->setText(caption("Reload"));
    cmdOK->setText(caption("OK"));
    cmdCancel->setText(caption("Cancel"));
    NameByLabel(fraWeekendDays, lblWeekendDays);
    NameByLabel(txbHolidayFile, lblHolidayFile);
    UpdateStatus();
}

void frmDaysOff::Fill(const DaysOffSettings& settings, const DaysOffLoad& load) {
    for (int16_t day = 0; day < 7; ++day) {
        chkWeekendDay[day]->setChecked((settings.weekend & WeekdayBit(day)) != 0);
    }
    txbHolidayFile->setText(ShownFileName(settings.holidayFile));
    ShowLoad(settings.holidayFile, load);
    UpdateOK();
}

bool frmDaysOff::Ask(const DaysOffSettings& settings, const DaysOffLoad& load, bool beingRead) {
    Fill(settings, load);
    if (beingRead && !settings.holidayFile.empty()) {
        // Nothing is known of the file yet; its messages are unseen.
        shownFile_.clear();
        shownLoad_ = DaysOffLoad{};
        awaitingInForce_ = true;
        readingFile_ = settings.holidayFile;
        UpdateStatus();
    }
    accepted_ = DaysOffLoad{};
    chkWeekendDay[1]->setFocus();
    const bool ok = exec() == QDialog::Accepted;
    // A read still under way is of no use any more.
    reader_->Cancel();
    okChoice_.reset();
    awaitingInForce_ = false;
    readingFile_.clear();
    return ok;
}

void frmDaysOff::InForceRead(const std::string& file, const DaysOffLoad& load) {
    if (!awaitingInForce_ || file != readingFile_) return;
    awaitingInForce_ = false;
    readingFile_.clear();
    ShowLoad(file, load);
}

bool frmDaysOff::Reading() const { return reader_->Reading(); }

DaysOffSettings frmDaysOff::Choice() const {
    DaysOffSettings choice;
    choice.weekend = 0;
    for (int16_t day = 0; day < 7; ++day) {
        if (chkWeekendDay[day]->isChecked()) choice.weekend |= WeekdayBit(day);
    }
    QString file = txbHolidayFile->text();
    if (file.trimmed().isEmpty()) return choice;
    if (file.startsWith(QLatin1String("~/"))) file = QDir::homePath() + file.mid(1);
    choice.holidayFile = FileName(QFileInfo(file).absoluteFilePath());
    return choice;
}

DaysOffLoad frmDaysOff::TakeLoad() { return std::move(accepted_); }

void frmDaysOff::cmdBrowse_Click() {
    const QString now = txbHolidayFile->text().trimmed();
    const QString start = now.isEmpty() ? QDir::homePath() : now;
    const std::optional<QString> chosen = ChooseFileToOpen(this, Q(DaysOffCaption("Holiday file", language_)),
                                                           start, QStringLiteral("*.ics *.txt;;*"));
    if (!chosen) return;
    txbHolidayFile->setText(*chosen);
    cmdReload_Click();
}

void frmDaysOff::cmdReload_Click() {
    okChoice_.reset();
    StartRead(Choice());
}

void frmDaysOff::cmdOK_Click() {
    const DaysOffSettings choice = Choice();
    if (!IsUsableWeekend(choice.weekend)) return;
    if (choice.holidayFile.empty()) {
        accepted_ = LoadDaysOff(choice.weekend, choice.holidayFile);  // no file: nothing to wait for
        accept();
        return;
    }
    // Read now: the file may have changed since it was shown. The dialog
    // closes when the read arrives (OnRead).
    okChoice_ = choice;
    StartRead(choice);
}

void frmDaysOff::StartRead(const DaysOffSettings& choice) {
    awaitingInForce_ = false;
    if (choice.holidayFile.empty()) {
        reader_->Cancel();
        readingFile_.clear();
        ShowLoad(choice.holidayFile, LoadDaysOff(choice.weekend, choice.holidayFile));
        return;
    }
    readingFile_ = choice.holidayFile;
    reader_->Start(choice.weekend, choice.holidayFile);
    UpdateStatus();
}

void frmDaysOff::OnRead(const DaysOffLoad& load) {
    const std::string file = std::move(readingFile_);
    readingFile_.clear();
    // What is wrong with a file is seen before it is used: messages not
    // shown yet keep the dialog open, and OK again confirms.
    const bool unseen =
        !load.messages.empty() && (file != shownFile_ || load.messages != shownLoad_.messages);
    ShowLoad(file, load);
    if (!okChoice_) return;
    const DaysOffSettings choice = *okChoice_;
    okChoice_.reset();
    // A choice changed while its file was read is shown, not taken.
    if (!(Choice() == choice) || !IsUsableWeekend(choice.weekend)) return;
    if (unseen) {
        txbHolidayMessages->setFocus();
        return;
    }
    accepted_ = load;
    accept();
}

void frmDaysOff::ShowLoad(const std::string& file, const DaysOffLoad& load) {
    shownFile_ = file;
    shownLoad_ = load;
    shownLoad_.inForce.reset();  // only what it says is kept
    UpdateStatus();
}

void frmDaysOff::UpdateStatus() {
    const std::string file = Choice().holidayFile;
    QString summary;
    QStringList lines;
    if (file.empty()) {
        summary = Q(DaysOffSummaryLine(DaysOffLoad{}, false, language_, format_));
    } else if ((Reading() || awaitingInForce_) && file == readingFile_) {
        summary = Q(DaysOffCaption("Reading the holiday file...", language_));
    } else if (file == shownFile_) {
        summary = Q(DaysOffSummaryLine(shownLoad_, true, language_, format_));
        for (const HolidayMessage& message : shownLoad_.messages)
            lines.append(Q(HolidayMessageLine(message, language_)));
    } else {
        summary = Q(DaysOffCaption("Not read yet: OK or Reload reads the file.", language_));
    }
    lblHolidaySummary->setText(summary);
    txbHolidayMessages->setPlainText(lines.join(QLatin1Char('\n')));
    txbHolidayMessages->setAccessibleName(summary);
}

void frmDaysOff::UpdateOK() { cmdOK->setEnabled(IsUsableWeekend(Choice().weekend)); }
