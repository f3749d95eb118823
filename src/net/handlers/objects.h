// What the server says of the things and beings in the world, and of the player's steps.
#pragma once

#include "net/packet.h"

void HandleWorldItem(Packet packet);
void HandleDeleteObject(Packet packet);
void HandlePlayerUpdate(Packet packet);
void HandleMoveReject(Packet packet);
void HandleMoveAck(Packet packet);
void HandlePathfind(Packet packet);
void HandleMobileAnimation(Packet packet);
void HandleServerChange(Packet packet);
void HandleUpdateMobile(Packet packet);
void HandleDrawMobile(Packet packet);
void HandleCorpseEquipment(Packet packet);
void HandlePlayerMove(Packet packet);
void HandleDeathAnimation(Packet packet);
void HandleMarkObject(Packet packet);
