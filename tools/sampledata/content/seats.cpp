// Seats that the client knows by their graphics: a chair that is sat on facing east and a stool for any way.

#include "sampledata/content/town_plan.h"
#include "sampledata/kit/contribution.h"
#include "sampledata/kit/iso.h"

namespace sample {
namespace {

using namespace town;

// The back stands on the side that the sitter turns away from: west of a chair that faces east.
Canvas EastChair()
{
    Canvas picture = ItemPicture(34);
    for (const Spot leg : {Spot{0.3f, 0.3f, 0}, Spot{0.7f, 0.3f, 0}, Spot{0.3f, 0.7f, 0}, Spot{0.7f, 0.7f, 0}})
        IsoBox(picture, leg, {leg.x + 0.06f, leg.y + 0.06f, 4}, palette::kDarkWood);
    IsoBox(picture, {0.28f, 0.28f, 4}, {0.76f, 0.76f, 5}, palette::kWood);
    IsoBox(picture, {0.28f, 0.28f, 5}, {0.36f, 0.76f, 11}, Shade(palette::kWood, 0.9f));
    return picture;
}

Canvas Stool()
{
    Canvas picture = ItemPicture(20);
    IsoPost(picture, {0.5f, 0.5f, 0}, 0.08f, 4, palette::kDarkWood);
    IsoBox(picture, {0.3f, 0.3f, 4}, {0.7f, 0.7f, 5}, palette::kWood);
    return picture;
}

void AddSeats(DataSet& set)
{
    set.AddItem(item::EastChair, {.name = "chair", .flags = TileFlag::ArticleA, .height = 3, .weight = 20},
                EastChair());
    set.AddItem(item::Stool, {.name = "stool", .flags = TileFlag::ArticleA, .height = 3, .weight = 10}, Stool());
}

const Contribution kSeats("seats", AddSeats);

} // namespace
} // namespace sample
