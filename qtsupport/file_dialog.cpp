/*
 * Asks a replaceable chooser for a file if one is set, and Qt's own dialog otherwise.
 */
#include "qtsupport/file_dialog.h"

#include <QFileDialog>

namespace {

OpenFileChooser& Chooser() {
    static OpenFileChooser chooser;
    return chooser;
}

}  // namespace

std::optional<QString> ChooseFileToOpen(QWidget* parent, const QString& title, const QString& start,
                                        const QString& filters) {
    if (Chooser()) return Chooser()(parent, title, start, filters);
    const QString file = QFileDialog::getOpenFileName(parent, title, start, filters);
    // Qt answers a cancelled dialog with a null string, which becomes nullopt here.
    if (file.isEmpty()) return std::nullopt;
    return file;
}

void SetOpenFileChooser(OpenFileChooser chooser) { Chooser() = std::move(chooser); }
