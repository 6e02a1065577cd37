// The program text library: `lt` loads a numbered text file once, `gt`
// hands out one text by number and language.
//
// File format (the one place it is described)
// -------------------------------------------
// A program text file is plain UTF-8 text, one record per line. Lines end
// in LF or CR LF; a UTF-8 byte order mark at the very start is skipped.
//
//   # a comment            a line whose first non-blank character is '#'
//                          (blank lines are ignored as well)
//   13 en ISO week dates   an entry: number, language, text
//   13 de ISO-Wochendaten
//   13 es Fechas de semana ISO
//   40 en ~                "~" stands for an empty text
//
// - number: 1 to 5 decimal digits, value 1 to 32767.
// - language: the code of a language of text/languages.h ("en" index 0,
//   "de" 1, "es" 2), lower case, separated from the number by blanks or
//   tabs.
// - text: everything after the blanks that follow the language, with
//   trailing blanks removed. Leading blanks of an entry line are allowed.
//   No escapes: a text is one line. At most 1024 bytes of UTF-8 (the size of
//   the buffer the program hands to `gt`).
// - Every pair of number and language appears once.
//
// Limits: a file holds at most 500 lines (blank lines and comments count)
// and at most 1 MiB. The per-line results below can carry line numbers 1 to
// 500 only, so the line limit makes every line-numbered result exact; a file
// beyond either limit is "too much text" (-3). Reading stops at 1 MiB + 1
// byte, so neither a huge file nor a single huge line is ever held whole.
//
// Results of lt, checked line by line from the top, the first fault wins:
//   > 0      the number of texts loaded
//     0      the file holds no entry (only comments and blank lines)
//    -1      the file cannot be opened (also a path with a NUL in it)
//    -2      memory exhausted while building the table
//    -3      too much text (over 500 lines or over 1 MiB)
//    -4      the text is unusable: not UTF-8, a control character other than
//            tab, a lone CR, or a line that is neither comment nor entry
//            (bad number, unknown language)
//    -5      bad arguments (no path, or flags other than 0)
//    -6      the file is empty (0 bytes)
//    -7      a read error (for example the path is a folder)
//    -8      memory exhausted while reading the file
//   -(500+N)   missing text at line N: a number with nothing after it, or a
//              number and language with no text
//   -(1000+N)  text too long at line N (over 1024 bytes)
//   -(1500+N)  number and language already given on an earlier line; N is
//              the line of the repeat
// A failed load leaves no texts loaded; a successful one replaces the texts
// of an earlier load.

#include "text/text_library.h"

#include "calendar/text_utils.h"
#include "text/languages.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <new>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr size_t kMaxFileBytes = size_t{1} << 20;
constexpr int32_t kMaxLines = 500;
constexpr size_t kMaxTextBytes = 1024;
constexpr int32_t kMaxNumber = 32767;
constexpr int32_t kLanguages = LanguageCount;

constexpr int32_t kNothingRead = 0;
constexpr int32_t kCannotOpen = -1;
constexpr int32_t kTableMemory = -2;
constexpr int32_t kTooMuchText = -3;
constexpr int32_t kUnusable = -4;
constexpr int32_t kBadArguments = -5;
constexpr int32_t kEmptyFile = -6;
constexpr int32_t kReadError = -7;
constexpr int32_t kReadMemory = -8;

// Bytes for the read to fill, nothing zeroed first; from operator new like
// every other allocation of the library.
struct FreeBytes {
    void operator()(char* p) const { ::operator delete(p); }
};
using Bytes = std::unique_ptr<char, FreeBytes>;
Bytes NewBytes(size_t size) { return Bytes(static_cast<char*>(::operator new(size))); }

// The loaded file and, sorted by key, where each of its texts stands in
// it: one allocation for the file and one for the list, nothing a text.
struct Entry {
    int32_t key;
    uint32_t offset;
    uint32_t length;
};
struct TextTable {
    Bytes file;
    std::vector<Entry> entries;
};

TextTable loadedTexts;

int32_t Key(int32_t number, int32_t language) { return number * kLanguages + language; }

// Closes the descriptor on every way out of lt.
struct FileCloser {
    int fd;
    ~FileCloser() {
        if (fd >= 0) ::close(fd);
    }
};

// Reads at most kMaxFileBytes + 1 bytes into contents, which gets the
// bytes read as its size. Returns 0 or an lt result.
int32_t ReadBounded(int fd, Bytes& contents, size_t& size) {
    // A regular file is read in one go into a buffer of its size (and one
    // byte more, to see the end); anything else into a buffer that starts
    // at 64 KiB and doubles.
    constexpr size_t kLimit = kMaxFileBytes + 1;
    size_t capacity = 64 * 1024;
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 0)
        capacity = size_t(std::min<uint64_t>(uint64_t(st.st_size) + 1, kLimit));
    contents = NewBytes(capacity);
    size = 0;
    while (size < kLimit) {
        if (size == capacity) {
            const size_t larger = std::min(capacity * 2, kLimit);
            Bytes grown = NewBytes(larger);
            std::memcpy(grown.get(), contents.get(), size);
            contents = std::move(grown);
            capacity = larger;
        }
        const ssize_t got = ::read(fd, contents.get() + size, capacity - size);
        if (got < 0) {
            if (errno == EINTR) continue;
            return kReadError;
        }
        if (got == 0) return 0;
        size += static_cast<size_t>(got);
    }
    return 0;
}

// Strict UTF-8 check (no overlong forms, no surrogates, nothing above
// U+10FFFF) that also refuses control characters other than tab.
bool IsCleanUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        // Eight bytes at a time while they are printable ASCII (no high
        // bit, none below 0x20, no DEL); a tab or any other byte goes the
        // byte by byte way below.
        constexpr uint64_t kOnes = 0x0101010101010101u, kHighs = 0x8080808080808080u;
        while (s.size() - i >= 8) {
            uint64_t w;
            std::memcpy(&w, s.data() + i, 8);
            const uint64_t below20 = (w - 0x20 * kOnes) & ~w;
            const uint64_t del = w ^ (0x7F * kOnes);
            const uint64_t isDel = (del - kOnes) & ~del;
            if (((w | below20 | isDel) & kHighs) != 0) break;
            i += 8;
        }
        if (i == s.size()) break;
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            if ((c < 0x20 && c != '\t') || c == 0x7F) return false;
            ++i;
            continue;
        }
        size_t extra;
        uint32_t cp;
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (s.size() - i <= extra) return false;
        for (size_t k = 1; k <= extra; ++k) {
            const unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if ((extra == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
            (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
            return false;
        i += extra + 1;
    }
    return true;
}

// Reads one line (without its line end) of file into entries. Returns 0
// when the line is fine, else the lt result for it.
int32_t ParseLine(std::string_view line, int32_t lineNumber, const char* file, std::vector<Entry>& entries) {
    if (!IsCleanUtf8(line)) return kUnusable;
    line = TrimView(line, TrimOf::Blanks);
    if (line.empty() || line.front() == '#') return 0;

    size_t pos = 0;
    int32_t number = 0;
    while (pos < line.size() && pos < 6 && IsDigit(line[pos])) {
        number = number * 10 + (line[pos] - '0');
        ++pos;
    }
    if (pos == 0 || pos > 5 || number < 1 || number > kMaxNumber) return kUnusable;
    if (pos == line.size()) return -(500 + lineNumber);
    if (!IsBlank(line[pos])) return kUnusable;
    std::string_view rest = TrimView(line.substr(pos), TrimOf::Blanks);

    size_t codeEnd = 0;
    while (codeEnd < rest.size() && !IsBlank(rest[codeEnd])) ++codeEnd;
    const int32_t language = LanguageOfCode(rest.substr(0, codeEnd));
    if (language < 0) return kUnusable;
    const std::string_view text = TrimView(rest.substr(codeEnd), TrimOf::Blanks);
    if (text.empty()) return -(500 + lineNumber);
    if (text.size() > kMaxTextBytes) return -(1000 + lineNumber);

    const int32_t key = Key(number, language);
    const auto at = std::lower_bound(entries.begin(), entries.end(), key,
                                     [](const Entry& e, int32_t k) { return e.key < k; });
    if (at != entries.end() && at->key == key) return -(1500 + lineNumber);
    entries.insert(at, Entry{key, uint32_t(text.data() - file), uint32_t(text.size())});
    return 0;
}

// Splits the file into lines and fills entries. Returns the lt result.
int32_t ParseFile(std::string_view contents, std::vector<Entry>& entries) {
    const char* file = contents.data();
    if (contents.substr(0, 3) == "\xEF\xBB\xBF") contents.remove_prefix(3);
    int32_t lineNumber = 0;
    while (!contents.empty()) {
        if (++lineNumber > kMaxLines) return kTooMuchText;
        const std::string_view line = TakeLine(contents, LineEnds::LfOrCrLf);
        if (const int32_t r = ParseLine(line, lineNumber, file, entries); r != 0) return r;
    }
    return entries.empty() ? kNothingRead : static_cast<int32_t>(entries.size());
}

}  // namespace

int32_t lt(const char* path, int32_t flags) {
    loadedTexts = TextTable{};
    if (path == nullptr || flags != 0) return kBadArguments;

    const FileCloser file{::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (file.fd < 0) return kCannotOpen;
    // Opened without blocking so that a FIFO without writer cannot hang the
    // start-up; reads may block as usual.
    const int fl = ::fcntl(file.fd, F_GETFL);
    if (fl != -1) ::fcntl(file.fd, F_SETFL, fl & ~O_NONBLOCK);

    TextTable table;
    size_t size = 0;
    try {
        if (const int32_t r = ReadBounded(file.fd, table.file, size); r != 0) return r;
    } catch (const std::bad_alloc&) {
        return kReadMemory;
    }
    if (size == 0) return kEmptyFile;
    if (size > kMaxFileBytes) return kTooMuchText;

    try {
        // A text a line at most, and never more lines than the limit.
        const std::string_view contents(table.file.get(), size);
        size_t lines = 1;
        for (const char* at = contents.data(); lines < size_t(kMaxLines); ++lines) {
            at = static_cast<const char*>(std::memchr(at, '\n', size_t(contents.data() + size - at)));
            if (at == nullptr) break;
            ++at;
        }
        table.entries.reserve(lines);
        const int32_t r = ParseFile(contents, table.entries);
        if (r > 0) loadedTexts = std::move(table);
        return r;
    } catch (const std::bad_alloc&) {
        return kTableMemory;
    }
}

int32_t gt(int32_t number, int32_t language, char* buffer, int32_t size, int32_t mode) {
    if (mode != 1 || number < 1 || number > kMaxNumber || language < 0 || language >= kLanguages) return 0;
    const std::vector<Entry>& entries = loadedTexts.entries;
    const int32_t key = Key(number, language);
    const auto found = std::lower_bound(entries.begin(), entries.end(), key,
                                        [](const Entry& e, int32_t k) { return e.key < k; });
    if (found == entries.end() || found->key != key) return 0;
    const std::string_view text(loadedTexts.file.get() + found->offset, found->length);
    const int32_t length = static_cast<int32_t>(text.size());  // at most 1024
    if (buffer == nullptr || size < length) {
        if (buffer != nullptr && size > 0) buffer[0] = '\0';
        return -length;
    }
    std::memcpy(buffer, text.data(), text.size());
    if (length < size) buffer[length] = '\0';
    return length;
}
