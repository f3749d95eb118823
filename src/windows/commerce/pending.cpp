// Declared for their callers, and not built yet.

#include "windows/commerce/shop_gump.h"

CGump* NewShopGump(Point, CObj&)
{
    return nullptr;
}

CGump* BillOfShop(const CGump&)
{
    return nullptr;
}
