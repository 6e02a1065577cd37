// The file dialog through which the user picks a file to read. Tests
// replace it with a function that answers at once, so that no test waits
// for a dialog.
#pragma once

#include <QString>
#include <functional>
#include <optional>

class QWidget;

// title, the file or folder the dialog starts in, and its file-name
// filters (QFileDialog's form, e.g. "*.ics *.txt;;*"); the chosen file, or
// nothing when the user cancels.
using OpenFileChooser = std::function<std::optional<QString>(QWidget* parent, const QString& title,
                                                             const QString& start, const QString& filters)>;

// Shows the modal dialog (or asks the chooser set) and returns the answer.
std::optional<QString> ChooseFileToOpen(QWidget* parent, const QString& title, const QString& start,
                                        const QString& filters);
// An empty chooser restores the real dialog.
void SetOpenFileChooser(OpenFileChooser chooser);
