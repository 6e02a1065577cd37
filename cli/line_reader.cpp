#include "cli/line_reader.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// Room for a whole line of the bound and as much again for each read.
constexpr size_t BufferSize = 2 * MaxBatchLine;
static_assert(BufferSize > MaxBatchLine + 1, "a line of the bound and one more byte must fit");

}  // namespace

LineReader::LineReader(int fd) : fd_(fd), buffer_(BufferSize) {}

bool LineReader::Fill() {
    if (begin_ == end_) {
        begin_ = end_ = 0;
    } else if (buffer_.size() - end_ < MaxBatchLine) {
        // The unfinished line (at most MaxBatchLine bytes) moves to the front.
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    for (;;) {
        const ssize_t n = ::read(fd_, buffer_.data() + end_, buffer_.size() - end_);
        if (n > 0) {
            end_ += static_cast<size_t>(n);
            return true;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) readFailed_ = true;
        return false;
    }
}

void LineReader::SkipRestOfLine() {
    for (;;) {
        begin_ = end_ = 0;
        scanned_ = 0;
        if (atEnd_ || !Fill()) {
            atEnd_ = true;  // the line ended with the input
            return;
        }
        const void* nl = std::memchr(buffer_.data(), '\n', end_);
        if (nl) {
            begin_ = static_cast<size_t>(static_cast<const char*>(nl) - buffer_.data()) + 1;
            return;
        }
    }
}

LineRead LineReader::Next(std::string_view& line) {
    for (;;) {
        const char* const start = buffer_.data() + begin_;
        const size_t held = end_ - begin_;
        const void* nl = std::memchr(start + scanned_, '\n', held - scanned_);
        if (nl) {
            const size_t length = static_cast<size_t>(static_cast<const char*>(nl) - start);
            begin_ += length + 1;
            scanned_ = 0;
            if (length > MaxBatchLine) return LineRead::TooLong;
            line = std::string_view(start, length);
            return LineRead::Line;
        }
        scanned_ = held;
        if (held > MaxBatchLine) {
            SkipRestOfLine();
            return LineRead::TooLong;
        }
        if (atEnd_) {
            if (held == 0) return LineRead::End;
            begin_ = end_;
            scanned_ = 0;
            line = std::string_view(start, held);
            return LineRead::Line;
        }
        if (!Fill()) atEnd_ = true;
    }
}
