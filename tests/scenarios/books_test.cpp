// The town's books and the player's spellbook against the stand-in's host: the book on the ground read page by page,
// the one in the backpack written in and read again, and a spell cast from the spellbook.
#include "sampledata/content/town_plan.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/objects.h"
#include "standin/host.h"
#include "support/gallery.h"
#include "support/sandbox.h"
#include "support/scenario.h"
#include "support/town_login.h"
#include "support/town_scenario.h"
#include "text/text_manager.h"
#include "windows/items/book_gump.h"
#include "windows/items/spellbook_gump.h"
#include "world/container.h"
#include "world/layer.h"
#include "world/player.h"

#include <gtest/gtest.h>

namespace {

// Two books in the town share this graphic, one on the ground and one in the backpack; Find tells
// them apart by their container.
constexpr Graphic kBook = 403;
constexpr Graphic kSpellbook = 3834;
constexpr uint8_t kEndKey = 0x23;
constexpr uint8_t kTextCommand = 0x12;

// Logs in before each test and finds items through the client's own object list. The tests use an
// item, wait until the server's answer shows in its window, and only then go on.
class TownBooks : public TownScenario {
protected:
    TownBooks() { LogInToTown(*client); }

    // The item of that graphic on the ground, or in the backpack.
    static CDynamicObj* Find(Graphic graphic, bool inBackpack)
    {
        const CDynamicObj* pBackpack = pPlayerObject->worn(Layer::Backpack);
        for (CDynamicObj* pItem : gDynamicObjects) {
            // On the ground means in no container at all. In the backpack means directly in it, so
            // an item in a bag within it is not found.
            if (pItem->graphic() == graphic && (inBackpack ? pItem->pContainer == pBackpack : !pItem->pContainer))
                return pItem;
        }
        return nullptr;
    }

    void OpenBackpack()
    {
        CObjectManager::UseItem(*pPlayerObject->worn(Layer::Backpack));
        // The spellbook serves as the sign that the contents have arrived.
        ASSERT_TRUE(client->RunUntil([] { return Find(kSpellbook, true) != nullptr; }));
    }

    static bool HasLine(const BookPage* pPage, std::string_view line)
    {
        // Compares the whole first line. A page that is missing or still empty gives false, so
        // this can be polled while the page is on its way.
        return pPage && !pPage->lines.empty() && pPage->lines[0] == line;
    }
};

TEST_F(TownBooks, TheTownsBookIsFetchedPageByPageAsItIsTurned)
{
    CDynamicObj* pBook = Find(kBook, false);
    ASSERT_NE(pBook, nullptr);
    CObjectManager::UseItem(*pBook);
    ASSERT_TRUE(client->RunUntil([&] {
        const CBookGump* pWindow = FindBookGump(*pBook);
        // The book opens with its first text on the right, so that is the page to wait for.
        return pWindow && HasLine(pWindow->rightPage(), "In the first year of");
    }));
    CBookGump& window = *FindBookGump(*pBook);
    EXPECT_FALSE(window.writable());
    EXPECT_EQ(window.title(), "The Stranger's Cart");
    window.NextPage();
    // One turn brings two new pages, and the wait is for the later one.
    ASSERT_TRUE(client->RunUntil([&] { return HasLine(window.rightPage(), "By spring the cart"); }));
    EXPECT_TRUE(HasLine(window.leftPage(), "He asked for nothing"));
    client->RunFrame();
    SaveScreenToGallery("town_book_read_only");
}

TEST_F(TownBooks, WhatThePlayerWritesInTheirOwnBookIsThereWhenItIsOpenedAgain)
{
    OpenBackpack();
    CDynamicObj* pBook = Find(kBook, true);
    ASSERT_NE(pBook, nullptr);
    CObjectManager::UseItem(*pBook);
    ASSERT_TRUE(client->RunUntil([&] {
        const CBookGump* pWindow = FindBookGump(*pBook);
        return pWindow && HasLine(pWindow->rightPage(), "Write here.");
    }));
    // Valid only until the right click below closes the window; after that the book's window is
    // looked up again.
    const CBookGump& window = *FindBookGump(*pBook);
    EXPECT_TRUE(window.writable());
    const Point onPage = window.GumpToScreenCoords({240, 40});
    client->Click(onPage);
    // The click puts the caret somewhere in the text, and End takes it to the end of the line, so
    // that " Bread." follows "Write here.".
    client->Press(kEndKey);
    client->Type(u" Bread.");
    client->RunFrame();
    SaveScreenToGallery("town_book_writable");
    client->RightClick(onPage);
    // With the window gone, the text read below has to come from the book as it is opened anew.
    ASSERT_EQ(FindBookGump(*pBook), nullptr);

    CObjectManager::UseItem(*pBook);
    ASSERT_TRUE(client->RunUntil([&] {
        const CBookGump* pWindow = FindBookGump(*pBook);
        return pWindow && HasLine(pWindow->rightPage(), "Write here. Bread.");
    }));
}

TEST_F(TownBooks, ASpellCastFromTheSpellbookIsAnswered)
{
    OpenBackpack();
    CDynamicObj* pItem = Find(kSpellbook, true);
    CObjectManager::UseItem(*pItem);
    ASSERT_TRUE(client->RunUntil([&] {
        const CContainerObj* pBook = AsContainer(pItem);
        const CGump* pWindow = pBook ? pBook->containerGump.get() : nullptr;
        // The kind of window is checked before the cast, and the spells are counted because they
        // may come later than the window.
        return pWindow && pWindow->IsSpellbookGump() && static_cast<const CSpellbookGump*>(pWindow)->spellCount() == 6;
    }));
    auto& book = static_cast<CSpellbookGump&>(*AsContainer(pItem)->containerGump);
    client->RunFrame();
    SaveScreenToGallery("town_spellbook");

    server->Forget();
    client->DoubleClick(book.GumpToScreenCoords({72, 52})); // Heal, the first line of the first circle
    // The journal's last line is the server's answer, so the command has been received by the time
    // it is counted.
    ASSERT_TRUE(client->RunUntil([] {
        const auto& journal = TextManager::JournalLines();
        return !journal.empty() && journal.back().text == "You cast spell 4.";
    }));
    // Casting shrinks the window but keeps it, so the reference still holds.
    EXPECT_TRUE(book.minimised);
    ASSERT_EQ(server->Count(kTextCommand), 1u);
    // The text begins at byte 4 and holds the spell's number, a space and the book's serial in
    // decimal: for serial 1000 it would be "4 1000".
    EXPECT_EQ(server->Last(kTextCommand).text(4), "4 " + std::to_string(pItem->serial));
}

} // namespace
