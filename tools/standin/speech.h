// What the player says comes back from the stand-in as a server sends it round: over the player's head, in the mode,
// hue and font that the player asked for, in the form it was said in.
#pragma once

#include "standin/server.h"

#include <string>

namespace standin {

void EchoSpeech(Server& server, uint32_t player, uint16_t body, std::string name);

} // namespace standin
