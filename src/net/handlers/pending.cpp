// Packets that the client accepts and does not act on yet.

#include "net/handlers/commerce.h"
#include "net/handlers/edit_mode.h"
#include "net/handlers/targets.h"

// targets.h
void HandleMapPlot(Packet) {}
void HandleItemListMenu(Packet) {}
void HandleOpenMapGump(Packet) {}
void HandleMultiPlacement(Packet) {}
void HandleTextEntryGump(Packet) {}
void HandleGenericGump(Packet) {}
void HandleTargetObjectList(Packet) {}
void HandleQuestArrow(Packet) {}

// commerce.h
void HandleEndBuy(Packet) {}
void HandleBookPages(Packet) {}
void HandleBulletinBoard(Packet) {}
void HandleBuyList(Packet) {}
void HandleBookHeader(Packet) {}
void HandleSellList(Packet) {}

// edit_mode.h
void HandleEditLongs(Packet) {}
void HandleEditStaticsBlock(Packet) {}
void HandleEditLandBlock(Packet) {}
void HandleEditTileData(Packet) {}
void HandleEditArt(Packet) {}
void HandleEditGroupBlock(Packet) {}
void HandleEditHueGroup(Packet) {}
void HandleEditLong(Packet) {}
void HandleRegionRecord(Packet) {}
void HandleEditModeStub(Packet) {}
void HandleEditMultiData(Packet) {}
void HandleEditSkillsData(Packet) {}
