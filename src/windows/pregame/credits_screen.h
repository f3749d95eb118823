// The credits: lines of "credits.dat" that roll up over a picture while the songs of the file's play list follow
// each other. The screen owns the program while it runs: it draws, presents and paces its own frames and takes the
// window messages itself. A key or a mouse button ends the roll; closing the window ends the program.
#pragma once

#include "app/core/cycle_list.h"
#include "windows/pregame/frame_timer.h"

#include <string>
#include <string_view>
#include <vector>

struct CreditLine {
    std::u16string text;
    int colour = 0; // 15-bit RGB
    int font = 0;
    int width = 0;
    int height = 0;
};

// What a line without a colour or font of its own takes. They last as long as the program: a default set by one
// roll holds for the next.
struct CreditDefaults {
    int colour = 0x7777;
    int font = 0;
};
extern CreditDefaults gCreditDefaults;

// The text lines and the play list of a file's text, not yet measured.
struct CreditFile {
    std::vector<CreditLine> lines;
    CCycleList songs;
};
CreditFile ParseCredits(std::string_view text);

class CCreditsScreen {
public:
    static constexpr int kStartScroll = -30; // the first line begins below the screen

    // False when "credits.dat" is missing or holds no text line; otherwise the roll runs to its end.
    bool Run();

    bool LoadLines();
    // Takes the lines of a file's text, as LoadLines does with the file's.
    bool TakeLines(CreditFile file);
    void DoFrame();
    void Draw();

    bool done() const { return done_; }
    int firstLine() const { return firstLine_; }
    // Where the first line still on the screen is drawn.
    int firstLineY() const;
    const std::vector<CreditLine>& lines() const { return lines_; }
    // The song last asked for; -1 before the first.
    int songAskedFor() const { return songAskedFor_; }

private:
    void HandleMessage();
    void Advance(int steps);
    void PlayListSong(int song);

    int firstLine_ = 0;
    int scroll_ = kStartScroll;
    bool done_ = false;
    std::vector<CreditLine> lines_;
    CCycleList songs_;
    int songAskedFor_ = -1;
    CFrameTimer timer_{30};
};

// Returns when the credits are over, or at once when there are none.
void RunCreditsScreen();
