// The market's bulletin board and trader against the stand-in's host: the board opens with its messages, a reply
// folded under its thread; a message is read, a new one written, posted and removed; the trader's shop sells, and
// his offer to buy takes what the player sells.
#include "app/game_state.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/objects.h"
#include "shared/base/settings.h"
#include "standin/host.h"
#include "support/gallery.h"
#include "support/sandbox.h"
#include "support/scenario.h"
#include "support/screen_points.h"
#include "support/town_login.h"
#include "support/town_scenario.h"
#include "ui/input_control_gump.h"
#include "windows/commerce/bill_gump.h"
#include "windows/commerce/bulletin_board_gump.h"
#include "windows/commerce/bulletin_message_gump.h"
#include "windows/commerce/shop_gump.h"
#include "world/mobile.h"

#include <gtest/gtest.h>

namespace {

// Four tests play the market through the client's own mouse and keys, then compare what the
// windows show with the bytes the server received. The fixture logs in while it is constructed, so
// a test body starts in the town. A typical step forgets the packets so far, acts on a window,
// runs the client until the answer has changed something visible, and only then reads the packet.
// Windows are looked up afresh among the top-level gumps, because the server's answers open and
// close them during a test.
constexpr uint8_t kBulletinBoard = 0x71;
constexpr uint8_t kBuyItems = 0x3B;
constexpr uint8_t kSellItems = 0x9F;
constexpr uint8_t kPostAction = 5;
constexpr uint8_t kRemoveAction = 6;
constexpr Point kPostNote{50, 200};     // of the board
constexpr Point kInBody{60, 130};       // of a message form
constexpr Point kOnFirstLine{60, 70};   // of the shop
// The first line covers 64 to 108 and its separator ends at 126, so y 140 falls 14 into the second
// line. A first line of another height would move this point.
constexpr Point kOnSecondLine{60, 140}; // of the shop: the first takes 44 and its separator 18 from 64
constexpr Point kSign{44, 206};         // of the bill

class Market : public TownScenario {
protected:
    Market() { LogInToTown(*client); }

    template <class Window>
    static Window* Find(GumpKind kind)
    {
        // The cast is unchecked, so the predicate passed in must accept only gumps of type Window.
        // A null result stays null, which the waits for a window to open or close rely on.
        return static_cast<Window*>(FindTopLevelGump(kind));
    }
    static CBBGump* Board() { return Find<CBBGump>(&CGump::IsBBGump); }
    static CShopGump* Shop() { return Find<CShopGump>(&CGump::IsShopGump); }

    static std::vector<CBBMsgGump*> MessageWindows()
    {
        std::vector<CBBMsgGump*> windows;
        for (CGump* pGump : TopLevelGumps()) {
            if (pGump->IsBBMsgGump())
                windows.push_back(static_cast<CBBMsgGump*>(pGump));
        }
        return windows;
    }

    void DoubleClickOn(const CDrawItem& object)
    {
        const std::optional<Point> at = ScreenPointOn(object);
        ASSERT_TRUE(at);
        client->MoveMouse(*at);
        client->DoubleClick(*at);
    }

    // The point is in the window's own coordinates, so the tests need not know where a window
    // stands. It serves a line inside the board as well as a whole window. The frame run
    // afterwards lets the click take effect before the caller looks at the result.
    void ClickAt(const CGump& window, Point at)
    {
        const Point onScreen = window.GumpToScreenCoords(at);
        client->MoveMouse(onScreen);
        client->Click(onScreen);
        client->RunFrame();
    }

    void DoubleClickAt(const CGump& window, Point at)
    {
        const Point onScreen = window.GumpToScreenCoords(at);
        client->MoveMouse(onScreen);
        client->DoubleClick(onScreen);
        client->RunFrame();
    }

    void OpenBoard()
    {
        CDynamicObj* pBoard = CObjectManager::FindObject(standin::Market::kBoard);
        ASSERT_NE(pBoard, nullptr);
        DoubleClickOn(*pBoard);
        // Board() is null until the window exists, so it is tested before its lines are counted.
        // Waiting for the four lines, and not just for the window, lets the tests index them at
        // once.
        ASSERT_TRUE(client->RunUntil([] { return Board() && Board()->lines().size() == 4; }));
        client->RunFrame();
    }

    // The view of the header's message, once its body has come.
    CBBMsgGump* Read(CBBLineGump& line)
    {
        // The wait is for the number of windows to grow, so a message window that is already open
        // does not end it early. The tests call this with none open, which makes front() the new
        // view.
        const size_t before = MessageWindows().size();
        DoubleClickAt(line, {60, 9});
        // EXPECT is used here because ASSERT returns without a value and would not compile in a
        // function that returns a pointer. A view that never opens comes back as null, and the
        // callers assert on that.
        EXPECT_TRUE(client->RunUntil([&] { return MessageWindows().size() > before; }));
        client->RunFrame();
        return MessageWindows().empty() ? nullptr : MessageWindows().front();
    }

    void CloseMessageWindows()
    {
        for (CBBMsgGump* pWindow : MessageWindows())
            delete pWindow;
    }
};

} // namespace

TEST_F(Market, TheBoardShowsItsThreadsWithTheReplyFoldedAndOpensAMessage)
{
    OpenBoard();
    CBBGump& board = *Board();
    SaveScreenToGallery("bulletin_board");
    // The vector is a copy, but its pointers are the board's own lines. Folding changes their
    // visibility and position, not their index: 1 is Mira's message, 2 its reply and 3 Petra's.
    const std::vector<CBBLineGump*> lines = board.lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1]->replyState, CBBLineGump::kFolded) << "Mira's message has a reply";
    EXPECT_TRUE(lines[2]->IsReply());
    EXPECT_FALSE(lines[2]->visible) << "the reply arrives folded";
    // Rows are 18 high and start at 159, and a folded line takes none. Petra's message is
    // therefore in the third row, at 195, and moves to 213 once the reply takes that row.
    EXPECT_EQ(lines[3]->position.y, 159 + 2 * 18) << "Petra's comes right after Mira's";

    ClickAt(*lines[1], {4, 8}); // the fold icon
    EXPECT_EQ(lines[1]->replyState, CBBLineGump::kUnfolded);
    EXPECT_TRUE(lines[2]->visible);
    EXPECT_EQ(lines[2]->position, (Point{129, 159 + 2 * 18}));
    EXPECT_EQ(lines[3]->position.y, 159 + 3 * 18);
    client->Run(1000); // the click's time runs out without folding it back
    EXPECT_EQ(lines[1]->replyState, CBBLineGump::kUnfolded);
    SaveScreenToGallery("bulletin_board_unfolded");

    CBBMsgGump* pView = Read(*lines[2]);
    ASSERT_NE(pView, nullptr);
    EXPECT_FALSE(pView->form());
    EXPECT_EQ(pView->subject(), "RE: Lost: a red ribbon");
    EXPECT_EQ(pView->body().size(), 3u);
    EXPECT_EQ(pView->replyTo(), standin::Market::kFirstMessage + 1) << "the reply's parent";
    EXPECT_EQ(pView->removeButton(), nullptr) << "not the player's own";
    EXPECT_FALSE(gBBBodyPending);
    SaveScreenToGallery("bulletin_message");

    // Replying to the reply answers the thread's first message.
    pView->Reply();
    client->RunFrame();
    CBBMsgGump* pForm = nullptr;
    // The view may still be open beside the form, so the form is picked by its kind and not by its
    // place in the list.
    for (CBBMsgGump* pWindow : MessageWindows())
        pForm = pWindow->form() ? pWindow : pForm;
    ASSERT_NE(pForm, nullptr);
    // The form takes over the parent of the reply, not the reply's own serial, so threads stay one
    // level deep. The subject simply gains another "RE: " in front of the one it has.
    EXPECT_EQ(pForm->replyTo(), standin::Market::kFirstMessage + 1);
    ASSERT_NE(pForm->subjectField(), nullptr);
    EXPECT_EQ(pForm->subjectField()->text(), "RE: RE: Lost: a red ribbon");
}

TEST_F(Market, AMessageIsWrittenPostedAndRemoved)
{
    OpenBoard();
    ClickAt(*Board(), kPostNote);
    ASSERT_EQ(MessageWindows().size(), 1u);
    // This reference is good only until the post closes the form, so nothing below the wait for
    // the fifth line may use it.
    CBBMsgGump& form = *MessageWindows().front();
    ASSERT_TRUE(form.form());
    // Typed before the click into the body. Had it landed there, the exact comparison of the body
    // further down would fail.
    client->Type(u"Selling a cart");
    ClickAt(form, kInBody);
    // The text has 87 characters and a line holds at most 80, so it has to wrap.
    client->Type(u"Good wheels, one careful owner, and a new coat of paint this spring. Ask at the market.");
    client->RunFrame();
    EXPECT_GT(form.body().size(), 1u) << "the text wraps";
    for (const std::string& line : form.body())
        EXPECT_LE(line.size(), 80u);
    SaveScreenToGallery("bulletin_form");
    std::string written;
    // Wrapping drops the space at the break, so one is put back between lines but not after the
    // last. The last line is recognised by its address, which needs body() to hand out the same
    // vector at each call.
    for (const std::string& line : form.body())
        written += line + (&line == &form.body().back() ? "" : " ");
    EXPECT_EQ(written, "Good wheels, one careful owner, and a new coat of paint this spring. Ask at the market.");

    // Posting and removing share one packet id and differ in the byte at 3. Without forgetting the
    // earlier traffic, front() could be a packet from opening the board.
    server->Forget();
    form.Post();
    ASSERT_TRUE(client->RunUntil([] { return Board()->lines().size() == 5; }));
    client->RunFrame();
    const std::vector<standin::Received> posts = server->All(kBulletinBoard);
    ASSERT_FALSE(posts.empty());
    EXPECT_EQ(posts.front().u8(3), kPostAction);
    EXPECT_EQ(posts.front().u32(4), standin::Market::kBoard);
    EXPECT_EQ(posts.front().u32(8), 0u) << "a new thread";
    EXPECT_TRUE(MessageWindows().empty()) << "the form closes";

    CBBLineGump& mine = *Board()->lines().back();
    // The board now has five lines, but the folded reply takes no row, so the new one is fourth
    // from the top: 159 + 54 = 213.
    EXPECT_EQ(mine.position.y, 159 + 3 * 18) << "after the three threads; the reply is folded";
    CBBMsgGump* pView = Read(mine);
    ASSERT_NE(pView, nullptr);
    ASSERT_NE(pView->removeButton(), nullptr) << "the player's own, without replies";
    // Forgotten again, so that the first board packet found below is the removal and not the post
    // or the reading of the message.
    server->Forget();
    pView->Remove();
    ASSERT_TRUE(client->RunUntil([] { return Board()->lines().size() == 4; }));
    ASSERT_FALSE(server->All(kBulletinBoard).empty());
    EXPECT_EQ(server->All(kBulletinBoard).front().u8(3), kRemoveAction);
    EXPECT_TRUE(MessageWindows().empty()) << "the view goes with its message";
}

TEST_F(Market, TheTraderSellsAndHisStockShrinks)
{
    CMobile* pTrader = FindMobile(standin::Market::kTrader);
    ASSERT_NE(pTrader, nullptr);
    DoubleClickOn(*pTrader);
    ASSERT_TRUE(client->RunUntil([] { return Shop() != nullptr; }));
    client->RunFrame();
    CShopGump& shop = *Shop();
    ASSERT_FALSE(shop.sellMode);
    ASSERT_EQ(shop.Stock().size(), 7u);
    DoubleClickAt(shop, kOnFirstLine);
    DoubleClickAt(shop, kOnSecondLine);
    ASSERT_EQ(shop.shoppingList.size(), 2u);
    EXPECT_EQ(shop.shoppingList[0].quantity, 1);
    CBillGump& bill = *shop.bill();
    // One double click on each of two lines puts one piece of each on the bill, so the total is 3
    // + 1 = 4.
    EXPECT_EQ(bill.total, 3u + 1u) << "a loaf and an apple";
    SaveScreenToGallery("shop_buying");

    server->Forget();
    ClickAt(bill, kSign);
    client->RunFrame();
    SaveScreenToGallery("bill_signing");
    // Signing only sends the request; the shop stays until the server answers. The references to
    // the shop and its bill must not be used after this wait.
    ASSERT_TRUE(client->RunUntil([] { return Shop() == nullptr; })) << "the trader's answer closes it";
    const standin::Received purchase = server->Last(kBuyItems);
    EXPECT_EQ(purchase.u32(3), standin::Market::kTrader);
    EXPECT_EQ(purchase.u8(7), 2);
    // Eight fixed bytes and seven for each of the two goods make 22.
    EXPECT_EQ(purchase.size(), 8u + 2 * 7);
    EXPECT_EQ(host->market().goods().begin()->second.amount, 19) << "a loaf fewer";

    // Opened a second time to see that the window shows the amount the host now holds, not the one
    // from the first visit.
    DoubleClickOn(*pTrader);
    ASSERT_TRUE(client->RunUntil([] { return Shop() != nullptr; }));
    EXPECT_EQ(Shop()->Stock().front().pItem->amount, 19);
}

TEST_F(Market, ThePlayerSellsToTheTrader)
{
    // The shop opens in answer to speech here, and the carriage return sends the line.
    client->Type(u"I would like to sell\r");
    ASSERT_TRUE(client->RunUntil([] { return Shop() != nullptr; }));
    client->RunFrame();
    CShopGump& shop = *Shop();
    ASSERT_TRUE(shop.sellMode);
    ASSERT_EQ(shop.sellEntries.size(), 4u);
    DoubleClickAt(shop, kOnFirstLine);
    ASSERT_EQ(shop.shoppingList.size(), 1u);
    SaveScreenToGallery("shop_selling");
    server->Forget();
    ClickAt(*shop.bill(), kSign);
    ASSERT_TRUE(client->RunUntil([] { return Shop() == nullptr; }));
    const standin::Received sale = server->Last(kSellItems);
    EXPECT_EQ(sale.u32(3), standin::Market::kTrader);
    EXPECT_EQ(sale.u16(7), 1);
    // The count of entries is at 7 and the first entry starts at 9. Its serial takes four bytes,
    // which puts the amount at 13.
    EXPECT_EQ(sale.u16(13), 1) << "one bottle";
}
