/*
 * Answers the player's speech with speech from the same player, in the ASCII or Unicode form it
 * came in. EchoSpeech sets up both handlers, and Head writes the fields that the two replies share
 * before each adds its own. The speaker is copied into the handlers, so the name stays as it was
 * at the call.
 */
#include "standin/speech.h"

namespace standin {
namespace {

constexpr uint8_t kAsciiSpeechRequest = 0x03;
constexpr uint8_t kUnicodeSpeechRequest = 0xAD;
constexpr uint8_t kAsciiSpeech = 0x1C;
constexpr uint8_t kUnicodeSpeech = 0xAE;

constexpr size_t kNameSize = 30;
constexpr size_t kLanguageSize = 4;

// The request's mode, hue and font, after its id and length.
constexpr size_t kModeAt = 3;
constexpr size_t kHueAt = 4;
constexpr size_t kFontAt = 6;
// The language sits where ASCII text would begin, which puts Unicode text at 8 + 4 = 12.
constexpr size_t kAsciiTextAt = 8;
constexpr size_t kLanguageAt = 8;
constexpr size_t kUnicodeTextAt = 12;

struct Speaker {
    uint32_t serial;
    uint16_t body;
    std::string name;
};

// Must come first on a fresh packet: it appends serial, body, mode, hue and font in their order on
// the wire, and returns the packet for the rest.
Make& Head(Make& packet, const Speaker& speaker, const Received& request)
{
    return packet.u32(speaker.serial)
        .u16(speaker.body)
        .u8(request.u8(kModeAt))
        .u16(request.u16(kHueAt))
        .u16(request.u16(kFontAt));
}

} // namespace

void EchoSpeech(Server& server, uint32_t player, uint16_t body, std::string name)
{
    const Speaker speaker{.serial = player, .body = body, .name = std::move(name)};
    server.On(kAsciiSpeechRequest, [&server, speaker](const Received& request) {
        Make said(kAsciiSpeech);
        Head(said, speaker, request).text(speaker.name, kNameSize).text(request.text(kAsciiTextAt));
        server.Send(said);
    });
    server.On(kUnicodeSpeechRequest, [&server, speaker](const Received& request) {
        Make said(kUnicodeSpeech);
        Head(said, speaker, request)
            .text(request.text(kLanguageAt, kLanguageSize - 1), kLanguageSize)
            .text(speaker.name, kNameSize)
            .unicode(request.unicode(kUnicodeTextAt));
        server.Send(said);
    });
}

} // namespace standin
