// The player's own profile against the stand-in's host: a double click on the paperdoll's scroll asks for it, the
// window shows the answer, and the text typed into it goes back once, when the window closes.
#include "app/game_state.h"
#include "net/login_lists.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/multcli_login.h"
#include "shared/base/settings.h"
#include "standin/host.h"
#include "support/gallery.h"
#include "support/sandbox.h"
#include "support/scenario.h"
#include "support/screen_points.h"
#include "support/town_login.h"
#include "support/town_scenario.h"
#include "windows/character/paperdoll_gump.h"
#include "windows/character/profile_gump.h"
#include "windows/pregame/shard_map_gump.h"
#include "world/player.h"

#include <gtest/gtest.h>

namespace {

constexpr uint8_t kProfile = 0xB8;
constexpr Point kOnScroll{28, 204}; // of the paperdoll
constexpr Point kInText{100, 150};  // of the profile window, clear of its controls

class Profile : public TownScenario {
protected:
    static CGump* Paperdoll() { return FindTopLevelGump(&CGump::IsPaperdollGump, pPlayerObject); }
    static CProfileGump* ProfileWindow() { return static_cast<CProfileGump*>(FindTopLevelGump(&CGump::IsProfileGump)); }

    // The second call in the test reuses a paperdoll that is still open and opens one only if
    // there is none. A failed ASSERT here ends only this method, so callers check ProfileWindow()
    // before they use it.
    void OpenProfile()
    {
        if (!Paperdoll()) {
            ASSERT_NO_FATAL_FAILURE(OpenPaperdoll());
        }
        const Point onScroll = Paperdoll()->GumpToScreenCoords(kOnScroll);
        client->MoveMouse(onScroll);
        client->DoubleClick(onScroll);
        // The window stands for the server's answer, so the wait is for the window and not for a
        // fixed number of frames.
        ASSERT_TRUE(client->RunUntil([] { return ProfileWindow() != nullptr; }));
        client->RunFrame();
    }

    // Counts over the whole session. Other packets under the same id are left out by the byte
    // after the id and the two-byte length, and each match adds 1.
    size_t UpdatesSent() const
    {
        size_t count = 0;
        for (const standin::Received& packet : server->All(kProfile))
            count += packet.u8(3) == 1;
        return count;
    }
};

} // namespace

TEST_F(Profile, ThePlayersEditedProfileGoesBackOnceAndComesBackAsTyped)
{
    LogIn();
    OpenProfile();
    CProfileGump* pWindow = ProfileWindow();
    ASSERT_NE(pWindow, nullptr);
    EXPECT_TRUE(pWindow->canEdit());
    // A copy, because the text is compared again after this window is gone.
    const std::u16string received = pWindow->profileText();
    const Point inText = pWindow->GumpToScreenCoords(kInText);
    client->MoveMouse(inText);
    client->Click(inText);
    client->RunFrame();
    // The typed text is meant for the profile, so the test stops here unless the click has started
    // editing.
    ASSERT_TRUE(pWindow->editing());
    client->Type(u" Bees.");
    client->RunFrame();
    EXPECT_EQ(pWindow->profileText(), received + u" Bees.");
    SaveScreenToGallery("profile_in_town");
    client->RightClick(inText);
    // From here on pWindow no longer points to a live window; the second round asks
    // ProfileWindow() again.
    ASSERT_TRUE(client->RunUntil([] { return ProfileWindow() == nullptr; }));
    client->RunFrame();
    EXPECT_EQ(UpdatesSent(), 1u);

    OpenProfile(); // unchanged this time
    ASSERT_NE(ProfileWindow(), nullptr);
    // The window is a new one, so the added words can only have come back from the server.
    EXPECT_EQ(ProfileWindow()->profileText(), received + u" Bees.");
    const Point again = ProfileWindow()->GumpToScreenCoords(kInText);
    client->RightClick(again);
    ASSERT_TRUE(client->RunUntil([] { return ProfileWindow() == nullptr; }));
    client->RunFrame();
    // Still the one update of the first closing: a second one for unchanged text would make this
    // 2.
    EXPECT_EQ(UpdatesSent(), 1u);
}
