// Popup help: asks the server about the item that the pointer rests on, and closes the answer when it has left.
#include "shared/base/mouse.h"

#include "net/builders.h"
#include "net/client_sock.h"
#include "platform/clock.h"
#include "render/draw_manager.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mouse_cursor.h"
#include "shared/base/settings.h"
#include "text/language_manager.h"
#include "world/dynamic_obj.h"

namespace {

using CGumpManager::helpTextGump;

constexpr uint32_t kAnswerTimeout = 2000;
constexpr const char* kFunction = "MouseManager::UpdateHelpHovering";

// At most one step is taken per update: Idle waits for a new item, Resting for the delay, Asking
// sends, Waiting looks for the answer, and Shown lasts until help may be asked for again.
enum class HoverState { Idle, Resting, Asking, Waiting, Shown };

HoverState gState = HoverState::Idle;
uint32_t gHoverStart = 0;
uint32_t gRequestTime = 0;
Point gLastPointer;
Weak<CDynamicObj> hover_object;

CDynamicObj* DynamicItemAt(Point inGameArea)
{
    CDrawItem* pItem = DrawManager::GetItemAtScreenLoc(inGameArea, true);
    if (!pItem || !CheckPointer(pItem, kFunction, "pItem", "setting 'pItem = 0'."))
        return nullptr;
    return AsDynamic(pItem);
}

HoverState NextState(CDynamicObj* pItem, Point pointer, uint32_t now)
{
    switch (gState) {
    case HoverState::Idle:
        gHoverStart = now;
        // An item that has been asked about is not asked about again while the pointer stays on
        // it; UpdateHelpHovering forgets it once no item is under the pointer.
        if (!pItem || pItem == hover_object)
            return gState;
        hover_object = pItem;
        return HoverState::Resting;
    case HoverState::Resting: {
        // Moving does not restart the delay; the pointer need only be unmoved since the previous
        // update once the delay is over. The unsigned difference survives a wrap of the tick
        // count: from 0xFFFFFF00 to 0x100 is 512.
        const bool still = std::exchange(gLastPointer, pointer) == pointer;
        return still && int64_t{now - gHoverStart} >= gPopupHelpPreDelay ? HoverState::Asking : gState;
    }
    case HoverState::Asking:
        // The state moves on even when nothing is sent; Waiting then ends by its timeout.
        if (hover_object && gPopupHelpEnabled)
            SendPacket(BuildHelpTextRequest(hover_object->serial, 0, LanguageManager::getUserLanguageCodeString()));
        gRequestTime = now;
        return HoverState::Waiting;
    case HoverState::Waiting:
        return helpTextGump || now - gRequestTime >= kAnswerTimeout ? HoverState::Shown : gState;
    case HoverState::Shown:
        break;
    }
    return helpTextGump && gPopupHelpPersistant ? gState : HoverState::Idle;
}

} // namespace

void MouseManager::UpdateHelpHovering()
{
    const CGump* pMap = FindTopLevelGump(&CGump::IsMapGump);
    if (!CheckPointer(pMap, kFunction, "GraphicManager::pMapGump", "program may crash!"))
        return;
    const Point pointer = GetPosition();
    CDynamicObj* pItem = DynamicItemAt(pMap->ScreenToGumpCoords(pointer));
    if (!pItem)
        hover_object = nullptr;
    // Runs before the closing below, so an answer that has just arrived is seen by Waiting and
    // moves it to Shown even if the help is closed in this same update.
    gState = NextState(pItem, pointer, platform::TickCount());

    if (!gPopupHelpSticky && !IsPointerInPopupHelp() && !IsCaptureInPopupHelp())
        delete helpTextGump.get();
}
