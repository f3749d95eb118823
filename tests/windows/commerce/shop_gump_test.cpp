/*
 * Checks the shop window and its bill by calling their methods, pressing their buttons and handing
 * raw packets to the handlers. The fixture places a vendor who wears two containers, one for stock
 * and one for resale goods, and a test fills them with Goods before OpenShop opens the window.
 * Quantities then enter the shop's shopping list, the bill totals them, and signing the bill sends
 * them. Sent() hands over the packets gathered since its last call, so a bare call discards what
 * came before the step under test.
 */
#include "windows/items/item_windows_fixture.h"

#include "net/handlers/commerce.h"
#include "net/wire.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/settings.h"
#include "text/font_manager.h"
#include "text/text_manager.h"
#include "ui/button_gump.h"
#include "windows/commerce/bill_gump.h"
#include "windows/commerce/shop_gump.h"
#include "world/container.h"
#include "world/layer.h"
#include "world/tile_data.h"

namespace {

constexpr Serial kVendor = 0x300;
constexpr Serial kStock = kItemSerialBit + 60;
constexpr Serial kResale = kItemSerialBit + 61;

class ShopWindow : public ItemWindows {
protected:
    void SetUp() override
    {
        sandbox.UseSampleData(); // for its fonts; the art is the fixture's own
        ItemWindows::SetUp();
        FontManager::startup();
        gItemTileData.Edit(kVendorContainerGraphic).flags = TileFlag::Container;
        pVendor = Move(kVendor, {102, 100, 0});
        Wear(kStock, kVendorContainerGraphic, *pVendor, Layer::VendorStock);
        Wear(kResale, kVendorContainerGraphic, *pVendor, Layer::VendorResale);
        CApp::name = "Ann";
    }

    void TearDown() override
    {
        ItemWindows::TearDown();
        FontManager::shutdown();
    }

    // Stock in the order of x, as the vendor's containers keep it.
    CDynamicObj* Goods(int number, Serial container, int amount, uint32_t price)
    {
        // The number gives the item its serial, its x and its name. Price and name are set by hand
        // here; HandleBuyList fills the same two fields from a packet.
        CDynamicObj* pItem = Pack(Item(number), kPebble, container, {number, 0}, amount);
        pItem->shopPrice = price;
        pItem->shopName = "goods " + std::to_string(number);
        return pItem;
    }

    CShopGump& OpenShop()
    {
        auto* pShop = static_cast<CShopGump*>(NewShopGump({150, 5}, *pVendor));
        pShop->AddToParent(nullptr);
        return *pShop;
    }

    // The two buttons of a line share the item's serial as their id, so x tells them apart: 186 is
    // the increase, 206 the decrease. Null means that the line has no such button now.
    static CButtonGump* QuantityButton(const CBillGump& bill, Serial item, int x)
    {
        for (CGump* pChild : bill.children()) {
            auto* pButton = pChild->IsButtonGump() ? static_cast<CButtonGump*>(pChild) : nullptr;
            if (pButton && pButton->id == static_cast<int>(item) && pButton->position.x == x)
                return pButton;
        }
        return nullptr;
    }

    static std::vector<int> Quantities(const CShopGump& shop)
    {
        std::vector<int> quantities;
        for (const ShopListNode& node : shop.shoppingList)
            quantities.push_back(node.quantity);
        return quantities;
    }

    static void SignToTheEnd(CBillGump& bill)
    {
        bill.Sign();
        // The bound keeps an endless signature from hanging the test; the widest one, 124 pixels
        // at 6 an update, needs 21 updates.
        for (int update = 0; update < 100 && bill.signing; ++update)
            bill.Update();
    }

    static void Handle(void (*pHandler)(Packet), std::string_view hex)
    {
        const std::vector<uint8_t> bytes = FromHex(hex);
        pHandler(Packet(bytes));
    }

    CMobile* pVendor = nullptr;
};

} // namespace

TEST_F(ShopWindow, AHeldIncreaseSpeedsUpAndStopsAtTheStock)
{
    Goods(1, kStock, 200, 2);
    CShopGump& shop = OpenShop();
    shop.AddToShoppingList(Layer::VendorStock, Item(1), 1);
    CBillGump& bill = *shop.bill();
    CButtonGump* pPlus = QuantityButton(bill, Item(1), 186);
    ASSERT_NE(pPlus, nullptr);

    std::vector<int> steps;
    int before = 1;
    // Notes a step when the quantity changed, so idle ticks leave no trace. The test fixes the
    // sizes and the order of the steps, not the ticks on which they come.
    const auto record = [&] {
        if (shop.shoppingList.front().quantity != before)
            steps.push_back(shop.shoppingList.front().quantity - before);
        before = shop.shoppingList.front().quantity;
    };
    pPlus->HandleLButtonDown({2, 2});
    record();
    for (int tick = 0; tick < 80; ++tick) {
        // Rebuilding the buttons after a change would destroy the one being held, so the same
        // object must still be found before each tick.
        ASSERT_EQ(QuantityButton(bill, Item(1), 186), pPlus) << "the held button stays";
        pPlus->HandleMouseTick();
        record();
    }
    pPlus->HandleLButtonUp({2, 2});
    // From 1 the quantity climbs by nine ones to 10, ten twos to 30, thirty fives to 180 and two
    // tens to 200, where the stock ends it: 51 steps within one press and 80 ticks.
    std::vector<int> expected(9, 1);
    expected.insert(expected.end(), 10, 2);
    expected.insert(expected.end(), 30, 5);
    expected.insert(expected.end(), {10, 10}); // 180, 190, 200: the whole stock
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(Quantities(shop), std::vector<int>{200});
    EXPECT_EQ(bill.total, 400u);
}

TEST_F(ShopWindow, QuantitiesKeepToTheStockToOneResalePieceAndTo999)
{
    Goods(1, kStock, 5, 10);
    Goods(2, kStock, 5000, 1);
    Goods(3, kResale, 1, 70000);
    Goods(4, kStock, 0, 1);
    CShopGump& shop = OpenShop();
    // The amount is a change, cut to what the item allows: 7 becomes 5 because that is the stock,
    // 1500 becomes 999 although 5000 are there, and the second resale piece adds nothing.
    shop.AddToShoppingList(Layer::VendorStock, Item(1), 7);
    shop.AddToShoppingList(Layer::VendorStock, Item(2), 1500);
    shop.AddToShoppingList(Layer::VendorResale, Item(3), 1);
    shop.AddToShoppingList(Layer::VendorResale, Item(3), 1);
    shop.AddToShoppingList(Layer::VendorStock, Item(4), 1);
    EXPECT_EQ(Quantities(shop), (std::vector<int>{5, 999, 1})) << "none of an item that is sold out";
    EXPECT_EQ(shop.bill()->total, 5u * 10 + 999 + 70000) << "the price of one piece is over 65535";
    EXPECT_EQ(shop.Available(shop.Stock()[2]), 0);

    shop.AddToShoppingList(Layer::VendorStock, Item(1), -2);
    // 999 - 999 leaves zero, and a line at zero is removed, so the resale piece moves up to second
    // place.
    shop.AddToShoppingList(Layer::VendorStock, Item(2), -999);
    EXPECT_EQ(Quantities(shop), (std::vector<int>{3, 1}));

    // Gold needs more than 16 bits too: cut to 16 bits, 70000 would read 4464.
    SetShopGold(shop, 70000);
    EXPECT_EQ(shop.gold, 70000u);
}

TEST_F(ShopWindow, ShrinkingStockShortensTheListAndTheBillKeepsAFirstLine)
{
    // Prices of 1, 10 and 100 let the total show how many of each item were counted, as in 4 + 20
    // + 400.
    Goods(1, kStock, 5, 1);
    Goods(2, kStock, 5, 10);
    Goods(3, kStock, 5, 100);
    CShopGump& shop = OpenShop();
    for (const int number : {1, 2, 3})
        shop.AddToShoppingList(Layer::VendorStock, Item(number), 4);
    CBillGump& bill = *shop.bill();
    bill.ScrollDown();
    ASSERT_EQ(bill.firstLine, 1u);

    CObjectManager::FindObject(Item(2))->amount = 2;
    // Writing the amount tells nobody, so the shop is asked to look again; the deletions below
    // need no such call.
    RefreshShopItem(shop, Item(2));
    EXPECT_EQ(Quantities(shop), (std::vector<int>{4, 2, 4}));
    EXPECT_EQ(bill.total, 4u + 20 + 400) << "counted again at once";

    delete CObjectManager::FindObject(Item(2)); // out of the stock; the shop is told of it
    EXPECT_EQ(Quantities(shop), (std::vector<int>{4, 4}));
    EXPECT_EQ(bill.firstLine, 1u) << "the next line takes the first place";
    EXPECT_EQ(bill.total, 404u);
    // Item 3 is now the last line, at index 1. With it gone nothing is left at that index, so the
    // first line falls back to 0.
    delete CObjectManager::FindObject(Item(3));
    EXPECT_EQ(bill.firstLine, 0u) << "else the line before";
    EXPECT_EQ(bill.total, 4u);

    // Set by hand in place of a signature. The stock then drops to 1, below the 4 on the list, and
    // the 4 must stay.
    shop.sent = true;
    CObjectManager::FindObject(Item(1))->amount = 1;
    RefreshShopItem(shop, Item(1));
    EXPECT_EQ(Quantities(shop), std::vector<int>{4}) << "a list that was sent stays as it was";
}

TEST_F(ShopWindow, SigningSendsTheListAndTheAnswerKeepsOrClosesIt)
{
    Goods(1, kStock, 5, 1);
    Goods(2, kResale, 1, 10);
    CShopGump& shop = OpenShop();
    shop.AddToShoppingList(Layer::VendorStock, Item(1), 3);
    shop.AddToShoppingList(Layer::VendorResale, Item(2), 1);
    CBillGump& bill = *shop.bill();
    Sent();

    const int width = std::min(FontManager::CalcInfo(5, "Ann").width + 2, CBillGump::kWidestSignature);
    bill.Sign();
    int updates = 0;
    while (bill.signing && updates < 100) {
        bill.Update();
        ++updates;
    }
    // Six pixels an update, rounded up: a width of 13 would take 18 / 6 = 3 updates.
    EXPECT_EQ(updates, (width + 5) / 6);
    EXPECT_TRUE(shop.sent);
    // 0016 is the length, 22 bytes: 8 in front and 7 for each of the two lines, which hold a
    // layer, a serial and a quantity. 1A stands for the stock and 1B for resale.
    EXPECT_EQ(Sent(), HexPackets({"3B 0016 00000300 02 1A 40000001 0003 1B 40000002 0001"}));

    // The last byte decides: 01 keeps the window and clears sent, so the bill can be signed again,
    // while 00 closes it.
    Handle(HandleEndBuy, "3B 0008 00000300 01");
    EXPECT_FALSE(shop.sent);
    EXPECT_EQ(Quantities(shop), (std::vector<int>{3, 1})) << "the list is kept to be signed again";

    bill.Clear();
    EXPECT_TRUE(shop.shoppingList.empty());
    SignToTheEnd(bill);
    EXPECT_EQ(Sent(), HexPackets({"3B 0008 00000300 02"})) << "an empty list is sent too";

    // The next packet destroys the shop, so a Weak watches it; shop and bill must not be used
    // after that.
    const Weak<CGump> open = &shop;
    Handle(HandleEndBuy, "3B 0008 00000300 00");
    EXPECT_FALSE(open);
    EXPECT_FALSE(FindTopLevelGump(&CGump::IsBillGump));
    EXPECT_TRUE(Sent().empty());
}

TEST_F(ShopWindow, AnEmptyNameSignsAsNoName)
{
    CApp::name.clear();
    CShopGump& shop = OpenShop();
    SignToTheEnd(*shop.bill());
    // The fallback is written to the global name itself; SetUp puts Ann back for the next test of
    // this fixture.
    EXPECT_EQ(CApp::name, "NoName");
}

TEST_F(ShopWindow, TheSellListOpensASaleThatSendsWhatThePlayerSells)
{
    Handle(HandleSellList, "9E 0000 00000300 0000"); // nothing offered
    EXPECT_FALSE(FindTopLevelGump(&CGump::IsShopGump));
    // The first entry offers 4 pieces at 12, with a name length of 5 that counts the closing zero.
    // The second offers none, and its name of 2 bytes has no zero. Selling 9 of the first is cut
    // to 4, hence the total of 48.
    Handle(HandleSellList,
           "9E 0000 00000300 0002 40000009 03E8 0000 0004 000C 0005 6D75677300 4000000A 03E8 0021 0000 0001 0002 6E6F");
    auto* pShop = static_cast<CShopGump*>(FindTopLevelGump(&CGump::IsShopGump));
    ASSERT_NE(pShop, nullptr);
    EXPECT_TRUE(pShop->sellMode);
    EXPECT_EQ(pShop->position, (Point{100, 0}));
    ASSERT_EQ(pShop->sellEntries.size(), 2u);
    EXPECT_EQ(pShop->sellEntries[0].name, "mugs");
    EXPECT_EQ(pShop->sellEntries[1].amount, 0);

    pShop->ChangeSellQuantity(0, 9);
    pShop->ChangeSellQuantity(1, 1);
    EXPECT_EQ(Quantities(*pShop), std::vector<int>{4}) << "as many as offered, and none of what is not";
    EXPECT_EQ(pShop->bill()->total, 48u);
    Sent();
    SignToTheEnd(*pShop->bill());
    EXPECT_EQ(Sent(), HexPackets({"9F 000F 00000300 0001 40000009 0004"}));
}

TEST_F(ShopWindow, TheBuyListNamesTheItemsInTheirOrderAndIgnoresWhatIsLeftOver)
{
    // Both start with a price of 99 and a name, so the zero and the empty name must come from the
    // packet. Its entries carry no item serials and are matched by place.
    CDynamicObj* pFirst = Goods(1, kStock, 5, 99);
    CDynamicObj* pSecond = Goods(2, kStock, 5, 99);
    // 12 for the first with the name "ab", nothing for the second, and a third entry with no item for it.
    Handle(HandleBuyList, "74 0000 4000003C 03 0000000C 03 616200 00000000 00 00000005 02 6364");
    EXPECT_EQ(pFirst->shopPrice, 12u);
    EXPECT_EQ(pFirst->shopName, "ab");
    EXPECT_EQ(pSecond->shopPrice, 0u);
    EXPECT_EQ(pSecond->shopName, "");
}

TEST_F(ShopWindow, OnlyTheLinesThatFitHaveQuantityButtonsAndTheyMoveWithTheirLines)
{
    for (const int number : {1, 2, 3, 4, 5})
        Goods(number, kStock, 5, 1);
    CShopGump& shop = OpenShop();
    for (const int number : {1, 2, 3, 4, 5})
        shop.AddToShoppingList(Layer::VendorStock, Item(number), 1);
    CBillGump& bill = *shop.bill();
    // Rows of 28 pixels from y 76; a pair below y 154 has no room.
    const auto rowsWithButtons = [&] {
        std::vector<std::pair<int, int>> rows; // item number and the top of its pair
        for (const int number : {1, 2, 3, 4, 5}) {
            const CButtonGump* pPlus = QuantityButton(bill, Item(number), 186);
            const CButtonGump* pMinus = QuantityButton(bill, Item(number), 206);
            EXPECT_EQ(pPlus == nullptr, pMinus == nullptr) << "the two buttons of a line come together";
            if (pPlus && pMinus) {
                EXPECT_EQ(pMinus->position.y, pPlus->position.y);
                EXPECT_LE(pPlus->size.height, 17);
                rows.emplace_back(number, pPlus->position.y);
            }
        }
        return rows;
    };
    using Rows = std::vector<std::pair<int, int>>;
    // The fourth line would start at 76 + 3 x 28 = 160, past 154, so it gets no buttons.
    EXPECT_EQ(rowsWithButtons(), (Rows{{1, 76}, {2, 104}, {3, 132}}));

    bill.ScrollDown();
    EXPECT_EQ(rowsWithButtons(), (Rows{{2, 76}, {3, 104}, {4, 132}}));

    bill.signing = true;
    bill.ScrollDown();
    bill.ScrollUp();
    EXPECT_EQ(bill.firstLine, 1u) << "the list does not scroll while the bill is signed";
    bill.Clear();
    EXPECT_TRUE(shop.shoppingList.empty()) << "but it can be cleared";
    EXPECT_EQ(rowsWithButtons(), Rows{});
}

TEST_F(ShopWindow, ALongNameIsSignedOver124PixelsAndTheListGoesInTheLastUpdate)
{
    CApp::name = "Bartholomew Ambrosius of the Western Marches";
    // Makes sure that the cap applies: the signature is the text plus 2, so over 122 it would pass
    // 124.
    ASSERT_GT(FontManager::CalcInfo(5, CApp::name).width, 122);
    Goods(1, kStock, 5, 1);
    CShopGump& shop = OpenShop();
    shop.AddToShoppingList(Layer::VendorStock, Item(1), 2);
    CBillGump& bill = *shop.bill();
    Sent();
    bill.Sign();
    for (int update = 0; update < 20; ++update) // 20 x 6 = 120 pixels, 4 short of the whole
        bill.Update();
    EXPECT_TRUE(bill.signing);
    EXPECT_EQ(bill.signatureWidth, 120);
    EXPECT_TRUE(Sent().empty());
    // This step would reach 126 and is cut to 124; the same update ends the signing and sends the
    // list.
    bill.Update();
    EXPECT_FALSE(bill.signing);
    EXPECT_EQ(bill.signatureWidth, 124);
    EXPECT_EQ(Sent(), HexPackets({"3B 000F 00000300 02 1A 40000001 0002"}));
}

TEST_F(ShopWindow, DraggingTheFrameMovesTheBillAlongAndAPressOnALineMovesNothing)
{
    Goods(1, kStock, 5, 1);
    CShopGump& shop = OpenShop();
    CBillGump& bill = *shop.bill();
    const Point shopAt = shop.position;

    shop.HandleLButtonDown({100, 80}); // on the first line
    EXPECT_TRUE(shop.selected);
    shop.HandleMouseDrag({130, 110});
    shop.HandleLButtonUp({130, 110});
    EXPECT_EQ(shop.position, shopAt);

    shop.HandleLButtonDown({10, 10}); // on the frame
    EXPECT_FALSE(shop.selected);
    shop.HandleMouseDrag({30, 25});
    shop.HandleLButtonUp({30, 25});
    // From {10, 10} to {30, 25} is a move of 20 by 15; the bill keeps its offset from the shop.
    EXPECT_EQ(shop.position, (shopAt + Point{20, 15}));
    EXPECT_EQ(bill.position, (shop.position + Point{170, 214}));
}

TEST_F(ShopWindow, AHeldDecreaseTakesTheLineAwayAndItsButtonsWithIt)
{
    Goods(1, kStock, 5, 7);
    Goods(2, kStock, 5, 1);
    CShopGump& shop = OpenShop();
    shop.AddToShoppingList(Layer::VendorStock, Item(1), 3);
    shop.AddToShoppingList(Layer::VendorStock, Item(2), 1);
    CBillGump& bill = *shop.bill();
    // The repeat deletes this button when the quantity reaches 0; the Weak then tests false, which
    // ends the loop before a dead button is ticked.
    const Weak<CGump> minus = QuantityButton(bill, Item(1), 206);
    ASSERT_TRUE(minus);
    minus->HandleLButtonDown({2, 2});
    for (int tick = 0; tick < 50 && minus; ++tick)
        minus->HandleMouseTick(); // the button goes inside its own repeat
    EXPECT_FALSE(minus);
    EXPECT_EQ(Quantities(shop), std::vector<int>{1});
    EXPECT_EQ(bill.total, 1u);
    const CButtonGump* pPlus = QuantityButton(bill, Item(2), 186);
    ASSERT_NE(pPlus, nullptr);
    EXPECT_EQ(pPlus->position.y, 76) << "the line below moves up into the first row";
}
