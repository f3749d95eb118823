// The ways the program ends, and the list of shutdowns that runs when it does.
#pragma once

#include <span>

// Set by the first handler of the exit list.
extern bool shutdownSequenceStarted;

// Set while many objects go at once: when the program ends, and while a parent deletes its children. It suppresses
// redraws and packets; objects still unlink themselves and clear the pointers to them.
extern bool gTearingDown;

// Sets gTearingDown for a scope, and then gives it back the value it had.
class TearDownScope {
public:
    TearDownScope() { gTearingDown = true; }
    TearDownScope(const TearDownScope&) = delete;
    TearDownScope& operator=(const TearDownScope&) = delete;
    ~TearDownScope() { gTearingDown = before_; }

private:
    bool before_ = gTearingDown;
};

using ExitHandler = void (*)();
void AtExit(ExitHandler handler);

// The handlers still to run, in the order in which they were registered.
std::span<const ExitHandler> PendingExitHandlers();

// Runs the handlers, the last registered first. Each runs once, also when one of them ends the program.
void RunExitList();

// Runs the exit list and ends the process.
[[noreturn]] void ExitProgram(int exitCode);

// Ends the process without the exit list.
[[noreturn]] void AbandonProgram(int exitCode);
