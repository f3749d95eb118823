// The map file's land in and around the town: grass and meadow, a cobbled market where two dirt roads cross, a pond
// with sandy banks, a hill whose slopes turn to scree and rock; and a stretch of coast that runs over the map's seam.

#include "sampledata/content/map.h"
#include "sampledata/kit/contribution.h"

#include <cmath>
#include <map>

namespace sample {
namespace town {
namespace {

constexpr int kMarketHalf = 6;
constexpr int kRoadHalf = 1;
constexpr float kPondRadius = 4.5f;
constexpr float kBankWidth = 1.6f;
constexpr int kPondZ = -3;
constexpr int kHillTop = 24;
constexpr float kHillFall = 3.2f; // in height per tile
constexpr int kCoastRow = 1508;   // where the sea begins, give or take the waves

Ground TownGround(Point local)
{
    const float pond = std::hypot(float(local.x - kPond.x), float(local.y - kPond.y));
    if (pond < kPondRadius)
        return {land::Water, kPondZ};
    if (pond < kPondRadius + kBankWidth)
        return {land::Sand, 0};

    const float hill = std::hypot(float(local.x - kHill.x), float(local.y - kHill.y));
    const int height = std::max(0, static_cast<int>(std::lround(kHillTop - kHillFall * hill)));
    if (height >= 17)
        return {land::Rock, height};
    if (height >= 9)
        return {land::Scree, height};
    if (height > 0)
        return {land::LongGrass, height};

    const Point fromMarket = local - (kMarket - kOrigin);
    if (std::abs(fromMarket.x) <= kMarketHalf && std::abs(fromMarket.y) <= kMarketHalf)
        return {land::Cobbles, 0};
    if (std::abs(fromMarket.x) <= kRoadHalf || std::abs(fromMarket.y) <= kRoadHalf)
        return {land::Dirt, 0};

    if (kClearing.contains(local))
        return {land::WildGrass, 0};
    const float patch = SmoothNoise(local.x / 5.0f, local.y / 5.0f, 91);
    if (patch > 0.72f)
        return {land::LongGrass, 0};
    return {patch < 0.3f ? land::GrassTufts : land::Grass, 0};
}

// Sea to the south, a beach, and grass to the north; the columns beyond the seam are those at the map's start.
Ground CoastGround(Point tile)
{
    const int wave = static_cast<int>(std::lround(2 * std::sin(tile.x * 0.4f) + Noise(tile.x, 0, 93)));
    const int fromCoast = tile.y - (kCoastRow + wave);
    if (fromCoast >= 2)
        return {land::Water, -2};
    if (fromCoast >= -1)
        return {land::Sand, fromCoast >= 1 ? -1 : 0};
    return {fromCoast == -2 ? land::GrassTufts : land::Grass, 0};
}

// The client takes the east corners of the seam's last column from the outer area's first, and shades the land it
// puts past the seam, while the view centre is still before it, from the outer area's columns. Beside the stretch the
// outer area therefore repeats the stretch's columns past the seam, or the coast would show a hole at the seam.
constexpr Rect kSeamEcho{kWrapWidth, kSeamStart.y, kSeamStart.x + kSeamSize.width, kSeamStart.y + kSeamSize.height};

bool InSeamStretch(Point tile)
{
    const int x = tile.x >= kSeamStart.x ? tile.x - kSeamStart.x : tile.x + kWrapWidth - kSeamStart.x;
    return x >= 0 && x < kSeamSize.width && tile.y >= kSeamStart.y && tile.y < kSeamStart.y + kSeamSize.height;
}

Blob EncodeBlock(Point firstTile)
{
    ByteWriter block;
    block.u32le(0);
    for (int y = 0; y < kBlockSide; ++y) {
        for (int x = 0; x < kBlockSide; ++x) {
            const Ground ground = GroundAt(firstTile + Point{x, y});
            block.u16le(ground.land);
            block.u8(static_cast<uint8_t>(ground.z));
        }
    }
    return ToBlob(block);
}

void AddBlocks(DataSet& set, Rect area)
{
    for (int bx = area.left / kBlockSide; bx * kBlockSide < area.right; ++bx) {
        for (int by = area.top / kBlockSide; by * kBlockSide < area.bottom; ++by)
            set.AddMapBlock(BlockOf({bx * kBlockSide, by * kBlockSide}),
                            EncodeBlock({bx * kBlockSide, by * kBlockSide}));
    }
}

// A plan of the area for the contact sheet, a few pixels a tile; higher ground is lighter. Columns past the seam are
// read from the map's start, as the client reads them.
Canvas Plan(Rect area)
{
    constexpr int kScale = 3;
    Canvas plan({area.width() * kScale, area.height() * kScale});
    plan.Fill(plan.bounds(), [&](Point at) {
        const Ground ground = GroundAt({(area.left + at.x / kScale) % kWrapWidth, area.top + at.y / kScale});
        return Shade(LandColour(ground.land), 1 + 0.02f * ground.z);
    });
    return plan;
}

void AddMap(DataSet& set)
{
    set.Show(0, Plan(kTownArea));
    set.Show(1, Plan({kSeamStart.x, kSeamStart.y, kSeamStart.x + kSeamSize.width, kSeamStart.y + kSeamSize.height}));
    AddBlocks(set, kTownArea);
    const int bottom = kSeamStart.y + kSeamSize.height;
    AddBlocks(set, {kSeamStart.x, kSeamStart.y, kWrapWidth, bottom});
    AddBlocks(set, {0, kSeamStart.y, kSeamStart.x + kSeamSize.width - kWrapWidth, bottom});
    AddBlocks(set, kSeamEcho);
}

const Contribution kMap("map", AddMap);

Ground ShapedGround(Point tile)
{
    if (tile.x < 0)
        tile.x += kWrapWidth;
    else if (kSeamEcho.contains(tile))
        tile.x -= kWrapWidth;
    if (InSeamStretch(tile))
        return CoastGround(tile);
    if (Rect::At(kOrigin, {kSize, kSize}).contains(tile))
        return TownGround(tile - kOrigin);
    return {};
}

} // namespace

Colour LandColour(int land)
{
    static const std::map<int, Colour> kColours = {
        {land::Meadow, Mix(palette::kGrass, palette::kLeaf, 0.3f)},
        {land::Grass, palette::kGrass},
        {land::GrassTufts, Shade(palette::kGrass, 1.08f)},
        {land::LongGrass, Mix(palette::kGrass, palette::kSand, 0.35f)},
        {land::Sand, palette::kSand},
        {land::Dirt, palette::kEarth},
        {land::Cobbles, palette::kStone},
        {land::Rock, Mix(palette::kStone, palette::kEarth, 0.35f)},
        {land::Scree, Shade(palette::kStone, 0.9f)},
        {land::Water, palette::kWater},
        {land::WildGrass, palette::kLeaf},
        {land::Snow, palette::kSnow},
        {land::Void, palette::kInk},
    };
    const auto found = kColours.find(land);
    return found != kColours.end() ? found->second : kColours.at(land::Meadow);
}

// Water is drawn flat at its own height, from its own corner to those of the tiles east and south of it; those tiles
// go down to the water, or the picture would show a gap between them and it.
Ground GroundAt(Point tile)
{
    Ground ground = ShapedGround(tile);
    if (ground.land == land::Water)
        return ground;
    for (const Point back : {Point{-1, 0}, Point{0, -1}, Point{-1, -1}}) {
        const Ground behind = ShapedGround(tile + back);
        if (behind.land == land::Water)
            ground.z = std::min(ground.z, behind.z);
    }
    return ground;
}

} // namespace town
} // namespace sample
