#include "mainwindow/frm_days_off.h"

#include <QCheckBox>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "mainwindow/accessibility.h"
#include "mainwindow/days_off_reader.h"
#include "maintext/days_off_dialog_texts.h"
#include "qtsupport/file_dialog.h"
#include "qtsupport/fonts.h"
#include "qtsupport/screen_fit.h"
#include "text/translation.h"
#include "workdays/roll.h"

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The file names of the file system, as the readers open them.
std::string FileName(const QString& path) { return QFile::encodeName(path).toStdString(); }
QString ShownFileName(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

// Room for the longest item and the style's frame around it: the size hint
// of a box that adjusts to its contents can fall a pixel short.
void FitToItems(QComboBox* box) {
    QStyleOptionComboBox option;
    option.initFrom(box);
    const QFontMetrics metrics(box->font());
    int widest = 0;
    for (int i = 0; i < box->count(); ++i) widest = std::max(widest, metrics.horizontalAdvance(box->itemText(i)));
    const QSize room = box->style()->sizeFromContents(QStyle::CT_ComboBox, &option,
                                                      QSize(widest, metrics.height()), box);
    box->setMinimumWidth(room.width() + 2);
}

template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

}  // namespace

frmDaysOff::frmDaysOff(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmDaysOff"));
    setModal(true);
    setFont(ControlFont());

    // One column of labels beside one of controls.
    auto* grid = new QGridLayout;
    AddWeekendRow(grid);
    AddRegionRows(grid);
    AddHolidayFileRows(grid);
    AddRollRows(grid);
    grid->setColumnStretch(1, 1);
    QHBoxLayout* buttons = MakeButtonRow();
    auto* layout = ScrollingLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(6);
    layout->addLayout(buttons);

    SetTabOrder();
    ConnectControls();
    SetRegions(ReadRegionIndex(RegionsFolder()));
    SetCaptions(0, YMD);
    Fill(DaysOffSettings{}, DaysOffLoad{});
}

void frmDaysOff::AddWeekendRow(QGridLayout* grid) {
    lblWeekendDays = Named(new QLabel(this), "lblWeekendDays");
    fraWeekendDays = Named(new QWidget(this), "fraWeekendDays");
    auto* days = new QHBoxLayout(fraWeekendDays);
    days->setContentsMargins(0, 0, 0, 0);
    for (int16_t i = 1; i <= 7; ++i) {
        const int16_t day = int16_t(i % 7);  // Monday first, Sunday last
        chkWeekendDay[day] = new QCheckBox(fraWeekendDays);
        chkWeekendDay[day]->setObjectName(QStringLiteral("chkWeekendDay(%1)").arg(day));
        days->addWidget(chkWeekendDay[day]);
    }
    days->addStretch();
    grid->addWidget(lblWeekendDays, 0, 0);
    grid->addWidget(fraWeekendDays, 0, 1);
}

void frmDaysOff::AddRegionRows(QGridLayout* grid) {
    lblRegion = Named(new QLabel(this), "lblRegion");
    cboCountry = Named(new QComboBox(this), "cboCountry");
    cboState = Named(new QComboBox(this), "cboState");
    for (QComboBox* box : {cboCountry, cboState}) box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The state under the country: the names are long, and the dialog fits
    // on a small screen.
    grid->addWidget(lblRegion, 1, 0);
    grid->addWidget(cboCountry, 1, 1, Qt::AlignLeft);
    grid->addWidget(cboState, 2, 1, Qt::AlignLeft);
}

void frmDaysOff::AddHolidayFileRows(QGridLayout* grid) {
    lblHolidayFile = Named(new QLabel(this), "lblHolidayFile");
    txbHolidayFile = Named(new QLineEdit(this), "txbHolidayFile");
    txbHolidayFile->setMinimumWidth(txbHolidayFile->fontMetrics().averageCharWidth() * 40);
    cmdBrowse = Named(new QPushButton(this), "cmdBrowse");
    cmdReload = Named(new QPushButton(this), "cmdReload");
    auto* file = new QHBoxLayout;
    file->addWidget(txbHolidayFile, 1);
    file->addWidget(cmdBrowse);
    file->addWidget(cmdReload);

    lblHolidaySummary = Named(new QLabel(this), "lblHolidaySummary");
    lblHolidaySummary->setTextFormat(Qt::PlainText);
    lblHolidaySummary->setWordWrap(true);
    txbHolidayMessages = Named(new QPlainTextEdit(this), "txbHolidayMessages");
    txbHolidayMessages->setReadOnly(true);
    txbHolidayMessages->setTabChangesFocus(true);
    txbHolidayMessages->setLineWrapMode(QPlainTextEdit::NoWrap);
    txbHolidayMessages->setFixedHeight(txbHolidayMessages->fontMetrics().lineSpacing() * 5 +
                                       2 * txbHolidayMessages->frameWidth() + 8);

    grid->addWidget(lblHolidayFile, 3, 0);
    grid->addLayout(file, 3, 1);
    grid->addWidget(lblHolidaySummary, 4, 1);
    grid->addWidget(txbHolidayMessages, 5, 1);
}

void frmDaysOff::AddRollRows(QGridLayout* grid) {
    lblRoll = Named(new QLabel(this), "lblRoll");
    cboRoll = Named(new QComboBox(this), "cboRoll");
    cboRoll->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (const RollRuleRow& row : RollRules) cboRoll->addItem(QString(), int(row.rule));
    auto* roll = new QHBoxLayout;
    roll->addWidget(cboRoll);
    roll->addStretch();
    // The roll rule's label is long: on a row of its own, so that the
    // column of labels stays narrow.
    grid->addWidget(lblRoll, 6, 0, 1, 2);
    grid->addLayout(roll, 7, 1);
}

QHBoxLayout* frmDaysOff::MakeButtonRow() {
    cmdOK = Named(new QPushButton(this), "cmdOK");
    cmdOK->setDefault(true);
    cmdCancel = Named(new QPushButton(this), "cmdCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    return buttons;
}

void frmDaysOff::SetTabOrder() {
    // Reading order: the days left to right, the country and state, the
    // file and its buttons, the messages, the roll rule, then OK and Cancel.
    QList<QWidget*> order;
    for (int16_t i = 1; i <= 7; ++i) order.append(chkWeekendDay[i % 7]);
    order.append({cboCountry, cboState, txbHolidayFile, cmdBrowse, cmdReload, txbHolidayMessages, cboRoll, cmdOK,
                  cmdCancel});
    for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void frmDaysOff::ConnectControls() {
    for (QCheckBox* day : chkWeekendDay) connect(day, &QCheckBox::toggled, this, &frmDaysOff::UpdateOK);
    connect(cmdBrowse, &QPushButton::clicked, this, &frmDaysOff::cmdBrowse_Click);
    connect(cmdReload, &QPushButton::clicked, this, &frmDaysOff::cmdReload_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmDaysOff::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(txbHolidayFile, &QLineEdit::textChanged, this, &frmDaysOff::UpdateStatus);
    connect(cboCountry, &QComboBox::currentIndexChanged, this, [this] {
        FillStates();
        UpdateStatus();
    });
    connect(cboState, &QComboBox::currentIndexChanged, this, &frmDaysOff::UpdateStatus);
    reader_ = new DaysOffReader(this);
    connect(reader_, &DaysOffReader::Read, this, &frmDaysOff::OnRead);
}

void frmDaysOff::SetRegions(RegionIndex regions) {
    const std::string chosen = Choice().region;
    regions_ = std::move(regions);
    FillCountries();
    ShowRegion(chosen);
}

void frmDaysOff::FillCountries() {
    const QSignalBlocker blocker(cboCountry);
    cboCountry->clear();
    cboCountry->addItem(Q(DaysOffCaption("(none)", language_)), QString());
    for (const Region& r : regions_.regions)
        if (r.parent.empty()) cboCountry->addItem(Q(RegionChoiceText(r)), Q(r.code));
    FitToItems(cboCountry);
}

void frmDaysOff::FillStates() {
    const QSignalBlocker blocker(cboState);
    cboState->clear();
    const std::string country = cboCountry->currentData().toString().toStdString();
    const std::vector<const Region*> states = RegionParts(regions_, country);
    const Region* whole = FindRegion(regions_, country);
    if (!states.empty() && whole != nullptr && whole->HasFile())
        cboState->addItem(Q(DaysOffCaption("Whole country", language_)), Q(country));
    for (const Region* r : states) cboState->addItem(Q(RegionChoiceText(*r)), Q(r->code));
    cboState->setVisible(!states.empty());
    FitToItems(cboState);
}

void frmDaysOff::ShowRegion(const std::string& code) {
    const Region* region = FindRegion(regions_, code);
    const std::string country = region != nullptr && !region->parent.empty() ? region->parent : code;
    int at = cboCountry->findData(Q(country));
    if (at < 0 && !country.empty()) {
        // Not in the list (the list cannot be read, or no longer has it):
        // kept by its code, so that OK does not lose it.
        cboCountry->addItem(Q(country), Q(country));
        at = cboCountry->count() - 1;
        FitToItems(cboCountry);
    }
    {
        const QSignalBlocker blocker(cboCountry);
        cboCountry->setCurrentIndex(at < 0 ? 0 : at);
    }
    FillStates();
    const int state = cboState->findData(Q(code));
    if (state >= 0) cboState->setCurrentIndex(state);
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
    lblRegion->setText(caption("Region") + QLatin1Char(':'));
    cboCountry->setItemText(0, caption("(none)"));
    if (cboState->count() > 0 && cboState->itemData(0) == cboCountry->currentData())
        cboState->setItemText(0, caption("Whole country"));
    lblHolidayFile->setText(caption("Holiday file") + QLatin1Char(':'));
    cmdBrowse->setText(caption("Browse..."));
    cmdReload->setText(caption("Reload"));
    lblRoll->setText(caption("When the result is a day off") + QLatin1Char(':'));
    for (int i = 0; i < cboRoll->count(); ++i)
        cboRoll->setItemText(i, caption(RollRuleOf(RollRule(cboRoll->itemData(i).toInt())).caption));
    for (QComboBox* box : {cboCountry, cboState, cboRoll}) FitToItems(box);
    cmdOK->setText(caption("OK"));
    cmdCancel->setText(caption("Cancel"));
    NameByLabel(fraWeekendDays, lblWeekendDays);
    NameByLabel(txbHolidayFile, lblHolidayFile);
    NameByLabel(cboCountry, lblRegion);
    NameByLabel(cboRoll, lblRoll);
    cboState->setAccessibleName(caption("Region"));
    UpdateStatus();
}

void frmDaysOff::Fill(const DaysOffSettings& settings, const DaysOffLoad& load) {
    for (int16_t day = 0; day < 7; ++day) {
        chkWeekendDay[day]->setChecked((settings.weekend & WeekdayBit(day)) != 0);
    }
    ShowRegion(settings.region);
    txbHolidayFile->setText(ShownFileName(settings.holidayFile));
    cboRoll->setCurrentIndex(std::max(0, cboRoll->findData(int(settings.roll))));
    ShowLoad(SourceOf(settings), load);
    UpdateOK();
}

bool frmDaysOff::Ask(const DaysOffSettings& settings, const DaysOffLoad& load, bool beingRead) {
    Fill(settings, load);
    if (beingRead && !SourceOf(settings).empty()) {
        // Nothing is known of the file yet; its messages are unseen.
        shown_ = Source{};
        shownLoad_ = DaysOffLoad{};
        awaitingInForce_ = true;
        reading_ = SourceOf(settings);
        UpdateStatus();
    }
    accepted_ = DaysOffLoad{};
    chkWeekendDay[1]->setFocus();
    const bool ok = exec() == QDialog::Accepted;
    // A read still under way is of no use any more.
    reader_->Cancel();
    okChoice_.reset();
    awaitingInForce_ = false;
    reading_ = Source{};
    return ok;
}

void frmDaysOff::InForceRead(const std::string& file, const std::string& region, const DaysOffLoad& load) {
    const Source source{file, region};
    if (!awaitingInForce_ || !(source == reading_)) return;
    awaitingInForce_ = false;
    reading_ = Source{};
    ShowLoad(source, load);
}

bool frmDaysOff::Reading() const { return reader_->Reading(); }

DaysOffSettings frmDaysOff::Choice() const {
    DaysOffSettings choice;
    choice.weekend = 0;
    for (int16_t day = 0; day < 7; ++day) {
        if (chkWeekendDay[day]->isChecked()) choice.weekend |= WeekdayBit(day);
    }
    choice.roll = RollRule(cboRoll->currentData().toInt());
    const QComboBox* region = cboState->count() > 0 ? cboState : cboCountry;
    choice.region = region->currentData().toString().toStdString();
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
    if (SourceOf(choice).empty()) {
        accepted_ = LoadDaysOff(choice.weekend, std::string());  // no file, no region: nothing to wait for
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
    if (SourceOf(choice).empty()) {
        reader_->Cancel();
        reading_ = Source{};
        ShowLoad(Source{}, LoadDaysOff(choice.weekend, std::string()));
        return;
    }
    reading_ = SourceOf(choice);
    reader_->Start(choice.weekend, choice.holidayFile, choice.region);
    UpdateStatus();
}

void frmDaysOff::OnRead(const DaysOffLoad& load) {
    const Source source = std::move(reading_);
    reading_ = Source{};
    // What is wrong with a file is seen before it is used: messages not
    // shown yet keep the dialog open, and OK again confirms.
    const bool unseen = (!load.messages.empty() || RegionHolidaysUnusable(load)) &&
                        (!(source == shown_) || load.messages != shownLoad_.messages ||
                         RegionHolidaysUnusable(load) != RegionHolidaysUnusable(shownLoad_));
    ShowLoad(source, load);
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

void frmDaysOff::ShowLoad(const Source& source, const DaysOffLoad& load) {
    shown_ = source;
    shownLoad_ = load;
    shownLoad_.inForce.reset();  // only what it says is kept
    UpdateStatus();
}

void frmDaysOff::UpdateStatus() {
    const Source source = SourceOf(Choice());
    const std::string& file = source.file;
    QString summary;
    QStringList lines;
    if ((Reading() || awaitingInForce_) && !source.empty() && source == reading_) {
        const char* reading = file.empty()           ? "Reading the region's holidays..."
                              : source.region.empty() ? "Reading the holiday file..."
                                                      : "Reading the holiday file and the region's holidays...";
        summary = Q(DaysOffCaption(reading, language_));
    } else if (source == shown_) {
        summary = Q(DaysOffSummaryLine(shownLoad_, !file.empty(), language_, format_));
        if (RegionHolidaysUnusable(shownLoad_))
            summary += QLatin1Char(' ') +
                       Q(DaysOffCaption("The region's holidays cannot be read; they are not used.", language_));
        for (const HolidayMessage& message : shownLoad_.messages)
            lines.append(Q(HolidayMessageLine(message, language_)));
    } else if (file.empty()) {
        // The region alone: OK reads its holidays.
        summary = Q(DaysOffSummaryLine(DaysOffLoad{}, false, language_, format_));
    } else {
        summary = Q(DaysOffCaption("Not read yet: OK or Reload reads the file.", language_));
    }
    lblHolidaySummary->setText(summary);
    txbHolidayMessages->setPlainText(lines.join(QLatin1Char('\n')));
    txbHolidayMessages->setAccessibleName(summary);
}

void frmDaysOff::UpdateOK() { cmdOK->setEnabled(IsUsableWeekend(Choice().weekend)); }
