#include "windows/window_activation.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace {

// Watches every activation in the program and keeps the window that was
// active before the one being activated now.
class ActivationTracker : public QObject {
public:
    explicit ActivationTracker(QObject* parent) : QObject(parent) {}

    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate && object->isWidgetType()) {
            QWidget* widget = static_cast<QWidget*>(object);
            if (widget->isWindow()) {
                before_ = current_;
                current_ = widget;
            }
        }
        return false;
    }

    const QWidget* Before() const { return before_; }

private:
    QPointer<QWidget> before_;
    QPointer<QWidget> current_;
};

ActivationTracker* Tracker() {
    static QPointer<ActivationTracker> tracker;
    if (!tracker && qApp) {
        tracker = new ActivationTracker(qApp);
        qApp->installEventFilter(tracker);
    }
    return tracker;
}

// Installed as soon as the application runs, so the first activation is seen.
void InstallTracker() { Tracker(); }
Q_COREAPP_STARTUP_FUNCTION(InstallTracker)

bool BelongsTo(const QWidget* widget, const QWidget* window) {
    for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget()) {
        if (w == window) return true;
    }
    return false;
}

}  // namespace

bool ActivatedFromOtherWindow(const QWidget* window) {
    const ActivationTracker* tracker = Tracker();
    const QWidget* before = tracker ? tracker->Before() : nullptr;
    if (!before) return true;
    return before != window && !BelongsTo(before, window);
}
