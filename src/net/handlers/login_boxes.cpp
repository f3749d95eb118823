#include "net/handlers/login_boxes.h"

#include "app/character_folder.h"
#include "app/hardware_profile.h"
#include "app/main_window.h"
#include "net/builders_login.h"
#include "net/login_lists.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/multcli_login.h"
#include "shared/base/settings.h"
#include "ui/waiting_gump.h"

#include <algorithm>
#include <cstdlib>

void CloseLoginWaitingBox()
{
    DeleteScreen(gWaitingGump);
}

CWaitingGump* OpenLoginBox(std::string_view text, CGump* pScreen, bool large, bool busy)
{
    return static_cast<CWaitingGump*>(
        CGumpManager::OpenWaitingGump(text, {.pHidden = pScreen, .large = large, .busy = busy}));
}

void SetAccountWindowTitle()
{
    std::string title = gAcctID + " " + gAcctLastName;
    if (gOnGameServer)
        title += " (" + Servername + ")";
    SetWindowTitle(title);
}

namespace {

// Clocks that are read a little differently from one start to the next count as one.
bool ClocksMatch(uint16_t first, uint16_t second)
{
    const int a = first & 0xFF;
    const int b = second & 0xFF;
    return std::abs(a - b) <= std::min(a, b) / 4;
}

// As the packet carries the texts.
bool TextsMatch(const std::string& first, const std::string& second)
{
    constexpr size_t kChars = HWProfileInfo::kTextSize - 1;
    return first.substr(0, kChars) == second.substr(0, kChars);
}

} // namespace

bool SystemInfoEquals(const HWProfileInfo& first, const HWProfileInfo& second)
{
    return first.processorType == second.processorType && ClocksMatch(first.processorClock, second.processorClock) &&
           first.totalRAMInMB == second.totalRAMInMB && first.largestPartitionInMB == second.largestPartitionInMB &&
           first.timeZoneBias == second.timeZoneBias && TextsMatch(first.videoCard1, second.videoCard1) &&
           TextsMatch(first.videoCard2, second.videoCard2) &&
           TextsMatch(first.modemManufacturer, second.modemManufacturer) &&
           TextsMatch(first.modemModel, second.modemModel);
}

void SendSystemInfoIfChanged()
{
    HWProfileInfo current;
    GetHWProfile(current);
    HWProfileInfo stored;
    if (LoadHWProfile(stored) && SystemInfoEquals(stored, current))
        return;
    const std::shared_ptr<CClientSock> session = gSession ? gSession->connection.lock() : nullptr;
    const std::shared_ptr<CClientSock>& connection = session ? session : gClientSock;
    if (connection)
        connection->SendPacket(BuildSystemInfo(current));
    SaveHWProfile(current);
}
