#include "qtsupport/window_activation.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace {

// The window a newly active window belongs to: a dialog or message box
// belongs to the top-level window of its parent; any other window to itself.
QWidget* OwnerOf(QWidget* window) {
    QWidget* owner = window;
    while (owner->parentWidget()) owner = owner->parentWidget()->window();
    return owner;
}

// Watches every activation in the program and keeps the owner of the window
// that was active before the one being activated now. Owners are kept, not
// the windows themselves, because a message box is gone by the time its
// window is active again.
class ActivationTracker : public QObject {
public:
    explicit ActivationTracker(QObject* parent) : QObject(parent) {}

    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate && object->isWidgetType()) {
            QWidget* widget = static_cast<QWidget*>(object);
            if (widget->isWindow()) {
                beforeOwner_ = currentOwner_;
                currentOwner_ = OwnerOf(widget);
            }
        }
        return false;
    }

    const QWidget* BeforeOwner() const { return beforeOwner_; }

private:
    QPointer<QWidget> beforeOwner_;
    QPointer<QWidget> currentOwner_;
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

}  // namespace

bool ActivatedFromOtherWindow(const QWidget* window) {
    const ActivationTracker* tracker = Tracker();
    const QWidget* owner = tracker ? tracker->BeforeOwner() : nullptr;
    return !owner || owner != window;
}
