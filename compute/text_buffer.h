// A text of a window held in memory (a field, the output pane): a growing
// buffer of bytes. Compute writes a line in many short pieces (" = ", a
// date, ", ", a weekday) and rewrites the fields with short texts, so a
// copy of a few bytes takes a few moves instead of a call into the
// library, and the buffer only grows. Up to 32 bytes are copied that way:
// the longest words of a line ("excluding 1st date") as well.
#pragma once

#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

class TextBuffer {
public:
    TextBuffer() = default;
    TextBuffer(const TextBuffer& other) { append(other.view()); }
    TextBuffer(TextBuffer&& other) noexcept { swap(other); }
    TextBuffer& operator=(const TextBuffer& other) {
        if (this != &other) {
            clear();
            append(other.view());
        }
        return *this;
    }
    TextBuffer& operator=(TextBuffer&& other) noexcept {
        swap(other);
        other.clear();
        return *this;
    }
    TextBuffer& operator=(std::string_view text) {
        clear();
        append(text);
        return *this;
    }
    TextBuffer& operator=(const char* text) { return *this = std::string_view(text); }
    TextBuffer& operator=(const std::string& text) { return *this = std::string_view(text); }
    TextBuffer& operator+=(std::string_view text) {
        append(text);
        return *this;
    }

    TextBuffer(std::string_view text) { append(text); }
    TextBuffer(const char* text) : TextBuffer(std::string_view(text)) {}

    std::string_view view() const { return {data_.get(), size_}; }
    operator std::string_view() const { return view(); }
    operator std::string() const { return std::string(view()); }
    const char* data() const { return data_.get(); }
    char* data() { return data_.get(); }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    char front() const { return data_.get()[0]; }
    char back() const { return data_.get()[size_ - 1]; }
    char operator[](size_t i) const { return data_.get()[i]; }
    char& operator[](size_t i) { return data_.get()[i]; }
    std::string substr(size_t from, size_t count = std::string_view::npos) const {
        return std::string(view().substr(from, count));
    }

    void clear() { size_ = 0; }
    void assign(std::string_view text) {
        size_ = 0;
        append(text);
    }
    // Drops the bytes from position from on.
    void erase(size_t from) {
        if (from < size_) size_ = from;
    }
    void reserve(size_t capacity) {
        if (capacity > capacity_) Reserve(capacity);
    }
    void push_back(char c) {
        if (size_ == capacity_) return AppendLong(std::string_view(&c, 1));
        data_.get()[size_++] = c;
    }
    void append(std::string_view text) {
        const size_t n = text.size();
        const size_t size = size_;
        if (n > 32 || n > capacity_ - size) return AppendLong(text);
        CopyShort(data_.get() + size, text.data(), n);
        size_ = size + n;
    }
    // Room for up to n more bytes, written in place at the pointer it
    // returns; Keep(k) then adds the first k of them (k <= n). A writer
    // fills the buffer directly instead of a local one that is copied.
    char* Room(size_t n) {
        if (n > capacity_ - size_) Reserve(size_ + n > 2 * capacity_ ? size_ + n : 2 * capacity_);
        return data_.get() + size_;
    }
    void Keep(size_t k) { size_ += k; }
    void swap(TextBuffer& other) noexcept {
        data_.swap(other.data_);
        std::swap(size_, other.size_);
        std::swap(capacity_, other.capacity_);
    }

    // Copies n bytes to a place of its own (the room of some buffer), the
    // short ones in a few moves.
    static void Copy(char* to, const char* from, size_t n) {
        if (n > 32) [[unlikely]]
            std::memcpy(to, from, n);
        else
            CopyShort(to, from, n);
    }

    friend bool operator==(const TextBuffer& a, std::string_view b) { return a.view() == b; }
    friend std::ostream& operator<<(std::ostream& os, const TextBuffer& text);

private:
    // Up to 32 bytes in at most four moves of two to sixteen bytes, each
    // source read before anything is written.
    static void CopyShort(char* to, const char* from, size_t n) {
        if (n > 16) {  // two moves of 16 that may overlap
            char a[16], b[16];
            std::memcpy(a, from, 16);
            std::memcpy(b, from + n - 16, 16);
            std::memcpy(to, a, 16);
            std::memcpy(to + n - 16, b, 16);
        } else if (n >= 8) {  // two moves of 8 that may overlap
            uint64_t a, b;
            std::memcpy(&a, from, 8);
            std::memcpy(&b, from + n - 8, 8);
            std::memcpy(to, &a, 8);
            std::memcpy(to + n - 8, &b, 8);
        } else if (n >= 4) {
            uint32_t a, b;
            std::memcpy(&a, from, 4);
            std::memcpy(&b, from + n - 4, 4);
            std::memcpy(to, &a, 4);
            std::memcpy(to + n - 4, &b, 4);
        } else if (n >= 2) {  // the blanks, commas and line ends between the pieces of a line
            uint16_t a, b;
            std::memcpy(&a, from, 2);
            std::memcpy(&b, from + n - 2, 2);
            std::memcpy(to, &a, 2);
            std::memcpy(to + n - 2, &b, 2);
        } else if (n == 1) {
            to[0] = from[0];
        }
    }
    // The appends that need a library call or more room, out of line so
    // that the short ones save no registers. text may lie in this buffer.
    [[gnu::noinline]] void AppendLong(std::string_view text);
    [[gnu::noinline]] void Reserve(size_t capacity);

    std::unique_ptr<char[]> data_;
    size_t size_ = 0;
    size_t capacity_ = 0;
};
