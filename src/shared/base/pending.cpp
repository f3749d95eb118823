// Declared for their callers, and not built yet.

#include "shared/base/gumps_desktop.h"
#include "shared/base/mapgump.h"
#include "shared/base/multcli_login.h"

std::unique_ptr<SessionRecord> gSession;
platform::Endpoint ChooseServer(ServerList)
{
    return {};
}
void VerifyAccount(std::string_view, std::string_view, uint8_t) {}

CMapGump::CMapGump() : CGump("map gump")
{
    AddToParent(nullptr);
}

void ClearPendingDesktop() {}
