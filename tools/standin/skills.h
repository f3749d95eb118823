// The player's skills: the stand-in lists them when the client asks, takes each new lock and answers with the skill
// as it now stands, and lets a used skill rise by a tenth, so that the client can report the change.
#pragma once

#include "standin/server.h"

namespace standin {

void ServeSkills(Server& server);

} // namespace standin
