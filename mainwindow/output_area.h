// Frame6, the output area: the output pane txbOutput and under it the
// buttons Clear, Enlarge, Copy to clipboard and the check box
// chkSaveOutput.
//
// Lengths and positions of the pane count a line end as the two characters
// CR LF, as the texts Compute appends do. Appending works at the end of the
// document and never sets the whole text again, so its cost does not grow
// with the length of the pane.
#pragma once

#include <QWidget>
#include <cstdint>
#include <string>
#include <string_view>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;

class OutputArea : public QWidget {
    Q_OBJECT
public:
    explicit OutputArea(QWidget* parent = nullptr);

    QPlainTextEdit* txbOutput;
    QPushButton* cmdClearOutputWindow;
    QPushButton* cmdEnlarge;
    QPushButton* cmdCopyToClipboard;
    QCheckBox* chkSaveOutput;

    void AppendOutput(std::string_view text);
    int64_t OutputLength() const;
    // Puts the pane's caret at position and scrolls it into view.
    void SetOutputInsertionPoint(int64_t position);
    // The whole text with CR LF line ends, and setting it (the settings file).
    std::string OutputText() const;
    void SetOutputText(std::string_view text);

    // The clock's work: the three buttons visible, each enabled by the
    // length of the pane (Clear above 0, Copy above 10, Enlarge above 140).
    void UpdateOutputButtons();
    // Places chkSaveOutput twips from the left edge of the area.
    void PlaceSaveOutput(int twips);

    void SetCaptions(int16_t language);

private:
    QWidget* buttonBox_;
};
