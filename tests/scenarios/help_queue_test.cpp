// The game master's help-queue box in the stand-in's town: a call for help comes back as the queue shows it, and the
// box's command menu opens under the player's right click.
#include "app/main_window.h"
#include "chat/html_box.h"
#include "net/handlers/chat.h"
#include "standin/host.h"
#include "support/gallery.h"
#include "support/headless/devices.h"
#include "support/sandbox.h"
#include "support/scenario.h"
#include "support/town_login.h"
#include "support/town_scenario.h"

#include <gtest/gtest.h>

namespace {

class HelpQueueInTown : public TownScenario {
protected:
    void SetUp() override { LogInToTown(*client); }

    void CallForHelp()
    {
        client->Post({.kind = platform::MessageKind::Command, .value = static_cast<int>(Command::RequestHelp)});
    }
};

} // namespace

TEST_F(HelpQueueInTown, ACallForHelpShowsTheBoxWhoseMenuCloseEndsIt)
{
    CallForHelp();
    ASSERT_TRUE(client->RunUntil([] { return gHelpQueueBox != nullptr; }));
    HTMLBox* pBox = gHelpQueueBox.get();
    EXPECT_EQ(pBox->position, (Point{10, 10}));
    EXPECT_EQ(gHelpQueueEntry.id, 1u);
    EXPECT_EQ(pBox->text().substr(0, 10), u"Customer: ");

    // A second call is written into the same box.
    CallForHelp();
    ASSERT_TRUE(client->RunUntil([] { return gHelpQueueEntry.id == 2; }));
    EXPECT_EQ(gHelpQueueBox.get(), pBox);
    client->RunFrame();
    SaveScreenToGallery("help_queue_box");

    headless::gDevices.menuChoice = 1; // "&Close"
    client->RightClick({30, 30});
    client->RunFrame();
    ASSERT_EQ(headless::gDevices.menus.size(), 1u);
    EXPECT_EQ(headless::gDevices.menus[0].back().label, "&Close");
    EXPECT_EQ(headless::gDevices.menus[0][2].items[14].greyed, false) << "the caller is online";
    EXPECT_FALSE(gHelpQueueBox);
}
