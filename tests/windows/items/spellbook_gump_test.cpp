/*
 * Tests the spellbook window and the icons dragged out of it, by way of clicks at fixed places on
 * the screen. Spells are items in the book whose amount is the spell's number from 1, while
 * gLastSpell counts from 0. The pages begin with eight index pages, one for each circle, followed
 * by one page for each spell. Two pages are open at a time and page() gives the left one, so the
 * numbers the tests expect are odd.
 */
#include "windows/items/book_windows_fixture.h"

#include "net/wire.h"
#include "render/skip_draw.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/objects.h"
#include "support/gallery.h"
#include "windows/items/spell_icon_gump.h"
#include "windows/items/spellbook_gump.h"

namespace {

constexpr Point kAt{100, 60};
constexpr Point kForwardCorner = kAt + Point{330, 18}; // art 2236 at 321, 8
constexpr Point kBackCorner = kAt + Point{60, 18};     // art 2235 at 50, 8
constexpr Point kFirstIndexLine = kAt + Point{72, 52}; // the lines start at 46
constexpr Point kLeftIcon = kAt + Point{70, 50};       // the icon at 62, 40

class SpellbookWindow : public BookWindows {
protected:
    void TearDown() override
    {
        // The last spell is global and decides where a book opens, so a value left behind would
        // change the next test.
        gLastSpell = -1;
        BookWindows::TearDown();
    }

    // Gives the items serials that count up from 0x40000200 in the order of the list, so a test
    // can find one again by its place.
    static void AddSpells(std::initializer_list<int> amounts)
    {
        Serial serial = 0x40000200;
        for (const int amount : amounts) {
            CObjectManager::AddContainerItem(
                {.serial = serial++, .graphic = 0x1F2E, .amount = uint16_t(amount), .container = kSpellbook});
        }
    }

    static CSpellbookGump& Open() { return OpenTopLevel<CSpellbookGump>(kAt, *CObjectManager::FindObject(kSpellbook)); }

    static int IconCount()
    {
        int count = 0;
        for (CGump* pGump : TopLevelGumps())
            count += pGump->IsSpellIconGump();
        return count;
    }
};

TEST_F(SpellbookWindow, ThreeSpellsGiveElevenPagesAndTheCornersJumpToTheEnds)
{
    AddSpells({50, 4, 13}); // kept in order of amount: Heal, Magic Untrap, Energy Field
    CSpellbookGump& book = Open();
    EXPECT_EQ(book.spellCount(), 3);
    // Eight index pages and three spells make 11. The spreads start at 1, 3, 5, 7, 9 and 11, and
    // the last has no right page.
    EXPECT_EQ(book.pageCount(), 11);
    EXPECT_EQ(book.page(), 1);
    DrawFrame();
    SaveScreenToGallery("spellbook_index");

    DoubleClick(kForwardCorner);
    EXPECT_EQ(book.page(), 11) << "the third spell, alone on its spread";
    SingleClick(kForwardCorner);
    EXPECT_EQ(book.page(), 11);
    DoubleClick(kBackCorner);
    EXPECT_EQ(book.page(), 1);
    SingleClick(kAt + Point{58 + 10, 175 + 5}); // the first circle's tab
    EXPECT_EQ(book.page(), 1);
    SingleClick(kAt + Point{130 + 10, 175 + 5}); // the third's
    EXPECT_EQ(book.page(), 3);
    EXPECT_EQ(Sent(), HexPackets({}));
}

TEST_F(SpellbookWindow, AnIndexLineOpensItsSpellAndADoubleClickOnItCastsAndMinimises)
{
    AddSpells({4, 13, 50});
    CSpellbookGump& book = Open();
    SingleClick(kFirstIndexLine);
    // The first spell follows the eight index pages, so it is on page 9.
    EXPECT_EQ(book.page(), 9) << "Heal, the first spell of the book";
    DrawFrame();
    SaveScreenToGallery("spellbook_spell_page");

    // Back to page 1, where the index line can be clicked again.
    DoubleClick(kBackCorner);
    DoubleClick(kFirstIndexLine);
    // Type 39, "4 1073742082": the spell's number and the book's serial.
    EXPECT_EQ(Sent(), HexPackets({"12 0011 27 34 20 31 30 37 33 37 34 32 30 38 32 00"}));
    EXPECT_TRUE(book.minimised);
    // Spell number 4 in the packet is index 3 here.
    EXPECT_EQ(gLastSpell, 3);
}

TEST_F(SpellbookWindow, AnIconDraggedOutOfTheBookCastsItsSpell)
{
    AddSpells({4});
    CSpellbookGump& book = Open();
    SingleClick(kFirstIndexLine);
    ASSERT_EQ(book.page(), 9);
    // The second drag of the same spell must not add a second icon.
    for (int drag = 0; drag < 2; ++drag) {
        Press(kLeftIcon);
        MoveTo(kLeftIcon + Point{40, 120});
        Release(kLeftIcon + Point{40, 120});
    }
    EXPECT_EQ(IconCount(), 1) << "one icon for a spell";
    CSpellIconGump* pIcon = FindSpellIcon(3);
    ASSERT_NE(pIcon, nullptr);
    EXPECT_EQ(book.position, kAt) << "the book stays where it is";
    const Point onIcon = pIcon->screenRect().centre();
    DoubleClick(onIcon);
    // Type 56 with the text "4" alone. Unlike the cast from the book, it carries no serial.
    EXPECT_EQ(Sent(), HexPackets({"12 0006 56 34 00"}));
    EXPECT_EQ(gLastSpell, 3);
    DrawFrame();
    SaveScreenToGallery("spell_icon");
}

TEST_F(SpellbookWindow, AnItemThatNamesNoSpellHasAnEmptyPageAndCastsNothing)
{
    AddSpells({0, 65});
    CSpellbookGump& book = Open();
    // Items that name no spell still count: 8 + 2 = 10 pages.
    EXPECT_EQ(book.pageCount(), 10);
    DoubleClick(kForwardCorner);
    ASSERT_EQ(book.page(), 9);
    DoubleClick(kLeftIcon);
    EXPECT_EQ(Sent(), HexPackets({}));
    EXPECT_FALSE(book.minimised);
}

TEST_F(SpellbookWindow, ItOpensAtTheLastSpellsCircleAndKeepsToItsPagesWhenSpellsGo)
{
    AddSpells({4, 13, 50});
    gLastSpell = 12; // Magic Trap, which the book does not hold
    EXPECT_EQ(Open().page(), 1);
    // The first book goes before gLastSpell changes, so that a new window is opened and picks its
    // page again.
    delete FindTopLevelGump(&CGump::IsSpellbookGump);
    gLastSpell = 49;
    CSpellbookGump& book = Open();
    // Index 49 is in the book as amount 50, and 49 / 8 = 6 rounded down, which is the seventh
    // circle.
    EXPECT_EQ(book.page(), 7) << "the seventh circle's index";

    DoubleClick(kForwardCorner);
    ASSERT_EQ(book.page(), 11);
    // This is the third item, amount 50. Two spells leave 10 pages, so page 11 no longer exists
    // and drawing the pages again moves the book to the spread of 9 and 10.
    CObjectManager::FindObject(0x40000202)->Release();
    RenderSpellbookPages(book);
    EXPECT_EQ(book.page(), 9) << "a page past the count becomes the last spread";
}

TEST_F(SpellbookWindow, TheRibbonMarksTheLastSpellAndEachReagentHasALine)
{
    AddSpells({4, 20}); // Heal, with three reagents, and Poison, with one
    CSpellbookGump& book = Open();
    DoubleClick(kForwardCorner);
    ASSERT_EQ(book.page(), 9);
    // A view, not a copy: after each RenderSpellbookPages it shows the new pixels.
    const PixelView shown = book.frame(0);
    const Point inRibbon{187, 20}; // art 2221 at 184, 2
    const Pixel unmarked = shown.at(inRibbon);
    gLastSpell = 3;
    RenderSpellbookPages(book);
    EXPECT_NE(shown.at(inRibbon), unmarked);
    EXPECT_EQ(shown.at(inRibbon), GetGumpArtPixel(2221, inRibbon - Point{184, 2}));
    gLastSpell = -1;
    RenderSpellbookPages(book);
    EXPECT_EQ(shown.at(inRibbon), unmarked);

    // Below the first reagent's line the left page (Heal) has two more, and the right page (Poison) none.
    const auto inkIn = [&](int left, int right) {
        int ink = 0;
        for (int y = 130; y < 160; ++y) {
            for (int x = left; x < right; ++x)
                ink += shown.at({x, y}) != GetGumpArtPixel(2220, {x, y});
        }
        return ink;
    };
    EXPECT_GT(inkIn(62, 160), 20);
    EXPECT_EQ(inkIn(225, 320), 0);
}

} // namespace
