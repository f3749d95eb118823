// What the player says comes back as the server's speech of the player, so that it stands over their head and goes
// into their journal as it would on a real shard.
#pragma once

#include "standin/server.h"

#include <functional>
#include <string>

namespace standin {

struct Speaker {
    uint32_t serial = 0;
    uint16_t body = 0;
    std::function<std::string()> name; // of the character in the world now
};

// Answers both kinds of speech, each in its own kind, with the mode, hue and font it came with.
void EchoSpeech(Server& server, const Speaker& speaker);

} // namespace standin
