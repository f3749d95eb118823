/*
 * Formats each report into a local buffer and shows it in a message box only when it is fatal.
 * Every level goes through outputText, which calls start when the log is not running. Since start
 * and its helpers make reports themselves, the state flags must change before the first of these.
 * A report made after stop opens a second phase, with an errata file of its own.
 */
#include "app/core/report.h"

#include "app/core/exit_list.h"
#include "app/core/monochrome_monitor.h"
#include "app/core/strings.h"
#include "platform/files.h"
#include "platform/instance_marker.h"
#include "platform/window.h"

namespace ZOReport {
namespace {

constexpr size_t kTextSize = 2048;
// Indexed by Level, so the order must be that of the enum.
constexpr const char* kPrefixes[] = {
    "ZOReport::fatal: ", "ZOReport::error: ", "ZOReport::warning: ", "ZOReport::message: ", ""};

bool gStarted = false;
bool gStopped = false;
bool gErrata = false;
int gInstanceNumber = 0;
platform::File gLogFile;
platform::InstanceMarker gMarker;

void CreateLogFile(const std::string& name)
{
    gLogFile = platform::OpenFile(name, "wt");
    if (gLogFile)
        message("ZOReport: created file '%s' for writing.\n", name.c_str());
    else
        warning("ZOReport: cannot open file '%s' for writing.\n", name.c_str());
}

void NumberInstance()
{
    using Claim = platform::InstanceMarker::Claim;
    const Claim claim = gMarker.Take("ZOReport::startup");
    if (claim == Claim::Failed)
        platform::MessageBox("Cannot CreateMutex.", "ZOReport::startup:");
    // A failed claim is numbered 0 as well, once the box has been closed.
    gInstanceNumber = claim == Claim::HeldElsewhere ? 1 : 0;
}

} // namespace

void start()
{
    if (!gStarted) {
        // Set before anything is reported: while it is false, outputText would call start again,
        // without end.
        gStarted = true;
        if (gStopped)
            fatal("ZOReport::start: !started && stopped => freak occurance!\n");
        // The file is named before the instance is numbered, so every client's log has the number 0.
        CreateLogFile(Format("ZOReport%d.log", gInstanceNumber));
        message("ZOReport: starting up...\n");
        NumberInstance();
    } else if (!gStopped) {
        warning("ZOReport::start: already started!\n");
    } else if (!gErrata) {
        // Set first for the same reason: the warning below would otherwise come back here through
        // outputText.
        gErrata = true;
        // The instance has its number by now, so the errata file of a second client is
        // ZOErrata1.log.
        const std::string name = Format("ZOErrata%d.log", gInstanceNumber);
        warning("ZOReport::start: already started & stopped! look in file '%s' for further information.\n",
                name.c_str());
        CreateLogFile(name);
    }
    gMonochromeMonitor.Start();
    message("ZOReport: started.\n");
}

void stop()
{
    if (!gStarted) {
        warning("ZOReport::stop: not started!\n");
    } else if (gStopped) {
        warning("ZOReport::stop: already stopped!\n");
    } else {
        // Reported before gStopped is set, because a report after that would start the errata
        // phase.
        message("ZOReport: stopping...\n");
        gLogFile.reset();
        gStopped = true;
    }
}

int getInstanceNumber()
{
    return gInstanceNumber;
}

void outputText(Level level, const char* pFormat, va_list arguments)
{
    const char* pPrefix = kPrefixes[static_cast<int>(level)];
    // A null format is dropped only for Trace, the level with an empty prefix. The others go on
    // with an empty text.
    if (!pFormat && !*pPrefix)
        return;

    // Each report has its own buffer, because starting the log makes reports too.
    char text[kTextSize];
    text[0] = '\0';
    // A longer text is cut to 2047 characters and a zero.
    if (pFormat)
        std::vsnprintf(text, sizeof text, pFormat, arguments);

    if (!gStarted || (gStopped && !gErrata)) {
        start();
        // This does not recurse, as start has just set the flag that was tested.
        warning("ZOReport::outputText: had to call 'start'\n");
    }
    if (level == Level::Fatal)
        platform::MessageBox(text, pPrefix);
}

// Only the variadic function itself can open its argument list.
#define REPORT_ARGUMENTS(level, pFormat)                                                                               \
    va_list arguments;                                                                                                 \
    va_start(arguments, pFormat);                                                                                      \
    outputText(level, pFormat, arguments);                                                                             \
    va_end(arguments)

void fatal(const char* pFormat, ...)
{
    REPORT_ARGUMENTS(Level::Fatal, pFormat);
    // An exit handler may itself make a fatal report. RunExitList removes each handler before
    // calling it, so the nested exit goes on with those that remain.
    ExitProgram(1);
}

void error(const char* pFormat, ...)
{
    REPORT_ARGUMENTS(Level::Error, pFormat);
}

void warning(const char* pFormat, ...)
{
    REPORT_ARGUMENTS(Level::Warning, pFormat);
}

void message(const char* pFormat, ...)
{
    REPORT_ARGUMENTS(Level::Message, pFormat);
}

void trace(const char* pFormat, ...)
{
    REPORT_ARGUMENTS(Level::Trace, pFormat);
}

} // namespace ZOReport
