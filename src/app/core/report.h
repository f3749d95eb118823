// The report log, through which every component tells of its start, its stop and its failed checks. Only a fatal
// report is ever shown; the log file is created and stays empty. The log also numbers the clients on one machine.
#pragma once

#include <cstdarg>

namespace ZOReport {

void start();
void stop();

// 0 for the first client that runs, 1 for one started beside it.
int getInstanceNumber();

// Shows the text in a box and ends the program with exit code 1.
[[noreturn, gnu::format(printf, 1, 2)]] void fatal(const char* pFormat, ...);

[[gnu::format(printf, 1, 2)]] void error(const char* pFormat, ...);
[[gnu::format(printf, 1, 2)]] void warning(const char* pFormat, ...);
[[gnu::format(printf, 1, 2)]] void message(const char* pFormat, ...);
[[gnu::format(printf, 1, 2)]] void trace(const char* pFormat, ...);

enum class Level { Fatal, Error, Warning, Message, Trace };

// The step that every level shares.
[[gnu::format(printf, 2, 0)]] void outputText(Level level, const char* pFormat, va_list arguments);

} // namespace ZOReport
