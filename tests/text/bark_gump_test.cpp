// Overhead text over a mobile and in the corner of the game area: where it stands, how it follows its speaker, how a
// chain of them is stacked and trimmed, when it goes, and what the journal keeps of it.

#include "net/handlers/targets.h"
#include "platform/clock.h"
#include "render/back_buffer.h"
#include "render/draw_manager.h"
#include "render/graphic_manager.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mapgump.h"
#include "shared/base/mouse.h"
#include "shared/base/settings.h"
#include "support/headless/devices.h"
#include "text/bark_gump.h"
#include "text/text_manager.h"
#include "text/unicode_font.h"
#include "ui/gump_fixture.h"
#include "ui/yes_no_gump.h"
#include "world/container.h"
#include "world/corpse.h"
#include "world/mobile.h"

namespace {

// The centre is at x 320 and the top at y 200. Text over the speaker is expected centred on 320
// with its bottom edge at 204, 4 pixels below the top.
constexpr Rect kSpeakerBounds{300, 200, 340, 280};
constexpr int kFont = kSystemFont;

// Each test gets sample data, a text manager, a 640 by 480 game window with the view at its
// origin, and one mobile to speak. With the view at 0, 0 the speaker's bounds can be compared with
// text positions directly.
class Barks : public GumpFixture {
protected:
    void SetUp() override
    {
        StartOnSampleData();
        TextManager::startup();
        gGameplayWindowPixelWidth = 640;
        gGameplayWindowPixelHeight = 480;
        gViewLeft = 0;
        gViewTop = 0;
        speaker = new CMobile(0x100, 400);
        speaker->bounds = kSpeakerBounds;
    }

    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the speaker goes while the text manager still
        // runs.
        speaker->Release();
        TextManager::shutdown();
        GumpFixture::TearDown();
    }

    // The first yes-or-no box among the top-level gumps, or null if there is none.
    static CGump* OpenQuestion()
    {
        for (CGump* pGump : TopLevelGumps()) {
            if (dynamic_cast<CYesNoGump*>(pGump))
                return pGump;
        }
        return nullptr;
    }

    // At least one line must have been journalled before, as the last of an empty list cannot be
    // read.
    static std::string NewestJournalLine() { return TextManager::JournalLines().back().text; }

    CMobile* speaker = nullptr;
};

TEST_F(Barks, StandCentredOverTheirSpeakerAndFollowItsMoves)
{
    gJournalPrefix = JournalPrefix::Speaker;
    gJournalSpeaker = "Mira";
    CBarkGump* pBark = ShowBark(speaker, "Good morning!", 0, kFont, nullptr, false);
    ASSERT_TRUE(pBark);
    EXPECT_EQ(speaker->pBarks, pBark);
    EXPECT_EQ(pBark->position.x, 320 - pBark->size.width / 2);
    EXPECT_EQ(pBark->position.y + pBark->size.height, 204);
    EXPECT_EQ(NewestJournalLine(), "Mira: Good morning!");
    // The prefix and the speaker's name serve one text only; left set, they would mark the next
    // one too.
    EXPECT_EQ(gJournalPrefix, JournalPrefix::None);
    EXPECT_TRUE(gJournalSpeaker.empty());

    const Point before = pBark->position;
    // New bounds alone do not move the text; the call after them does.
    speaker->bounds = kSpeakerBounds.moved({30, 10});
    RepositionBarksOf(*speaker);
    EXPECT_EQ(pBark->position, (before + Point{30, 10}));

    // The view scrolling by is a move on the screen as well.
    gViewLeft = 20;
    // The speaker has moved by 30, 10 and the view by 20 to the right, which leaves 10, 10 on the
    // screen.
    CGumpManager::RepositionBarks();
    EXPECT_EQ(pBark->position, (before + Point{10, 10}));
}

TEST_F(Barks, ChainStacksNewestAtTheBottomAndTrimsTheOldestWhenTooTall)
{
    // Held weakly, because the trimming further down deletes some of them and the test must be
    // able to see which.
    std::vector<Weak<CGump>> chain;
    for (const char* pText : {"one", "two", "three"})
        chain.emplace_back(ShowBark(speaker, pText, 0, kFont, nullptr, false));
    auto* pNewest = static_cast<CBarkGump*>(chain[2].get());
    auto* pMiddle = static_cast<CBarkGump*>(chain[1].get());
    auto* pOldest = static_cast<CBarkGump*>(chain[0].get());
    ASSERT_TRUE(pNewest && pMiddle && pOldest);
    EXPECT_EQ(pNewest->position.y + pNewest->size.height, 204);
    EXPECT_EQ(pMiddle->position.y + pMiddle->size.height, pNewest->position.y);
    EXPECT_EQ(pOldest->position.y + pOldest->size.height, pMiddle->position.y);
    // The chain is walked from the newest text to the older ones, and the speaker points at the
    // newest.
    EXPECT_EQ(OlderBark(*pNewest), pMiddle);

    // A game window only a little taller than two lines holds two of them.
    const int line = pNewest->size.height;
    gGameplayWindowPixelHeight = 2 * line + 2;
    ShowBark(speaker, "four", 0, kFont, nullptr, false);
    EXPECT_FALSE(chain[0]);
    EXPECT_FALSE(chain[1]);
    EXPECT_TRUE(chain[2]);
    // The speaker stands below the game window, so the chain is pinned to its bottom.
    EXPECT_EQ(pNewest->position.y, 2);
    EXPECT_EQ(speaker->pBarks->position.y, line + 2);
}

TEST_F(Barks, LiveFourSecondsPerLineAndGoAtTheUpdateAfterThat)
{
    gScaleBarkTimes = false;
    const Weak<CGump> bark = ShowBark(speaker, "Hail", 0, kFont, nullptr, false);
    ASSERT_TRUE(bark);
    EXPECT_EQ(static_cast<CBarkGump*>(bark.get())->duration(), 4000u);
    // The limit itself still belongs to the text's life: at 4000 ms it stays, at 4001 the next
    // update removes it.
    headless::gDevices.Advance(4000);
    CGumpManager::UpdateBarks();
    EXPECT_TRUE(bark);
    headless::gDevices.Advance(1);
    CGumpManager::UpdateBarks();
    EXPECT_FALSE(bark);
    // The speaker must not keep a pointer to the deleted text.
    EXPECT_EQ(speaker->pBarks, nullptr);

    gScaleBarkTimes = true;
    gBarkTimeModifier = 50;
    CBarkGump* pTwoLines = ShowBark(speaker, "A line that is long enough to be wrapped onto a second line by the text",
                                    0, kFont, nullptr, false);
    ASSERT_TRUE(pTwoLines);
    // A modifier of 50 gives 2000 ms for every 15 pixels of height, so a text 30 pixels high lives
    // for 4000 ms.
    EXPECT_EQ(pTwoLines->duration(), static_cast<uint32_t>(pTwoLines->size.height / 15 * 2000));
    gBarkTimeModifier = 100;
}

TEST_F(Barks, SystemLinesStandAboveTheBottomAndPushEachOtherUp)
{
    CGump* pFirst = TextManager::ShowSystemMessage(0, kFont, "Welcome.");
    ASSERT_TRUE(pFirst);
    // The bottom edge is kept 45 pixels above that of the game window, at y 435, and the text
    // starts at the left edge.
    EXPECT_EQ(pFirst->position, (Point{0, 480 - 45 - pFirst->size.height}));
    // The second message pushes the first up and could also trim it; the weak pointer shows that
    // it is still there before its position is read.
    const Weak<CGump> first = pFirst;
    CGump* pSecond = TextManager::ShowSystemMessage(0, kFont, "Be careful out there.");
    ASSERT_TRUE(pSecond && first);
    EXPECT_EQ(pSecond->position.y, 480 - 45 - pSecond->size.height);
    EXPECT_EQ(pFirst->position.y + pFirst->size.height, pSecond->position.y);
    EXPECT_EQ(SystemBarks(), pSecond);
    EXPECT_EQ(NewestJournalLine(), "Be careful out there.");
}

TEST_F(Barks, OverAnItemInAClosedContainerAreNotShownButJournalled)
{
    auto* pBag = new CContainerObj(0x40000001, 0xE75, 0);
    CDynamicObj* pItem = new CDynamicObj(0x40000002, 0xEED, 0);
    // Linked by hand on the item's side only, so the test also cuts the link by hand before it
    // releases the two.
    pItem->pContainer = pBag;
    // The bag has no window, so there is no place for the text. Null is the expected answer here,
    // and the journal still gets the line.
    EXPECT_EQ(ShowBark(pItem, "3 gold coins", 0, kFont, nullptr, false), nullptr);
    EXPECT_EQ(pItem->pBarks, nullptr);
    EXPECT_EQ(NewestJournalLine(), "3 gold coins");
    pItem->pContainer = nullptr;
    pItem->Release();
    pBag->Release();
}

TEST_F(Barks, OverAnItemInAnOpenContainerStandAtTheWindowsLastClick)
{
    // A plain window that says it is a container's, which with its owner set is enough for the bag
    // to count as open.
    struct Backpack : PlainWindow {
        Backpack() : PlainWindow({100, 100, 260, 240}) {}
        bool IsContainerGump() const override { return true; }
    };
    auto* pBag = new CContainerObj(0x40000001, 0xE75, 0);
    CDynamicObj* pItem = new CDynamicObj(0x40000002, 0xEED, 0);
    pItem->pContainer = pBag;
    auto& window = OpenTopLevel<Backpack>();
    window.owner = pBag;
    // Relative to the window: its corner at 100, 100 plus the grab of 10, 20 gives the screen
    // point 110, 120, where the text is centred and has its bottom edge.
    window.grab = {10, 20};
    CBarkGump* pBark = ShowBark(pItem, "a dagger", 0, kFont, nullptr, false);
    ASSERT_TRUE(pBark);
    // Its position is one on the screen, so neither the scrolling view nor the game area's place
    // applies to it.
    EXPECT_FALSE(pBark->IsGameAreaRelative());
    EXPECT_EQ(pBark->position.x, 110 - pBark->size.width / 2);
    EXPECT_EQ(pBark->position.y + pBark->size.height, 120);
    pItem->pContainer = nullptr;
    pItem->Release();
    pBag->Release();
}

// The pointer finds the name of an item as it finds any text, while a press on it goes to the bag, which comes forward
// with the name still in front of it.
TEST_F(Barks, TheNameOverAnItemInABagIsUnderThePointerAndComesForwardWithTheBag)
{
    struct Backpack : PlainWindow {
        Backpack() : PlainWindow({100, 100, 260, 240}) {}
        bool IsContainerGump() const override { return true; }
    };
    auto* pBag = new CContainerObj(0x40000001, 0xE75, 0);
    CDynamicObj* pItem = new CDynamicObj(0x40000002, 0xEED, 0);
    pItem->pContainer = pBag;
    auto& bag = OpenTopLevel<Backpack>();
    bag.owner = pBag;
    // Puts the name's bottom centre at 180, 170, well inside the bag, so that the point tried
    // below lies on both the name and the bag.
    bag.grab = {80, 70};
    CBarkGump* pName = ShowBark(pItem, "a dagger", 0, kFont, &bag, false);
    ASSERT_TRUE(pName);
    // Opened after the bag and clear of it, so that the bag has a window to come forward past.
    auto& other = OpenTopLevel<PlainWindow>(Rect{400, 300, 500, 400});
    const Point on = pName->screenRect().centre();
    ASSERT_TRUE(bag.screenRect().contains(on));

    MoveTo(on);
    EXPECT_EQ(CGumpManager::mouseonGump.get(), pName);
    EXPECT_EQ(gFrontGump, pName) << "brought forward by the pointer";
    Press(on);
    // The bag, not the name, takes the mouse, as if the press had met the bag itself.
    EXPECT_EQ(MouseManager::GetCapture(), &bag);
    EXPECT_EQ(gFrontGump, pName);
    // next() leads to the window behind: the name first, then the bag, then the other window.
    EXPECT_EQ(pName->next(), &bag);
    EXPECT_EQ(bag.next(), &other);
    Release(on);

    pItem->pContainer = nullptr;
    pItem->Release();
    pBag->Release();
}

TEST_F(Barks, RightButtonDeletesOneAndTheRestStaysOverTheSpeaker)
{
    const Weak<CGump> older = ShowBark(speaker, "older", 0, kFont, nullptr, false);
    const Weak<CGump> newer = ShowBark(speaker, "newer", 0, kFont, nullptr, false);
    ASSERT_TRUE(older && newer);
    // The top of the newer text is where the older one ends. After the deletion the older text is
    // expected to stay there and not drop into the gap.
    const int olderBottom = newer->position.y;
    // Called on the text directly, past the search for the window under the pointer, which the
    // second half of the test goes through. It deletes the text, so only the weak pointer may be
    // asked afterwards.
    newer->HandleRButtonUp({});
    EXPECT_FALSE(newer);
    ASSERT_TRUE(older);
    EXPECT_EQ(older->position.y + older->size.height, olderBottom);
    EXPECT_EQ(speaker->pBarks, older.get());

    // A right press on its own goes to the window behind a text; one while the left button holds the text reaches it.
    const Point on = older->screenRect().centre();
    RightClick(on);
    ASSERT_TRUE(older);
    Press(on);
    RightClick(on);
    EXPECT_FALSE(older);
    Release(on);
    EXPECT_EQ(speaker->pBarks, nullptr);
}

TEST_F(Barks, ASingleClickWhileTargetingPicksTheSpeaker)
{
    // Static, so that the callback can reach it without a capture.
    static CDrawItem* pPicked = nullptr;
    gTargeting = true;
    gTargetCallback = [](CDrawItem* pTarget) { pPicked = pTarget; };
    CBarkGump* pBark = ShowBark(speaker, "Over here", 0, kFont, nullptr, false);
    ASSERT_TRUE(pBark);
    Click(pBark->screenRect().centre());
    EXPECT_EQ(pPicked, nullptr); // not before the double-click time has passed
    // Until the double-click time is over, the click could still be the first half of a double
    // click, so the target is picked only afterwards.
    Wait(platform::kDoubleClickTime + 1);
    EXPECT_EQ(pPicked, speaker);
    // The targeting state is global and is put back by hand.
    gTargeting = false;
    gTargetCallback = nullptr;
}

TEST_F(Barks, ASingleClickThatWouldFlagThePlayerAsksFirst)
{
    static CDrawItem* pPicked = nullptr;
    gTargetCallback = [](CDrawItem* pTarget) { pPicked = pTarget; };
    speaker->SetNotoriety(Notoriety::Innocent);
    struct Case {
        uint8_t flag;
        bool notorietyQuery;
        bool asks;
    };
    // Over an innocent speaker the question comes only when the cursor is harmful and the query is
    // switched on; each of the other rows breaks one of these conditions and picks at once.
    const Case kCases[] = {
        {TargetCursorFlag::Harmful, true, true},
        {TargetCursorFlag::Harmful, false, false},
        {TargetCursorFlag::Beneficial, true, false},
        {TargetCursorFlag::Neutral, true, false},
    };
    for (const Case& c : kCases) {
        // Set anew for each case, as a pick or a question changes the targeting state.
        pPicked = nullptr;
        gTargeting = true;
        gTargetFlag = c.flag;
        gNotorietyQuery = c.notorietyQuery;
        CBarkGump* pBark = ShowBark(speaker, "Spare a coin?", 0, kFont, nullptr, false);
        ASSERT_TRUE(pBark);
        // Called directly, which spares the wait for the double-click time.
        pBark->OnSingleClick();
        CGump* pQuestion = OpenQuestion();
        const bool asked = pQuestion != nullptr;
        EXPECT_EQ(asked, c.asks) << int{c.flag};
        // While the question is open the callback has not run; the target is kept by its serial
        // instead.
        EXPECT_EQ(pPicked, c.asks ? nullptr : speaker) << int{c.flag};
        if (asked) {
            EXPECT_FALSE(gTargeting);
            EXPECT_EQ(gConfirmTargetSerial, speaker->serial);
            // Left open, it would be found again by OpenQuestion in the next case.
            delete pQuestion;
        }
    }
    gNotorietyQuery = true;
    gTargeting = false;
    gTargetFlag = TargetCursorFlag::Neutral;
    gTargetCallback = nullptr;
}

TEST_F(Barks, ANameAskedForByAClickStandsWhereTheClickWas)
{
    // The place of the click is read from the map gump, so there must be one.
    if (!GraphicManager::pMapGump)
        GraphicManager::pMapGump = new CMapGump;
    // Far from the bounds of the stool and the corpse below, so that a text placed by the click
    // cannot be mistaken for one placed over its owner.
    GraphicManager::pMapGump->grab = {150, 120};
    CDynamicObj* pStool = new CDynamicObj(0x40000003, 0xA2A, 0);
    pStool->bounds = {400, 300, 420, 330};
    auto* pCorpse = new CCorpse(0x40000004, 0x2006);
    pCorpse->bounds = {500, 300, 540, 330};

    // This prefix is what marks the text as a name asked for. It is used up by the first text, so
    // the second one, with the same owner, stands over the stool at x 410.
    gJournalPrefix = JournalPrefix::YouSee;
    CBarkGump* pLabel = ShowBark(pStool, "a stool", 0, kFont, nullptr, false);
    ASSERT_TRUE(pLabel);
    EXPECT_EQ(pLabel->position.x, 150 - pLabel->size.width / 2);
    EXPECT_EQ(pLabel->position.y + pLabel->size.height, 120);
    EXPECT_EQ(NewestJournalLine(), "You see: a stool");
    // Said by the stool itself, the text stands over it; so does a corpse's name, and a mobile's.
    CBarkGump* pSaid = ShowBark(pStool, "creak", 0, kFont, nullptr, false);
    ASSERT_TRUE(pSaid);
    EXPECT_EQ(pSaid->position.x, 410 - pSaid->size.width / 2);
    // For these two the prefix makes no difference: the corpse's name is centred on 520 with its
    // bottom at 304, though the click was elsewhere. The prefix is set in each round because each
    // text uses it up.
    for (CObj* pOwner : {static_cast<CObj*>(pCorpse), static_cast<CObj*>(speaker)}) {
        gJournalPrefix = JournalPrefix::YouSee;
        CBarkGump* pName = ShowBark(pOwner, "a name", 0, kFont, nullptr, false);
        ASSERT_TRUE(pName);
        EXPECT_EQ(pName->position.x, pOwner->bounds.centre().x - pName->size.width / 2);
        EXPECT_EQ(pName->position.y + pName->size.height, pOwner->bounds.top + 4);
    }
    pStool->Release();
    pCorpse->Release();
}

TEST_F(Barks, TextOverAMobileLightsUpUnderThePointer)
{
    CBarkGump* pBark = ShowBark(speaker, "Hover", 0, kFont, nullptr, false);
    ASSERT_TRUE(pBark);
    // A copy of the pixels, since the frame itself changes under the pointer. It reads width times
    // height pixels from the first row on, so the rows must follow each other without gaps.
    const std::vector<Pixel> plain(pBark->frame().row(0),
                                   pBark->frame().row(0) + pBark->size.width * pBark->size.height);
    const auto shown = [&] {
        return std::vector<Pixel>(pBark->frame().row(0),
                                  pBark->frame().row(0) + pBark->size.width * pBark->size.height);
    };
    MoveTo(pBark->screenRect().centre());
    EXPECT_NE(shown(), plain);
    // A point clear of the text; leaving it must bring back exactly the first pixels.
    MoveTo({5, 5});
    EXPECT_EQ(shown(), plain);
}

TEST_F(Barks, PartlyCoveredTextIsDrawnHalfTransparent)
{
    // Without a speaker this joins the system lines, so the speaker's text is in another chain and
    // neither moves the other.
    CBarkGump* pBack = ShowBark(nullptr, "MMMMMMMM", 0, kFont, nullptr, false);
    ASSERT_TRUE(pBack);
    // Not in the chain: a lone text laid over the first.
    CGump* pFront = ShowBark(speaker, "MMMMMMMM", 0, kFont, nullptr, false);
    pFront->position = pBack->position + Point{2, 2};
    // Being covered depends on the order: the two overlap, but only the one behind counts as
    // covered.
    EXPECT_TRUE(IsCovered(*pBack));
    EXPECT_FALSE(IsCovered(*pFront));
    // Moved by the full width, the front text begins at the column just after the last one of the
    // back text, and they share no pixel.
    pFront->position = pBack->position + Point{pBack->size.width, 0}; // touching only
    EXPECT_FALSE(IsCovered(*pBack));
}

TEST_F(Barks, UnicodeSystemLinesStandHigherAndHaveRoomForTheirOutline)
{
    gJournalPrefix = JournalPrefix::YouSee;
    CBarkGump* pLine = ShowUnicodeBark(nullptr, u"Gr\u00FC\u00DFe", 0, kFont, nullptr, nullptr);
    ASSERT_TRUE(pLine);
    // 48 pixels above the bottom, where the other system lines keep 45.
    EXPECT_EQ(pLine->position.y, 480 - 48 - pLine->size.height);
    // The outline is one pixel wide on each side, which makes two rows more than the line itself.
    EXPECT_EQ(pLine->size.height, kUnicodeLineHeight + 2);
    EXPECT_EQ(pLine->wideText(), u"Gr\u00FC\u00DFe");
    const JournalLine& journalled = TextManager::JournalLines().back();
    EXPECT_TRUE(journalled.unicode);
    // The prefix goes into the journal only; the text on the screen stays as it was given.
    EXPECT_EQ(journalled.wideText, u"You see: Gr\u00FC\u00DFe");
}

// Pixels on the border are not ringed; a pixel of the outline colour rings nothing.
TEST(OutlineGlyphs, RingsEveryInnerPixelThatIsDrawn)
{
    // The values only have to differ from each other and from 0, which stands for a pixel not
    // drawn.
    constexpr Pixel kInk = 7;
    constexpr Pixel kRing = 1;
    // The pictures use # for ink, o for the ring and a dot for an undrawn pixel, five rows of
    // five.
    struct Case {
        const char* pName;
        std::array<const char*, 5> before;
        std::array<const char*, 5> after;
    };
    // In the second case the ink at columns 1 and 2 of row 2 is ringed over columns 0 to 3 of rows
    // 1 to 3, and neither ink pixel is painted over by the ring of its neighbour. The last case
    // matters because the ring is drawn into the same pixels: if ring pixels were ringed in turn,
    // the outline would spread.
    const Case kCases[] = {
        {"one pixel", {".....", ".....", "..#..", ".....", "....."}, {".....", ".ooo.", ".o#o.", ".ooo.", "....."}},
        {"two side by side",
         {".....", ".....", ".##..", ".....", "....."},
         {".....", "oooo.", "o##o.", "oooo.", "....."}},
        {"on the border", {"#....", ".....", ".....", ".....", "....#"}, {"#....", ".....", ".....", ".....", "....#"}},
        {"of the ring colour",
         {".....", ".....", "..o..", ".....", "....."},
         {".....", ".....", "..o..", ".....", "....."}},
    };
    const auto pixelOf = [&](char c) { return c == '#' ? kInk : c == 'o' ? kRing : Pixel{0}; };
    for (const Case& test : kCases) {
        std::array<Pixel, 25> pixels{};
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 5; ++x)
                pixels[y * 5 + x] = pixelOf(test.before[y][x]);
        // Works in place on rows 5 pixels apart. The single pixel at 2, 2 has index 12, and its
        // ring takes indexes 6 to 8, 11, 13 and 16 to 18.
        OutlineGlyphs({pixels.data(), 5, 5, 5}, kRing);
        // All 25 pixels are compared, so a ring pixel too many fails as surely as one that is
        // absent.
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 5; ++x)
                EXPECT_EQ(pixels[y * 5 + x], pixelOf(test.after[y][x])) << test.pName << " at " << x << ", " << y;
    }
}

} // namespace
