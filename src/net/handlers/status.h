// Status, skills and combat.
#pragma once

#include "net/packet.h"

// The mobile that the player is attacking; 0 for none.
inline Serial gAttackTargetSerial = 0;

// The one that the last combat notice named.
inline Serial gCombatOpponentSerial = 0;

void HandleStatusInfo(Packet packet);
void HandleFollow(Packet packet);

// The mobile that the player follows; 0 for none.
inline Serial gFollowSerial = 0;
void HandleDeathStatus(Packet packet);
void HandleMobileAttributes(Packet packet);
void HandleCombatNotice(Packet packet);
void HandleAttackTargetSet(Packet packet);
void HandleAttackTargetClear(Packet packet);
void HandleGroupNotice(Packet packet);
void HandleSkills(Packet packet);
void HandleWarMode(Packet packet);
void HandleHitsUpdate(Packet packet);
void HandleManaUpdate(Packet packet);
void HandleStaminaUpdate(Packet packet);
void HandleAttackHighlight(Packet packet);

// Whether the next skills packet opens the skills window.
void SetSkillGumpRequested(bool requested);
