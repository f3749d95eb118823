// Speech, messages and prompts.
#pragma once

#include "net/packet.h"

void HandleAsciiSpeech(Packet packet);
void HandleSignGump(Packet packet);
void HandleNameResponse(Packet packet);
void HandleAsciiPrompt(Packet packet);
void HandleOpenWebPage(Packet packet);
void HandleTipWindow(Packet packet);
void HandleUnicodeSpeech(Packet packet);
void HandlePopupHelpText(Packet packet);
void HandleLocalizedMessage(Packet packet);
void HandleUnicodePrompt(Packet packet);
