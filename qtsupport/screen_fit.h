// Windows on a small screen (the rules: windowrules/screen_fit.h).
//
//   ScrollingLayout(window)
//       The window's layout, in place of new QVBoxLayout(window): it lies
//       in a scroll area that fills the window, with the margins a layout
//       of the window itself has. Where the layout fits the available area
//       of the window's screen, the window is exactly as it would be
//       without the scroll area; where it does not, the window's size is
//       held to that area and the content scrolls. A control that gets the
//       keyboard focus is scrolled into view, and a window that crosses an
//       edge of the area when it is shown is moved in.
//
//   IsScrollingContent(widget)
//       Whether widget is the one inside such a scroll area, which stands
//       for its window (its controls are the window's, not a pane's).
//
//   KeepOnScreen(window)
//       A shown window that the program has just placed: made no larger
//       than the available area and moved in across any edge it crosses.
#pragma once

#include <QScrollArea>

class QVBoxLayout;
class QWidget;

QVBoxLayout* ScrollingLayout(QWidget* window);
bool IsScrollingContent(const QWidget* widget);
void KeepOnScreen(QWidget* window);

// The scroll area of ScrollingLayout: a part of the window's frame rather
// than a pane of its own, so it takes no focus and shows no frame.
class WindowScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit WindowScrollArea(QWidget* window);
    ~WindowScrollArea() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* LaidOutContent() const;
    // The content's size held to the room on the screen.
    QSize WithinRoom(QSize content) const;
    // The client size the window may take on its screen.
    QSize Room() const;
    void ShowInView(QWidget* focus);
    void FollowRoom(bool shown);

    QWidget* window_;
    QSize room_;
    QMetaObject::Connection focusWatch_;
};
