// Feeds any text to the reader of the server's window layouts, and checks that it hands out no more commands than
// the text has braces, each with a keyword that it knows.

#include "ui/generic_gump.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t size)
{
    const std::string_view layout(reinterpret_cast<const char*>(pData), size);
    const std::vector<GenericLayoutCommand> commands = ParseGenericLayout(layout);
    if (commands.size() > static_cast<size_t>(std::count(layout.begin(), layout.end(), '{')))
        std::abort();
    for (const GenericLayoutCommand& command : commands) {
        if (command.command > GenericCommand::XmfHtmlGump)
            std::abort();
    }
    return 0;
}
