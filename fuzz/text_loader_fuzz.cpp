// The program text loader lt on any file contents, then gt for every text
// number the input mentions and a few fixed ones, in every language, into
// buffers of exactly the size passed (so AddressSanitizer sees any write
// beyond them). A load that fails leaves no texts; a text handed out fits
// its buffer and is never longer than the library's 1024-byte limit.
#include "fuzz/fuzz_check.h"
#include "text/languages.h"
#include "text/text_library.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// The input as a file: an anonymous in-memory file reached through its
// descriptor's path, so no disk is touched.
int InputFile() {
    static const int fd = memfd_create("lt-input", 0);
    return fd;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const int fd = InputFile();
    FUZZ_CHECK(fd >= 0);
    FUZZ_CHECK(ftruncate(fd, 0) == 0);
    size_t done = 0;
    while (done < size) {
        const ssize_t n = pwrite(fd, data + done, size - done, off_t(done));
        FUZZ_CHECK(n > 0);
        done += size_t(n);
    }
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    const int32_t r = lt(path.c_str(), 0);

    // Numbers to ask for: those at the start of each line, and a few fixed.
    std::vector<int32_t> numbers = {0, 1, 13, 310, 32767, 32768, -1};
    const std::string_view text = AsText(data, size);
    for (size_t pos = 0; pos < text.size() && numbers.size() < 64;) {
        size_t i = pos;
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        int32_t n = 0;
        size_t digits = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9' && digits < 6) {
            n = n * 10 + (text[i] - '0');
            ++i;
            ++digits;
        }
        if (digits > 0) numbers.push_back(n);
        const size_t nl = text.find('\n', pos);
        if (nl == std::string_view::npos) break;
        pos = nl + 1;
    }

    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    int32_t found = 0;
    for (int32_t number : numbers) {
        for (int32_t language = -1; language <= LanguageCount; ++language) {
            for (int32_t bufferSize : {1024, 7, 1}) {
                std::unique_ptr<char[]> buffer(new char[size_t(bufferSize)]);
                const int32_t n = gt(number, language, buffer.get(), bufferSize, 1);
                FUZZ_CHECK(n <= 1024 && n >= -1024);
                if (r <= 0) FUZZ_CHECK(n == 0);
                if (n > 0) {
                    FUZZ_CHECK(n <= bufferSize);
                    if (bufferSize == 1024) ++found;
                }
            }
        }
    }
    if (r > 0) FUZZ_CHECK(found <= r);
    return 0;
}
