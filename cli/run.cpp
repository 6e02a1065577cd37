#include "cli/run.h"

#include "calendar/text_utils.h"

#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <cstdint>
#include <condition_variable>
#include <cstring>
#include <limits>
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
#include "cli/pane_lines.h"
#include "cli/script_output.h"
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


void ConfigureWindow(MemoryWindow& w, const QvxOptions& o) {
    w.options = o.compute;
    // The lines for scripts are written from Compute's record.
    w.LendRecord(o.output != OutputFormat::Text, false);
    // Nobody sees qvx's fields: they keep the texts of the line.
    w.ShowFieldTexts(false);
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
    AppendWithLineFeeds(err, m.text);
    err.push_back('\n');
}

// The line for scripts of the computation w holds: its first message, or
// the values of its result.
void AppendScriptLine(TextBuffer& out, const MemoryWindow& w, OutputFormat format) {
    if (!w.messages.empty())
        AppendErrorLine(out, format, w.messages.front().text);
    else
        AppendRecordLine(out, format, w.record);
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
          format_(o.output),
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
        // Compute writes the window's pane (the block's output) in place.
        state_.pane = &window_.output;
        quick_.reserve(MaxBlockLines);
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
        quick_.clear();
        const size_t base = window_.output.size();
        size_t count = 0;
        BlockLines lines(block);
        std::string_view line;
        LineTabs tabs;
        for (LineRead r; (r = lines.Next(line, tabs)) != LineRead::End; ++count) {
            if (r == LineRead::Line)
                Line(line, tabs);
            else
                LineError(tooLong_);
        }
        CheckPaneLines(window_.output, base, count, quick_);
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
        const size_t n = WithoutFinalCr(line).size();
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
        if (format_ != OutputFormat::Text) {
            out.erase(begin);  // the text line: the record holds its values
            AppendScriptLine(out, window_, format_);
            return;
        }
        if (out.size() > begin) {
            if (EndPaneLine(out, begin)) quick_.push_back({begin, out.size()});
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
        if (format_ != OutputFormat::Text) {
            AppendErrorLine(out, format_, message);
            return;
        }
        out.append("error: ");
        out.append(message);
        out.push_back('\n');
    }

    const bool daysSelected_;         // Days rather than Months, as each line starts
    const OutputFormat format_;
    const QvxFields fieldOptions_;    // what decides which fields Compute reads, without their texts
    const std::string_view tooLong_;  // the messages in the interface language
    const std::string_view tooManyFields_;
    MemoryWindow window_;
    ComputeState state_;
    std::vector<QuickLine> quick_;    // the lines of the block EndPaneLine ended at once
    std::string* err_ = nullptr;
    int64_t failures_ = 0;
};

// The bytes from the offset of fd to its end when it is a file, -1 for
// anything else (a pipe, a terminal).
int64_t BytesToRead(int fd) {
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    const off_t at = lseek(fd, 0, SEEK_CUR);
    return at < 0 ? -1 : std::max<int64_t>(int64_t(st.st_size) - int64_t(at), 0);
}

// The chunks of a batch's ring: one for each thread and half as many
// again, so that threads that finish early can read on while the oldest
// block is still computed. Not more: a chunk's memory is touched for the
// first time when it is first read into, which a short input pays for.
size_t RingChunks(int jobs) { return jobs > 1 ? size_t(jobs) + size_t(jobs) / 2 : 1; }

// A block of lines with what its computation left.
struct Chunk {
    LineBlock block;
    TextBuffer out;
    std::string err;
    int64_t failures = 0;
    size_t ring = 0;  // its place in the batch's ring
};

// A batch on up to jobs threads, the calling thread one of them. Each
// thread reads the next block of lines into the next chunk of a ring (one
// reader at a time, in input order), computes it on a window and state of
// its own, and hands it over for writing; whichever thread hands over the
// oldest block not yet written writes it and every block after it that is
// ready. A line that comes through a pipe that waits is thus read,
// computed and written by one thread, as with one job, and no thread is
// left over for reading alone. A thread that reads a block of lines with
// more input at hand starts one more, up to the jobs, while the work left
// is worth it (StartAnother): a slow input runs on one thread and a short
// file on few. Memory is the ring's (RingChunks), whatever the input. The first write of standard
// output that fails ends the batch: no more input is read, the blocks
// still computed are dropped and nothing more is written (the messages of
// lines whose output is lost would only mislead).
class Batch {
public:
    Batch(const QvxOptions& o, int inFd, int outFd, int errFd, int jobs)
        : options_(o),
          outFd_(outFd),
          errFd_(errFd),
          jobs_(jobs),
          capacity_(RingChunks(jobs)),
          reader_(inFd, [this] { return AllWritten(); }),
          inputSize_(BytesToRead(inFd)),
          chunks_(capacity_),
          inUse_(capacity_, false),
          ready_(capacity_, nullptr),
          own_(o) {}

    ~Batch() { JoinAll(); }

    int Run() {
        Work(own_);
        JoinAll();
        std::string end;
        if (reader_.ReadFailed()) end.append(QvxMessageLine(CannotReadMessage, options_.compute.language));
        if (!outOk_) end.append(QvxMessageLine(CannotWriteMessage, options_.compute.language));
        ::WriteAll(errFd_, end);
        return (failures_ > 0 || reader_.ReadFailed() || !outOk_) ? 1 : 0;
    }

private:
    // One thread's part: blocks until the input ends or the output fails.
    void Work(LineComputer& computer) {
        for (;;) {
            Chunk* chunk = nullptr;
            uint64_t sequence = 0;
            bool startAnother = false;
            double workLeft = 0;  // nanoseconds
            {
                std::lock_guard<std::mutex> lock(inputMutex_);
                if (inputEnded_) return;
                sequence = blocksRead_;
                chunk = TakeChunk(sequence);
                if (chunk == nullptr || !reader_.Next(chunk->block) ||
                    !outOk_.load(std::memory_order_relaxed)) {
                    inputEnded_ = true;
                    if (chunk != nullptr) GiveBack(*chunk);
                    return;
                }
                ++blocksRead_;
                // Lines to compute and more at hand: another thread can take
                // the next block at once. (A line too long alone is no work.)
                startAnother = chunk->block.size > 0 && reader_.MoreAtHand();
                if (startAnother) workLeft = WorkLeft();
            }
            if (startAnother) StartAnother(workLeft);
            const auto start = std::chrono::steady_clock::now();
            chunk->failures = computer.Block(chunk->block, chunk->out, chunk->err);
            const auto time = std::chrono::steady_clock::now() - start;
            computeNs_.fetch_add(std::chrono::duration_cast<std::chrono::nanoseconds>(time).count(),
                                 std::memory_order_relaxed);
            computedBytes_.fetch_add(int64_t(chunk->block.size), std::memory_order_relaxed);
            HandOver(*chunk, sequence);
        }
    }

    // The chunk block number sequence is read into, taken in turn from a
    // ring that starts again at its first chunk when the input has waited
    // and every block read has been written (a slow input keeps using the
    // same few; a file, which never waits, always fills the same ring);
    // waits until that chunk's block is written. Null once the output has
    // failed. The reader calls it, holding the input.
    Chunk* TakeChunk(uint64_t sequence) {
        std::unique_lock<std::mutex> lock(outputMutex_);
        if (inputWaited_ && blocksWritten_ == sequence) ringStart_ = sequence;
        inputWaited_ = false;
        // As many chunks as the threads started need: a short file touches
        // the memory of few. (Any chunk will do, as each waits for its block
        // to be written.)
        const size_t ring = std::min(capacity_, RingChunks(threadsStarted_.load(std::memory_order_relaxed)));
        const size_t i = size_t((sequence - ringStart_) % ring);
        chunkFreed_.wait(lock, [&] { return !inUse_[i] || !outOk_.load(std::memory_order_relaxed); });
        if (!outOk_.load(std::memory_order_relaxed)) return nullptr;
        if (!chunks_[i]) chunks_[i] = std::make_unique<Chunk>();
        inUse_[i] = true;
        chunks_[i]->ring = i;
        return chunks_[i].get();
    }

    void GiveBack(Chunk& c) {
        std::lock_guard<std::mutex> lock(outputMutex_);
        inUse_[c.ring] = false;
    }

    // The computed block number sequence is ready; written at once if it is
    // the oldest not yet written and no other thread is writing.
    void HandOver(Chunk& c, uint64_t sequence) {
        std::unique_lock<std::mutex> lock(outputMutex_);
        ready_[sequence % capacity_] = &c;
        if (writing_) return;  // the thread writing will find it
        writing_ = true;
        for (;;) {
            Chunk* const next = ready_[blocksWritten_ % capacity_];
            if (next == nullptr) break;
            ready_[blocksWritten_ % capacity_] = nullptr;
            lock.unlock();
            Write(*next);
            lock.lock();
            failures_ += next->failures;
            next->failures = 0;
            inUse_[next->ring] = false;
            ++blocksWritten_;
            chunkFreed_.notify_one();
        }
        writing_ = false;
        if (flushWaiting_) allWritten_.notify_all();
    }

    // Writes a block's output and then its messages; a failed write of the
    // output drops them and everything after.
    void Write(Chunk& c) {
        // The reader waiting for a chunk learns of a failure when the writer
        // frees this one.
        if (outOk_.load(std::memory_order_relaxed) && !c.out.empty() && !::WriteAll(outFd_, c.out))
            outOk_.store(false, std::memory_order_relaxed);
        if (outOk_.load(std::memory_order_relaxed) && !c.err.empty()) ::WriteAll(errFd_, c.err);
        c.out.clear();
        c.err.clear();
    }

    // Before a read that waits (the reader holds the input): every block
    // read so far has been written, so that a line written into a pipe has
    // its answer before more is asked. false when the output has failed:
    // then no more is read.
    bool AllWritten() {
        std::unique_lock<std::mutex> lock(outputMutex_);
        flushWaiting_ = true;
        allWritten_.wait(lock, [this] {
            return blocksWritten_ == blocksRead_ || !outOk_.load(std::memory_order_relaxed);
        });
        flushWaiting_ = false;
        inputWaited_ = true;
        return outOk_.load(std::memory_order_relaxed);
    }

    // The computing time the input not yet read will take, in nanoseconds,
    // for a file whose size is known: its bytes at the cost of a byte so
    // far (before any block is computed, that of the cheapest lines). Of
    // an input without a known end, as much as any number of threads can
    // share. The reader calls it, holding the input.
    double WorkLeft() const {
        if (inputSize_ < 0) return std::numeric_limits<double>::infinity();
        const int64_t left = inputSize_ - int64_t(reader_.BytesRead()) + int64_t(reader_.BytesHeld());
        const int64_t bytes = computedBytes_.load(std::memory_order_relaxed);
        const double perByte = bytes > 0 ? double(computeNs_.load(std::memory_order_relaxed)) / double(bytes)
                                         : CheapestNsPerByte;
        return double(std::max<int64_t>(left, 0)) * perByte;
    }

    // One thread more, when the work left shared by one more thread saves
    // more than a thread costs: with n threads, workLeft / n - workLeft /
    // (n + 1) > ThreadNs, so that a short input runs on few.
    void StartAnother(double workLeft) {
        std::lock_guard<std::mutex> lock(threadsMutex_);
        if (joining_ || threads_.size() + 1 >= size_t(jobs_)) return;
        const double n = double(threads_.size() + 1);
        if (workLeft <= ThreadNs * n * (n + 1)) return;
        try {
            threads_.emplace_back([this] {
                LineComputer computer(options_);
                Work(computer);
            });
            threadsStarted_.fetch_add(1, std::memory_order_relaxed);
        } catch (const std::system_error&) {
            // No more threads: the ones there are do the work.
        }
    }

    // Waits for every thread started; none starts after.
    void JoinAll() {
        {
            std::lock_guard<std::mutex> lock(threadsMutex_);
            joining_ = true;
        }
        // Only the thread that runs the batch joins, and no thread starts
        // any more: the list is read without the lock.
        for (std::thread& t : threads_) t.join();
        threads_.clear();
    }

    // What a thread more costs a batch as it runs: its start, the first
    // touch of its window and of the chunks it reads into, its end (70 to
    // 150 microseconds on a virtual machine of 15 CPUs; the upper end gives
    // the best times on 100,000 lines).
    static constexpr double ThreadNs = 150'000;
    // The cost of an input byte in the cheapest lines, a conversion of
    // "2024-05-17<TAB><TAB>" (about 50 ns a line there).
    static constexpr double CheapestNsPerByte = 4;

    const QvxOptions& options_;
    const int outFd_;
    const int errFd_;
    const int jobs_;
    const size_t capacity_;  // the most chunks

    // The input: the reader and how many blocks it gave.
    std::mutex inputMutex_;
    BlockReader reader_;
    uint64_t blocksRead_ = 0;  // written under inputMutex_, read by the reader under outputMutex_ too
    bool inputEnded_ = false;
    const int64_t inputSize_;            // the bytes of a file to read, -1 when not known
    std::atomic<int64_t> computeNs_{0};  // the time the blocks computed so far took
    std::atomic<int64_t> computedBytes_{0};

    // The output and the chunks.
    std::mutex outputMutex_;
    std::vector<std::unique_ptr<Chunk>> chunks_;  // the ring, each made on first use
    std::vector<bool> inUse_;                     // read into and not yet written
    uint64_t ringStart_ = 0;                      // the block read into the ring's first chunk
    bool inputWaited_ = false;                    // since the last chunk was taken
    std::vector<Chunk*> ready_;  // computed, not yet written, by sequence number modulo the capacity
    uint64_t blocksWritten_ = 0;
    bool writing_ = false;
    bool flushWaiting_ = false;
    int64_t failures_ = 0;
    std::atomic<bool> outOk_{true};
    std::condition_variable chunkFreed_;
    std::condition_variable allWritten_;

    LineComputer own_;  // the calling thread's
    std::mutex threadsMutex_;
    std::vector<std::thread> threads_;
    std::atomic<int> threadsStarted_{1};  // the calling thread and threads_
    bool joining_ = false;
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
        // The load message has CR LF between its lines; the terminal wants LF.
        error.clear();
        AppendWithLineFeeds(error, ProgramTextLoadMessage(r, VisibleText(ExecutableFolder()) + "/" + FileName));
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
    if (o.output == OutputFormat::Text) {
        AppendWithLineFeeds(out, window.output);
    } else {
        // One line, whatever the computation did.
        TextBuffer line;
        AppendScriptLine(line, window, o.output);
        out = line.view();
    }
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
