// The macro that a new install starts with: Alt+C opens the conference chat.

#include "sampledata/kit/contribution.h"

namespace sample {
namespace {

void AddChatMacro(DataSet& set)
{
    set.AddPlayersFile("macros.txt", "C 0 1 0\nOpen Chat\n########\n");
}

const Contribution kChatMacro("chat_macro", AddChatMacro);

} // namespace
} // namespace sample
