// What stands in the town for good: four roofed houses with their furniture, the market's well, stalls and lamps, a
// paddock, trees and bushes, reeds at the pond, and a few rocks and trees along the seam's coast.

#include "sampledata/content/map.h"
#include "sampledata/kit/contribution.h"

#include <cmath>

namespace sample {
namespace town {
namespace {

constexpr int kWallHeight = 20;
constexpr int kRoofStep = 8;
constexpr int kPlinthHeight = 5;
constexpr int kCrownHeight = 14; // where a tree's crown stands above its trunk's foot

struct Static {
    int graphic;
    Point tile; // in the town's own tiles, or anywhere on the map when placed with PutOnMap
    int z = 0;
    uint16_t hue = 0;
};

enum class Build { Stone, Plaster };
enum class Ridge { AlongX, AlongY }; // the house is four tiles across the ridge

// The inside of a house, in the town's tiles; its walls stand on the edges round it.
struct House {
    Build build;
    Rect inside;
    Ridge ridge;
    Point door; // a tile of the south wall's row, or of the west wall's column
    bool onPlinth = false;
};

const House kHouses[] = {
    {Build::Stone, {10, 8, 16, 12}, Ridge::AlongX, {12, 12}},         // the inn
    {Build::Plaster, {28, 9, 32, 13}, Ridge::AlongX, {29, 13}, true}, // the scribe's, with steps to its door
    {Build::Plaster, {15, 33, 20, 37}, Ridge::AlongX, {17, 37}},      // a cottage
    {Build::Stone, {32, 21, 36, 27}, Ridge::AlongY, {32, 23}},        // the smithy
};

class Layout {
public:
    void Put(int graphic, Point tile, int z = 0) { statics_.push_back({graphic, tile + kOrigin, z}); }
    void PutOnGround(int graphic, Point tile, int above = 0) { Put(graphic, tile, GroundAt(tile + kOrigin).z + above); }
    void PutOnMap(int graphic, Point tile) { statics_.push_back({graphic, tile, GroundAt(tile).z}); }

    void PutHouse(const House& house);
    void PutTree(Point tile, bool pine = false) { PutTreeOnMap(tile + kOrigin, pine); }
    void PutTreeOnMap(Point tile, bool pine = false)
    {
        const int z = GroundAt(tile).z;
        statics_.push_back({pine ? item::PineTrunk : item::Trunk, tile, z});
        statics_.push_back({pine ? item::PineCrown : item::Crown, tile, z + kCrownHeight});
    }

    const std::vector<Static>& statics() const { return statics_; }

private:
    void PutWalls(const House& house, int z);
    void PutRoof(const House& house, int z);

    std::vector<Static> statics_;
};

// Every third piece of a wall is a window, but never the corners' pieces.
bool IsWindow(int along, int first, int last)
{
    return along != first && along != last && (along - first) % 3 == 1;
}

void Layout::PutWalls(const House& house, int z)
{
    const Rect& in = house.inside;
    const int wallX = house.build == Build::Stone ? item::StoneWallX : item::PlasterWallX;
    const int offsetOf[] = {0, 3, 5}; // wall, window, door
    const auto piece = [&](bool alongY, bool window, bool door) {
        return wallX + offsetOf[door ? 2 : window ? 1 : 0] + (alongY ? 1 : 0);
    };
    for (int x = in.left; x < in.right; ++x) {
        const bool window = IsWindow(x, in.left, in.right - 1);
        Put(piece(false, window, false), {x, in.top}, z);
        Put(piece(false, window, Point{x, in.bottom} == house.door), {x, in.bottom}, z);
    }
    for (int y = in.top; y < in.bottom; ++y) {
        const bool window = IsWindow(y, in.top, in.bottom - 1);
        Put(piece(true, window, Point{in.left, y} == house.door), {in.left, y}, z);
        Put(piece(true, window, false), {in.right, y}, z);
    }
    Put(wallX + 2, {in.right, in.bottom}, z);
}

// Two rows of shingles rise from each eave to the ridge; the gables close its ends.
void Layout::PutRoof(const House& house, int z)
{
    const Rect& in = house.inside;
    const bool alongX = house.ridge == Ridge::AlongX;
    const int across = alongX ? in.top : in.left;
    for (int x = in.left; x < in.right; ++x) {
        for (int y = in.top; y < in.bottom; ++y) {
            const int row = (alongX ? y : x) - across;
            const bool rises = row < 2;
            const int graphic =
                alongX ? (rises ? item::RoofRisesY : item::RoofFallsY) : (rises ? item::RoofRisesX : item::RoofFallsX);
            Put(graphic, {x, y}, z + (row == 1 || row == 2 ? kRoofStep : 0));
        }
    }
    for (int piece = 0; piece < 4; ++piece) {
        if (alongX) {
            Put(item::GableY + piece, {in.left, in.top + piece}, z);
            Put(item::GableY + piece, {in.right, in.top + piece}, z);
        } else {
            Put(item::GableX + piece, {in.left + piece, in.top}, z);
            Put(item::GableX + piece, {in.left + piece, in.bottom}, z);
        }
    }
}

void Layout::PutHouse(const House& house)
{
    const Rect& in = house.inside;
    const int floor = house.onPlinth ? kPlinthHeight : 0;
    for (int x = in.left; x <= in.right; ++x) {
        for (int y = in.top; y <= in.bottom; ++y) {
            if (house.onPlinth)
                Put(item::Foundation, {x, y});
            if (x < in.right && y < in.bottom)
                Put(house.build == Build::Stone ? item::StoneFloor : item::WoodFloor, {x, y}, floor);
        }
    }
    PutWalls(house, floor);
    PutRoof(house, floor + kWallHeight);
    if (house.onPlinth)
        Put(item::StairsY, house.door + Point{0, 1});
}

void PutFurniture(Layout& town)
{
    // Inside the inn: two tables with their chairs, a bench, barrels, and a candle on each table. What stands by the
    // south and east walls is out of sight, so all of it stands by the north wall.
    for (const Point table : {Point{11, 9}, Point{14, 9}}) {
        town.Put(item::Table, table);
        town.Put(item::Candle, table, 6);
        town.Put(item::Chair, table + Point{0, -1});
        town.Put(item::ChairX, table + Point{-1, 0});
    }
    town.Put(item::Mug, {14, 9}, 6);
    town.Put(item::Barrel, {10, 8});
    town.Put(item::Barrel, {13, 8});
    town.Put(item::Bench, {12, 8});
    town.Put(item::Sign, {13, 13});
    // The scribe's.
    town.Put(item::Table, {29, 10}, kPlinthHeight);
    town.Put(item::Book, {29, 10}, kPlinthHeight + 6);
    town.Put(item::ChairX, {28, 10}, kPlinthHeight);
    town.Put(item::Crate, {31, 9}, kPlinthHeight);
    town.Put(item::Candle, {31, 9}, kPlinthHeight + 7);
    // The cottage.
    town.Put(item::Bed, {15, 33});
    town.Put(item::Chest, {19, 33});
    town.Put(item::Chair, {17, 34});
    town.Put(item::Candle, {19, 33}, 5);
    // The smithy.
    town.Put(item::Barrel, {35, 21});
    town.Put(item::Crate, {34, 21});
    town.Put(item::Chest, {33, 21});
}

void PutMarket(Layout& town)
{
    town.Put(item::Well, {25, 19});
    for (const Point lamp : {Point{16, 16}, Point{28, 16}, Point{16, 28}, Point{28, 28}})
        town.Put(item::LampPost, lamp);
    // A row of stalls on the square's south side, with their goods.
    const int goods[] = {item::Apple, item::Loaf, item::Bottle, item::Mug};
    for (int i = 0; i < 4; ++i) {
        const Point stall{18 + i, 26};
        town.Put(item::Table, stall);
        town.Put(goods[i], stall, 6);
    }
    town.Put(item::Crate, {17, 26});
    town.Put(item::Barrel, {22, 27});
    town.Put(item::Crate, {23, 27});
    town.Put(item::Crate, {23, 27}, 7);
    town.Put(item::Bench, {19, 18});
    town.Put(item::Bench, {26, 23});
}

void PutPaddock(Layout& town)
{
    constexpr Rect kPaddock{2, 2, 8, 7};
    for (int x = kPaddock.left; x < kPaddock.right; ++x) {
        town.Put(item::FenceX, {x, kPaddock.top});
        if (x != kPaddock.left + 3) // the gate
            town.Put(item::FenceX, {x, kPaddock.bottom});
    }
    for (int y = kPaddock.top; y < kPaddock.bottom; ++y) {
        town.Put(item::FenceY, {kPaddock.left, y});
        town.Put(item::FenceY, {kPaddock.right, y});
    }
}

void PutGreenery(Layout& town)
{
    constexpr Point kTrees[] = {{1, 12},  {4, 18},  {2, 27}, {44, 3},  {40, 15}, {45, 22},
                                {24, 45}, {30, 44}, {20, 3}, {42, 30}, {13, 21}, {8, 30}};
    for (const Point tree : kTrees)
        town.PutTree(tree);
    constexpr Point kPines[] = {{4, 37}, {10, 43}, {3, 44}, {12, 36}, {6, 46}};
    for (const Point pine : kPines)
        town.PutTree(pine, true);
    constexpr Point kBushes[] = {{9, 14}, {17, 7}, {27, 8}, {33, 15}, {38, 19}, {14, 30}, {21, 38}, {44, 12}};
    for (const Point bush : kBushes)
        town.PutOnGround(item::Bush, bush);
    constexpr Point kFlowers[] = {{10, 13}, {11, 13}, {30, 14}, {31, 14}, {16, 38}, {18, 38}, {26, 30}, {5, 10}};
    for (const Point flowers : kFlowers)
        town.PutOnGround(item::Flowers, flowers);
    constexpr Point kStumps[] = {{3, 14}, {42, 17}, {9, 33}};
    for (const Point stump : kStumps)
        town.PutOnGround(item::Stump, stump);
    constexpr Point kRocks[] = {{7, 40}, {8, 39}, {5, 41}, {46, 35}, {36, 44}};
    for (const Point rock : kRocks)
        town.PutOnGround(item::Rock, rock);
    // Reeds on the pond's bank.
    for (int i = 0; i < 10; ++i) {
        const float angle = 0.5f + i * 0.63f;
        town.PutOnGround(item::Reeds, kPond + Point{static_cast<int>(std::lround(5 * std::cos(angle))),
                                                    static_cast<int>(std::lround(5 * std::sin(angle)))});
    }
    town.Put(item::Campfire, {34, 46});
    town.Put(item::Trunk, {30, 17}); // in the clearing, an oak
    town.Put(item::Oak, {30, 17});
    town.Put(item::EastChair, {22, 17}); // the guard sits on it
    town.Put(item::Stool, {18, 19});
}

void PutCoast(Layout& town)
{
    constexpr int kRow = 1503;
    for (const int x : {kSeamStart.x + 3, kSeamStart.x + 13, 4, 12})
        town.PutTreeOnMap({x, kRow});
    for (const int x : {kWrapWidth - 1, 0, kSeamStart.x + 8, 9})
        town.PutOnMap(item::Rock, {x, kRow + 4});
}

Blob EncodeStatics(const std::vector<Static>& statics)
{
    ByteWriter block;
    for (const Static& piece : statics) {
        block.u16le(piece.graphic);
        block.u8(piece.tile.x % kBlockSide);
        block.u8(piece.tile.y % kBlockSide);
        block.u8(static_cast<uint8_t>(piece.z));
        block.u16le(piece.hue);
    }
    return ToBlob(block);
}

// A plan of the town for the contact sheet, with what stands highest on each tile.
Canvas Plan(const std::vector<Static>& statics)
{
    constexpr int kScale = 3;
    Canvas plan({kTownArea.width() * kScale, kTownArea.height() * kScale}, Shade(palette::kGrass, 0.7f));
    std::map<int, int> highest; // by tile
    for (const Static& piece : statics) {
        if (!kTownArea.contains(piece.tile))
            continue;
        const Point at = piece.tile - kTownArea.corner();
        const int tile = at.y * kTownArea.width() + at.x;
        if (highest.contains(tile) && highest[tile] > piece.z)
            continue;
        highest[tile] = piece.z;
        const Colour colour = piece.graphic >= item::RoofFallsY && piece.graphic < item::StairsY ? Rgb(0xB04A34)
                              : piece.graphic < item::Trunk                                      ? palette::kStone
                              : piece.graphic < item::Chair                                      ? palette::kLeaf
                                                                                                 : palette::kWood;
        plan.Fill(Rect::At({at.x * kScale, at.y * kScale}, {kScale, kScale}), colour);
    }
    return plan;
}

void AddStatics(DataSet& set)
{
    Layout town;
    for (const House& house : kHouses)
        town.PutHouse(house);
    PutFurniture(town);
    PutMarket(town);
    PutPaddock(town);
    PutGreenery(town);
    PutCoast(town);

    set.Show(0, Plan(town.statics()));
    std::map<int, std::vector<Static>> blocks;
    for (const Static& piece : town.statics())
        blocks[BlockOf(piece.tile)].push_back(piece);
    for (const auto& [block, statics] : blocks)
        set.AddRecord(Archive::Statics, block, EncodeStatics(statics));
}

const Contribution kStatics("statics", AddStatics);

} // namespace
} // namespace town
} // namespace sample
