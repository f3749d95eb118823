// The packets that carry what the player types: speech, answers to prompts, and the conference chat. A language is
// the user's three-letter code.
#pragma once

#include "net/client_sock.h"
#include "net/packet.h"

// An emote goes out in the emote hue and font, any other type in those of speech. Unicode emotes get their asterisks
// here.
OutPacket BuildAsciiSpeech(uint8_t type, std::string_view text);
OutPacket BuildUnicodeSpeech(uint8_t type, std::string_view language, std::u16string_view text);

struct PromptReply {
    Serial serial = 0;
    uint32_t promptId = 0;
    uint32_t type = 0;
};

OutPacket BuildAsciiPromptReply(const PromptReply& reply, std::string_view text);
OutPacket BuildUnicodePromptReply(const PromptReply& reply, std::string_view language, std::u16string_view text);

OutPacket BuildOpenChat(std::u16string_view name = {});
OutPacket BuildChatText(std::string_view language, char16_t command, std::u16string_view text);
