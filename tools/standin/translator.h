// A stand-in for the translation server, for one client at a time on 127.0.0.1. It keeps each request that comes and
// answers only when told, so a test chooses the order of the replies. Like the game stand-in it never blocks and has
// no thread: the test polls it.
#pragma once

#include "standin/server.h"

#include <string>

namespace standin {

struct TranslationAsked {
    uint32_t id = 0;
    uint32_t from = 0; // the third letter of the language's code times 65536, plus the language's number
    uint32_t to = 0;
    std::u16string text;
};

class Translator {
public:
    Translator();
    Translator(const Translator&) = delete;
    Translator& operator=(const Translator&) = delete;

    // Empty when it listens.
    const std::string& failure() const { return failure_; }
    uint16_t port() const { return listener_.localEndpoint().port; }

    // Accepts a connection in place of the old one, and reads the requests on it.
    void Poll();
    bool connected() const { return connection_.isOpen(); }
    void HangUp() { connection_.Close(); }
    const std::vector<TranslationAsked>& requests() const { return requests_; }

    // The reply's bytes, to send whole or in pieces.
    static Data Reply(uint32_t id, std::u16string_view text);
    void Answer(uint32_t id, std::u16string_view text) { SendRaw(Reply(id, text)); }
    void SendRaw(DataView bytes);

private:
    std::string failure_;
    platform::Socket listener_;
    platform::Socket connection_;
    Data incoming_;
    std::vector<TranslationAsked> requests_;
};

} // namespace standin
