#include "cli/line_reader.h"

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace {

static_assert(BlockCapacity >= MaxBatchLine + 1 + BlockReadSize,
              "a line of the bound, one more byte and a whole read must fit");

// Whether a read of fd would wait: nothing to read and no end or error to
// report. A descriptor poll cannot tell about counts as one that waits.
bool ReadWouldWait(int fd) {
    pollfd p{fd, POLLIN, 0};
    for (;;) {
        const int r = ::poll(&p, 1, 0);
        if (r >= 0) return r == 0;
        if (errno != EINTR) return true;
    }
}

// Whether fd is a regular file, whose reads never wait (a poll would
// always find it readable, one call a block for nothing).
bool IsRegularFile(int fd) {
    struct stat st {};
    return fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

BlockReader::BlockReader(int fd, std::function<bool()> beforeWait)
    : fd_(fd), beforeWait_(std::move(beforeWait)), neverWaits_(IsRegularFile(fd)) {}

bool BlockReader::Read(char* buffer, size_t held, size_t room, size_t& got) {
    lastReadFull_ = false;
    if (atEnd_) return false;
    if (beforeWait_ && !neverWaits_ && ReadWouldWait(fd_) && !beforeWait_()) {
        atEnd_ = true;
        return false;
    }
    for (;;) {
        const ssize_t n = ::read(fd_, buffer + held, room);
        if (n > 0) {
            got = size_t(n);
            lastReadFull_ = got == room;
            bytesRead_ += got;
            return true;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) readFailed_ = true;
        atEnd_ = true;
        return false;
    }
}

void BlockReader::SkipRestOfLine(char* buffer) {
    size_t got = 0;
    while (Read(buffer, 0, BlockCapacity, got)) {
        const void* lf = std::memchr(buffer, '\n', got);
        if (lf) {
            const size_t after = size_t(static_cast<const char*>(lf) - buffer) + 1;
            tail_ = buffer + after;
            tailSize_ = got - after;
            tailHasLines_ = tailSize_ > 0 && std::memchr(tail_, '\n', tailSize_);
            return;
        }
    }
}

void BlockReader::EndBlock(LineBlock& block, size_t held) {
    char* const buffer = block.bytes.get();
    // Counted first: a block of fewer lines than the bound ends at its last LF.
    const size_t lines = CountLfs(buffer, held);
    size_t end = 0;  // just after the block's last LF
    if (lines <= MaxBlockLines) {
        end = size_t(static_cast<const char*>(memrchr(buffer, '\n', held)) - buffer) + 1;
    } else {
        for (size_t n = 0; n < MaxBlockLines; ++n)
            end = size_t(static_cast<const char*>(std::memchr(buffer + end, '\n', held - end)) - buffer) + 1;
    }
    block.size = end;
    tail_ = buffer + end;
    tailSize_ = held - end;
    tailHasLines_ = lines > MaxBlockLines;
}

bool BlockReader::Next(LineBlock& block) {
    char* const buffer = block.bytes.get();
    block.size = 0;
    block.tooLongAfter = false;
    lastReadFull_ = false;  // a block of the lines held already reads nothing
    size_t held = tailSize_;
    if (held > 0 && tail_ != buffer) std::memmove(buffer, tail_, held);
    tail_ = nullptr;
    tailSize_ = 0;
    if (tailHasLines_) {
        tailHasLines_ = false;
        EndBlock(block, held);
        return true;
    }
    // The bytes held are one unfinished line: they hold no LF.
    for (;;) {
        if (held > MaxBatchLine) {
            SkipRestOfLine(buffer);
            block.tooLongAfter = true;
            return true;
        }
        size_t got = 0;
        if (!Read(buffer, held, BlockReadSize, got)) {
            block.size = held;  // a last line without LF, if any
            return held > 0;
        }
        const bool lf = std::memchr(buffer + held, '\n', got) != nullptr;
        held += got;
        if (lf) {
            EndBlock(block, held);
            return true;
        }
    }
}

LineRead LineReader::Next(std::string_view& line) {
    for (;;) {
        const LineRead r = lines_.Next(line);
        if (r != LineRead::End) return r;
        if (!reader_.Next(block_)) return LineRead::End;
        lines_ = BlockLines(block_);
    }
}
