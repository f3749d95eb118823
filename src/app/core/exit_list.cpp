#include "app/core/exit_list.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

bool shutdownSequenceStarted = false;
bool gTearingDown = false;

namespace {

std::vector<ExitHandler> gExitList;

} // namespace

void AtExit(ExitHandler handler)
{
    gExitList.push_back(handler);
}

std::span<const ExitHandler> PendingExitHandlers()
{
    return gExitList;
}

void RunExitList()
{
    while (!gExitList.empty()) {
        const ExitHandler handler = gExitList.back();
        gExitList.pop_back();
        handler();
    }
}

void ExitProgram(int exitCode)
{
    gTearingDown = true;
    RunExitList();
    AbandonProgram(exitCode);
}

void AbandonProgram(int exitCode)
{
    // Static objects are left standing: the caller may be deep inside one of them.
    std::fflush(nullptr);
    std::_Exit(exitCode);
}
