/*
 * Turns the credits text into styled lines and a song list, then rolls the lines up the screen in
 * a loop of its own. Run loads and measures the lines, starts the first song and calls DoFrame
 * until done_ is set; DoFrame waits, takes messages, advances and draws. The position is held as
 * firstLine_ and scroll_, from which Draw places the visible lines. Parsing also writes
 * gCreditDefaults, so the result for one text can depend on those parsed before it.
 */
#include "windows/pregame/credits_screen.h"

#include "app/core/exit_list.h"
#include "app/core/report.h"
#include "app/files/file_manager.h"
#include "audio/music_manager.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "render/back_buffer.h"
#include "render/pixel_ops.h"
#include "render/skip_draw.h"
#include "shared/base/hue.h"
#include "shared/base/multcli.h"
#include "text/unicode_font.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

CreditDefaults gCreditDefaults;

namespace {

constexpr std::string_view kCreditsFile = "credits.dat";
constexpr int kRollPicture = 1280;
constexpr int kMenuPicture = 5500;
constexpr Rect kScreen{0, 0, 640, 480};
constexpr int kBottom = 480;
constexpr uint32_t kSleepStep = 20; // milliseconds between looks at the messages while a frame waits

constexpr std::string_view kFirstTokenSeparators = " \t\n\r\f=";
constexpr std::string_view kWordSeparators = " \t\n\r\f";

// Text that does not start with a number, or a number too large for an int, gives 0, because
// from_chars then leaves the value alone. Trailing characters are ignored: "12x" gives 12.
int Number(std::string_view text)
{
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The words of a directive's rest, one at a time.
class Words {
public:
    explicit Words(std::string_view text) : text_(text) {}

    bool Next(std::string_view& word)
    {
        const size_t start = text_.find_first_not_of(kWordSeparators);
        if (start == std::string_view::npos)
            return false;
        const size_t end = std::min(text_.find_first_of(kWordSeparators, start), text_.size());
        word = text_.substr(start, end - start);
        text_.remove_prefix(end);
        return true;
    }

private:
    std::string_view text_;
};

struct LineState {
    int colour = 0;
    int font = 0;
};

// Reads pairs of keyword and value. An unknown word is skipped alone, so in "! speed 5 font 3"
// both "speed" and "5" are passed over and the font still becomes 3. A known keyword without a
// value behind it is dropped.
void ReadDirective(std::string_view rest, LineState& next, CCycleList& songs)
{
    Words words(rest);
    std::string_view keyword;
    std::string_view value;
    while (words.Next(keyword)) {
        const bool known = keyword == "color" || keyword == "defaultcolor" || keyword == "font" ||
                           keyword == "defaultfont" || keyword == "song";
        if (!known)
            continue;
        if (!words.Next(value))
            return;
        if (keyword == "color" || keyword == "defaultcolor") {
            next.colour = ParseColor(value);
            if (keyword == "defaultcolor")
                gCreditDefaults.colour = next.colour;
        } else if (keyword == "font" || keyword == "defaultfont") {
            next.font = Number(value);
            if (keyword == "defaultfont")
                gCreditDefaults.font = next.font;
        } else {
            songs.Add(Number(value));
        }
    }
}

// The directive's rest when the line is one: its first token, with "=" among the separators, is a lone "!".
bool IsDirective(std::string_view line, std::string_view& rest)
{
    const size_t start = line.find_first_not_of(kFirstTokenSeparators);
    if (start == std::string_view::npos)
        return false;
    const size_t end = std::min(line.find_first_of(kFirstTokenSeparators, start), line.size());
    // The mark must stand alone: "! font 3" is a directive, while "!font 3" is a text line.
    if (line.substr(start, end - start) != "!")
        return false;
    rest = line.substr(end);
    return true;
}

std::u16string Widen(std::string_view text)
{
    std::u16string wide;
    // Each byte becomes the character of the same number. Without the unsigned cast, 0xE9 would
    // turn into 0xFFE9 where char is signed.
    for (const char c : text)
        wide.push_back(static_cast<unsigned char>(c));
    return wide;
}

void Measure(CreditLine& line)
{
    const int previous = UnicodeGetFont();
    UnicodeSetFont(line.font);
    const Size size = UnicodeCalcInfo(line.text);
    UnicodeSetFont(previous);
    line.width = size.width;
    line.height = size.height;
}

std::optional<std::string> ReadCreditsFile()
{
    std::FILE* pFile = FileManager::open(kCreditsFile, "rb");
    if (!pFile)
        return std::nullopt;
    std::string text;
    char buffer[4096];
    size_t got = 0;
    while ((got = FileManager::read(buffer, 1, sizeof buffer, pFile)) > 0)
        text.append(buffer, got);
    FileManager::close(pFile);
    return text;
}

} // namespace

// A line ends at LF or CR, and CR LF or LF CR count as one end. What follows the last end is a line too, so a final
// line end gives one more, empty text line.
CreditFile ParseCredits(std::string_view text)
{
    CreditFile file;
    LineState next{gCreditDefaults.colour, gCreditDefaults.font};
    for (;;) {
        const size_t end = std::min(text.find_first_of("\r\n"), text.size());
        const std::string_view line = text.substr(0, end);
        std::string_view rest;
        if (IsDirective(line, rest)) {
            ReadDirective(rest, next, file.songs);
        } else {
            file.lines.push_back({.text = Widen(line), .colour = next.colour, .font = next.font});
            // Colour and font hold for one text line, even an empty one. Several directives before
            // it add up, since only a text line resets them.
            next = {gCreditDefaults.colour, gCreditDefaults.font};
        }
        if (end == text.size())
            return file;
        // Two equal characters are two ends, so "a\n\nb" keeps its empty line in the middle, while
        // "a\r\nb" gives just two lines.
        const bool pair =
            end + 1 < text.size() && text[end + 1] != text[end] && (text[end + 1] == '\r' || text[end + 1] == '\n');
        text.remove_prefix(end + (pair ? 2 : 1));
    }
}

bool CCreditsScreen::LoadLines()
{
    const std::optional<std::string> text = ReadCreditsFile();
    if (!text) {
        ZOReport::warning("CCreditsScreen::LoadLines: cannot open '%s'. no credits are shown.\n", kCreditsFile.data());
        return false;
    }
    return TakeLines(ParseCredits(*text));
}

bool CCreditsScreen::TakeLines(CreditFile file)
{
    // ParseCredits gives no lines only when each line is a directive and no line end follows the
    // last; even an empty text gives one empty line. Refusing here keeps Advance from indexing an
    // empty list.
    if (file.lines.empty())
        return false;
    lines_ = std::move(file.lines);
    songs_ = file.songs;
    for (CreditLine& line : lines_)
        Measure(line);
    return true;
}

bool CCreditsScreen::Run()
{
    if (!LoadLines())
        return false;
    MusicManager::Stop();
    if (!songs_.empty())
        PlayListSong(songs_.Current());
    while (!done_)
        DoFrame();
    MusicManager::Stop();
    // The roll has painted over the back buffer, so the picture that the main menu uses is drawn
    // there again.
    ClearGameAreaBuffer();
    DrawGumpArtClipped(PixelCopy, kMenuPicture, kScreen, {}, gBackBuffer);
    return true;
}

void CCreditsScreen::PlayListSong(int song)
{
    songAskedFor_ = song;
    MusicManager::PlaySong(song, true, false);
}

int CCreditsScreen::firstLineY() const
{
    // At the starting scroll of -30 the line stands at y 510, below the screen; at 480 it touches
    // the top.
    return kBottom - scroll_;
}

void CCreditsScreen::HandleMessage()
{
    const std::optional<platform::Message> message = platform::PollMessage();
    if (!message)
        return;
    using platform::MessageKind;
    switch (message->kind) {
    case MessageKind::Close:
    case MessageKind::Quit:
        done_ = true;
        ExitProgram(0); // the player closed the window: the program ends, its managers released
    case MessageKind::KeyDown:
    case MessageKind::LeftDown:
    case MessageKind::LeftUp:
    case MessageKind::RightDown:
    case MessageKind::RightUp:
        done_ = true;
        break;
    case MessageKind::SongEnded:
        if (!songs_.empty())
            PlayListSong(songs_.Next());
        break;
    default:
        break; // the roll has no use for the rest
    }
}

// When the first line has risen out of the top, the next one takes its place at the bottom edge of where it was.
void CCreditsScreen::Advance(int steps)
{
    for (int step = 0; step < steps && !done_; ++step) {
        ++scroll_;
        const int height = lines_[static_cast<size_t>(firstLine_)].height;
        // A line is gone when its y reaches minus its height: one of 20 pixels leaves at scroll
        // 500. If the next is 20 high too, the scroll falls back to 480, which puts that line at y
        // 0, where it was already drawn.
        if (scroll_ < height + kBottom)
            continue;
        ++firstLine_;
        if (firstLine_ >= static_cast<int>(lines_.size())) {
            done_ = true;
            break;
        }
        scroll_ = kBottom + height - lines_[static_cast<size_t>(firstLine_)].height;
    }
}

void CCreditsScreen::DoFrame()
{
    int steps = 1;
    int sleep = 0;
    // A frame lasts 33 ms here. A budget of -70 gives two skipped frames, so the roll moves three
    // steps and -4 stays in the budget. A budget that is not negative is slept off instead, and
    // the roll moves one step.
    if (timer_.IsBehind())
        steps = timer_.TakeSkippedFrames() + 1;
    else
        sleep = timer_.TakeSleepTime();
    // A sleep of 33 ms is cut into naps of 20 and 13, with one message taken after each, so a key
    // need not wait for the whole frame.
    while (!done_ && sleep > 0) {
        const uint32_t nap = std::min<uint32_t>(kSleepStep, static_cast<uint32_t>(sleep));
        platform::Sleep(nap);
        HandleMessage();
        sleep -= static_cast<int>(nap);
    }
    if (done_)
        return;
    // When the roll is behind, the loop above does not run and this is the frame's only look at
    // the messages.
    HandleMessage();
    if (done_)
        return;
    timer_.BeginFrame();
    Advance(steps);
    Draw();
    PresentBackBuffer();
    timer_.EndFrame();
    timer_.Accumulate();
}

void CCreditsScreen::Draw()
{
    DrawGumpArtClipped(PixelCopy, kRollPicture, kScreen, {}, gBackBuffer);
    int y = firstLineY();
    // Lines before firstLine_ have left the top, and drawing stops at the first line that would
    // begin below row 479.
    for (size_t index = static_cast<size_t>(firstLine_); index < lines_.size() && y <= kScreen.bottom - 1; ++index) {
        const CreditLine& line = lines_[index];
        const int previous = UnicodeGetFont();
        UnicodeSetFont(line.font);
        UnicodeDrawString(gBackBuffer, line.text, {(kScreen.width() - line.width) / 2, y},
                          static_cast<Pixel>(line.colour), kScreen);
        UnicodeSetFont(previous);
        y += line.height;
    }
}

void RunCreditsScreen()
{
    CCreditsScreen screen;
    screen.Run();
}
