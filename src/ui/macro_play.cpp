// Playing a macro: one action each step of the game tick, with its waits for a delay and for a target cursor.

#include "ui/macros.h"

#include "app/game_state.h"
#include "app/main_window.h"
#include "net/builders.h"
#include "net/client_sock.h"
#include "net/handlers/status.h"
#include "net/handlers/targets.h"
#include "render/dirty_rects.h"
#include "shared/base/gumps_desktop.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/multcli.h"
#include "shared/base/multcli_speech.h"
#include "shared/base/objects.h"
#include "shared/base/settings.h"
#include "text/text_manager.h"
#include "ui/yes_no_gump.h"
#include "windows/character/skill_gump.h"
#include "windows/character/target_gump.h"
#include "windows/items/spells.h"
#include "windows/pregame/pregame_buttons.h"
#include "world/player.h"
#include "world/walking.h"

#include <cstdlib>

namespace {

constexpr std::string_view kQuitQuestion = "Quit         Zorlan Online?";
// Counted in calls of UpdateMacroPlayback, not in milliseconds.
constexpr int kMaxTargetWait = 100;
// The failed try that brings the count to 11 stops the macro.
constexpr int kMaxFailures = 10;
constexpr int kMessageFont = 3;

constexpr uint8_t kOpenDoorCommand = 88;
constexpr uint8_t kUseSkillCommand = 36;
constexpr uint8_t kCastSpellCommand = 86;
constexpr uint8_t kActionCommand = 199;

// There is one of these, so one macro plays at a time. The macro and its next action are held as
// indexes into gMacroList and mean something only for the list they were set for.
struct Playback {
    bool playing = false;
    size_t macro = 0;
    size_t next = 0;
    bool delaying = false;
    int delayCount = 0;
    int delayLength = 0;
    // 0 is no wait; from 1 on it counts the ticks waited.
    int targetWait = 0;
    int failures = 0;
};
Playback gPlayback;

void SystemLine(std::string_view text)
{
    TextManager::ShowSystemMessage(0, kMessageFont, text);
}

void SendCommand(uint8_t command, std::string_view text)
{
    if (gInGame)
        SendTextCommand(command, text);
}

// The skill is remembered for LastSkill only when it can really be sent, so a try outside the game
// leaves the last one as it was. Skill 21 goes out as "21 0".
void UseSkill(int skill)
{
    if (!gInGame)
        return;
    gLastSkillUsed = skill;
    SendCommand(kUseSkillCommand, std::to_string(skill) + " 0");
}

// Spells count from 0 in the macro and in gLastSpell but from 1 in the command, so spell 0 is sent
// as "1".
void CastSpell(int spell)
{
    if (!gInGame)
        return;
    gLastSpell = spell;
    SendCommand(kCastSpellCommand, std::to_string(spell + 1));
}

void Say(const MacroAction& action, uint8_t mode)
{
    if (gInGame)
        SendSpeech(action.text, static_cast<int>(action.text.size()), mode);
}

void Walk(int index)
{
    if (!gInGame)
        return;
    // A step from a macro ends following. Without a player object the flag stays set and the step
    // is still requested.
    if (gFollowing && pPlayerObject) {
        gFollowing = false;
        pPlayerObject->AddBark("Stopped following.", 0, kMessageFont);
    }
    RequestWalk(index, Pace::ByPointer, true);
}

// Not done while there is no cursor to answer, so the macro tries again next tick.
bool AnswerWithLastTarget()
{
    // Outside the game this is true, so the macro moves on; in the game without a cursor it is
    // false, and the action is tried again.
    if (!gInGame || !gTargeting)
        return !gInGame;
    // The id and flag of the cursor are copied before CancelTargetCursor runs and gTargetFlag is
    // cleared below.
    TargetResponse response{.cursorId = gTargetCursorId, .flag = gTargetFlag};
    const LastTargetPoint& point = gLastTargetPoint;
    switch (gLastTargetKind) {
    case LastTargetKind::Object:
        response.serial = gLastTargetSerial;
        // The bar of the mobile comes up unless it is already the current one.
        if (CMobile* pMobile = FindMobile(gLastTargetSerial); pMobile && !IsCurrentTargetBar(gLastTargetSerial))
            OpenTargetGump(*pMobile);
        break;
    case LastTargetKind::Land:
    case LastTargetKind::Static:
        response.type = TargetType::Location;
        response.place = {point.x, point.y, point.z};
        // Land has no graphic of its own to send, so 0 goes out; a static sends the one remembered
        // with its place.
        response.graphic = gLastTargetKind == LastTargetKind::Static ? point.graphic : 0;
        break;
    // The response still goes out, with just the cursor's id and flag filled in, so the cursor is
    // answered all the same.
    case LastTargetKind::None:
        break;
    }
    SendPacket(BuildTargetResponse(response));
    CancelTargetCursor();
    gTargetFlag = 0;
    return true;
}

// Without a cursor this does nothing and the macro goes on, unlike the last target, which is
// retried. A macro needs a WaitForTarg before it if the cursor is still to come.
void AnswerWithSelf()
{
    if (!gInGame || !gTargeting || !pPlayerObject)
        return;
    const Location& at = pPlayerObject->position;
    SendPacket(BuildTargetResponse({.cursorId = gTargetCursorId,
                                    .flag = gTargetFlag,
                                    .serial = pPlayerObject->serial,
                                    .place = {at.x, at.y, at.z},
                                    .graphic = static_cast<Graphic>(pPlayerObject->graphic())}));
    CancelTargetCursor();
    gTargetFlag = 0;
}

void AttackLast()
{
    if (gLastTargetSerial == 0)
        SystemLine("You have no last target set.");
    else
        SendPacket(BuildAttackRequest(gLastTargetSerial));
}

void ToggleAlwaysRun()
{
    gAlwaysRun = !gAlwaysRun;
    SystemLine(gAlwaysRun ? "Always Run is now on." : "Always Run is now off.");
}

void ToggleCircleTrans()
{
    gUseCircleTrans = !gUseCircleTrans;
    DirtyWholeScreen();
}

// Keeps the window actions, and arming, from running outside the game. It takes a plain function,
// so each one passed must have this signature.
void InWorld(void (*pAct)(int kind), int kind)
{
    if (gInGame)
        pAct(kind);
}

// The object is looked up by serial each time, since it may be gone since its last use; then
// nothing happens.
void UseLastObject()
{
    if (!gInGame)
        return;
    if (CDynamicObj* pObject = CObjectManager::FindObject(gLastUsedSerial))
        CObjectManager::UseItem(*pObject);
}

void AskToQuit()
{
    // Not asked while another modal gump is up, so a macro that repeats the action does not stack
    // questions.
    if (gInGame && !gModalGump)
        OpenTopLevel<CYesNoGump>(kQuitQuestion, SaveDesktopAndExit, DeleteGumpCallback, 0);
}

// The delay ends when the count exceeds the length, so a length of 2 holds the macro for 3 ticks,
// and 0 or less for one.
void StartDelay(int length)
{
    gPlayback.delaying = true;
    gPlayback.delayCount = 0;
    gPlayback.delayLength = length;
}

} // namespace

void CApp::ReplaceMacros(std::vector<Macro> macros)
{
    gMacroList = std::move(macros);
    // The old indexes could lie past the end of the new list, so a macro that is playing is
    // stopped with its waits.
    gPlayback = {};
}

// While a macro plays, another call starts nothing; it only cuts short the wait the macro is in.
// An index outside the list is ignored.
void PlayMacro(int index)
{
    if (gPlayback.playing) {
        gPlayback.delaying = false;
        gPlayback.targetWait = 0;
        return;
    }
    if (index < 0 || static_cast<size_t>(index) >= gMacroList.size())
        return;
    gPlayback.macro = static_cast<size_t>(index);
    gPlayback.next = 0;
    gPlayback.playing = true;
}

// Does at most one thing a call: counts a delay, counts a wait for the cursor, or tries one
// action.
void UpdateMacroPlayback()
{
    Playback& state = gPlayback;
    // Comes before the test for playing, because a Delay at the end of a macro still has to run
    // out after the macro has stopped.
    if (state.delaying) {
        if (++state.delayCount > state.delayLength)
            state.delaying = false, state.delayCount = 0;
        return;
    }
    if (!state.playing)
        return;
    if (state.targetWait > 0) {
        // Starts from 1, so the wait ends at the latest on the 100th call, when the count reaches
        // 101. The next action runs on the call after that.
        if (++state.targetWait > kMaxTargetWait || gTargeting)
            state.targetWait = 0;
        return;
    }
    // This and `action` below refer into gMacroList and are read again after the action has run,
    // so no action may replace the list.
    const Macro& macro = gMacroList[state.macro];
    if (state.next < macro.actions.size()) {
        const MacroAction& action = macro.actions[state.next];
        // Only an action that was done moves the macro on; otherwise the same one is tried on the
        // next tick.
        if (ExecuteMacroAction(macro, state.next)) {
            ++state.next;
            if (action.type == MacroType::WaitForTarg)
                state.targetWait = 1;
            else if (action.type == MacroType::Delay)
                StartDelay(std::atoi(action.text.c_str()));
        } else if (++state.failures > kMaxFailures) {
            state.playing = false;
            state.failures = 0;
        }
    }
    // Also ends a macro without actions, on its first tick.
    if (state.next >= macro.actions.size())
        state.playing = false;
}

// True means that the macro may go on, not that the action had an effect. The index must be within
// the macro's actions.
bool ExecuteMacroAction(const Macro& macro, size_t index)
{
    const MacroAction& action = macro.actions[index];
    switch (action.type) {
    case MacroType::Say:
        Say(action, kSayMode);
        break;
    case MacroType::Emote:
        Say(action, kEmoteMode);
        break;
    case MacroType::Whisper:
        Say(action, kWhisperMode);
        break;
    case MacroType::Yell:
        Say(action, kYellMode);
        break;
    case MacroType::Walk:
        Walk(action.index);
        break;
    case MacroType::WarPeace:
        if (gInGame)
            RequestWarMode(WarRequest::Toggle);
        break;
    case MacroType::Paste:
        PasteClipboardText();
        break;
    case MacroType::OpenDoor:
        SendCommand(kOpenDoorCommand, "");
        break;
    case MacroType::UseSkill:
        UseSkill(action.index);
        break;
    case MacroType::LastSkill:
        // A negative number means that no skill has been used yet; 0 is a skill like the others.
        if (gLastSkillUsed >= 0)
            UseSkill(gLastSkillUsed);
        break;
    case MacroType::CastSpell:
        CastSpell(action.index);
        break;
    case MacroType::LastSpell:
        if (gLastSpell >= 0)
            CastSpell(gLastSpell);
        break;
    case MacroType::Bow:
        SendCommand(kActionCommand, "bow");
        break;
    case MacroType::Salute:
        SendCommand(kActionCommand, "salute");
        break;
    case MacroType::LastTarget:
        // The one action whose own result is passed on, so the only one that can hold the macro
        // back for another try.
        return AnswerWithLastTarget();
    case MacroType::TargetSelf:
        AnswerWithSelf();
        break;
    case MacroType::AttackLast:
        AttackLast();
        break;
    case MacroType::CircleTrans:
        ToggleCircleTrans();
        break;
    case MacroType::AlwaysRun:
        ToggleAlwaysRun();
        break;
    case MacroType::Open:
        InWorld(OpenWindowByKind, action.index);
        break;
    case MacroType::Close:
        InWorld(CloseWindowByKind, action.index);
        break;
    case MacroType::Minimize:
        InWorld(MinimizeWindowByKind, action.index);
        break;
    case MacroType::Maximize:
        InWorld(RestoreWindowByKind, action.index);
        break;
    case MacroType::LastObject:
        UseLastObject();
        break;
    case MacroType::QuitGame:
        AskToQuit();
        break;
    case MacroType::CloseGumps:
        CGumpManager::CloseAllGumps();
        break;
    case MacroType::SaveDesktop:
        CGumpManager::SaveDesktop();
        SystemLine("Done saving desktop.");
        break;
    case MacroType::KillGumpOpen:
        ClearPendingDesktop();
        SystemLine("Cancelled opening containers.");
        break;
    case MacroType::AllNames:
        if (gInGame)
            SendAllNames();
        break;
    case MacroType::TargetNext:
        TargetNextMobile();
        break;
    case MacroType::ArmDisarm:
        // The index is 1 for the left hand and 2 for the right, as ParseMacroAction sets it.
        InWorld(ArmDisarm, action.index);
        break;
    case MacroType::WresDisarm:
        SendWrestlingDisarm();
        break;
    case MacroType::WresStun:
        SendWrestlingStun();
        break;
    default:
        // WaitForTarg and Delay end up here and count as done; UpdateMacroPlayback starts their
        // waits afterwards.
        break;
    }
    return true;
}
