// Asking the server about the item that the pointer rests on, over a real connection to the stand-in.
#include "net/client_sock.h"
#include "net/wire.h"
#include "render/draw_manager.h"
#include "render/stage.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mouse.h"
#include "shared/base/settings.h"
#include "standin/server.h"
#include "support/headless/devices.h"

namespace {

constexpr Graphic kThing = 100;

class HoverHelp : public Stage {
protected:
    void SetUp() override
    {
        struct GameArea : CGump {
            bool IsMapGump() const override { return true; }
        };
        PutItem(kThing, {20, 20}, 0x4200);
        WriteFile("cipher.cfg", TestCipherFile(1000));
        Open();
        MouseManager::startup();
        CGumpManager::startup();
        OpenTopLevel<GameArea>();
        pServer = std::make_unique<standin::Server>(sandbox.installFolder());
        gClientSock = std::make_shared<CClientSock>();
        ASSERT_TRUE(gClientSock->Connect(pServer->endpoint()));
        gPopupHelpConfigured = gPopupHelpEnabled = true;
    }

    void TearDown() override
    {
        gClientSock.reset();
        CGumpManager::shutdown();
        MouseManager::shutdown();
    }

    // The first point of the game area, row by row, that shows the item.
    static Point PointOn(const CDrawItem& item)
    {
        for (int y = 0; y < 480; ++y) {
            for (int x = 0; x < 640; ++x) {
                if (DrawManager::GetItemAtScreenLoc({x, y}, true) == &item)
                    return {x, y};
            }
        }
        ADD_FAILURE() << "the item is not to be seen";
        return {};
    }

    // Moves the pointer there, lets the time pass, and runs one mouse update.
    static void RestAt(Point at, uint32_t milliseconds)
    {
        headless::gDevices.pointer = {at.x, at.y};
        MouseManager::OnMouseMove(at);
        headless::gDevices.Advance(milliseconds);
        MouseManager::Update();
    }

    std::vector<standin::Received> Requests()
    {
        for (int pass = 0; pass < 1000; ++pass) {
            gClientSock->SelectPoll();
            pServer->Poll();
        }
        return pServer->All(0xB6);
    }

    std::unique_ptr<standin::Server> pServer;
};

// One request after the pointer has rested for the delay, and no other until it has left the item and come back.
TEST_F(HoverHelp, AsksOncePerVisitAfterTheDelay)
{
    const CDynamicObj& item = Place(kThing, kHome);
    Seen({});
    const Point onItem = PointOn(item);
    const Point offItem{5, 5};
    ASSERT_EQ(DrawManager::GetItemAtScreenLoc(offItem, true), nullptr);

    RestAt(onItem, 0);
    RestAt(onItem, 999);
    RestAt(onItem, 0);
    EXPECT_TRUE(Requests().empty());
    RestAt(onItem, 1);
    RestAt(onItem, 0);
    ASSERT_EQ(Requests().size(), 1u);
    EXPECT_EQ(Requests()[0].u32(1), item.serial);
    EXPECT_EQ(Requests()[0].u8(5), 0);

    // No answer comes; after a while the same item is not asked about again.
    for (int update = 0; update < 10; ++update)
        RestAt(onItem, 1000);
    EXPECT_EQ(Requests().size(), 1u);

    RestAt(offItem, 0);
    RestAt(onItem, 0);
    RestAt(onItem, 1000);
    RestAt(onItem, 0);
    EXPECT_EQ(Requests().size(), 2u);
}

} // namespace
