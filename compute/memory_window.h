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
#include "compute/text_buffer.h"

struct ShownMessage {
    std::string title;
    std::string text;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
};

class MemoryWindow final : public ComputeWindow {
public:
    // Fields and options, set directly by the caller.
    TextBuffer field[3];  // indexed by InputField (see LendFields)
    ComputeOptions options;
    bool daysSelected = true;
    ClearChoice clearAnswer = ClearChoice::DateDiff;  // the dialog's default
    std::string computeCaption = "Compute";

    // What Compute left.
    TextBuffer output;
    int64_t insertionPoint = 0;
    std::vector<ShownMessage> messages;
    int32_t clearQuestions = 0;
    FocusTarget focus = FocusTarget::FirstDate;
    // Whether SetTheFocus works out where the focus goes; qvx has no
    // keyboard focus to move and turns it off.
    bool movesFocus = true;

    // The values of the last computation as fields, filled only while
    // lent to Compute (LendRecord); with showsLine false the window shows
    // the record alone: Compute writes no result line and leaves the
    // fields as they were given.
    ComputeRecord record;
    void LendRecord(bool lend, bool showsLine = true) {
        record_ = lend ? &record : nullptr;
        showsLine_ = !lend || showsLine;
    }
    // Whether Compute writes the canonical texts back into the fields (as
    // a window shows them) or leaves them as given.
    void ShowFieldTexts(bool shows) { showsFieldTexts_ = shows; }

    // Called for every message box as it is shown (qvx prints it at once).
    std::function<void(const ShownMessage&)> onMessage;

    // Makes room beforehand for count messages of up to textLength bytes,
    // and for the fields' texts, so that a batch on several threads
    // allocates nothing once started, whichever thread computes a line.
    void ReserveRoom(size_t count, size_t textLength);
    // Empties the messages only; their strings are kept for the next ones.
    void ClearMessages() {
        if (!messages.empty()) RecycleMessages();
    }

    // The three texts of a batch line, lent instead of copied: each field
    // reads as its lent text (which must outlive the computation) until
    // Compute writes that field; field[i] is its text only after that.
    void LendFields(std::string_view first, std::string_view diff, std::string_view second) {
        lent_[0] = first;
        lent_[1] = diff;
        lent_[2] = second;
        isLent_[0] = isLent_[1] = isLent_[2] = true;
    }
    // The text a field holds, lent or its own.
    std::string_view FieldView(InputField f) const override {
        const size_t i = static_cast<size_t>(f);
        return isLent_[i] ? lent_[i] : field[i].view();
    }

    std::string FieldText(InputField f) const override;
    void SetFieldText(InputField f, std::string_view text) override;
    ComputeOptions Options() const override;
    void CopyOptions(ComputeOptions& o) const override { o = options; }
    bool DaysSelected() const override;
    bool FirstDateIsLpmSelected() const override;
    void SelectDays() override;
    void AppendOutput(std::string_view text) override;
    int64_t OutputLength() const override;
    void SetOutputInsertionPoint(int64_t position) override;
    MessageAnswer ShowMessage(std::string_view title, std::string_view text, MessageButtons buttons,
                              MessageIcon icon) override;
    std::string ComputeCaption() const override;
    void SetTheFocus() override;
    ClearChoice AskWhichFieldToClear() override;

private:
    void RecycleMessages();

    std::string_view lent_[3];
    bool isLent_[3] = {false, false, false};
    std::vector<ShownMessage> spareMessages_;  // emptied messages, their buffers kept
};
