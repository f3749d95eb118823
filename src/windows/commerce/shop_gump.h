// A vendor's list of goods.
#pragma once

#include "app/core/geometry.h"

class CGump;
class CObj;

// For buying, and not yet linked to a parent.
CGump* NewShopGump(Point at, CObj& vendor);

// Null when it has none.
CGump* BillOfShop(const CGump& shop);
