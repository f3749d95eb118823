// What changes by itself: an oak in the clearing, in its four seasonal pictures, and the market's fountain, whose
// water runs through the frames of "animdata.mul".

#include "sampledata/content/town_plan.h"
#include "sampledata/kit/contribution.h"
#include "sampledata/kit/iso.h"

namespace sample {
namespace {

using namespace town;

constexpr int kFountainFrames = 4;
constexpr int kFountainInterval = 3;
constexpr int kEntriesPerGroup = 8;
constexpr int kFrameSlots = 64;

constexpr Colour kBlossom = Rgb(0xF0B8D0);
constexpr Colour kAutumnLeaf = Rgb(0xD88830);
constexpr Colour kBark = Rgb(0x6C4A30);

// Only the crown: the oak stands on a trunk of its own, which stays when winter hides the leaves.
Canvas Oak(Colour leaves, bool bare)
{
    Canvas picture = ItemPicture(70);
    if (bare) {
        const Point fork = Project(picture, {0.5f, 0.5f, 13});
        for (const Point tip : {Point{-14, -22}, Point{12, -26}, Point{2, -34}, Point{-6, -30}})
            picture.Line(fork, fork + tip, kBark, 2);
        return picture;
    }
    IsoCrown(picture, {0.5f, 0.5f, 14}, 0.9f, 0.9f, Shade(leaves, 0.85f), 31);
    IsoCrown(picture, {0.4f, 0.45f, 18}, 0.6f, 0.9f, leaves, 32);
    return picture;
}

Canvas Fountain(int frame)
{
    Canvas picture = ItemPicture(40);
    IsoBox(picture, {0.1f, 0.1f, 0}, {0.9f, 0.9f, 3}, palette::kStone);
    IsoPost(picture, {0.5f, 0.5f, 3}, 0.07f, 6, palette::kStone);
    const Point spout = Project(picture, {0.5f, 0.5f, 9});
    for (int drop = 0; drop < 6; ++drop) {
        const int phase = (drop * 3 + frame * 2) % 12;
        const int side = drop % 2 ? 1 : -1;
        picture.Fill(Rect::At(spout + Point{side * (2 + phase), -6 + phase * phase / 6}, {2, 2}),
                     Mix(palette::kWater, palette::kWhite, 0.4f));
    }
    picture.Ellipse({spout.x - 3, spout.y - 9, spout.x + 4, spout.y - 2}, Mix(palette::kWater, palette::kWhite, 0.3f));
    return picture;
}

// Every group up to the fountain's, each behind its 4-byte header; only the fountain's entry steps.
Blob AnimData()
{
    ByteWriter file;
    const int groups = item::Fountain / kEntriesPerGroup + 1;
    for (int group = 0; group < groups; ++group) {
        file.u32le(0);
        for (int entry = 0; entry < kEntriesPerGroup; ++entry) {
            const bool fountain = group * kEntriesPerGroup + entry == item::Fountain;
            for (int frame = 0; frame < kFrameSlots; ++frame)
                file.u8(fountain && frame < kFountainFrames ? frame : 0);
            file.u8(0);
            file.u8(fountain ? kFountainFrames : 0);
            file.u8(fountain ? kFountainInterval : 0);
            file.u8(0);
        }
    }
    return ToBlob(file);
}

void AddSeasonsAndAnimations(DataSet& set)
{
    const ItemInfo tree{.name = "oak", .flags = TileFlag::Foliage | TileFlag::Impassable, .height = 20};
    set.AddItem(item::Oak, tree, Oak(palette::kLeaf, false));
    set.AddItem(item::BlossomOak, tree, Oak(kBlossom, false));
    set.AddItem(item::AutumnOak, tree, Oak(kAutumnLeaf, false));
    set.AddItem(item::DeadOak, tree, Oak(kBark, true));

    set.AddItem(item::Fountain, {.name = "fountain", .flags = TileFlag::Animated | TileFlag::Impassable, .height = 9},
                Fountain(0));
    for (int frame = 1; frame < kFountainFrames; ++frame)
        set.AddItemArt(item::Fountain + frame, Fountain(frame));
    set.AddFile("animdata.mul", AnimData());
}

const Contribution kSeasonsAndAnimations("seasons", AddSeasonsAndAnimations);

} // namespace
} // namespace sample
