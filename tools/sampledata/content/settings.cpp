// The configuration that a new install starts with.

#include "sampledata/kit/contribution.h"

namespace sample {
namespace {

void AddSettings(DataSet& set)
{
    set.AddPlayersFile("zo.cfg", "HdUsage=max\nCacheSize=8\n");
    set.AddFile("login.cfg", "LoginServer=127.0.0.1,7640\n");
}

const Contribution kSettings("settings", AddSettings);

} // namespace
} // namespace sample
