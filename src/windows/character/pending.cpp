// Declared for their callers, and not built yet.

#include "windows/character/skill_groups.h"
#include "windows/character/skill_gump.h"
#include "windows/character/skill_names.h"

void LoadSkillGroups() {}

Weak<CGump> gSkillGump;

CGump* NewSkillGump(Point)
{
    return nullptr;
}

void SetSkill(CGump&, int, uint16_t, uint16_t, uint8_t) {}
void RedrawSkillGump(CGump&, int) {}
void ShowSkillChange(int, uint16_t) {}
