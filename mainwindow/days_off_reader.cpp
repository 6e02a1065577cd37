#include "mainwindow/days_off_reader.h"

#include <QMetaObject>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "workdays/holiday_messages.h"

namespace {

DaysOffLoader& Loader() {
    static DaysOffLoader loader;
    return loader;
}

std::atomic<int> running{0};

// Counts a read from its start to the very end of its thread.
struct RunningRead {
    RunningRead() = default;
    RunningRead(const RunningRead&) = delete;
    RunningRead& operator=(const RunningRead&) = delete;
    ~RunningRead() { running.fetch_sub(1); }
};

// What a read gives; a read that runs out of memory is a file that cannot
// be read, not the end of the program.
DaysOffLoad RunRead(const DaysOffLoader& loader, uint8_t weekend, const std::string& file) {
    try {
        return loader ? loader(weekend, file) : LoadDaysOffOneAtATime(weekend, file);
    } catch (const std::exception&) {
        try {
            DaysOffLoad load = LoadDaysOff(weekend, std::string());
            load.messages.push_back({0, HolidayMessageKind::FileUnreadable});
            return load;
        } catch (const std::exception&) {
            return DaysOffLoad{};
        }
    }
}

}  // namespace

DaysOffLoad LoadDaysOffOneAtATime(uint8_t weekend, const std::string& holidayFile) {
    static std::mutex oneAtATime;
    const std::lock_guard<std::mutex> lock(oneAtATime);
    return LoadDaysOff(weekend, holidayFile);
}

void SetDaysOffLoader(DaysOffLoader loader) { Loader() = std::move(loader); }

int DaysOffReadsRunning() { return running.load(); }

// Shared by the reader object and its reading threads: the object while it
// lives. A thread posts its result under the lock, so the object cannot go
// in between; an event posted to an object is dropped when it goes.
struct DaysOffReader::Link {
    std::mutex mutex;
    DaysOffReader* reader = nullptr;
};

DaysOffReader::DaysOffReader(QObject* parent) : QObject(parent), link_(std::make_shared<Link>()) {
    link_->reader = this;
}

DaysOffReader::~DaysOffReader() {
    const std::lock_guard<std::mutex> lock(link_->mutex);
    link_->reader = nullptr;
}

void DaysOffReader::Start(uint8_t weekend, const std::string& holidayFile) {
    const uint64_t generation = ++generation_;
    reading_ = true;
    running.fetch_add(1);
    auto read = [link = link_, generation, weekend, file = holidayFile, loader = Loader()]() mutable {
        const RunningRead counted;
        // The captures are let go before the count drops.
        const std::shared_ptr<Link> to = std::move(link);
        const DaysOffLoader load = std::move(loader);
        const std::string name = std::move(file);
        auto result = std::make_shared<DaysOffLoad>(RunRead(load, weekend, name));
        const std::lock_guard<std::mutex> lock(to->mutex);
        if (DaysOffReader* reader = to->reader) {
            QMetaObject::invokeMethod(
                reader, [reader, generation, result] { reader->Arrive(generation, result); },
                Qt::QueuedConnection);
        }
    };
    try {
        std::thread(read).detach();  // a copy: the read stays whole if no thread starts
    } catch (const std::system_error&) {
        read();  // no thread to be had: read here, the result arrives all the same
    }
}

void DaysOffReader::Cancel() {
    ++generation_;
    reading_ = false;
}

void DaysOffReader::Arrive(uint64_t generation, const std::shared_ptr<DaysOffLoad>& load) {
    if (generation != generation_ || !reading_) return;
    reading_ = false;
    emit Read(*load);
}
