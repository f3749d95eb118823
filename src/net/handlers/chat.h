// Chat, profiles, the help queue, the messenger and the feature flags.
#pragma once

#include "net/packet.h"

#include <string>

// The mobile of the help queue's current entry; 0 for none.
inline Serial gHelpQueueSerial = 0;

// A call to the game masters, as the help queue showed it last.
struct HelpQueueEntry {
    static constexpr uint32_t kOffline = 0xFFFFFFFF;

    uint32_t id = 0;
    Serial customer = 0;
    uint32_t account = 0;
    uint32_t online = kOffline;
    std::string name;
    std::string region;
    uint32_t callTime = 0; // seconds
    uint16_t map = 0;
    uint32_t x = 0;
    uint32_t y = 0;
    int32_t z = 0;
    uint32_t volume = 0;
    uint32_t rank = 0;
    uint32_t priority = 0;
    uint32_t type = 0;
    std::string language;
    std::u16string text;
};
inline HelpQueueEntry gHelpQueueEntry;

// The help queue box's text: the entry as HTML.
std::u16string HelpQueueHtml(const HelpQueueEntry& entry);
// "1h 2m 5s"; hours only above an hour, minutes only above a minute.
std::string HelpQueueCallTime(uint32_t seconds);

void HandleChatMessage(Packet packet);
void HandleChatText(Packet packet);
void HandleChatOpenReply(Packet packet);
void HandleProfile(Packet packet);
void HandleFeatureFlags(Packet packet);
void HandleMessengerContact(Packet packet);
void HandleGMHelpQueue(Packet packet);
