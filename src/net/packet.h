// Packets: how long each kind is, and how one is read and written. A packet is its id, then for an id of variable
// length its total length in two bytes, then its fields. Numbers and 16-bit text are big-endian.
#pragma once

#include "app/core/types.h"
#include "net/packet_id.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace PacketManager {
void startup();
}

struct PacketLengthEntry {
    static constexpr uint16_t kVariable = 0x8000;

    uint32_t id = 0;     // the row's own index
    uint16_t length = 0; // with the id; kVariable alone for a packet that states its length

    constexpr bool variable() const { return length & kVariable; }
};

// By id, for both directions. A higher id belongs to no packet.
extern const std::array<PacketLengthEntry, 0xC5> gPacketLengthTable;

constexpr size_t kFixedHeaderSize = 1;
constexpr size_t kVariableHeaderSize = 3;
constexpr size_t kMaxPacketLength = 0xFFFF;

size_t PacketHeaderSize(PacketId id);

// One whole packet as it came over the wire, borrowed. Never empty.
class Packet {
public:
    explicit Packet(Bytes bytes) : bytes_(bytes) {}

    PacketId id() const { return PacketId{bytes_[0]}; }
    size_t length() const { return bytes_.size(); }
    Bytes bytes() const { return bytes_; }

    // What follows the header.
    Bytes payload() const;

private:
    Bytes bytes_;
};

// Where the next field lies, counted from the end of the header. A read that does not fit gives zero or nothing and
// is remembered, so a handler reads all its fields in order and checks once.
class PacketOffset {
public:
    size_t offset() const { return offset_; }
    bool overran() const { return overran_; }

private:
    friend Bytes PacketGetBytes(Packet, PacketOffset&, size_t);

    size_t offset_ = 0;
    bool overran_ = false;
};

uint8_t PacketGetByte(Packet packet, PacketOffset& at);
int8_t PacketGetSignedByte(Packet packet, PacketOffset& at);
uint16_t PacketGetShort(Packet packet, PacketOffset& at);
int16_t PacketGetSignedShort(Packet packet, PacketOffset& at);
uint32_t PacketGetLong(Packet packet, PacketOffset& at);
Bytes PacketGetBytes(Packet packet, PacketOffset& at, size_t count);
void PacketSkip(Packet packet, PacketOffset& at, size_t count);
size_t PacketRemaining(Packet packet, const PacketOffset& at);

// A text in a field of fixed size, in characters. It ends at its zero, or else with the field.
std::string_view PacketGetText(Packet packet, PacketOffset& at, size_t fieldSize);
std::u16string PacketGetUnicodeText(Packet packet, PacketOffset& at, size_t fieldSize);

// A text that runs to its zero, which is taken too, or else to the end of the packet.
std::string_view PacketGetString(Packet packet, PacketOffset& at);
std::u16string PacketGetUnicodeString(Packet packet, PacketOffset& at);

// A packet being built. It holds its own bytes and running length, so several can be under way at once.
class [[nodiscard]] OutPacket {
public:
    PacketId id() const { return PacketId{bytes_[0]}; }

    // As they go onto the wire, the length field filled in. Empty for a packet that is too long to send.
    std::vector<uint8_t> Finish() const;

private:
    friend OutPacket PacketBegin(PacketId);
    friend void PacketAddBytes(OutPacket&, Bytes);
    friend size_t PacketGetLength(const OutPacket&);
    friend void PacketSetLength(OutPacket&, size_t);

    OutPacket() = default;

    std::vector<uint8_t> bytes_;
};

OutPacket PacketBegin(PacketId id);

// Each takes the low bits of its value.
void PacketAddByte(OutPacket& packet, uint32_t value);
void PacketAddShort(OutPacket& packet, uint32_t value);
void PacketAddLong(OutPacket& packet, uint32_t value);
void PacketAddBytes(OutPacket& packet, Bytes bytes);

// A text in a field of fixed size: cut so that its zero fits, and padded with zeros.
void PacketAddText(OutPacket& packet, std::string_view text, size_t fieldSize);

// A text and its zero.
void PacketAddString(OutPacket& packet, std::string_view text);
void PacketAddUnicodeString(OutPacket& packet, std::u16string_view text);

// The characters alone.
void PacketAddUnicodeChars(OutPacket& packet, std::u16string_view text);

// The running length, with the header. Raising it pads with zeros.
size_t PacketGetLength(const OutPacket& packet);
void PacketSetLength(OutPacket& packet, size_t length);
