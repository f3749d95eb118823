/*
 * Implements the platform calls on one shared state, gDevices, in place of a real clock, window
 * and input. Setters store what the client asked for, getters return what the test or the client
 * put there, and hooks let a test act while the client reads input or sleeps. The clock moves on
 * when the main thread sleeps, while a client thread's sleep only waits for that.
 */
#include "support/headless/devices.h"
#include "support/headless/threads.h"

#include "platform/clock.h"
#include "platform/process.h"
#include "platform/screen.h"

#include <algorithm>
#include <cstdio>

headless::Devices headless::gDevices;
using headless::gDevices;

namespace platform {

uint32_t TickCount()
{
    return gDevices.tickCount;
}
int64_t CalendarSeconds()
{
    // Whole seconds, rounded down: 1'999 milliseconds give 1.
    return gDevices.calendarMilliseconds / 1000;
}
void Sleep(uint32_t milliseconds)
{
    if (headless::OnClientThread()) {
        // A sleep of 0 counts as 1 ms, here and below, so that a loop that polls with it still
        // gets on in time.
        headless::SleepOnClientThread(std::max(milliseconds, 1u));
        return;
    }
    // The clock moves and the due threads run before the hook, so onSleep sees the state after the
    // sleep. Sleeps of client threads do not call it.
    headless::RunClientThreads(std::max(milliseconds, 1u));
    if (gDevices.onSleep)
        gDevices.onSleep();
}

int RandomNumber()
{
    if (gDevices.onRandom)
        return gDevices.onRandom() & kRandomMax;
    // The same seed gives the same numbers on each run. The state wraps at 32 bits, and the result
    // comes from its upper half: state 1 becomes 1015568748, which gives 15496 before the mask.
    gDevices.randomState = gDevices.randomState * 1664525 + 1013904223;
    return static_cast<int>(gDevices.randomState >> 16) & kRandomMax;
}
void SeedRandom(uint32_t seed)
{
    // Has no effect on the numbers drawn while onRandom is set.
    gDevices.randomState = seed;
}

void ReadInputDevices()
{
    if (gDevices.onReadInput)
        gDevices.onReadInput();
}

Modifiers HeldModifiers()
{
    return gDevices.modifiers;
}
Position PointerPosition()
{
    return gDevices.pointer;
}
void CaptureMouse(bool captured)
{
    gDevices.mouseCaptured = captured;
}
std::optional<std::string> ClipboardText()
{
    return gDevices.clipboard;
}
Machine DescribeMachine()
{
    return gDevices.machine;
}
Desktop QueryDesktop()
{
    return gDevices.desktop;
}

bool OpenWindow(std::string_view title, Extent clientSize)
{
    gDevices.windowTitle = title;
    gDevices.windowSize = clientSize;
    return gDevices.windowOpen = true;
}

void CloseWindow()
{
    gDevices.windowOpen = false;
}
void SetWindowTitle(std::string_view title)
{
    gDevices.windowTitle = title;
}
void SetWindowSize(Extent clientSize)
{
    gDevices.windowSize = clientSize;
}
Extent WindowSize()
{
    return gDevices.windowSize;
}
void SetWindowResizable(bool resizable, Extent)
{
    gDevices.windowResizable = resizable;
}
void SetWindowPosition(Position position)
{
    gDevices.windowPosition = position;
}
void MaximiseWindow()
{
    gDevices.windowMaximised = true;
}
bool WindowIsMaximised()
{
    return gDevices.windowMaximised;
}
Position WindowPosition()
{
    return gDevices.windowPosition;
}
void FocusWindow()
{
    gDevices.windowFocused = true;
}
bool WindowHasFocus()
{
    return gDevices.windowFocused;
}
bool WindowIsShown()
{
    return gDevices.windowOpen && !gDevices.windowMinimised;
}

bool EnterFullScreen(Extent mode)
{
    // A refusal leaves the full-screen state as it was.
    if (gDevices.refusesFullScreen || !gDevices.desktop.CanShow(mode))
        return false;
    return gDevices.fullScreen = true;
}

void ExitFullScreen()
{
    gDevices.fullScreen = false;
}
void ShowSystemCursor(bool shown)
{
    gDevices.systemCursorShown = shown;
}
void ShowBusyCursor(bool) {}

void ShowScreen(Position corner, Extent size)
{
    // Only a showing of the whole surface from its top left corner is a frame; partial updates are
    // not counted.
    if (corner == Position{} && size == GetScreen().size)
        ++gDevices.framesShown;
}

uint32_t LocalAddress()
{
    return gDevices.localAddress;
}

void MessageBox(std::string_view text, std::string_view caption, BoxIcon)
{
    // Nobody can close a box here, so it is recorded and the call returns at once. The text also
    // goes to the error output, where a test that runs the client in a separate process can read
    // it.
    const headless::Box& box = gDevices.boxes.emplace_back(headless::Box{std::string(text), std::string(caption)});
    std::fprintf(stderr, "%s\n", box.text.c_str());
}

// A program's id is its place among the launches, counted from 1.
bool ChildProcess::Start(const std::vector<std::string>& arguments)
{
    // An object starts one program at a time: End must come before another Start. Nothing is
    // recorded for a start that fails here.
    if (id_ != 0 || arguments.empty() || gDevices.refusesLaunches)
        return false;
    gDevices.launches.push_back({arguments});
    // Taken after the entry is added, so the first launch gets 1 and 0 is left to mean that
    // nothing was started. The entry is therefore at id - 1, and launches must keep its entries
    // while an id is in use.
    id_ = static_cast<int>(gDevices.launches.size());
    return true;
}

bool ChildProcess::IsRunning()
{
    return id_ != 0 && gDevices.launches[id_ - 1].running;
}

void ChildProcess::End()
{
    if (id_ != 0)
        gDevices.launches[id_ - 1].running = false;
    id_ = 0;
}

// A program that goes its own way is recorded as it would have started, also when it is refused.
bool LaunchProcess(std::span<const std::string> arguments)
{
    gDevices.launches.push_back({{arguments.begin(), arguments.end()}});
    return !gDevices.refusesLaunches;
}

int ShowPopupMenu(std::span<const MenuItem> items, Position, const MenuLettering&)
{
    gDevices.menus.emplace_back(items.begin(), items.end());
    // The choice is set before the menu opens, and is returned whether or not the menu has such an
    // item.
    return gDevices.menuChoice;
}

} // namespace platform
