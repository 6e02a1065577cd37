#include "compute/memory_window.h"

namespace {
size_t Index(InputField f) { return static_cast<size_t>(f); }
}  // namespace

void MemoryWindow::ResetResults() {
    output.clear();
    insertionPoint = 0;
    messages.clear();
    clearQuestions = 0;
}

std::string MemoryWindow::FieldText(InputField f) const { return field[Index(f)]; }

void MemoryWindow::SetFieldText(InputField f, std::string_view text) {
    field[Index(f)].assign(text);
}

ComputeOptions MemoryWindow::Options() const { return options; }
bool MemoryWindow::DaysSelected() const { return daysSelected; }
bool MemoryWindow::FirstDateIsLpmSelected() const { return options.intFirstCal == LPM; }
void MemoryWindow::SelectDays() { daysSelected = true; }

void MemoryWindow::AppendOutput(std::string_view text) { output.append(text); }

int64_t MemoryWindow::OutputLength() const { return static_cast<int64_t>(output.size()); }

void MemoryWindow::SetOutputInsertionPoint(int64_t position) { insertionPoint = position; }

MessageAnswer MemoryWindow::ShowMessage(std::string_view title, std::string_view text,
                                        MessageButtons buttons, MessageIcon icon) {
    messages.push_back(ShownMessage{std::string(title), std::string(text), buttons, icon});
    if (onMessage) onMessage(messages.back());
    // Nobody is there to answer: a Yes/No box takes its default, No.
    return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
}

std::string MemoryWindow::ComputeCaption() const { return computeCaption; }

void MemoryWindow::SetTheFocus() {
    focus = NextFocusTarget(field[0], field[1], field[2]);
}

ClearChoice MemoryWindow::AskWhichFieldToClear() {
    ++clearQuestions;
    return clearAnswer;
}
