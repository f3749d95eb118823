// The MIDI sequencer: a song's events are read and timed on the main thread, then played into a synthesiser on the
// device's thread, frame-exact, as the mixer asks for music.

#include "platform/files.h"
#include "platform/messages.h"
#include "platform/midi_file.h"
#include "platform/sound.h"
#include "platform/sound_device.h"
#include "platform/sound_mix.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <fluidsynth.h>
#include <utility>

namespace platform {
namespace {

// The system's General MIDI font, under the names its packages give it.
constexpr const char* kSoundFonts[] = {
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
};
constexpr double kSynthGain = 0.6;
constexpr int kPolyphony = 64;
constexpr int kChunkFrames = 256;
constexpr float kFullLevel = 0xFFFF;

struct Synthesiser {
    fluid_settings_t* pSettings = nullptr;
    fluid_synth_t* pSynth = nullptr;
};

// The device's thread advances `position`, `next` and `mode` under SoundLock. `id` changes only in
// OpenSong and CloseSong, which is why the main thread's calls may compare it before they lock.
struct Song {
    uint32_t id = 0; // 0: none open
    MidiSong midi;
    SongMode mode = SongMode::Stopped;
    uint32_t position = 0; // frames played
    size_t next = 0;       // the next event
    bool notify = false;
};

Synthesiser gSynth;
bool gSynthTried = false;
Song gSong;
uint32_t gLastSongId = 0;
MusicLevel gLevel;
float gLeftGain = 1;
float gRightGain = 1;
// Counted up by the device's thread and emptied by PostSoundMessages, so that the message itself
// is posted from the main thread.
std::atomic<int> gEndsToPost = 0;

void Quiet(int, const char*, void*) {}

// Made at the first song. Null without a sound font.
fluid_synth_t* Synth()
{
    if (gSynthTried)
        return gSynth.pSynth;
    // Set before the attempt, so a failure is remembered too: without a font, later songs get null
    // at once and the search is not repeated.
    gSynthTried = true;
    for (const int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, Quiet, nullptr);
    const auto font = std::find_if(std::begin(kSoundFonts), std::end(kSoundFonts),
                                   [](const char* pPath) { return fluid_is_soundfont(pPath); });
    if (font == std::end(kSoundFonts))
        return nullptr;
    // Built in a local while unlocked, since loading a font is slow and the device's thread would
    // have to wait for the lock.
    Synthesiser made{.pSettings = new_fluid_settings()};
    fluid_settings_setnum(made.pSettings, "synth.sample-rate", kDeviceRate);
    fluid_settings_setnum(made.pSettings, "synth.gain", kSynthGain);
    fluid_settings_setint(made.pSettings, "synth.polyphony", kPolyphony);
    fluid_settings_setint(made.pSettings, "synth.cpu-cores", 1);
    fluid_settings_setint(made.pSettings, "synth.threadsafe-api", 0); // the mixer's lock guards it
    made.pSynth = new_fluid_synth(made.pSettings);
    if (!made.pSynth || fluid_synth_sfload(made.pSynth, *font, 1) == FLUID_FAILED) {
        // The synthesiser goes before the settings it was made from.
        delete_fluid_synth(made.pSynth);
        delete_fluid_settings(made.pSettings);
        return nullptr;
    }
    // From here on AddMusic, on the device's thread, may find the synthesiser, so it is published
    // complete and under the lock.
    const std::lock_guard lock(SoundLock());
    gSynth = made;
    return gSynth.pSynth;
}

void Send(fluid_synth_t* pSynth, const MidiEvent& event)
{
    // The low half of the status byte is the channel and the high half the kind: 0x93 is a note on
    // for channel 3. Kinds without a case are dropped.
    const int channel = event.status & 0x0F;
    switch (event.status & 0xF0) {
    case 0x80:
        fluid_synth_noteoff(pSynth, channel, event.first);
        break;
    case 0x90:
        fluid_synth_noteon(pSynth, channel, event.first, event.second);
        break;
    case 0xA0:
        fluid_synth_key_pressure(pSynth, channel, event.first, event.second);
        break;
    case 0xB0:
        fluid_synth_cc(pSynth, channel, event.first, event.second);
        break;
    case 0xC0:
        fluid_synth_program_change(pSynth, channel, event.first);
        break;
    case 0xD0:
        fluid_synth_channel_pressure(pSynth, channel, event.first);
        break;
    case 0xE0:
        // Two 7-bit halves make a 14-bit bend, the second data byte on top: 0x40 and 0 give 8192,
        // the centre.
        fluid_synth_pitch_bend(pSynth, channel, event.second << 7 | event.first);
        break;
    }
}

// Sends what is due at the song's position; answers how many frames may play before the next event.
uint32_t SendDueEvents(fluid_synth_t* pSynth, uint32_t wanted)
{
    if (gSong.id == 0 || gSong.mode != SongMode::Playing)
        return wanted;
    const std::vector<MidiEvent>& events = gSong.midi.events;
    // Events up to and including the present frame go out, in the order of the list, so several on
    // one frame are all sent before it sounds.
    for (; gSong.next < events.size() && events[gSong.next].frame <= gSong.position; ++gSong.next)
        Send(pSynth, events[gSong.next]);
    // Both conditions count: a file may go on in silence after its last event, and the song ends
    // only when its full length has played.
    if (gSong.next == events.size() && gSong.position >= gSong.midi.length) {
        // A note that the file never lets go of would sound on after the end.
        fluid_synth_all_notes_off(pSynth, -1);
        // Leaving Playing stops AddMusic from advancing the position and keeps this branch from
        // running again, so an end is counted once.
        gSong.mode = SongMode::Ended;
        if (gSong.notify)
            ++gEndsToPost;
        return wanted;
    }
    const uint32_t due = gSong.next < events.size() ? events[gSong.next].frame : gSong.midi.length;
    // Stopping at the next event is what makes the timing frame-exact. At position 1000 with an
    // event at 1100 and 256 frames wanted, the answer is 100; the next call starts at 1100 and
    // sends it.
    return std::clamp<uint32_t>(due - gSong.position, 1, wanted);
}

// Silences the synthesiser and takes the song out, to be freed outside the lock. Under the lock.
Song TakeSong()
{
    if (gSynth.pSynth)
        fluid_synth_system_reset(gSynth.pSynth);
    return std::exchange(gSong, {});
}

} // namespace

void AddMusic(float* pLeft, float* pRight, int frames)
{
    fluid_synth_t* pSynth = gSynth.pSynth;
    // Before the first song there is no synthesiser, and the mix is left as it was.
    if (!pSynth)
        return;
    std::array<float, kChunkFrames> left;
    std::array<float, kChunkFrames> right;
    for (int done = 0; done < frames;) {
        const int wanted = std::min(frames - done, kChunkFrames);
        const int count = static_cast<int>(SendDueEvents(pSynth, wanted));
        // This runs even when no song plays, so that released notes can fade out after the end.
        fluid_synth_write_float(pSynth, count, left.data(), 0, 1, right.data(), 0, 1);
        for (int frame = 0; frame < count; ++frame) {
            // The synthesiser's full scale is about 1, the mixer's is that of 16-bit samples. The
            // music is added to the effects already there; MixSound clamps the sum.
            pLeft[done + frame] += left[frame] * 32767 * gLeftGain;
            pRight[done + frame] += right[frame] * 32767 * gRightGain;
        }
        if (gSong.mode == SongMode::Playing)
            gSong.position += count;
        done += count;
    }
}

void PostSoundMessages()
{
    // The exchange takes all the ends noted so far in one step; one noted during the loop waits
    // for the next call.
    for (int ends = gEndsToPost.exchange(0); ends > 0; --ends)
        PostMessage({.kind = MessageKind::SongEnded});
}

uint32_t OpenSong(const std::string& path)
{
    if (!AcquireSoundDevice())
        return 0;
    // The file is read only if there is a synthesiser to play it.
    const std::optional<std::string> bytes = Synth() ? ReadWholeFile(path) : std::nullopt;
    std::optional<MidiSong> midi;
    if (bytes)
        midi = ReadMidiFile({reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()}, kDeviceRate);
    if (!midi) {
        ReleaseSoundDevice();
        return 0;
    }
    // The old song is closed only once the new one has been read, so a bad file leaves it open.
    // The new song already holds its own use of the device, so the release in CloseSong does not
    // shut the output in between.
    CloseSong(gSong.id); // one at a time
    // After 0xFFFFFFFF the sum wraps to 0, which means no song, so numbering goes on at 1.
    gLastSongId = gLastSongId + 1 ? gLastSongId + 1 : 1;
    const std::lock_guard lock(SoundLock());
    gSong = {.id = gLastSongId, .midi = std::move(*midi)};
    return gSong.id;
}

void CloseSong(uint32_t song)
{
    if (song == 0 || song != gSong.id)
        return;
    // Declared outside the locked block, so that its event list is freed after the lock is let go.
    Song closed;
    {
        const std::lock_guard lock(SoundLock());
        closed = TakeSong();
    }
    // A song that ended by itself has the mode Ended and was counted then, so closing it gives no
    // second message.
    if (closed.mode == SongMode::Playing && closed.notify)
        PostMessage({.kind = MessageKind::SongEnded});
    ReleaseSoundDevice();
}

std::optional<SongMode> QuerySongMode(uint32_t song)
{
    const std::lock_guard lock(SoundLock());
    if (song == 0 || song != gSong.id)
        return std::nullopt;
    return gSong.mode;
}

bool SongHasOutput(uint32_t song)
{
    return song != 0 && song == gSong.id && gSynth.pSynth;
}

bool PlaySong(uint32_t song, bool notify)
{
    if (song == 0 || song != gSong.id)
        return false;
    const std::lock_guard lock(SoundLock());
    // Drops the notes and controller settings of an earlier play. The synthesiser cannot be null
    // here, because OpenSong opens no song without one.
    fluid_synth_system_reset(gSynth.pSynth);
    gSong.mode = SongMode::Playing;
    gSong.position = 0;
    gSong.next = 0;
    gSong.notify = notify;
    return true;
}

bool MusicHasVolume()
{
    return true;
}

MusicLevel MusicVolume()
{
    return gLevel;
}

void SetMusicVolume(MusicLevel level)
{
    gLevel = level;
    const std::lock_guard lock(SoundLock());
    // The gain is linear: 65535 gives 1 and 32768 about half. AddMusic reads both gains under the
    // same lock, so it never sees a new left with an old right.
    gLeftGain = level.left / kFullLevel;
    gRightGain = level.right / kFullLevel;
}

} // namespace platform
