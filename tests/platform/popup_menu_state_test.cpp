#include "platform/keys.h"
#include "platform/popup_menu_state.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Every character of a label 8 pixels wide, lines 18 high: a menu is the widest label + 32 wide, and its rows, from
// 2 down, are 20 high (a separator 7), with 2 more below the last.
const MenuLettering kLettering{
    .width = [](std::string_view label) { return static_cast<int>(MenuLabelText(label).size()) * 8; },
    .draw = [](std::string_view, Position, uint16_t) {},
    .lineHeight = 18,
};

// 96 wide and 71 high; its rows lie at 2, 22 (the separator), 29 and 49. The sub-menu is 64 wide and 44 high.
const std::vector<MenuItem> kMenu{
    {.label = "&Player", .items = {{"&Find", 19}, {"T&haw", 7}}},
    {},
    {"&Close", 1},
    {"&Escalate", 36, true},
};

constexpr Extent kScreen{640, 480};

} // namespace

TEST(PopupMenuState, TheMenuOpensOffThePointerAndAReleaseOnACommandPicksIt)
{
    PopupMenuState menu(kMenu, {100, 100}, kScreen, kLettering);
    ASSERT_EQ(menu.levels().size(), 1u);
    EXPECT_EQ(menu.levels()[0].at, (Position{101, 101}));
    EXPECT_EQ(menu.levels()[0].width, 96);
    EXPECT_EQ(menu.levels()[0].height(), 71);
    EXPECT_EQ(menu.Release({100, 100}), std::nullopt) << "the release of the opening press";

    struct Case {
        Position at;
        std::optional<int> result;
    };
    const Case kReleases[] = {
        {{110, 135}, 1},            // "&Close"
        {{110, 155}, std::nullopt}, // greyed
        {{110, 125}, std::nullopt}, // the separator
        {{110, 105}, std::nullopt}, // a sub-menu's item is no command
        {{197, 135}, std::nullopt}, // just right of the menu
    };
    for (const Case& release : kReleases)
        EXPECT_EQ(menu.Release(release.at), release.result) << release.at.x << ", " << release.at.y;

    // Over "&Player" its sub-menu opens beside it; moving down the sub-menu keeps both open.
    menu.Hover({110, 105});
    ASSERT_EQ(menu.levels().size(), 2u);
    EXPECT_EQ(menu.levels()[1].at, (Position{195, 103}));
    menu.Hover({200, 130});
    ASSERT_EQ(menu.levels().size(), 2u);
    EXPECT_EQ(menu.levels()[1].lit, 1);
    EXPECT_EQ(menu.Release({200, 130}), 7);
    // Over "&Close" the sub-menu shuts.
    menu.Hover({110, 135});
    EXPECT_EQ(menu.levels().size(), 1u);

    EXPECT_EQ(menu.Press({150, 135}), std::nullopt);
    EXPECT_EQ(menu.Press({300, 300}), 0) << "a press elsewhere turns the menu away";
}

TEST(PopupMenuState, NearTheScreensEdgesMenusOpenOnTheOtherSide)
{
    PopupMenuState corner(kMenu, {630, 470}, kScreen, kLettering);
    EXPECT_EQ(corner.levels()[0].at, (Position{534, 399}));
    EXPECT_EQ(corner.Release({630, 470}), std::nullopt) << "the pointer stays outside the menu";

    PopupMenuState right(kMenu, {500, 100}, kScreen, kLettering);
    right.Hover({510, 105});
    ASSERT_EQ(right.levels().size(), 2u);
    EXPECT_EQ(right.levels()[1].at, (Position{439, 103})) << "the sub-menu goes left of its item";

    PopupMenuState small(kMenu, {10, 10}, {50, 40}, kLettering);
    EXPECT_EQ(small.levels()[0].at, (Position{0, 0})) << "larger than the screen: from its corner";
}

TEST(PopupMenuState, KeysStepOverSeparatorsAndLettersPickByTheirMark)
{
    PopupMenuState menu(kMenu, {100, 100}, kScreen, kLettering);
    const int kSteps[] = {0, 2, 3, 0};
    for (const int lit : kSteps) {
        EXPECT_EQ(menu.KeyDown(Key::Down), std::nullopt);
        EXPECT_EQ(menu.levels().back().lit, lit);
    }
    EXPECT_EQ(menu.KeyDown(Key::Up), std::nullopt);
    EXPECT_EQ(menu.levels().back().lit, 3);
    EXPECT_EQ(menu.KeyDown(Key::Enter), std::nullopt) << "greyed";
    EXPECT_EQ(menu.Letter('E'), std::nullopt) << "greyed";

    // A sub-menu opens with its first item lit; Left or Escape shuts it, Escape at the top ends the menu.
    EXPECT_EQ(menu.Letter('P'), std::nullopt);
    ASSERT_EQ(menu.levels().size(), 2u);
    EXPECT_EQ(menu.levels()[1].lit, 0);
    EXPECT_EQ(menu.KeyDown(Key::Left), std::nullopt);
    EXPECT_EQ(menu.levels().size(), 1u);
    EXPECT_EQ(menu.KeyDown(Key::Left), std::nullopt);
    EXPECT_EQ(menu.KeyDown(Key::Right), std::nullopt);
    ASSERT_EQ(menu.levels().size(), 2u);
    EXPECT_EQ(menu.KeyDown(Key::Escape), std::nullopt);
    EXPECT_EQ(menu.levels().size(), 1u);
    EXPECT_EQ(menu.KeyDown(Key::Escape), 0);

    PopupMenuState again(kMenu, {100, 100}, kScreen, kLettering);
    EXPECT_EQ(again.KeyDown(Key::Enter), std::nullopt) << "nothing lit yet";
    EXPECT_EQ(again.Letter('p'), std::nullopt);
    EXPECT_EQ(again.Letter('h'), 7);
    PopupMenuState close(kMenu, {100, 100}, kScreen, kLettering);
    EXPECT_EQ(close.Letter('c'), 1);
}
