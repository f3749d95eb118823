// Each character's profile: the stand-in answers a request with a title, the owner's text and a line of its own,
// and keeps what the owner sends back for the next request.
#pragma once

#include "standin/server.h"

namespace standin {

void ServeProfiles(Server& server);

} // namespace standin
