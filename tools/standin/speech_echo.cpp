/*
 * Turns each speech request into speech by the given speaker, keeping its form, mode, hue and
 * font. SpokenBy starts the reply with the common fields; the handlers add the language where
 * there is one, then the name and the text. The name is asked for again at each echo, so a change
 * of character shows without a new call to EchoSpeech.
 */
#include "standin/speech_echo.h"

namespace standin {
namespace {

constexpr uint8_t kAsciiSpeechRequest = 0x03;
constexpr uint8_t kUnicodeSpeechRequest = 0xAD;
constexpr uint8_t kAsciiSpeech = 0x1C;
constexpr uint8_t kUnicodeSpeech = 0xAE;
constexpr size_t kNameSize = 30;
constexpr size_t kLanguageSize = 4;

// Both requests begin with the mode, the hue and the font.
constexpr size_t kModeAt = 3;
constexpr size_t kHueAt = 4;
constexpr size_t kFontAt = 6;
constexpr size_t kAsciiTextAt = 8;
constexpr size_t kLanguageAt = 8;
constexpr size_t kUnicodeTextAt = 12;

// Returns an unfinished packet: the caller must go on with the language or the name, since the
// fields are laid down in the order they are written.
Make SpokenBy(uint8_t id, const Speaker& speaker, const Received& request)
{
    Make packet(id);
    packet.u32(speaker.serial).u16(speaker.body).u8(request.u8(kModeAt)).u16(request.u16(kHueAt));
    packet.u16(request.u16(kFontAt));
    return packet;
}

} // namespace

void EchoSpeech(Server& server, const Speaker& speaker)
{
    server.On(kAsciiSpeechRequest, [&server, speaker](const Received& request) {
        Make echo = SpokenBy(kAsciiSpeech, speaker, request);
        // The speaker's name function must be set, as calling an empty std::function throws.
        server.Send(echo.text(speaker.name(), kNameSize).text(request.text(kAsciiTextAt)));
    });
    server.On(kUnicodeSpeechRequest, [&server, speaker](const Received& request) {
        Make echo = SpokenBy(kUnicodeSpeech, speaker, request);
        // Unicode speech carries the language before the name; ASCII speech goes straight to the
        // name.
        echo.text(request.text(kLanguageAt, kLanguageSize), kLanguageSize).text(speaker.name(), kNameSize);
        server.Send(echo.unicode(request.unicode(kUnicodeTextAt)));
    });
}

} // namespace standin
