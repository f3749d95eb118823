// The general command from the server: walk keys, the help mail form, closing the server's own windows, the map byte
// and the party's messages.

#include "net/handlers/general.h"

#include "chat/gms_sock.h"
#include "net/builders.h"
#include "render/skip_draw.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/multcli_login.h"
#include "shared/base/objects.h"
#include "shared/base/settings.h"
#include "text/bark_gump.h"
#include "text/text_manager.h"
#include "text/unicode_string.h"
#include "windows/character/party.h"
#include "windows/character/party_chat_gump.h"
#include "windows/character/party_gump.h"
#include "windows/character/status_gump.h"
#include "world/mobile.h"
#include "world/player.h"
#include "world/seasons.h"

#include <algorithm>
#include <vector>

namespace {

// Reads a subcommand number and passes the packet, with the offset already past that number, to
// the matching entry of a table. Each subcommand reads its fields and tests for overrun before
// acting. Walk keys and the map byte may arrive on a connection other than the current one, and
// then they do not touch the live state. Party commands keep gParty, the party window and the
// members' status windows in step, and ask the server for each listed member's status.
constexpr size_t kMailFieldSize = 32;
constexpr size_t kMostPartyTextUnits = 2048;
constexpr int kPartyBarsInARow = 5;
constexpr Point kBarNudge{-1, -1};
constexpr const char* kNotOnline = "<Not Online>";

enum PartyCommand : uint8_t { kMemberList = 1, kMemberRemoved = 2, kTell = 3, kMessage = 4, kNotice = 5, kInvite = 7 };

// What the server says on a connection that is not the current one is kept in the session's record.
SessionRecord* OtherSession()
{
    // Null means that the packet belongs to the connection in use, or that there is no session
    // record at all.
    return gSession && gSession->connection.lock() != gClientSock ? gSession : nullptr;
}

bool IsPlayer(Serial serial)
{
    return pPlayerObject && serial == pPlayerObject->serial;
}

void SetWalkKeys(Packet packet, PacketOffset& at)
{
    // The keys are gathered here first, so that a short packet leaves the old set whole instead of
    // half replaced.
    std::array<uint32_t, CPlayerMobile::kWalkKeySlots> keys{};
    for (uint32_t& key : keys)
        key = PacketGetLong(packet, at);
    if (at.overran())
        return;
    if (SessionRecord* pOther = OtherSession()) {
        std::copy(keys.begin(), keys.end(), pOther->walkKeys.begin());
        return;
    }
    if (!pPlayerObject)
        return; // nobody to walk with them
    for (int slot = 0; slot < CPlayerMobile::kWalkKeySlots; ++slot)
        pPlayerObject->SetWalkKey(keys[slot], slot);
}

void AddWalkKey(Packet packet, PacketOffset& at)
{
    const uint32_t key = PacketGetLong(packet, at);
    // A single key for another connection is dropped, while SetWalkKeys stores a full set in that
    // session's record.
    if (at.overran() || OtherSession())
        return;
    if (pPlayerObject) {
        pPlayerObject->AddWalkKey(key);
        return;
    }
    if (!gSession)
        return;
    // With no player object yet, the key waits in the session's first slot that holds 0: slots 7,
    // 0, 0 take it in the second. If no slot is free, the key is dropped.
    if (const auto slot = std::find(gSession->walkKeys.begin(), gSession->walkKeys.end(), 0);
        slot != gSession->walkKeys.end())
        *slot = key;
}

// The four texts are the recipient's address and name, the subject and the body; the mail goes at once.
void SendHelpMail(Packet packet, PacketOffset& at)
{
    const std::string_view address = PacketGetText(packet, at, kMailFieldSize);
    const std::string_view recipient = PacketGetText(packet, at, kMailFieldSize);
    const std::string_view subject = PacketGetText(packet, at, kMailFieldSize);
    // The three texts before this have a fixed width of 32; the body is read as a string from
    // where they end.
    const std::string_view body = PacketGetString(packet, at);
    if (at.overran())
        return;
    // One address serves as both recipient and sender.
    const std::u16string wideAddress = AsciiToUnicode(address);
    SendMessengerMail({.recipientAddress = wideAddress,
                       .recipientName = AsciiToUnicode(recipient),
                       .subject = AsciiToUnicode(subject),
                       .body = AsciiToUnicode(body),
                       .title = u"Help Email",
                       .senderAddress = wideAddress});
}

void CloseServerGumps(Packet packet, PacketOffset& at)
{
    const uint32_t gumpId = PacketGetLong(packet, at);
    const uint32_t buttonId = PacketGetLong(packet, at);
    if (!at.overran())
        CGumpManager::CloseGenericGump(gumpId, buttonId);
}

void SetMapByte(Packet packet, PacketOffset& at)
{
    const uint8_t map = PacketGetByte(packet, at);
    if (at.overran())
        return;
    // The other session keeps the byte itself; the live flag only tells zero from nonzero.
    if (SessionRecord* pOther = OtherSession())
        pOther->mapIndex = map;
    else
        gAltFacet = map != 0;
}

// At most a full party; the rest of a longer list is not read.
std::vector<Serial> ReadMembers(Packet packet, PacketOffset& at)
{
    // The cap matters beyond this loop: callers use positions in the list as rows of
    // gParty.members.
    const int count = std::min<int>(PacketGetByte(packet, at), kPartySize);
    std::vector<Serial> members;
    for (int i = 0; i < count; ++i)
        members.push_back(PacketGetLong(packet, at));
    return members;
}

PartyGump* OpenPartyWindow()
{
    // The cast relies on gPartyGump holding nothing but a PartyGump. It gives null while the
    // window is closed.
    return static_cast<PartyGump*>(gPartyGump.get());
}

// The leader's buttons follow the leader flag.
void SetLeader(bool leader)
{
    // Set before the window is looked for, so the flag is right even when no party window is open.
    gParty.isLeader = leader;
    PartyGump* pWindow = OpenPartyWindow();
    if (!pWindow)
        return;
    if (leader) {
        pWindow->CreateKickButtons();
        pWindow->CreateAddMemberButton();
    } else {
        pWindow->DestroyKickButtons();
        pWindow->DestroyAddMemberButton();
    }
}

// Bars of the members without a status window: the first five along the top of the screen, the rest below them.
void ShowMemberBar(CMobile& mobile, int row)
{
    CGump* pBar = NewStatusGump(mobile, true);
    const Size bar = pBar->minimisedSize;
    // Row 7, for example, gives 7 % 5 = 2 and 7 / 5 = 1: two bar widths across and one bar height
    // down.
    pBar->position = {bar.width * (row % kPartyBarsInARow), bar.height * (row / kPartyBarsInARow)};
    pBar->AddToParent(nullptr);
    pBar->Move(kBarNudge);
}

// Stores the serial alone and asks for the member's status; the name is left as gParty.Clear made
// it.
void StoreMember(int row, Serial serial)
{
    gParty.members[row].serial = serial;
    SendPacket(BuildStatusRequest(StatusRequest::Status, serial));
}

void FillMemberList(const std::vector<Serial>& members)
{
    // Cleared first, so that rows beyond a shorter new list do not keep former members.
    gParty.Clear();
    for (int row = 0; row < std::ssize(members); ++row) {
        const Serial serial = members[row];
        gParty.members[row].serial = serial;
        CMobile* pMobile = FindMobile(serial);
        // There are three cases: an open status window gains the party buttons, a known mobile
        // without one gets a bar, and a member who is not known here is marked as not online.
        if (CGump* pStatus = pMobile ? FindTopLevelGump(&CGump::IsStatusGump, pMobile) : nullptr)
            AddStatusPartyButtons(*pStatus);
        else if (pMobile)
            ShowMemberBar(*pMobile, row);
        else
            gParty.members[row].name = kNotOnline;
    }
    // The requests go out after every row is filled, and also for members marked as not online.
    for (const Serial serial : members)
        SendPacket(BuildStatusRequest(StatusRequest::Status, serial));
    // The first in the list is the leader; an empty list makes the player no leader.
    SetLeader(!members.empty() && IsPlayer(members.front()));
}

void DeleteStatusWindowOf(Serial serial)
{
    // The player's own status window stays open. Deleting the null of a window that was not found
    // does nothing.
    if (CMobile* pMobile = FindMobile(serial); pMobile && !pMobile->IsPlayer())
        delete FindTopLevelGump(&CGump::IsStatusGump, pMobile);
}

void RemoveMember(Packet packet, PacketOffset& at)
{
    const int count = std::min<int>(PacketGetByte(packet, at), kPartySize);
    const Serial removed = PacketGetLong(packet, at);
    std::vector<Serial> members;
    for (int i = 0; i < count; ++i)
        members.push_back(PacketGetLong(packet, at));
    if (at.overran())
        return;
    // Must be worked out before gParty.Clear, since it compares with the leader in row 0.
    const bool leaderOrPlayerLeft = removed == gParty.members[0].serial || IsPlayer(removed);
    gParty.Clear();
    // When the leader or the player goes, the party is over for this client: the listed members'
    // windows close, the list stays empty, and the leader flag is set, which gives an open party
    // window its add button.
    if (leaderOrPlayerLeft) {
        for (const Serial serial : members)
            DeleteStatusWindowOf(serial);
        SetLeader(true);
        return;
    }
    DeleteStatusWindowOf(removed);
    for (int row = 0; row < std::ssize(members); ++row)
        StoreMember(row, members[row]);
    if (!members.empty() && IsPlayer(members.front()))
        SetLeader(true);
}

void ShowPartyText(Packet packet, PacketOffset& at)
{
    const Serial sender = PacketGetLong(packet, at);
    std::u16string text = PacketGetUnicodeString(packet, at);
    if (at.overran())
        return;
    // The cut is made before the name goes in front, so the finished line may exceed the limit by
    // the length of the name.
    text.resize(std::min(text.size(), kMostPartyTextUnits));
    std::u16string line = text;
    for (const PartyMember& member : gParty.members) {
        // Without the test for 0, a text with no sender could match an unused row. A sender who is
        // not in the list is shown without a name.
        if (sender != 0 && member.serial == sender) {
            line = u"[" + AsciiToUnicode(member.name) + u"]: " + text;
            break;
        }
    }
    if (CGump* pChat = gPartyChatGump)
        static_cast<PartyChatGump*>(pChat)->AddMessage(line);
    ShowUnicodeBark(nullptr, line, gPartyMessageHue, kSystemFont, nullptr, nullptr);
}

void HandlePartyCommand(Packet packet, PacketOffset& at)
{
    const uint8_t command = PacketGetByte(packet, at);
    if (at.overran())
        return;
    switch (command) {
    case kMemberList: {
        const std::vector<Serial> members = ReadMembers(packet, at);
        if (!at.overran())
            FillMemberList(members);
        break;
    }
    case kMemberRemoved:
        RemoveMember(packet, at);
        break;
    case kTell:
    case kMessage:
    case kNotice:
        ShowPartyText(packet, at);
        break;
    case kInvite: {
        const Serial inviter = PacketGetLong(packet, at);
        if (at.overran())
            return;
        // The invitation is only noted here; no answer is sent.
        gParty.inviterSerial = inviter;
        gParty.invitePending = true;
        break;
    }
    default:
        break;
    }
}

struct SubCommand {
    uint16_t id;
    void (*handle)(Packet, PacketOffset&);
};
// The position in the table means nothing, as the lookup compares ids. A number without an entry,
// such as 5 or 7, is ignored.
constexpr SubCommand kSubCommands[] = {
    {1, SetWalkKeys},      {2, AddWalkKey},         {3, SendHelpMail},
    {4, CloseServerGumps}, {6, HandlePartyCommand}, {8, SetMapByte},
};

} // namespace

void HandleGeneralCommand(Packet packet)
{
    PacketOffset at;
    const uint16_t id = PacketGetShort(packet, at);
    if (at.overran())
        return;
    for (const SubCommand& sub : kSubCommands) {
        if (sub.id == id)
            return sub.handle(packet, at);
    }
}
