// What the stand-in does when it runs as a program: the answers that it gives a player. A test that wants them too
// puts a Host on its Server, and may then replace single handlers.
#pragma once

#include "standin/server.h"

namespace standin {

class Host {
public:
    explicit Host(Server& server);
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

private:
    Server& server_;
};

} // namespace standin
