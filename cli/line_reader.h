// Lines of a file descriptor, read in blocks of whole lines straight into
// the block's own buffer: memory stays the same however long the input or
// a line is. A line longer than MaxBatchLine is not held; it is reported as
// too long and its bytes are read past up to its LF.
#pragma once

#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>

// Far above any date text; a longer line is an error, not a computation.
inline constexpr size_t MaxBatchLine = size_t{1} << 16;  // 64 KiB, LF not counted

// Bytes asked of one read: a block holds the lines of one read (and the
// unfinished line before it), at most BlockLines of them, so that blocks
// stay small for the threads and so does what their lines write.
inline constexpr size_t BlockReadSize = size_t{1} << 15;  // 32 KiB
inline constexpr size_t BlockCapacity = MaxBatchLine + 1 + BlockReadSize;
inline constexpr size_t MaxBlockLines = 4096;

enum class LineRead {
    Line,     // line holds the next line without its LF
    TooLong,  // a line of more than MaxBatchLine bytes, skipped
    End,      // no more lines
};

// Whole lines as read: each ends in LF, but a last line at the end of the
// input may have none.
struct LineBlock {
    LineBlock() : bytes(new char[BlockCapacity]) {}
    std::unique_ptr<char[]> bytes;  // BlockCapacity bytes, allocated once
    size_t size = 0;                // the bytes of the lines
    bool tooLongAfter = false;      // one line longer than the bound follows them
};

// The lines of a block, one a call.
class BlockLines {
public:
    explicit BlockLines(const LineBlock& block)
        : data_(block.bytes.get()), size_(block.size), tooLongAfter_(block.tooLongAfter) {}
    // line stays valid while the block is not refilled.
    LineRead Next(std::string_view& line) {
        if (at_ < size_) {
            const char* const start = data_ + at_;
            const size_t rest = size_ - at_;
            const void* lf = std::memchr(start, '\n', rest);
            // Only a last line at the end of the input has no LF.
            const size_t length = lf ? size_t(static_cast<const char*>(lf) - start) : rest;
            at_ += lf ? length + 1 : length;
            if (length > MaxBatchLine) return LineRead::TooLong;
            line = std::string_view(start, length);
            return LineRead::Line;
        }
        if (tooLongAfter_) {
            tooLongAfter_ = false;
            return LineRead::TooLong;
        }
        return LineRead::End;
    }

private:
    const char* data_;
    size_t size_;
    size_t at_ = 0;
    bool tooLongAfter_;
};

class BlockReader {
public:
    // beforeWait runs before a read that would wait for input (nothing is
    // waiting on a pipe or a terminal): the batch writes out what it has
    // computed there, so that a line written into a pipe gets its answer
    // at once.
    explicit BlockReader(int fd, std::function<void()> beforeWait = {});

    // Fills block with the next lines (at least one and at most
    // MaxBlockLines, or a too-long line); false at the end of input. The
    // bytes read past the block's lines stay in its buffer until the next
    // call, which moves them to the front of its own block (the same block
    // or another): block's bytes past its size must stay as they are until
    // then. No read is made while whole lines are held.
    bool Next(LineBlock& block);
    // A read failed; the lines before the failure were given as usual.
    bool ReadFailed() const { return readFailed_; }

private:
    // One read into buffer at held; false at the end of input or on a
    // failed read.
    bool Read(char* buffer, size_t held, size_t room, size_t& got);
    // Reads past the rest of a too-long line up to and including its LF;
    // the bytes after it stay in buffer as the rest.
    void SkipRestOfLine(char* buffer);
    // Ends block after its first MaxBlockLines lines, or after the last LF
    // of the held bytes when there are fewer; the rest is kept for the next
    // block.
    void EndBlock(LineBlock& block, size_t held);

    int fd_;
    std::function<void()> beforeWait_;
    const char* tail_ = nullptr;  // the bytes after the last block's lines, in its buffer
    size_t tailSize_ = 0;
    bool tailHasLines_ = false;  // the rest holds an LF
    bool atEnd_ = false;
    bool readFailed_ = false;
};

// The lines one at a time, through one block.
class LineReader {
public:
    explicit LineReader(int fd) : reader_(fd), lines_(block_) {}
    // The next line (valid until the next call); a last line without LF
    // counts as a line.
    LineRead Next(std::string_view& line);
    bool ReadFailed() const { return reader_.ReadFailed(); }

private:
    BlockReader reader_;
    LineBlock block_;
    BlockLines lines_;
};
