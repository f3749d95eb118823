// The headless devices: plain state that a test sets and reads. Time moves only when the test moves it.
#pragma once

#include "platform/input.h"
#include "platform/machine.h"
#include "platform/popup_menu.h"
#include "platform/sockets.h"
#include "platform/window.h"

#include <functional>
#include <string>
#include <vector>

namespace headless {

struct Box {
    std::string text;
    std::string caption;
};

// A program that the client started.
struct Launch {
    std::vector<std::string> arguments;
    bool running = true;
};

struct Devices {
    uint32_t tickCount = 1'000'000;
    int64_t calendarMilliseconds = 946'684'800'000; // the start of the year 2000
    uint32_t randomState = 1;

    platform::Desktop desktop{.size = {1280, 1024}, .bitsPerPixel = 32};
    platform::Machine machine{.processorCount = 1, .memoryBytes = 256 << 20, .timeZoneBias = 0};
    uint32_t localAddress = 0x0A000001; // not the stand-in's, so a relay takes a new connection
    bool refusesFullScreen = false;

    bool windowOpen = false;
    bool windowFocused = true;
    bool windowMinimised = false;
    bool windowResizable = true;
    bool fullScreen = false;
    std::string windowTitle;
    platform::Extent windowSize;
    platform::Position windowPosition;
    bool windowMaximised = false;
    bool systemCursorShown = true;
    int framesShown = 0; // counts showings of the whole screen surface

    platform::Modifiers modifiers;
    platform::Position pointer;
    bool mouseCaptured = false;
    std::optional<std::string> clipboard;
    std::vector<Box> boxes;
    std::vector<Launch> launches; // none is run
    bool refusesLaunches = false;

    bool soundDevice = false; // the client runs silent unless a test gives it a device
    bool soundOutputOpen = false;

    // Each pop-up menu that was shown, and what the player picks in it: the id, or 0 to turn it away.
    std::vector<std::vector<platform::MenuItem>> menus;
    int menuChoice = 0;

    // Called whenever the client turns to its input devices, and whenever it waits for time to pass.
    std::function<void()> onReadInput;
    std::function<void()> onSleep;

    // When set, the chance that the client draws comes from here instead.
    std::function<int()> onRandom;

    void Advance(uint32_t milliseconds)
    {
        tickCount += milliseconds;
        calendarMilliseconds += milliseconds;
    }
};

extern Devices gDevices;

// What the sound device plays next: so many frames, left and right interleaved, as the mixer makes them.
std::vector<int16_t> PlaySound(int frames);

} // namespace headless
