// The backpack that the player arrives with and what is in it, with the numbers of the container art: data only, for
// the art writer and for whatever hosts the town.
#pragma once

#include "app/core/geometry.h"
#include "sampledata/content/town_plan.h"

#include <cstdint>

namespace sample {

constexpr int kBackpackArt = 60;
constexpr Size kBackpackSize{206, 192};
constexpr Rect kBackpackItems{44, 65, 186, 159};
constexpr Rect kMinimiseButton{103, 161, 123, 180}; // its last pixels included
constexpr int kBackpackIconArt = 80;
constexpr int kBagEyesArt = 69; // and the next
constexpr int kCheckersArt = 2330;
constexpr int kPlainBoardArt = 2350;
constexpr int kFirstPieceArt = 2331;
constexpr int kPieceKinds = 4; // white and red, plain and crowned

constexpr int kStackWindowArt = 2140;
constexpr int kStackOkayArt = 2141; // and its pressed form
constexpr Size kStackWindowSize{160, 72};
constexpr int kSliderLeft = 28;
constexpr int kSliderTop = 16;
constexpr int kSliderEnd = 136;

// Item graphics.
constexpr int kPouchGraphic = 3702;
constexpr int kCheckersGraphic = 4006;
constexpr int kFirstPieceGraphic = 13700;
constexpr int kSpellbookGraphic = 3834; // whose contents are spells, numbered by their amounts
constexpr int kSpellbookWindow = 0xFFFF;
constexpr int kFirstReagentGraphic = 3960; // black pearl, garlic and ginseng

constexpr uint16_t kGreenHue = 68;

struct Belonging {
    int graphic;
    int amount = 1;
    uint16_t hue = 0;
    Point at{};  // in its container's picture
    int in = -1; // the index of the container among these, -1 for the backpack
};

// In the order the backpack lists them; the first is drawn on top.
constexpr Belonging kBackpackContents[] = {
    {kPouchGraphic, 1, 0, {120, 70}},
    {town::item::GoldCoins, 50, 0, {60, 110}},
    {town::item::Bottle, 1, 0, {90, 80}},
    {town::item::Book, 1, 0, {140, 100}},
    {town::item::Hat, 1, kGreenHue, {100, 105}}, // to be worn
    {kCheckersGraphic, 1, 0, {70, 80}},
    {town::item::Gems, 12, 0, {50, 60}, 0}, // in the pouch
    {town::item::Apple, 5, 0, {70, 40}, 0},
    {kFirstPieceGraphic, 1, 0, {72, 33}, 5}, // on the board's squares, 23 apart from 49, 33
    {kFirstPieceGraphic + 1, 1, 0, {95, 148}, 5},
    {kFirstPieceGraphic + 2, 1, 0, {141, 79}, 5},
    {kSpellbookGraphic, 1, 0, {150, 130}},
    {town::item::Marker, 4, 0, {}, 11},        // Heal
    {town::item::Marker, 5, 0, {}, 11},        // Magic Arrow
    {town::item::Marker, 11, 0, {}, 11},       // Cure
    {town::item::Marker, 18, 0, {}, 11},       // Fireball
    {town::item::Marker, 30, 0, {}, 11},       // Lightning
    {town::item::Marker, 60, 0, {}, 11},       // Air Elemental
    {kFirstReagentGraphic, 8, 0, {30, 60}, 0}, // the spells' reagents, in the pouch
    {kFirstReagentGraphic + 1, 12, 0, {50, 80}, 0},
    {kFirstReagentGraphic + 2, 6, 0, {80, 70}, 0},
};

} // namespace sample
