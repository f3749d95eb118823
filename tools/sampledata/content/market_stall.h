// The market's bulletin board and its trader: where they stand, what is pinned to the board, and what the trader
// sells and would buy. Data only, for whatever hosts the town.
#pragma once

#include "sampledata/content/town_population.h"

namespace sample::market {

// Item graphics of their own: the board, which holds its messages, the messages themselves, and a vendor's stock.
enum : int {
    BoardGraphic = 430,
    MessageGraphic = 431,
    StockGraphic = 11000,
};

constexpr town::Spot3 kBoardAt = town::InTown(25, 19);
constexpr const char* kBoardTitle = "Market notices";

struct Post {
    const char* pPoster;
    const char* pSubject;
    const char* pTime;
    int replyTo; // the index of the post it answers, or -1
    std::array<const char*, 4> lines;
};

// Each line is short enough for the message window's body.
constexpr Post kPosts[] = {
    {"Guard Osric",
     "The west gate shuts at dusk",
     "Day 3, evening",
     -1,
     {"From tonight the west gate", "is barred from dusk to dawn.", "Take the north road", "after dark."}},
    {"Mira",
     "Lost: a red ribbon",
     "Day 4, morning",
     -1,
     {"I lost a red ribbon", "by the well. A reward", "to whoever finds it!", nullptr}},
    {"Aldo the innkeeper",
     "RE: Lost: a red ribbon",
     "Day 4, noon",
     1,
     {"One was left on a table", "at the inn. Come and ask", "for it at the bar.", nullptr}},
    {"Petra", "Wool for sale", "Day 5, morning", -1, {"Fine wool, dyed or plain.", nullptr, nullptr, nullptr}},
};

constexpr const char* kTraderName = "Tobin the trader";
constexpr town::Spot3 kTraderAt = town::InTown(27, 21);
constexpr int kTraderDirection = 5;

struct Goods {
    int graphic;
    int amount; // of the stock; the second container's goods are single pieces
    uint32_t price;
    const char* pName;
    uint16_t hue = 0;
};

// What the trader sells from his stock, and the used pieces that he sells one of each.
constexpr Goods kStock[] = {
    {town::item::Loaf, 20, 3, "a loaf of bread"},
    {town::item::Apple, 35, 1, "an apple"},
    {town::item::Bottle, 8, 12, "a bottle of wine", town::hue::Red},
    {town::item::Torch, 12, 8, "a torch"},
    {town::item::Bag, 5, 4, "a bag"},
};
constexpr Goods kResale[] = {
    {town::item::Sword, 1, 70000, "a gilded sword", town::hue::Yellow},
    {town::item::Shield, 1, 45, "a dented shield"},
};

// What he would buy: the player's belongings by their place in the backpack's list.
struct Wanted {
    int belonging;
    uint16_t price;
    const char* pName;
};
constexpr Wanted kWanted[] = {
    {2, 10, "a bottle"},
    {4, 25, "a green hat"},
    {6, 30, "a gem"},
    {7, 1, "an apple"},
};

} // namespace sample::market
