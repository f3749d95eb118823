// Declared for their callers, and not built yet.

#include "app/game_state.h"
#include "shared/base/mapgump.h"
#include "shared/base/multcli.h"
#include "shared/base/multcli_login.h"
#include "shared/base/multcli_speech.h"
#include "windows/character/skill_groups.h"

void SendWrestlingDisarm() {}
void SendWrestlingStun() {}
void SendQuestArrowClick(uint8_t) {}
