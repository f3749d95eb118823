// The music, judged by what the mixer plays.

#include "app/core/exit_list.h"
#include "app/files/file_manager.h"
#include "audio/listening.h"
#include "audio/music_manager.h"
#include "net/handlers/effects.h"
#include "net/wire.h"
#include "platform/messages.h"
#include "platform/sound.h"
#include "shared/base/settings.h"
#include "support/headless/devices.h"
#include "support/sandbox.h"
#include "world/player.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <set>

using headless::gDevices;
using testing::ElementsAre;

namespace {

constexpr int kSlice = 2048; // frames: about a tenth of a second

// The constructor opens nothing: a test first writes its songs or picks the sample data, changes
// the settings it needs, and then calls Start, which reads the files and brings up the music.
class Music : public testing::Test {
protected:
    Music()
    {
        gDevices.soundDevice = true;
        gMusic = true;
        gMusicVol = 255;
    }

    ~Music() override
    {
        // Some tests have shut the music down themselves by now, so this can be a second call in a
        // row. The sandbox is a member and outlives this body, so the song files are still there.
        MusicManager::shutdown();
        // Leaves null behind, so that the next test doesn't find a player that is gone.
        delete std::exchange(pPlayerObject, nullptr);
    }

    static void Start()
    {
        FileManager::startup();
        MusicManager::CMusicManager();
    }

    // Hands each SongEnded message to the music, as the main window does.
    static void DeliverMessages()
    {
        while (const std::optional<platform::Message> message = platform::PollMessage()) {
            if (message->kind == platform::MessageKind::SongEnded)
                MusicManager::PlayNextSong();
        }
    }

    // The notes heard, one a slice, each run of the same note counted once.
    static std::vector<double> Listen(int slices)
    {
        std::vector<double> notes;
        for (int slice = 0; slice < slices; ++slice) {
            const double note = HeardNote(headless::PlaySound(kSlice));
            // Silence is skipped and doesn't end a run: A4, silence, A4 gives one entry, while A4,
            // A3, A4 gives three.
            if (note != 0 && (notes.empty() || notes.back() != note))
                notes.push_back(note);
            // After each slice, so that the song that follows an ended one can be heard from the
            // next slice on.
            DeliverMessages();
        }
        return notes;
    }

    Sandbox sandbox;
};

TEST_F(Music, TheSampleSongsAreSynthesisedAndTellWhenTheyEnd)
{
    sandbox.UseSampleData();
    Start();
    EXPECT_EQ(Loudness(headless::PlaySound(kSlice)), 0);
    ASSERT_TRUE(MusicManager::PlaySong(MusicManager::kLoginSong, true, false));
    double loudest = 0;
    bool ended = false;
    // At most 430 slices, which is 40 seconds of sound; the loop leaves earlier once the end is
    // told.
    for (int slice = 0; slice < 40 * 22048 / kSlice && !ended; ++slice) {
        loudest = std::max(loudest, Loudness(headless::PlaySound(kSlice)));
        // Takes the messages itself instead of calling DeliverMessages, which would start the next
        // song and keep the end from being seen.
        while (const std::optional<platform::Message> message = platform::PollMessage())
            ended = ended || message->kind == platform::MessageKind::SongEnded;
    }
    EXPECT_GT(loudest, 300);
    EXPECT_TRUE(ended);
}

TEST_F(Music, OnTheLoginScreenTheFirstSongIsFollowedByTheFirstOfAll)
{
    // Three different notes, so that Listen can tell the songs apart and show their order.
    WriteSong(8, kKeyA4, 0.6);
    WriteSong(0, kKeyA3, 0.6);
    WriteSong(1, kKeyA5, 0.6);
    Start();
    ASSERT_TRUE(MusicManager::PlaySong(MusicManager::kLoginSong, true, false));
    EXPECT_THAT(Listen(40), ElementsAre(kA4, kA3, kA5)) << "song 2 is missing, so the music stops";
}

TEST_F(Music, WarModePicksACombatSong)
{
    WriteSong(38, kKeyA3, 5);
    WriteSong(39, kKeyA4, 5);
    WriteSong(40, kKeyA5, 5);
    WriteSong(3, kKeyA4, 5);
    std::set<double> heard;
    for (const uint32_t start : {1, 2, 3, 4, 5, 6}) {
        // The generator's own state is the same in every round, so the start time is what differs
        // between them.
        gDevices.randomState = 1;
        gDevices.tickCount = start * 1000; // the chance is seeded by the time the music starts
        Start();
        pPlayerObject = new CPlayerMobile(1, Body::Man);
        pPlayerObject->warMode = true;
        MusicManager::Update();
        const std::vector<double> notes = Listen(2);
        ASSERT_EQ(notes.size(), 1u);
        heard.insert(notes[0]);
        // Each round needs a manager that starts anew, for the tick count has to be set before
        // Start.
        MusicManager::shutdown();
        delete std::exchange(pPlayerObject, nullptr);
    }
    // Six starts need not reach all three combat songs; two different notes are enough to show
    // that the choice varies.
    EXPECT_GE(heard.size(), 2u);
}

TEST_F(Music, ASongAskedForWhileAnotherPlaysWaitsForItsFade)
{
    WriteSong(8, kKeyA4, 30);
    WriteSong(0, kKeyA3, 30);
    struct Case {
        int volume;
        int callsToStart; // the fade takes 10 a call from the volume, and ends when it would go below 0
    };
    // From 25 the calls leave 15, then 5, and the third would go below 0, so the new song starts
    // there. From 100 the tenth call leaves exactly 0, which is silent but not yet the end, so it
    // takes eleven.
    for (const Case test : {Case{255, 26}, Case{100, 11}, Case{25, 3}}) {
        SCOPED_TRACE(test.volume);
        gMusicVol = test.volume;
        Start();
        ASSERT_TRUE(MusicManager::PlaySong(8, true, false));
        ASSERT_TRUE(MusicManager::PlaySong(0, true, true));
        // Measured before the first Update, while the old song is still at its full level, though
        // the new one has already been asked for.
        const double fullLoudness = Loudness(headless::PlaySound(2 * kSlice));
        int calls = 0;
        double lastLoudness = fullLoudness;
        // The limit of 40 calls ends the loop if the new song never comes; the check of the count
        // below then fails.
        for (std::vector<int16_t> heard; calls < 40;) {
            MusicManager::Update();
            ++calls;
            heard = headless::PlaySound(2 * kSlice); // long enough for the new note to settle
            // Leaves before lastLoudness is set, so that it keeps the level of the old song's last
            // call and not that of the new song.
            if (HeardNote(heard) == kA3)
                break;
            EXPECT_EQ(HeardNote(heard), test.volume > 10 * calls ? kA4 : 0) << "call " << calls;
            lastLoudness = Loudness(heard);
        }
        EXPECT_EQ(calls, test.callsToStart);
        // The last level of the fade against the full one: (volume - 10 × (calls - 1)) / volume.
        const double lastLevel = (test.volume - 10.0 * (test.callsToStart - 1)) / test.volume;
        EXPECT_NEAR(lastLoudness / fullLoudness, lastLevel, 0.1);
        MusicManager::shutdown();
    }
}

TEST_F(Music, OnlyTheLastSongAskedForDuringAFadePlaysAndTheClosedOneTellsItEnded)
{
    WriteSong(8, kKeyA4, 30);
    WriteSong(0, kKeyA3, 30);
    WriteSong(1, kKeyA5, 30);
    gMusicVol = 25; // the fade ends on its third call
    Start();
    ASSERT_TRUE(MusicManager::PlaySong(8, true, false));
    ASSERT_TRUE(MusicManager::PlaySong(0, true, true));
    ASSERT_TRUE(MusicManager::PlaySong(1, true, true));
    // 25 goes to 15, to 5 and then to the end of the fade, where the waiting song is opened.
    for (int call = 0; call < 3; ++call) {
        headless::PlaySound(kSlice);
        MusicManager::Update();
    }
    int ended = 0;
    while (const std::optional<platform::Message> message = platform::PollMessage())
        ended += message->kind == platform::MessageKind::SongEnded;
    // Song 8 was closed and tells so. Song 0 was replaced while it waited and never sounded, so no
    // message comes from it.
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(HeardNote(headless::PlaySound(2 * kSlice)), kA5);
}

TEST_F(Music, TheVolumeFoundAtTheStartIsPutBackAtTheEnd)
{
    WriteSong(8, kKeyA4, 5);
    // Two different sides, so that a swap or a copy of one side to both would show at the end.
    platform::SetMusicVolume({.left = 0x1200, .right = 0x3400});
    Start();
    ASSERT_TRUE(MusicManager::PlaySong(8, true, false));
    // The music volume of 255 stands in the high byte: 255 × 256 = 0xFF00.
    EXPECT_EQ(platform::MusicVolume().left, 0xFF00) << "the first song sets the music's own volume";
    EXPECT_EQ(platform::MusicVolume().right, 0xFF00);
    MusicManager::shutdown();
    EXPECT_EQ(platform::MusicVolume().left, 0x1200);
    EXPECT_EQ(platform::MusicVolume().right, 0x3400);
    // The platform's volume outlasts this test, so it is set to the default for those that follow.
    platform::SetMusicVolume({});
}

TEST_F(Music, ANoteThatIsNeverLetGoOfEndsWithTheSong)
{
    std::vector<uint8_t> song = OneNoteSong(kKeyA4, 0.5);
    const uint8_t release[] = {0x80, uint8_t(kKeyA4), 0};
    const uint8_t channelVolume[] = {0xB0, 7, 100}; // as long, in its place
    // Half a second is 480 ticks, written as 83 60, so the first match of 80 45 00 is the release
    // itself. Three bytes replace three, which keeps the track length in the file's header right.
    const auto at = std::search(song.begin(), song.end(), std::begin(release), std::end(release));
    ASSERT_NE(at, song.end());
    std::copy(std::begin(channelVolume), std::end(channelVolume), at);
    WriteFile("music/song08.mid", {reinterpret_cast<const char*>(song.data()), song.size()});
    Start();
    ASSERT_TRUE(MusicManager::PlaySong(8, true, false));
    EXPECT_GT(Loudness(headless::PlaySound(kSlice)), 300);
    for (int slice = 0; slice < 20; ++slice) // 2 s: the song and the note's fading
        headless::PlaySound(kSlice);
    EXPECT_LT(Loudness(headless::PlaySound(kSlice)), 5);
}

TEST_F(Music, TheCurrentSongIsNeverRestartedAndOnlyKnownSongsPlay)
{
    WriteSong(8, kKeyA4, 0.3);
    Start();
    EXPECT_FALSE(MusicManager::PlaySong(49, true, true));
    EXPECT_TRUE(MusicManager::PlaySong(8, true, false));
    Listen(10);
    // True says that the song is the current one, not that it sounds: nothing is started again.
    EXPECT_TRUE(MusicManager::PlaySong(8, true, true));
    EXPECT_LT(Loudness(headless::PlaySound(kSlice)), 5) << "it ended, and stays ended";

    MusicManager::Enable(false);
    // No file was written for song 3, yet the answer is true while the music is off.
    EXPECT_TRUE(MusicManager::PlaySong(3, true, true));
    shutdownSequenceStarted = true;
    EXPECT_FALSE(MusicManager::PlaySong(3, true, true));
    // A global flag: left set, it would make PlaySong refuse in later tests.
    shutdownSequenceStarted = false;
}

TEST_F(Music, TheMusicPacketPlaysItsSongButCutsNoSongShort)
{
    // Thirty seconds each, so that neither song can end by itself while the test listens.
    WriteSong(3, kKeyA4, 30);
    WriteSong(5, kKeyA5, 30);
    Start();
    const auto handle = [](std::string_view hex) {
        const std::vector<uint8_t> bytes = FromHex(hex);
        HandlePlayMusic(Packet(bytes));
    };
    handle("6D 0003");
    EXPECT_THAT(Listen(2), ElementsAre(kA4));
    handle("6D 0005");
    EXPECT_THAT(Listen(2), ElementsAre(kA4)) << "within ten seconds of its start a song plays on";
}

TEST_F(Music, WithoutADeviceTheSongsFailQuietly)
{
    // Set before Start, and with a song file in place, so that the missing device is the one
    // reason to fail.
    gDevices.soundDevice = false;
    WriteSong(8, kKeyA4, 1);
    Start();
    EXPECT_FALSE(MusicManager::PlaySong(8, true, false));
}

} // namespace
