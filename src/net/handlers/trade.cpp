// The secure trade: the server opens the window between two traders, relays both accept marks and closes it.

#include "app/filter_lists.h"
#include "net/builders_windows.h"
#include "net/handlers/commerce.h"
#include "shared/base/objects.h"
#include "windows/commerce/trade_gump.h"
#include "world/mobile.h"

namespace {

enum TradeAction : uint8_t { kOpen = 0, kClose = 1, kChecks = 2 };

} // namespace

// The meaning of the fields depends on the action. For kOpen the serial is the partner's; for the
// others it is the container by which the open window is found. In kChecks the next two numbers
// are the accept marks.
void HandleSecureTrade(Packet packet)
{
    PacketOffset at;
    const uint8_t action = PacketGetByte(packet, at);
    const Serial serial = PacketGetLong(packet, at);
    const uint32_t first = PacketGetLong(packet, at);
    const uint32_t second = PacketGetLong(packet, at);
    // The name is in the packet only if this byte is not zero, so reading it regardless could
    // overrun a whole packet.
    const bool named = PacketGetByte(packet, at) != 0;
    const std::string_view name = named ? PacketGetString(packet, at) : std::string_view{};
    if (at.overran())
        return;
    if (action == kOpen) {
        CMobile* pPartner = FindMobile(serial);
        if (!pPartner)
            return;
        // A trade with an ignored partner is refused by sending kClose back, and no window opens.
        if (IsIgnored(serial)) {
            SendPacket(BuildSecureTrade(kClose, first, 0, 0));
            return;
        }
        OpenTopLevel<CTradeGump>(*pPartner, first, second, name);
        return;
    }
    CTradeGump* pTrade = TradeOfContainer(serial);
    if (!pTrade)
        return;
    if (action == kClose)
        delete pTrade;
    else if (action == kChecks)
        pTrade->SetChecks(first != 0, second != 0);
}
