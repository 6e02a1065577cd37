#include "cli/run.h"

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "calendar/date_record.h"
#include "cli/byte_scan.h"
#include "cli/field_check.h"
#include "cli/line_reader.h"
#include "cli/visible_text.h"
#include "compute/compute.h"
#include "compute/memory_window.h"
#include "compute/start_up_tables.h"
#include "compute/validation_messages.h"
#include "text/program_text.h"
#include "text/translation.h"

namespace {

// Writes all of text to fd; false when a write fails.
bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        text.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Appends text with its line ends as the terminal wants them: CR LF (or a
// lone CR) becomes LF.
void AppendWithLf(std::string& out, std::string_view text) {
    if (text.find('\r') == std::string_view::npos) {  // as a rule: copied at once
        out.append(text);
        return;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out.push_back('\n');
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out.push_back(text[i]);
        }
    }
}

void ConfigureWindow(MemoryWindow& w, const QvxOptions& o) {
    w.options = o.compute;
    w.daysSelected = !o.months;
    w.clearAnswer = o.clear;
    w.movesFocus = false;
    // The caption of Compute as the window shows it in the same language,
    // so that the message titles are the window's.
    w.computeCaption = Translate("Compute", o.compute.language);
    if (w.computeCaption.empty()) w.computeCaption = "Compute";
}

void PrintMessage(std::string& err, const ShownMessage& m) {
    err.append(m.title);
    err.append(": ");
    AppendWithLf(err, m.text);
    err.push_back('\n');
}

// The state a line starts from, cleared without giving back the capacity
// of its strings.
void ClearState(ComputeState& s) {
    s.recFirstDate = EuroDate{};
    s.recSecondDate = EuroDate{};
    s.lngDateDiff = 0;
    s.strFirstDateWithCal.clear();
    s.strSecondDateWithCal.clear();
    s.blnNoDateDiffandSameCal = false;
}

// Whether the two bytes at p are CR LF, compared at once.
bool IsCrLf(const char* p) {
    uint16_t two, crLf;
    std::memcpy(&two, p, 2);
    std::memcpy(&crLf, "\r\n", 2);
    return two == crLf;
}

// Ends the pane's text, from start on, as one output line: its CRs and LFs
// left out, an LF after it. The usual pane text is one line ending in CR LF
// and holding no other control character: that CR LF becomes the LF.
void EndPaneLine(TextBuffer& out, size_t start) {
    const size_t n = out.size();
    const size_t length = n - start;
    if (length >= 2 && IsCrLf(out.data() + n - 2) && !HasByteBelow14(out.data() + start, length - 2)) {
        out.erase(n - 1);  // first: after the store of a char the size would be read again
        out[n - 2] = '\n';
        return;
    }
    size_t kept = start;
    for (size_t i = start; i < n; ++i)
        if (out[i] != '\r' && out[i] != '\n') out[kept++] = out[i];
    out.erase(kept);
    out.push_back('\n');
}

// Appends text with a space for each of its line ends (CR LF, CR or LF);
// a message is one line as a rule, copied at once.
void AppendOnOneLine(TextBuffer& out, std::string_view text) {
    if (!HasByteBelow14(text.data(), text.size())) {
        out.append(text);
        return;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            out.push_back(' ');
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out.push_back(c);
        }
    }
}

// qvx's own texts, known by their English text in the translation table.
constexpr std::string_view TooLongMessage = "The line is too long: a line holds at most 65536 bytes.";
static_assert(MaxBatchLine == 65536, "the message names the bound");
constexpr std::string_view TooManyFieldsMessage = "A line holds at most three fields separated by TAB.";
constexpr std::string_view CannotWriteMessage = "cannot write standard output";
constexpr std::string_view CannotReadMessage = "cannot read standard input";

// "qvx: " and a message of qvx's own in the interface language, one line.
std::string QvxMessageLine(std::string_view english, int16_t language) {
    std::string line = "qvx: ";
    line.append(TranslateOrEnglish(english, language));
    line.push_back('\n');
    return line;
}

// Room for what the lines of a block write, reserved at once: 128 bytes a
// line is more than nearly any line takes, on standard output and error.
constexpr size_t ChunkOutputRoom = MaxBlockLines * 128;

// The lines of a batch, one Compute each, on a window and a state of their
// own: one per thread.
class LineComputer {
public:
    explicit LineComputer(const QvxOptions& o)
        : daysSelected_(!o.months),
          fieldOptions_{{}, {}, {}, o.compute.intFirstCal, o.compute.intSecondCal, o.months, o.clear},
          tooLong_(TranslateOrEnglish(TooLongMessage, o.compute.language)),
          tooManyFields_(TranslateOrEnglish(TooManyFieldsMessage, o.compute.language)) {
        ConfigureWindow(window_, o);
        window_.onMessage = [this](const ShownMessage& m) { PrintMessage(*err_, m); };
        // Room for the texts of a line at once: with several threads, which
        // of them computes a line is a matter of timing.
        window_.ReserveRoom(2, TextRoom);
        for (TextBuffer& t : state_.fieldTexts) t.reserve(TextRoom);
        state_.scratchText.reserve(TextRoom);
        state_.strFirstDateWithCal.reserve(TextRoom);
        state_.strSecondDateWithCal.reserve(TextRoom);
    }

    // The lines of block: one line of out for each, messages to err. Returns
    // the number of lines that failed.
    int64_t Block(const LineBlock& block, TextBuffer& out, std::string& err) {
        // The output pane is out itself: each line's text is written once.
        out.reserve(ChunkOutputRoom);
        if (err.capacity() < ChunkOutputRoom) err.reserve(ChunkOutputRoom);
        window_.output.swap(out);
        err_ = &err;
        failures_ = 0;
        BlockLines lines(block);
        std::string_view line;
        LineTabs tabs;
        for (LineRead r; (r = lines.Next(line, tabs)) != LineRead::End;) {
            if (r == LineRead::Line)
                Line(line, tabs);
            else
                LineError(tooLong_);
        }
        window_.output.swap(out);
        err_ = nullptr;
        return failures_;
    }

private:
    static constexpr size_t TextRoom = 256;  // a field, a message, a date with its form

    void Line(std::string_view line, const LineTabs& tabs) {
        if (tabs.third < line.size()) {
            // A fourth field would otherwise pass unseen inside the second date.
            LineError(tooManyFields_);
            return;
        }
        // The fields end where the CR of CR LF starts (it is never a TAB);
        // a missing TAB is at the line's length, its field empty.
        const char* const p = line.data();
        const size_t n = line.size() - (!line.empty() && line.back() == '\r');
        const size_t a = std::min(tabs.first, n);
        const size_t b = std::min(tabs.second, n);
        const size_t second = a + (a < n);  // past the TAB, if there is one
        const size_t third = b + (b < n);
        const std::string_view diff(p + second, b - second);
        window_.LendFields({p, a}, diff, {p + third, n - third});
        window_.daysSelected = daysSelected_;
        window_.ClearMessages();
        window_.clearQuestions = 0;
        ClearState(state_);

        TextBuffer& out = window_.output;
        const size_t begin = out.size();
        cmdCompute_Click(window_, state_);
        // An answer from a field whose reader dropped what it could not use
        // is a wrong one: the line gets the message Compute gives a field it
        // cannot read instead. A line Compute refused keeps its own message.
        if (window_.messages.empty() && MayRefuseAField({p, n}, diff)) [[unlikely]] {
            QvxFields fields = fieldOptions_;
            fields.first = {p, a};
            fields.diff = diff;
            fields.second = {p + third, n - third};
            RefuseMisreadField(fields, begin);
        }

        if (!window_.messages.empty()) ++failures_;
        if (out.size() > begin) {
            EndPaneLine(out, begin);
            return;
        }
        if (!window_.messages.empty()) {
            out.append("error: ");
            AppendOnOneLine(out, window_.messages.front().text);
        }
        out.push_back('\n');
    }

    // The rare line that may hold a field Compute misread: its output from
    // begin on becomes the field's message, if one is refused.
    [[gnu::noinline]] void RefuseMisreadField(const QvxFields& fields, size_t begin) {
        if (const std::optional<InputField> refused = RefusedField(fields)) {
            window_.output.erase(begin);
            ShowValidationMessage(window_, NotValidMessage(*refused), window_.options.language);
        }
    }

    // A line that is not a computation: the reason on stderr and as the
    // line's output.
    void LineError(std::string_view message) {
        ++failures_;
        err_->append("qvx: ");
        err_->append(message);
        err_->push_back('\n');
        TextBuffer& out = window_.output;
        out.append("error: ");
        out.append(message);
        out.push_back('\n');
    }

    const bool daysSelected_;         // Days rather than Months, as each line starts
    const QvxFields fieldOptions_;    // what decides which fields Compute reads, without their texts
    const std::string_view tooLong_;  // the messages in the interface language
    const std::string_view tooManyFields_;
    MemoryWindow window_;
    ComputeState state_;
    std::string* err_ = nullptr;
    int64_t failures_ = 0;
};

// A block of lines with what its computation left.
struct Chunk {
    LineBlock block;
    TextBuffer out;
    std::string err;
    int64_t failures = 0;
    bool done = false;  // under Batch::mutex_ while threads run
};

// A batch: the main thread reads blocks of lines into a ring of chunks,
// the workers compute them, and the main thread writes them out in input
// order. With one job the main thread computes each block itself. Memory is
// the ring's: twice the jobs in chunks, whatever the input. The first write
// of standard output that fails ends the batch: no more input is read, the
// chunks not yet taken by a worker are dropped, and nothing more is written
// (the messages of lines whose output is lost would only mislead).
class Batch {
public:
    Batch(const QvxOptions& o, int inFd, int outFd, int errFd, int jobs)
        : options_(o),
          outFd_(outFd),
          errFd_(errFd),
          jobs_(jobs),
          ring_(jobs > 1 ? 2 * size_t(jobs) : 1),
          queue_(ring_.size()),
          reader_(inFd,
                  [this] {
                      WriteAll();
                      return outOk_;
                  }),
          inline_(o) {}

    ~Batch() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        work_.notify_all();
        for (std::thread& t : threads_) t.join();
    }

    int Run() {
        for (;;) {
            if (inFlight_ == ring_.size()) WriteOldest();
            if (!outOk_) break;
            // With nothing in flight the ring starts again at its first
            // chunk, so that a slow input keeps using the same few.
            if (inFlight_ == 0) oldest_ = 0;
            std::unique_ptr<Chunk>& slot = ring_[(oldest_ + inFlight_) % ring_.size()];
            if (!slot) slot = std::make_unique<Chunk>();
            // Before a read that waits, the reader writes out every chunk in
            // flight (WriteAll); it stops when that write fails.
            if (!reader_.Next(slot->block) || !outOk_) break;
            Submit(*slot);
            ++inFlight_;
            if (threads_.empty()) WriteOldest();
        }
        WriteAll();
        std::string end;
        if (reader_.ReadFailed()) end.append(QvxMessageLine(CannotReadMessage, options_.compute.language));
        if (!outOk_) end.append(QvxMessageLine(CannotWriteMessage, options_.compute.language));
        ::WriteAll(errFd_, end);
        return (failures_ > 0 || reader_.ReadFailed() || !outOk_) ? 1 : 0;
    }

private:
    void Submit(Chunk& c) {
        // One more worker for each chunk up to the jobs: a short input
        // starts few threads, and a given input always the same number.
        if (jobs_ > 1 && threads_.size() < size_t(jobs_)) {
            try {
                threads_.emplace_back([this] { Work(); });
            } catch (const std::system_error&) {
                // No more threads: the ones there are do the work.
            }
        }
        if (threads_.empty()) {
            c.failures = inline_.Block(c.block, c.out, c.err);
            c.done = true;
            return;
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            queue_[(queueHead_ + queued_) % queue_.size()] = &c;
            ++queued_;
        }
        work_.notify_one();
    }

    void Work() {
        LineComputer computer(options_);
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            work_.wait(lock, [this] { return stop_ || queued_ > 0; });
            if (queued_ == 0) return;  // stopped
            Chunk& c = *queue_[queueHead_];
            queueHead_ = (queueHead_ + 1) % queue_.size();
            --queued_;
            lock.unlock();
            const int64_t failures = computer.Block(c.block, c.out, c.err);
            lock.lock();
            c.failures = failures;
            c.done = true;
            done_.notify_all();
        }
    }

    // Waits for the oldest chunk in flight and writes it.
    void WriteOldest() {
        Chunk& c = *ring_[oldest_];
        if (!threads_.empty()) {
            std::unique_lock<std::mutex> lock(mutex_);
            done_.wait(lock, [&c] { return c.done; });
        }
        if (outOk_ && !c.out.empty()) {
            outOk_ = ::WriteAll(outFd_, c.out);
            if (!outOk_) DropQueued();
        }
        if (outOk_ && !c.err.empty()) ::WriteAll(errFd_, c.err);
        failures_ += c.failures;
        c.out.clear();
        c.err.clear();
        c.failures = 0;
        c.done = false;
        oldest_ = (oldest_ + 1) % ring_.size();
        --inFlight_;
    }

    void WriteAll() {
        while (inFlight_ > 0) WriteOldest();
    }

    // Marks the chunks that no worker has taken as done with nothing to
    // write, so that writing out the ring waits only for those being
    // computed.
    void DropQueued() {
        if (threads_.empty()) return;  // one job: nothing is queued
        std::lock_guard<std::mutex> lock(mutex_);
        for (; queued_ > 0; --queued_) {
            queue_[queueHead_]->done = true;
            queueHead_ = (queueHead_ + 1) % queue_.size();
        }
    }

    const QvxOptions& options_;
    int outFd_;
    int errFd_;
    int jobs_;
    std::vector<std::unique_ptr<Chunk>> ring_;  // made on first use
    size_t oldest_ = 0;                         // the oldest chunk in flight
    size_t inFlight_ = 0;                       // read, not yet written
    std::vector<Chunk*> queue_;                 // read, not yet taken by a worker
    size_t queueHead_ = 0;
    size_t queued_ = 0;
    BlockReader reader_;
    LineComputer inline_;  // one job, or no thread could be started
    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable work_;
    std::condition_variable done_;
    bool stop_ = false;
    int64_t failures_ = 0;
    bool outOk_ = true;
};

}  // namespace

int UsableCpuCount() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        const int n = CPU_COUNT(&set);
        if (n > 0) return n;
    }
    const unsigned n = std::thread::hardware_concurrency();
    return n > 0 ? int(n) : 1;
}

bool InitQvx(const QvxOptions& o, std::string& error) {
    static constexpr const char* FileName = "qvx.dat";
    const int32_t r = LoadProgramTextsAndTables(FileName);
    if (r <= 0) {
        error = ProgramTextLoadMessage(r, VisibleText(ExecutableFolder()) + "/" + FileName);
        return false;
    }
    strDateSep = o.dateSep;
    strThousSep = o.thousSep;
    if (!o.today.empty()) {
        const std::string today = o.today;
        SetLocalDateSource([today] { return today; });
    }
    return true;
}

int RunSingle(const QvxOptions& o, int outFd, int errFd) {
    std::string err;
    MemoryWindow window;
    ConfigureWindow(window, o);
    window.field[0] = o.first;
    window.field[1] = o.diff;
    window.field[2] = o.second;
    window.onMessage = [&err](const ShownMessage& m) { PrintMessage(err, m); };
    ComputeState state;
    cmdCompute_Click(window, state);
    std::string out;
    AppendWithLf(out, window.output);
    const bool outOk = WriteAll(outFd, out);
    if (!outOk) err.append(QvxMessageLine(CannotWriteMessage, o.compute.language));
    WriteAll(errFd, err);
    return (window.messages.empty() && outOk) ? 0 : 1;
}

int RunBatch(const QvxOptions& o, int inFd, int outFd, int errFd) {
    const int jobs = std::min(o.jobs > 0 ? o.jobs : UsableCpuCount(), MaxQvxJobs);
    Batch batch(o, inFd, outFd, errFd, jobs);
    return batch.Run();
}
