// The receive path under a full burst: 64 KB of 17-byte packets, once decompressed, are decoded and split in at most
// 10 passes, with no allocation, and half the burst costs about half as much.

#include "measure.h"
#include "net/packet_input.h"
#include "standin/packets.h"

#include <memory>
#include <random>

namespace {

constexpr size_t kPacketLength = 17;
constexpr size_t kFullBurst = StreamBuffer::kCapacity / kPacketLength;

// Mobiles on the move, as a game server sends them.
standin::Data CompressedBurst(size_t packetCount)
{
    std::minstd_rand random;
    standin::Data burst;
    for (size_t i = 0; i < packetCount; ++i) {
        standin::Make update(0x77);
        update.u32(random() % 0x100000).u16(400).u16(random() % 6144).u16(random() % 4096).u8(random() % 40);
        update.u8(random() % 8).u16(random() % 1000).u8(0).u8(1);
        const standin::Data packet = standin::Compress(update.finished());
        burst.insert(burst.end(), packet.begin(), packet.end());
    }
    return burst;
}

size_t Receive(PacketInput& input, const standin::Data& burst)
{
    std::copy(burst.begin(), burst.end(), input.room().begin());
    input.Received(burst.size());
    size_t packetCount = 0;
    while (input.Next())
        ++packetCount;
    return packetCount;
}

void DecompressAndSplitBurst(benchmark::State& state)
{
    const auto input = std::make_unique<PacketInput>();
    input->SetGameMode(true);
    const standin::Data full = CompressedBurst(kFullBurst);
    const standin::Data half = CompressedBurst(kFullBurst / 2);
    ReportFigure(state, "packets lost", static_cast<double>(kFullBurst - Receive(*input, full)), 0);

    const double fullCost = Measure(state, {.passes = 10, .allocations = 0}, [&] { Receive(*input, full); });
    const double halfCost = PassesOf([&] { Receive(*input, half); });
    ReportFigure(state, "full / half", fullCost / halfCost, 3); // 2 when linear, 4 when quadratic
}
BENCHMARK(DecompressAndSplitBurst);

} // namespace
