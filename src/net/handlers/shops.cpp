// What a vendor tells the client: the prices and names of its stock, what it would buy, and its answer to a purchase.

#include "app/core/exit_list.h"
#include "net/handlers/commerce.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/objects.h"
#include "windows/commerce/bill_gump.h"
#include "windows/commerce/shop_gump.h"
#include "world/container.h"
#include "world/mobile.h"

#include <vector>

namespace {

constexpr Point kSellWindowAt{100, 0};

enum EndBuyFlag : uint8_t { kCloseShop = 0, kListAnswered = 1 };

// A counted text that may carry its zero within the count.
std::string CountedText(Bytes bytes)
{
    std::string text(bytes.begin(), bytes.end());
    return text.substr(0, text.find('\0'));
}

std::vector<CShopGump*> ShopsOf(const CDrawItem& vendor)
{
    std::vector<CShopGump*> shops;
    for (CGump* pGump : TopLevelGumps()) {
        if (pGump->IsShopGump() && pGump->owner.get() == &vendor)
            shops.push_back(static_cast<CShopGump*>(pGump));
    }
    return shops;
}

} // namespace

// The entries go to the container's items in their order, and the name's last byte is always its end.
void HandleBuyList(Packet packet)
{
    PacketOffset at;
    const Serial serial = PacketGetLong(packet, at);
    const int count = PacketGetByte(packet, at);
    CContainerObj* pContainer = FindContainer(serial);
    if (at.overran() || !pContainer)
        return;
    for (CDynamicObj* pItem : pContainer->contents) {
        pItem->shopPrice = 0;
        pItem->shopName.clear();
    }
    CDynamicObj* pItem = pContainer->contents.first();
    for (int i = 0; i < count && pItem; ++i, pItem = pContainer->contents.next(*pItem)) {
        const uint32_t price = PacketGetLong(packet, at);
        Bytes name = PacketGetBytes(packet, at, PacketGetByte(packet, at));
        if (at.overran())
            return;
        pItem->shopPrice = price;
        if (!name.empty())
            pItem->shopName = CountedText(name.first(name.size() - 1));
    }
}

void HandleSellList(Packet packet)
{
    PacketOffset at;
    const Serial serial = PacketGetLong(packet, at);
    const int count = PacketGetShort(packet, at);
    std::vector<ShopSellEntry> entries;
    for (int i = 0; i < count && !at.overran(); ++i) {
        ShopSellEntry entry;
        entry.item = PacketGetLong(packet, at);
        entry.graphic = PacketGetShort(packet, at);
        entry.hue = PacketGetShort(packet, at);
        entry.amount = PacketGetShort(packet, at);
        entry.price = PacketGetShort(packet, at);
        entry.name = CountedText(PacketGetBytes(packet, at, PacketGetShort(packet, at)));
        entries.push_back(std::move(entry));
    }
    CMobile* pVendor = FindMobile(serial);
    if (at.overran() || serial == 0 || count == 0 || !pVendor)
        return;
    for (CShopGump* pShop : ShopsOf(*pVendor))
        delete pShop;
    CShopGump& shop = OpenTopLevel<CShopGump>(kSellWindowAt, *pVendor, std::move(entries));
    if (CBillGump* pBill = shop.bill())
        pBill->BringToFront();
}

// An answer keeps the list, so that the player may change it and sign again; a closing sends nothing more.
void HandleEndBuy(Packet packet)
{
    PacketOffset at;
    const Serial serial = PacketGetLong(packet, at);
    const uint8_t flag = PacketGetByte(packet, at);
    CDynamicObj* pVendor = CObjectManager::FindObject(serial);
    if (at.overran() || !pVendor)
        return;
    for (CShopGump* pShop : ShopsOf(*pVendor)) {
        if (flag == kListAnswered) {
            pShop->sent = false;
            pShop->Redraw();
            if (CBillGump* pBill = pShop->bill()) {
                pBill->ComputeTotal();
                pBill->Redraw();
            }
        } else if (flag == kCloseShop) {
            const TearDownScope quiet;
            delete pShop;
        }
    }
}
