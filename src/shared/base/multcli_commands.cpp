/*
 * Turns the player's small commands into packets, cursor changes and key routing. War mode makes a
 * round trip: RequestWarMode records and sends the wish, and SetWarMode applies an answer to the
 * player and its open gumps. A command that needs a target does much the same through
 * gPendingCommand, which StartCommandTarget fills and CommandTargetCallback reads. ResetWorld and
 * the two clear functions put shared world and screen state back to empty.
 */
#include "shared/base/multcli.h"

#include "app/core/strings.h"
#include "app/game_state.h"
#include "app/main_window.h"
#include "net/builders.h"
#include "net/builders_login.h"
#include "net/handlers/targets.h"
#include "render/back_buffer.h"
#include "render/graphic_manager.h"
#include "render/lights.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mapgump.h"
#include "shared/base/mouse.h"
#include "shared/base/objects.h"
#include "ui/input_window.h"
#include "windows/character/paperdoll_gump.h"
#include "windows/character/status_gump.h"
#include "world/map_manager.h"
#include "world/seasons.h"
#include "world/walking.h"

namespace {

constexpr uint8_t kOpenSpellbookCommand = 67;
constexpr uint8_t kCommandByName = 39;
constexpr uint8_t kCommandByNumber = 47;
constexpr uint8_t kGhostManifestChoice = 0;
constexpr int kCommandCursor = 39;

struct PendingCommand {
    std::string name;
    CommandTarget kind = CommandTarget::None;
    int number = 0;
};

// One slot, so starting another command replaces one that still waits for its target. The name is
// an owned string because the caller's view may be gone by the time the player clicks.
PendingCommand gPendingCommand;

// What follows the command's name or number; none when the target does not suit the command.
std::optional<std::string> TargetWords(CommandTarget kind, const CDrawItem* pTarget)
{
    // An empty string still counts as a result, so the command goes out bare; only nullopt holds
    // it back.
    if (kind == CommandTarget::None)
        return "";
    if (kind == CommandTarget::Location && pTarget) {
        const Location at = pTarget->position;
        // Each coordinate is narrowed to signed 16 bits, so 65535 is written as -1. The leading
        // space separates these words from the name or number.
        return Format(" %d %d %d", static_cast<int16_t>(at.x), static_cast<int16_t>(at.y), static_cast<int16_t>(at.z));
    }
    if (const CMobile* pMobile = AsMobile(pTarget))
        return Format(" %d", static_cast<int32_t>(pMobile->serial));
    return std::nullopt;
}

CGump* FrontVisibleGump()
{
    for (CGump* pGump : TopLevelGumps()) {
        if (pGump->visible && !pGump->IsInputGump() && !pGump->IsBarkGump() && !pGump->IsGameAreaEdgeGump() &&
            pGump != CGumpManager::helpTextGump)
            return pGump;
    }
    return nullptr;
}

// Before the world is entered, Enter and Escape are for the screen that is showing even when nothing has the focus.
CGump* GumpForKey(int key)
{
    // This may return null; in the game that leaves the key to the input window in
    // HandleSpecialKey.
    if (gFocusGump || gInGame || (key != GumpKey::Enter && key != GumpKey::Escape))
        return gFocusGump;
    return FrontVisibleGump();
}

} // namespace

void RequestWarMode(WarRequest request)
{
    if (!pPlayerObject)
        return;
    if (pPlayerObject->IsGhost())
        SendPacket(BuildDeathMenuChoice(kGhostManifestChoice));
    // Toggle must be resolved before it is stored, since the same value means that nothing is
    // pending. It goes by the player's present mode, not the pending one: at peace, two toggles
    // before an answer both ask for War.
    if (request == WarRequest::Toggle)
        request = pPlayerObject->warMode ? WarRequest::Peace : WarRequest::War;
    gPendingWarMode = request;
    SendPacket(BuildWarMode(request == WarRequest::War, gFightingStyle, gFightingStyleValue1, gFightingStyleValue2));

    ClearMarkedObjects();
    ClearHighlightedObject();
}

void SetWarMode(bool war)
{
    // An answer that differs from the last request leaves that request pending. This stands before
    // the player test, so it is settled even without a mobile.
    if (gPendingWarMode == (war ? WarRequest::War : WarRequest::Peace))
        gPendingWarMode = kNoWarRequest;
    if (!pPlayerObject)
        return;
    {
        const RedrawScope redraw(*pPlayerObject);
        pPlayerObject->warMode = war;
    }
    for (CGump* pGump : TopLevelGumps()) {
        if (pGump->owner != pPlayerObject)
            continue;
        if (pGump->IsStatusGump())
            RedrawStatusGump(*pGump);
        else if (pGump->IsPaperdollGump())
            ShowWarModeOnPaperdoll(*pGump, war);
    }
}

void StartTargetCursor()
{
    gTargeting = true;
    MouseManager::SetCursor(CursorType::Target);
}

// Local only: no packet is sent and gTargetCallback is left as it is, so CommandTargetCallback
// clears that itself.
void CancelTargetCursor()
{
    gTargeting = false;
    MouseManager::SetCursor(CursorType::Pointer);
}

void RequestOpenSpellbook()
{
    SendTextCommand(kOpenSpellbookCommand, "");
}

void SendTextCommand(uint8_t type, std::string_view text)
{
    SendPacket(BuildTextCommand(TextCommand{type}, text));
}

void SendQuestArrowClick(uint8_t button)
{
    SendPacket(BuildQuestArrowClick(button));
}

void StartCommandTarget(std::string_view name, CommandTarget kind, int number)
{
    // Stored before the branch, because the callback reads it at once when no target is needed.
    gPendingCommand = {.name = std::string(name), .kind = kind, .number = number};
    if (kind == CommandTarget::None) {
        CommandTargetCallback(nullptr);
        return;
    }
    if (kind != CommandTarget::Location && kind != CommandTarget::Mobile)
        return;
    ResetCursor(kCommandCursor);
    StartTargetCursor();
    gTargetType = kind == CommandTarget::Location ? TargetCursorType::Location : TargetCursorType::Object;
    gTargetFlag = TargetCursorFlag::Neutral;
    gTargetCallback = CommandTargetCallback;
}

void CommandTargetCallback(CDrawItem* pTarget)
{
    gTargetCallback = nullptr;
    const PendingCommand& command = gPendingCommand;
    // The name "foo" and a location of 100, 200, 5 give "foo 100 200 5"; the number 12 gives "12
    // 100 200 5". An unsuitable target sends nothing, yet the cursor is still put back.
    if (const std::optional<std::string> words = TargetWords(command.kind, pTarget)) {
        if (command.number != 0)
            SendTextCommand(kCommandByNumber, std::to_string(command.number) + *words);
        else
            SendTextCommand(kCommandByName, command.name + *words);
    }
    CancelTargetCursor();
}

void HandleSpecialKey(int key)
{
    // The order of the tests is the priority, and one press does one thing: Escape answers a
    // prompt before it cancels a target. Escape and Tab are not passed to HandleChar.
    if (key == GumpKey::Escape && gPromptPending && gInputWindow)
        gInputWindow->SendPromptReply(PromptAnswer::Cancelled, "");
    else if (key == GumpKey::Escape && gTargeting)
        SendTargetCancel();
    else if (CGump* pGump = GumpForKey(key))
        pGump->HandleKeyPress(key);
    else if (key != GumpKey::Escape && key != GumpKey::Tab && gInputWindow)
        gInputWindow->HandleChar(key);
}

void RedrawSpeechInput()
{
    if (gFrameCounter && gInputWindow)
        gInputWindow->Redraw(gSpeechHue, gSpeechFont);
}

void ResetWorld()
{
    // The player's own light first: taking it away lowers the total, which must end at 0.
    if (pPlayerObject)
        pPlayerObject->SetPersonalLight(0);
    gGlobalLightLevel = gPersonalLightLevel = 0;
    gAltFacet = false;
    gSeason = Season::Summer;
    SetBackBufferStart(0);
    CObjectManager::ReleaseAll();
    MapManager::Reset();
    ResetWalkQueue();
}

void ClearBackBuffer()
{
    ClearRingArea(RingSpace::Screen, {0, 0, gScreenWidth, gScreenHeight});
}
void ClearGameAreaBuffer()
{
    ClearRingArea(RingSpace::GameArea, GameAreaRect());
}
