// The user's days off read away from the event loop: a holiday file can be
// large or slow to read, and the window goes on painting, answering and
// ending while it is read. Each read runs the plain reader (LoadDaysOff) on
// a thread of its own; what it gives comes back to the reader object's
// thread by a queued call. A read started later supersedes one started
// before: only the result of the read asked for last arrives, and a read
// cancelled or outlived by its reader object arrives nowhere.
//
// A read cannot be stopped once it runs (the reader is plain code that
// knows no threads), so a superseded or cancelled one runs to its end and
// is dropped; the program's end does not wait for it (RunQuorvex).
#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "compute/days_off_in_force.h"

using DaysOffLoader = std::function<DaysOffLoad(uint8_t weekend, const std::string& holidayFile)>;

// The plain reader (LoadDaysOff), one read at a time: the readers (libical
// among them) promise nothing about running side by side, and one file in
// memory at a time is enough. A read superseded while it runs holds up the
// next one until it ends.
DaysOffLoad LoadDaysOffOneAtATime(uint8_t weekend, const std::string& holidayFile);

// The function the reads started from now on run, in place of
// LoadDaysOffOneAtATime (for tests: a reader that waits first); empty gives
// it back. It runs on the reading threads.
void SetDaysOffLoader(DaysOffLoader loader);

// The reads of every reader object that have not ended, the superseded and
// cancelled ones included.
int DaysOffReadsRunning();

class DaysOffReader : public QObject {
    Q_OBJECT
public:
    explicit DaysOffReader(QObject* parent = nullptr);
    ~DaysOffReader() override;
    DaysOffReader(const DaysOffReader&) = delete;
    DaysOffReader& operator=(const DaysOffReader&) = delete;

    // Starts reading holidayFile and laying out the days off with weekend;
    // the read under way, if any, will not arrive.
    void Start(uint8_t weekend, const std::string& holidayFile);
    // The read under way, if any, will not arrive.
    void Cancel();
    // A read has been started and has not arrived or been cancelled.
    bool Reading() const { return reading_; }

signals:
    // On the reader object's thread, once for each read that is not
    // superseded or cancelled.
    void Read(const DaysOffLoad& load);

private:
    struct Link;
    void Arrive(uint64_t generation, const std::shared_ptr<DaysOffLoad>& load);

    std::shared_ptr<Link> link_;
    uint64_t generation_ = 0;
    bool reading_ = false;
};
