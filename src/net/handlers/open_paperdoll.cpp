// The server's word to show a mobile's paperdoll.

#include "net/handlers/items.h"

#include "shared/base/objects.h"
#include "windows/character/paperdoll_gump.h"

namespace {

// Reads a serial, a title field of fixed length and a flags byte, and opens the paperdoll for that
// mobile; an unknown mobile or a short packet opens nothing.
constexpr size_t kTitleField = 60;

} // namespace

void HandleOpenPaperdoll(Packet packet)
{
    PacketOffset at;
    const Serial serial = PacketGetLong(packet, at);
    const std::string title(PacketGetText(packet, at, kTitleField));
    const uint8_t flags = PacketGetByte(packet, at);
    CMobile* pMobile = FindMobile(serial);
    if (at.overran() || !pMobile)
        return;
    OpenPaperdollGump(*pMobile, title, flags);
}
