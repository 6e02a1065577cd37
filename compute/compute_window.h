// The window as Compute sees it. The Qt main window implements it with its
// widgets; qvx and the tests implement it in memory. Nothing here knows a
// widget toolkit.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calendar/date_record.h"
#include "compute/compute_options.h"
#include "compute/compute_record.h"

enum class InputField : int16_t { FirstDate, DateDiff, SecondDate };

enum class MessageButtons : int16_t { Ok, YesNo };  // Yes/No boxes default to No
enum class MessageIcon : int16_t { None, Critical, Question, Exclamation, Information };
enum class MessageAnswer : int16_t { Ok, Yes, No };

// The answer of the dialog that asks which field to clear.
enum class ClearChoice : int16_t { FirstDate, DateDiff, SecondDate, Cancel };

class ComputeWindow {
public:
    virtual ~ComputeWindow() = default;

    // txbFirstDate, txbDateDiff, txbSecondDate.
    virtual std::string FieldText(InputField field) const = 0;
    virtual void SetFieldText(InputField field, std::string_view text) = 0;
    // The field's text where the window holds it, valid until this field is
    // set or viewed again: the way Compute reads the fields, so that a
    // window held in memory copies nothing.
    virtual std::string_view FieldView(InputField field) const = 0;

    // The options as the controls show them now.
    virtual ComputeOptions Options() const = 0;
    // The same written into options, as Compute takes them at the start of
    // every computation. A window that holds them as a record copies it
    // across: a record returned by value and copied once more makes the
    // processor wait for the first copy before the second can read it.
    virtual void CopyOptions(ComputeOptions& options) const { options = Options(); }

    virtual bool DaysSelected() const = 0;            // optDays (else optMonths)
    virtual bool FirstDateIsLpmSelected() const = 0;  // optFirstDateIsLPM
    virtual void SelectDays() = 0;                    // selects optDays, as a click would

    // txbOutput: append at the end, its length in characters, the caret.
    virtual void AppendOutput(std::string_view text) = 0;
    virtual int64_t OutputLength() const = 0;
    // Where Compute leaves the values of its result as fields, for a
    // window that shows them so (qvx --output tsv or json); null for a
    // window that shows the line only.
    ComputeRecord* Record() const { return record_; }
    // Whether the window shows what Compute writes beside a lent record:
    // the result line and the canonical texts it writes back into the
    // fields. A window that shows the record alone is spared both; its
    // fields keep the texts it gave.
    bool ShowsLine() const { return showsLine_; }
    // Whether the window shows the canonical texts Compute writes back into
    // the fields; one that does not (qvx, whose fields no one sees) keeps
    // the texts it gave. A window that shows the record alone shows none.
    bool ShowsFieldTexts() const { return showsLine_ && showsFieldTexts_; }
    virtual void SetOutputInsertionPoint(int64_t position) = 0;

    // A modal message box; returns when the user has answered.
    virtual MessageAnswer ShowMessage(std::string_view title, std::string_view text, MessageButtons buttons,
                                      MessageIcon icon) = 0;

    // The caption of cmdCompute in the interface language (message titles).
    virtual std::string ComputeCaption() const = 0;

    // Moves the focus to the next field to fill, or to cmdCompute.
    virtual void SetTheFocus() = 0;

    // Shows frmClearOneTextBox modally and returns the option chosen.
    virtual ClearChoice AskWhichFieldToClear() = 0;

protected:
    ComputeWindow() = default;
    // A copy of a window has a record of its own: the pointer is not
    // copied.
    ComputeWindow(const ComputeWindow&) {}
    ComputeWindow& operator=(const ComputeWindow&) { return *this; }

    // The record lent to Compute; it lives as long as the window. A copy
    // of a window lends none and shows the line.
    ComputeRecord* record_ = nullptr;
    bool showsLine_ = true;
    bool showsFieldTexts_ = true;
};
