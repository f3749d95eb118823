// The server's target cursor and the answers to it.

#include "net/handlers/targets.h"

#include "net/builders.h"
#include "net/client_sock.h"
#include "render/rotated_art.h"
#include "shared/base/multcli.h"
#include "ui/input_control_gump.h"
#include "windows/character/target_gump.h"
#include "world/dynamic_obj.h"
#include "world/mobile.h"
#include "world/multis.h"
#include "world/player.h"

#include <cmath>

namespace {

// Fills both x and y of a cancelled answer, where no spot was picked.
constexpr int kNoPlace = 0xFFFF;

// Starts an answer with the pending cursor's id and flag, and lets the caller set the rest. Call
// it before EndTarget, which clears the flag that is read here.
TargetResponse PendingResponse(TargetType type)
{
    return {.type = type, .cursorId = gTargetCursorId, .flag = gTargetFlag};
}

// Leaves gTargetFlag alone, so HandleTargetCursor has to store the flag itself afterwards.
void StartServerTarget(uint8_t type, uint32_t cursorId)
{
    StartTargetCursor();
    gTargetType = type;
    gTargetCursorId = cursorId;
    gTargetCallback = SendTargetObject;
}

// Comes after the answer is built and sent. With the flag back at 0, a later multi placement or
// object list, neither of which sets it, answers as neutral unless another target cursor sets a
// flag first.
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
    // No global changes until all fields have been read, so a packet that is cut off leaves an
    // earlier pending target as it was.
    if (at.overran())
        return;
    StartServerTarget(type, cursorId);
    gTargetFlag = flag;
}

// The flag stays as the last target cursor left it.
void HandleMultiPlacement(Packet packet)
{
    // These 12 bytes lie between the cursor id and the multi. They must still be skipped, or the
    // four reads behind them would start too early.
    constexpr size_t kUnusedFields = 4 + 4 * 2;
    PacketOffset at;
    const uint8_t type = PacketGetByte(packet, at);
    const uint32_t cursorId = PacketGetLong(packet, at);
    PacketSkip(packet, at, kUnusedFields);
    const uint16_t multi = PacketGetShort(packet, at);
    const int dx = PacketGetShort(packet, at);
    const int dy = PacketGetShort(packet, at);
    const int dz = PacketGetShort(packet, at);
    if (at.overran())
        return;
    StartServerTarget(type, cursorId);
    // Without gMultiTarget the cursor is still up and can be answered; only the multi is not
    // loaded.
    if (gMultiTarget)
        gMultiTarget->LoadMulti(multi, dx, dy, dz);
}

void HandleTargetObjectList(Packet packet)
{
    PacketOffset at;
    const uint8_t type = PacketGetByte(packet, at);
    const uint32_t cursorId = PacketGetLong(packet, at);
    const int dx = PacketGetShort(packet, at);
    const int dy = PacketGetShort(packet, at);
    const int dz = PacketGetShort(packet, at);
    const uint16_t count = PacketGetShort(packet, at);
    std::vector<PlacementEntry> entries;
    // Each entry takes five shorts, so a count of 3 needs 30 bytes. The overran test stops a large
    // count in a short packet at the first entry that does not fit, and the whole list is then
    // dropped.
    for (int i = 0; i < count && !at.overran(); ++i) {
        PlacementEntry& entry = entries.emplace_back();
        entry.graphic = PacketGetShort(packet, at);
        entry.x = PacketGetShort(packet, at);
        entry.y = PacketGetShort(packet, at);
        entry.z = PacketGetShort(packet, at);
        entry.extra = PacketGetShort(packet, at);
    }
    if (at.overran())
        return;
    StartServerTarget(type, cursorId);
    if (gMultiTarget)
        gMultiTarget->LoadObjectList(entries, dx, dy, dz);
}

void SendTargetObject(CDrawItem* pTarget)
{
    // A click on nothing leaves the cursor up for another try.
    if (!pTarget)
        return;
    const Location& at = pTarget->position;
    // Location is the default: land and statics keep it, a static adding its graphic, while a
    // dynamic object turns the answer into Object with its serial.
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
        // Picking the player answers the server but leaves the last target as it was.
        if (!object.IsPlayer()) {
            // The comparison has to come before gLastTargetSerial is overwritten below. Picking
            // the mobile that is already the last target therefore does not open the gump again.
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

// Sends without looking at gTargeting, so the caller decides whether a target is pending. The
// server gets the echoed cursor id with no place.
void SendTargetCancel()
{
    TargetResponse response = PendingResponse(TargetType::Object);
    response.place = {kNoPlace, kNoPlace, 0};
    SendPacket(BuildTargetResponse(response));
    EndTarget();
    gSelectPlayerControl = nullptr;
}
