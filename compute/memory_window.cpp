#include "compute/memory_window.h"

namespace {

size_t Index(InputField f) { return static_cast<size_t>(f); }

}  // namespace

void MemoryWindow::ReserveRoom(size_t count, size_t textLength) {
    for (TextBuffer& f : field) f.reserve(textLength);
    messages.reserve(count);
    spareMessages_.reserve(spareMessages_.size() + count);
    while (spareMessages_.size() < count) {
        ShownMessage m;
        m.title.reserve(textLength);
        m.text.reserve(textLength);
        spareMessages_.push_back(std::move(m));
    }
}

void MemoryWindow::RecycleMessages() {
    for (ShownMessage& m : messages) spareMessages_.push_back(std::move(m));
    messages.clear();
}

std::string MemoryWindow::FieldText(InputField f) const { return std::string(FieldView(f)); }

void MemoryWindow::SetFieldText(InputField f, std::string_view text) {
    const size_t i = Index(f);
    // The flag first, so that a long copy ends the call.
    isLent_[i] = false;
    field[i].assign(text);
}

ComputeOptions MemoryWindow::Options() const { return options; }
bool MemoryWindow::DaysSelected() const { return daysSelected; }
bool MemoryWindow::FirstDateIsLpmSelected() const { return options.intFirstCal == LPM; }
void MemoryWindow::SelectDays() { daysSelected = true; }

void MemoryWindow::AppendOutput(std::string_view text) { output.append(text); }

int64_t MemoryWindow::OutputLength() const { return static_cast<int64_t>(output.size()); }

void MemoryWindow::SetOutputInsertionPoint(int64_t position) { insertionPoint = position; }

MessageAnswer MemoryWindow::ShowMessage(std::string_view title, std::string_view text, MessageButtons buttons,
                                        MessageIcon icon) {
    ShownMessage m;
    if (!spareMessages_.empty()) {
        m = std::move(spareMessages_.back());
        spareMessages_.pop_back();
    }
    m.title.assign(title);
    m.text.assign(text);
    m.buttons = buttons;
    m.icon = icon;
    messages.push_back(std::move(m));
    if (onMessage) onMessage(messages.back());
    // Nobody is there to answer: a Yes/No box takes its default, No.
    return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
}

std::string MemoryWindow::ComputeCaption() const { return computeCaption; }

void MemoryWindow::SetTheFocus() {
    if (!movesFocus) return;
    focus = NextFocusTarget(FieldView(InputField::FirstDate), FieldView(InputField::DateDiff),
                            FieldView(InputField::SecondDate));
}

ClearChoice MemoryWindow::AskWhichFieldToClear() {
    ++clearQuestions;
    return clearAnswer;
}
