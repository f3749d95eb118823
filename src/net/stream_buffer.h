// 64 KB of a byte stream: filled at the back, used up from the front.
#pragma once

#include "app/core/types.h"

#include <array>
#include <cstring>

class StreamBuffer {
public:
    static constexpr size_t kCapacity = 0x10000;

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    bool full() const { return size_ == kCapacity; }
    std::span<uint8_t> bytes() { return {bytes_.data(), size_}; }

    // Write into the room, then say how much it was.
    std::span<uint8_t> room() { return std::span(bytes_).subspan(size_); }
    void Grow(size_t count) { size_ += count; }

    // The bytes behind move down.
    void Remove(size_t from, size_t count)
    {
        if (count == 0)
            return;
        size_ -= count;
        std::memmove(bytes_.data() + from, bytes_.data() + from + count, size_ - from);
    }

    void Clear() { size_ = 0; }

private:
    std::array<uint8_t, kCapacity> bytes_;
    size_t size_ = 0;
};
