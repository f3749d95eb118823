// The maps of the world: the radar's colours for land and items ("radarcol.mul"), the world's density picture
// ("mzoradap.rle"), the radar's two frames, the course map's frame, buttons, pin and compass, and the quest arrow in
// its eight directions.

#include "sampledata/content/map.h"
#include "sampledata/kit/contribution.h"
#include "sampledata/kit/painters.h"

#include <cmath>

namespace sample {
namespace {

using namespace town;

constexpr int kColourCount = 0x10000;
constexpr int kFirstItemColour = 0x4000;
constexpr Colour kMapKey = FromPixel(1057); // where the radar's frame shows the map

struct ItemColours {
    int first;
    int last;
    Colour colour;
};

// What the items of the town look like from above.
const ItemColours kItemColours[] = {
    {item::StoneWallX, item::StoneDoorY, palette::kStone},
    {item::PlasterWallX, item::PlasterWindowY, palette::kPlaster},
    {item::WoodDoorX, item::WoodDoorY, palette::kDarkWood},
    {item::WoodFloor, item::WoodFloor, palette::kWood},
    {item::StoneFloor, item::Foundation, Shade(palette::kStone, 0.9f)},
    {item::RoofFallsY, item::GableX + 3, palette::kBrick},
    {item::StairsY, item::StairsBackX, palette::kStone},
    {item::Trunk, item::Trunk, palette::kDarkWood},
    {item::Crown, item::Crown, palette::kLeaf},
    {item::PineTrunk, item::PineTrunk, palette::kDarkWood},
    {item::PineCrown, item::PineCrown, Shade(palette::kLeaf, 0.75f)},
    {item::Bush, item::Bush, Shade(palette::kLeaf, 0.9f)},
    {item::Flowers, item::Flowers, palette::kPurple},
    {item::Stump, item::Stump, palette::kWood},
    {item::Rock, item::Rock, palette::kStone},
    {item::Reeds, item::Reeds, Mix(palette::kLeaf, palette::kSand, 0.4f)},
    {item::Chair, item::Crate, palette::kWood},
    {item::LampPost, item::Candle, palette::kFlame},
    {item::Sign, item::FenceY, palette::kWood},
    {item::Well, item::Well, palette::kStone},
    {item::Campfire, item::Campfire, palette::kFlame},
    {item::Fountain, item::Fountain, palette::kWater},
    {item::Oak, item::Oak, palette::kLeaf},
    {item::BlossomOak, item::BlossomOak, Mix(palette::kLeaf, palette::kWhite, 0.4f)},
    {item::AutumnOak, item::AutumnOak, palette::kGold},
    {item::DeadOak, item::DeadOak, palette::kDarkWood},
    {item::BoatDeck, item::BoatMast, palette::kWood},
};

void AddRadarColours(DataSet& set)
{
    std::vector<Pixel> colours(kColourCount, LandColour(land::Meadow).pixel());
    for (int id = 0; id < kFirstItemColour; ++id)
        colours[id] = LandColour(id).pixel();
    for (const ItemColours& items : kItemColours) {
        for (int id = items.first; id <= items.last; ++id)
            colours[kFirstItemColour + id] = items.colour.pixel();
    }
    ByteWriter file;
    for (const Pixel colour : colours)
        file.u16le(colour);
    set.AddFile("radarcol.mul", ToBlob(file));
}

// One pixel for each tile of the world, marked where the ground is anything but open grass: the town's streets,
// yards and water, the hill and the coast by the seam.
bool IsMarked(Point tile)
{
    const bool nearTown = kTownArea.contains(tile);
    const bool nearSeam = tile.y >= kSeamStart.y && tile.y < kSeamStart.y + kSeamSize.height &&
                          (tile.x >= kSeamStart.x || tile.x < kSeamStart.x + kSeamSize.width - kWrapWidth);
    if (!nearTown && !nearSeam)
        return false;
    const int ground = GroundAt(tile).land;
    return ground != land::Meadow && ground != land::Grass && ground != land::GrassTufts;
}

void AddDensityPicture(DataSet& set)
{
    constexpr int kWorldHeight = 4096;
    constexpr int kLongestRun = 0x7F;
    constexpr uint8_t kMarkedRun = 0x80;
    ByteWriter file;
    file.u32le(kWrapWidth);
    file.u32le(kWorldHeight);
    bool marked = false;
    int run = 0;
    const auto flush = [&] {
        if (run > 0)
            file.u8(static_cast<uint8_t>((marked ? kMarkedRun : 0) | run));
        run = 0;
    };
    for (int y = 0; y < kWorldHeight; ++y) {
        for (int x = 0; x < kWrapWidth; ++x) {
            const bool here = IsMarked({x, y});
            if (here != marked || run == kLongestRun) {
                flush();
                marked = here;
            }
            ++run;
        }
    }
    flush();
    set.AddFile("mzoradap.rle", ToBlob(file));
}

// A wooden square with a diamond of the key colour, where the turned map goes, and a rim round the diamond.
Canvas RadarFrame(int side)
{
    Canvas frame = Panel({side, side}, palette::kDarkWood, palette::kWood);
    const int middle = side / 2;
    frame.Polygon({{middle, -1}, {side + 1, middle}, {middle, side + 1}, {-1, middle}}, palette::kIron);
    frame.Polygon({{middle, 1}, {side - 1, middle}, {middle, side - 1}, {1, middle}}, kMapKey);
    return frame;
}

void AddRadarFrames(DataSet& set)
{
    set.AddGump(5010, RadarFrame(220));
    set.AddGump(5011, RadarFrame(170));
}

// The course map's frame, and what lies on it: the edit and clear buttons, the pin and the compass rose that the
// generic map shows in its corner.
void AddCourseArt(DataSet& set)
{
    int art = 5170;
    // A muted green, on which the white lines of a course and the dark of dense land both show.
    const Colour chart = Shade(Mix(palette::kGrass, palette::kEarth, 0.55f), 0.85f);
    for (const Canvas& piece : NinePieces(Panel({96, 96}, chart, palette::kWood), {24, 24}))
        set.AddGump(art++, piece);
    set.AddGump(5016, Button({48, 20}, "Edit", ButtonState::Normal, palette::kWood));
    set.AddGump(5017, Button({64, 20}, "Editing", ButtonState::Pressed, palette::kRed));
    set.AddGump(5018, Button({56, 20}, "Clear"));

    Canvas pin({11, 11});
    pin.Ellipse(pin.bounds(), palette::kInk);
    pin.Ellipse({2, 2, 9, 9}, palette::kRed);
    set.AddGump(5020, pin);

    Canvas compass({36, 36});
    compass.Ellipse(compass.bounds(), Shade(palette::kParchment, 0.9f));
    compass.Polygon({{18, 2}, {22, 18}, {18, 34}, {14, 18}}, palette::kDarkWood);
    compass.Polygon({{2, 18}, {18, 14}, {34, 18}, {18, 22}}, palette::kWood);
    compass.Polygon({{18, 2}, {22, 18}, {14, 18}}, palette::kRed);
    set.AddGump(5021, compass);
}

// Sector s of the eight covers the ways from s / 8 to (s + 1) / 8 of a turn, counted clockwise from -y in the world's
// tiles; the picture of sector s is 4500 + s + 1, and that of the last sector 4500. Each points the way that its
// sector's middle looks on the screen, where a tile step along x goes right and down, along y left and down.
void AddArrows(DataSet& set)
{
    constexpr int kSide = 31;
    constexpr int kMiddle = kSide / 2;
    constexpr double kPi = 3.14159265358979323846;
    for (int sector = 0; sector < 8; ++sector) {
        const double angle = ((sector * 32 + 16) - 64) * 2 * kPi / 256;
        const double tileX = std::cos(angle);
        const double tileY = std::sin(angle);
        const double length = std::hypot(tileX - tileY, tileX + tileY);
        const double dx = (tileX - tileY) / length;
        const double dy = (tileX + tileY) / length;
        const auto at = [&](double along, double across) {
            return Point{static_cast<int>(std::lround(kMiddle + dx * along - dy * across)),
                         static_cast<int>(std::lround(kMiddle + dy * along + dx * across))};
        };
        Canvas arrow({kSide, kSide});
        const std::vector<Point> shape = {at(14, 0), at(3, 9), at(3, 4), at(-12, 4), at(-12, -4), at(3, -4), at(3, -9)};
        arrow.Polygon(shape, palette::kGold);
        arrow.Outline(palette::kInk);
        set.AddGump(4500 + (sector + 1) % 8, arrow);
    }
}

void AddMapsAndRadar(DataSet& set)
{
    AddRadarColours(set);
    AddDensityPicture(set);
    AddRadarFrames(set);
    AddCourseArt(set);
    AddArrows(set);
}

const Contribution kMapsAndRadar("maps_radar", AddMapsAndRadar);

} // namespace
} // namespace sample
