// The start-up probes' end: once a frame of the watched window has been
// painted and handed to the display, the process ends at once. Nothing is
// written and teardown is skipped, since a user does not wait for it.
// Benchmark-only: the shipped program never installs it.
//
// When QUORVEX_PROBE_MARKS names a file, the probe appends one line to it as
// it ends: the milliseconds from QUORVEX_PROBE_START (the launcher's
// CLOCK_MONOTONIC in nanoseconds as it started the process) to each mark,
// "main=1.23 built=4.56 paint=7.89 frame=9.01". A mark only reads the
// clock; the file is written after the last one.
#pragma once

#include <time.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace ProbeMarks {

struct Mark {
    const char* name;
    long long ns;
};
constexpr int kMostMarks = 8;
inline Mark marks[kMostMarks];
inline int count = 0;

inline void Set(const char* name) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (count < kMostMarks) marks[count++] = {name, now.tv_sec * 1000000000LL + now.tv_nsec};
}

inline void Write() {
    const char* file = std::getenv("QUORVEX_PROBE_MARKS");
    const char* start = std::getenv("QUORVEX_PROBE_START");
    if (file == nullptr || start == nullptr || count == 0) return;
    const long long origin = std::atoll(start);
    if (FILE* out = std::fopen(file, "a")) {
        for (int i = 0; i < count; ++i) {
            std::fprintf(out, "%s%s=%.3f", i == 0 ? "" : " ", marks[i].name, (marks[i].ns - origin) / 1e6);
        }
        std::fprintf(out, "\n");
        std::fclose(out);
    }
}

}  // namespace ProbeMarks

class ExitAtFirstFrame : public QObject {
public:
    // Watches every paint of the application from now on; owned by window.
    static void Install(QWidget& window) { qApp->installEventFilter(new ExitAtFirstFrame(&window)); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget != nullptr && widget->window() == window_ && !armed_) {
            armed_ = true;
            ProbeMarks::Set("paint");
            // After the paint batch and its flush, back in the event loop.
            QTimer::singleShot(0, [] {
                ProbeMarks::Set("frame");
                ProbeMarks::Write();
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    explicit ExitAtFirstFrame(QWidget* window) : QObject(window), window_(window) {}

    QWidget* window_;
    bool armed_ = false;
};
