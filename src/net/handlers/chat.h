// Chat, profiles, the help queue, the messenger and the feature flags.
#pragma once

#include "net/packet.h"

// The mobile of the help queue's current entry; 0 for none.
inline Serial gHelpQueueSerial = 0;

void HandleChatMessage(Packet packet);
void HandleChatText(Packet packet);
void HandleChatOpenReply(Packet packet);
void HandleProfile(Packet packet);
void HandleFeatureFlags(Packet packet);
void HandleMessengerContact(Packet packet);
void HandleGMHelpQueue(Packet packet);
