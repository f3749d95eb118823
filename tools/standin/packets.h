// The stand-in's packets: one class to make those it sends, one to look into those it has received.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

using Data = std::vector<uint8_t>;
using DataView = std::span<const uint8_t>;

// Nothing for an id whose packets state their own length.
std::optional<size_t> FixedLength(uint8_t id);

// Fields are added in order; the length field and the zeros that fill a fixed packet come by themselves:
//
//     server.Send(Make(0xA1).u32(serial).u16(50).u16(20));
class Make {
public:
    explicit Make(uint8_t id);

    Make& u8(uint32_t value);
    Make& u16(uint32_t value);
    Make& u32(uint32_t value);
    Make& zeros(size_t count);
    Make& bytes(DataView more);

    // With its zero.
    Make& text(std::string_view value);
    Make& unicode(std::u16string_view value);

    // Cut or padded with zeros to so many characters.
    Make& text(std::string_view value, size_t fieldSize);
    Make& unicode(std::u16string_view value, size_t fieldSize);

    // Aborts for a packet that has grown too long, which is a mistake in the script.
    Data finished() const;

private:
    Data bytes_;
};

// Offsets count from the id. What lies past the end reads as zeros.
struct Received {
    Data bytes;

    uint8_t id() const { return u8(0); }
    size_t size() const { return bytes.size(); }

    uint8_t u8(size_t at) const { return at < bytes.size() ? bytes[at] : 0; }
    uint16_t u16(size_t at) const { return static_cast<uint16_t>(u8(at) << 8 | u8(at + 1)); }
    uint32_t u32(size_t at) const { return uint32_t{u16(at)} << 16 | u16(at + 2); }

    // Up to a zero, or so many characters.
    std::string text(size_t at, size_t limit = SIZE_MAX) const;
    std::u16string unicode(size_t at, size_t limit = SIZE_MAX) const;
};

// As a game server sends a packet: its codes, the end-of-packet code, and padding to a whole byte.
Data Compress(DataView packet);

} // namespace standin
