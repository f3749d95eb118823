/*
 * Starts the window and mouse managers on a 640 by 480 screen and plays the part of the user for
 * the tests. A test either puts its own art and calls Start, or calls StartOnSampleData, and only
 * then uses the mouse helpers. Those build on MoveTo, so the pointer is in place before a button
 * changes.
 */
#include "ui/gump_fixture.h"

#include "render/back_buffer.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mouse.h"
#include "support/gallery.h"
#include "support/headless/devices.h"
#include "text/font_manager.h"

void GumpFixture::TearDown()
{
    CGumpManager::shutdown();
    MouseManager::shutdown();
    if (fontsStarted_)
        FontManager::shutdown();
}

void GumpFixture::PutArt(GumpArt art, Size size, Pixel colour)
{
    PutSolidGumpArt(files, art, size, colour);
}

// Writes an art as one offset per row, counted in words, followed by two runs per row. At a height
// of 20 the rows start at words 20, 22, 24 and so on. The first run of row 0 is a single 0, which
// gives tests a see-through corner.
void PutSolidGumpArt(DataFiles& files, GumpArt art, Size size, Pixel colour)
{
    const auto run = [](int64_t count, Pixel value) { return count << 16 | value; };
    std::vector<int64_t> words;
    for (int y = 0; y < size.height; ++y)
        words.push_back(size.height + 2 * y);
    for (int y = 0; y < size.height; ++y)
        words.insert(words.end(), {run(1, y == 0 ? 0 : colour), run(size.width - 1, colour)});
    files.Put(FILEID_GUMPART, art, Words32(words), size.width << 16 | size.height);
}

void GumpFixture::Start()
{
    // The Unicode fonts, without a glyph: a missing one would end the program at a window's first 16-bit text.
    for (const char* pName : {"unifont.mul", "unifont1.mul", "unifont2.mul"})
        WriteFile(pName, "");
    files.Install();
    StartManagers();
}

void GumpFixture::StartOnSampleData()
{
    sandbox.UseSampleData();
    StartDataCache();
    FontManager::startup();
    fontsStarted_ = true;
    StartManagers();
}

void GumpFixture::StartManagers()
{
    MouseManager::startup();
    CGumpManager::startup();
    gScreenWidth = 640;
    gScreenHeight = 480;
    CGumpManager::RebuildDC();
}

void GumpFixture::MoveTo(Point at)
{
    headless::gDevices.pointer = {at.x, at.y};
    MouseManager::OnMouseMove(at);
    MouseManager::Update();
}

void GumpFixture::Press(Point at)
{
    MoveTo(at);
    MouseManager::OnLButtonDown(at);
}

void GumpFixture::Release(Point at)
{
    MoveTo(at);
    MouseManager::OnLButtonUp(at);
}

void GumpFixture::Click(Point at)
{
    Drag(at, at);
}

void GumpFixture::RightClick(Point at)
{
    MoveTo(at);
    MouseManager::OnRButtonDown(at);
    MouseManager::OnRButtonUp(at);
}

void GumpFixture::Drag(Point from, Point to)
{
    Press(from);
    Release(to);
}

// Makes one update however long the time is, so a test of repeated updates has to call it in a
// loop.
void GumpFixture::Wait(uint32_t milliseconds)
{
    headless::gDevices.Advance(milliseconds);
    MouseManager::Update();
}

PixelView GumpFixture::DrawFrame()
{
    CGumpManager::DrawAllGumps({0, 0, gScreenWidth, gScreenHeight});
    return ScreenPixels();
}
