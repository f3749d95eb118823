/*
 * Looks up the machine's own host name and takes the first address, or 0 on failure.
 */
#include "platform/sockets.h"

#include <unistd.h>

uint32_t platform::LocalAddress()
{
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0)
        return 0;
    const std::vector<uint32_t> addresses = ResolveHost(name);
    return addresses.empty() ? 0 : addresses.front();
}
