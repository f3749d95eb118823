// A screen with the window manager and the mouse running, plain gump art, and a player's hand on the mouse.
#pragma once

#include "support/data_files.h"
#include "support/sandbox.h"
#include "ui/window_gump.h"

#include <gtest/gtest.h>

class GumpFixture : public testing::Test {
protected:
    void TearDown() override;

    // Art of one colour whose top-left pixel is transparent. It must be given before Start.
    void PutArt(GumpArt art, Size size, Pixel colour);
    void Start();

    // The same over the sample install's art and fonts, in place of PutArt.
    void StartOnSampleData();

    // Each moves the pointer there and runs one mouse update first.
    void MoveTo(Point at);
    void Press(Point at);
    void Release(Point at);
    void Click(Point at);
    void RightClick(Point at);
    void Drag(Point from, Point to);

    // Lets time pass, and runs one mouse update.
    void Wait(uint32_t milliseconds);

    // Draws and presents a frame, and answers the screen.
    PixelView DrawFrame();

    Sandbox sandbox;
    DataFiles files;

private:
    void StartManagers();

    bool fontsStarted_ = false;
};

// A window of one colour.
class PlainWindow : public CWindowGump {
public:
    explicit PlainWindow(const Rect& area, Pixel colour = 0x1234)
        : CWindowGump("plain gump", area.corner(), area.size())
    {
        CreateFrame(0, size, "plain frame0").Clear(colour);
    }
};

// Art of one colour whose top-left pixel is transparent.
void PutSolidGumpArt(DataFiles& files, GumpArt art, Size size, Pixel colour);

inline void PrintTo(Point point, std::ostream* pOut)
{
    *pOut << '(' << point.x << ", " << point.y << ')';
}
