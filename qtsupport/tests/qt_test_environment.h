// One QApplication for a test binary, on the offscreen platform unless the
// environment names another, with the program texts and the translation
// table loaded as at start-up; and the helpers every window test shares:
// finding a named child, clicking it, waiting for the event loop.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

#include "text/program_text.h"
#include "text/translation.h"
#include "qtsupport/fonts.h"
#include "qtsupport/window_geometry.h"

class QtTestEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // Each test file of a binary may add this environment; the first makes the application.
        if (QApplication::instance() != nullptr) return;
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "quorvex_window_test";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
        RegisterApplicationFonts();
        FillTranslationTable();
        ASSERT_GT(LoadProgramText("qvx.dat"), 0) << "qvx.dat beside the test binary";
    }
    void TearDown() override {
        delete app_;
        app_ = nullptr;
    }

private:
    QApplication* app_ = nullptr;
};

// The child of window with this objectName; fails the test when there is none.
template <class T>
T* Child(const QWidget* window, const char* name) {
    T* child = window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    EXPECT_NE(child, nullptr) << "no " << name;
    return child;
}

// A left click where a user aims: 8 pixels in from the left edge (on an
// option's circle or a check box's box, however wide the widget) at half
// the height. Fails the test when the widget is missing or disabled.
inline void LeftClick(QWidget* widget) {
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(widget->isEnabled()) << widget->objectName().toStdString() << " is disabled";
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier,
                      QPoint(std::min(8, widget->width() / 2), widget->height() / 2));
}

// Runs the event loop until done() holds or the time runs out.
template <typename Done>
bool WaitFor(Done done, int milliseconds = 5000) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > milliseconds) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QTest::qWait(5);
    }
    return true;
}

// Deletes the windows that closing from the title bar has scheduled.
inline void RunDeferredDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}
