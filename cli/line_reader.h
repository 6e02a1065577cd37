// Lines of a file descriptor through one fixed buffer: memory stays the
// same however long a line is. A line longer than MaxBatchLine is not held;
// it is reported as too long and its bytes are read past up to its LF.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// Far above any date text; a longer line is an error, not a computation.
inline constexpr size_t MaxBatchLine = size_t{1} << 16;  // 64 KiB, LF not counted

enum class LineRead {
    Line,     // line holds the next line without its LF (valid until the next call)
    TooLong,  // a line of more than MaxBatchLine bytes, skipped
    End,      // no more lines: end of input, or a read failed (see ReadFailed)
};

class LineReader {
public:
    explicit LineReader(int fd);

    // The next line; a last line without LF counts as a line.
    LineRead Next(std::string_view& line);
    // A read failed; the lines before the failure were given as usual.
    bool ReadFailed() const { return readFailed_; }

private:
    // Appends one read to the buffer; false at the end of input or on a
    // failed read.
    bool Fill();
    // Drops the rest of a too-long line up to and including its LF.
    void SkipRestOfLine();

    int fd_;
    std::vector<char> buffer_;
    size_t begin_ = 0;    // first byte not yet given out
    size_t end_ = 0;      // end of the bytes read
    size_t scanned_ = 0;  // bytes from begin_ known to hold no LF
    bool atEnd_ = false;
    bool readFailed_ = false;
};
