// Lines of a file descriptor, read in blocks of whole lines straight into
// the block's own buffer: memory stays the same however long the input or
// a line is. A line longer than MaxBatchLine is not held; it is reported as
// too long and its bytes are read past up to its LF.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "cli/byte_scan.h"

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

// Where the first three TABs of a line are: a batch line holds at most
// three fields, and a third TAB starts a fourth. A TAB the line lacks is
// at its length.
struct LineTabs {
    size_t first = 0;
    size_t second = 0;
    size_t third = 0;
};

// The lines of a block, one a call.
class BlockLines {
public:
    explicit BlockLines(const LineBlock& block)
        : data_(block.bytes.get()), size_(block.size), tooLongAfter_(block.tooLongAfter) {}
    // line stays valid while the block is not refilled.
    LineRead Next(std::string_view& line) {
        LineTabs tabs;
        return Next(line, tabs);
    }
    // The same, with the line's first TABs, found in the same pass as its LF.
    LineRead Next(std::string_view& line, LineTabs& tabs) {
        if (at_ >= size_) {
            if (!tooLongAfter_) return LineRead::End;
            tooLongAfter_ = false;
            return LineRead::TooLong;
        }
        const char* const start = data_ + at_;
        const size_t rest = size_ - at_;
        // Sixteen bytes at a time, up to those that hold the LF or the
        // block's last byte (only a last line at the end of the input has no
        // LF).
        LfTabMask m = Masks(start, rest);
        size_t length;
        if (m.lf != 0 || rest <= 16) {
            // The line ends in its first sixteen bytes.
            const unsigned end = m.lf != 0 ? Ctz(m.lf) : unsigned(rest);
            tabs = FirstTabs(0, m.tab, end);
            length = end;
        } else {
            // The TABs of each next sixteen bytes join those before.
            tabs = FirstTabs(0, m.tab, 16);
            size_t i = 16;
            for (;; i += 16) {
                m = Masks(start + i, rest - i);
                if (m.lf != 0 || rest - i <= 16) break;
                MoreTabs(tabs, FirstTabs(i, m.tab, 16), i);
            }
            const unsigned end = m.lf != 0 ? Ctz(m.lf) : unsigned(rest - i);
            MoreTabs(tabs, FirstTabs(i, m.tab, end), i);
            length = i + end;
        }
        at_ += length + (m.lf != 0);
        if (length > MaxBatchLine) return LineRead::TooLong;
        line = std::string_view(start, length);
        return LineRead::Line;
    }

private:
    // The masks of the bytes at p, of which left remain in the block: no
    // byte past the block is read.
    static LfTabMask Masks(const char* p, size_t left) {
        return left >= 16 ? LfTabMask16(p) : LfTabMaskShort(p, left);
    }

    // The place of the lowest bit set in mask, not 0.
    static unsigned Ctz(uint32_t mask) { return unsigned(std::countr_zero(mask)); }

    // The first three TABs of mask, bit k at from + k, below bit stop (the
    // end of the bytes searched); from + stop for each one missing. No loop.
    static LineTabs FirstTabs(size_t from, uint32_t mask, unsigned stop) {
        const uint32_t end = uint32_t{1} << stop;  // set again at each step: bits past it do not count
        const size_t a = from + Ctz(mask | end);
        mask &= mask - 1;
        const size_t b = from + Ctz(mask | end);
        mask &= mask - 1;
        return {a, b, from + Ctz(mask | end)};
    }

    // Adds the TABs of the bytes from from on to those of the bytes before:
    // a place at from or past it holds none yet.
    static void MoreTabs(LineTabs& tabs, const LineTabs& more, size_t from) {
        if (tabs.first >= from) {
            tabs = more;
        } else if (tabs.second >= from) {
            tabs.second = more.first;
            tabs.third = more.second;
        } else if (tabs.third >= from) {
            tabs.third = more.first;
        }
    }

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
    // at once. When it returns false no more is read: the input ends there
    // (the batch's output cannot be written any more).
    explicit BlockReader(int fd, std::function<bool()> beforeWait = {});

    // Fills block with the next lines (at least one and at most
    // MaxBlockLines, or a too-long line); false at the end of input. The
    // bytes read past the block's lines stay in its buffer until the next
    // call, which moves them to the front of its own block (the same block
    // or another): block's bytes past its size must stay as they are until
    // then. No read is made while whole lines are held.
    bool Next(LineBlock& block);
    // A read failed; the lines before the failure were given as usual.
    bool ReadFailed() const { return readFailed_; }
    // Whether more input was at hand after the last block: whole lines held
    // already, or a read for that block that filled all the room it was
    // given (a file, or a pipe that its writer keeps full).
    bool MoreAtHand() const { return tailHasLines_ || lastReadFull_; }
    // The bytes read so far, and of them those held for the next block.
    uint64_t BytesRead() const { return bytesRead_; }
    size_t BytesHeld() const { return tailSize_; }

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
    std::function<bool()> beforeWait_;
    bool neverWaits_;  // a regular file: no read waits, none is polled for
    const char* tail_ = nullptr;  // the bytes after the last block's lines, in its buffer
    size_t tailSize_ = 0;
    bool tailHasLines_ = false;  // the rest holds an LF
    bool lastReadFull_ = false;
    uint64_t bytesRead_ = 0;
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
