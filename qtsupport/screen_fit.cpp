#include "qtsupport/screen_fit.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "windowrules/screen_fit.h"

namespace {

// Room left around a control scrolled into view, so that its frame and
// focus mark show.
constexpr int kViewMargin = 4;

QRect AvailableArea(const QWidget* window) {
    const QScreen* screen = window->screen();
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

QSize FrameExtra(const QWidget* window) { return window->frameGeometry().size() - window->geometry().size(); }

ScreenRect Rect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// The layout of the content: whatever changes its size (a caption, a
// control shown) tells the scroll area at once, as it would tell the window
// if it were the window's layout, so that the window's size is right when
// it is next shown or laid out. Measured for the scroll area, it keeps
// quiet: its activation invalidates it too, and the area is asking anyway.
class ContentLayout : public QVBoxLayout {
public:
    ContentLayout(QWidget* content, QWidget* area) : QVBoxLayout(content), area_(area) {}
    void invalidate() override {
        QVBoxLayout::invalidate();
        if (!measuring_) area_->updateGeometry();
    }
    void Measure() {
        measuring_ = true;
        activate();
        measuring_ = false;
    }

private:
    QWidget* area_;
    bool measuring_ = false;
};

}  // namespace

QVBoxLayout* ScrollingLayout(QWidget* window) {
    auto* frame = new QVBoxLayout(window);
    frame->setContentsMargins(0, 0, 0, 0);
    auto* area = new WindowScrollArea(window);
    frame->addWidget(area);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("WindowContent"));
    area->setWidget(content);
    // The window paints its background, as without the area.
    content->setAutoFillBackground(false);
    auto* layout = new ContentLayout(content, area);
    // A layout of a window has wider margins than one of a widget inside it.
    const QStyle* style = window->style();
    layout->setContentsMargins(style->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, window),
                               style->pixelMetric(QStyle::PM_LayoutTopMargin, nullptr, window),
                               style->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, window),
                               style->pixelMetric(QStyle::PM_LayoutBottomMargin, nullptr, window));
    return layout;
}

bool IsScrollingContent(const QWidget* widget) {
    const QWidget* viewport = widget != nullptr ? widget->parentWidget() : nullptr;
    const auto* area = qobject_cast<const WindowScrollArea*>(viewport ? viewport->parentWidget() : nullptr);
    return area != nullptr && area->widget() == widget;
}

void KeepOnScreen(QWidget* window) {
    const QRect available = AvailableArea(window);
    if (!available.isValid()) return;
    const QRect outer = window->frameGeometry();
    const ScreenRect kept = KeepOnScreen(Rect(outer), Rect(available));
    const QSize extra = FrameExtra(window);
    if (kept.width != outer.width() || kept.height != outer.height()) {
        window->resize(std::max(1, kept.width - extra.width()), std::max(1, kept.height - extra.height()));
    }
    // move() places the frame's top-left corner.
    if (kept.left != outer.x() || kept.top != outer.y()) window->move(kept.left, kept.top);
}

WindowScrollArea::WindowScrollArea(QWidget* window) : QScrollArea(window), window_(window) {
    setObjectName(QStringLiteral("WindowScrollArea"));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    // The window's own background shows through, as without the area.
    viewport()->setAutoFillBackground(false);
    window->installEventFilter(this);
    focusWatch_ =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { ShowInView(now); });
}

WindowScrollArea::~WindowScrollArea() {
    // The focus leaves the controls while the widgets below are destroyed,
    // after this part of the area is gone.
    disconnect(focusWatch_);
}

QSize WindowScrollArea::Room() const {
    const QRect available = AvailableArea(window_);
    if (!available.isValid()) return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    return available.size() - FrameExtra(window_);
}

QSize WindowScrollArea::WithinRoom(QSize content) const {
    const QSize room = Room();
    const ScrolledSize s = SizeWithinRoom(content.width(), content.height(), room.width(), room.height(),
                                          verticalScrollBar()->sizeHint().width(),
                                          horizontalScrollBar()->sizeHint().height());
    return QSize(s.width, s.height);
}

QWidget* WindowScrollArea::LaidOutContent() const {
    QWidget* content = widget();
    // The window's layout, when it is activated, measures every layout
    // within it afresh; the content's layout is not among them, so it is
    // activated here (nothing happens when it has not changed).
    if (auto* layout = dynamic_cast<ContentLayout*>(content ? content->layout() : nullptr)) {
        layout->Measure();
    } else if (content != nullptr && content->layout() != nullptr) {
        content->layout()->activate();
    }
    return content;
}

QSize WindowScrollArea::minimumSizeHint() const {
    const QWidget* content = LaidOutContent();
    if (content == nullptr) return QScrollArea::minimumSizeHint();
    return WithinRoom(content->minimumSizeHint().expandedTo(content->minimumSize()));
}

QSize WindowScrollArea::sizeHint() const {
    const QWidget* content = LaidOutContent();
    if (content == nullptr) return QScrollArea::sizeHint();
    const QSize least = content->minimumSizeHint().expandedTo(content->minimumSize());
    return WithinRoom(content->sizeHint().expandedTo(least).boundedTo(content->maximumSize()));
}

bool WindowScrollArea::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_) {
        switch (event->type()) {
            case QEvent::Show:
                // Once the window has placed itself (a dialog centres
                // itself in its own show event) and has its frame.
                QTimer::singleShot(0, this, [this] { FollowRoom(true); });
                break;
            case QEvent::Move:
            case QEvent::Resize:
                // The frame the window system adds becomes known, or the
                // window went to another screen.
                FollowRoom(false);
                break;
            default:
                break;
        }
    }
    return QScrollArea::eventFilter(watched, event);
}

void WindowScrollArea::FollowRoom(bool shown) {
    const QSize room = Room();
    if (room != room_) {
        room_ = room;
        updateGeometry();
    }
    if (!window_->isVisible()) return;
    // The window's smallest size follows now, before it is fitted.
    if (QLayout* frame = window_->layout()) frame->activate();
    if (shown) {
        KeepOnScreen(window_);
    } else if (window_->width() > room.width() || window_->height() > room.height()) {
        window_->resize(window_->size().boundedTo(room));
    }
}

void WindowScrollArea::ShowInView(QWidget* focus) {
    QWidget* content = widget();
    if (focus == nullptr || content == nullptr || !content->isAncestorOf(focus)) return;
    const QRect r(focus->mapTo(content, QPoint(0, 0)), focus->size());
    ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + kViewMargin, r.height() / 2 + kViewMargin);
}
