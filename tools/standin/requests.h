// What the town asks of a player: a spoken word brings a target cursor ("target", "ground"), a house to place
// ("house"), a text menu ("menu"), a picture menu ("pictures"), the notice board, a window of the stand-in's own
// layout with several pages ("notice"), and a query for a name or a number ("name", "number"). Each answer is told
// back to the player as a line of the system's.
#pragma once

#include "standin/server.h"

#include <string>
#include <vector>

namespace standin {

// The notice board's layout and its texts, as the stand-in sends them.
extern const char kNoticeLayout[];
std::vector<std::u16string> NoticeTexts();
Make NoticeWindow(uint32_t serial, uint32_t gumpId);

void ServeRequests(Server& server);

} // namespace standin
