/*
 * Builds the packets of typed text: speech, replies to prompts and chat. BeginSpeech and
 * BeginPromptReply write the head that the ASCII and the Unicode form have in common, and the
 * builder appends the language, where there is one, and the text. The hue and font of speech are
 * not arguments but globals, read at the moment of building.
 */
#include "net/builders_speech.h"

#include "net/builders_shared.h"
#include "shared/base/multcli.h"

namespace {

constexpr uint8_t kEmoteType = 2;
constexpr size_t kLanguageFieldSize = 4;
constexpr size_t kChatNameLength = 30;

OutPacket BeginSpeech(PacketId id, uint8_t type)
{
    OutPacket packet = PacketWithByte(id, type);
    PacketAddShort(packet, type == kEmoteType ? gEmoteHue : gSpeechHue);
    PacketAddShort(packet, type == kEmoteType ? gEmoteFont : gSpeechFont);
    return packet;
}

OutPacket BeginPromptReply(PacketId id, const PromptReply& reply)
{
    OutPacket packet = PacketWithLong(id, reply.serial);
    PacketAddLong(packet, reply.promptId);
    PacketAddLong(packet, reply.type);
    return packet;
}

} // namespace

OutPacket BuildAsciiSpeech(uint8_t type, std::string_view text)
{
    OutPacket packet = BeginSpeech(PacketId::AsciiSpeechRequest, type);
    PacketAddString(packet, text);
    return packet;
}

OutPacket BuildUnicodeSpeech(uint8_t type, std::string_view language, std::u16string_view text)
{
    // For other types the mark is empty and adds no characters. The emote "bows" becomes "*bows*";
    // the closing mark goes through PacketAddUnicodeString, which also ends the whole text with
    // its zero, so that call is needed even when the mark is empty.
    const std::u16string_view mark = type == kEmoteType ? u"*" : u"";
    OutPacket packet = BeginSpeech(PacketId::UnicodeSpeechRequest, type);
    PacketAddText(packet, language, kLanguageFieldSize);
    PacketAddUnicodeChars(packet, mark);
    PacketAddUnicodeChars(packet, text);
    PacketAddUnicodeString(packet, mark);
    return packet;
}

OutPacket BuildAsciiPromptReply(const PromptReply& reply, std::string_view text)
{
    OutPacket packet = BeginPromptReply(PacketId::AsciiPromptReply, reply);
    PacketAddString(packet, text);
    return packet;
}

OutPacket BuildUnicodePromptReply(const PromptReply& reply, std::string_view language, std::u16string_view text)
{
    OutPacket packet = BeginPromptReply(PacketId::UnicodePromptReply, reply);
    PacketAddText(packet, language, kLanguageFieldSize);
    // The server reads this text in little-endian order, unlike every other.
    for (const char16_t c : text) {
        // Low byte first: 0x0416 goes as 0x16, 0x04. No terminating zero follows the last
        // character.
        PacketAddByte(packet, c);
        PacketAddByte(packet, c >> 8);
    }
    return packet;
}

OutPacket BuildOpenChat(std::u16string_view name)
{
    std::u16string field(name);
    // Makes the name exactly 30 units long: a shorter one is filled up with zeros, an empty one is
    // all zeros, and a longer one loses its end.
    field.resize(kChatNameLength);
    OutPacket packet = PacketWithByte(PacketId::OpenChat, 0);
    PacketAddUnicodeString(packet, field);
    return packet;
}

OutPacket BuildChatText(std::string_view language, char16_t command, std::u16string_view text)
{
    OutPacket packet = PacketBegin(PacketId::ChatText);
    PacketAddText(packet, language, kLanguageFieldSize);
    PacketAddShort(packet, command);
    PacketAddUnicodeString(packet, text);
    return packet;
}
