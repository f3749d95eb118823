// Where the sample town lies, and the numbers of its land, items and bodies: shared by the contributions that paint
// them, the one that lays them out, and whatever hosts or looks at the town.
#pragma once

#include "app/core/geometry.h"

namespace sample::town {

// The town's north corner, in tiles; it covers kSize tiles each way, with meadow all round.
constexpr Point kOrigin{1024, 1024};
constexpr int kSize = 48;

// Where a player arrives: the middle of the market square.
constexpr Point kMarket{kOrigin.x + 22, kOrigin.y + 22};

// A stretch of coast that runs over the map's seam, where its first columns wrap round to its last.
constexpr int kWrapWidth = 5120;
constexpr Point kSeamStart{kWrapWidth - 16, 1500};
constexpr Size kSeamSize{32, 16};

namespace land {
enum : int {
    Meadow = 0, // also what the client shows where land is missing
    Grass = 3,
    GrassTufts = 4,
    LongGrass = 5,
    Sand = 6,
    Dirt = 7,
    Cobbles = 8,
    Rock = 9,
    Scree = 10,
    Water = 11,
    Void = 580,      // all round the outer area
    WildGrass = 196, // of a clearing; in winter it is
    Snow = 282,
};
} // namespace land

// The pictures that stretched land is drawn from, both sizes of them.
namespace texture {
enum : int { Grass = 1, Sand = 2, Dirt = 3, Rock = 4, LongGrass = 5 };
} // namespace texture

namespace item {
enum : int {
    // Walls stand on a tile's north-east edge (along x) or its north-west edge (along y).
    StoneWallX = 100,
    StoneWallY,
    StoneCorner,
    StoneWindowX,
    StoneWindowY,
    StoneDoorX,
    StoneDoorY,
    PlasterWallX = 110,
    PlasterWallY,
    PlasterCorner,
    PlasterWindowX,
    PlasterWindowY,
    WoodDoorX,
    WoodDoorY,
    WoodFloor = 120,
    StoneFloor,
    Foundation,       // a stone plinth five high that a floor lies on
    RoofFallsY = 130, // roof shingles whose slope falls toward +y, and so on
    RoofFallsX,
    RoofRisesY,
    RoofRisesX,
    GableY = 136, // four pieces of the wall under a roof's end, from the one eave to the other
    GableX = 140,
    StairsY = 144, // rises toward -y
    StairsX,       // rises toward -x
    StairsBackY,   // rises toward +y
    StairsBackX,   // rises toward +x
    Trunk = 200,
    Crown,
    PineTrunk,
    PineCrown,
    Bush,
    Flowers,
    Stump,
    Rock = 207,
    Reeds,
    Chair = 300, // facing +y
    ChairX,      // facing +x
    Table,
    Bench,
    Bed,
    Barrel,
    Chest,
    Crate,
    LampPost,
    Candle,
    Sign,
    FenceX,
    FenceY,
    Well,
    Campfire,
    Bottle = 400,
    Mug,
    Apple, // a stack with no pictures of its own
    Book,
    Map,
    Bag,
    Rug,        // takes a hue in its greys only
    MagicField, // seen through
    Marker,     // never drawn
    Loaf,
    Shirt = 500,
    Trousers,
    Shoes,
    Hat,
    ShortHair,
    LongHair,
    Beard,
    Cloak,
    Sword,
    Shield,
    Torch,
    Breastplate,
    GreatAxe,
    Skirt,
    Horse,            // worn as a mount
    Backpack = 3701,  // which opens the backpack's picture
    Gems = 654,       // +1 and +2: a few, and many
    GoldCoins = 3821, // likewise
    Corpse = 8198,
    HoodedRobe = 8270,
    EmberBrazier = 2560, // whose light is orange
    MagicLantern = 7885, // and green
    Fountain = 330,      // animated over four pictures
    Oak = 3239,          // a tree of one tile, which the seasons change: in spring to
    BlossomOak = 3204,
    AutumnOak = 3144, // in autumn
    DeadOak = 7068,   // and under desolation
    EastChair = 2894, // seats, as the client knows them by their graphics
    Stool = 6001,
    BoatDeck = 16001,
    BoatBow,
    BoatMast,
};
} // namespace item

// The multis, whose items the server sends as 0x4000 plus the number.
namespace multi {
enum : int { Hut = 0, Boat = 1 };
constexpr int kItemBase = 0x4000;
} // namespace multi

// The pictures of spell effects: each runs over so many item graphics from its first, and lightning over gump art.
namespace effect {
enum : int {
    Explosion = 14001,
    Spark = 14027, // where a missile hits a mobile
    Fireball = 14036,
    Glitter = 14138,
    FirstLightning = 20000,
    LightningPictures = 10,
};
} // namespace effect

// What a worn item looks like: the body of its animation.
namespace worn {
enum : int {
    Shirt = 470,
    Trousers,
    Shoes,
    Hat,
    ShortHair,
    LongHair,
    Beard,
    HoodedRobe,
    Cloak,
    Sword,
    Shield,
    Torch,
    Skirt,
    Breastplate = 538,
    WomansBreastplate = 986, // the same on a woman
    GreatAxe = 614,
    Horse = 900,
    Backpack = 990, // only the paperdoll shows it
};
} // namespace worn

// The slots of a body that worn items go into.
namespace slot {
enum : int {
    MainHand = 1,
    OffHand = 2,
    Shoes = 3,
    Trousers = 4,
    Shirt = 5,
    Hat = 6,
    Hair = 11,
    ChestArmour = 13,
    FacialHair = 16,
    Cloak = 20,
    Backpack = 21,
    Robe = 22,
    Skirt = 23,
    Mount = 25,
};
} // namespace slot

namespace body {
enum : int {
    Hawk = 5,
    Troll = 50, // also whatever has a body that is not drawn
    SeaSerpent = 150,
    Horse = 200,
    Dog = 201,
    Man = 400,
    Woman = 401,
    Ghost = 402, // a man's; a woman's is the next
};
} // namespace body

} // namespace sample::town
