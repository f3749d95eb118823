// Status, skills and combat.
#pragma once

#include "net/packet.h"

void HandleStatusInfo(Packet packet);
void HandleFollow(Packet packet);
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
