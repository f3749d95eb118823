// Reads a standard MIDI file into one list of channel events, timed in frames of the output.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform {

struct MidiEvent {
    uint32_t frame = 0;
    uint8_t status = 0; // 0x80 to 0xEF
    uint8_t first = 0;
    uint8_t second = 0;
};

struct MidiSong {
    std::vector<MidiEvent> events; // in the order they sound
    uint32_t length = 0;           // in frames, to the last end of a track
};

// None when the bytes are no MIDI file or end before one of its tracks does.
std::optional<MidiSong> ReadMidiFile(std::span<const uint8_t> bytes, int samplesPerSecond);

} // namespace platform
