// Chat, profiles, the help queue, the messenger and the feature flags.
#pragma once

#include "net/packet.h"

void HandleChatMessage(Packet packet);
void HandleChatText(Packet packet);
void HandleChatOpenReply(Packet packet);
void HandleProfile(Packet packet);
void HandleFeatureFlags(Packet packet);
void HandleMessengerContact(Packet packet);
void HandleGMHelpQueue(Packet packet);
