// qvx --batch on any standard input: byte 0 picks the two fields' forms,
// byte 1 the date format, the separators and the language, byte 2 the check
// boxes, days or months and the field to clear; the rest is the input
// (first TAB difference TAB second, one computation a line). Every input
// line gives exactly one output line, whatever it holds.
#include "calendar/date_record.h"
#include "cli/options.h"
#include "cli/run.h"
#include "text/translation.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_options.h"

#include <sys/mman.h>
#include <unistd.h>

#include <string>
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

    Replace(in, data + 3, size - 3);
    FUZZ_CHECK(ftruncate(out, 0) == 0 && lseek(out, 0, SEEK_SET) == 0);
    FUZZ_CHECK(ftruncate(err, 0) == 0 && lseek(err, 0, SEEK_SET) == 0);
    const int status = RunBatch(o, in, out, err);
    FUZZ_CHECK(status == 0 || status == 1);

    size_t lines = 0;
    for (size_t i = 3; i < size; ++i) lines += data[i] == '\n';
    if (size > 3 && data[size - 1] != '\n') ++lines;
    const off_t written = lseek(out, 0, SEEK_END);
    FUZZ_CHECK(written >= 0);
    std::vector<char> text(static_cast<size_t>(written));
    FUZZ_CHECK(pread(out, text.data(), text.size(), 0) == written);
    size_t outLines = 0;
    for (char c : text) outLines += c == '\n';
    FUZZ_CHECK(outLines == lines);
    return 0;
}
