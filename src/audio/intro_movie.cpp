// The intro: the codec's film with its subtitles from the section "intro", then the MPEG form when there is one,
// shown over the whole client area with music and the software cursor off.
#include "audio/intro_movie.h"

#include "audio/intro_mpeg.h"

#include "LanguageSection.h"
#include "app/files/data_paths.h"
#include "app/files/file_manager.h"
#include "app/main_window.h"
#include "audio/music_manager.h"
#include "audio/sound_manager.h"
#include "codec/movie_player.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "platform/window.h"
#include "render/bitmap.h"
#include "render/full_screen.h"
#include "shared/base/mouse.h"
#include "text/language_manager.h"
#include "text/unicode_font.h"
#include "text/unicode_string.h"

#include <algorithm>
#include <optional>
#include <string>

std::optional<MovraPlayInfo> gIntroPlayInfo;
int gIntroPollCount = 0;

namespace {

constexpr const char* kCodecMovie = "music\\intro.wve";
constexpr const char* kMpegMovie = "music\\intro.mpg";
constexpr const char* kSubtitleSection = "intro";
constexpr Size kMovieArea{640, 480};

constexpr uint32_t kIntroFlags =
    MovraFlag::Sound | MovraFlag::Poll | MovraFlag::DoubleWidth | MovraFlag::AlternateLines;
constexpr uint32_t kFullScreenFlags = MovraFlag::CentreX | MovraFlag::CentreY;
constexpr uint32_t kWindowedFlags = MovraFlag::AddXOffset | MovraFlag::AddYOffset;

// A quit taken from the queue while a movie plays ends both movies, and is posted again once they are over.
std::optional<int> gQuitDuringIntro;

// Lets the movie player read its subtitles from a language section. It keeps a reference, so the
// section must outlive it.
class IntroSubtitles : public MovraSubtitleSection {
public:
    explicit IntroSubtitles(const LanguageSection& section) : section_(section) {}

    std::u16string_view StringForFrame(int frame) const override
    {
        int index = -1;
        const CUnicodeString* pText = section_.getStrForFrame(frame, index);
        // A frame without a text gives an empty view.
        return pText ? pText->view() : std::u16string_view{};
    }

private:
    const LanguageSection& section_;
};

void MeasureSubtitle(std::u16string_view text, int& width, int& height, int& third)
{
    const Size size = UnicodeCalcInfo(text);
    width = size.width;
    height = size.height;
    third = 0;
}

void DrawSubtitle(std::span<uint16_t> pixels, int rowLength, std::u16string_view text, int x, int y, uint16_t pixel,
                  const MovraClip& clip)
{
    // The player passes no height, so it follows from the size of the span: 307200 pixels in rows
    // of 640 are 480 rows. A row length of zero would divide by zero.
    const PixelView view{.pPixels = pixels.data(),
                         .width = rowLength,
                         .height = static_cast<int>(pixels.size() / static_cast<size_t>(rowLength)),
                         .pitch = rowLength};
    UnicodeDrawString(view, text, {x, y}, pixel, {clip.left, clip.top, clip.right + 1, clip.bottom + 1});
}

// The full path of a movie on the hard disk, else on the CD when there is one.
std::optional<std::string> FindMovie(const char* pName)
{
    std::string path = CApp::get_HDpath(pName);
    // Opened only to see whether it can be; what the caller gets is the path.
    if (platform::OpenFile(path, "rb"))
        return path;
    if (!FileManager::hasCDPath())
        return std::nullopt;
    path = CApp::get_CDpath(pName);
    if (platform::OpenFile(path, "rb"))
        return path;
    return std::nullopt;
}

void ClearScreen()
{
    const platform::Screen& screen = platform::GetScreen();
    std::fill(screen.pixels.begin(), screen.pixels.end(), 0);
    platform::ShowScreen();
}

void ShowOutput()
{
    platform::ShowScreen();
}

void FillPlayInfo(MovraPlayInfo& info)
{
    const platform::Screen& screen = platform::GetScreen();
    info.flags = kIntroFlags;
    info.soundDevice = SoundManager::IsEnabled() && SoundManager::HasPrimaryBuffer();
    info.pollCallback = IntroMoviePollMessages;
    // The surface is the screen's own pixels, so the player draws straight into them and
    // ShowOutput only has to present the result.
    info.outputSurface = {
        .pixels = screen.pixels, .width = screen.size.width, .height = screen.size.height, .pitch = screen.size.width};
    info.outputFormat = screen.format == platform::PixelFormat::Rgb565 ? kMovraRgb565 : kMovraRgb555;
    info.showOutput = ShowOutput;
    // In full screen the flags leave the centring to the player; in a window the offsets below do
    // it.
    if (gFullScreenActive) {
        info.flags |= kFullScreenFlags;
        return;
    }
    info.flags |= kWindowedFlags;
    // A client area of 800x600 gives offsets of 80 and 60.
    info.xOffset = (screen.size.width - kMovieArea.width) / 2;
    info.yOffset = (screen.size.height - kMovieArea.height) / 2;
}

void PlayCodecMovie(const std::string& path)
{
    const LanguageSection* pSection = LanguageManager::loadSection(kSubtitleSection);
    std::optional<IntroSubtitles> subtitles;
    if (pSection)
        subtitles.emplace(*pSection);
    MovraSetMeasureTextCallback(MeasureSubtitle);
    MovraSetDrawTextCallback(DrawSubtitle);
    // The player gets a pointer to a local object, or null when the language has no such section.
    // It is taken back after the film because the object ends with this function.
    MovraSetSubtitleSection(subtitles ? &*subtitles : nullptr);
    MovraPlay(path, *gIntroPlayInfo);
    MovraSetSubtitleSection(nullptr);
}

} // namespace

// Empties the message queue and returns 0, or stops at the first message that ends the movie and
// leaves the later ones queued.
int IntroMoviePollMessages()
{
    // PlayIntroMovie sets the count to zero, so this happens once in a showing.
    if (++gIntroPollCount == 2)
        ClearScreen(); // around the first frame
    while (const std::optional<platform::Message> message = platform::PollMessage()) {
        switch (message->kind) {
        case platform::MessageKind::KeyDown:
            // The characters typed by the skipping key must not reach whatever reads the keyboard
            // after the movie.
            platform::DropTypedCharacters();
            return 1;
        case platform::MessageKind::LeftDown:
        case platform::MessageKind::RightDown:
        case platform::MessageKind::Restored:
            return 1;
        case platform::MessageKind::Quit:
            // Taking the message removes it from the queue, so its code is kept here for
            // PlayIntroMovie.
            gQuitDuringIntro = message->value;
            return 1;
        case platform::MessageKind::Resized:
            // The movie does not cover a larger area, so what lies around it is blanked before the
            // window handles its new size.
            ClearScreen();
            DispatchMessage(*message);
            break;
        default:
            // Other messages still get their normal handling, since the main loop does not run
            // during the movie.
            DispatchMessage(*message);
            break;
        }
    }
    return 0;
}

void PlayIntroMovie()
{
    if (!platform::WindowIsShown())
        return;
    // Both files are looked for before any state changes, so a missing intro leaves cursor and
    // music as they were.
    const std::optional<std::string> codecMovie = FindMovie(kCodecMovie);
    const std::optional<std::string> mpegMovie = FindMovie(kMpegMovie);
    if (!codecMovie && !mpegMovie)
        return;
    // A new block for each showing; it is filled before PlayCodecMovie, which reads it without a
    // check.
    FillPlayInfo(gIntroPlayInfo.emplace());

    gIntroPlaying = true;
    MouseManager::SetCursorEnabled(false);
    gIntroPollCount = 0;
    // A code left from an earlier showing would suppress the MPEG movie and be posted again.
    gQuitDuringIntro.reset();
    // Enable(false) also closes the song that plays. The setting is remembered so that music which
    // was off stays off afterwards.
    const bool musicWasOn = MusicManager::IsEnabled();
    MusicManager::Enable(false);

    if (codecMovie)
        PlayCodecMovie(*codecMovie);
    // Only a quit prevents the second movie; a key or a mouse press during the first one ends just
    // that one.
    if (mpegMovie && !gQuitDuringIntro)
        PlayMpegMovie(*mpegMovie, gQuitDuringIntro);

    MouseManager::SetCursorEnabled(true);
    gIntroPlaying = false;
    MusicManager::Enable(musicWasOn);
    // Posted last, when cursor and music have their state back, so that the main loop finds the
    // quit in its queue.
    if (gQuitDuringIntro)
        platform::PostQuit(*gQuitDuringIntro);
}
