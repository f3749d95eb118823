/*
 * Turns the bytes of a MIDI file into one list of channel events stamped with output frames.
 * ReadMidiFile walks the chunks with a bounds-checked Reader and hands each track to ReadTrack,
 * which gathers events in ticks into a vector shared by the tracks. Once these are sorted by tick,
 * a single Clock goes through them in order, turning ticks into seconds and changing speed at
 * tempo events, which do not reach the song. Reads past the end give zeros and set a flag that
 * stays set, so callers test overran() after a group of reads.
 */
#include "platform/midi_file.h"

#include <algorithm>
#include <string_view>

namespace platform {
namespace {

constexpr uint32_t kDefaultTempo = 500'000; // microseconds a quarter note
constexpr uint8_t kMeta = 0xFF;
constexpr uint8_t kTempo = 0x51;
constexpr uint8_t kEndOfTrack = 0x2F;
constexpr uint8_t kSystemExclusive = 0xF0;
constexpr uint8_t kEscape = 0xF7;

// Big-endian fields, none read past the end; a read past it marks the reader as overrun.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    bool overran() const { return overran_; }
    bool atEnd() const { return at_ >= bytes_.size(); }

    uint32_t Byte()
    {
        if (at_ >= bytes_.size()) {
            overran_ = true;
            return 0;
        }
        return bytes_[at_++];
    }

    uint32_t Number(int bytes)
    {
        uint32_t value = 0;
        while (bytes-- > 0)
            value = value << 8 | Byte();
        return value;
    }

    // At most four bytes of seven bits each.
    uint32_t VariableNumber()
    {
        // A byte gives its low seven bits, and its top bit says that another follows: 0x81 0x48
        // gives 1 << 7 | 0x48, which is 200. A fourth byte that still asks for more counts as an
        // overrun, so the caller's usual test rejects it.
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const uint32_t part = Byte();
            value = value << 7 | (part & 0x7F);
            if (!(part & 0x80))
                return value;
        }
        overran_ = true;
        return 0;
    }

    bool Tag(std::string_view tag)
    {
        bool same = true;
        // Byte() comes before the comparison, so that a mismatch still consumes the whole tag;
        // ReadMidiFile needs this to find the length of a chunk it skips.
        for (const char letter : tag)
            same = static_cast<char>(Byte()) == letter && same;
        return same && !overran_;
    }

    Reader Take(uint32_t length)
    {
        // at_ never passes the size, so the subtraction cannot wrap. A length too great is cut to
        // what is left and marks this reader, not the part handed out.
        if (length > bytes_.size() - at_) {
            overran_ = true;
            length = static_cast<uint32_t>(bytes_.size() - at_);
        }
        const Reader part(bytes_.subspan(at_, length));
        at_ += length;
        return part;
    }

private:
    std::span<const uint8_t> bytes_;
    size_t at_ = 0;
    bool overran_ = false;
};

struct TimedEvent {
    uint32_t tick = 0;
    bool tempo = false;
    uint32_t value = 0; // the tempo, or the status and data bytes of a channel event
};

int DataBytes(uint32_t status)
{
    const uint32_t kind = status & 0xF0;
    return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

// Appends the track's events; answers the tick at which it ends, or none for a broken track.
std::optional<uint32_t> ReadTrack(Reader track, std::vector<TimedEvent>& events)
{
    uint32_t tick = 0;
    uint32_t running = 0;
    while (!track.atEnd()) {
        tick += track.VariableNumber();
        uint32_t first = track.Byte();
        uint32_t status = first;
        if (status < 0x80) { // running status: the byte was the first data byte
            // Only channel messages set the running status, so a data byte with none in force
            // makes the track broken.
            if (!running)
                return std::nullopt;
            status = running;
        } else if (status < 0xF0) {
            first = track.Byte();
        }
        if (status == kMeta) {
            const uint32_t type = track.Byte();
            Reader data = track.Take(track.VariableNumber());
            if (type == kTempo)
                events.push_back({.tick = tick, .tempo = true, .value = data.Number(3)});
            if (type == kEndOfTrack)
                return track.overran() ? std::nullopt : std::optional(tick);
            running = 0;
        } else if (status == kSystemExclusive || status == kEscape) {
            track.Take(track.VariableNumber());
            running = 0;
        } else if (status > 0xF0) {
            return std::nullopt;
        } else {
            running = status;
            const uint32_t second = DataBytes(status) == 2 ? track.Byte() : 0;
            // Packed high to low: 0x90 0x3C 0x64 becomes 0x903C64, which ReadMidiFile takes apart
            // again.
            events.push_back({.tick = tick, .value = status << 16 | (first & 0x7F) << 8 | (second & 0x7F)});
        }
        // Tested after the push, so events of a broken track stay in the shared vector and the
        // caller must drop the whole of it.
        if (track.overran())
            return std::nullopt;
    }
    return tick;
}

// Seconds from the ticks, by the tempo in force at each, or by the frame rate of a division in frames.
class Clock {
public:
    Clock(uint32_t division, int samplesPerSecond) : rate_(samplesPerSecond)
    {
        // With the top bit set, the high byte is the negated frame rate and the low byte the ticks
        // in a frame: 0xE728 is 25 frames of 40 ticks, so a tick lasts a millisecond.
        if (division & 0x8000) {
            const int framesPerSecond = -static_cast<int8_t>(division >> 8);
            smpteTick_ = 1.0 / (std::max(framesPerSecond, 1) * std::max<uint32_t>(division & 0xFF, 1));
        } else {
            quarterTicks_ = division;
        }
    }

    uint32_t FrameAt(uint32_t tick)
    {
        // Only the ticks since the last call are priced at the present tempo, so calls must come
        // in rising tick order. At 480 ticks a quarter, the default tempo and 44100 samples a
        // second, tick 480 is 0.5 seconds, frame 22050.
        const double secondsPerTick = smpteTick_ > 0 ? smpteTick_ : tempo_ / 1e6 / quarterTicks_;
        seconds_ += (tick - lastTick_) * secondsPerTick;
        lastTick_ = tick;
        return static_cast<uint32_t>(seconds_ * rate_ + 0.5);
    }

    void SetTempo(uint32_t tempo) { tempo_ = tempo ? tempo : kDefaultTempo; }

private:
    int rate_;
    double smpteTick_ = 0;
    uint32_t quarterTicks_ = 0;
    uint32_t tempo_ = kDefaultTempo;
    uint32_t lastTick_ = 0;
    double seconds_ = 0;
};

} // namespace

std::optional<MidiSong> ReadMidiFile(std::span<const uint8_t> bytes, int samplesPerSecond)
{
    Reader file(bytes);
    if (!file.Tag("MThd"))
        return std::nullopt;
    Reader header = file.Take(file.Number(4));
    header.Number(2); // the format: all three are played as one merged track
    const uint32_t trackCount = header.Number(2);
    const uint32_t division = header.Number(2);
    // A division of zero would be a divisor of zero in Clock::FrameAt.
    if (header.overran() || division == 0)
        return std::nullopt;

    std::vector<TimedEvent> events;
    uint32_t lastTick = 0;
    // Only real tracks count towards the header's number; other chunks are stepped over by their
    // length, and a file with fewer tracks than stated is still accepted.
    for (uint32_t found = 0; found < trackCount && !file.atEnd();) {
        const bool isTrack = file.Tag("MTrk");
        Reader chunk = file.Take(file.Number(4));
        if (file.overran())
            return std::nullopt;
        if (!isTrack)
            continue;
        const std::optional<uint32_t> end = ReadTrack(chunk, events);
        if (!end)
            return std::nullopt;
        lastTick = std::max(lastTick, *end);
        ++found;
    }
    if (events.empty() && lastTick == 0)
        return std::nullopt;

    // Stable, so that events on the same tick keep their order within a track, and earlier tracks
    // come first.
    std::stable_sort(events.begin(), events.end(),
                     [](const TimedEvent& a, const TimedEvent& b) { return a.tick < b.tick; });
    Clock clock(division, samplesPerSecond);
    MidiSong song;
    for (const TimedEvent& event : events) {
        // The frame is taken before a tempo event changes the speed, so the stretch up to it is
        // timed by the old tempo.
        const uint32_t frame = clock.FrameAt(event.tick);
        if (event.tempo) {
            clock.SetTempo(event.value);
            continue;
        }
        song.events.push_back({.frame = frame,
                               .status = static_cast<uint8_t>(event.value >> 16),
                               .first = static_cast<uint8_t>(event.value >> 8),
                               .second = static_cast<uint8_t>(event.value)});
    }
    // Asked last, for the latest end of a track, so that silence after the final event counts too.
    song.length = clock.FrameAt(lastTick);
    return song;
}

} // namespace platform
