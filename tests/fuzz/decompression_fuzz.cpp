// Feeds any bytes to the receive path's decompressor as the stream of a game server, taken in pieces into rooms of
// changing size as the receive path does, and checks that it keeps to its room and its input and always moves on.
// Then the same bytes go through the stand-in's compressor as one packet and must come back whole, also when they are
// taken out a few at a time.
//
// The first byte sets the size of the rooms.

#include "fuzz/fuzz_town.h"
#include "net/huffman.h"
#include "standin/packets.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Decodes the whole stream with rooms of at most `room` bytes, carrying the bit position as the receive path does.
std::vector<uint8_t> DecodeInPieces(Bytes stream, size_t room)
{
    std::vector<uint8_t> decoded;
    std::vector<uint8_t> output(room);
    for (size_t bit = 0; bit < stream.size() * 8;) {
        const HuffmanProgress progress = HuffmanDecode(stream, bit, output);
        if (progress.written > output.size() || progress.bitPosition > stream.size() * 8 || progress.bitPosition < bit)
            std::abort();
        decoded.insert(decoded.end(), output.begin(), output.begin() + static_cast<ptrdiff_t>(progress.written));
        // With room to spare, a call that moves no further has met a code that is cut off at the end.
        if (progress.bitPosition == bit)
            break;
        bit = progress.bitPosition;
    }
    return decoded;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* pArgc, char*** pArgv)
{
    std::vector<fuzz::Seed> seeds;
    for (const fuzz::Seed& packet : fuzz::ArrivalPackets()) {
        fuzz::Seed seed{static_cast<uint8_t>(packet.size() % 7 + 1)};
        const standin::Data compressed = standin::Compress(packet);
        seed.insert(seed.end(), compressed.begin(), compressed.end());
        seeds.push_back(std::move(seed));
    }
    fuzz::PrepareCorpus(pArgc, pArgv, "decompression", seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t size)
{
    BuildHuffmanTree();
    if (size < 1)
        return 0;
    const size_t room = pData[0] + 1;
    const Bytes stream(pData + 1, size - 1);
    DecodeInPieces(stream, room);

    const standin::Data compressed = standin::Compress(stream);
    std::vector<uint8_t> whole(stream.size() + 1);
    const HuffmanProgress progress = HuffmanDecode(compressed, 0, whole);
    if (progress.written != stream.size() || !std::equal(stream.begin(), stream.end(), whole.begin()) ||
        progress.bitPosition != compressed.size() * 8)
        std::abort();
    const std::vector<uint8_t> pieces = DecodeInPieces(compressed, room);
    if (!std::equal(stream.begin(), stream.end(), pieces.begin(), pieces.end()))
        std::abort();
    return 0;
}
