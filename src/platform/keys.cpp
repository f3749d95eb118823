#include "platform/keys.h"

#include <string_view>

namespace platform {
namespace {

// Neighbouring keys have consecutive scan codes.
struct KeyRow {
    uint16_t firstScanCode;
    std::string_view codes;
};

constexpr KeyRow kKeyRows[] = {
    {0x01, "\x1B"
           "1234567890\xBD\xBB\x08"},
    {0x0F, "\x09QWERTYUIOP\xDB\xDD\x0D"},
    {0x1D, "\x11"
           "ASDFGHJKL\xBA\xDE\xC0"},
    {0x2A, "\x10\xDCZXCVBNM\xBC\xBE\xBF"},
    {0x37, "\x6A\x12\x20\x14"},                                     // keypad *, Alt, Space, Caps Lock
    {0x3B, "\x70\x71\x72\x73\x74\x75\x76\x77\x78\x79"},             // F1 to F10
    {0x45, "\x13\x91"},                                             // Pause, Scroll Lock
    {0x47, "\x67\x68\x69\x6D\x64\x65\x66\x6B\x61\x62\x63\x60\x6E"}, // the keypad
    {0x4C, "\x0C"},                                                 // keypad 5 without Num Lock
    {0x57, "\x7A\x7B"},                                             // F11, F12
    {kExtendedKey | 0x35, "\x6F"},                                  // keypad /
    {kExtendedKey | 0x37, "\x2C"},                                  // Print Screen
    {kExtendedKey | 0x45, "\x90"},                                  // Num Lock
    {kExtendedKey | 0x47, "\x24\x26\x21"},                          // Home, Up, Page Up
    {kExtendedKey | 0x4B, "\x25"},                                  // Left
    {kExtendedKey | 0x4D, "\x27"},                                  // Right
    {kExtendedKey | 0x4F, "\x23\x28\x22\x2D\x2E"},                  // End, Down, Page Down, Insert, Delete
    {kExtendedKey | 0x5B, "\x5B\x5C\x5D"},                          // the system keys, Menu
};

} // namespace

uint16_t ScanCodeOf(uint8_t code)
{
    for (const KeyRow& row : kKeyRows) {
        if (const size_t at = row.codes.find(static_cast<char>(code)); at != std::string_view::npos)
            return static_cast<uint16_t>(row.firstScanCode + at);
    }
    return 0;
}

uint32_t KeyEvent::data() const
{
    return 1u | uint32_t{ScanCodeOf(code)} << 16 | uint32_t{held.alt} << 29 | uint32_t{repeat} << 30;
}

} // namespace platform
