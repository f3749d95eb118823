// Declared for their callers, and not built yet.

#include "windows/character/party.h"
#include "windows/character/party_chat_gump.h"

Weak<CGump> gPartyChatGump;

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
