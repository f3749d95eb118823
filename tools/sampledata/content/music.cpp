// The 49 songs of the "music" folder, as standard MIDI files: short tunes composed from a chord progression, a melody
// that walks the scale and lands on chord tones, an accompaniment and a bass. The combat songs drive on with drums,
// brass and running strings; the death song is slow and sung.

#include "sampledata/kit/contribution.h"

#include <algorithm>
#include <cstdio>
#include <random>

namespace sample {
namespace {

// Songs are numbered from 0, so the last is 48.
constexpr int kSongCount = 49;
// StyleOf counts tempo and key up from 38, so these numbers need to stay in step with it.
constexpr int kCombatSongs[] = {38, 39, 40};
constexpr int kDeathSong = 42;
constexpr int kLoginSong = 8;
// Divides evenly by the shortest note used: a sixteenth is 120 ticks.
constexpr int kTicksPerBeat = 480;
// Channels count from 0 here, so this is channel 10 of General MIDI, where a key selects a drum
// and not a pitch.
constexpr int kDrumChannel = 9;

namespace Program {
// General MIDI instruments, counted from 0 as the program change message stores them.
enum : int {
    Piano = 0,
    Harp = 46,
    Strings = 48,
    SlowStrings = 49,
    Pizzicato = 45,
    Timpani = 47,
    Choir = 52,
    Trumpet = 56,
    Brass = 61,
    Flute = 73,
    Recorder = 74,
    Oboe = 68,
    Clarinet = 71,
    Guitar = 24,
    Bass = 32,
    Cello = 42,
    Lute = 25,
    Bassoon = 70,
    Horn = 60,
    Celesta = 8,
    Marimba = 12
};
} // namespace Program

namespace Drum {
// Key numbers of the General MIDI drum set, meaningful only on the drum channel.
enum : int { Kick = 36, Snare = 38, ClosedHat = 42, LowTom = 45, HighTom = 50, Crash = 49 };
} // namespace Drum

// Semitones above the tonic for the seven degrees of the scale; KeyOf adds the octaves.
constexpr int kMajor[] = {0, 2, 4, 5, 7, 9, 11};
constexpr int kMinor[] = {0, 2, 3, 5, 7, 8, 10};

// Chord roots as degrees of the scale, a bar each.
constexpr int kMajorProgressions[][4] = {{0, 4, 5, 3}, {0, 3, 4, 0}, {0, 5, 3, 4}, {5, 3, 0, 4}, {0, 3, 5, 4}};
constexpr int kMinorProgressions[][4] = {{0, 5, 2, 6}, {0, 3, 4, 0}, {0, 6, 5, 6}, {0, 3, 6, 4}};

constexpr int kMelodyPrograms[] = {Program::Flute,   Program::Oboe,  Program::Clarinet, Program::Recorder,
                                   Program::Celesta, Program::Piano, Program::Horn,     Program::Marimba};
constexpr int kAccompanimentPrograms[] = {Program::Harp,    Program::Guitar, Program::Lute,
                                          Program::Strings, Program::Piano,  Program::SlowStrings};
constexpr int kBassPrograms[] = {Program::Cello, Program::Bass, Program::Bassoon};

// Beats of one bar of melody; each pattern fills four beats.
constexpr double kRhythms[][6] = {
    {1, 1, 1, 1}, {1, 0.5, 0.5, 1, 1}, {1.5, 0.5, 1, 1}, {2, 1, 1}, {0.5, 0.5, 1, 2}, {1, 1, 2},
};

// A MIDI message with its absolute time; Write turns the times into the gaps that the file stores.
struct Event {
    int tick = 0;
    int order = 0; // a note ends before the next one starts at the same tick
    std::vector<uint8_t> bytes;
};

// Collects messages in any order of time and sorts them only in Write, so melody, chords and drums
// can be added bar by bar without regard to each other.
class Score {
public:
    // Order 0 at tick 0 puts the instrument ahead of the first notes, which have order 1.
    void Program(int channel, int program) { Add(0, 0, {static_cast<uint8_t>(0xC0 | channel), uint8_t(program)}); }

    void Note(int channel, int key, double startBeat, double beats, int velocity)
    {
        const int start = static_cast<int>(startBeat * kTicksPerBeat);
        // Ends 10 ticks early, so a repeated key is released before it is struck again: half a
        // beat lasts 230 ticks of its 240. At least one tick remains, so an end never sorts ahead
        // of its own start.
        const int end = start + std::max(1, static_cast<int>(beats * kTicksPerBeat) - 10);
        Add(start, 1, {static_cast<uint8_t>(0x90 | channel), uint8_t(key), uint8_t(velocity)});
        Add(end, 0, {static_cast<uint8_t>(0x80 | channel), uint8_t(key), 0});
    }

    // One track, format 0.
    Blob Write(int beatsPerMinute, double lengthBeats)
    {
        // Messages of equal tick and order keep the order in which they were added, so the result
        // is the same on every run.
        std::stable_sort(events_.begin(), events_.end(), [](const Event& a, const Event& b) {
            return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
        });
        ByteWriter track;
        // Microseconds per beat: 60 beats a minute give 1,000,000. The message has three bytes for
        // it, so the tempo must be at least 4 beats a minute.
        const uint32_t tempo = 60'000'000 / beatsPerMinute;
        track.bytes(std::vector<uint8_t>{0, 0xFF, 0x51, 3, uint8_t(tempo >> 16), uint8_t(tempo >> 8), uint8_t(tempo)});
        int last = 0;
        for (const Event& event : events_) {
            Delta(track, event.tick - last);
            track.bytes(event.bytes);
            last = event.tick;
        }
        // The end mark waits for the full length: with 8 bars the last note ends at tick 15350 and
        // the length is 34 beats, or 16320 ticks, so the gap is 970. Notes running past the length
        // give 0, not a negative gap.
        Delta(track, std::max(0, static_cast<int>(lengthBeats * kTicksPerBeat) - last));
        track.bytes(std::vector<uint8_t>{0xFF, 0x2F, 0});

        // The track is complete before the file is begun, because its header states the track's
        // size in bytes. Header numbers are big-endian.
        ByteWriter file;
        file.bytes(std::vector<uint8_t>{'M', 'T', 'h', 'd'});
        file.u32be(6);
        file.u16be(0);
        file.u16be(1);
        file.u16be(kTicksPerBeat);
        file.bytes(std::vector<uint8_t>{'M', 'T', 'r', 'k'});
        file.u32be(track.written().size());
        file.bytes(track.written());
        return ToBlob(file);
    }

private:
    void Add(int tick, int order, std::vector<uint8_t> bytes) { events_.push_back({tick, order, std::move(bytes)}); }

    // Writes a variable-length number, seven bits a byte, high group first, with the top bit set
    // on all but the last byte. 970 is 7 * 128 + 74 and becomes 0x87 0x4A; 0 still takes one byte.
    // Ticks must not be negative and must fit in 28 bits.
    static void Delta(ByteWriter& writer, int ticks)
    {
        uint8_t groups[4];
        int count = 0;
        do {
            groups[count++] = ticks & 0x7F;
            ticks >>= 7;
        } while (ticks > 0 && count < 4);
        while (count-- > 0)
            writer.u8(groups[count] | (count > 0 ? 0x80 : 0));
    }

    std::vector<Event> events_;
};

// The defaults matter: StyleOf names only some fields, and ordinary songs and the login song take
// their 8 bars from here.
struct Style {
    bool minor = false;
    bool combat = false;
    int beatsPerMinute = 100;
    int bars = 8;
    int tonic = 60;
    int melody = Program::Flute;
    int accompaniment = Program::Harp;
    int bass = Program::Cello;
};

// Draws a style for every song, then replaces it as a whole for the special ones. The login song,
// 8, would be minor by its number, but its own style leaves minor unset and so it is major.
Style StyleOf(int song, std::mt19937& random)
{
    const auto pick = [&random](const auto& choices) { return choices[random() % std::size(choices)]; };
    Style style{.minor = song % 3 == 2,
                .beatsPerMinute = 84 + static_cast<int>(random() % 30),
                .tonic = 57 + static_cast<int>(random() % 9),
                .melody = pick(kMelodyPrograms),
                .accompaniment = pick(kAccompanimentPrograms),
                .bass = pick(kBassPrograms)};
    // The three combat songs climb together: 150, 158 and 166 beats a minute on tonics 52, 54 and
    // 56.
    if (std::find(std::begin(kCombatSongs), std::end(kCombatSongs), song) != std::end(kCombatSongs))
        style = {.minor = true,
                 .combat = true,
                 .beatsPerMinute = 150 + 8 * (song - 38),
                 .bars = 12,
                 .tonic = 52 + 2 * (song - 38),
                 .melody = Program::Brass,
                 .accompaniment = Program::Strings,
                 .bass = Program::Timpani};
    if (song == kDeathSong)
        style = {.minor = true,
                 .beatsPerMinute = 60,
                 .bars = 6,
                 .tonic = 55,
                 .melody = Program::Choir,
                 .accompaniment = Program::SlowStrings,
                 .bass = Program::Cello};
    if (song == kLoginSong)
        style = {.beatsPerMinute = 96,
                 .tonic = 62,
                 .melody = Program::Flute,
                 .accompaniment = Program::Harp,
                 .bass = Program::Cello};
    return style;
}

// Turns a scale degree of any size into a MIDI key.
int KeyOf(const Style& style, int degree)
{
    const int* pScale = style.minor ? kMinor : kMajor;
    // Rounds down for negative degrees too, so the index stays within 0 to 6. Degree -2 gives
    // octave -1 and index 5: in major on tonic 60 that is 60 - 12 + 9 = 57.
    const int octave = degree >= 0 ? degree / 7 : (degree - 6) / 7;
    return style.tonic + 12 * octave + pScale[degree - 7 * octave];
}

void AddDrums(Score& score, int bar, bool last)
{
    const double start = bar * 4.0;
    for (int eighth = 0; eighth < 8; ++eighth)
        score.Note(kDrumChannel, Drum::ClosedHat, start + eighth * 0.5, 0.5, eighth % 2 ? 60 : 80);
    score.Note(kDrumChannel, Drum::Kick, start, 1, 110);
    score.Note(kDrumChannel, Drum::Kick, start + 2.5, 0.5, 90);
    score.Note(kDrumChannel, Drum::Snare, start + 1, 1, 100);
    score.Note(kDrumChannel, Drum::Snare, start + 3, 1, 100);
    // The closing bar gets a fill on its fourth beat, two high toms and two low ones.
    if (last) {
        for (int sixteenth = 0; sixteenth < 4; ++sixteenth)
            score.Note(kDrumChannel, sixteenth < 2 ? Drum::HighTom : Drum::LowTom, start + 3 + sixteenth * 0.25, 0.25,
                       105);
    }
    if (bar % 4 == 0)
        score.Note(kDrumChannel, Drum::Crash, start, 2, 90);
}

void AddAccompaniment(Score& score, const Style& style, int bar, int root)
{
    const double start = bar * 4.0;
    // A triad of every other degree, an octave below the melody's range: root 0 in major on tonic
    // 60 gives 48, 52 and 55.
    const int chord[] = {KeyOf(style, root) - 12, KeyOf(style, root + 2) - 12, KeyOf(style, root + 4) - 12};
    if (style.combat) { // running sixteenths on the root and the fifth
        for (int sixteenth = 0; sixteenth < 16; ++sixteenth)
            score.Note(1, sixteenth % 4 == 2 ? chord[2] : chord[0], start + sixteenth * 0.25, 0.25, 70);
    } else if (style.accompaniment == Program::Strings || style.accompaniment == Program::SlowStrings) {
        for (const int key : chord)
            score.Note(1, key, start, 4, 55);
    } else {
        constexpr int kArpeggio[] = {0, 1, 2, 1, 0, 1, 2, 1};
        for (int eighth = 0; eighth < 8; ++eighth)
            score.Note(1, chord[kArpeggio[eighth]], start + eighth * 0.5, 0.5, 60);
    }
    const int bass = KeyOf(style, root) - 24;
    if (style.combat) {
        score.Note(2, bass, start, 1, 110);
        score.Note(2, bass, start + 2, 1, 90);
    } else {
        score.Note(2, bass, start, 2, 75);
        score.Note(2, KeyOf(style, root + 4) - 24, start + 2, 2, 65);
    }
}

// Strong beats take a tone of the chord; the others step from where the tune stands.
int MelodyDegree(int current, int root, bool strong, std::mt19937& random)
{
    // Takes the chord tone nearest to the current degree; on a tie the lower one stays, as the
    // comparison is strict. From 4 on root 3, both 3 and 5 are one step away and 3 wins.
    if (strong) {
        const int tones[] = {root, root + 2, root + 4, root + 7};
        int best = tones[0];
        for (const int tone : tones) {
            if (std::abs(tone - current) < std::abs(best - current))
                best = tone;
        }
        return best;
    }
    // Single steps are listed twice and so come up more often than leaps or repeats. The clamp
    // bounds these steps only; a chord tone can reach 12.
    constexpr int kSteps[] = {-2, -1, -1, 1, 1, 2, 0};
    return std::clamp(current + kSteps[random() % std::size(kSteps)], -2, 11);
}

Blob Compose(int song)
{
    // The seed depends on the song alone, so a song comes out the same each time. Adding or moving
    // a draw changes everything drawn after it.
    std::mt19937 random(1000 + song);
    const Style style = StyleOf(song, random);
    const int(*pProgression)[4] = style.minor ? &kMinorProgressions[random() % std::size(kMinorProgressions)]
                                              : &kMajorProgressions[random() % std::size(kMajorProgressions)];
    Score score;
    score.Program(0, style.melody);
    score.Program(1, style.accompaniment);
    score.Program(2, style.bass);

    int degree = 4;
    for (int bar = 0; bar < style.bars; ++bar) {
        const int root = (*pProgression)[bar % 4];
        const bool last = bar == style.bars - 1;
        // The last bar returns to the tonic chord whatever the progression says, and the melody
        // holds the tonic an octave up.
        AddAccompaniment(score, style, bar, last ? 0 : root);
        if (style.combat)
            AddDrums(score, bar, last);
        if (last) {
            score.Note(0, KeyOf(style, 7), bar * 4.0, 4, 90);
            continue;
        }
        // Combat songs use just the first two patterns, the ones without a two-beat note.
        const double* pRhythm = kRhythms[style.combat ? random() % 2 : random() % std::size(kRhythms)];
        double beat = 0;
        // The rows are padded with zeros; the loop stops at four beats or at the first zero.
        for (int note = 0; beat < 4 && pRhythm[note] > 0; beat += pRhythm[note++]) {
            // The exact comparison works because the lengths are multiples of a half.
            degree = MelodyDegree(degree, root, beat == 0 || beat == 2, random);
            // Shortened notes leave gaps that make the combat tune sound detached; the beat still
            // advances by the full length.
            const double length = style.combat ? pRhythm[note] * 0.6 : pRhythm[note];
            score.Note(0, KeyOf(style, degree), bar * 4.0 + beat, length, style.combat ? 105 : 85);
        }
    }
    return score.Write(style.beatsPerMinute, style.bars * 4.0 + 2); // two beats to let the last chord ring
}

void AddMusic(DataSet& set)
{
    for (int song = 0; song < kSongCount; ++song) {
        char name[32];
        std::snprintf(name, sizeof name, "music/song%02d.mid", song);
        set.AddFile(name, Compose(song));
    }
}

const Contribution kMusic("music", AddMusic);

} // namespace
} // namespace sample
