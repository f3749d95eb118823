// Declared for their callers, and not built yet.

#include "windows/character/paperdoll_gump.h"
#include "windows/character/party.h"
#include "windows/character/party_chat_gump.h"
#include "windows/character/profile_gump.h"
#include "windows/character/skill_groups.h"
#include "windows/character/skill_names.h"
#include "windows/character/status_gump.h"
#include "windows/character/target_gump.h"

CGump* NewStatusGump(CObj&, bool)
{
    return nullptr;
}

void RedrawStatusGump(CGump&) {}
void RememberDraggedStatus(CObj&, CGump&) {}

std::optional<Rect> SnapGroupCorners(const CGump&)
{
    return std::nullopt;
}

CGump* NewPaperdollGump(Point, CObj&, Size)
{
    return nullptr;
}

Weak<CGump> gPartyChatGump;

void LoadSkillGroups() {}

void LoadSkillNames() {}
void ShowWarModeOnPaperdoll(CGump&, bool) {}

void InvalidatePaperdoll(CGump&) {}
void ClearParty() {}

bool IsPartyMember(Serial)
{
    return false;
}
void CloseTargetGump(int) {}

std::string_view SkillName(int)
{
    return {};
}

Weak<CGump> gPartyGump;
void OpenPartyGump() {}
void OpenPartyChatGump() {}

void OpenTargetGump(CMobile&) {}

void ShowProfile(const ReceivedProfile&) {}
