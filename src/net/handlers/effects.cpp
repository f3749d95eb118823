// What the server says of effects, sounds, music, weather, light, the time and the season.

#include "net/handlers/effects.h"

#include "app/game_state.h"
#include "app/main_window.h"
#include "audio/music_manager.h"
#include "audio/sound_manager.h"
#include "net/client_sock.h"
#include "render/back_buffer.h"
#include "render/dirty_rects.h"
#include "render/draw_manager.h"
#include "render/effects.h"
#include "render/lights.h"
#include "shared/base/multcli_login.h"
#include "shared/base/objects.h"
#include "shared/base/settings.h"
#include "windows/maps/radar_gump.h"
#include "world/map_manager.h"
#include "world/player.h"
#include "world/seasons.h"
#include "world/walking.h"
#include "world/weather.h"

namespace {

// Turns packets about sight and sound into calls on the effect, sound, weather and map code.
// Fields are read in wire order and the offset is tested once after them, before any state
// changes. Two kinds of state outlast a packet: gSequencing, which makes sounds be recorded
// between the opening and closing sequence packets, and the season with the light levels. A season
// change is the heavy path, since it rebuilds the land and statics around the player.
constexpr int kHighestSound = 654;
constexpr int kDesolationSound = 581;
constexpr uint8_t kDragEffectSpeed = 5;
constexpr const char* kSequenceCaption = "HandleSequence";

// Null when no such mobile is known; the drag effect then uses the packet's coordinates for that
// end.
CMobile* MobileOrNone(Serial serial)
{
    return FindMobile(serial);
}

// What 0x70 and the start of 0xC0 hold.
EffectRequest ReadEffect(Packet packet, PacketOffset& at)
{
    EffectRequest request;
    request.kind = PacketGetByte(packet, at);
    request.pSource = MobileOrNone(PacketGetLong(packet, at));
    request.pTarget = MobileOrNone(PacketGetLong(packet, at));
    request.graphic = PacketGetShort(packet, at);
    const int sourceX = PacketGetShort(packet, at);
    const int sourceY = PacketGetShort(packet, at);
    request.source = {sourceX, sourceY, PacketGetSignedByte(packet, at)};
    const int targetX = PacketGetShort(packet, at);
    const int targetY = PacketGetShort(packet, at);
    request.target = {targetX, targetY, PacketGetSignedByte(packet, at)};
    request.speed = PacketGetByte(packet, at);
    request.duration = PacketGetByte(packet, at);
    request.reverse = PacketGetByte(packet, at);
    request.bounce = PacketGetByte(packet, at);
    request.fixedDirection = PacketGetByte(packet, at);
    request.explode = PacketGetByte(packet, at);
    return request;
}

// The season that a packet's value gives, from the one there is.
int NewSeason(int value, int current)
{
    // Desolation is accepted only while gDesolation is set; otherwise the current season comes
    // back and the caller sees no change. A value past Desolation names no season and becomes
    // Spring.
    if (value == Season::Desolation)
        return gDesolation ? Season::Desolation : current;
    return value < Season::Desolation ? value : Season::Spring;
}

void RemoveLandFromDrawCell(DrawMapThingie::DrawCell& cell)
{
    for (CDrawItem* pItem = cell; pItem;) {
        // The next link is taken first, because the item may be unlinked and released before the
        // loop moves on.
        CDrawItem* pNext = pItem->nextDraw;
        if (pItem->IsLand()) {
            pItem->RemoveFromDrawList();
            pItem->Release();
        }
        pItem = pNext;
    }
}

// Statics and land are made again in their seasonal art; what the server sent stays.
void RebuildWorldForSeason()
{
    // Copied before the player leaves the world, since both placing the player again and centring
    // the map need it at the end.
    const Location at = pPlayerObject->position;
    pPlayerObject->RemoveFromWorld();
    for (CObj* pObj : gWorldObjects) {
        if (pObj != pPlayerObject && !pObj->IsDynamic() && !pObj->IsMultiComponent())
            pObj->Release();
    }

    const int mapIndex = MapManager::mapIndex();
    MapManager::ForgetStatics();
    // With the index set to none, the SetCenter call below counts as a change of map although the
    // player stays on the same one. The real index was saved above for that call.
    MapManager::SetMapIndex(MapManager::kNoMapIndex);
    for (auto& row : DrawMapThingie::table) {
        for (DrawMapThingie::DrawCell& cell : row)
            RemoveLandFromDrawCell(cell);
    }

    ResetWalkQueue();
    pPlayerObject->RemoveFromDrawList();
    pPlayerObject->PlaceInWorld(at);
    MapManager::SetCenter(at, mapIndex);

    // What stayed goes in again after the statics made anew, so that it is still painted over a chair or a rug of
    // the same priority.
    for (CObj* pObj : gWorldObjects) {
        // An object that was not being drawn before stays out of the list.
        if (pObj->inDrawList && (pObj->IsDynamic() || pObj->IsMultiComponent()))
            pObj->AddToDrawList();
    }
    ClearScreenBackground();
    DrawManager::UpdateRoofCut();
    DirtyWholeScreen();
}

} // namespace

void HandleGraphicEffect(Packet packet)
{
    PacketOffset at;
    const EffectRequest request = ReadEffect(packet, at);
    if (at.overran())
        return;
    StartGraphicEffect(request);
}

void HandleHuedGraphicEffect(Packet packet)
{
    PacketOffset at;
    EffectRequest request = ReadEffect(packet, at);
    // These two longs follow the part shared with the plain effect, so they must be read after
    // ReadEffect, on the same offset.
    request.hue = PacketGetLong(packet, at);
    request.renderMode = PacketGetLong(packet, at);
    if (at.overran())
        return;
    StartHuedGraphicEffect(request);
}

void HandleDragEffect(Packet packet)
{
    PacketOffset at;
    const Graphic graphic = PacketGetShort(packet, at);
    const uint8_t increment = PacketGetByte(packet, at);
    PacketGetShort(packet, at); // not used
    PacketGetShort(packet, at); // the amount, not used
    CMobile* pSource = MobileOrNone(PacketGetLong(packet, at));
    const int sourceX = PacketGetShort(packet, at);
    const int sourceY = PacketGetShort(packet, at);
    const int sourceZ = PacketGetSignedByte(packet, at);
    CMobile* pTarget = MobileOrNone(PacketGetLong(packet, at));
    const int targetX = PacketGetShort(packet, at);
    const int targetY = PacketGetShort(packet, at);
    const int targetZ = PacketGetSignedByte(packet, at);
    if (at.overran())
        return;

    // The increment is added to the graphic: 3821 with an increment of 2 shows 3823. The packet
    // carries no speed, so a fixed one is used, and fields not named here keep their defaults.
    const EffectRequest request{.pSource = pSource,
                                .pTarget = pTarget,
                                .graphic = static_cast<Graphic>(graphic + increment),
                                .source = {sourceX, sourceY, sourceZ},
                                .target = {targetX, targetY, targetZ},
                                .speed = kDragEffectSpeed,
                                .fixedDirection = 1};
    // Each end follows its mobile when that is known and stays at the packet's coordinates when it
    // is not.
    if (pSource && pTarget)
        StartMovingItemEffectObjToObj(request);
    else if (pSource)
        StartMovingItemEffectObjToLoc(request);
    else if (pTarget)
        StartMovingItemEffectLocToObj(request);
    else
        StartMovingItemEffectLocToLoc(request);
}

// Marker 0 opens a sequence; any other value closes the open one and is handed to Start. Between
// the two, HandlePlaySound records its sounds instead of playing them.
void HandleSequence(Packet packet)
{
    PacketOffset at;
    const uint8_t marker = PacketGetByte(packet, at);
    if (at.overran())
        return;
    if (marker == 0) {
        // A second opening is refused and leaves the running sequence as it is.
        if (gSequencing)
            return ShowMessageBox("already sequencing!", kSequenceCaption);
        gSequencing = true;
        gCurrentSequence = new CSequence;
        return;
    }
    if (!gSequencing || !gCurrentSequence)
        return ShowMessageBox("not sequencing!", kSequenceCaption);
    // Cleared before Start, so that sounds arriving from now on are played and not recorded.
    gSequencing = false;
    gCurrentSequence->Start(marker); // an empty one deletes itself
}

void HandlePlaySound(Packet packet)
{
    PacketOffset at;
    const uint8_t mode = PacketGetByte(packet, at);
    const int soundId = PacketGetShort(packet, at);
    PacketGetShort(packet, at); // not used
    const int x = PacketGetShort(packet, at);
    const int y = PacketGetShort(packet, at);
    // The 16 bits are taken as signed: 65531 becomes -5.
    const int z = static_cast<int16_t>(PacketGetShort(packet, at)); // signed, as a recorded sound replays it
    if (at.overran())
        return;
    // Mode 0 is settled before the range test, so the limit on sound numbers does not apply to it
    // and the position is ignored.
    if (mode == 0)
        return SoundManager::SetAmbientSound(soundId);
    // 654 still plays; 655 and above are dropped without a word.
    if (soundId > kHighestSound)
        return;
    if (gSequencing)
        return RecordSoundEvent(soundId, {x, y, z});
    SoundManager::PlaySoundAt(soundId, {x, y, z}, 1.0f);
}

void HandlePlayMusic(Packet packet)
{
    PacketOffset at;
    const int song = PacketGetShort(packet, at);
    if (at.overran())
        return;
    MusicManager::PlaySong(song, true, false);
}

void HandleWeather(Packet packet)
{
    PacketOffset at;
    const uint8_t type = PacketGetByte(packet, at);
    const uint8_t count = PacketGetByte(packet, at);
    const int8_t temperature = PacketGetSignedByte(packet, at);
    if (at.overran())
        return;
    WeatherManager::SetWeather(type, count, temperature);
}

void HandleGlobalLight(Packet packet)
{
    PacketOffset at;
    const uint8_t level = PacketGetByte(packet, at);
    // A repeated level stops here, which spares the radar rendering and the repaint of the whole
    // screen.
    if (at.overran() || level == gGlobalLightLevel)
        return;
    gGlobalLightLevel = level;
    RenderRadar();
    DirtyWholeScreen();
}

void HandlePersonalLight(Packet packet)
{
    PacketOffset at;
    const Serial serial = PacketGetLong(packet, at);
    const uint8_t level = PacketGetByte(packet, at);
    if (at.overran())
        return;
    // Only the player's own light counts.
    if (pPlayerObject && CObjectManager::FindObject(serial) == pPlayerObject)
        pPlayerObject->SetPersonalLight(level);
}

void HandleGameTime(Packet packet)
{
    PacketOffset at;
    // Braced initializers are evaluated from left to right, so the three bytes are read as hour,
    // minute and second. The same calls as function arguments would have no such order.
    const GameTime time{
        .hour = PacketGetByte(packet, at), .minute = PacketGetByte(packet, at), .second = PacketGetByte(packet, at)};
    if (at.overran())
        return;
    gGameTime = time;
}

void HandleSeasonChange(Packet packet)
{
    PacketOffset at;
    const uint8_t value = PacketGetByte(packet, at);
    const uint8_t soundFlag = PacketGetByte(packet, at);
    if (at.overran())
        return;

    // Said on a connection that is not the current one: kept for when it is.
    if (gSession && gSession->connection.lock() != gClientSock) {
        // The season of that session, not gSeason, is what NewSeason falls back on when it refuses
        // Desolation. Nothing on screen changes.
        if (gSeason != Season::Desolation || (gSession->season == Season::Desolation && soundFlag != 0))
            gSession->season = NewSeason(value, gSession->season);
        return;
    }
    // The flag decides more than a sound: without it, no packet ends Desolation.
    if (gSeason == Season::Desolation && soundFlag == 0)
        return;
    const int season = NewSeason(value, gSeason);
    // A season already in force must stop here, or each repeat would reset the lights and rebuild
    // the world.
    if (season == gSeason)
        return;

    // Stored before the rebuild, which makes land and statics again in the art of the season in
    // force.
    gSeason = season;
    if (pPlayerObject)
        pPlayerObject->SetPersonalLight(0);
    gGlobalLightLevel = gPersonalLightLevel = 0;
    SetBackBufferStart(0);
    if (pPlayerObject)
        RebuildWorldForSeason();
    // Reached only when the season has just changed, so a repeated Desolation packet does not
    // sound again.
    if (season == Season::Desolation && gInGame && pPlayerObject)
        SoundManager::PlaySoundAt(kDesolationSound, pPlayerObject->position, 1.0f);
}
