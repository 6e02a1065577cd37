// frmClearOneTextBox: the modal dialog Compute shows when all three input
// fields hold text, asking which one to empty. It is created once and only
// hidden afterwards, so it remembers the choice of last time; a Cancel of
// last time comes back as Date difference. Closing it by its frame (or
// Escape) is Cancel.
#pragma once

#include <QDialog>
#include <cstdint>

#include "compute/compute_window.h"

class QLabel;
class QPushButton;
class QRadioButton;

class frmClearOneTextBox : public QDialog {
    Q_OBJECT
public:
    explicit frmClearOneTextBox(QWidget* parent = nullptr);

    QLabel* lblNeedToClear;
    QLabel* lblClear;
    QRadioButton* optClearFirstDate;
    QRadioButton* optClearDateDiff;
    QRadioButton* optClearSecondDate;
    QLabel* lblOr;
    QRadioButton* optCancel;
    QPushButton* cmdContinue;

    // Shows the dialog modally with its frame's top left corner at
    // topLeft and returns the option selected when it was closed.
    ClearChoice Ask(const QPoint& topLeft);
    // The option now selected, tested in the order first date, date
    // difference, second date; Cancel otherwise.
    ClearChoice Choice() const;

    void SetCaptions(int16_t language);

public slots:
    void reject() override;
};
