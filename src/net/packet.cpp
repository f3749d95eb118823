/*
 * Reads and writes packet fields around one table of lengths. Each read ends in PacketGetBytes,
 * which alone moves a PacketOffset and records an overrun. An outgoing packet starts in
 * PacketBegin, which reserves the header, grows through PacketAddBytes and gets its length field
 * in Finish. PacketHeaderSize serves both directions, so a change of a table entry between fixed
 * and variable moves the fields of that packet for reader and writer alike.
 */
#include "net/packet.h"

#include "app/core/byte_reader.h"
#include "app/core/report.h"

#include <algorithm>

namespace {

// The marker bit cannot be mistaken for a fixed length, the largest of which is 713 below.
constexpr uint16_t V = PacketLengthEntry::kVariable;

Bytes Unread(Packet packet, const PacketOffset& at)
{
    return packet.payload().subspan(at.offset());
}

// Up to the first zero character.
std::u16string DecodeUnicode(Bytes bytes)
{
    std::u16string text;
    ByteReader reader(bytes);
    while (const char16_t c = reader.u16be())
        text += c;
    return text;
}

// clang-format off
constexpr uint16_t kLengths[] = {
    104,   5,   7,   V,   2,   5,   5,   7,  14,   5,  11, 266,   V,   3,   V,  61, // 0x00
    215,   V,   V,  10,   6,   9,   1,   V,   V,   V,   V,  37,   V,   5,   4,   8, // 0x10
     19,   8,   3,  26,   7,  20,   5,   2,   5,   1,   5,   2,   2,  17,  15,  10, // 0x20
      5,   1,   2,   2,  10, 653,   V,   8,   7,   9,   V,   V,   V,   2,  37,   V, // 0x30
    201,   V,   V, 553, 713,   5,   V,  11,  73,  93,   5,   9,   V,   V,   6,   2, // 0x40
      V,   V,   V,   2,  12,   1,  11, 110, 106,   V,   V,   4,   2,  73,   V,  49, // 0x50
      5,   9,  15,  13,   1,   4,   V,  21,   V,   V,   3,   9,  19,   3,  14,   V, // 0x60
     28,   V,   5,   2,   V,  35,  16,  17,   V,   9,   V,   2,   V,  13,   2,   V, // 0x70
     62,   V,   2,  39,  69,   2,   V,   V,  66,   V,   V,   V,  11,   V,   V,   V, // 0x80
     19,  65,   V,  99,   V,   9,   V,   2,   V,  26,   V, 258, 309,  51,   V,   V, // 0x90
      3,   9,   9,   9, 149,   V,   V,   4,   V,   V,   5,   V,   V,   V,   V,  13, // 0xA0
      V,   V,   V,   V,   V,  64,   9,   V,   V,   3,   6,   9,   3,   V,   V,   V, // 0xB0
     36,   V,   V,   V,   6,                                                        // 0xC0
};
// clang-format on

constexpr std::array<PacketLengthEntry, std::size(kLengths)> MakeLengthTable()
{
    std::array<PacketLengthEntry, std::size(kLengths)> rows;
    for (uint32_t id = 0; id < rows.size(); ++id)
        rows[id] = {.id = id, .length = kLengths[id]};
    return rows;
}

} // namespace

// The 0xC5 rows are 197, twelve full lines of 16 and one of 5. Adding or removing a length without
// changing this size here and in the header does not compile. constinit has the table ready before
// any code runs.
constinit const std::array<PacketLengthEntry, 0xC5> gPacketLengthTable = MakeLengthTable();

void PacketManager::startup()
{
    ZOReport::message("PacketManager::startup: begin.\n");
}

// An id past the table counts as fixed, so the lookup stays within the table.
size_t PacketHeaderSize(PacketId id)
{
    const auto row = static_cast<size_t>(id);
    const bool variable = row < gPacketLengthTable.size() && gPacketLengthTable[row].variable();
    return variable ? kVariableHeaderSize : kFixedHeaderSize;
}

Bytes Packet::payload() const
{
    // A packet of a variable id may be shorter than its 3-byte header. The minimum then gives an
    // empty payload instead of a subspan past the end.
    return bytes_.subspan(std::min(PacketHeaderSize(id()), length()));
}

// Advances by what the reader took. The overrun is or-ed in, so a later read that fits cannot
// clear it, and one check after the last field covers them all.
Bytes PacketGetBytes(Packet packet, PacketOffset& at, size_t count)
{
    ByteReader reader(Unread(packet, at));
    const Bytes field = reader.bytes(count);
    at.offset_ += reader.offset();
    at.overran_ |= reader.overran();
    return field;
}

uint8_t PacketGetByte(Packet packet, PacketOffset& at)
{
    // When the byte is missing, the field is empty and the second reader gives 0. The overrun is
    // already recorded in the offset.
    return ByteReader(PacketGetBytes(packet, at, 1)).u8();
}

int8_t PacketGetSignedByte(Packet packet, PacketOffset& at)
{
    return static_cast<int8_t>(PacketGetByte(packet, at));
}

uint16_t PacketGetShort(Packet packet, PacketOffset& at)
{
    return ByteReader(PacketGetBytes(packet, at, 2)).u16be();
}

// Reinterprets the same 16 bits, so 0xFFFE becomes -2.
int16_t PacketGetSignedShort(Packet packet, PacketOffset& at)
{
    return static_cast<int16_t>(PacketGetShort(packet, at));
}

uint32_t PacketGetLong(Packet packet, PacketOffset& at)
{
    return ByteReader(PacketGetBytes(packet, at, 4)).u32be();
}

// Goes through PacketGetBytes, so a skip past the end counts as an overrun too.
void PacketSkip(Packet packet, PacketOffset& at, size_t count)
{
    PacketGetBytes(packet, at, count);
}

size_t PacketRemaining(Packet packet, const PacketOffset& at)
{
    return Unread(packet, at).size();
}

// The offset moves by the whole field wherever the zero lies: a 4-letter name in a 30-byte field
// still takes 30 bytes.
std::string_view PacketGetText(Packet packet, PacketOffset& at, size_t fieldSize)
{
    return ByteReader(PacketGetBytes(packet, at, fieldSize)).text(fieldSize);
}

std::u16string PacketGetUnicodeText(Packet packet, PacketOffset& at, size_t fieldSize)
{
    return DecodeUnicode(PacketGetBytes(packet, at, fieldSize * sizeof(char16_t)));
}

std::string_view PacketGetString(Packet packet, PacketOffset& at)
{
    const Bytes rest = Unread(packet, at);
    const std::string_view text = ByteReader(rest).text(rest.size());
    // The extra 1 takes the zero. With "abc", a zero and two more bytes left, 4 are skipped; with
    // "abcdef" and no zero, the minimum skips 6 instead of 7, so a missing zero is no overrun.
    PacketSkip(packet, at, std::min(text.size() + 1, rest.size()));
    return text;
}

std::u16string PacketGetUnicodeString(Packet packet, PacketOffset& at)
{
    const Bytes rest = Unread(packet, at);
    std::u16string text = DecodeUnicode(rest);
    // Counts in bytes: three characters and their zero take 8.
    PacketSkip(packet, at, std::min((text.size() + 1) * sizeof(char16_t), rest.size()));
    return text;
}

// Fills in the length on a copy, so the packet itself stays as it was. A variable packet of 300
// bytes, 0x012C, gets 0x01 and 0x2C behind its id.
std::vector<uint8_t> OutPacket::Finish() const
{
    if (bytes_.size() > kMaxPacketLength)
        return {};
    std::vector<uint8_t> wire = bytes_;
    if (PacketHeaderSize(id()) == kVariableHeaderSize) {
        wire[1] = static_cast<uint8_t>(wire.size() >> 8);
        wire[2] = static_cast<uint8_t>(wire.size());
    }
    return wire;
}

// The id goes in first because OutPacket::id() reads byte 0. For a variable id the resize adds two
// zero bytes, which Finish later overwrites with the length.
OutPacket PacketBegin(PacketId id)
{
    OutPacket packet;
    packet.bytes_.push_back(static_cast<uint8_t>(id));
    packet.bytes_.resize(PacketHeaderSize(id));
    return packet;
}

void PacketAddBytes(OutPacket& packet, Bytes bytes)
{
    packet.bytes_.insert(packet.bytes_.end(), bytes.begin(), bytes.end());
}

void PacketAddByte(OutPacket& packet, uint32_t value)
{
    const uint8_t byte[] = {static_cast<uint8_t>(value)};
    PacketAddBytes(packet, byte);
}

// High byte first: 0x1234 goes out as 0x12, 0x34. PacketAddLong builds on this by sending its
// upper half first.
void PacketAddShort(OutPacket& packet, uint32_t value)
{
    PacketAddByte(packet, value >> 8);
    PacketAddByte(packet, value);
}

void PacketAddLong(OutPacket& packet, uint32_t value)
{
    PacketAddShort(packet, value >> 16);
    PacketAddShort(packet, value);
}

void PacketAddText(OutPacket& packet, std::string_view text, size_t fieldSize)
{
    // The end is taken before anything is appended. In a field of 5, "Hello!" becomes "Hell" and a
    // zero, while "Hi" is followed by three zeros.
    const size_t end = PacketGetLength(packet) + fieldSize;
    PacketAddString(packet, text.substr(0, fieldSize - 1));
    PacketSetLength(packet, end);
}

void PacketAddString(OutPacket& packet, std::string_view text)
{
    PacketAddBytes(packet, AsBytes(text));
    PacketAddByte(packet, 0);
}

void PacketAddUnicodeString(OutPacket& packet, std::u16string_view text)
{
    PacketAddUnicodeChars(packet, text);
    PacketAddShort(packet, 0);
}

void PacketAddUnicodeChars(OutPacket& packet, std::u16string_view text)
{
    for (const char16_t c : text)
        PacketAddShort(packet, c);
}

size_t PacketGetLength(const OutPacket& packet)
{
    return packet.bytes_.size();
}

void PacketSetLength(OutPacket& packet, size_t length)
{
    // Never cuts into the header, so the id and the room for the length survive even a length of
    // 0.
    packet.bytes_.resize(std::max(length, PacketHeaderSize(packet.id())));
}
