// Declared for their callers, and not built yet.

#include "windows/commerce/trade_gump.h"

void CancelTrade(CGump&) {}

bool IsOwnTradeContainer(const CGump&, const CGump&)
{
    return true;
}
