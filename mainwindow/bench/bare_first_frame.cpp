// The reference of the launch benchmark: a bare Qt Widgets program with a
// few widgets (a label, two fields, a button, a text pane), shown at once.
// With QUORVEX_EXIT_AT_FIRST_FRAME set it ends as soon as its first frame
// has been painted, exactly as quorvex does.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdlib>

namespace {

class ExitAtFirstFrame : public QObject {
public:
    explicit ExitAtFirstFrame(QWidget* window) : window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget != nullptr && widget->window() == window_ && !armed_) {
            armed_ = true;
            QTimer::singleShot(0, [] { std::_Exit(0); });
        }
        return false;
    }

private:
    QWidget* window_;
    bool armed_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("First date:")));
    layout->addWidget(new QLineEdit);
    layout->addWidget(new QLineEdit);
    layout->addWidget(new QPushButton(QStringLiteral("Compute")));
    layout->addWidget(new QPlainTextEdit);
    ExitAtFirstFrame firstFrame(&window);
    if (qEnvironmentVariableIsSet("QUORVEX_EXIT_AT_FIRST_FRAME")) {
        app.installEventFilter(&firstFrame);
    }
    window.show();
    return app.exec();
}
