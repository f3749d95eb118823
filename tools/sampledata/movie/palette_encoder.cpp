// Key frames: the palette and an LZ packing of the indexes, found greedily through chains of earlier positions.
// Delta frames: 4x4 blocks moved, given in four colours, or given whole.
#include "sampledata/movie/frame_encoder.h"

#include <algorithm>
#include <map>
#include <set>

namespace sample {
namespace {

// Places in PackingCounts::commands, in the order in which its comment names them.
constexpr int kShortCommand = 0, kMediumCommand = 1, kLongCommand = 2, kLiteralCommand = 3, kEndCommand = 4;
// The long reference stores the distance less one in 17 bits, and 2^17 is 131072.
constexpr size_t kWindow = 131072;
// The long reference stores the length less 5 in 10 bits: 5 + 1023.
constexpr size_t kLongestMatch = 1028;
// Bounds the candidates tried at each position, so that data with many equal hashes does not make
// the search slow; a longer match further down the chain may be missed.
constexpr int kChainTries = 48;
constexpr size_t kLongestLiteralRun = 112; // 0xFB: the bytes above end the data

void PutLittle(MovieBlob& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>(value >> 8 * i));
}

// Finds matches through two tables: heads_ gives the latest position for each 16-bit hash, chain_
// the one before it with the same hash, and -1 ends the chain. The data, output and counts are
// held by reference and must outlive the packer. Run is meant to be called once, on fresh tables.
class Packer {
public:
    Packer(const std::vector<uint8_t>& data, MovieBlob& out, PackingCounts& counts)
        : data_(data), out_(out), counts_(counts), heads_(1 << 16, -1), chain_(data.size(), -1)
    {}

    void Run()
    {
        // Bytes from literalStart up to at are passed over but not yet written.
        size_t at = 0, literalStart = 0;
        while (at < data_.size()) {
            const auto [length, distance] = LongestMatch(at);
            if (length == 0) {
                Remember(at++);
                continue;
            }
            // Has to come before Reference, which has two bits for the number of literals: the
            // flush moves literalStart on until at most three are left.
            FlushLiterals(literalStart, at);
            Reference(literalStart, at, length, distance);
            // Positions inside the match are entered too, so that later matches can begin there.
            // They go in after the search, which keeps a position from finding itself at distance
            // 0.
            for (size_t i = 0; i < length; ++i)
                Remember(at + i);
            at += length;
            literalStart = at;
        }
        FlushLiterals(literalStart, at);
        // The end command carries the last 0 to 3 literals. It is written for empty data as well,
        // as a lone 0xFC.
        out_.push_back(static_cast<uint8_t>(0xFC | (at - literalStart)));
        out_.insert(out_.end(), data_.begin() + static_cast<std::ptrdiff_t>(literalStart), data_.end());
        ++counts_.commands[kEndCommand];
    }

private:
    // Reads three bytes, so both callers first check that at + 2 is inside the data. Different
    // bytes can share a hash; LongestMatch compares the data itself.
    size_t Hash(size_t at) const { return (data_[at] * 251u + data_[at + 1] * 31u + data_[at + 2]) & 0xFFFF; }

    void Remember(size_t at)
    {
        if (at + 2 >= data_.size())
            return;
        // The old head must be saved in the chain before it is replaced, or the earlier positions
        // would be lost.
        chain_[at] = heads_[Hash(at)];
        heads_[Hash(at)] = static_cast<int>(at);
    }

    std::pair<size_t, size_t> LongestMatch(size_t at) const
    {
        if (at + 2 >= data_.size())
            return {0, 0};
        size_t best = 0, bestDistance = 0;
        int tries = 0;
        // Candidates come newest first, so distances only grow and the first one outside the
        // window ends the search.
        for (int candidate = heads_[Hash(at)]; candidate >= 0 && tries < kChainTries;
             candidate = chain_[static_cast<size_t>(candidate)], ++tries) {
            const size_t distance = at - static_cast<size_t>(candidate);
            if (distance > kWindow)
                break;
            size_t length = 0;
            // The match may run past at into the bytes it describes. In ten equal bytes, position
            // 1 matches position 0 for a length of 9 at distance 1.
            while (at + length < data_.size() && length < kLongestMatch &&
                   data_[static_cast<size_t>(candidate) + length] == data_[at + length])
                ++length;
            // Only a strictly longer match replaces the best, so of equal lengths the nearest
            // wins.
            if (length > best && Encodable(length, distance)) {
                best = length;
                bestDistance = distance;
            }
        }
        return {best, bestDistance};
    }

    // Admits a match only if its command is shorter than what it replaces: 2 bytes for a length of
    // 3 or more, 3 bytes for 4 or more, 4 bytes for 5 or more. A length of 4 at distance 20000 is
    // refused.
    static bool Encodable(size_t length, size_t distance)
    {
        return (length >= 3 && length <= 10 && distance <= 1024) || (length >= 4 && distance <= 16384) || length >= 5;
    }

    // Literals go out four at a time in runs, leaving up to three for the command that follows.
    void FlushLiterals(size_t& from, size_t to)
    {
        // With 118 bytes waiting, a run of 112 goes out under 0xFB, then one of 4 under 0xE0, and
        // 2 are left.
        while (to - from >= 4) {
            const size_t run = std::min<size_t>((to - from) / 4 * 4, kLongestLiteralRun);
            out_.push_back(static_cast<uint8_t>(0xE0 | (run / 4 - 1)));
            out_.insert(out_.end(), data_.begin() + static_cast<std::ptrdiff_t>(from),
                        data_.begin() + static_cast<std::ptrdiff_t>(from + run));
            from += run;
            ++counts_.commands[kLiteralCommand];
        }
    }

    // The top bits of the first byte tell the commands apart: below 0x80 short, from 0x80 medium,
    // from 0xC0 long, from 0xE0 literals. Distances are stored less one, and lengths less the
    // shortest that each form takes.
    void Reference(size_t from, size_t to, size_t length, size_t distance)
    {
        const auto literals = static_cast<uint32_t>(to - from);
        const auto d = static_cast<uint32_t>(distance - 1);
        if (length <= 10 && distance <= 1024) {
            // Length 5 at distance 300 with 2 literals: d is 299, giving 32 + 8 + 2 = 0x2A and
            // then 0x2B.
            out_.push_back(static_cast<uint8_t>((d >> 8) << 5 | (length - 3) << 2 | literals));
            out_.push_back(static_cast<uint8_t>(d));
            ++counts_.commands[kShortCommand];
        } else if (length <= 67 && distance <= 16384) {
            // Length 20 at distance 5000 with 1 literal gives 0x90, 0x53, 0x87.
            out_.push_back(static_cast<uint8_t>(0x80 | (length - 4)));
            out_.push_back(static_cast<uint8_t>(literals << 6 | d >> 8));
            out_.push_back(static_cast<uint8_t>(d));
            ++counts_.commands[kMediumCommand];
        } else {
            const auto extra = static_cast<uint32_t>(length - 5);
            // Length 300 at distance 70000 without literals: d is 0x1116F and extra 0x127, giving
            // 0xD4, 0x11, 0x6F, 0x27.
            out_.push_back(static_cast<uint8_t>(0xC0 | (d >> 16) << 4 | (extra >> 8) << 2 | literals));
            out_.push_back(static_cast<uint8_t>(d >> 8));
            out_.push_back(static_cast<uint8_t>(d));
            out_.push_back(static_cast<uint8_t>(extra));
            ++counts_.commands[kLongCommand];
        }
        // The literals are written after the command, though in the data they stand before the
        // match.
        out_.insert(out_.end(), data_.begin() + static_cast<std::ptrdiff_t>(from),
                    data_.begin() + static_cast<std::ptrdiff_t>(to));
    }

    const std::vector<uint8_t>& data_;
    MovieBlob& out_;
    PackingCounts& counts_;
    std::vector<int> heads_, chain_;
};

// Packs fields of any width without gaps, lowest bit first; unused bits of the last byte stay
// zero.
struct BitPacker {
    MovieBlob bytes;
    size_t bit = 0;

    void Put(uint32_t value, int bits)
    {
        for (int i = 0; i < bits; ++i, ++bit) {
            if (bit % 8 == 0)
                bytes.push_back(0);
            bytes.back() = static_cast<uint8_t>(bytes.back() | ((value >> i) & 1) << (bit % 8));
        }
    }
};

using Block = std::array<uint8_t, 16>;

// The 4x4 block at (x, y). When the height is no multiple of 4 the last row of blocks reaches below the picture;
// those rows are never shown and read as colour 0.
Block BlockAt(const IndexPicture& picture, int x, int y)
{
    Block block{};
    const int rows = std::min(4, picture.height - y);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < 4; ++column)
            block[4 * static_cast<size_t>(row) + static_cast<size_t>(column)] =
                picture.indexes[(static_cast<size_t>(y) + row) * picture.width + x + column];
    }
    return block;
}

// Tried in both directions with the ends included, so up to 17 * 17 positions for a block.
constexpr int kSearch = 8;

} // namespace

MovieBlob EncodeKeyFrame(const IndexPicture& picture, PackingCounts* pCounts)
{
    // Counted locally, as the caller may pass null.
    PackingCounts counts;
    MovieBlob out;
    PutLittle(out, static_cast<uint32_t>(picture.width), 2);
    PutLittle(out, static_cast<uint32_t>(picture.height), 2);
    PutLittle(out, 0, 2);
    PutLittle(out, static_cast<uint32_t>(picture.palette.size()), 2);
    PutLittle(out, 0, 4);
    for (const auto& colour : picture.palette)
        out.insert(out.end(), colour.begin(), colour.end());
    // The unpacked size is three bytes, high byte first, unlike the header's fields: 64000 indexes
    // give 0x00, 0xFA, 0x00.
    const auto size = static_cast<uint32_t>(picture.indexes.size());
    out.insert(out.end(), {0x10, 0xFB, static_cast<uint8_t>(size >> 16), static_cast<uint8_t>(size >> 8),
                           static_cast<uint8_t>(size)});
    Packer(picture.indexes, out, counts).Run();
    if (pCounts)
        *pCounts = counts;
    return out;
}

MovieBlob EncodeDeltaFrame(const IndexPicture& previous, const IndexPicture& current)
{
    const int rows = (current.height + 3) / 4, columns = current.width / 4;
    // Gives each distinct vector one number, however many blocks use it.
    std::map<std::pair<int, int>, uint32_t> vectorIndex;
    std::vector<std::pair<int, int>> vectors;
    std::vector<Block> literals, fourColours;
    // What each block becomes: a vector, literal or four-colour block by its number in its own list.
    std::vector<std::pair<int, uint32_t>> plan;
    for (int by = 0; by < rows; ++by) {
        for (int bx = 0; bx < columns; ++bx) {
            const Block block = BlockAt(current, 4 * bx, 4 * by);
            bool moved = false;
            for (int dy = -kSearch; dy <= kSearch && !moved; ++dy) {
                for (int dx = -kSearch; dx <= kSearch && !moved; ++dx) {
                    // The vector points from the block to its source in the previous picture, the
                    // opposite of the sign used in EncodeMotionFrame.
                    const int x = 4 * bx + dx, y = 4 * by + dy;
                    // The source must lie wholly inside the previous picture. BlockAt checks no
                    // columns, so this has to be tested before it is called.
                    if (x < 0 || y < 0 || x + 4 > previous.width || y + 4 > previous.height ||
                        BlockAt(previous, x, y) != block)
                        continue;
                    const auto [it, added] = vectorIndex.emplace(std::pair(dx, dy), vectors.size());
                    if (added)
                        vectors.emplace_back(dx, dy);
                    plan.emplace_back(0, it->second);
                    moved = true;
                }
            }
            if (moved)
                continue;
            const std::set<uint8_t> colours(block.begin(), block.end());
            // Four colours and a selector take 8 bytes, a literal block 16.
            if (colours.size() <= 4) {
                plan.emplace_back(2, fourColours.size());
                fourColours.push_back(block);
            } else {
                plan.emplace_back(1, literals.size());
                literals.push_back(block);
            }
        }
    }

    // Vectors, literals and four-colour blocks share one numbering, in that order. The bases are
    // known only when all blocks are sorted, which is why the plan keeps kind and number apart.
    const auto entries = static_cast<uint32_t>(vectors.size() + literals.size() + fourColours.size());
    // The fewest bits that can number the entries, but at least one: 5 entries need 3.
    int bits = 1;
    while ((1u << bits) < entries)
        ++bits;
    MovieBlob out;
    PutLittle(out, static_cast<uint32_t>(vectors.size()), 2);
    PutLittle(out, static_cast<uint32_t>(literals.size()), 2);
    PutLittle(out, static_cast<uint32_t>(fourColours.size()), 2);
    PutLittle(out, static_cast<uint32_t>(bits), 2);
    PutLittle(out, 0, 4);
    BitPacker packedVectors;
    for (const auto& [dx, dy] : vectors) {
        // Ten-bit two's complement: -3 becomes 1021.
        packedVectors.Put(static_cast<uint32_t>(dx) & 1023, 10);
        packedVectors.Put(static_cast<uint32_t>(dy) & 1023, 10);
    }
    // Filled up to whole 32-bit words: three vectors are 60 bits and take 8 bytes.
    packedVectors.bytes.resize((20 * vectors.size() + 31) / 8 / 4 * 4);
    out.insert(out.end(), packedVectors.bytes.begin(), packedVectors.bytes.end());
    for (const Block& block : literals)
        out.insert(out.end(), block.begin(), block.end());
    for (const Block& block : fourColours) {
        std::vector<uint8_t> colours;
        for (const uint8_t c : block) {
            if (std::find(colours.begin(), colours.end(), c) == colours.end())
                colours.push_back(c);
        }
        // With fewer than four colours the first is repeated; the selector does not use the
        // repeats.
        colours.resize(4, colours[0]);
        uint32_t selector = 0;
        for (size_t j = 0; j < 16; ++j) {
            const auto which =
                static_cast<uint32_t>(std::find(colours.begin(), colours.end(), block[j]) - colours.begin());
            // Two bits for each pixel, the first pixel in the top two.
            selector |= which << 2 * (15 - j);
        }
        out.insert(out.end(), colours.begin(), colours.end());
        PutLittle(out, selector, 4);
    }
    // One fixed-width number for each block, row by row, in the order of the plan.
    BitPacker map;
    for (const auto& [kind, number] : plan) {
        const uint32_t base = kind == 0   ? 0
                              : kind == 1 ? static_cast<uint32_t>(vectors.size())
                                          : static_cast<uint32_t>(vectors.size() + literals.size());
        map.Put(base + number, bits);
    }
    out.insert(out.end(), map.bytes.begin(), map.bytes.end());
    return out;
}

} // namespace sample
