// Who and what is about in the town when a player arrives: people in their clothes, some on horseback, animals and
// monsters, a corpse, and the loose items and piles on the ground. Data only, for whatever hosts the town.
#pragma once

#include "sampledata/content/town_plan.h"

#include <array>
#include <cstdint>

namespace sample::town {

struct Spot3 {
    int x = 0;
    int y = 0;
    int z = 0;
};

// The town's tiles count from its north corner.
constexpr Spot3 InTown(int x, int y, int z = 0)
{
    return {kOrigin.x + x, kOrigin.y + y, z};
}

struct Worn {
    int graphic = 0; // 0 ends the list
    int layer = 0;
    uint16_t hue = 0;
};

constexpr int kMostWorn = 8;

// Directions count clockwise from north, 0 to 7.
struct Resident {
    const char* pName;
    int body;
    Spot3 at;
    int direction;
    uint16_t hue; // of the skin, or the coat
    std::array<Worn, kMostWorn> worn{};
};

struct LooseItem {
    int graphic;
    Spot3 at;
    int amount = 1; // a corpse's amount is the body it was
    uint16_t hue = 0;
    int direction = 0;                  // which way a corpse lies
    std::array<Worn, kMostWorn> worn{}; // on a corpse
};

namespace hue {
enum : uint16_t {
    Fair = 1002,
    Tanned = 1024,
    Dark = 1040,
    Red = 33,
    Blue = 88,
    Green = 68,
    Yellow = 53,
    Brown = 443,
    Grey = 946,
    White = 1153,
    Black = 1109,
    Ghost = 6, // a pale blue: a ghost is drawn from a body in its own hue
};
} // namespace hue

// Where the player stands at the start: the market, facing south-east.
constexpr Spot3 kPlayerStart{kMarket.x, kMarket.y, 0};
constexpr int kPlayerDirection = 3;
constexpr std::array<Worn, kMostWorn> kPlayerClothes{{
    {item::Shirt, slot::Shirt, hue::Blue},
    {item::Trousers, slot::Trousers, hue::Brown},
    {item::Shoes, slot::Shoes, 0},
    {item::ShortHair, slot::Hair, hue::Brown},
    {item::Backpack, slot::Backpack, 0},
}};

constexpr Resident kResidents[] = {
    {"Aldo the innkeeper",
     body::Man,
     InTown(13, 10),
     4,
     hue::Fair,
     {{{item::Shirt, slot::Shirt, hue::White},
       {item::Trousers, slot::Trousers, hue::Black},
       {item::Shoes, slot::Shoes, 0},
       {item::ShortHair, slot::Hair, hue::Black},
       {item::Beard, slot::FacialHair, hue::Black}}}},
    {"Mira",
     body::Woman,
     InTown(20, 25),
     4,
     hue::Tanned,
     {{{item::Shirt, slot::Shirt, hue::Yellow},
       {item::Skirt, slot::Skirt, hue::Green},
       {item::Shoes, slot::Shoes, 0},
       {item::LongHair, slot::Hair, hue::Red}}}},
    {"Guard Osric",
     body::Man,
     InTown(22, 17),
     4,
     hue::Fair,
     {{{item::Breastplate, slot::ChestArmour, 0},
       {item::Trousers, slot::Trousers, hue::Grey},
       {item::Shoes, slot::Shoes, 0},
       {item::Sword, slot::MainHand, 0},
       {item::Shield, slot::OffHand, 0},
       {item::ShortHair, slot::Hair, hue::Brown}}}},
    {"Lady Wenna",
     body::Woman,
     InTown(26, 21),
     5,
     hue::Fair,
     {{{item::Breastplate, slot::ChestArmour, 0},
       {item::Skirt, slot::Skirt, hue::Blue},
       {item::Cloak, slot::Cloak, hue::Red},
       {item::LongHair, slot::Hair, hue::Yellow},
       {item::Horse, slot::Mount, 0}}}},
    {"Torvald the smith",
     body::Man,
     InTown(34, 24),
     6,
     hue::Tanned,
     {{{item::Shirt, slot::Shirt, hue::Brown},
       {item::Trousers, slot::Trousers, hue::Black},
       {item::Shoes, slot::Shoes, 0},
       {item::GreatAxe, slot::OffHand, 0},
       {item::Beard, slot::FacialHair, hue::Red}}}},
    {"Brother Anselm",
     body::Man,
     InTown(24, 24),
     2,
     hue::Fair,
     {{{item::HoodedRobe, slot::Robe, hue::Brown}, {item::Shoes, slot::Shoes, 0}, {item::Torch, slot::OffHand, 0}}}},
    {"Rider Caddoc",
     body::Man,
     InTown(22, 30),
     0,
     hue::Dark,
     {{{item::Shirt, slot::Shirt, hue::Green},
       {item::Trousers, slot::Trousers, hue::Brown},
       {item::Hat, slot::Hat, hue::Green},
       {item::Horse, slot::Mount, 0}}}},
    {"Petra",
     body::Woman,
     InTown(17, 35),
     2,
     hue::Dark,
     {{{item::Shirt, slot::Shirt, hue::White},
       {item::Skirt, slot::Skirt, hue::Red},
       {item::LongHair, slot::Hair, hue::Black}}}},
    {"a horse", body::Horse, InTown(4, 4), 3, 0},
    {"a horse", body::Horse, InTown(6, 5), 6, hue::Grey},
    {"a dog", body::Dog, InTown(21, 23), 5, hue::Brown},
    {"a hawk", body::Hawk, InTown(30, 18), 1, 0},
    {"a troll", body::Troll, InTown(8, 44), 2, 0},
    {"a sea serpent", body::SeaSerpent, InTown(40, 40, -3), 6, 0},
    {"a ghost", body::Ghost, InTown(44, 44), 7, hue::Ghost},
    {"a ghost", body::Ghost + 1, InTown(45, 43), 6, hue::Ghost},
};

constexpr LooseItem kLooseItems[] = {
    {item::GoldCoins, InTown(23, 21), 1},
    {item::GoldCoins, InTown(24, 21), 4},
    {item::GoldCoins, InTown(25, 21), 350},
    {item::Gems, InTown(23, 20), 1},
    {item::Gems, InTown(24, 20), 3},
    {item::Gems, InTown(25, 20), 40},
    {item::Apple, InTown(18, 24), 5},
    {item::Loaf, InTown(19, 24), 2},
    {item::Bag, InTown(26, 24)},
    {item::Book, InTown(27, 24)},
    {item::Map, InTown(27, 25)},
    {item::Rug, InTown(20, 19), 1, hue::Red}, // for sale
    {item::MagicField, InTown(38, 30)},
    {item::Marker, InTown(22, 20)},
    {item::Bottle, InTown(20, 22)},
    {item::Corpse,
     InTown(30, 30),
     body::Man,
     0,
     5,
     {{{item::Shirt, slot::Shirt, hue::Red}, {item::Trousers, slot::Trousers, hue::Grey}}}},
    // A light on the ground shines with the light that its direction names.
    {item::EmberBrazier, InTown(19, 20), 1, 0, 2},
    {item::MagicLantern, InTown(27, 22), 1, 0, 4},
    {item::Fountain, InTown(22, 27)},
    {multi::kItemBase + multi::Hut, InTown(24, 13)},
    {multi::kItemBase + multi::Boat, InTown(40, 40, -3)},
};

} // namespace sample::town
