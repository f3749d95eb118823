/*
 * Decides who gets a key press, and types pasted text. A press is offered to the war-mode Tab, a
 * key-capture control, the macros, and then the focused gump or, without one, the input window. A
 * capture or a macro ends the round, but Tab goes on through the rest after its work.
 */
#include "app/main_window.h"

#include "app/game_state.h"
#include "platform/input.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/multcli.h"
#include "ui/input_window.h"
#include "ui/macros.h"
#include "world/player.h"

namespace Key = platform::Key;

bool gCtrlDown = false;
bool gShiftDown = false;
bool gAltDown = false;
uint8_t gCapturedKey = 0;
uint32_t gCapturedKeyData = 0;

namespace {

constexpr size_t kPasteLimitInField = 80;
constexpr size_t kPasteLimitInWindow = 1000;
constexpr size_t kPasteLimitInSpeech = 240;

// Asks for a mode, unless the player is in it or on the way to it.
void HeadFor(WarRequest mode)
{
    const WarRequest present = pPlayerObject && pPlayerObject->warMode ? WarRequest::War : WarRequest::Peace;
    // A pending request counts before the player's present mode. So the repeats of a held Tab ask
    // for nothing while War is pending, yet its release still asks for Peace.
    if (mode != (gPendingWarMode == kNoWarRequest ? present : gPendingWarMode))
        RequestWarMode(mode);
}

void OnTabDown(bool repeat)
{
    // Holding needs no test for repeats, as HeadFor drops them. A toggle does, or a held Tab would
    // flip the mode again and again.
    if (gHoldTabForCombat)
        HeadFor(WarRequest::War);
    else if (!repeat)
        RequestWarMode(WarRequest::Toggle);
}

bool CaptureKey(const platform::KeyEvent& key)
{
    CGump* pFocus = gFocusGump;
    CGump* pWindow = pFocus ? pFocus->parent() : nullptr;
    if (!pWindow || !(pWindow->IsConfigGump() || pWindow->IsOptionsGump()) || pWindow->GetKeyCaptureControl() != pFocus)
        return false;
    gCapturedKey = key.code;
    gCapturedKeyData = key.data();
    pWindow->HandleChildChanged(*pFocus);
    return true;
}

bool StartMacro(const platform::KeyEvent& key)
{
    for (size_t index = 0; index < gMacroList.size(); ++index) {
        if (gMacroList[index].key == key.code && gMacroList[index].held == key.held) {
            PlayMacro(static_cast<int>(index));
            return true;
        }
    }
    return false;
}

bool IsEditingKey(uint8_t code)
{
    return (code >= Key::PageUp && code <= Key::Down) || code == Key::Insert || code == Key::Delete;
}

} // namespace

void OnKeyDown(const platform::KeyEvent& key)
{
    if (key.code == Key::Tab && gInGame)
        OnTabDown(key.repeat);
    if (CaptureKey(key))
        return;

    // A captured press has returned by now, so it leaves the flags of the press before it.
    gCtrlDown = key.held.ctrl;
    gShiftDown = key.held.shift;
    gAltDown = key.held.alt;
    if (StartMacro(key))
        return;

    if (CGump* pFocus = gFocusGump) {
        if (IsEditingKey(key.code))
            pFocus->HandleKeyPress(GumpKey::Special + key.code);
    } else if (gInputWindow) {
        gInputWindow->HandleKeyDown(key);
    }
}

void OnKeyUp(const platform::KeyEvent& key)
{
    if (key.code == Key::Tab && gInGame && gHoldTabForCombat)
        HeadFor(WarRequest::Peace);
}

void PasteClipboardText()
{
    std::string text = platform::ClipboardText().value_or("");
    const CGump* pFocus = gFocusGump;
    size_t limit = pFocus ? kPasteLimitInWindow : kPasteLimitInSpeech;
    // Without a carriage return, find gives npos and the limit stays 80. "abc\r\ndef" gives 3, so
    // only "abc" is typed.
    if (pFocus && (pFocus->IsInputControlGump() || pFocus->IsUnicodeInputControlGump()))
        limit = std::min(kPasteLimitInField, text.find('\r'));
    for (const unsigned char c : text.substr(0, limit))
        HandleSpecialKey(c);
}
