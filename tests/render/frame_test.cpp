/*
 * Drives the drawing from moved objects and a scrolled view to the finished screen, and compares
 * pixels. One suite patches the picture through dirty rectangles and holds it against a full
 * redraw. The other runs the fade after death frame by frame and has a test server count the
 * choice that is sent. Both run over several layouts, whose game area is set before the stage
 * opens.
 */
#include "net/client_sock.h"
#include "net/wire.h"
#include "render/back_buffer.h"
#include "render/dirty_rects.h"
#include "render/draw_manager.h"
#include "render/graphic_manager.h"
#include "render/stage.h"
#include "standin/server.h"
#include "support/gallery.h"
#include "world/tile_data.h"

#include <random>

namespace {

struct Layout {
    Size screen;
    Point gameArea;
    Size game{640, 480};
};

class Redraw : public Stage, public testing::WithParamInterface<Layout> {};

TEST_P(Redraw, AfterAnyScrollsMovesAndDeletionsThePictureEqualsAFullRedraw)
{
    files.Put(FILEID_ART, 0, CountingLandArt(0x3000));
    PutItem(100, {31, 50}, 0x7C00);
    PutItem(101, {60, 20}, 0x03E0, TileFlag::Translucent);
    PutBody(400, {-8, -50, 12, 6}, 0x001F);
    PutBody(5, {-50, -70, 70, 50}, 0x7FE0);
    gGameAreaX = GetParam().gameArea.x;
    gGameAreaY = GetParam().gameArea.y;
    GraphicManager::setGameplayWindowPixelWidthAndHeight(GetParam().game.width, GetParam().game.height);
    Open(GetParam().screen);
    LayLand(0);

    std::mt19937 random(1);
    // Gives -limit to limit. The seed is fixed and the standard lays down what std::mt19937
    // yields, so a failing round comes back on each run.
    const auto within = [&](int limit) { return static_cast<int>(random() % (2 * limit + 1)) - limit; };
    const auto somewhere = [&] { return kHome.moved({within(7), within(7)}); };
    const auto something = [&](size_t kind) -> CObj* {
        if (kind % 2 == 0)
            return &Place(kind % 4 ? 100 : 101, somewhere());
        return &PlaceMobile(kind % 3 ? 400 : 5, somewhere());
    };
    std::vector<CObj*> things;
    while (things.size() < 12)
        things.push_back(something(things.size()));
    RedrawDirtyRects();

    const Point homeView = ViewCorner();
    for (int round = 0; round < 12; ++round) {
        for (int change = 0; change < 12; ++change) {
            const Point view = homeView + Point{within(40), within(40)};
            // Takes the shift of the picture, old corner minus new, so it has to come before the
            // view changes: a view moving 10 to the right shifts the picture by -10.
            ScrollAndInvalidate(ViewCorner() - view);
            gViewLeft = view.x;
            gViewTop = view.y;

            things[random() % things.size()]->PlaceInWorld(somewhere());
            std::exchange(things[change], something(change))->Release();
            // Repainting after every second change lets the dirty areas of two scrolls pile up.
            // The last change, 11, is odd, so nothing is left unpainted when the pictures are
            // compared.
            if (change % 2 != 0)
                RedrawDirtyRects();
        }
        ASSERT_NE(gBackBufferStart, 0) << "the seam must be in the picture";
        const Pixels patched = Presented();
        Seen({});
        ASSERT_TRUE(patched == Presented()) << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, Redraw,
                         testing::Values(Layout{{640, 480}, {}}, Layout{{800, 600}, {40, 30}},
                                         Layout{{500, 400}, {8, 8}}, Layout{{800, 600}, {}, {800, 600}}));

class Frame : public Stage, public testing::WithParamInterface<Layout> {};

// Also on a screen smaller than the game area, where the fade must stay inside the buffer.
TEST_P(Frame, DeathDarkens31FramesAndSendsOneChoice)
{
    const auto [screen, gameArea, game] = GetParam();
    files.Put(FILEID_ART, 0, Words16(Pixels(1012, 0x7FFF)));
    WriteFile("cipher.cfg", TestCipherFile(1000));
    gGameAreaX = gameArea.x;
    gGameAreaY = gameArea.y;
    GraphicManager::setGameplayWindowPixelWidthAndHeight(game.width, game.height);
    Open(screen);
    LayLand(0);
    // The game area is cut off at the screen's edge: 640 by 480 placed at 8, 8 on a 500 by 400
    // screen shows 492 * 392 pixels.
    const int shown =
        std::min(game.width, screen.width - gameArea.x) * std::min(game.height, screen.height - gameArea.y);
    const int pixels = screen.width * screen.height;
    standin::Server server(sandbox.installFolder());
    gClientSock = std::make_shared<CClientSock>();
    ASSERT_TRUE(gClientSock->Connect(server.endpoint()));
    GraphicManager::renderFrame();
    ScrollAndInvalidate({-5, -5});
    gViewLeft += 5;
    gViewTop += 5;
    GraphicManager::renderFrame();

    const auto choicesSent = [&] {
        gClientSock->FlushAll();
        server.Poll();
        server.Poll();
        return server.Count(0x2C);
    };
    gDeathFadeStep = 1;
    // Each level is a grey with three equal channels, 30 * 0x421 being 0x7BDE. The corner dirtied
    // before each frame must come out as dark as the rest, or the count falls short.
    for (int level = 30; level >= 1; --level) {
        DirtyRect({0, 0, 50, 50});
        GraphicManager::renderFrame();
        ASSERT_EQ(CountOf(ScreenPixels(), level * 0x421), shown) << level;
        ASSERT_EQ(CountOf(ScreenPixels(), 0), pixels - shown) << level;
    }
    EXPECT_EQ(choicesSent(), 0u);
    // The 31st frame is black all over. After one more the land is white again and one choice has
    // gone out.
    GraphicManager::renderFrame();
    EXPECT_EQ(CountOf(ScreenPixels(), 0), pixels);

    GraphicManager::renderFrame();
    EXPECT_EQ(CountOf(ScreenPixels(), 0x7FFF), shown);
    ASSERT_EQ(choicesSent(), 1u);
    EXPECT_EQ(server.Last(0x2C).u8(1), 2);
}

INSTANTIATE_TEST_SUITE_P(Screens, Frame,
                         testing::Values(Layout{{640, 480}, {}}, Layout{{500, 400}, {8, 8}},
                                         Layout{{800, 600}, {}, {800, 600}}));

} // namespace
