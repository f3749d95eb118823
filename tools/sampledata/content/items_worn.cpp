// What people wear and hold, as it looks lying on the ground, with the layer it is worn on and the animation that
// draws it on a body; and the horse, which is worn as a mount.

#include "sampledata/content/town_plan.h"
#include "sampledata/kit/contribution.h"
#include "sampledata/kit/iso.h"

namespace sample {
namespace {

using namespace town;

using Outline = std::vector<Point>; // around the middle of the tile, flat on the ground

// Adds clothes, hair, arms, a horse and a backpack to the data set as wearable items. AddWorn
// walks kWearables, has Lying turn each row's outline into a ground picture, and stores the row's
// layer as the item's quality beside its animation. The horse is no outline, so HorseFigure draws
// it, and the backpack goes through Lying with a Wearable made on the spot.
struct Wearable {
    // The item's id in the data set; Lying also compares it with the torch's to decide whether to
    // draw a flame.
    int graphic;
    const char* pName;
    // Ends up in an 8-bit quality, so it must lie between 0 and 255; 256 would silently become 0.
    int layer;
    // Cut to 16 bits when the item is added, so it must not exceed 65535.
    int animation;
    Colour colour;
    // Pixel offsets with y growing downwards, listed in order around the edge. The last corner is
    // joined to the first, so the first need not be repeated to close the shape.
    Outline shape;
    // Added to the flags that all wearables share; only the torch sets it.
    uint32_t flags = 0;
};

// Grey is for what is usually dyed.
const Wearable kWearables[] = {
    {item::Shirt,
     "shirt",
     slot::Shirt,
     worn::Shirt,
     palette::kGrey,
     {{-9, -8}, {-3, -10}, {3, -10}, {9, -8}, {11, -3}, {7, -2}, {6, 6}, {-6, 6}, {-7, -2}, {-11, -3}}},
    {item::Trousers,
     "trousers",
     slot::Trousers,
     worn::Trousers,
     palette::kGrey,
     {{-6, -9}, {6, -9}, {8, 8}, {3, 8}, {0, -2}, {-3, 8}, {-8, 8}}},
    {item::Shoes,
     "shoes",
     slot::Shoes,
     worn::Shoes,
     palette::kLeather,
     {{-10, -2}, {-5, -3}, {-3, 2}, {-10, 2}, {-10, -2}, {3, -3}, {8, -2}, {10, 2}, {3, 2}}},
    {item::Hat,
     "hat",
     slot::Hat,
     worn::Hat,
     palette::kGrey,
     {{-12, 2}, {-6, 0}, {-5, -7}, {0, -9}, {5, -7}, {6, 0}, {12, 2}, {0, 5}}},
    {item::ShortHair,
     "short hair",
     slot::Hair,
     worn::ShortHair,
     palette::kGrey,
     {{-7, 0}, {-6, -6}, {0, -8}, {6, -6}, {7, 0}, {3, -3}, {-3, -3}}},
    {item::LongHair,
     "long hair",
     slot::Hair,
     worn::LongHair,
     palette::kGrey,
     {{-7, 6}, {-7, -6}, {0, -9}, {7, -6}, {7, 6}, {4, 6}, {3, -3}, {-3, -3}, {-4, 6}}},
    {item::Beard, "beard", slot::FacialHair, worn::Beard, palette::kGrey, {{-6, -4}, {6, -4}, {4, 3}, {0, 7}, {-4, 3}}},
    {item::Cloak, "cloak", slot::Cloak, worn::Cloak, palette::kGrey, {{-4, -10}, {4, -10}, {12, 8}, {-12, 8}}},
    {item::Sword,
     "sword",
     slot::MainHand,
     worn::Sword,
     palette::kSteel,
     {{-12, 6}, {-10, 4}, {9, -8}, {11, -8}, {11, -6}, {-8, 8}}},
    {item::Shield, "shield", slot::OffHand, worn::Shield, palette::kBlue, {{-8, -8}, {8, -8}, {8, 0}, {0, 8}, {-8, 0}}},
    {item::Torch,
     "torch",
     slot::OffHand,
     worn::Torch,
     palette::kDarkWood,
     {{-10, 5}, {-8, 3}, {7, -5}, {9, -3}, {-8, 7}},
     TileFlag::LightSource},
    {item::Breastplate,
     "breastplate",
     slot::ChestArmour,
     worn::Breastplate,
     palette::kSteel,
     {{-9, -8}, {-3, -6}, {3, -6}, {9, -8}, {8, 2}, {0, 8}, {-8, 2}}},
    {item::GreatAxe,
     "great axe",
     slot::OffHand,
     worn::GreatAxe,
     palette::kWood,
     {{-12, 7}, {-10, 5}, {4, -4}, {6, -10}, {12, -6}, {8, -2}, {-10, 9}}},
    {item::Skirt, "skirt", slot::Skirt, worn::Skirt, palette::kGrey, {{-5, -8}, {5, -8}, {10, 7}, {-10, 7}}},
    {item::HoodedRobe,
     "hooded robe",
     slot::Robe,
     worn::HoodedRobe,
     palette::kGrey,
     {{-3, -12}, {0, -14}, {3, -12}, {9, -7}, {12, 9}, {-12, 9}, {-9, -7}}},
};

// Reads only the graphic, the colour and the shape, which is why the backpack can pass a Wearable
// with the other members left at their defaults.
Canvas Lying(const Wearable& wearable)
{
    Canvas picture = ItemPicture(8);
    const Point middle = Project(picture, {0.5f, 0.5f, 0});
    Outline corners;
    for (const Point corner : wearable.shape)
        corners.push_back(middle + corner);
    picture.Polygon(corners, wearable.colour);
    // Drawn after the fill, so that the dark edge stays on top. The remainder closes the outline:
    // for the shield's five corners, i = 4 joins corner 4 to corner 0. An empty shape never enters
    // the loop, so there is no division by zero.
    for (size_t i = 0; i < corners.size(); ++i)
        picture.Line(corners[i], corners[(i + 1) % corners.size()], Shade(wearable.colour, 0.6f));
    // The flame goes on last and covers the stick's upper right end, which lies around {9, -3}.
    if (wearable.graphic == item::Torch)
        picture.Ellipse({middle.x + 5, middle.y - 10, middle.x + 12, middle.y - 3}, palette::kFlame);
    return picture;
}

// Only a statue of one would lie on the ground; the picture is for the paperdoll's list and the contact sheet.
Canvas HorseFigure()
{
    Canvas picture = ItemPicture(30);
    const Colour coat = Rgb(0x8A5A34);
    const Point middle = Project(picture, {0.5f, 0.5f, 0});
    picture.Ellipse({middle.x - 12, middle.y - 22, middle.x + 10, middle.y - 10}, coat);
    // The legs start at 13 pixels above the middle while the belly reaches down to 10, so they
    // overlap the body. They are darker than the coat, which sets them off from it.
    for (const int x : {-10, -6, 4, 8})
        picture.Fill({middle.x + x, middle.y - 13, middle.x + x + 3, middle.y + 2}, Shade(coat, 0.8f));
    // The neck and head rise on the right and the tail hangs on the left, so the horse faces
    // right.
    picture.Polygon({middle + Point{6, -20}, middle + Point{12, -32}, middle + Point{18, -28}, middle + Point{11, -14}},
                    coat);
    picture.Line(middle + Point{-12, -18}, middle + Point{-16, -6}, palette::kDarkWood, 2); // the tail
    return picture;
}

void AddWorn(DataSet& set)
{
    constexpr uint32_t kWorn = TileFlag::Wearable | TileFlag::ArticleA;
    for (const Wearable& wearable : kWearables) {
        // The table holds plain ints, and braces refuse to narrow those at run time, hence the
        // casts for quality and animation.
        set.AddItem(wearable.graphic,
                    {.name = wearable.pName,
                     .flags = kWorn | wearable.flags,
                     .weight = 2,
                     .quality = static_cast<uint8_t>(wearable.layer),
                     .animation = static_cast<uint16_t>(wearable.animation)},
                    Lying(wearable));
    }
    set.AddItem(item::Horse, {.name = "horse", .flags = kWorn, .quality = slot::Mount, .animation = worn::Horse},
                HorseFigure());
    set.AddItem(item::Backpack,
                {.name = "backpack",
                 .flags = kWorn | TileFlag::Container,
                 .weight = 3,
                 .quality = slot::Backpack,
                 .animation = worn::Backpack},
                Lying({.colour = palette::kLeather, .shape = {{-8, -9}, {8, -9}, {9, 8}, {-9, 8}}}));
}

// kWearables is defined above this in the same file, so its outlines are already built when this
// constructor runs.
const Contribution kWorn("items_worn", AddWorn);

} // namespace
} // namespace sample
