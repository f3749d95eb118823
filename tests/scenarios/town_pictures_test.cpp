// The pictures of the sample town that the README shows, taken the way a player sees the town: logged in the real way,
// speaking, with their own windows open, and after dark. scripts/readme-pictures copies them into docs/.
#include "app/game_state.h"
#include "render/lights.h"
#include "standin/host.h"
#include "standin/sky.h"
#include "support/gallery.h"
#include "support/sandbox.h"
#include "support/scenario.h"
#include "support/town_login.h"
#include "support/town_scenario.h"
#include "ui/macros.h"

#include <gtest/gtest.h>

namespace {

constexpr int kPaperdoll = 1, kBackpack = 7;
constexpr uint8_t kNight = 19;
constexpr Rect kMarketSquare = Rect::At({80, 40}, {480, 360}); // at night, the lit pavement around the player

class TownPictures : public TownScenario {
protected:
};

} // namespace

TEST_F(TownPictures, TheMarketByDayWithThePlayersWindowsAndAfterDark)
{
    LogInToTown(*client);
    client->Type(u"Good day to you all!\r");
    client->RunFrame();
    SaveScreenToGallery("readme_market");
    client->Run(10'000); // until the spoken line has gone

    for (const int kind : {kPaperdoll, kBackpack}) {
        OpenWindowByKind(kind);
        ASSERT_TRUE(client->RunUntil([kind] { return FindWindowByKind(kind) != nullptr; })) << kind;
    }
    client->RunFrame();
    SaveScreenToGallery("readme_windows");

    for (const int kind : {kPaperdoll, kBackpack})
        CloseWindowByKind(kind);
    server->Send(standin::GlobalLight(kNight));
    ASSERT_TRUE(client->RunUntil([] { return gGlobalLightLevel == kNight; }));
    client->RunFrame();
    const PixelView screen = ScreenPixels();
    const PixelView square{screen.row(kMarketSquare.top) + kMarketSquare.left, kMarketSquare.width(),
                           kMarketSquare.height(), screen.pitch};
    SaveToGallery("readme_night", square, platform::GetScreen().format);
}
