/*
 * Fits the window and the screen drawn in it to a size, and moves the display between window and
 * full screen. A size asked by the program or dragged by the player goes through ResizeMainWindow,
 * which sets the client area, then the screen globals, and last rebuilds the gumps' DC. While
 * gFullScreenActive is set, a size is only remembered in gWindowedClientSize for the way back.
 * Both switches change the display under gDisplayLock and save the options after letting it go.
 */
#include "app/main_window.h"

#include "app/named_options.h"
#include "platform/window.h"
#include "render/back_buffer.h"
#include "render/dirty_rects.h"
#include "render/full_screen.h"
#include "render/graphic_manager.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mouse.h"
#include "shared/base/settings.h"

bool gDisplaySwitching = false;
Size gWindowedClientSize{640, 480};

namespace {

constexpr int kSizeStep = 4;

// Takes no account of the desktop: with a game area of 800x600, a client of 1001x500 gives
// 1004x600. With resizing off, the asked size is ignored.
Size ScreenSizeFor(Size client)
{
    const Size least = GameAreaRect().size();
    if (!gAllowWindowResize)
        return least;
    return {RoundUp(std::max(client.width, least.width), kSizeStep),
            RoundUp(std::max(client.height, least.height), kSizeStep)};
}

Size WindowSizeFor(Size asked)
{
    if (!gAllowWindowResize)
        return ScreenSizeFor(asked);
    const platform::Extent desktop = platform::QueryDesktop().size;
    const Size size = ScreenSizeFor({std::min(asked.width, desktop.width), std::min(asked.height, desktop.height)});
    // Rounding can pass the desktop again, hence the second cut: on a desktop 1366 wide, 1366
    // becomes 1368 and then 1366, while ResizeMainWindow still makes the screen 1368 wide.
    return {std::min(size.width, desktop.width), std::min(size.height, desktop.height)};
}

void SetClientSize(Size size)
{
    if (const platform::Extent extent{size.width, size.height}; platform::WindowSize() != extent)
        platform::SetWindowSize(extent);
}

} // namespace

void UpdateWindowFrame()
{
    static std::optional<std::pair<bool, Size>> applied;
    const std::pair wanted{gAllowWindowResize && !gIntroPlaying, GameAreaRect().size()};
    // Nothing is recorded in full screen, so a change made there is still applied by the first
    // call after it.
    if (gFullScreenActive || applied == wanted)
        return;
    applied = wanted;
    platform::SetWindowResizable(wanted.first, {wanted.second.width, wanted.second.height});
}

void ResizeMainWindow(Size size)
{
    if (gFullScreenActive) {
        gWindowedClientSize = size;
        return;
    }
    UpdateWindowFrame();
    const Size client = WindowSizeFor(size);
    SetClientSize(client);

    const Size screen = ScreenSizeFor(client);
    gScreenWidth = screen.width;
    gScreenHeight = screen.height;
    gGameAreaX = gAllowWindowResize ? std::max(gGameAreaX, 0) : 0;
    gGameAreaY = gAllowWindowResize ? std::max(gGameAreaY, 0) : 0;
    CGumpManager::RebuildDC();
}

void OnWindowResized(Size size)
{
    if (size.width <= 0 || size.height <= 0 || gFullScreenActive)
        return;
    if (gIntroPlaying)
        SetClientSize({gScreenWidth, gScreenHeight});
    else
        ResizeMainWindow(size);
}

void SetMainWindowRect(Point position, Size size)
{
    if (gIntroPlaying)
        return;
    if (!gFullScreenActive)
        platform::SetWindowPosition({position.x, position.y});
    ResizeMainWindow(size);
}

Point GetMainWindowPos()
{
    const platform::Position position = platform::WindowPosition();
    return {position.x, position.y};
}

bool IsMainWindowMaximised()
{
    return !gFullScreenActive && platform::WindowIsMaximised();
}

void MaximiseMainWindow()
{
    if (!gFullScreenActive)
        platform::MaximiseWindow();
}

void SwitchToFullScreen()
{
    {
        const std::lock_guard lock(gDisplayLock);
        // A second call in full screen must not replace the remembered windowed size.
        if (!gFullScreenActive)
            gWindowedClientSize = {gScreenWidth, gScreenHeight};
        InitDirectDraw();
    }
    gFullScreenOption = gFullScreenActive;
    SaveConfigOptions();
}

void SwitchToWindowed()
{
    {
        const std::lock_guard lock(gDisplayLock);
        // The release comes first: with gFullScreenActive still set, ResizeMainWindow would only
        // store the size and return.
        ReleaseDirectDraw();
        ResizeMainWindow(gWindowedClientSize);
    }
    gFullScreenOption = false;
    SaveConfigOptions();
}

void SendToggleFullScreen()
{
    SendCommand(Command::ToggleFullScreen);
}

void SetFullScreen(bool on)
{
    if (on == gFullScreenActive)
        return;
    SendToggleFullScreen();
    gGameAreaX = gGameAreaY = 0;
    DirtyWholeScreen();
}

void LeaveFullScreen()
{
    SetFullScreen(false);
}
