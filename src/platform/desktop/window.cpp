#include "platform/window.h"

#include "platform/desktop/sdl_window.h"
#include "platform/messages.h"
#include "platform/screen.h"

#include <algorithm>
#include <cstdio>

namespace platform {
namespace {

SDL_Window* gWindow = nullptr;
Extent gWindowedSize; // as the client last set it or was told
bool gFullScreen = false;
SDL_Rect gWindowedPlace{}; // where the window stood before it went full screen, to be given back after

bool StartVideo()
{
    // The window is no reason to hold off the screen saver or the compositor, and a click that raises it counts.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    return SDL_WasInit(SDL_INIT_VIDEO) || SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

// Without a desktop SDL falls back to drivers that show nothing.
bool HasDisplay()
{
    if (!StartVideo())
        return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy";
}

// A disc in the colours of the login screen, with a Z across it.
void SetIcon()
{
    constexpr int kSide = 32;
    uint32_t pixels[kSide][kSide] = {};
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const int dx = 2 * x + 1 - kSide;
            const int dy = 2 * y + 1 - kSide;
            const bool inLetterBox = std::abs(dx) < 15 && std::abs(dy) < 17;
            const bool onLetter = inLetterBox && (std::abs(dy) > 10 || std::abs(dx + dy) < 5);
            if (const int distance = dx * dx + dy * dy; distance < 31 * 31)
                pixels[y][x] = onLetter || distance > 27 * 27 ? 0xFFE8C060 : 0xFF203050;
        }
    }
    SDL_Surface* pIcon =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, kSide, kSide, 32, sizeof pixels[0], SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(gWindow, pIcon);
    SDL_FreeSurface(pIcon);
}

} // namespace

SDL_Window* sdl::Window()
{
    return gWindow;
}

SDL_Rect sdl::Viewport()
{
    const Extent screen = GetScreen().size;
    if (!gFullScreen || screen.width <= 0 || screen.height <= 0)
        return {0, 0, screen.width, screen.height};
    const Extent window = WindowSize();
    const int width = std::min(window.width, window.height * screen.width / screen.height);
    const int height = width * screen.height / screen.width;
    return {(window.width - width) / 2, (window.height - height) / 2, width, height};
}

void sdl::OnWindowEvent(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        PostMessage({.kind = MessageKind::Activated});
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        Repaint();
        break;
    case SDL_WINDOWEVENT_RESTORED:
        PostMessage({.kind = MessageKind::Restored});
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // The event's own size can be stale: it may date from before a switch to or from full screen.
        if (!gFullScreen && WindowSize() != gWindowedSize) {
            gWindowedSize = WindowSize();
            PostMessage({.kind = MessageKind::Resized, .size = gWindowedSize});
        }
        break;
    default:
        break;
    }
}

std::string sdl::FromLatin1(std::string_view text)
{
    std::string utf8;
    for (const unsigned char c : text) {
        if (c >= 0x80)
            utf8 += static_cast<char>(0xC0 | c >> 6);
        utf8 += static_cast<char>(c >= 0x80 ? 0x80 | (c & 0x3F) : c);
    }
    return utf8;
}

std::u16string sdl::ToUtf16(const char* pText)
{
    const char* pEncoding = SDL_BYTEORDER == SDL_LIL_ENDIAN ? "UTF-16LE" : "UTF-16BE";
    char* pConverted = SDL_iconv_string(pEncoding, "UTF-8", pText, SDL_strlen(pText) + 1);
    std::u16string text = pConverted ? reinterpret_cast<const char16_t*>(pConverted) : u"";
    SDL_free(pConverted);
    return text;
}

Desktop QueryDesktop()
{
    SDL_DisplayMode mode{};
    if (!StartVideo() || SDL_GetDesktopDisplayMode(gWindow ? SDL_GetWindowDisplayIndex(gWindow) : 0, &mode) != 0)
        return {};
    return {.size = {mode.w, mode.h}, .bitsPerPixel = static_cast<int>(SDL_BITSPERPIXEL(mode.format))};
}

bool OpenWindow(std::string_view title, Extent clientSize)
{
    if (!HasDisplay())
        return false;
    gWindow = SDL_CreateWindow(sdl::FromLatin1(title).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               clientSize.width, clientSize.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    if (!gWindow || !sdl::OpenRenderer()) {
        CloseWindow();
        return false;
    }
    gWindowedSize = clientSize;
    SetIcon();
    SDL_ShowWindow(gWindow);
    return true;
}

void CloseWindow()
{
    sdl::CloseRenderer();
    if (gWindow)
        SDL_DestroyWindow(gWindow);
    gWindow = nullptr;
    gFullScreen = false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SetWindowTitle(std::string_view title)
{
    SDL_SetWindowTitle(gWindow, sdl::FromLatin1(title).c_str());
}

void SetWindowSize(Extent clientSize)
{
    SDL_SetWindowSize(gWindow, clientSize.width, clientSize.height);
    // A window manager may refuse. Reporting that as the player's choice would only have us ask again, for ever.
    gWindowedSize = WindowSize();
}

Extent WindowSize()
{
    Extent size;
    SDL_GetWindowSize(gWindow, &size.width, &size.height);
    return size;
}

void SetWindowResizable(bool resizable, Extent minimum)
{
    SDL_SetWindowResizable(gWindow, resizable ? SDL_TRUE : SDL_FALSE);
    SDL_SetWindowMinimumSize(gWindow, minimum.width, minimum.height);
}

// Positions are those of the frame's corner, while SDL's are those of the client area's.
void SetWindowPosition(Position position)
{
    Position frame;
    SDL_GetWindowBordersSize(gWindow, &frame.y, &frame.x, nullptr, nullptr);
    SDL_SetWindowPosition(gWindow, position.x + frame.x, position.y + frame.y);
}

void MaximiseWindow()
{
    SDL_MaximizeWindow(gWindow);
}

bool WindowIsMaximised()
{
    return gWindow && (SDL_GetWindowFlags(gWindow) & SDL_WINDOW_MAXIMIZED) != 0;
}

Position WindowPosition()
{
    Position frame;
    Position client;
    SDL_GetWindowBordersSize(gWindow, &frame.y, &frame.x, nullptr, nullptr);
    SDL_GetWindowPosition(gWindow, &client.x, &client.y);
    return {client.x - frame.x, client.y - frame.y};
}

void FocusWindow()
{
    if (!WindowHasFocus())
        SDL_RaiseWindow(gWindow);
}

bool WindowHasFocus()
{
    return gWindow && SDL_GetKeyboardFocus() == gWindow;
}

bool WindowIsShown()
{
    return gWindow && !(SDL_GetWindowFlags(gWindow) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED));
}

// The display keeps its own mode, and the picture is scaled up to it. Without a window manager nobody else moves and
// sizes the window for full screen, so it takes the display's place and size itself, without its frame, first.
bool EnterFullScreen(Extent mode)
{
    if (!QueryDesktop().CanShow(mode))
        return false;
    SDL_Rect display{};
    if (!gFullScreen && SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(gWindow), &display) == 0) {
        SDL_GetWindowPosition(gWindow, &gWindowedPlace.x, &gWindowedPlace.y);
        SDL_GetWindowSize(gWindow, &gWindowedPlace.w, &gWindowedPlace.h);
        SDL_SetWindowBordered(gWindow, SDL_FALSE);
        SDL_SetWindowPosition(gWindow, display.x, display.y);
        SDL_SetWindowSize(gWindow, display.w, display.h);
    }
    gFullScreen = SDL_SetWindowFullscreen(gWindow, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
    if (!gFullScreen)
        ExitFullScreen();
    return gFullScreen;
}

void ExitFullScreen()
{
    SDL_SetWindowFullscreen(gWindow, 0);
    SDL_SetWindowBordered(gWindow, SDL_TRUE);
    if (gWindowedPlace.w > 0 && gWindowedPlace.h > 0) {
        SDL_SetWindowSize(gWindow, gWindowedPlace.w, gWindowedPlace.h);
        SDL_SetWindowPosition(gWindow, gWindowedPlace.x, gWindowedPlace.y);
    }
    gWindowedPlace = {};
    gFullScreen = false;
}

void ShowSystemCursor(bool shown)
{
    SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

void ShowBusyCursor(bool busy)
{
    static SDL_Cursor* pBusyCursor = nullptr;
    SDL_FreeCursor(pBusyCursor); // which brings the arrow back
    pBusyCursor = busy && StartVideo() ? SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAITARROW) : nullptr;
    if (pBusyCursor)
        SDL_SetCursor(pBusyCursor);
}

void MessageBox(std::string_view text, std::string_view caption, BoxIcon icon)
{
    const std::string utf8 = sdl::FromLatin1(text);
    std::fprintf(stderr, "%s\n", utf8.c_str());
    if (!HasDisplay())
        return;
    const Uint32 kind = icon == BoxIcon::Error ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
    SDL_ShowSimpleMessageBox(kind, sdl::FromLatin1(caption).c_str(), utf8.c_str(), gWindow);
}

} // namespace platform
