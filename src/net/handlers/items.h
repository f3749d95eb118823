// Containers and their contents, equipment, and the end of a drag.
#pragma once

#include "net/packet.h"

void HandleOpenContainer(Packet packet);
void HandleAddItemToContainer(Packet packet);
void HandlePickUpRejected(Packet packet);
void HandleDragEndAt(Packet packet);
void HandleDragEnd(Packet packet);
void HandleEquipItem(Packet packet);
void HandleContainerContents(Packet packet);
void HandleOpenPaperdoll(Packet packet);
void HandleDyeWindow(Packet packet);
