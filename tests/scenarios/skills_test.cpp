// The player's skills against the stand-in's host: the paperdoll's button opens the window with the server's list, a
// lock click goes to the server and comes back as the skill's new state, and a used skill that rises is reported.
#include "app/character_folder.h"
#include "net/handlers/status.h"
#include "platform/files.h"
#include "shared/base/gumps_manager.h"
#include "standin/host.h"
#include "support/gallery.h"
#include "support/sandbox.h"
#include "support/scenario.h"
#include "support/screen_points.h"
#include "support/town_login.h"
#include "support/town_scenario.h"
#include "text/text_manager.h"
#include "windows/character/skill_groups.h"
#include "windows/character/skill_gump.h"
#include "windows/character/skill_names.h"
#include "windows/character/skill_state_button.h"
#include "world/player.h"

#include <gtest/gtest.h>

namespace {

constexpr uint8_t kSkills = 0x3A;
constexpr Point kOnSkillsButton{205, 159}; // of the paperdoll
constexpr Point kOnFirstMark{36, 84};      // of the skills window
constexpr Point kOnFirstName{58, 84};
// Two rows below the first name. In the drag test this is where the new group's header stands.
constexpr Point kOnThirdName = kOnFirstName + Point{0, 2 * CSkillGump::kRowHeight};
constexpr GumpArt kNewGroupArt = 2106;
constexpr GumpArt kUpArt = 2084;
constexpr int kAnatomy = 1; // which the stand-in has at 45.2, and which can be used

class Skills : public TownScenario {
protected:
    // The client is not started here because the second test needs one in a separate process first
    // and another in this process afterwards.
    Skills() : TownScenario({.startClient = false}) {}

    static CGump* Paperdoll() { return FindTopLevelGump(&CGump::IsPaperdollGump, pPlayerObject); }
    // The cast is unchecked and keeps null as null, so a wait can compare the result while no
    // window is open.
    static CSkillGump* Window() { return static_cast<CSkillGump*>(gSkillGump.get()); }

    // Without the pause, two clicks in a row on the same lock could be taken as one double click.
    void ClickOn(Point at)
    {
        client->MoveMouse(at);
        client->Click(at);
        client->Run(600); // past the double-click time
    }

    void OpenSkills()
    {
        ASSERT_NO_FATAL_FAILURE(OpenPaperdoll());
        ClickOn(Paperdoll()->GumpToScreenCoords(kOnSkillsButton));
        ASSERT_TRUE(client->RunUntil([] { return Window() != nullptr; }));
        client->RunFrame();
    }

    // Finds the lock button or the use button of kAnatomy. The use button is matched by its id,
    // and lock buttons are ruled out there so that one cannot be taken for it. The result is null
    // when no child matches.
    CGump* ChildOfSkill(bool lock)
    {
        for (CGump* pChild : Window()->children()) {
            if (lock && pChild->IsSkillStateButtonGump() && static_cast<SkillStateButton*>(pChild)->skill() == kAnatomy)
                return pChild;
            if (!lock && pChild->IsButtonGump() && !pChild->IsSkillStateButtonGump() &&
                static_cast<CButtonGump*>(pChild)->id == kAnatomy)
                return pChild;
        }
        return nullptr;
    }

    // Gives the first button with that art, or null. The callers dereference the result at once,
    // so the button has to be among the window's children.
    CGump* ChildWithArt(GumpArt art)
    {
        for (CGump* pChild : Window()->children()) {
            if (pChild->IsButtonGump() && pChild->gumpArt == art)
                return pChild;
        }
        return nullptr;
    }

    static Point Middle(const CGump& gump)
    {
        return gump.screenPosition() + Point{gump.size.width / 2, gump.size.height / 2};
    }
};

} // namespace

TEST_F(Skills, TheWindowShowsTheServersSkillsAndALockAndAUseGoThere)
{
    StartClient();
    LogInToTown(*client);
    OpenSkills();
    ASSERT_NE(Window(), nullptr);
    // Values are in tenths: 452 is 45.2.
    EXPECT_EQ(Window()->value(kAnatomy), 452);
    // The mark unfolds group 0, and the lock and use buttons are looked up only after that.
    ClickOn(Window()->GumpToScreenCoords(kOnFirstMark));
    ASSERT_TRUE(Window()->isOpen(0));
    client->RunFrame();

    CGump* pLock = ChildOfSkill(true);
    ASSERT_NE(pLock, nullptr);
    ClickOn(Middle(*pLock));
    ASSERT_TRUE(client->RunUntil([] { return gSkillLocks[kAnatomy] == SkillLock::Lowering; }));
    // Exactly one packet also shows that opening the window sent nothing under this id. Its byte 5
    // holds the requested lock state.
    ASSERT_EQ(server->All(kSkills).size(), 1u);
    EXPECT_EQ(server->All(kSkills)[0].u8(5), SkillLock::Lowering);
    // Two more clicks take the lock from Lowering through the remaining state round to Raising.
    // The button is looked up again each time, so no pointer has to outlive a change of the
    // window.
    ClickOn(Middle(*ChildOfSkill(true)));
    ClickOn(Middle(*ChildOfSkill(true)));
    ASSERT_TRUE(client->RunUntil([this] { return server->All(kSkills).size() == 3; }));
    client->RunFrame();
    EXPECT_EQ(gSkillLocks[kAnatomy], SkillLock::Raising);

    CGump* pUse = ChildOfSkill(false);
    ASSERT_NE(pUse, nullptr);
    ClickOn(Middle(*pUse));
    // The comparison is exact, down to the two spaces between the sentences. The numbers follow
    // from the start value: 45.2 and a rise of 0.1 make 45.3.
    const std::string line = "Your skill in " + gSkillNames[kAnatomy] + " has increased by 0.1%.  It is now 45.3%.";
    ASSERT_TRUE(client->RunUntil(
        [&] { return !TextManager::JournalLines().empty() && TextManager::JournalLines().back().text == line; }));
    client->RunFrame();
    EXPECT_EQ(Window()->value(kAnatomy), 453);
    SaveScreenToGallery("skills_in_town");
}

// The new group is the last row; two steps up show the first group's last two skills above it, and the first of them
// is dragged onto the new group's header. The next session of the character finds it there.
TEST_F(Skills, AGroupMadeInOneSessionIsThereInTheNext)
{
    // A process of its own keeps the first session's globals out of the second, so the groups can
    // only come back through the saved file. Changes to captured variables do not reach this
    // process either, which is why the dragged skill's number is passed on in a file.
    const ProcessEnd first = InSeparateProcess([&] {
        StartClient();
        LogInToTown(*client);
        OpenSkills();
        ASSERT_NE(Window(), nullptr);
        ClickOn(Window()->GumpToScreenCoords(kOnFirstMark));
        ClickOn(Middle(*ChildWithArt(kNewGroupArt)));
        ASSERT_EQ(gNumSkillGroups, 2);
        ClickOn(Middle(*ChildWithArt(kUpArt)));
        ClickOn(Middle(*ChildWithArt(kUpArt)));
        // A row's position is an index into gSkillSortOrder, not a skill number. The number is
        // read before the drag, since moving a skill between groups may change what stands at that
        // position.
        const SkillRow top = Window()->firstShown();
        ASSERT_FALSE(top.header());
        const int dragged = gSkillSortOrder[top.position];
        client->Drag(Window()->GumpToScreenCoords(kOnFirstName), Window()->GumpToScreenCoords(kOnThirdName));
        client->RunFrame();
        EXPECT_EQ(gSkillGroupOf[dragged], 1);
        SaveScreenToGallery("skills_new_group_in_town");
        // Ends the session first, so the file is checked as the next session would find it.
        client.reset();
        ASSERT_TRUE(platform::FileExists(*CharacterFilePath("skillgrp.mul")));
        WriteFile("../dragged", std::to_string(dragged));
    });
    // Failures in the child show here as its exit code. Stopping now also keeps std::stoi from
    // throwing on a number that was never written.
    ASSERT_EQ(first.exitCode, 0) << first.errorOutput;
    const int skill = std::stoi(ReadFile("../dragged"));
    StartClient();
    LogInToTown(*client);
    EXPECT_EQ(gNumSkillGroups, 2);
    EXPECT_EQ(gSkillGroupNames[1], "New Group");
    EXPECT_EQ(gSkillGroupOf[skill], 1);
    // The new group, index 1 after the original one, holds the dragged skill and nothing else.
    EXPECT_EQ(SkillsInGroup(1), 1);
}
