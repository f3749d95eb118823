// The skills window: the player's skills in their groups, with their values and locks.
#pragma once

#include "app/core/geometry.h"
#include "app/core/live_object.h"

#include <cstdint>

class CGump;

// The player's skills window, while it is open.
extern Weak<CGump> gSkillGump;

// With 50 empty skills, and not yet linked to a parent.
CGump* NewSkillGump(Point at);

// Ids above 49 are ignored.
void SetSkill(CGump& skills, int id, uint16_t value, uint16_t base, uint8_t lock);

// One line, or all of them for -1.
void RedrawSkillGump(CGump& skills, int line = -1);

// Adds the change in tenths to what the skill has gained or lost, and reports it once that reaches SkillReportDiff.
void ShowSkillChange(int id, uint16_t value);
