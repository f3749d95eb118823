// The shopping list of a shop window: what a line costs and is called, how many more of it can be picked, and the
// changes that keep every quantity within the stock and 999. The bill counts its total again after each change.
#include "windows/commerce/shop_gump.h"

#include "app/core/strings.h"
#include "net/builders_windows.h"
#include "net/client_sock.h"
#include "text/text_manager.h"
#include "windows/commerce/bill_gump.h"
#include "world/container.h"
#include "world/layer.h"
#include "world/mobile.h"

#include <algorithm>

namespace {

constexpr uint8_t kBuyFlag = 2;

} // namespace

// The pointer leads into the vector and goes stale with the next push_back or erase. Both methods
// that add a line ask here first, so an item has one line at most.
ShopListNode* CShopGump::FindNode(Serial item)
{
    const auto found = std::find_if(shoppingList.begin(), shoppingList.end(),
                                    [item](const ShopListNode& node) { return node.item == item; });
    return found == shoppingList.end() ? nullptr : &*found;
}

// Buying reads the price from the item itself, so a line whose item has left its container costs
// 0. Selling reads the entry, with 0 for an index past the end.
uint32_t CShopGump::PriceOf(const ShopListNode& node) const
{
    if (sellMode)
        return node.entry < sellEntries.size() ? sellEntries[node.entry].price : 0;
    const CDynamicObj* pItem = FindInStock(node.layer, node.item);
    return pItem ? pItem->shopPrice : 0;
}

std::string CShopGump::NameOf(const ShopListNode& node) const
{
    if (sellMode)
        return node.entry < sellEntries.size() ? sellEntries[node.entry].name : std::string();
    const CDynamicObj* pItem = FindInStock(node.layer, node.item);
    return pItem ? pItem->shopName : std::string();
}

int CShopGump::Available(const ShopStockItem& item) const
{
    // A resale item counts as one whatever its amount says. Of 10 in the stock container with 3 on
    // the list, 7 are left.
    const int amount = item.layer == Layer::VendorResale ? 1 : item.pItem->amount;
    const auto found = std::find_if(shoppingList.begin(), shoppingList.end(),
                                    [&](const ShopListNode& node) { return node.item == item.pItem->serial; });
    return amount - (found == shoppingList.end() ? 0 : found->quantity);
}

// The index must be valid, as nothing checks it here; Redraw passes only indices below the size.
int CShopGump::Available(int entry) const
{
    const ShopSellEntry& sellEntry = sellEntries[static_cast<size_t>(entry)];
    const auto found = std::find_if(shoppingList.begin(), shoppingList.end(),
                                    [&](const ShopListNode& node) { return node.item == sellEntry.item; });
    return sellEntry.amount - (found == shoppingList.end() ? 0 : found->quantity);
}

// When the bill's first shown line goes, the next one takes its place, else the one before.
void CShopGump::RemoveNode(size_t index)
{
    shoppingList.erase(shoppingList.begin() + static_cast<std::ptrdiff_t>(index));
    CBillGump* pBill = bill_;
    if (!pBill)
        return;
    if (pBill->firstLine > index || (pBill->firstLine == index && index == shoppingList.size()))
        pBill->firstLine -= pBill->firstLine > 0 ? 1 : 0;
}

void CShopGump::ListChanged()
{
    // The total comes before the redraw, so that the bill is drawn with the new sum. With the bill
    // gone the list still changes.
    if (CBillGump* pBill = bill_) {
        pBill->ComputeTotal();
        pBill->Redraw();
    }
}

void CShopGump::AddToShoppingList(int layer, Serial item, int change)
{
    const CDynamicObj* pItem = FindInStock(layer, item);
    const int most = layer == Layer::VendorResale ? 1 : (pItem ? pItem->amount : 0);
    // The limit is only an upper one: of 5 in stock, 3 listed plus 4 gives 5, while 3 less 5 gives
    // -2, which the check for 0 or below turns into a removal. An item gone from the stock layer
    // makes the limit 0 and so removes its line too.
    const auto limited = [most](int quantity) { return std::min({quantity, most, kMostQuantity}); };
    if (ShopListNode* pNode = FindNode(item)) {
        pNode->quantity = limited(pNode->quantity + change);
        if (pNode->quantity <= 0)
            RemoveNode(static_cast<size_t>(pNode - shoppingList.data()));
    } else if (change > 0 && pItem && limited(change) > 0) {
        shoppingList.push_back({.layer = static_cast<uint8_t>(layer), .item = item, .quantity = limited(change)});
    }
    ListChanged();
}

void CShopGump::ChangeSellQuantity(int entry, int change)
{
    // Guards the indexing below, and keeps a stale selection from reaching past the entries.
    if (entry < 0 || entry >= static_cast<int>(sellEntries.size()))
        return;
    const ShopSellEntry& sellEntry = sellEntries[static_cast<size_t>(entry)];
    // The amount is widened to int because std::min needs all its values of one type.
    const auto limited = [&](int quantity) { return std::min({quantity, int{sellEntry.amount}, kMostQuantity}); };
    if (ShopListNode* pNode = FindNode(sellEntry.item)) {
        pNode->quantity = limited(pNode->quantity + change);
        if (pNode->quantity <= 0)
            RemoveNode(static_cast<size_t>(pNode - shoppingList.data()));
    } else if (change > 0 && sellEntry.amount > 0) {
        shoppingList.push_back(
            {.item = sellEntry.item, .entry = static_cast<uint16_t>(entry), .quantity = limited(change)});
    }
    ListChanged();
}

// Only ever lowers a quantity. Stock that has grown leaves the line as the player chose it and
// returns without touching the bill. An item counts as gone once it has left the container of its
// line, even if it lies in the other one.
void CShopGump::RefreshShoppingItem(Serial item)
{
    if (sellMode)
        return;
    ShopListNode* pNode = FindNode(item);
    if (!pNode)
        return;
    const CDynamicObj* pItem = FindInStock(pNode->layer, item);
    if (!pItem) {
        RemoveNode(static_cast<size_t>(pNode - shoppingList.data()));
        TextManager::ShowSystemMessage(0, kSystemFont, "Item removed from shopping list.");
    } else if (pNode->layer == Layer::VendorStock && pItem->amount < pNode->quantity) {
        pNode->quantity = pItem->amount;
        TextManager::ShowSystemMessage(
            0, kSystemFont, Format("%s dropped to quantity (%d).", pItem->shopName.c_str(), pNode->quantity));
        // An amount of 0 would leave an empty line, so it is removed after the message, which
        // still needs the node.
        if (pNode->quantity <= 0)
            RemoveNode(static_cast<size_t>(pNode - shoppingList.data()));
    } else {
        return;
    }
    ListChanged();
}

void CShopGump::Send()
{
    // From here on RefreshShopItem ignores the shop, so later stock changes no longer alter the
    // list that was sent.
    sent = true;
    std::vector<ShopOrder> orders;
    // The cast to 16 bits loses nothing, as no quantity exceeds 999. When selling, the layer is 0.
    for (const ShopListNode& node : shoppingList)
        orders.push_back({.layer = node.layer, .item = node.item, .amount = static_cast<uint16_t>(node.quantity)});
    const CDynamicObj* pVendor = AsDynamic(owner.get());
    const Serial vendor = pVendor ? pVendor->serial : 0;
    SendPacket(sellMode ? BuildSellItems(vendor, orders) : BuildBuyItems(vendor, kBuyFlag, orders));
}

// The caller must pass a shop, as the cast isn't checked. The window is redrawn even when the item
// isn't on the shopping list, because the stock lines themselves have changed.
void RefreshShopItem(CGump& shop, Serial item)
{
    auto& window = static_cast<CShopGump&>(shop);
    if (window.sent)
        return;
    window.RefreshShoppingItem(item);
    window.Redraw();
}

void SetShopGold(CGump& shop, uint32_t gold)
{
    auto& window = static_cast<CShopGump&>(shop);
    window.gold = gold;
    if (CBillGump* pBill = window.bill())
        pBill->Redraw();
}
