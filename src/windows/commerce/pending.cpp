// Declared for their callers, and not built yet.

#include "windows/commerce/bulletin_board_gump.h"
#include "windows/commerce/shop_gump.h"

CGump* NewShopGump(Point, CObj&)
{
    return nullptr;
}

CGump* BillOfShop(const CGump&)
{
    return nullptr;
}

void RemoveBulletinLine(CGump&) {}

void RefreshShopItem(CGump&, Serial) {}

void SetShopGold(CGump&, uint32_t) {}
