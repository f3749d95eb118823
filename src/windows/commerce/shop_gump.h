// A vendor's list of goods.
#pragma once

#include "app/core/geometry.h"
#include "app/core/types.h"

class CGump;
class CObj;

// For buying, and not yet linked to a parent.
CGump* NewShopGump(Point at, CObj& vendor);

// Null when it has none.
CGump* BillOfShop(const CGump& shop);

// The item has entered or left the vendor's stock. A shop that is selling to the player refreshes it and redraws.
void RefreshShopItem(CGump& shop, Serial item);

// The player's gold, which the bill shows.
void SetShopGold(CGump& shop, uint32_t gold);
