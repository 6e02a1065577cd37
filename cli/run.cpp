#include "cli/run.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "calendar/date_record.h"
#include "cli/line_reader.h"
#include "cli/visible_text.h"
#include "compute/compute.h"
#include "compute/memory_window.h"
#include "compute/start_up_tables.h"
#include "compute/validation_messages.h"
#include "text/program_text.h"
#include "text/translation.h"

namespace {

constexpr size_t BufferSize = size_t{1} << 17;  // 128 KiB writes

// Buffered writes to a file descriptor; remembers a failed write.
class FdWriter {
public:
    explicit FdWriter(int fd) : fd_(fd) { buffer_.reserve(BufferSize + 4096); }
    ~FdWriter() { Flush(); }
    void Put(std::string_view text) {
        buffer_.append(text);
        if (buffer_.size() >= BufferSize) Flush();
    }
    void Put(char c) {
        buffer_.push_back(c);
        if (buffer_.size() >= BufferSize) Flush();
    }
    // Appends text without any of the characters a and b.
    void PutWithout(std::string_view text, char a, char b) {
        // The usual case: a single line that ends in a b (CR LF).
        const size_t n = text.size();
        if (n >= 2 && text[n - 2] == a && text[n - 1] == b &&
            !std::memchr(text.data(), a, n - 2) && !std::memchr(text.data(), b, n - 2)) {
            Put(text.substr(0, n - 2));
            return;
        }
        const size_t from = buffer_.size();
        buffer_.append(text);
        char* const begin = buffer_.data() + from;
        char* const end = buffer_.data() + buffer_.size();
        char* kept = begin;
        for (const char* p = begin; p < end; ++p)
            if (*p != a && *p != b) *kept++ = *p;
        buffer_.resize(static_cast<size_t>(kept - buffer_.data()));
        if (buffer_.size() >= BufferSize) Flush();
    }
    bool Flush() {
        size_t done = 0;
        while (!failed_ && done < buffer_.size()) {
            const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) failed_ = true;
            else done += static_cast<size_t>(n);
        }
        buffer_.clear();
        return !failed_;
    }
    bool Failed() const { return failed_; }

private:
    int fd_;
    std::string buffer_;
    bool failed_ = false;
};

// Text of the output pane or of a message with its line ends as the
// terminal wants them: CR LF (or a lone CR) becomes LF.
void PutWithLf(FdWriter& out, std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out.Put('\n');
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out.Put(text[i]);
        }
    }
}

// The text with every CR and LF left out: appended at once, then the line
// ends are squeezed out of the appended part.
void PutWithoutLineEnds(FdWriter& out, std::string_view text) { out.PutWithout(text, '\r', '\n'); }

void ConfigureWindow(MemoryWindow& w, const QvxOptions& o) {
    w.options = o.compute;
    w.daysSelected = !o.months;
    w.clearAnswer = o.clear;
    // The caption of Compute as the window shows it in the same language,
    // so that the message titles are the window's.
    w.computeCaption = Translate("Compute", intLanguage);
    if (w.computeCaption.empty()) w.computeCaption = "Compute";
}

void PrintMessage(FdWriter& err, const ShownMessage& m) {
    err.Put(m.title);
    err.Put(": ");
    PutWithLf(err, m.text);
    err.Put('\n');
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

// qvx's own texts are English, like its other diagnostics.
constexpr std::string_view TooLongMessage =
    "The line is too long: a line holds at most 65536 bytes.";
static_assert(MaxBatchLine == 65536, "the message names the bound");

class BatchRunner {
public:
    BatchRunner(const QvxOptions& o, int outFd, int errFd) : options_(o), out_(outFd), err_(errFd) {
        ConfigureWindow(window_, o);
        window_.output.reserve(4096);
        window_.onMessage = [this](const ShownMessage& m) { PrintMessage(err_, m); };
    }

    void Line(std::string_view line) {
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::string_view fields[3];
        size_t count = 0;
        size_t start = 0;
        bool tooMany = false;
        for (;;) {
            const size_t tab = line.find('\t', start);
            if (count == 2 || tab == std::string_view::npos) {
                fields[count++] = line.substr(start);
                tooMany = tab != std::string_view::npos;
                break;
            }
            fields[count++] = line.substr(start, tab - start);
            start = tab + 1;
        }
        if (tooMany) {
            // A fourth field would otherwise pass unseen inside the second date.
            LineError("A line holds at most three fields separated by TAB.");
            return;
        }
        for (size_t i = 0; i < 3; ++i) window_.field[i].assign(fields[i]);
        window_.daysSelected = !options_.months;
        window_.ResetResults();
        ClearState(state_);

        cmdCompute_Click(window_, state_);

        if (!window_.messages.empty()) ++failures_;
        if (!window_.output.empty()) {
            // The pane's text without its line ends, in runs between them.
            PutWithoutLineEnds(out_, window_.output);
        } else if (!window_.messages.empty()) {
            out_.Put("error: ");
            const std::string& text = window_.messages.front().text;
            for (size_t i = 0; i < text.size(); ++i) {
                const char c = text[i];
                if (c == '\r' || c == '\n') {
                    out_.Put(' ');
                    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
                } else {
                    out_.Put(c);
                }
            }
        }
        out_.Put('\n');
    }

    // A line longer than MaxBatchLine: one error line in its place.
    void LineTooLong() { LineError(TooLongMessage); }

    int Finish(bool readFailed) {
        if (readFailed) err_.Put("qvx: cannot read standard input\n");
        const bool outOk = out_.Flush();
        if (!outOk) err_.Put("qvx: cannot write standard output\n");
        err_.Flush();
        return (failures_ > 0 || readFailed || !outOk) ? 1 : 0;
    }

private:
    // A line that is not a computation: the reason on stderr and as the
    // line's output.
    void LineError(std::string_view message) {
        ++failures_;
        err_.Put("qvx: ");
        err_.Put(message);
        err_.Put('\n');
        out_.Put("error: ");
        out_.Put(message);
        out_.Put('\n');
    }

    const QvxOptions& options_;
    FdWriter out_;
    FdWriter err_;
    MemoryWindow window_;
    ComputeState state_;
    int64_t failures_ = 0;
};

}  // namespace

bool InitQvx(const QvxOptions& o, std::string& error) {
    static constexpr const char* FileName = "qvx.dat";
    const int32_t r = LoadProgramTextsAndTables(FileName);
    if (r <= 0) {
        error = ProgramTextLoadMessage(r, VisibleText(ExecutableFolder()) + "/" + FileName);
        return false;
    }
    strDateSep = o.dateSep;
    strThousSep = o.thousSep;
    intLanguage = o.language;
    if (!o.today.empty()) {
        const std::string today = o.today;
        SetLocalDateSource([today] { return today; });
    }
    return true;
}

int RunSingle(const QvxOptions& o, int outFd, int errFd) {
    FdWriter out(outFd);
    FdWriter err(errFd);
    MemoryWindow window;
    ConfigureWindow(window, o);
    window.field[0] = o.first;
    window.field[1] = o.diff;
    window.field[2] = o.second;
    window.onMessage = [&err](const ShownMessage& m) { PrintMessage(err, m); };
    ComputeState state;
    cmdCompute_Click(window, state);
    PutWithLf(out, window.output);
    const bool outOk = out.Flush();
    if (!outOk) err.Put("qvx: cannot write standard output\n");
    err.Flush();
    return (window.messages.empty() && outOk) ? 0 : 1;
}

int RunBatch(const QvxOptions& o, int inFd, int outFd, int errFd) {
    BatchRunner runner(o, outFd, errFd);
    LineReader reader(inFd);
    std::string_view line;
    for (;;) {
        const LineRead r = reader.Next(line);
        if (r == LineRead::End) break;
        if (r == LineRead::Line) runner.Line(line);
        else runner.LineTooLong();
    }
    return runner.Finish(reader.ReadFailed());
}
