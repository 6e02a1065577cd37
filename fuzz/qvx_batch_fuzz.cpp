// qvx --batch on any standard input: byte 0 picks the two fields' forms,
// byte 1 the date format, the separators and the language, byte 2 the check
// boxes, days or months and the field to clear (its bit 7 asks for one long
// line, below); the rest is the input (first TAB difference TAB second, one
// computation a line). Every input line gives exactly one output line,
// whatever it holds, and that line is the too-long error exactly when the
// input line is longer than the bound; a line answered holds no difference
// or date that qvx refuses as misread. The same input on three jobs gives
// the same output, messages and exit status byte for byte.
#include "calendar/date_record.h"
#include "cli/field_check.h"
#include "cli/line_reader.h"
#include "cli/options.h"
#include "cli/run.h"
#include "text/translation.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_options.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

int MemoryFile(const char* name) {
    const int fd = memfd_create(name, 0);
    FUZZ_CHECK(fd >= 0);
    return fd;
}

void Replace(int fd, const uint8_t* data, size_t size) {
    FUZZ_CHECK(ftruncate(fd, 0) == 0);
    size_t done = 0;
    while (done < size) {
        const ssize_t n = pwrite(fd, data + done, size - done, off_t(done));
        FUZZ_CHECK(n > 0);
        done += size_t(n);
    }
    FUZZ_CHECK(lseek(fd, 0, SEEK_SET) == 0);
}

// Long-line inputs: byte 0 of the input picks a length near the bound, near
// twice or three times it (the reader's buffer) or near 1 MiB, byte 1 the
// line that is stretched to it (its own bytes repeated, "7" for an empty
// line); the lines before it move it to other places of a read.
std::string Stretched(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    if (text.size() < 2) return text;
    static const size_t bases[4] = {MaxBatchLine, 2 * MaxBatchLine, 3 * MaxBatchLine, size_t(1) << 20};
    const size_t length = bases[uint8_t(text[0]) >> 6] - 32 + (uint8_t(text[0]) & 63);
    size_t line = uint8_t(text[1]);
    text.erase(0, 2);
    size_t begin = 0;
    const size_t lines = size_t(std::count(text.begin(), text.end(), '\n')) + 1;
    for (line %= lines; line > 0; --line) begin = text.find('\n', begin) + 1;
    const size_t end = std::min(text.find('\n', begin), text.size());
    std::string unit = text.substr(begin, end - begin);
    if (unit.empty()) unit = "7";
    std::string longLine;
    longLine.reserve(length);
    while (longLine.size() < length) longLine.append(unit, 0, length - longLine.size());
    return text.replace(begin, end - begin, longLine);
}

// RunBatch into emptied out and err.
int RunBatchInto(const QvxOptions& o, int in, int out, int err) {
    FUZZ_CHECK(ftruncate(out, 0) == 0 && lseek(out, 0, SEEK_SET) == 0);
    FUZZ_CHECK(ftruncate(err, 0) == 0 && lseek(err, 0, SEEK_SET) == 0);
    return RunBatch(o, in, out, err);
}

std::string Contents(int fd) {
    const off_t size = lseek(fd, 0, SEEK_END);
    FUZZ_CHECK(size >= 0);
    std::string text(static_cast<size_t>(size), '\0');
    FUZZ_CHECK(pread(fd, text.data(), text.size(), 0) == size);
    return text;
}

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t lf = text.find('\n');
        lines.push_back(text.substr(0, lf));
        if (lf == std::string_view::npos) break;
        text.remove_prefix(lf + 1);
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const int in = MemoryFile("qvx-in");
    static const int out = MemoryFile("qvx-out");
    static const int err = MemoryFile("qvx-err");
    static const bool ready = [] {
        QvxOptions o;
        o.today = "2024-05-17";
        std::string error;
        FUZZ_CHECK(InitQvx(o, error));
        return true;
    }();
    (void)ready;
    if (size < 3) return 0;
    QvxOptions o;
    o.batch = true;
    o.compute = FuzzedOptions(data);
    SetFuzzedModuleOptions(data);
    o.months = ((data[2] >> 4) & 1) != 0;
    o.clear = FuzzedClearChoice(data);

    const std::string input = (data[2] & 0x80)
                                  ? Stretched(data + 3, size - 3)
                                  : std::string(reinterpret_cast<const char*>(data + 3), size - 3);
    Replace(in, reinterpret_cast<const uint8_t*>(input.data()), input.size());
    o.jobs = 1;
    const int status = RunBatchInto(o, in, out, err);
    FUZZ_CHECK(status == 0 || status == 1);
    const std::string text = Contents(out);
    const std::string messages = Contents(err);

    FUZZ_CHECK(lseek(in, 0, SEEK_SET) == 0);
    o.jobs = 3;
    FUZZ_CHECK(RunBatchInto(o, in, out, err) == status);
    FUZZ_CHECK(Contents(out) == text);
    FUZZ_CHECK(Contents(err) == messages);

    FUZZ_CHECK(text.empty() || text.back() == '\n');
    const std::vector<std::string_view> inLines = Lines(input), outLines = Lines(text);
    FUZZ_CHECK(outLines.size() == inLines.size());
    // qvx's own message, in the interface language the options chose.
    const std::string TooLong =
        "error: " + std::string(TranslateOrEnglish("The line is too long: a line holds at most 65536 bytes.",
                                                   o.compute.language));
    const std::string_view OutOfRange = TranslateOrEnglish("Out of Range", o.compute.language);
    bool anyTooLong = false;
    for (size_t i = 0; i < inLines.size(); ++i) {
        const bool tooLong = inLines[i].size() > MaxBatchLine;
        FUZZ_CHECK((outLines[i] == TooLong) == tooLong);
        anyTooLong |= tooLong;
        // A line answered (not an error, nor a result out of range, which
        // keeps its line beside its message) holds no field qvx refuses.
        if (!tooLong && !outLines[i].empty() && outLines[i].substr(0, 7) != "error: " &&
            outLines[i].find(OutOfRange) == std::string_view::npos) {
            std::string_view line = inLines[i];
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            const size_t a = std::min(line.find('\t'), line.size());
            const size_t b = a < line.size() ? std::min(line.find('\t', a + 1), line.size()) : line.size();
            QvxFields fields{line.substr(0, a),
                             line.substr(std::min(a + 1, b), b - std::min(a + 1, b)),
                             line.substr(std::min(b + 1, line.size())),
                             o.compute.intFirstCal,
                             o.compute.intSecondCal,
                             o.months,
                             o.clear};
            FUZZ_CHECK(!RefusedField(fields));
        }
    }
    FUZZ_CHECK(!anyTooLong || status == 1);
    return 0;
}
