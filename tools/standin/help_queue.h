// A call for help is answered with the call as the game masters' queue shows it, so that the client's help-queue box,
// and its command menu, can be seen in the sample town.
#pragma once

#include "standin/server.h"
#include "standin/world.h"

#include <functional>
#include <string>

namespace standin {

struct Caller {
    uint32_t serial = 0;
    uint32_t account = 0;
    std::function<std::string()> name;
    std::function<Place()> where;
};

void AnswerHelpRequests(Server& server, Caller caller);

} // namespace standin
