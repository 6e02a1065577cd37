// quorvex: the desktop date calculator.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <cstdlib>

#include "mainwindow/auxiliary_wiring.h"
#include "mainwindow/fonts.h"
#include "mainwindow/frm_main.h"

namespace {

// With QUORVEX_EXIT_AT_FIRST_FRAME set, the program ends as soon as the main
// window's first frame has been painted and handed to the display: the
// start-up benchmark (mainwindow/bench/startup_launch) times launches from
// the command to that frame. Nothing is written; teardown is skipped, since
// a user does not wait for it.
class ExitAtFirstFrame : public QObject {
public:
    explicit ExitAtFirstFrame(QWidget* window) : window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget != nullptr && widget->window() == window_ && !armed_) {
            armed_ = true;
            // After the paint batch and its flush, back in the event loop.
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
    RegisterApplicationFonts();
    frmMain window;
    InstallAuxiliaryWindows(window);
    ExitAtFirstFrame firstFrame(&window);
    if (qEnvironmentVariableIsSet("QUORVEX_EXIT_AT_FIRST_FRAME")) {
        app.installEventFilter(&firstFrame);
    }
    if (!window.StartUp()) {
        return 1;
    }
    return app.exec();
}
