// The multi file: a hut that stands by the market as one item of the server's, and a boat on the pond.

#include "sampledata/content/town_plan.h"
#include "sampledata/kit/contribution.h"
#include "sampledata/kit/iso.h"

namespace sample {
namespace {

using namespace town;

// Default flags of a component; an entry that should carry none has to pass 0 itself.
constexpr uint32_t kShown = 1;

constexpr Colour kPlank = Rgb(0x8C6238);
constexpr Colour kSail = Rgb(0xF0E8D0);

// One piece of a multi: a graphic and its offset from the multi's position, which may be negative.
struct Component {
    int graphic;
    int x;
    int y;
    int z;
    // Entries that name no flags get this; the first entry of the hut and of the boat passes 0.
    uint32_t flags = kShown;
};

// Packs each component into 12 little-endian bytes, four 16-bit fields and 32 bits of flags, in
// the order of the list.
Blob MultiRecord(const std::vector<Component>& components)
{
    ByteWriter record;
    for (const Component& component : components) {
        record.u16le(static_cast<uint32_t>(component.graphic));
        // The boat's x of -1 becomes 0xFFFFFFFF here; its low 16 bits, 0xFFFF, read as -1 again in
        // a signed 16-bit field.
        record.u16le(static_cast<uint32_t>(component.x));
        record.u16le(static_cast<uint32_t>(component.y));
        record.u16le(static_cast<uint32_t>(component.z));
        record.u32le(component.flags);
    }
    return ToBlob(record);
}

// Three tiles square: walls on its four sides, a window to the north and a door to the south.
std::vector<Component> Hut()
{
    std::vector<Component> parts{{item::WoodFloor, 0, 0, 0, 0}}; // the multi's own item
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            // The first entry has already laid tile 0, 0, so the loop adds the other eight.
            if (x != 0 || y != 0)
                parts.push_back({item::WoodFloor, x, y, 0});
        }
    }
    parts.push_back({item::PlasterCorner, 0, 0, 0});
    parts.push_back({item::PlasterWindowX, 1, 0, 0});
    parts.push_back({item::PlasterWallX, 2, 0, 0});
    parts.push_back({item::PlasterWallY, 0, 1, 0});
    parts.push_back({item::PlasterWallY, 0, 2, 0});
    // The south and east walls stand at 3, one past the last floor tile, so that all nine tiles
    // lie inside.
    parts.push_back({item::PlasterWallX, 0, 3, 0});
    parts.push_back({item::WoodDoorX, 1, 3, 0});
    parts.push_back({item::PlasterWallX, 2, 3, 0});
    for (int y = 0; y < 3; ++y)
        parts.push_back({item::PlasterWallY, 3, y, 0});
    return parts;
}

// The mast starts at z 2, the height given to the deck below, so it stands on the deck.
std::vector<Component> Boat()
{
    return {
        {item::BoatDeck, 0, 0, 0, 0}, {item::BoatDeck, -1, 0, 0}, {item::BoatDeck, 1, 0, 0},
        {item::BoatBow, 2, 0, 0},     {item::BoatMast, 0, 0, 2},
    };
}

Canvas Deck()
{
    Canvas picture = ItemPicture(8);
    IsoBox(picture, {0, 0.1f, 0}, {1, 0.9f, 2}, kPlank);
    return picture;
}

Canvas Bow()
{
    Canvas picture = ItemPicture(8);
    // Two corners coincide, so this quad is a triangle, whose base from y 0.1 to 0.9 matches the
    // deck's width.
    IsoQuad(picture, {Spot{0, 0.1f, 2}, Spot{0.8f, 0.5f, 2}, Spot{0.8f, 0.5f, 2}, Spot{0, 0.9f, 2}}, kPlank);
    IsoQuad(picture, {Spot{0, 0.9f, 0}, Spot{0.8f, 0.5f, 0}, Spot{0.8f, 0.5f, 2}, Spot{0, 0.9f, 2}},
            Shade(kPlank, 0.8f));
    return picture;
}

Canvas Mast()
{
    Canvas picture = ItemPicture(90);
    IsoPost(picture, {0.5f, 0.5f, 0}, 0.05f, 22, palette::kDarkWood);
    // The sail hangs in picture coordinates: mast points are projected first, then shifted by
    // pixels.
    const Point top = Project(picture, {0.5f, 0.5f, 21});
    const Point foot = Project(picture, {0.5f, 0.5f, 6});
    picture.Polygon({top + Point{2, 0}, foot + Point{24, -4}, foot + Point{2, 0}}, kSail);
    return picture;
}

void AddMultis(DataSet& set)
{
    set.AddRecord(Archive::Multis, multi::Hut, MultiRecord(Hut()));
    set.AddRecord(Archive::Multis, multi::Boat, MultiRecord(Boat()));
    set.AddItem(item::BoatDeck, {.name = "deck", .flags = TileFlag::Surface, .height = 2}, Deck());
    set.AddItem(item::BoatBow, {.name = "bow", .flags = TileFlag::Impassable, .height = 2}, Bow());
    set.AddItem(item::BoatMast, {.name = "mast", .flags = TileFlag::Impassable, .height = 20}, Mast());
}

const Contribution kMultis("multis", AddMultis);

} // namespace
} // namespace sample
