// The owner of every world object that the server describes. Packet handlers create, move and fill objects through it;
// the game area picks, uses and lifts them; the tick steps them.
#pragma once

#include "world/player.h"

#include <string>

// A hue as the server gives it, made one that the hue table has.
Hue NormalizeHue(Hue hue);

// A graphic from here on names a multi.
constexpr Graphic kFirstMultiGraphic = 0x4000;

struct ObjectUpdate {
    Serial serial = 0;
    Graphic graphic = 0;
    int8_t frameOffset = 0;
    uint16_t amount = 0;
    Location at = {};
    uint8_t direction = 0;
    Hue hue = 0;
    uint8_t statusFlags = 0;
};

struct ContainerEntry {
    Serial serial = 0;
    Graphic graphic = 0;
    int8_t frameOffset = 0;
    uint16_t amount = 0;
    Point at = {};
    Serial container = 0;
    Hue hue = 0;
};

// The item picked up last, with all that is needed to put it back.
extern Serial gDragItemSerial;
extern Graphic gDragItemGraphic;
extern int8_t gDragItemGraphicInc;
extern Hue gDragItemHue;
extern uint16_t gDragItemAmount;
extern uint8_t gDragItemStatusFlags;
extern uint32_t gDragItemTileFlags;
extern Location gDragItemPosition;
// The holder is kept by serial, so that a container that is closed and opened again is still found.
extern Serial gDragItemContainer;
extern Serial gDragItemWearer;
extern int gDragItemLayer;
extern bool gDragInProgress;
extern Weak<CGump> gDragGump;

extern Serial gLastUsedSerial;
extern Graphic gLastUsedGraphic;

namespace CObjectManager {

void startup();
void shutdown();

// Creates or updates one object.
void HandleMove(ObjectUpdate update);
void AddContainerItem(const ContainerEntry& entry);

// A corpse, a map, a container or a plain item, as the graphic says. It is not placed yet.
CDynamicObj* CreateItem(Serial serial, Graphic graphic, int8_t frameOffset);

CDynamicObj* FindObject(Serial serial);

// The newest object on the ground whose height covers the place.
CObj* FindObjectAt(Location at);

// The front-most one under a point of the game area.
CObj* GetObjAtScreenLoc(Point at);

// Once a tick: steps the mobiles and the animated items, and drops what has left the range.
void UpdateMovement();

// Releases an object that has left the range. A party member is only taken out of the world.
void DropOutOfRange(CDynamicObj& object);

void IdleAnimation(CMobile& mobile);
void FaceOpponent();

// Everything but the player, who is taken out of the world and undressed.
void ReleaseAll();

void UseItem(CObj& object);
void ShowObjectName(CObj& object);

// Picks the item up, which releases it; a stack without an amount asks for one first.
void GetObject(CDynamicObj& item, int amount = 0);

// The overhead texts of an item that the server deletes come back with it, if it returns within a few seconds.
void KeepBarks(const CDynamicObj& object);
void RestoreBarks(CDynamicObj& object);
void AgeKeptBarks();

} // namespace CObjectManager

inline CMobile* FindMobile(Serial serial)
{
    return AsMobile(CObjectManager::FindObject(serial));
}

inline CContainerObj* FindContainer(Serial serial)
{
    return AsContainer(CObjectManager::FindObject(serial));
}

// Overwrite each word of the obscenity list with signs.
void MaskObsceneWords(std::string& text);
void MaskObsceneWordsW(std::u16string& text);

// Mobiles that carry a mark. Nothing marks one at present.
void InitMarkedObjects();
bool FindMarkedObject(const CMobile& mobile);
void UnmarkObject(CMobile& mobile);
void ClearMarkedObjects();
