/*
 * Splits one buffer in place, pass by pass. Next starts a pass by decompressing if the mode asks
 * for it, then measures what lies at next_ and returns the packet, holds it or, for a pause
 * packet, acts on it. Held packets are packed at the front of the same buffer, and next_ never
 * lies before their end while they are being collected. When no whole packet is left, EndPass
 * removes the used bytes at once and keeps the incomplete rest for the next receive.
 */
#include "net/packet_input.h"

#include "app/core/byte_reader.h"
#include "app/core/report.h"
#include "net/huffman.h"

namespace {

// The length of the packet that starts here or, while its header is incomplete, that of the header. Nothing for what
// cannot be a packet.
std::optional<size_t> BytesNeeded(Bytes start)
{
    // Asking for one byte more than there is ends the pass without marking the input as broken.
    if (start.empty())
        return kFixedHeaderSize;
    if (start[0] >= gPacketLengthTable.size())
        return std::nullopt;
    if (const PacketLengthEntry entry = gPacketLengthTable[start[0]]; !entry.variable())
        return entry.length;
    if (start.size() < kVariableHeaderSize)
        return kVariableHeaderSize;
    const size_t length = ByteReader(start.subspan(1)).u16be();
    // The stated length includes the header, so less than 3 is impossible; a length of 0 would
    // keep Next at the same spot forever.
    return length < kVariableHeaderSize ? std::nullopt : std::optional(length);
}

} // namespace

GroupedPackets::GroupedPackets()
{
    ZOReport::message("GroupedPackets::GroupedPackets(): begin.\n");
}

PacketInput::PacketInput()
{
    BuildHuffmanTree();
}

std::optional<Packet> PacketInput::Next()
{
    while (true) {
        if (!paused_ && grouped_.heldBytes > 0)
            return TakeHeldPacket();
        if (!inPass_ || decompressing_ != gameMode_)
            BeginPass();

        const Bytes rest = active().bytes().subspan(next_);
        const std::optional<size_t> needed = BytesNeeded(rest);
        broken_ = !needed;
        // Held bytes share the buffer with the packet still arriving. If both can never fit,
        // waiting would not help, so the pause ends early and the held packets go out first.
        if (paused_ && needed && grouped_.heldBytes + *needed > StreamBuffer::kCapacity) {
            ReleaseHeldPackets();
            continue;
        }
        if (!needed || *needed > rest.size()) {
            EndPass();
            return std::nullopt;
        }

        const Packet packet(rest.first(*needed));
        next_ += packet.length();
        // Pause packets are used up here and not returned. A zero ends the pause, and the next
        // turn of the loop hands out what was held.
        if (packet.id() == PacketId::PauseDispatch)
            paused_ = packet.payload()[0] != 0;
        else if (paused_)
            HoldPacket(packet);
        else
            return packet;
    }
}

// The game mode stays as it was set.
void PacketInput::Clear()
{
    raw_.Clear();
    decompressed_.Clear();
    bitPosition_ = next_ = grouped_.heldBytes = grouped_.releasedBytes = 0;
    inPass_ = paused_ = broken_ = backlogged_ = false;
}

void PacketInput::BeginPass()
{
    if (decompressing_ != gameMode_) {
        // What has been split off belongs to the old mode; the bytes behind it are the first of the new.
        active().Remove(0, next_);
        next_ = grouped_.heldBytes = 0;
        decompressing_ = gameMode_;
    }
    if (decompressing_)
        Decompress();
    inPass_ = true;
}

void PacketInput::EndPass()
{
    // With 40 bytes held and next_ at 100, bytes 40 to 99 go, and the unread rest then starts at
    // 40, right behind the held packets.
    active().Remove(grouped_.heldBytes, next_ - grouped_.heldBytes);
    next_ = grouped_.heldBytes;
    inPass_ = false;
}

void PacketInput::Decompress()
{
    const HuffmanProgress done = HuffmanDecode(raw_.bytes(), bitPosition_, decompressed_.room());
    decompressed_.Grow(done.written);
    // Codes do not end on byte boundaries. If decoding stops at bit 21, two whole bytes are
    // removed and the next pass starts at bit 5 of the byte now in front.
    raw_.Remove(0, done.bitPosition / 8);
    bitPosition_ = done.bitPosition % 8;
    backlogged_ = decompressed_.full();
}

void PacketInput::HoldPacket(Packet packet)
{
    // The gap to the held packets may be smaller than the packet, so source and target can
    // overlap, which memmove allows.
    std::memmove(active().bytes().data() + grouped_.heldBytes, packet.bytes().data(), packet.length());
    grouped_.heldBytes += packet.length();
}

Packet PacketInput::TakeHeldPacket()
{
    const Bytes held = active().bytes().first(grouped_.heldBytes).subspan(grouped_.releasedBytes);
    // Only whole packets are held, so BytesNeeded has a length here.
    const Packet packet(held.first(*BytesNeeded(held)));
    grouped_.releasedBytes += packet.length();
    if (grouped_.releasedBytes == grouped_.heldBytes)
        grouped_.heldBytes = grouped_.releasedBytes = 0;
    return packet;
}
