// The reference of the launch benchmark: a bare Qt Widgets program with a
// few widgets (a label, two fields, a button, a text pane), shown at once,
// that ends as soon as its first frame has been painted, exactly as
// quorvex_startup_probe does, with the same marks: main, built (the window
// constructed, before it is shown), paint, frame.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include "mainwindow/bench/exit_at_first_frame.h"

int main(int argc, char** argv) {
    ProbeMarks::Set("main");
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("First date:")));
    layout->addWidget(new QLineEdit);
    layout->addWidget(new QLineEdit);
    layout->addWidget(new QPushButton(QStringLiteral("Compute")));
    layout->addWidget(new QPlainTextEdit);
    ProbeMarks::Set("built");
    ExitAtFirstFrame::Install(window);
    window.show();
    return app.exec();
}
