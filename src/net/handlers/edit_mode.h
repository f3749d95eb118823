// Edit mode and the data that the server sends for it.
#pragma once

#include "net/packet.h"

void HandleEditLongs(Packet packet);
void HandleEditStaticsBlock(Packet packet);
void HandleEditLandBlock(Packet packet);
void HandleEditTileData(Packet packet);
void HandleEditArt(Packet packet);
void HandleEditGroupBlock(Packet packet);
void HandleEditHueGroup(Packet packet);
void HandleEditLong(Packet packet);
void HandleRegionRecord(Packet packet);
void HandleEditModeStub(Packet packet);
void HandleEditMultiData(Packet packet);
void HandleEditSkillsData(Packet packet);

struct RegionRecord;

// Every field of a region record that came from the server, for a caller that wants it.
RegionRecord ReadRegionRecord(Packet packet);
