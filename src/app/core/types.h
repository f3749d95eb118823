// The few small types that every subsystem speaks in.
#pragma once

#include <cstdint>
#include <span>

// The server's name for a world object.
using Serial = uint32_t;
constexpr Serial kItemSerialBit = 0x40000000; // clear for a mobile

// A number in the art, animation or gump files.
using Graphic = uint16_t;

// A hue word: the hue number in the low 14 bits, 0 meaning none, and flags above it.
using Hue = uint16_t;

// 5:5:5, or 5:6:5 when configured. In art, 0 is transparent.
using Pixel = uint16_t;

// Borrowed bytes of a file or a packet.
using Bytes = std::span<const uint8_t>;
