#include "platform/midi_file.h"

#include <gmock/gmock.h>

using platform::ReadMidiFile;

namespace {

constexpr int kRate = 22048;

std::vector<uint8_t> File(const std::vector<uint8_t>& track, uint16_t division = 480)
{
    std::vector<uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 1, uint8_t(division >> 8), uint8_t(division)};
    const auto size = static_cast<uint32_t>(track.size());
    file.insert(file.end(),
                {'M', 'T', 'r', 'k', uint8_t(size >> 24), uint8_t(size >> 16), uint8_t(size >> 8), uint8_t(size)});
    file.insert(file.end(), track.begin(), track.end());
    return file;
}

TEST(MidiFile, EventsAreTimedByTheTempoInForceAtEach)
{
    const std::vector<uint8_t> track = {
        0x00, 0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90, // a quarter note lasts 250 ms
        0x00, 0x90, 60,   100,                    // note on at 0
        0x83, 0x60, 60,   0,                      // 480 ticks later, by running status: 250 ms
        0x00, 0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40, // now a second a quarter note
        0x00, 0xF0, 0x02, 0x7E, 0xF7,             // a system-exclusive message is passed over
        0x83, 0x60, 0xC1, 0x05,                   // 1.25 s: a program change, one data byte
        0x00, 0xFF, 0x2F, 0x00,
    };
    const std::optional<platform::MidiSong> song = ReadMidiFile(File(track), kRate);
    ASSERT_TRUE(song);
    ASSERT_EQ(song->events.size(), 3u);
    EXPECT_EQ(song->events[0].frame, 0u);
    EXPECT_EQ(song->events[1].frame, 5512u);
    EXPECT_EQ(song->events[1].status, 0x90);
    EXPECT_EQ(song->events[1].second, 0);
    EXPECT_EQ(song->events[2].frame, 27560u);
    EXPECT_EQ(song->events[2].status, 0xC1);
    EXPECT_EQ(song->events[2].first, 5);
    EXPECT_EQ(song->length, 27560u);
}

TEST(MidiFile, BrokenFilesAreRefused)
{
    const std::vector<std::vector<uint8_t>> tracks = {
        {0x00, 60, 100, 0x00, 0xFF, 0x2F, 0x00},       // data before any status
        {0x00, 0x90, 60},                              // ends inside an event
        {0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x90, 60, 100}, // a length of more than four bytes
        {0x00, 0xFF, 0x51, 0x7F, 0x00},                // a meta event longer than its track
        {0x00, 0xF1, 0x00, 0x00, 0xFF, 0x2F, 0x00},    // a message that has no place in a file
    };
    for (const std::vector<uint8_t>& track : tracks)
        EXPECT_FALSE(ReadMidiFile(File(track), kRate)) << testing::PrintToString(track);
    std::vector<uint8_t> cut = File({0x00, 0xFF, 0x2F, 0x00});
    cut.resize(cut.size() - 2);
    EXPECT_FALSE(ReadMidiFile(cut, kRate)) << "the track is shorter than its chunk says";
    EXPECT_FALSE(ReadMidiFile(std::vector<uint8_t>{'M', 'T', 'h', 'd', 0, 0}, kRate));
    EXPECT_FALSE(ReadMidiFile(File({0x00, 0xFF, 0x2F, 0x00}, 0), kRate)) << "no ticks a beat";
}

} // namespace
