// Frame1 and Frame2: "This is a" and the seven option buttons that say in
// which form a date field is written.
#pragma once

#include <QWidget>
#include <array>

#include "calendar/form_table.h"

class QButtonGroup;
class QLabel;
class QRadioButton;

class CalendarOptions : public QWidget {
    Q_OBJECT
public:
    // index 0: the first date (Frame1, optFirstDateIs..), 1: the second.
    CalendarOptions(int16_t index, QWidget* parent = nullptr);

    QLabel* lblThisIsA = nullptr;

    // The option of kind, or nullptr for a kind that has none.
    QRadioButton* Option(CalendarKind kind) const;
    // The kind of the selected option; CE when none is selected.
    CalendarKind SelectedKind() const;
    bool IsSelected(CalendarKind kind) const;
    // Selects the option of kind, as a click would.
    void Select(CalendarKind kind);
    // The names (first date: with their suffixes), in language.
    void SetCaptions(int16_t language, int16_t hyphen);
    // The captions that follow the hyphen option (the ordinal date's).
    void SetOrdinalCaption(int16_t language, int16_t hyphen);

signals:
    // An option became selected, by a click or by the program.
    void kindSelected(CalendarKind kind);

private:
    int16_t index_;
    QButtonGroup* group_ = nullptr;
    // Top to bottom, as kButtonForms (calendar/form_table.h) lists them.
    std::array<QRadioButton*, kButtonFormCount> options_{};
};
