// Speech, messages and prompts: the packets that bring text from the server, and where each line is shown.
#pragma once

#include "net/packet.h"

class CGump;
class CObj;

#include <optional>
#include <string>
#include <vector>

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

constexpr Serial kSystemSpeaker = 0xFFFFFFFF;

// Who speaks, and how.
struct SpeechHeader {
    Serial serial = 0;
    Graphic graphic = 0;
    uint8_t type = 0;
    Hue hue = 0;
    uint16_t font = 0;
    std::string name;

    bool operator==(const SpeechHeader&) const = default;
};

struct AsciiSpeech {
    SpeechHeader header;
    std::string text;
};

struct UnicodeSpeech {
    SpeechHeader header;
    std::string language; // three letters
    std::u16string text;
};

// Each is empty for a packet whose fields overrun its length.
std::optional<AsciiSpeech> ReadAsciiSpeech(Packet packet);
std::optional<UnicodeSpeech> ReadUnicodeSpeech(Packet packet);
std::optional<UnicodeSpeech> ReadLocalizedMessage(Packet packet);

// A tip or notice as the tips window shows it.
std::vector<std::string> TipLines(std::string_view text);

enum class SpeechRoute {
    Nothing,
    SystemLine,
    Label,        // over the object, in the window that shows it, behind "You see: "
    ReplaceBarks, // over the object, in place of its other texts
    LastBark,     // over the object, flagged as the last
    Bark,         // over the object
};

SpeechRoute RouteAsciiSpeech(Serial serial, uint8_t type);
SpeechRoute RouteUnicodeSpeech(Serial serial, uint8_t type);

void ShowAsciiSpeech(const SpeechHeader& header, std::string text);
void ShowUnicodeSpeech(const UnicodeSpeech& line);
void ShowUnicodeSystemMessage(Hue hue, int font, std::u16string_view text, std::string_view language);

// A new text over the object, after its oldest ones beyond two have gone, or after all but the persistent ones.
void ShowUnicodeSpeechOverObject(CObj& object, std::u16string_view text, Hue hue, int font, std::string_view language,
                                 CGump* pAttachedTo);
void ReplaceUnicodeSpeechOverObject(CObj& object, std::u16string_view text, Hue hue, int font,
                                    std::string_view language, CGump* pAttachedTo);

// Masks obscene words in place, and leaves every character outside them as it was.
void FilterUnicodeSpeech(std::u16string& text);
