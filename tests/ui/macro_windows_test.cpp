// The macros' window actions on a window that the client opens itself: the journal is opened, folded, restored and
// closed by its name, and only in the world.
#include "app/game_state.h"
#include "shared/base/gumps_manager.h"
#include "text/text_manager.h"
#include "ui/gump_fixture.h"
#include "ui/macros.h"

namespace {

constexpr int kJournal = 3;
constexpr int kPartyChat = 11;

class MacroWindows : public GumpFixture {
protected:
    void SetUp() override
    {
        StartOnSampleData();
        TextManager::startup();
    }
    void TearDown() override
    {
        gInGame = false;
        TextManager::shutdown();
        GumpFixture::TearDown();
    }

    static void Play(MacroType type, int kind)
    {
        const Macro macro{.actions = {{.type = type, .index = kind}}};
        EXPECT_TRUE(ExecuteMacroAction(macro, 0));
    }
};

} // namespace

TEST_F(MacroWindows, TheJournalIsOpenedFoldedRestoredAndClosedByItsName)
{
    Play(MacroType::Open, kJournal);
    EXPECT_EQ(FindWindowByKind(kJournal), nullptr) << "not before the world is entered";

    gInGame = true;
    Play(MacroType::Open, kJournal);
    const Weak<CGump> journal = FindWindowByKind(kJournal);
    ASSERT_TRUE(journal);
    EXPECT_TRUE(journal->IsTextGump());
    Play(MacroType::Minimize, kJournal);
    EXPECT_TRUE(journal->minimised);
    Play(MacroType::Maximize, kJournal);
    EXPECT_FALSE(journal->minimised);
    Play(MacroType::Close, kPartyChat); // a kind that has no window to close
    EXPECT_TRUE(journal);
    Play(MacroType::Close, kJournal);
    EXPECT_FALSE(journal);
    EXPECT_EQ(FindWindowByKind(kJournal), nullptr);
}
