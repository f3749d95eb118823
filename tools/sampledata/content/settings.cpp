// The configuration that a new install starts with.

#include "sampledata/kit/contribution.h"

namespace sample {
namespace {

void AddSettings(DataSet& set)
{
    // The profile's texts are written light, to read on the slate scroll that it shares with the journal.
    set.AddPlayersFile("zo.cfg", "HdUsage=max\nCacheSize=8\nProfileColor1=#C8D4E8\nProfileColor2=#F4E8C4\n");
    set.AddFile("login.cfg", "LoginServer=127.0.0.1,7640\n");
}

const Contribution kSettings("settings", AddSettings);

} // namespace
} // namespace sample
