// Declared for their callers, and not built yet.

#include "text/bark_gump.h"

CGump* OpenOwnerlessBark(std::string_view, Hue, int)
{
    return nullptr;
}
