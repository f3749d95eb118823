// The groups into which the player has sorted the skills.
#pragma once

void LoadSkillGroups();
