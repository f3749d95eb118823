// Declared for their callers, and not built yet.

#include "shared/base/gumps_desktop.h"
#include "shared/base/mapgump.h"
#include "shared/base/multcli.h"
#include "shared/base/multcli_login.h"
#include "shared/base/multcli_speech.h"

void ClearPendingDesktop() {}

void CGumpManager::SaveDesktop() {}
void CGumpManager::LoadDesktop() {}
void CGumpManager::UpdatePendingDesktop() {}

int FindSlashCommand(std::string_view)
{
    return -1;
}

void SendWrestlingDisarm() {}
void SendWrestlingStun() {}
