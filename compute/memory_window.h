// A window held in memory: the three fields, the options and the output
// pane as plain values. qvx and the tests run Compute on it. The strings
// keep their capacity from one computation to the next, so a batch of
// computations allocates nothing per line once warmed up.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "compute/compute_window.h"
#include "compute/focus.h"

struct ShownMessage {
    std::string title;
    std::string text;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
};

class MemoryWindow final : public ComputeWindow {
public:
    // Fields and options, set directly by the caller.
    std::string field[3];                  // indexed by InputField
    ComputeOptions options;
    bool daysSelected = true;
    ClearChoice clearAnswer = ClearChoice::DateDiff;  // the dialog's default
    std::string computeCaption = "Compute";

    // What Compute left.
    std::string output;
    int64_t insertionPoint = 0;
    std::vector<ShownMessage> messages;
    int32_t clearQuestions = 0;
    FocusTarget focus = FocusTarget::FirstDate;

    // Called for every message box as it is shown (qvx prints it at once).
    std::function<void(const ShownMessage&)> onMessage;

    // Empties the output, the messages and the counters; fields and options
    // stay.
    void ResetResults();

    std::string FieldText(InputField f) const override;
    void SetFieldText(InputField f, std::string_view text) override;
    ComputeOptions Options() const override;
    bool DaysSelected() const override;
    bool FirstDateIsLpmSelected() const override;
    void SelectDays() override;
    void AppendOutput(std::string_view text) override;
    int64_t OutputLength() const override;
    void SetOutputInsertionPoint(int64_t position) override;
    MessageAnswer ShowMessage(std::string_view title, std::string_view text,
                              MessageButtons buttons, MessageIcon icon) override;
    std::string ComputeCaption() const override;
    void SetTheFocus() override;
    ClearChoice AskWhichFieldToClear() override;
};
