// The macros' window actions: open, close, minimise and restore a window by its kind.

#include "ui/macros.h"

#include "chat/chat_gump.h"
#include "chat/messenger_store.h"
#include "net/builders.h"
#include "net/builders_speech.h"
#include "net/client_sock.h"
#include "net/handlers/status.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/multcli.h"
#include "ui/icon_grid.h"
#include "windows/character/party_chat_gump.h"
#include "world/player.h"

namespace {

// The values are the plain ints that the public functions take, 0 for Configuration up to 11 for
// PartyChat, so their order has to stay in step with the list and kWindowKindCount in macros.h.
enum WindowKind : int {
    Configuration,
    Paperdoll,
    Status,
    Journal,
    Skills,
    Spellbook,
    Chat,
    Backpack,
    Overview,
    Mail,
    PartyManifest,
    PartyChat,
};

// A double click with this bit on the player's serial asks for the paperdoll.
constexpr Serial kPaperdollRequest = 0x80000000;

// Null stands both for no player and for a player without a backpack; the callers treat the two
// alike.
CDynamicObj* PlayersBackpack()
{
    return pPlayerObject ? pPlayerObject->worn(Layer::Backpack) : nullptr;
}

// Which window a kind means, and the object that it shows when that matters.
struct WindowSearch {
    // The test that a window must pass. Null means that the kind can't be found by a search.
    GumpKind kind = nullptr;
    const CDrawItem* pOwner = nullptr;
};

// A kind that falls to the default gets no test, which FindWindowByKind turns into a null answer.
// Configuration and Mail never come this far, since that function settles them first.
WindowSearch SearchFor(int kind)
{
    switch (kind) {
    case Paperdoll:
        return {&GumpKinds::IsPaperdollGump, pPlayerObject};
    case Status:
        return {&GumpKinds::IsStatusGump, pPlayerObject};
    case Journal:
        return {&GumpKinds::IsTextGump};
    case Skills:
        return {&GumpKinds::IsSkillGump};
    case Spellbook:
        return {&GumpKinds::IsSpellbookGump};
    case Chat:
        return {&GumpKinds::IsChatGump};
    case Backpack:
        return {&GumpKinds::IsContainerGump, PlayersBackpack()};
    case Overview:
        return {&GumpKinds::IsRadarGump};
    case PartyManifest:
        return {&GumpKinds::IsPartyGump};
    default:
        return {};
    }
}

// Minimising and restoring take the mail and party windows as they are kept.
CGump* WindowToFold(int kind)
{
    // PartyChat has no entry in SearchFor, so its pointer here is how minimising and restoring
    // reach it. Each of these pointers may be null while its window is closed, and both callers
    // check for that.
    switch (kind) {
    case Mail:
        return gMessageListGump;
    case PartyManifest:
        return gPartyGump;
    case PartyChat:
        return gPartyChatGump;
    default:
        return FindWindowByKind(kind);
    }
}

} // namespace

void RaiseOrRequestChat()
{
    if (CGump* pChat = gChatGump)
        pChat->BringToFront();
    else if (IsGameConnectionOpen())
        SendPacket(BuildOpenChat());
}

// Some kinds open their window here at once, while Paperdoll, Skills and Backpack only send a
// request. For those, FindWindowByKind may still return null right after this call.
void OpenWindowByKind(int kind)
{
    const Serial player = pPlayerObject ? pPlayerObject->serial : 0;
    switch (kind) {
    case Configuration:
        CGumpManager::OpenGump(nullptr, GumpType::Options);
        break;
    case Paperdoll:
        // The bit is set on top of the serial, so a player with serial 0x1234 is sent as
        // 0x80001234.
        SendPacket(BuildDoubleClick(player | kPaperdollRequest));
        break;
    case Status:
        // The window goes up without waiting for the server; the request for its figures follows.
        CGumpManager::OpenGump(pPlayerObject, GumpType::Status);
        SendPacket(BuildStatusRequest(StatusRequest::Status, player));
        break;
    case Journal:
        CGumpManager::OpenGump(nullptr, GumpType::Journal);
        break;
    case Skills:
        SendPacket(BuildStatusRequest(StatusRequest::Skills, player));
        SetSkillGumpRequested(true);
        break;
    case Spellbook:
        RequestOpenSpellbook();
        break;
    case Chat:
        RaiseOrRequestChat();
        break;
    case Backpack:
        if (const CDynamicObj* pBackpack = PlayersBackpack())
            SendPacket(BuildDoubleClick(pBackpack->serial));
        break;
    case Overview:
        CGumpManager::OpenGump(nullptr, GumpType::LargeRadar);
        break;
    case Mail:
        OpenMessageListGump();
        break;
    case PartyManifest:
        OpenPartyGump();
        break;
    case PartyChat:
        OpenPartyChatGump();
        break;
    default:
        break;
    }
}

CGump* FindWindowByKind(int kind)
{
    // Two different tests count as this one kind, which a WindowSearch with its single test can't
    // express. The first match in the order of the top-level list wins.
    if (kind == Configuration) {
        for (CGump* pWindow : TopLevelGumps()) {
            if (pWindow->IsConfigGump() || pWindow->IsOptionsGump())
                return pWindow;
        }
        return nullptr;
    }
    // The messenger box is a part of the mail window, which a search of the windows themselves would never find.
    if (kind == Mail)
        return gMessageListGump;
    const WindowSearch search = SearchFor(kind);
    // For Journal and the like a null owner is normal and leaves the search open to any owner. For
    // these three kinds it means that the player or the backpack is missing, and searching on
    // would no longer be tied to the player's own window, so the answer is null instead.
    if (!search.kind || (search.pOwner == nullptr && (kind == Paperdoll || kind == Status || kind == Backpack)))
        return nullptr;
    return FindTopLevelGump(search.kind, search.pOwner);
}

void CloseWindowByKind(int kind)
{
    // At most one window closes per call: with two spellbooks open, a second call is needed for
    // the other. If none is found, nothing happens.
    if (CGump* pWindow = FindWindowByKind(kind))
        DeleteGumpCallback(*pWindow);
}

void MinimizeWindowByKind(int kind)
{
    if (CGump* pWindow = WindowToFold(kind))
        MinimizeGump(*pWindow);
}

void RestoreWindowByKind(int kind)
{
    // The lookup is the same as for minimising, so a folded window must stay in the list or
    // pointer through which it was found, or it could not be brought back.
    if (CGump* pWindow = WindowToFold(kind))
        RestoreGump(*pWindow);
}
