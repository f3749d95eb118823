// Reads fields from bytes that came from a file or a socket, and never outside them. A read that does not fit gives
// zero or nothing and marks the reader as overrun, so a caller reads all its fields in order and checks once.
#pragma once

#include "app/core/types.h"

#include <string_view>

class ByteReader {
public:
    explicit ByteReader(Bytes bytes) : bytes_(bytes) {}

    uint8_t u8() { return static_cast<uint8_t>(little<1>()); }
    int8_t s8() { return static_cast<int8_t>(u8()); }

    uint16_t u16le() { return static_cast<uint16_t>(little<2>()); }
    int16_t s16le() { return static_cast<int16_t>(u16le()); }
    uint32_t u32le() { return little<4>(); }
    int32_t s32le() { return static_cast<int32_t>(u32le()); }

    uint16_t u16be() { return static_cast<uint16_t>(big<2>()); }
    int16_t s16be() { return static_cast<int16_t>(u16be()); }
    uint32_t u32be() { return big<4>(); }
    int32_t s32be() { return static_cast<int32_t>(u32be()); }

    Bytes bytes(size_t count)
    {
        if (count > remaining()) {
            overrun();
            return {};
        }
        at_ += count;
        return {bytes_.data() + at_ - count, count};
    }

    // A text in a field of fixed size. It ends at its zero, or else with the field.
    std::string_view text(size_t fieldSize)
    {
        const Bytes field = bytes(fieldSize);
        const std::string_view whole(reinterpret_cast<const char*>(field.data()), field.size());
        return whole.substr(0, whole.find('\0'));
    }

    void skip(size_t count) { bytes(count); }

    void seek(size_t offset)
    {
        if (offset > bytes_.size())
            overrun();
        else
            at_ = offset;
    }

    size_t offset() const { return at_; }
    size_t remaining() const { return bytes_.size() - at_; }
    Bytes rest() const { return bytes_.subspan(at_); }
    bool overran() const { return overran_; }

private:
    template <size_t kSize>
    uint32_t little()
    {
        uint32_t value = 0;
        if (const Bytes field = bytes(kSize); !field.empty()) {
            for (size_t i = 0; i < kSize; ++i)
                value |= uint32_t{field[i]} << 8 * i;
        }
        return value;
    }

    template <size_t kSize>
    uint32_t big()
    {
        uint32_t value = 0;
        for (const uint8_t byte : bytes(kSize))
            value = value << 8 | byte;
        return value;
    }

    void overrun()
    {
        at_ = bytes_.size();
        overran_ = true;
    }

    Bytes bytes_;
    size_t at_ = 0;
    bool overran_ = false;
};

inline Bytes AsBytes(std::string_view text)
{
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// Empty unless the whole stretch lies inside the bytes.
inline Bytes Slice(Bytes whole, int64_t offset, int64_t length)
{
    if (offset < 0 || length < 0 || length > std::ssize(whole) - offset)
        return {};
    return whole.subspan(static_cast<size_t>(offset), static_cast<size_t>(length));
}
