// The start-up probes' end: once a frame of the watched window has been
// painted and handed to the display, the process ends at once. Nothing is
// written and teardown is skipped, since a user does not wait for it.
// Benchmark-only: the shipped program never installs it.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

class ExitAtFirstFrame : public QObject {
public:
    // Watches every paint of the application from now on; owned by window.
    static void Install(QWidget& window) { qApp->installEventFilter(new ExitAtFirstFrame(&window)); }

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
    explicit ExitAtFirstFrame(QWidget* window) : QObject(window), window_(window) {}

    QWidget* window_;
    bool armed_ = false;
};
