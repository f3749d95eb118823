// Declared for their callers, and not built yet.

#include "windows/character/paperdoll_gump.h"
#include "windows/character/party.h"
#include "windows/character/party_chat_gump.h"
#include "windows/character/skill_groups.h"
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

void ShowWarModeOnPaperdoll(CGump&, bool) {}

void InvalidatePaperdoll(CGump&) {}
void SendPartyAddMember(Serial) {}
void SendPartyRemoveMember(Serial) {}
void SendPartyTellMember(Serial, std::u16string_view) {}
void SendPartyMessage(std::u16string_view) {}
void SendPartyAccept() {}
void SendPartyDecline() {}
void SetPaperdollTitle(CGump&, std::string_view, uint8_t) {}
void SetPaperdollDropHighlight(CGump&, int) {}

int GetPaperdollLayerAt(const CGump&, Point, bool)
{
    return -1;
}
void CloseTargetGump(int) {}

Weak<CGump> gPartyGump;
void OpenPartyGump() {}
void OpenPartyChatGump() {}

void OpenTargetGump(CMobile&) {}
