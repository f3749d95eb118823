// What grows in and around the town: broad-leaved trees and pines whose crowns are foliage, bushes, flowers, reeds,
// and the stumps and boulders between them.

#include "sampledata/content/town_plan.h"
#include "sampledata/kit/contribution.h"
#include "sampledata/kit/iso.h"

namespace sample {
namespace {

using namespace town;

// Draws the trees, bushes, flowers, reeds, stumps and boulders and adds them to the data set as
// items. Each picture function builds and returns its own canvas, sharing only colours and
// measures with the others. AddFoliage pairs every picture with a name, flags and a height, and
// kFoliage holds AddFoliage under this contribution's name. A tree is two items, trunk and crown,
// and only the trunk carries the flag that blocks the way.
constexpr float kTrunkHeight = 14; // a crown stands this high over its trunk's foot
constexpr Colour kBark = Rgb(0x6C4A30);
constexpr Colour kPine = Rgb(0x2E6E44);

Canvas Trunk()
{
    Canvas picture = ItemPicture(64);
    IsoPost(picture, {0.5f, 0.5f, 0}, 0.16f, kTrunkHeight, kBark);
    // Painted after the tall post, so that this wider, darker ring covers its lowest part.
    IsoPost(picture, {0.5f, 0.5f, 0}, 0.24f, 1.5f, Shade(kBark, 0.9f)); // where the roots spread
    return picture;
}

// The crown stands on the same tile as its trunk, over it, and is wider than a tile.
Canvas Crown()
{
    Canvas picture = ItemPicture(80, 96);
    // The masses go from low, wide and dark to high, small and light, each painted over the one
    // before; in the reverse order the dark mass would cover the light ones.
    IsoCrown(picture, {0.5f, 0.5f, 9}, 1.35f, 0.95f, Shade(palette::kLeaf, 0.8f), 21);
    IsoCrown(picture, {0.3f, 0.4f, 14}, 0.85f, 0.9f, palette::kLeaf, 22);
    IsoCrown(picture, {0.7f, 0.5f, 17}, 0.7f, 0.9f, Shade(palette::kLeaf, 1.1f), 23);
    return picture;
}

Canvas PineTrunk()
{
    Canvas picture = ItemPicture(48);
    IsoPost(picture, {0.5f, 0.5f, 0}, 0.1f, kTrunkHeight, kBark);
    return picture;
}

// Tiers of needles, each narrower than the one below it.
Canvas PineCrown()
{
    Canvas picture = ItemPicture(80, 72);
    // The trunk's foot lies kTrunkHeight below this picture's own ground level. The tiers are
    // measured upwards from there, so they stay in line with the trunk.
    const Point foot = Project(picture, {0.5f, 0.5f, -kTrunkHeight});
    constexpr int kTiers = 4;
    for (int tier = 0; tier < kTiers; ++tier) {
        // Screen y grows downwards, so subtracting climbs. Tier 0 has its base 36 pixels above the
        // foot and its tip at 70; tier 1 has them at 56 and 88. The overlap leaves no gap, and the
        // upper tier is painted over the lower one's tip.
        const int base = foot.y - 36 - tier * 20;
        const int half = 30 - tier * 6;
        const Point tip{foot.x, base - 34 + tier * 2};
        picture.Polygon({tip, {foot.x + half, base}, {foot.x, base + 6}}, Shade(kPine, 0.78f));
        picture.Polygon({tip, {foot.x, base + 6}, {foot.x - half, base}}, Shade(kPine, 1.08f));
        picture.Line(tip, {foot.x - half, base}, Shade(kPine, 1.3f));
    }
    return picture;
}

Canvas Bush()
{
    Canvas picture = ItemPicture(18);
    IsoCrown(picture, {0.5f, 0.5f, 3}, 0.62f, 0.6f, Shade(palette::kLeaf, 0.9f), 31);
    IsoCrown(picture, {0.4f, 0.6f, 4}, 0.4f, 0.7f, palette::kLeaf, 32);
    return picture;
}

Canvas Flowers()
{
    Canvas picture = ItemPicture(6);
    constexpr Colour kPetals[] = {palette::kRed, palette::kGold, palette::kSnow, palette::kPurple};
    for (int i = 0; i < 14; ++i) {
        // The second argument keeps the two draws apart. With noise from 0 to 1 both coordinates
        // stay between 0.2 and 0.8, away from the tile's edges.
        const Point at = Project(picture, {0.2f + 0.6f * Noise(i, 1, 41), 0.2f + 0.6f * Noise(i, 2, 41), 0});
        picture.Line(at, at + Point{0, -5}, palette::kLeaf);
        picture.Fill(Rect::At(at + Point{-1, -7}, {3, 3}), kPetals[i % 4]);
    }
    return picture;
}

Canvas Stump()
{
    Canvas picture = ItemPicture(10);
    IsoPost(picture, {0.5f, 0.5f, 0}, 0.22f, 2.5f, kBark);
    // The cut face sits at the post's height of 2.5, so the two numbers must change together.
    const Point top = Project(picture, {0.5f, 0.5f, 2.5f});
    picture.Ellipse({top.x - 4, top.y - 2, top.x + 4, top.y + 2}, Shade(palette::kWood, 1.2f));
    return picture;
}

Canvas Boulder()
{
    Canvas picture = ItemPicture(16);
    IsoCrown(picture, {0.5f, 0.5f, 2}, 0.55f, 0.62f, Mix(palette::kStone, palette::kEarth, 0.2f), 51);
    return picture;
}

Canvas Reeds()
{
    Canvas picture = ItemPicture(30);
    for (int i = 0; i < 12; ++i) {
        const Point foot = Project(picture, {0.2f + 0.6f * Noise(i, 1, 61), 0.2f + 0.6f * Noise(i, 2, 61), 0});
        // With noise from 0 up to 1 a reed is 16 to 29 pixels tall, and its top leans between 2
        // pixels left and 1 right.
        const int height = 16 + static_cast<int>(14 * Noise(i, 3, 61));
        const Point top = foot + Point{static_cast<int>(4 * Noise(i, 4, 61)) - 2, -height};
        picture.Line(foot, top, Shade(Mix(palette::kLeaf, palette::kSand, 0.4f), 0.8f + 0.3f * Noise(i, 5, 61)));
        if (i % 3 == 0)
            picture.Fill(Rect::At(top + Point{-1, 0}, {3, 6}), palette::kDarkWood); // a bulrush's head
    }
    return picture;
}

void AddFoliage(DataSet& set)
{
    // Set for both trunks, the stump and the boulder; crowns, bushes, flowers and reeds go without
    // it.
    constexpr uint32_t kSolid = TileFlag::Impassable;
    set.AddItem(item::Trunk, {.name = "tree", .flags = kSolid | TileFlag::ArticleA, .height = 20}, Trunk());
    set.AddItem(item::Crown, {.name = "leaves", .flags = TileFlag::Foliage, .height = 20}, Crown());
    set.AddItem(item::PineTrunk, {.name = "pine", .flags = kSolid | TileFlag::ArticleA, .height = 20}, PineTrunk());
    set.AddItem(item::PineCrown, {.name = "pine needles", .flags = TileFlag::Foliage, .height = 20}, PineCrown());
    set.AddItem(item::Bush, {.name = "bush", .flags = TileFlag::Foliage | TileFlag::ArticleA, .height = 6}, Bush());
    set.AddItem(item::Flowers, {.name = "flowers", .flags = TileFlag::Background}, Flowers());
    set.AddItem(item::Stump, {.name = "stump", .flags = kSolid | TileFlag::ArticleA, .height = 3}, Stump());
    set.AddItem(item::Rock, {.name = "boulder", .flags = kSolid | TileFlag::ArticleA, .height = 6}, Boulder());
    set.AddItem(item::Reeds, {.name = "reeds", .flags = TileFlag::Transparent, .height = 8}, Reeds());
}

const Contribution kFoliage("items_foliage", AddFoliage);

} // namespace
} // namespace sample
