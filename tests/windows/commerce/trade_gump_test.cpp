// The secure trade window driven by its packets: opened for a trader, refused for an ignored one, its own box asking
// and the server's answer ticking, a cancel that waits for the server, and the trade's containers let go of once.
#include "windows/items/item_windows_fixture.h"

#include "app/filter_lists.h"
#include "net/handlers/commerce.h"
#include "shared/base/gumps_manager.h"
#include "ui/gump_fixture.h"
#include "ui/toggle_control_gump.h"
#include "windows/commerce/trade_gump.h"
#include "windows/items/container_gump.h"
#include "world/mobile.h"

namespace {

class Trade : public ItemWindows {
protected:
    static constexpr Serial kTrader = 7;
    static constexpr Serial kOwn = Item(70);
    static constexpr Serial kTheirs = Item(71);
    static constexpr Serial kOffered = Item(72);

    void SetUp() override
    {
        PutSolidGumpArt(files, 2150, {312, 206}, 0x1234);
        PutSolidGumpArt(files, 82, {110, 62}, 0x2345);
        for (const GumpArt art : {2151, 2152, 2153, 2154})
            PutSolidGumpArt(files, art, {20, 20}, 0x3456);
        ItemWindows::SetUp();
        pTrader = Move(kTrader, {101, 100, 0});
        Pack(kOwn, kPouch, kPlayer);
        Pack(kTheirs, kPouch, kTrader);
        Pack(kOffered, kPebble, kOwn, {10, 10});
    }

    void TearDown() override
    {
        gIgnoreList.clear();
        ItemWindows::TearDown();
    }

    static void Handle(std::string_view hex)
    {
        const std::vector<uint8_t> bytes = FromHex(hex);
        HandleSecureTrade(Packet(bytes));
    }

    static void Open(std::string_view name = "Bo")
    {
        std::string hex =
            Format("6F %04X 00 %08X %08X %08X 01", static_cast<int>(18 + name.size()), kTrader, kOwn, kTheirs);
        for (const char c : name)
            hex += Format(" %02X", static_cast<uint8_t>(c));
        Handle(hex + " 00");
    }

    static std::string Request(int action, Serial container, int first = 0, int second = 0)
    {
        return Format("6F 0011 %02X %08X %08X %08X 00", action, container, first, second);
    }

    static CTradeGump* Window() { return static_cast<CTradeGump*>(FindTopLevelGump(&CGump::IsTradeGump)); }

    CMobile* pTrader = nullptr;
};

} // namespace

TEST_F(Trade, ATradeIsOfferedAcceptedAndCancelledAndItsContainersGoOnce)
{
    Open();
    CTradeGump* pWindow = Window();
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(pWindow->position, (Point{0, 0}));
    EXPECT_EQ(pWindow->size, (Size{312, 206}));
    EXPECT_EQ(pTrader->tradeGump.get(), pWindow);
    ASSERT_TRUE(pWindow->ownContainer && pWindow->partnerContainer);
    EXPECT_EQ(pWindow->ownContainer->position, (Point{46, 88}));
    EXPECT_EQ(pWindow->partnerContainer->position, (Point{192, 71}));
    EXPECT_TRUE(IsOwnTradeContainer(*pWindow, *pWindow->ownContainer));
    EXPECT_FALSE(IsOwnTradeContainer(*pWindow, *pWindow->partnerContainer));
    EXPECT_TRUE(pWindow->partnerCheck->disabled);

    // A click on the own box asks, and the box waits for the answer.
    pWindow->ownCheck->HandleLButtonUp({});
    EXPECT_EQ(Sent(), HexPackets({Request(2, kOwn, 1).c_str()}));
    EXPECT_FALSE(pWindow->ownCheck->state);
    Handle(Request(2, kOwn, 1, 1));
    EXPECT_TRUE(pWindow->ownCheck->state);
    EXPECT_TRUE(pWindow->partnerCheck->state);

    // Closing all windows leaves a trade open; a right click asks the server, which closes it.
    CGumpManager::CloseAllGumps();
    ASSERT_EQ(Window(), pWindow);
    pWindow->HandleRButtonUp({});
    EXPECT_EQ(Sent(), HexPackets({Request(1, kOwn).c_str()}));
    ASSERT_EQ(Window(), pWindow);
    Handle(Request(1, kTheirs));
    EXPECT_EQ(Window(), nullptr);
    for (const Serial serial : {kOwn, kTheirs, kOffered})
        EXPECT_EQ(CObjectManager::FindObject(serial), nullptr) << serial;
    EXPECT_FALSE(pTrader->tradeGump);
    Handle(Request(1, kOwn)); // a second close finds nothing
    EXPECT_TRUE(Sent().empty());
}

TEST_F(Trade, AnIgnoredTraderIsRefusedWithOneCloseRequest)
{
    gIgnoreList = {{.name = "Bo", .serial = kTrader}};
    Open();
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(Sent(), HexPackets({Request(1, kOwn).c_str()}));
}

// A partner who leaves the world ends the trade; a container that the server deletes first is not let go of again.
TEST_F(Trade, APartnerOrAContainerThatGoesIsLetGoOfOnce)
{
    Open();
    ASSERT_NE(Window(), nullptr);
    CObjectManager::FindObject(kOwn)->Release();
    ASSERT_NE(Window(), nullptr);
    EXPECT_FALSE(Window()->ownContainer);
    EXPECT_EQ(CObjectManager::FindObject(kOffered), nullptr);
    Sent();
    Window()->HandleRButtonUp({}); // nothing left to ask about: it closes at once
    EXPECT_EQ(Window(), nullptr);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(CObjectManager::FindObject(kTheirs), nullptr);

    Pack(kOwn, kPouch, kPlayer);
    Pack(kTheirs, kPouch, kTrader);
    Open();
    ASSERT_NE(Window(), nullptr);
    pTrader->Release();
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(Sent(), HexPackets({Request(1, kOwn).c_str()}));
    EXPECT_EQ(CObjectManager::FindObject(kOwn), nullptr);
    EXPECT_EQ(CObjectManager::FindObject(kTheirs), nullptr);
}

// The boxes are containers that the server made for the trade: a person named as one, the partner or another, gets
// no box, and neither goes with the trade nor takes the trade with them.
TEST_F(Trade, APersonNamedAsATradeBoxIsNoBoxAndStaysWhenTheTradeCloses)
{
    constexpr Serial kBystander = 8;
    Move(kBystander, {102, 100, 0});
    const struct {
        Serial own;
        Serial theirs;
        Serial person;
    } kCases[] = {{kOwn, kTrader, kTrader}, {kBystander, kTheirs, kBystander}};
    for (const auto& [own, theirs, person] : kCases) {
        Handle(Request(0, kTrader, static_cast<int>(own), static_cast<int>(theirs)));
        CTradeGump* pWindow = Window();
        ASSERT_NE(pWindow, nullptr) << person;
        EXPECT_EQ(!pWindow->ownContainer, own == person);
        EXPECT_EQ(!pWindow->partnerContainer, theirs == person);
        Handle(Request(1, own == person ? theirs : own));
        EXPECT_EQ(Window(), nullptr);
        EXPECT_NE(FindMobile(person), nullptr);
        EXPECT_FALSE(pTrader->tradeGump);
        Pack(kOwn, kPouch, kPlayer);
        Pack(kTheirs, kPouch, kTrader);
    }
}

TEST_F(Trade, APartnersNameKeepsThirtyOneCharacters)
{
    const std::string whole(31, 'w');
    for (const std::string& name : {whole, whole + "xyz", std::string()}) {
        Open(name);
        ASSERT_NE(Window(), nullptr);
        EXPECT_EQ(Window()->partnerName, name.substr(0, 31));
        delete Window();
        Pack(kOwn, kPouch, kPlayer);
        Pack(kTheirs, kPouch, kTrader);
    }
}
