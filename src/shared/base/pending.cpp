// Declared for their callers, and not built yet.

#include "shared/base/gumps_desktop.h"
#include "shared/base/mapgump.h"
#include "shared/base/multcli.h"
#include "shared/base/multcli_login.h"
#include "shared/base/multcli_speech.h"

void ClearPendingDesktop() {}

std::optional<PendingDesktopPlace> TakePendingDesktopPlace(PendingDesktopKind)
{
    return std::nullopt;
}

void CGumpManager::SaveDesktop() {}
void CGumpManager::LoadDesktop() {}
void CGumpManager::UpdatePendingDesktop() {}
void CGumpManager::ApplyPendingDesktop(Serial, CGump*, CGump*) {}

void SendWrestlingDisarm() {}
void SendWrestlingStun() {}
