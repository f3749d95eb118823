// Declared for their callers, and not built yet.

#include "windows/character/party.h"
#include "windows/character/party_chat_gump.h"
#include "windows/character/skill_groups.h"
#include "windows/character/skill_gump.h"
#include "windows/character/skill_names.h"

Weak<CGump> gPartyChatGump;

void LoadSkillGroups() {}

void SendPartyAddMember(Serial) {}
void SendPartyRemoveMember(Serial) {}
void SendPartyTellMember(Serial, std::u16string_view) {}
void SendPartyMessage(std::u16string_view) {}
void SendPartyAccept() {}
void SendPartyDecline() {}

Weak<CGump> gPartyGump;
void OpenPartyGump() {}
void OpenPartyChatGump() {}

void SetPartyMemberName(Serial, std::string_view) {}

Weak<CGump> gSkillGump;

CGump* NewSkillGump(Point)
{
    return nullptr;
}

void SetSkill(CGump&, int, uint16_t, uint16_t, uint8_t) {}
void RedrawSkillGump(CGump&, int) {}
void ShowSkillChange(int, uint16_t) {}
