// The town's furnishings and the small things that lie about: chairs, tables, beds, chests, lamps, fences and the
// well; bottles, books and bags; piles of coins and gems; and the corpse's own picture.

#include "sampledata/content/town_plan.h"
#include "sampledata/kit/contribution.h"
#include "sampledata/kit/iso.h"

namespace sample {
namespace {

using namespace town;

// Paints the art of each item in code and registers it with its name, flags and measures.
// Furniture is built from boxes and posts in tile space, where x and y run from 0 to 1 across the
// tile and z is height; small things are drawn in plain pixels around the middle of the tile.
// Later shapes cover earlier ones, so the order of the drawing calls within a picture matters.
// AddItems runs the three groups of registrations and adds the corpse.
constexpr Colour kHay = Rgb(0xD8C070);
constexpr Colour kLinen = Rgb(0xE8E4D8);
constexpr Colour kShingle = Rgb(0xB04A34);

// Legs reach height 4, the seat fills 4 to 5 and the back rises from there to 11, so the parts
// meet without gaps. The legs go from the far corner to the near one, and the seat then covers
// their tops.
Canvas Chair(bool facingX)
{
    Canvas picture = ItemPicture(34);
    const Colour wood = palette::kWood;
    for (const Spot leg : {Spot{0.3f, 0.3f, 0}, Spot{0.7f, 0.3f, 0}, Spot{0.3f, 0.7f, 0}, Spot{0.7f, 0.7f, 0}})
        IsoBox(picture, leg, {leg.x + 0.06f, leg.y + 0.06f, 4}, palette::kDarkWood);
    IsoBox(picture, {0.28f, 0.28f, 4}, {0.76f, 0.76f, 5}, wood);
    // The back stands on the side that the sitter turns away from.
    if (facingX)
        IsoBox(picture, {0.28f, 0.28f, 5}, {0.36f, 0.76f, 11}, Shade(wood, 0.9f));
    else
        IsoBox(picture, {0.28f, 0.28f, 5}, {0.76f, 0.36f, 11}, Shade(wood, 0.9f));
    return picture;
}

// The top ends at 6, the height that AddFurniture gives the table; change the two together.
Canvas Table()
{
    Canvas picture = ItemPicture(26);
    for (const Spot leg : {Spot{0.12f, 0.12f, 0}, Spot{0.82f, 0.12f, 0}, Spot{0.12f, 0.82f, 0}, Spot{0.82f, 0.82f, 0}})
        IsoBox(picture, leg, {leg.x + 0.07f, leg.y + 0.07f, 5}, palette::kDarkWood);
    IsoBox(picture, {0.06f, 0.06f, 5}, {0.94f, 0.94f, 6}, palette::kWood);
    return picture;
}

// The feet stop at 3, where the seat begins. The seat ends at 4, the bench's registered height,
// and juts out a little past the feet on every side.
Canvas Bench()
{
    Canvas picture = ItemPicture(18);
    IsoBox(picture, {0.1f, 0.35f, 0}, {0.18f, 0.65f, 3}, palette::kDarkWood);
    IsoBox(picture, {0.82f, 0.35f, 0}, {0.9f, 0.65f, 3}, palette::kDarkWood);
    IsoBox(picture, {0.05f, 0.32f, 3}, {0.95f, 0.68f, 4}, palette::kWood);
    return picture;
}

// The mattress ends at 4, the bed's registered height; pillow, blanket and headboard rise above
// that. The pillow ends at x 0.35 and the blanket starts at 0.4, which leaves a strip of linen
// between them.
Canvas Bed()
{
    Canvas picture = ItemPicture(26);
    IsoBox(picture, {0.05f, 0.1f, 0}, {0.95f, 0.9f, 3}, palette::kDarkWood);
    IsoBox(picture, {0.1f, 0.14f, 3}, {0.9f, 0.86f, 4}, kLinen);
    IsoBox(picture, {0.1f, 0.14f, 4}, {0.35f, 0.86f, 5}, palette::kWhite); // the pillow
    IsoBox(picture, {0.4f, 0.14f, 4}, {0.9f, 0.86f, 4.6f}, palette::kBlue);
    IsoBox(picture, {0.02f, 0.1f, 0}, {0.1f, 0.9f, 8}, palette::kWood); // the headboard
    return picture;
}

Canvas Barrel()
{
    Canvas picture = ItemPicture(30);
    IsoPost(picture, {0.5f, 0.5f, 0}, 0.3f, 8, palette::kWood);
    // The hoops sit 1.5 below the top and 1.5 above the bottom of a barrel 8 high. They are flat
    // lines, 9 pixels to either side of the projected axis, so a change of the barrel's radius
    // needs a new length here.
    for (const float z : {1.5f, 6.5f}) {
        const Point at = Project(picture, {0.5f, 0.5f, z});
        picture.Line(at + Point{-9, 0}, at + Point{9, 0}, palette::kIron);
    }
    return picture;
}

Canvas Chest()
{
    Canvas picture = ItemPicture(20);
    IsoBox(picture, {0.2f, 0.3f, 0}, {0.8f, 0.7f, 4}, palette::kWood);
    IsoBox(picture, {0.2f, 0.3f, 4}, {0.8f, 0.7f, 5}, palette::kDarkWood);
    // The lock lies on the face at y 0.7, one of the two sides turned to the viewer, just under
    // the lid's lower edge at 4. The shift by one pixel centres its three columns on the projected
    // point.
    picture.Fill(Rect::At(Project(picture, {0.5f, 0.7f, 3.6f}) + Point{-1, 0}, {3, 3}), palette::kGold);
    return picture;
}

Canvas Crate()
{
    Canvas picture = ItemPicture(26);
    IsoBox(picture, {0.15f, 0.15f, 0}, {0.85f, 0.85f, 7}, Mix(palette::kWood, kHay, 0.3f));
    const Colour slat = Shade(palette::kWood, 0.6f);
    // One diagonal for each visible side. Both start at a bottom corner and end at height 7, the
    // top of the box, so they must follow its measures.
    picture.Line(Project(picture, {0.15f, 0.85f, 0}), Project(picture, {0.85f, 0.85f, 7}), slat);
    picture.Line(Project(picture, {0.85f, 0.85f, 0}), Project(picture, {0.85f, 0.15f, 7}), slat);
    return picture;
}

// A glowing flame above the spot.
void Flame(Canvas& picture, Point at, int size)
{
    // The point is the flame's foot, and the flame stands 2 * size + 1 pixels high. The bright
    // core is inset within the red, and with a size below 2 it has no rows left.
    picture.Ellipse({at.x - size, at.y - 2 * size, at.x + size + 1, at.y + 1}, palette::kRed);
    picture.Ellipse({at.x - size + 1, at.y - 2 * size + 2, at.x + size, at.y}, palette::kFlame);
}

Canvas LampPost()
{
    Canvas picture = ItemPicture(80);
    IsoPost(picture, {0.5f, 0.5f, 0}, 0.08f, 16, palette::kIron);
    const Point lamp = Project(picture, {0.5f, 0.5f, 16});
    // The lantern is drawn in pixels from the top of the post: a dark case, a light one pixel
    // smaller on each side, and a bar that splits its nine columns into two panes of three. The
    // order matters, as each covers part of the last.
    picture.Fill({lamp.x - 5, lamp.y - 12, lamp.x + 6, lamp.y}, Shade(palette::kIron, 0.8f));
    picture.Fill({lamp.x - 4, lamp.y - 11, lamp.x + 5, lamp.y - 1}, palette::kFlame);
    picture.Fill({lamp.x - 1, lamp.y - 11, lamp.x + 2, lamp.y - 1}, palette::kIron);
    picture.Polygon({{lamp.x - 7, lamp.y - 12}, {lamp.x, lamp.y - 17}, {lamp.x + 7, lamp.y - 12}}, palette::kIron);
    return picture;
}

Canvas Candle()
{
    Canvas picture = ItemPicture(16);
    const Point foot = Project(picture, {0.5f, 0.5f, 0});
    picture.Ellipse({foot.x - 4, foot.y - 2, foot.x + 5, foot.y + 2}, palette::kGold);
    picture.Fill({foot.x - 1, foot.y - 9, foot.x + 2, foot.y}, kLinen);
    // The stick's top row is 9 above the foot, so a flame standing at 10 touches it without
    // covering it.
    Flame(picture, foot + Point{0, -10}, 2);
    return picture;
}

Canvas Sign()
{
    Canvas picture = ItemPicture(56);
    IsoPost(picture, {0.3f, 0.5f, 0}, 0.06f, 14, palette::kDarkWood);
    // The board hangs from height 13, just below the post's top at 14, and stretches 24 pixels to
    // the right. It faces the viewer flat instead of following the tile's slant.
    const Point board = Project(picture, {0.3f, 0.5f, 13});
    picture.Fill({board.x - 1, board.y, board.x + 24, board.y + 14}, palette::kDarkWood);
    picture.Fill({board.x, board.y + 1, board.x + 23, board.y + 13}, palette::kParchment);
    picture.Fill({board.x + 4, board.y + 5, board.x + 19, board.y + 9}, palette::kRed); // an inn's sign
    return picture;
}

Canvas Fence(bool alongX)
{
    Canvas picture = ItemPicture(24);
    // Swaps the two axes, so one set of numbers draws both directions. The fence runs at 0.1
    // across the tile.
    const auto spot = [&](float along, float z) { return alongX ? Spot{along, 0.1f, z} : Spot{0.1f, along, z}; };
    for (const float along : {0.05f, 0.95f}) {
        const Spot foot = spot(along, 0);
        IsoBox(picture, foot, {foot.x + 0.08f, foot.y + 0.08f, 6}, palette::kDarkWood);
    }
    // The rails span the whole tile from 0 to 1, so those of neighbouring tiles join. They are 0.8
    // high, and the upper one ends at 5.3, under the post tops at 6.
    for (const float z : {2.0f, 4.5f}) {
        const Spot from = spot(0, z);
        const Spot to = spot(1, z + 0.8f);
        // The thickness of 0.05 is added only across the fence; along it the rail already ends at
        // the tile's edge.
        IsoBox(picture, from, {to.x + (alongX ? 0 : 0.05f), to.y + (alongX ? 0.05f : 0), to.z}, palette::kWood);
    }
    return picture;
}

Canvas WellPicture()
{
    Canvas picture = ItemPicture(60);
    IsoBox(picture, {0.1f, 0.1f, 0}, {0.9f, 0.9f, 5}, palette::kStone);
    // The water lies level with the top of the stone box, 0.12 in from its edges, and so leaves a
    // rim all round. It has to follow the box, whose top would cover it.
    IsoQuad(picture, {Spot{0.22f, 0.22f, 5}, {0.78f, 0.22f, 5}, {0.78f, 0.78f, 5}, {0.22f, 0.78f, 5}},
            Shade(palette::kWater, 0.6f));
    IsoBox(picture, {0.12f, 0.45f, 5}, {0.2f, 0.55f, 14}, palette::kDarkWood);
    IsoBox(picture, {0.8f, 0.45f, 5}, {0.88f, 0.55f, 14}, palette::kDarkWood);
    // Drawn last so that it covers the ends of the two posts at 14. Its top at 15 is the well's
    // registered height.
    IsoBox(picture, {0.05f, 0.3f, 14}, {0.95f, 0.7f, 15}, kShingle);
    return picture;
}

Canvas Campfire()
{
    Canvas picture = ItemPicture(20);
    const Point middle = Project(picture, {0.5f, 0.5f, 0});
    // Two rows of four stones: i % 4 puts them at -9, -4, 1 and 6 across, and i / 4 at -2 or 1
    // down. A step of 5 equals a stone's width, so the stones in a row touch.
    for (int i = 0; i < 8; ++i)
        picture.Ellipse(Rect::At(middle + Point{(i % 4) * 5 - 9, (i / 4) * 3 - 2}, {5, 4}),
                        Shade(palette::kStone, 0.8f));
    picture.Line(middle + Point{-8, 1}, middle + Point{8, -2}, palette::kDarkWood, 2);
    picture.Line(middle + Point{-7, -2}, middle + Point{7, 2}, palette::kDarkWood, 2);
    // The flame comes last, over the crossing of the two logs.
    Flame(picture, middle + Point{0, -1}, 5);
    return picture;
}

// Small things lie flat, drawn straight on at the middle of the tile.
Canvas Small(int headroom, const std::function<void(Canvas&, Point)>& paint)
{
    // Painters get the middle of the tile at ground level as a pixel position and draw relative to
    // it. Upwards is negative y, as on any canvas.
    Canvas picture = ItemPicture(headroom);
    paint(picture, Project(picture, {0.5f, 0.5f, 0}));
    return picture;
}

void Bottle(Canvas& picture, Point foot)
{
    picture.Ellipse({foot.x - 4, foot.y - 10, foot.x + 5, foot.y + 1}, palette::kGreen);
    // The neck reaches down into the body's ellipse, so no gap shows at the shoulder; the cork
    // then covers the neck's upper end.
    picture.Fill({foot.x - 1, foot.y - 15, foot.x + 2, foot.y - 8}, palette::kGreen);
    picture.Fill({foot.x - 1, foot.y - 16, foot.x + 2, foot.y - 14}, palette::kLeather);
    picture.Fill({foot.x - 2, foot.y - 8, foot.x, foot.y - 4}, Shade(palette::kGreen, 1.4f));
}

void Mug(Canvas& picture, Point foot)
{
    picture.Fill({foot.x - 3, foot.y - 8, foot.x + 4, foot.y + 1}, palette::kWood);
    // The handle's frame starts on the mug's last column, which joins the two.
    picture.Frame({foot.x + 3, foot.y - 6, foot.x + 7, foot.y - 1}, palette::kDarkWood);
    picture.Fill({foot.x - 3, foot.y - 9, foot.x + 4, foot.y - 7}, palette::kWhite); // the froth
}

void Book(Canvas& picture, Point foot)
{
    picture.Polygon({foot + Point{-9, 0}, foot + Point{0, -5}, foot + Point{9, 0}, foot + Point{0, 5}}, palette::kRed);
    // The pages share the cover's far corner but end two pixels short of its near one, so a red
    // edge shows in front.
    picture.Polygon({foot + Point{-8, -1}, foot + Point{0, -5}, foot + Point{8, -1}, foot + Point{0, 3}}, kLinen);
    picture.Line(foot + Point{0, -5}, foot + Point{0, 3}, palette::kDarkWood);
}

void MapScroll(Canvas& picture, Point foot)
{
    picture.Polygon({foot + Point{-10, 0}, foot + Point{0, -5}, foot + Point{10, 0}, foot + Point{0, 5}},
                    palette::kParchment);
    picture.Line(foot + Point{-5, 0}, foot + Point{3, -2}, palette::kRed);
    picture.Line(foot + Point{-2, 2}, foot + Point{5, 1}, palette::kBlue);
    // A thicker line along the lower left edge makes the rolled side of the sheet.
    picture.Line(foot + Point{-10, 0}, foot + Point{0, 5}, palette::kDarkWood, 2);
}

void Bag(Canvas& picture, Point foot)
{
    picture.Ellipse({foot.x - 7, foot.y - 12, foot.x + 8, foot.y + 2}, palette::kLeather);
    picture.Polygon({foot + Point{-3, -11}, foot + Point{0, -16}, foot + Point{3, -11}}, palette::kLeather);
    // The cord lies where the gathered mouth meets the body, and hides the seam.
    picture.Line(foot + Point{-3, -11}, foot + Point{3, -11}, palette::kDarkWood);
}

// Grey, so that a hue colours it; its fringe keeps its own colour.
void Rug(Canvas& picture, Point foot)
{
    // Three diamonds, from the largest to the smallest, each leaving a border of the one before.
    // The colouring by hue goes with the PartialHue flag that AddSmallThings gives the rug, so the
    // fringe must not be grey.
    picture.Polygon({foot + Point{-20, 0}, foot + Point{0, -10}, foot + Point{20, 0}, foot + Point{0, 10}},
                    palette::kWood);
    picture.Polygon({foot + Point{-17, 0}, foot + Point{0, -8}, foot + Point{17, 0}, foot + Point{0, 8}},
                    palette::kGrey);
    picture.Polygon({foot + Point{-8, 0}, foot + Point{0, -4}, foot + Point{8, 0}, foot + Point{0, 4}},
                    Shade(palette::kGrey, 0.6f));
}

void MagicField(Canvas& picture, Point foot)
{
    picture.Fill({foot.x - 16, foot.y - 40, foot.x + 17, foot.y + 4}, [&](Point at) {
        // Dividing y by more than x stretches the ripples upright. The noise depends on the canvas
        // position and a fixed last argument, so each run paints the same field.
        const float ripple = SmoothNoise(at.x / 4.0f, at.y / 6.0f, 71);
        return Mix(palette::kBlue, palette::kWhite, ripple);
    });
}

void Marker(Canvas& picture, Point foot)
{
    // The right and lower bounds are exclusive, so -6 to +7 gives 13 pixels, with the foot in the
    // centre.
    picture.Frame({foot.x - 6, foot.y - 6, foot.x + 7, foot.y + 7}, palette::kRed);
}

void Loaf(Canvas& picture, Point foot)
{
    picture.Ellipse({foot.x - 8, foot.y - 6, foot.x + 9, foot.y + 3}, Rgb(0xB87838));
    // Two parallel cuts in a lighter crust colour, drawn over the finished loaf.
    picture.Line(foot + Point{-3, -4}, foot + Point{-1, 0}, Rgb(0xE0B070));
    picture.Line(foot + Point{2, -4}, foot + Point{4, 0}, Rgb(0xE0B070));
}

// Serves as the corpse's picture. The dark patch of earth goes first, so that the pale bones stand
// out against it.
void Bones(Canvas& picture, Point foot)
{
    picture.Ellipse({foot.x - 14, foot.y - 6, foot.x + 15, foot.y + 5}, Shade(palette::kEarth, 0.7f));
    picture.Ellipse({foot.x - 12, foot.y - 9, foot.x - 3, foot.y - 1}, kLinen); // the skull
    picture.Line(foot + Point{-2, -3}, foot + Point{12, 1}, kLinen, 2);
    picture.Line(foot + Point{2, -6}, foot + Point{4, 2}, kLinen);
    picture.Line(foot + Point{7, -5}, foot + Point{9, 3}, kLinen);
}

// A pile holds one, a few or many; each more is another coin or stone on top.
Canvas Pile(Colour colour, int pieces, bool round)
{
    return Small(12, [&](Canvas& picture, Point foot) {
        for (int i = 0; i < pieces; ++i) {
            // The place depends only on the piece's number, so a larger pile keeps the pieces of a
            // smaller one where they were. The second argument of Noise separates across, down and
            // brightness. Every fourth piece lies a pixel higher: piece 13 is lifted by 13 / 4 =
            // 3.
            const Point at = foot + Point{static_cast<int>(16 * Noise(i, 1, 81)) - 8,
                                          static_cast<int>(8 * Noise(i, 2, 81)) - 4 - i / 4};
            const Colour shade = Shade(colour, 0.8f + 0.4f * Noise(i, 3, 81));
            if (round) {
                // A darker ellipse one row lower shows under the bright one as the coin's edge.
                picture.Ellipse({at.x - 3, at.y - 2, at.x + 4, at.y + 2}, Shade(shade, 0.7f));
                picture.Ellipse({at.x - 3, at.y - 3, at.x + 4, at.y + 1}, shade);
            } else {
                picture.Polygon({at + Point{0, -3}, at + Point{3, 0}, at + Point{0, 3}, at + Point{-3, 0}}, shade);
                // A white glint on the upper left side, set after the stone so that it stays
                // visible.
                picture.Set(at + Point{-1, -1}, palette::kWhite);
            }
        }
    });
}

void AddFurniture(DataSet& set)
{
    // Solid things block the way. Table, bed and crate are surfaces too; barrel, chest and crate
    // are containers. Chair, bench, candle, sign and campfire leave out the blocking flag.
    constexpr uint32_t kSolid = TileFlag::Impassable | TileFlag::ArticleA;
    constexpr uint32_t kTop = kSolid | TileFlag::Surface;
    constexpr uint32_t kBox = kSolid | TileFlag::Container;
    set.AddItem(item::Chair, {.name = "chair", .flags = TileFlag::ArticleA, .height = 3, .weight = 20}, Chair(false));
    set.AddItem(item::ChairX, {.name = "chair", .flags = TileFlag::ArticleA, .height = 3, .weight = 20}, Chair(true));
    set.AddItem(item::Table, {.name = "table", .flags = kTop, .height = 6}, Table());
    set.AddItem(item::Bench, {.name = "bench", .flags = TileFlag::ArticleA, .height = 4}, Bench());
    set.AddItem(item::Bed, {.name = "bed", .flags = kTop, .height = 4}, Bed());
    set.AddItem(item::Barrel, {.name = "barrel", .flags = kBox, .height = 8, .weight = 50}, Barrel());
    set.AddItem(item::Chest, {.name = "chest", .flags = kBox, .height = 5, .weight = 25}, Chest());
    set.AddItem(item::Crate, {.name = "crate", .flags = kBox | TileFlag::Surface, .height = 7, .weight = 30}, Crate());
    // Lamp post, candle and campfire are the three light sources here, and the only furniture
    // given a quality; each has a different one.
    set.AddItem(item::LampPost,
                {.name = "lamp post", .flags = kSolid | TileFlag::LightSource, .height = 20, .quality = 2}, LampPost());
    set.AddItem(item::Candle, {.name = "candle", .flags = TileFlag::ArticleA | TileFlag::LightSource, .quality = 1},
                Candle());
    set.AddItem(item::Sign, {.name = "sign", .flags = TileFlag::ArticleA, .height = 14}, Sign());
    set.AddItem(item::FenceX, {.name = "fence", .flags = kSolid, .height = 6}, Fence(true));
    set.AddItem(item::FenceY, {.name = "fence", .flags = kSolid, .height = 6}, Fence(false));
    set.AddItem(item::Well, {.name = "well", .flags = kSolid, .height = 15}, WellPicture());
    set.AddItem(item::Campfire, {.name = "campfire", .flags = TileFlag::ArticleA | TileFlag::LightSource, .quality = 3},
                Campfire());
}

void AddSmallThings(DataSet& set)
{
    // In the names, the part between percent signs changes with the amount: "bottle%s%" reads
    // bottle or bottles, and in "loa%ves/f%" the plural ending stands before the slash and the
    // singular after it, for loaves and loaf.
    constexpr uint32_t kThing = TileFlag::ArticleA;
    set.AddItem(item::Bottle, {.name = "bottle%s%", .flags = kThing, .height = 2, .weight = 1}, Small(16, Bottle));
    set.AddItem(item::Mug, {.name = "mug%s%", .flags = kThing, .height = 2, .weight = 1}, Small(10, Mug));
    // The apple's data and picture are registered by two calls, which must name the same item.
    set.AddItemInfo(item::Apple,
                    {.name = "apple%s%", .flags = kThing | TileFlag::ArticleAn | TileFlag::Stackable, .weight = 1});
    set.AddItemArt(item::Apple, Small(6, [](Canvas& picture, Point foot) {
                       picture.Ellipse({foot.x - 4, foot.y - 7, foot.x + 5, foot.y + 1}, palette::kRed);
                       picture.Line(foot + Point{0, -7}, foot + Point{1, -10}, palette::kDarkWood);
                   }));
    set.AddItem(item::Book, {.name = "book%s%", .flags = kThing, .weight = 3}, Small(6, Book));
    set.AddItem(item::Map, {.name = "map%s%", .flags = kThing | TileFlag::Map, .weight = 1}, Small(6, MapScroll));
    set.AddItem(item::Bag, {.name = "bag%s%", .flags = kThing | TileFlag::Container, .weight = 1}, Small(16, Bag));
    set.AddItem(item::Rug, {.name = "rug%s%", .flags = kThing | TileFlag::PartialHue}, Small(2, Rug));
    set.AddItem(item::MagicField, {.name = "magic field", .flags = kThing | TileFlag::Translucent, .height = 10},
                Small(40, MagicField));
    set.AddItem(item::Marker, {.name = "marker", .flags = TileFlag::NeverDrawn}, Small(8, Marker));
    set.AddItem(item::Loaf, {.name = "loa%ves/f%", .flags = kThing | TileFlag::Stackable, .weight = 1}, Small(8, Loaf));
}

void AddPiles(DataSet& set)
{
    struct Kind {
        int graphic;
        const char* pName;
        Colour colour;
        bool round;
    };
    constexpr Kind kKinds[] = {{item::GoldCoins, "gold coin%s%", palette::kGold, true},
                               {item::Gems, "gem%s%", Rgb(0x40C0A0), false}};
    // One entry for each of the three pictures of a kind; the loop below counts to 3 and must
    // match.
    constexpr int kPieces[] = {1, 4, 14}; // one, a few, many
    for (const Kind& kind : kKinds) {
        for (int i = 0; i < 3; ++i) {
            // The pictures of a kind take consecutive numbers from its graphic, so the two numbers
            // after it must stay free for them. Gold coins plus 2, for example, shows 14 coins.
            // Name and flags are the same for all three.
            set.AddItem(kind.graphic + i, {.name = kind.pName, .flags = TileFlag::Stackable, .weight = 0},
                        Pile(kind.colour, kPieces[i], kind.round));
        }
    }
}

void AddItems(DataSet& set)
{
    AddFurniture(set);
    AddSmallThings(set);
    AddPiles(set);
    set.AddItem(item::Corpse, {.name = "corpse", .flags = TileFlag::Container | TileFlag::ArticleA, .height = 2},
                Small(10, Bones));
}

const Contribution kItems("items", AddItems);

} // namespace
} // namespace sample
