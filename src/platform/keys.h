// Keys as the client knows them. Macro files store these numbers, so they are the same on every keyboard and system.
#pragma once

#include <cstdint>

namespace platform {

// Virtual-key codes. Letters and digits have their upper-case ASCII codes.
namespace Key {
enum : uint8_t {
    Backspace = 0x08,
    Tab = 0x09,
    Clear = 0x0C,
    Enter = 0x0D,
    Shift = 0x10,
    Ctrl = 0x11,
    Alt = 0x12,
    Pause = 0x13,
    CapsLock = 0x14,
    Escape = 0x1B,
    Space = 0x20,
    PageUp = 0x21,
    PageDown = 0x22,
    End = 0x23,
    Home = 0x24,
    Left = 0x25,
    Up = 0x26,
    Right = 0x27,
    Down = 0x28,
    PrintScreen = 0x2C,
    Insert = 0x2D,
    Delete = 0x2E,
    LeftSystem = 0x5B,
    RightSystem = 0x5C,
    Menu = 0x5D,
    Numpad0 = 0x60, // Numpad1 to Numpad9 follow
    Multiply = 0x6A,
    Add = 0x6B,
    Subtract = 0x6D,
    Decimal = 0x6E,
    Divide = 0x6F,
    F1 = 0x70, // F2 to F12 follow
    NumLock = 0x90,
    ScrollLock = 0x91,
    Semicolon = 0xBA,
    Equals = 0xBB,
    Comma = 0xBC,
    Minus = 0xBD,
    Period = 0xBE,
    Slash = 0xBF,
    Backquote = 0xC0,
    LeftBracket = 0xDB,
    Backslash = 0xDC,
    RightBracket = 0xDD,
    Quote = 0xDE,
};
} // namespace Key

struct Modifiers {
    bool ctrl = false;
    bool shift = false;
    bool alt = false;

    bool operator==(const Modifiers&) const = default;
};

struct KeyEvent {
    uint8_t code = 0;
    Modifiers held;
    bool repeat = false;

    // The key-data word: a count of 1 in bits 0-15, the scan code in bits 16-23, bit 24 for an extended key,
    // bit 29 with Alt held and bit 30 for an auto-repeat.
    uint32_t data() const;
};

// The key's place on a standard keyboard, with kExtendedKey for the second key of a pair; 0 for an unknown key.
constexpr uint16_t kExtendedKey = 0x100;
uint16_t ScanCodeOf(uint8_t code);

} // namespace platform
