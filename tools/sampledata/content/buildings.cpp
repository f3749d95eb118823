// The pieces that the town's houses are built from: walls of stone and of timbered plaster with their windows and
// doors, floors, a plinth, roofs of red tiles with the gables under their ends, and stairs.

#include "sampledata/content/town_plan.h"
#include "sampledata/kit/contribution.h"
#include "sampledata/kit/iso.h"

namespace sample {
namespace {

using namespace town;

// In units of z, like the heights in the item data; AddWalls() gives the same 20 to its items.
constexpr float kWallHeight = 20;
constexpr float kThickness = 0.16f;
constexpr float kRoofRise = 8; // per tile
// Room above the tile: four pixels for each unit of z, and two to spare. The 20 is kWallHeight
// written out, and the 2 * 8 in the next line is the peak of a gable, two rises of kRoofRise, so
// they have to change together. They come to 82 and 66.
constexpr int kWallHeadroom = 4 * 20 + 2;
constexpr int kRoofHeadroom = 4 * 2 * 8 + 2;
constexpr Colour kGlass = Rgb(0x2A3A58);
constexpr Colour kRoof = Rgb(0xB04A34);

// The axis that a wall runs along. Its visible face looks along the other one: a wall along X
// faces +y, and one along Y faces +x.
enum class Along { X, Y };
enum class Opening { None, Window, Door };
enum class Build { Stone, Plaster };

// A point of the wall's face that looks out from the house, `across` from its start, at a height.
Spot OnFace(Along along, float across, float z)
{
    // Half way across at height 10 this gives {0.5, 0.16, 10} along X and {0.16, 0.5, 10} along Y.
    return along == Along::X ? Spot{across, kThickness, z} : Spot{kThickness, across, z};
}

// The area is in hundredths of a tile across and tenths of a z unit up, so `top` is the lower edge
// on the wall: {28, 75, 72, 155} covers 0.28 to 0.72 across and 7.5 to 15.5 in height. The corners
// must follow the outline in turn, or the shape would cross itself.
void FaceQuad(Canvas& picture, Along along, Rect area, Colour colour)
{
    const float from = area.left / 100.0f, to = area.right / 100.0f;
    IsoQuad(picture,
            {OnFace(along, from, area.top / 10.0f), OnFace(along, to, area.top / 10.0f),
             OnFace(along, to, area.bottom / 10.0f), OnFace(along, from, area.bottom / 10.0f)},
            colour);
}

// Of each Spot only x, as the distance across, and z are read; y is ignored, so callers pass 0
// whichever way the wall runs.
void FaceLine(Canvas& picture, Along along, Spot from, Spot to, Colour colour, int thickness = 1)
{
    picture.Line(Project(picture, OnFace(along, from.x, from.z)), Project(picture, OnFace(along, to.x, to.z)), colour,
                 thickness);
}

// The face is lit less when it looks along +x.
float FaceLight(Along along)
{
    return along == Along::X ? 0.92f : 0.72f;
}

void Courses(Canvas& picture, Along along, float top, Colour stone)
{
    const Colour joint = Shade(stone, 0.62f * FaceLight(along));
    // Courses are 2.5 high. With a top of 20 the lines lie at 2.5 to 17.5, seven of them, as the
    // strict comparison leaves the top edge free.
    for (int course = 1; course * 2.5f < top; ++course) {
        const float z = course * 2.5f;
        FaceLine(picture, along, {0, 0, z}, {1, 0, z}, joint);
        // The upright joints fill the course below the line. Odd courses have them at 0.25 and
        // 0.75 and even ones at 0.5, so that joints of neighbouring courses do not line up.
        for (float across = course % 2 ? 0.25f : 0.5f; across < 1; across += 0.5f)
            FaceLine(picture, along, {across, 0, z - 2.5f}, {across, 0, z}, joint);
    }
}

void Timbers(Canvas& picture, Along along, float top)
{
    const Colour beam = Shade(palette::kDarkWood, FaceLight(along));
    FaceLine(picture, along, {0, 0, 0.4f}, {1, 0, 0.4f}, beam, 2);
    FaceLine(picture, along, {0, 0, top - 0.4f}, {1, 0, top - 0.4f}, beam, 2);
    FaceLine(picture, along, {0.05f, 0, 0}, {0.05f, 0, top}, beam, 2);
    FaceLine(picture, along, {0.95f, 0, 0}, {0.95f, 0, top}, beam, 2);
}

void Window(Canvas& picture, Along along)
{
    const float light = FaceLight(along);
    // Each layer covers the one before: frame, glass, gleam, then bars. The glass goes from 8.3 to
    // 14.7, so the upright bar spans just that and the level one lies half way, at 11.5.
    FaceQuad(picture, along, {28, 75, 72, 155}, Shade(palette::kDarkWood, light));
    FaceQuad(picture, along, {33, 83, 67, 147}, Shade(kGlass, light));
    FaceQuad(picture, along, {36, 125, 44, 143}, Shade(Mix(kGlass, palette::kWhite, 0.4f), light)); // a gleam
    FaceLine(picture, along, {0.5f, 0, 8.3f}, {0.5f, 0, 14.7f}, Shade(palette::kDarkWood, light));
    FaceLine(picture, along, {0.33f, 0, 11.5f}, {0.67f, 0, 11.5f}, Shade(palette::kDarkWood, light));
}

void Door(Canvas& picture, Along along)
{
    const float light = FaceLight(along);
    // Frame and leaf both start at height 0, so there is no sill. The frame shows 0.04 at each
    // side and 0.8 above the leaf, which is 16 high like its plank lines.
    FaceQuad(picture, along, {16, 0, 84, 168}, Shade(palette::kDarkWood, light));
    FaceQuad(picture, along, {20, 0, 80, 160}, Shade(palette::kWood, light));
    for (const float plank : {0.35f, 0.5f, 0.65f})
        FaceLine(picture, along, {plank, 0, 0}, {plank, 0, 16}, Shade(palette::kWood, 0.7f * light));
    FaceLine(picture, along, {0.2f, 0, 12}, {0.8f, 0, 12}, Shade(palette::kIron, light), 2); // hinges
    FaceLine(picture, along, {0.2f, 0, 3}, {0.8f, 0, 3}, Shade(palette::kIron, light), 2);
    picture.Fill(Rect::At(Project(picture, OnFace(along, 0.72f, 8)), {2, 2}), palette::kGold);
}

Canvas Wall(Along along, Build build, Opening opening)
{
    Canvas picture = ItemPicture(kWallHeadroom);
    const Colour colour = build == Build::Stone ? palette::kStone : palette::kPlaster;
    const Spot far = along == Along::X ? Spot{1, kThickness, kWallHeight} : Spot{kThickness, 1, kWallHeight};
    // The box is the base: courses or beams go over it, and the opening comes last, so that it
    // hides the joints behind it.
    IsoBox(picture, {}, far, colour);
    if (build == Build::Stone)
        Courses(picture, along, kWallHeight, colour);
    else
        Timbers(picture, along, kWallHeight);
    if (opening == Opening::Window)
        Window(picture, along);
    else if (opening == Opening::Door)
        Door(picture, along);
    return picture;
}

Canvas Corner(Build build)
{
    Canvas picture = ItemPicture(kWallHeadroom);
    IsoBox(picture, {}, {kThickness, kThickness, kWallHeight},
           build == Build::Stone ? palette::kStone : palette::kDarkWood);
    return picture;
}

Canvas Floor(bool wooden)
{
    Canvas picture = ItemPicture(0);
    const Colour colour =
        wooden ? Mix(palette::kWood, palette::kSand, 0.25f) : Mix(palette::kStone, palette::kSand, 0.2f);
    IsoQuad(picture, TileCorners(), colour);
    const Colour joint = Shade(colour, 0.72f);
    if (wooden) {
        // Joints at 0.2, 0.4, 0.6 and 0.8 make five boards. The three short lines after the loop
        // are board ends in the first, third and fifth.
        for (float y = 0.2f; y < 1; y += 0.2f)
            picture.Line(Project(picture, {0, y, 0}), Project(picture, {1, y, 0}), joint);
        picture.Line(Project(picture, {0.5f, 0, 0}), Project(picture, {0.5f, 0.2f, 0}), joint);
        picture.Line(Project(picture, {0.3f, 0.4f, 0}), Project(picture, {0.3f, 0.6f, 0}), joint);
        picture.Line(Project(picture, {0.7f, 0.8f, 0}), Project(picture, {0.7f, 1, 0}), joint);
    } else {
        picture.Line(Project(picture, {0.5f, 0, 0}), Project(picture, {0.5f, 1, 0}), joint);
        picture.Line(Project(picture, {0, 0.5f, 0}), Project(picture, {1, 0.5f, 0}), joint);
    }
    return picture;
}

Canvas Foundation()
{
    Canvas picture = ItemPicture(22);
    IsoBox(picture, {}, {1, 1, 5}, Shade(palette::kStone, 0.9f));
    Courses(picture, Along::X, 5, palette::kStone);
    return picture;
}

Canvas Roof(Falls falls)
{
    Canvas picture = ItemPicture(kRoofHeadroom);
    IsoSlope(picture, 0, kRoofRise, falls, kRoof);
    return picture;
}

// Piece `piece` of four under the end of a roof whose ridge runs at right angles to the wall.
Canvas Gable(Along along, int piece)
{
    // Heights at the ends of the four pieces, in rises. `piece` must be 0 to 3, since piece + 1 is
    // read too: piece 1 climbs from 8 to 16 and piece 2 comes back from 16 to 8. An outer piece
    // has one end at 0, which makes its quad a triangle.
    constexpr float kRises[] = {0, 1, 2, 1, 0};
    const float start = kRises[piece] * kRoofRise;
    const float end = kRises[piece + 1] * kRoofRise;
    Canvas picture = ItemPicture(kRoofHeadroom);
    const float light = FaceLight(along);
    IsoQuad(picture, {OnFace(along, 0, 0), OnFace(along, 1, 0), OnFace(along, 1, end), OnFace(along, 0, start)},
            Shade(palette::kPlaster, light));
    const Colour beam = Shade(palette::kDarkWood, light);
    FaceLine(picture, along, {0, 0, start}, {1, 0, end}, beam, 2);
    FaceLine(picture, along, {0, 0, 0.3f}, {1, 0, 0.3f}, beam, 2);
    // The post meets the sloping beam at its middle: 4 high in the outer pieces and 12 in the
    // inner two.
    FaceLine(picture, along, {0.5f, 0, 0}, {0.5f, 0, (start + end) / 2}, beam);
    return picture;
}

// Two steps that rise along the axis, toward its start or toward its end.
Canvas Stairs(Along rises, bool towardEnd)
{
    Canvas picture = ItemPicture(24);
    const Colour colour = Shade(palette::kStone, 1.05f);
    // Where each step begins on the axis. With `towardEnd` the low step takes 0 to 0.5 and the
    // high one 0.5 to 1; otherwise they change places.
    const float high = towardEnd ? 0.5f : 0;
    const float low = towardEnd ? 0 : 0.5f;
    const auto box = [&](float from, float z) {
        if (rises == Along::Y)
            IsoBox(picture, {0, from, 0}, {1, from + 0.5f, z}, colour);
        else
            IsoBox(picture, {from, 0, 0}, {from + 0.5f, 1, z}, colour);
    };
    // The nearer step is painted last.
    if (towardEnd) {
        box(low, 2.5f);
        box(high, 5);
    } else {
        box(high, 5);
        box(low, 2.5f);
    }
    return picture;
}

void AddWalls(DataSet& set)
{
    struct Piece {
        int graphic;
        Along along;
        Opening opening;
    };
    constexpr uint32_t kSolid = TileFlag::Impassable;
    for (const Build build : {Build::Stone, Build::Plaster}) {
        const bool stone = build == Build::Stone;
        const int first = stone ? item::StoneWallX : item::PlasterWallX;
        const char* pName = stone ? "stone wall" : "plaster wall";
        // Each build takes seven graphics in a row from `first`; first + 2 is missing here because
        // the corner piece below uses it.
        const Piece pieces[] = {
            {first, Along::X, Opening::None},       {first + 1, Along::Y, Opening::None},
            {first + 3, Along::X, Opening::Window}, {first + 4, Along::Y, Opening::Window},
            {first + 5, Along::X, Opening::Door},   {first + 6, Along::Y, Opening::Door},
        };
        for (const Piece& piece : pieces) {
            const bool door = piece.opening == Opening::Door;
            // The door flags are added to kSolid, so a door is as impassable as the wall. The
            // height needs its cast because braces refuse to narrow a float.
            set.AddItem(piece.graphic,
                        {.name = door ? "door" : pName,
                         .flags = kSolid | (door ? TileFlag::Door | TileFlag::ArticleA : 0),
                         .height = static_cast<uint8_t>(kWallHeight)},
                        Wall(piece.along, build, piece.opening));
        }
        set.AddItem(first + 2, {.name = pName, .flags = kSolid, .height = static_cast<uint8_t>(kWallHeight)},
                    Corner(build));
    }
}

void AddBuildings(DataSet& set)
{
    AddWalls(set);
    constexpr uint32_t kFloor = TileFlag::Background | TileFlag::Surface;
    set.AddItem(item::WoodFloor, {.name = "floor", .flags = kFloor}, Floor(true));
    set.AddItem(item::StoneFloor, {.name = "floor", .flags = kFloor}, Floor(false));
    set.AddItem(item::Foundation, {.name = "plinth", .flags = TileFlag::Surface, .height = 5}, Foundation());

    // The order is tied to the graphics: RoofFallsY + 1 is the roof that falls toward X, and + 3
    // the one that falls away from it.
    const Falls kRoofs[] = {Falls::TowardY, Falls::TowardX, Falls::AwayFromY, Falls::AwayFromX};
    for (int i = 0; i < 4; ++i)
        set.AddItem(item::RoofFallsY + i, {.name = "roof", .flags = TileFlag::Roof, .height = 4}, Roof(kRoofs[i]));
    for (int piece = 0; piece < 4; ++piece) {
        const ItemInfo gable{.name = "gable", .flags = TileFlag::Roof | TileFlag::Impassable, .height = 16};
        set.AddItem(item::GableY + piece, gable, Gable(Along::Y, piece));
        set.AddItem(item::GableX + piece, gable, Gable(Along::X, piece));
    }

    // The two flags give the way that the stairs rise.
    struct Flight {
        int graphic;
        Along along;
        bool towardEnd;
        uint32_t flags;
    };
    constexpr Flight kFlights[] = {
        {item::StairsY, Along::Y, false, 0},
        {item::StairsX, Along::X, false, TileFlag::StairRight},
        {item::StairsBackY, Along::Y, true, TileFlag::StairBack | TileFlag::StairRight},
        {item::StairsBackX, Along::X, true, TileFlag::StairBack},
    };
    for (const Flight& flight : kFlights) {
        set.AddItem(flight.graphic,
                    {.name = "stairs", .flags = TileFlag::Bridge | TileFlag::Surface | flight.flags, .height = 5},
                    Stairs(flight.along, flight.towardEnd));
    }
}

// Constructing this object at start-up hands AddBuildings over; nothing else here calls that
// function, and its unnamed namespace hides it from other files.
const Contribution kBuildings("buildings", AddBuildings);

} // namespace
} // namespace sample
