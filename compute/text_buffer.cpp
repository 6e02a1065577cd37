#include "compute/text_buffer.h"

#include <ostream>

void TextBuffer::AppendLong(std::string_view text) {
    const size_t n = text.size();
    if (n > capacity_ - size_) {
        size_t grown = capacity_ < 64 ? 64 : capacity_ * 2;
        if (grown - size_ < n) grown = size_ + n;
        std::unique_ptr<char[]> bigger(new char[grown]);
        if (size_ > 0) std::memcpy(bigger.get(), data_.get(), size_);
        // The old buffer is still there, in case text lies in it.
        if (n > 0) std::memcpy(bigger.get() + size_, text.data(), n);
        data_.swap(bigger);
        capacity_ = grown;
    } else if (n > 0) {
        std::memmove(data_.get() + size_, text.data(), n);
    }
    size_ += n;
}

void TextBuffer::Reserve(size_t capacity) {
    std::unique_ptr<char[]> bigger(new char[capacity]);
    if (size_ > 0) std::memcpy(bigger.get(), data_.get(), size_);
    data_.swap(bigger);
    capacity_ = capacity;
}

std::ostream& operator<<(std::ostream& os, const TextBuffer& text) { return os << text.view(); }
