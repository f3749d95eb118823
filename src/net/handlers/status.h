// Status, skills and combat.
#pragma once

#include "net/packet.h"

#include <array>
#include <string>

// What the status packets tell of a mobile; a status window keeps a copy of its own. The values that only the long
// form of the packet carries stay 0 when it is short.
struct StatusInfo {
    static constexpr size_t kNameLength = 30;

    Serial serial = 0;
    std::string name;
    uint8_t sex = 0; // 0 male, else female
    uint16_t strength = 0;
    uint16_t dexterity = 0;
    uint16_t intelligence = 0;
    uint16_t hits = 0;
    uint16_t maxHits = 0;
    uint16_t stamina = 0;
    uint16_t maxStamina = 0;
    uint16_t mana = 0;
    uint16_t maxMana = 0;
    uint32_t gold = 0;
    uint16_t armour = 0;
    uint16_t weight = 0;
};

// The mobile that the player is attacking; 0 for none.
inline Serial gAttackTargetSerial = 0;

// The one that the last combat notice named.
inline Serial gCombatOpponentSerial = 0;

// Whether the server has the player following someone.
inline bool gFollowing = false;

// The player's gold, from the last long status packet.
inline uint32_t gPlayerGold = 0;

// The player's skills by id, 0 to 49: the value with what modifies it, the value without, in tenths, and the lock.
constexpr int kSkillSlots = 50;
inline std::array<uint16_t, kSkillSlots> gSkillValues{};
inline std::array<uint16_t, kSkillSlots> gSkillRealValues{};
inline std::array<uint8_t, kSkillSlots> gSkillLocks{};

// The names of the skills as the server announces them, with a flag byte each.
constexpr size_t kSkillNameSize = 80;
struct AnnouncedSkill {
    uint8_t flag = 0;
    std::string name; // at most kSkillNameSize - 1 characters
};
inline std::array<AnnouncedSkill, kSkillSlots> gAnnouncedSkills{};
inline int gAnnouncedSkillCount = 0;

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

// Whether the next skills packet opens the skills window.
void SetSkillGumpRequested(bool requested);
bool IsSkillGumpRequested();
