// The server's target cursor and the answers to it.

#include "net/handlers/targets.h"

#include "net/builders.h"
#include "net/client_sock.h"
#include "shared/base/multcli.h"
#include "ui/input_control_gump.h"
#include "windows/character/target_gump.h"
#include "world/dynamic_obj.h"
#include "world/mobile.h"
#include "world/player.h"

namespace {

constexpr int kNoPlace = 0xFFFF;

TargetResponse PendingResponse(TargetType type)
{
    return {.type = type, .cursorId = gTargetCursorId, .flag = gTargetFlag};
}

void EndTarget()
{
    CancelTargetCursor();
    gTargetFlag = 0;
}

} // namespace

void HandleTargetCursor(Packet packet)
{
    PacketOffset at;
    const uint8_t type = PacketGetByte(packet, at);
    const uint32_t cursorId = PacketGetLong(packet, at);
    const uint8_t flag = PacketGetByte(packet, at);
    if (at.overran())
        return;
    StartTargetCursor();
    gTargetType = type;
    gTargetCursorId = cursorId;
    gTargetFlag = flag;
    gTargetCallback = SendTargetObject;
}

void SendTargetObject(CDrawItem* pTarget)
{
    // A click on nothing leaves the cursor up for another try.
    if (!pTarget)
        return;
    const Location& at = pTarget->position;
    TargetResponse response = PendingResponse(TargetType::Location);
    response.place = {at.x, at.y, at.z};
    if (pTarget->IsLand()) {
        gLastTargetKind = LastTargetKind::Land;
        gLastTargetPoint = {at.x, at.y, at.z, 0};
    } else if (pTarget->IsObj() && static_cast<CObj*>(pTarget)->IsDynamic()) {
        const auto& object = static_cast<CDynamicObj&>(*pTarget);
        response.type = TargetType::Object;
        response.serial = object.serial;
        response.graphic = object.graphic();
        if (!object.IsPlayer()) {
            if (CMobile* pMobile = AsMobile(pTarget); pMobile && object.serial != gLastTargetSerial)
                OpenTargetGump(*pMobile);
            gLastTargetKind = LastTargetKind::Object;
            gLastTargetSerial = object.serial;
        }
    } else if (pTarget->IsObj()) {
        response.graphic = static_cast<CObj*>(pTarget)->graphic();
        gLastTargetKind = LastTargetKind::Static;
        gLastTargetPoint = {at.x, at.y, at.z, response.graphic};
    }
    SendPacket(BuildTargetResponse(response));
    EndTarget();
}

void SendTargetCancel()
{
    TargetResponse response = PendingResponse(TargetType::Object);
    response.place = {kNoPlace, kNoPlace, 0};
    SendPacket(BuildTargetResponse(response));
    EndTarget();
    gSelectPlayerControl = nullptr;
}
