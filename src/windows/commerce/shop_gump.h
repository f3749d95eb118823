// A vendor's window: what the vendor sells, from its two stock containers, or what it would buy from the player, from
// the sell list. The player picks lines into a shopping list, which the shop owns and its bill shows; the two open,
// move, come to the front and close together.
#pragma once

#include "app/core/geometry.h"
#include "app/core/types.h"
#include "ui/window_gump.h"

#include <string>
#include <vector>

class CBillGump;
class CContainerObj;
class CDynamicObj;
class CObj;
class CThumbGump;

// One line of what a vendor offers to buy.
struct ShopSellEntry {
    Serial item = 0;
    Graphic graphic = 0;
    Hue hue = 0;
    uint16_t amount = 0; // offered
    uint16_t price = 0;
    std::string name;
};

// One line of the shopping list. Its quantity stays within 1 to 999.
struct ShopListNode {
    uint8_t layer = 0; // of the vendor's stock container, when buying
    Serial item = 0;
    uint16_t entry = 0; // of the sell list, when selling
    int quantity = 0;
};

// An item of the vendor's stock, and the container layer it lies in.
struct ShopStockItem {
    int layer = 0;
    CDynamicObj* pItem = nullptr;
};

class CShopGump : public CWindowGump {
public:
    static constexpr int kMostQuantity = 999;
    static constexpr Point kBillOffset{170, 214};

    // Buying from the vendor's stock.
    CShopGump(Point at, CObj& vendor);
    // Selling to the vendor; the entries are the sell list.
    CShopGump(Point at, CObj& vendor, std::vector<ShopSellEntry> entries);
    ~CShopGump() override;

    bool HitTest(Point at) const override { return HitTestFramePixels(at) || HitTestChildren(at); }
    void HandleLButtonDown(Point at) override;
    void HandleLButtonUp(Point at) override;
    void HandleMouseDrag(Point at) override;
    void HandleMouseTick() override;
    void HandleScroll(int offset, int range, CThumbGump& thumb) override;

    bool IsDropTarget() const override { return true; }
    bool IsTransparent() const override { return true; }
    bool IsClosable() const override { return true; }
    bool IsShopGump() const override { return true; }

    void Redraw();

    // Change the quantity of a line, or add one; the bill follows.
    void AddToShoppingList(int layer, Serial item, int change);
    void ChangeSellQuantity(int entry, int change);

    // The item has come into or gone out of the stock: a line of it shrinks to what is left, or goes.
    void RefreshShoppingItem(Serial item);

    // Of the scroll buttons and a double click on a line.
    void ScrollUp();
    void ScrollDown();
    void AddSelected();

    // Marks the shop sent and sends the shopping list.
    void Send();

    // The layer's stock container; null when the vendor has none.
    CContainerObj* StockContainer(int layer) const;
    // Both containers' items, the layer-26 ones first.
    std::vector<ShopStockItem> Stock() const;
    // The price of a line, and the name that the bill shows for it.
    uint32_t PriceOf(const ShopListNode& node) const;
    std::string NameOf(const ShopListNode& node) const;
    // How many more of a line can still be picked.
    int Available(const ShopStockItem& item) const;
    int Available(int entry) const;

    ShopListNode* FindNode(Serial item);
    // The item in the layer's stock container, or null.
    CDynamicObj* FindInStock(int layer, Serial item) const;
    bool isSigning() const;

    CBillGump* bill() const;
    // For the bill's destructor, which then deletes the shop.
    void DetachBill() { bill_ = nullptr; }

    bool sellMode = false;
    bool sent = false;
    uint32_t gold = 0; // the player's, for the bill
    std::vector<ShopSellEntry> sellEntries;
    std::vector<ShopListNode> shoppingList;

    // Buying: the item at the top of the list, and the one last pressed.
    Weak<CDynamicObj> firstShownItem;
    Weak<CDynamicObj> selectedItem;
    int selectedLayer = 0;
    // Selling: indices into the sell entries.
    int firstShownEntry = 0;
    int selectedEntry = 0;
    bool selected = false;

private:
    void Open(Point at, CObj& vendor);
    int FirstShownIndex(const std::vector<ShopStockItem>& stock) const;
    void ShowFrom(const std::vector<ShopStockItem>& stock, int index);
    void SetThumb();
    void Select(Point at);
    void PlaceBill();
    void RemoveNode(size_t index);
    void ListChanged();

    Weak<CThumbGump> thumb_;
    Weak<CBillGump> bill_;
};

// For buying, and not yet linked to a parent.
CGump* NewShopGump(Point at, CObj& vendor);

// Null when it has none.
CGump* BillOfShop(const CGump& shop);

// The item has entered or left the vendor's stock. A shop whose list has not been sent refreshes it and redraws.
void RefreshShopItem(CGump& shop, Serial item);

// The player's gold, which the bill shows.
void SetShopGold(CGump& shop, uint32_t gold);
