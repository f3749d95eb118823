// Trading with a resident and forming a party with residents, against the stand-in's host: an item dropped on a
// resident opens the trade, which is accepted and completed or cancelled; an invitation is accepted and left, and
// residents are added to a party of the player's own, told things, and answer in the party chat.
#include "net/handlers/targets.h"
#include "render/back_buffer.h"
#include "sampledata/content/town_plan.h"
#include "sampledata/content/town_population.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/objects.h"
#include "standin/host.h"
#include "standin/town.h"
#include "support/gallery.h"
#include "support/sandbox.h"
#include "support/scenario.h"
#include "support/screen_points.h"
#include "support/town_login.h"
#include "support/town_scenario.h"
#include "ui/button_gump.h"
#include "ui/input_window.h"
#include "ui/toggle_control_gump.h"
#include "windows/character/party.h"
#include "windows/character/party_chat_gump.h"
#include "windows/commerce/trade_gump.h"
#include "windows/items/container_gump.h"
#include "world/container.h"
#include "world/player.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Requests with this id carry their action at byte 3: the tests below expect 2 when the own box is
// ticked and 1 when the trade is cancelled.
constexpr uint8_t kSecureTrade = 0x6F;
// Shared by many kinds of request, so PartyRequests has to look inside each packet to pick out the
// party's.
constexpr uint8_t kGeneralCommand = 0xBF;
constexpr Graphic kBottle = sample::town::item::Bottle;
constexpr Graphic kGold = sample::town::item::GoldCoins;
constexpr Graphic kBook = sample::town::item::Book;
constexpr uint8_t kEnterKey = 13;
// The manifest has this button only while the player leads; FindButton gives null for it in
// another's party.
constexpr int kAddMemberButton = 50;
constexpr int kLeaveButton = 70;

// A resident's serial is kFirstResident plus their index in kResidents, so the third entry gets
// kFirstResident + 2. Looking it up by name keeps the tests right when the table is reordered. The
// match is exact, capitals included.
Serial ResidentSerial(const char* pName)
{
    for (uint32_t index = 0; index < std::size(sample::town::kResidents); ++index) {
        if (std::strcmp(sample::town::kResidents[index].pName, pName) == 0)
            return standin::Town::kFirstResident + index;
    }
    // A name that is not in the table gives 0, so the three names below must be spelt as the table
    // has them.
    return 0;
}

const Serial kAnselm = ResidentSerial("Brother Anselm");
const Serial kWenna = ResidentSerial("Lady Wenna");
const Serial kCaddoc = ResidentSerial("Rider Caddoc");

class TradeAndParty : public TownScenario {
protected:
    // Searches afresh on each call and gives null when no trade is open. The cast rests on
    // IsTradeGump having picked the window.
    static CTradeGump* TradeWindow() { return static_cast<CTradeGump*>(FindTopLevelGump(&CGump::IsTradeGump)); }

    void OpenBackpack()
    {
        // The window fills only after the client has run, so the book's arrival is taken as the
        // sign that the contents are there. The book must therefore still be in the backpack
        // whenever this is called, which is why the bottle is traded first.
        CObjectManager::UseItem(*pPlayerObject->worn(Layer::Backpack));
        ASSERT_TRUE(client->RunUntil([] { return ItemInWindow(BackpackWindow(), kBook) != nullptr; }));
        client->RunFrame();
    }

    // An item from the backpack, dropped on the resident.
    void Offer(Graphic graphic, Serial resident)
    {
        // A failed ASSERT in a helper leaves only that helper, not the test. Callers therefore
        // check TradeWindow() again before they use it.
        OpenBackpack();
        ASSERT_NE(ItemInWindow(BackpackWindow(), graphic), nullptr);
        // Both points are worked out before the item is lifted, while it still lies in the
        // backpack window.
        const Point from = OnItem(*BackpackWindow(), *ItemInWindow(BackpackWindow(), graphic));
        // Empty when no point of the resident can be hit on the screen, hence the check before it
        // is used.
        const std::optional<Point> onResident = ScreenPointOn(*FindMobile(resident));
        ASSERT_TRUE(onResident);
        PickUp(from);
        ASSERT_TRUE(gDragGump);
        client->MoveMouse(*onResident);
        // The client runs once between the move and the release, so that the drop is handled with
        // the pointer already over the resident.
        client->Pass();
        client->LeftUp(*onResident);
        ASSERT_TRUE(client->RunUntil([] { return TradeWindow() != nullptr; }));
        client->RunFrame();
    }

    static Point Middle(const CGump& gump)
    {
        // Halves are whole numbers: a gump of 61 by 21 gives its own point (30, 10), which is then
        // turned into screen coordinates.
        return gump.GumpToScreenCoords({gump.size.width / 2, gump.size.height / 2});
    }

    void Press(CGump& window, int buttonId)
    {
        // A missing button ends the helper here with its id in the message, before any click could
        // land on something else.
        CButtonGump* pButton = FindButton(window, buttonId);
        ASSERT_NE(pButton, nullptr) << buttonId;
        const Point at = Middle(*pButton);
        client->MoveMouse(at);
        client->Click(at);
        client->RunFrame();
    }

    void SayInPartyMode(std::u16string_view line)
    {
        // The caller supplies the leading slash. The frame after Enter carries the line to the
        // server, so tests may count the requests directly afterwards.
        client->Type(line);
        client->Press(kEnterKey);
        client->RunFrame();
    }

    // The party's requests that have come, by their party sub-command.
    std::vector<standin::Received> PartyRequests(uint8_t command) const
    {
        std::vector<standin::Received> found;
        // The sub-command is the 16-bit value at byte 3, where 6 means the party, and the party's
        // own command follows at byte 5. What belongs to that command therefore starts at byte 6.
        for (const standin::Received& packet : server->All(kGeneralCommand)) {
            if (packet.u16(3) == 6 && packet.u8(5) == command)
                found.push_back(packet);
        }
        return found;
    }

    // The manifest stands over the middle of the game area, so it is moved aside first.
    void AddMember(CGump& manifest, Serial resident)
    {
        // Move takes an offset, not a place. A manifest 400 wide at x = 200 moves by -400 and ends
        // at x = -200, with its left half off the screen. A second call then moves it by 200 - 200
        // = 0, so calling this for each new member is harmless.
        manifest.Move({-manifest.screenPosition().x - manifest.size.width / 2, 0});
        Press(manifest, kAddMemberButton);
        // The button brings up a target cursor, and a click made before that would not choose the
        // resident as the new member.
        ASSERT_TRUE(client->RunUntil([] { return gTargeting; }));
        const std::optional<Point> on = ScreenPointOn(*FindMobile(resident));
        ASSERT_TRUE(on);
        client->MoveMouse(*on);
        client->Click(*on);
        // Membership comes with the host's answer, so the next member is added only once this one
        // is in.
        ASSERT_TRUE(client->RunUntil([resident] { return gParty.IsMember(resident); }));
    }
};

} // namespace

TEST_F(TradeAndParty, ATradeIsOfferedAcceptedAndCompletedAndAnotherCancelled)
{
    LogInToTown(*client);
    Offer(kBottle, kAnselm);
    CTradeGump* pTrade = TradeWindow();
    ASSERT_NE(pTrade, nullptr);
    EXPECT_EQ(pTrade->partnerName, "Brother Anselm");
    ASSERT_TRUE(pTrade->ownContainer && pTrade->partnerContainer);
    // Each side's container shows what that side gives: the player's bottle here, the resident's
    // gold in the other.
    ASSERT_TRUE(client->RunUntil([&] { return ItemInWindow(pTrade->ownContainer, kBottle) != nullptr; }));
    EXPECT_NE(ItemInWindow(pTrade->partnerContainer, kGold), nullptr);
    // Noted now because pTrade must not be used once the trade closes its window, while the
    // serials are still needed to show that both containers went.
    const Serial own = host->trade().ownContainer();
    const Serial partner = host->trade().partnerContainer();
    client->RunFrame();
    SaveScreenToGallery("trade_offered");

    // The own box asks; the server's answer ticks both.
    server->Forget();
    const Point onBox = Middle(*pTrade->ownCheck);
    client->MoveMouse(onBox);
    client->Click(onBox);
    ASSERT_TRUE(client->RunUntil([&] { return pTrade->ownCheck->state && pTrade->partnerCheck->state; }));
    ASSERT_EQ(server->Count(kSecureTrade), 1u);
    const standin::Received tick = server->Last(kSecureTrade);
    // Action 2 sets the tick, bytes 4 to 7 name the player's container, and the value at byte 8 is
    // the new state, 1 for ticked.
    EXPECT_EQ(tick.u8(3), 2);
    EXPECT_EQ(tick.u32(4), own);
    EXPECT_EQ(tick.u32(8), 1u);
    client->RunFrame();
    SaveScreenToGallery("trade_accepted");

    // The host's clock is moved on by the full delay, so the trade completes without the test
    // having to wait for it.
    host->Advance(standin::Trade::kCompleteMilliseconds);
    ASSERT_TRUE(client->RunUntil([] { return TradeWindow() == nullptr; }));
    EXPECT_EQ(CObjectManager::FindObject(own), nullptr);
    EXPECT_EQ(CObjectManager::FindObject(partner), nullptr);
    ASSERT_TRUE(client->RunUntil([] { return ItemInWindow(BackpackWindow(), kGold) != nullptr; }));
    EXPECT_EQ(host->trade().completed(), 1);

    // A cancelled trade gives the offer back, and leaves no container behind.
    delete BackpackWindow();
    Offer(kBook, kAnselm);
    ASSERT_NE(TradeWindow(), nullptr);
    // The second trade has its own container, and the cancel request must name that one.
    const Serial ownAgain = host->trade().ownContainer();
    server->Forget();
    // A spot in the window's own coordinates. The right click there closes the window, and that is
    // what sends the cancel.
    const Point onWindow = TradeWindow()->GumpToScreenCoords({20, 170});
    client->MoveMouse(onWindow);
    client->RightClick(onWindow);
    ASSERT_TRUE(client->RunUntil([] { return TradeWindow() == nullptr; }));
    ASSERT_EQ(server->Count(kSecureTrade), 1u);
    EXPECT_EQ(server->Last(kSecureTrade).u8(3), 1);
    EXPECT_EQ(server->Last(kSecureTrade).u32(4), ownAgain);
    EXPECT_EQ(CObjectManager::FindObject(ownAgain), nullptr);
    ASSERT_TRUE(client->RunUntil([] { return ItemInWindow(BackpackWindow(), kBook) != nullptr; }));
    // Still 1 from the first trade: a cancelled one does not count as completed.
    EXPECT_EQ(host->trade().completed(), 1);
}

TEST_F(TradeAndParty, AnInvitationIsAcceptedAndLeftAndThePlayersOwnPartyTalks)
{
    LogInToTown(*client);
    // The invitation is already there when the login ends, so nothing has to be sent for it.
    ASSERT_TRUE(gParty.invitePending);
    EXPECT_EQ(gParty.inviterSerial, kCaddoc);
    SayInPartyMode(u"/accept");
    ASSERT_TRUE(client->RunUntil([] { return gParty.IsMember(kCaddoc) && gParty.IsMember(pPlayerObject->serial); }));
    EXPECT_FALSE(gParty.isLeader);
    CGump* pManifest = OpenPartyGump();
    ASSERT_NE(pManifest, nullptr);
    client->RunFrame();
    EXPECT_EQ(FindButton(*pManifest, kAddMemberButton), nullptr) << "only the leader adds";
    SaveScreenToGallery("party_manifest_member");
    Press(*pManifest, kLeaveButton);
    ASSERT_TRUE(client->RunUntil([] { return !gParty.IsMember(kCaddoc); }));
    // A player without a party counts as its leader, and so the manifest offers the add button
    // that AddMember needs.
    EXPECT_TRUE(gParty.isLeader);

    // The player's own party, led by the player.
    ASSERT_TRUE(gPartyGump);
    // The order of adding fixes the places: the player at index 0, Anselm at 1 and Wenna at 2. The
    // "/3" further down depends on it.
    AddMember(*gPartyGump, kAnselm);
    AddMember(*gPartyGump, kWenna);
    // Names can come later than membership, so IsMember alone is not enough before they are
    // compared.
    ASSERT_TRUE(client->RunUntil([] { return !gParty.members[0].name.empty() && !gParty.members[1].name.empty(); }));
    EXPECT_EQ(gParty.members[2].name, "Lady Wenna");
    EXPECT_EQ(gParty.members[0].serial, pPlayerObject->serial);
    EXPECT_EQ(gParty.members[1].name, "Brother Anselm");
    EXPECT_TRUE(gParty.isLeader);
    // The wanted place less the present one gives the offset. On a screen 800 wide, a manifest 400
    // wide at (-200, 40) moves by (400, -40) to (200, 0), wholly in view again.
    gPartyGump->Move(Point{(gScreenWidth - gPartyGump->size.width) / 2, 0} - gPartyGump->screenPosition());
    gPartyGump->BringToFront(); // in front of the members' bars, which came after it
    client->Run(300);           // the manifest shows what it drew for the frame before
    SaveScreenToGallery("party_manifest_leader");

    CGump* pChat = OpenPartyChatGump();
    ASSERT_NE(pChat, nullptr);
    server->Forget();
    // The number counts members from 1, so 3 means index 2, Wenna. The request holds her serial at
    // byte 6 and then the text at byte 10, without the number.
    SayInPartyMode(u"/3 go");
    ASSERT_EQ(PartyRequests(3).size(), 1u);
    const standin::Received tell = PartyRequests(3).front();
    EXPECT_EQ(tell.u32(6), kWenna);
    EXPECT_EQ(tell.unicode(10), u"go");
    // With no number the line goes to the whole party as command 4. No serial is sent, so the text
    // starts at byte 6.
    SayInPartyMode(u"/onward");
    ASSERT_EQ(PartyRequests(4).size(), 1u);
    EXPECT_EQ(PartyRequests(4).front().unicode(6), u"onward");
    // A reference, not a copy, so the wait below sees the lines that arrive while the client runs.
    const auto& lines = static_cast<PartyChatGump*>(pChat)->textBox().lines();
    ASSERT_TRUE(client->RunUntil([&] { return lines.size() >= 4; }));
    std::vector<std::u16string> texts;
    for (const ChatLine& line : lines)
        texts.push_back(line.text);
    // Counted from the end, so earlier lines do not matter. Wenna's reply to the tell stands
    // before the player's line to the party.
    EXPECT_EQ(texts[texts.size() - 2], u"[Lady Wenna]: Gladly.");
    EXPECT_EQ(texts.back(), u"[Zorlan Player]: onward");
    client->Run(300);
    SaveScreenToGallery("party_chat");
}
