// A label that reports mouse clicks with their button: the today display
// and the link labels. When it takes the keyboard focus, Enter and Space
// count as a left click and, for the today display, the Left and Up arrows
// as a right click (one step back).
#pragma once

#include <QLabel>

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent = nullptr);

signals:
    void clicked(Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::MouseButton pressed_ = Qt::NoButton;
};
