// Declared for their callers, and not built yet.

#include "shared/base/gumps_desktop.h"

#include "app/game_state.h"
#include "shared/base/mapgump.h"
#include "shared/base/multcli.h"
#include "shared/base/multcli_login.h"
#include "shared/base/multcli_speech.h"
#include "windows/character/skill_groups.h"

void ClearPendingDesktop() {}

std::optional<PendingDesktopPlace> TakePendingDesktopPlace(PendingDesktopKind)
{
    return std::nullopt;
}

// Of what is saved with the desktop, only the skill groups are written so far.
void CGumpManager::SaveDesktop()
{
    if (gWorldEntered)
        SaveSkillGroups();
}

void CGumpManager::LoadDesktop() {}
void CGumpManager::UpdatePendingDesktop() {}
void CGumpManager::ApplyPendingDesktop(Serial, CGump*, CGump*) {}
