// Packets that the client accepts and does not act on yet.

#include "net/handlers/commerce.h"
#include "net/handlers/edit_mode.h"
#include "net/handlers/effects.h"
#include "net/handlers/general.h"
#include "net/handlers/items.h"
#include "net/handlers/status.h"
#include "net/handlers/targets.h"

// items.h
void HandleOpenContainer(Packet) {}
void HandleAddItemToContainer(Packet) {}
void HandlePickUpRejected(Packet) {}
void HandleDragEndAt(Packet) {}
void HandleDragEnd(Packet) {}
void HandleEquipItem(Packet) {}
void HandleContainerContents(Packet) {}
void HandleOpenPaperdoll(Packet) {}
void HandleDyeWindow(Packet) {}

// status.h
void HandleStatusInfo(Packet) {}
void HandleFollow(Packet) {}
void HandleDeathStatus(Packet) {}
void HandleMobileAttributes(Packet) {}
void HandleCombatNotice(Packet) {}
void HandleAttackTargetSet(Packet) {}
void HandleAttackTargetClear(Packet) {}
void HandleGroupNotice(Packet) {}
void HandleSkills(Packet) {}
void HandleWarMode(Packet) {}
void HandleHitsUpdate(Packet) {}
void HandleManaUpdate(Packet) {}
void HandleStaminaUpdate(Packet) {}
void HandleAttackHighlight(Packet) {}
void SetSkillGumpRequested(bool) {}

// effects.h
void HandleDragEffect(Packet) {}
void HandlePersonalLight(Packet) {}
void HandleGlobalLight(Packet) {}
void HandlePlaySound(Packet) {}
void HandleGameTime(Packet) {}
void HandleWeather(Packet) {}
void HandlePlayMusic(Packet) {}
void HandleGraphicEffect(Packet) {}
void HandleSequence(Packet) {}
void HandleSeasonChange(Packet) {}
void HandleHuedGraphicEffect(Packet) {}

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
void HandleSecureTrade(Packet) {}
void HandleBulletinBoard(Packet) {}
void HandleBuyList(Packet) {}
void HandleBookHeader(Packet) {}
void HandleSellList(Packet) {}

// general.h
void HandleGeneralCommand(Packet) {}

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
