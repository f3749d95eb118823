/*
 * Turns SDL's events into the client's own messages: ReadInputDevices empties SDL's queue and
 * OnEvent hands each event to the handler for its kind. Keys and typed text arrive as separate
 * events, and gShortcutPressed links them: OnKey sets it and OnText reads it, so events must be
 * handled in the order they came. Mouse positions, from events or from PointerPosition, go through
 * ToScreen and come out in pixels of the screen surface.
 */
#include "platform/input.h"

#include "platform/desktop/sdl_window.h"
#include "platform/messages.h"
#include "platform/screen.h"

namespace platform {
namespace {

struct KeyPair {
    SDL_Scancode place;
    uint8_t code;
};

// Searched last, for places that VirtualKeyOf cannot compute from a range. The digit 0 is here
// because SDL places it after 9, while its code comes before '1'. Left and right Shift, Ctrl and
// Alt share one code.
constexpr KeyPair kKeysByPlace[] = {
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_LSHIFT, Key::Shift},
    {SDL_SCANCODE_RSHIFT, Key::Shift},
    {SDL_SCANCODE_LCTRL, Key::Ctrl},
    {SDL_SCANCODE_RCTRL, Key::Ctrl},
    {SDL_SCANCODE_LALT, Key::Alt},
    {SDL_SCANCODE_RALT, Key::Alt},
    {SDL_SCANCODE_PAUSE, Key::Pause},
    {SDL_SCANCODE_CAPSLOCK, Key::CapsLock},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_PAGEUP, Key::PageUp},
    {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_PRINTSCREEN, Key::PrintScreen},
    {SDL_SCANCODE_INSERT, Key::Insert},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_0, '0'},
    {SDL_SCANCODE_LGUI, Key::LeftSystem},
    {SDL_SCANCODE_RGUI, Key::RightSystem},
    {SDL_SCANCODE_APPLICATION, Key::Menu},
    {SDL_SCANCODE_KP_MULTIPLY, Key::Multiply},
    {SDL_SCANCODE_KP_PLUS, Key::Add},
    {SDL_SCANCODE_KP_MINUS, Key::Subtract},
    {SDL_SCANCODE_KP_DIVIDE, Key::Divide},
    {SDL_SCANCODE_NUMLOCKCLEAR, Key::NumLock},
    {SDL_SCANCODE_SCROLLLOCK, Key::ScrollLock},
    {SDL_SCANCODE_SEMICOLON, Key::Semicolon},
    {SDL_SCANCODE_EQUALS, Key::Equals},
    {SDL_SCANCODE_COMMA, Key::Comma},
    {SDL_SCANCODE_MINUS, Key::Minus},
    {SDL_SCANCODE_PERIOD, Key::Period},
    {SDL_SCANCODE_SLASH, Key::Slash},
    {SDL_SCANCODE_GRAVE, Key::Backquote},
    {SDL_SCANCODE_LEFTBRACKET, Key::LeftBracket},
    {SDL_SCANCODE_BACKSLASH, Key::Backslash},
    {SDL_SCANCODE_RIGHTBRACKET, Key::RightBracket},
    {SDL_SCANCODE_APOSTROPHE, Key::Quote},
};

// The keypad in SDL's order (1 to 9, 0 and the point), with Num Lock on and off.
constexpr uint8_t kKeypadDigits[] = {Key::Numpad0 + 1, Key::Numpad0 + 2, Key::Numpad0 + 3, Key::Numpad0 + 4,
                                     Key::Numpad0 + 5, Key::Numpad0 + 6, Key::Numpad0 + 7, Key::Numpad0 + 8,
                                     Key::Numpad0 + 9, Key::Numpad0,     Key::Decimal};
constexpr uint8_t kKeypadMoves[] = {Key::End,  Key::Down, Key::PageDown, Key::Left,   Key::Clear, Key::Right,
                                    Key::Home, Key::Up,   Key::PageUp,   Key::Insert, Key::Delete};

// 0 for a key that has no code. A letter goes by what the layout prints on it, every other key by its place.
uint8_t VirtualKeyOf(const SDL_Keysym& key)
{
    const SDL_Scancode place = key.scancode;
    // The symbol goes first, so on a French layout the key at the place of Q, which prints an A,
    // gives 'A'.
    if (key.sym >= SDLK_a && key.sym <= SDLK_z)
        return 'A' + (key.sym - SDLK_a);
    // A layout without Latin letters, such as a Russian one, has symbols of 0x80 and above; there
    // the place supplies the letter.
    if (place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z)
        return key.sym < 0x80 ? Key::Comma : 'A' + (place - SDL_SCANCODE_A);
    if (place >= SDL_SCANCODE_1 && place <= SDL_SCANCODE_9)
        return '1' + (place - SDL_SCANCODE_1);
    if (place >= SDL_SCANCODE_F1 && place <= SDL_SCANCODE_F12)
        return Key::F1 + (place - SDL_SCANCODE_F1);
    // Both tables follow the scancodes from KP_1 on, so keypad 7 is index 6: Numpad0 + 7 with Num
    // Lock, Home without.
    if (place >= SDL_SCANCODE_KP_1 && place <= SDL_SCANCODE_KP_PERIOD)
        return (key.mod & KMOD_NUM ? kKeypadDigits : kKeypadMoves)[place - SDL_SCANCODE_KP_1];
    for (const KeyPair& pair : kKeysByPlace) {
        if (pair.place == place)
            return pair.code;
    }
    return 0;
}

Modifiers ModifiersOf(unsigned state)
{
    return {.ctrl = (state & KMOD_CTRL) != 0, .shift = (state & KMOD_SHIFT) != 0, .alt = (state & KMOD_ALT) != 0};
}

Position ToScreen(Position inWindow)
{
    const SDL_Rect viewport = sdl::Viewport();
    // Keeps the divisions below from dividing by zero.
    if (viewport.w <= 0 || viewport.h <= 0)
        return inWindow;
    const Extent screen = GetScreen().size;
    // With a viewport 1440 wide at x = 240 and a screen 800 wide, window x 960 becomes 720 * 800 /
    // 1440 = 400. Points outside the viewport are not clamped, so they can be negative or beyond
    // the screen.
    return {(inWindow.x - viewport.x) * screen.width / viewport.w,
            (inWindow.y - viewport.y) * screen.height / viewport.h};
}

// Whether the key that was pressed last is a shortcut, whose text is not to be typed.
bool gShortcutPressed = false;

void OnKey(const SDL_KeyboardEvent& event)
{
    const KeyEvent key{
        .code = VirtualKeyOf(event.keysym), .held = ModifiersOf(event.keysym.mod), .repeat = event.repeat != 0};
    // Set before the return below, so that a key without a code also replaces what the previous
    // key left here; otherwise its text could be dropped for an earlier shortcut.
    if (event.type == SDL_KEYDOWN)
        gShortcutPressed = event.keysym.mod & (KMOD_CTRL | KMOD_LALT); // the right Alt key types on many layouts
    if (key.code == 0)
        return;
    if (event.type == SDL_KEYDOWN)
        PostKeyDown(key);
    else
        PostMessage({.kind = MessageKind::KeyUp, .key = key});
}

void OnText(const char* pText)
{
    if (gShortcutPressed)
        return;
    // A character outside the 16-bit range arrives as two messages, one for each half of its
    // surrogate pair.
    for (const char16_t unit : sdl::ToUtf16(pText))
        PostMessage({.kind = MessageKind::Character, .value = unit});
}

void OnButton(const SDL_MouseButtonEvent& event)
{
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    const Position at = ToScreen({event.x, event.y});
    if (event.button == SDL_BUTTON_LEFT)
        PostMessage({.kind = down ? MessageKind::LeftDown : MessageKind::LeftUp, .at = at});
    else if (event.button == SDL_BUTTON_RIGHT)
        PostMessage({.kind = down ? MessageKind::RightDown : MessageKind::RightUp, .at = at});
    else if (event.button == SDL_BUTTON_MIDDLE && down)
        PostMessage({.kind = MessageKind::MiddleDown, .at = at});
}

void OnEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT: // also what SDL makes of an interrupt or a termination signal
        PostMessage({.kind = MessageKind::Close});
        break;
    case SDL_WINDOWEVENT:
        sdl::OnWindowEvent(event.window);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        OnKey(event.key);
        break;
    case SDL_TEXTINPUT:
        OnText(event.text.text);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        OnButton(event.button);
        break;
    case SDL_MOUSEMOTION:
        PostMessage({.kind = MessageKind::MouseMoved, .at = ToScreen({event.motion.x, event.motion.y})});
        break;
    default:
        break;
    }
}

} // namespace

void ReadInputDevices()
{
    // The window is tested before each poll, so without one SDL's events stay in its queue.
    for (SDL_Event event; sdl::Window() && SDL_PollEvent(&event);)
        OnEvent(event);
}

Modifiers HeldModifiers()
{
    return ModifiersOf(SDL_GetModState());
}

Position PointerPosition()
{
    Position at;
    // SDL's window-relative position is current only while the pointer is over the window.
    // Elsewhere the desktop position less the window's is used: pointer 500 and window 620 give
    // -120, left of the window.
    if (!sdl::Window() || SDL_GetMouseFocus() == sdl::Window()) {
        SDL_GetMouseState(&at.x, &at.y);
        return ToScreen(at);
    }
    Position window;
    SDL_GetGlobalMouseState(&at.x, &at.y);
    SDL_GetWindowPosition(sdl::Window(), &window.x, &window.y);
    return ToScreen({at.x - window.x, at.y - window.y});
}

void CaptureMouse(bool captured)
{
    SDL_CaptureMouse(captured ? SDL_TRUE : SDL_FALSE);
}

std::optional<std::string> ClipboardText()
{
    if (!SDL_HasClipboardText())
        return std::nullopt;
    char* pClipboard = SDL_GetClipboardText();
    std::string text;
    for (const char16_t unit : sdl::ToUtf16(pClipboard)) {
        // A bare line feed gains a carriage return, so "a\nb" becomes "a\r\nb", while an existing
        // "\r\n" stays as it is.
        if (unit == u'\n' && !text.ends_with('\r'))
            text += '\r';
        // Units up to 0xFF are kept as Latin-1; a character made of a surrogate pair becomes two
        // question marks.
        text += unit <= 0xFF ? static_cast<char>(unit) : '?';
    }
    SDL_free(pClipboard);
    return text;
}

} // namespace platform
