// The link to an optional translation server on this machine. Text in another language than the player's goes to it
// as numbered requests; each reply comes back, in whatever order, to the callback given with its request. The client
// starts the server program unless one runs already, and polls the link from the main loop without ever waiting on it.
#pragma once

#include "text/text_manager.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace LanguageTranslationServer {

// Called with the user data, the value and the prefix of the request, and the reply's text.
using Callback = void (*)(void* pUserData, int32_t value, std::u16string_view prefix, std::u16string_view text);

// Who said the line that waits for its translation. The journal line of the translation names them.
struct Speaker {
    std::string name;
    JournalPrefix prefix = JournalPrefix::None;
};

// Shows the request's text as it came, when the link closes before the reply has come.
using Unanswered = std::function<void(std::u16string_view text)>;

// Once, and only when the link is enabled: starts the server or finds it running, and connects.
void install();
void enable();
// Takes the replies that have come.
void update();
// Ends the server program if this client started it.
void shutdown();
// Gives up after about three seconds, leaving the link without connection.
void connect();

void setUserLanguageCode(std::string_view code);
void setIPAddress(uint32_t address);
void setPort(uint16_t port);
// Kept for the server, though the requests do not carry them.
void setTranslatorName(std::string_view name);
void setNFWMarker(std::string_view marker);
void setTopicalGlossaries(char glossaries);
void setDocumentType(char documentType);

// Whether the code is taken as the language of the next request: not when it is empty or the player's own (whose
// first two letters it shares, whatever their case).
bool setTargetLanguageCode(std::string_view code);

// The request's id, or -1 when it is not sent: the link is down, the language is the player's, or the text is empty.
// The prefix goes before the translation. Should the link close while the request waits, its text goes to
// `unanswered` instead, under the speaker's name in the journal, so the line is not lost.
int32_t requestTranslation(std::u16string_view prefix, std::u16string_view text, Callback callback, void* pUserData,
                           int32_t value, Speaker speaker = {}, Unanswered unanswered = {});

// What is still waiting for a reply is not answered, nor shown as it came, once its user data has gone.
void forgetRequestsFor(const void* pUserData);

namespace Packet {
int32_t generateId();
} // namespace Packet

} // namespace LanguageTranslationServer
