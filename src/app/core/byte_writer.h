// Collects the fields of a file that is being saved, each with a fixed width and a stated byte order.
#pragma once

#include "app/core/byte_reader.h"

#include <vector>

class ByteWriter {
public:
    void u8(uint32_t value) { bytes_.push_back(static_cast<uint8_t>(value)); }

    void u16le(uint32_t value)
    {
        u8(value);
        u8(value >> 8);
    }

    void u32le(uint32_t value)
    {
        u16le(value);
        u16le(value >> 16);
    }

    void u16be(uint32_t value)
    {
        u8(value >> 8);
        u8(value);
    }

    void u32be(uint32_t value)
    {
        u16be(value >> 16);
        u16be(value);
    }

    void bytes(Bytes more) { bytes_.insert(bytes_.end(), more.begin(), more.end()); }

    // A text in a field of fixed size: cut so that its zero fits, and padded with zeros.
    void text(std::string_view value, size_t fieldSize)
    {
        const size_t end = bytes_.size() + fieldSize;
        bytes(AsBytes(value.substr(0, fieldSize - 1)));
        bytes_.resize(end);
    }

    Bytes written() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};
