// Feeds any bytes to the receive path, in pieces, and checks what it hands out: whole packets of their table length,
// never a pause packet, and never a buffer so full that nothing more can come.
//
// The first byte chooses the mode (bit 0), the size of the pieces (bits 1-6) and whether the rest is sent over and
// over until the buffers have been filled a few times (bit 7). A relay packet turns on game mode, as its handler does.

#include "net/packet_input.h"

#include <algorithm>
#include <cstdlib>

namespace {

void Check(const Packet& packet)
{
    if (packet.length() == 0 || static_cast<size_t>(packet.id()) >= gPacketLengthTable.size() ||
        packet.id() == PacketId::PauseDispatch)
        std::abort();
    const PacketLengthEntry entry = gPacketLengthTable[static_cast<size_t>(packet.id())];
    const Bytes bytes = packet.bytes();
    const size_t length =
        entry.variable() ? (bytes.size() < kVariableHeaderSize ? 0 : size_t{bytes[1]} << 8 | bytes[2]) : entry.length;
    if (length != packet.length())
        std::abort();
}

// The packets of one pass.
size_t Drain(PacketInput& input)
{
    size_t count = 0;
    while (const std::optional<Packet> packet = input.Next()) {
        Check(*packet);
        if (packet->id() == PacketId::RelayToServer)
            input.SetGameMode(true);
        ++count;
    }
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t size)
{
    static PacketInput* pInput = new PacketInput; // 128 KB of buffers, too many to make for every input
    if (size == 0)
        return 0;
    PacketInput& input = *pInput;
    input.Clear();
    input.SetGameMode(pData[0] & 1);
    const size_t piece = (pData[0] >> 1 & 0x3F) * 157 + 1;
    const Bytes stream(pData + 1, size - 1);
    if (stream.empty())
        return 0;
    const size_t total = pData[0] & 0x80 ? std::max(stream.size(), 3 * StreamBuffer::kCapacity) : stream.size();

    for (size_t sent = 0; sent < total && !input.broken();) {
        const size_t count = std::min({piece, total - sent, input.room().size()});
        for (size_t i = 0; i < count; ++i)
            input.room()[i] = stream[(sent + i) % stream.size()];
        input.Received(count);
        sent += count;
        const size_t handedOut = Drain(input);
        // With no room left and nothing handed out, the connection would wait for ever.
        if (input.room().empty() && !input.broken() && handedOut == 0 && Drain(input) == 0)
            std::abort();
    }
    return 0;
}
