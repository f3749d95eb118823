/*
 * Checks the steps to a new character: choosing a profession, naming, picking a city and sending
 * the request, and also the reader of the profession file. Most tests open only the window they
 * need and store it in its global pointer themselves, in place of the steps that come before it.
 * The steps share NewCharSettings, gAdvancedProfession, CApp::name and gStartCities, so a test
 * sets the ones its step depends on. The file reader's test needs no window and runs without the
 * fixture.
 */
#include "net/handlers/login.h"
#include "net/login_lists.h"
#include "shared/base/ProfessionGump.h"
#include "shared/base/profession_file.h"
#include "shared/base/settings.h"
#include "support/gallery.h"
#include "text/language_manager.h"
#include "ui/waiting_gump.h"
#include "windows/character/skill_names.h"
#include "windows/pregame/acct_login_gump.h"
#include "windows/pregame/character_creation.h"
#include "windows/pregame/city_choice_gump.h"
#include "windows/pregame/login_gump.h"
#include "windows/pregame/pregame_server_fixture.h"

#include <gtest/gtest.h>

namespace {

// The sample "prof.txt" has three categories: the advanced button is the fourth.
constexpr Point kAdvancedButton{500 + 43, 100 + 79 * 3 + 23};
constexpr Point kAccept{610 + 15, 445 + 17};
// The strength slider at 500, 137; a thumb for 44 stands at (44 - 10) * 96 / 35 = 93.
constexpr Point kStrengthThumb{500 + 93 + 2, 137 + 8};

class NewCharacterScreens : public PregameServerFixture {
protected:
    void SetUp() override
    {
        PregameServerFixture::SetUp();
        LanguageManager::startup();
        LoadSkillNames();
    }

    void TearDown() override
    {
        PregameServerFixture::TearDown();
        LanguageManager::shutdown();
    }

    // Opens the chooser anew on each call, so a test calls it once and keeps the reference, which
    // holds only until the chooser is closed.
    static ProfessionGump& Chooser()
    {
        OpenProfessionGump();
        return static_cast<ProfessionGump&>(*gProfessionGump.get());
    }
};

TEST_F(NewCharacterScreens, AdvancedStrengthDraggedToTheLeftEndGivesTheRestToTheOthersAndEqualPicksAreRefused)
{
    ProfessionGump& chooser = Chooser();
    Click(kAdvancedButton);
    ASSERT_TRUE(gAdvancedProfession);
    ASSERT_TRUE(chooser.statSlider[0]->visible);
    // The drag has to start on the thumb, so its place is checked before the mouse is used.
    ASSERT_EQ(chooser.statSlider[0]->pThumb->position.x, 93);

    // The pull of 120 pixels is longer than the 93 the thumb can travel, so the value must stop at
    // 10 and not run below it.
    Drag(kStrengthThumb, kStrengthThumb - Point{120, 0});
    EXPECT_EQ(chooser.statSlider[0]->value, 10);
    // With strength at 10 the other two share 55 of the 65 points; as that is odd, one gets 28 and
    // the other 27.
    EXPECT_EQ(chooser.statSlider[1]->value, 28);
    EXPECT_EQ(chooser.statSlider[2]->value, 27);
    // The sliders and the settings of the new character have to change together, as the drag moves
    // all three.
    EXPECT_EQ(NewCharSettings.strength, 10);
    EXPECT_EQ(NewCharSettings.dexterity, 28);
    EXPECT_EQ(NewCharSettings.intelligence, 27);

    Click({350 + 50, 256 + 12}); // the first skill field opens the list
    EXPECT_TRUE(chooser.pSkillList->visible);
    SaveToGallery("new_character_advanced", DrawFrame());

    // The advanced form starts with three equal picks.
    Click(kAccept);
    // The refusal hides the chooser behind its message and does not go on to the next window.
    EXPECT_FALSE(chooser.visible);
    EXPECT_FALSE(gCharCreationGump);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"You must have three unique skills chosen!"});
    // The texts are compared by their letters; comparing the pointers would pass whatever the list
    // held.
    for (const CProfessionChoiceGump::Choice& choice : chooser.pSkillList->choices)
        EXPECT_STRNE(choice.text.data(), "Stealth") << "a skill that a new character cannot have";
}

TEST_F(NewCharacterScreens, CancelWithoutCharactersLogsInAgainAndAFailureLeadsBackToTheAccountForm)
{
    auto& form = OpenTopLevel<CAcctLoginGump>();
    // Stands for the form as a login leaves it: present, stored in the global, but hidden.
    gAcctLoginGump = &form;
    form.visible = false;
    Chooser();
    // With no character screen to return to, cancel logs in again. No login server answers, so a
    // message box appears.
    Click({586 + 10, 445 + 17});
    EXPECT_FALSE(gProfessionGump);
    CWaitingGump* pBox = nullptr;
    // The box is looked up among the open windows, and if there were several the last one would be
    // taken.
    for (CGump* pGump : TopLevelGumps()) {
        if (pGump->IsWaitingGump())
            pBox = static_cast<CWaitingGump*>(pGump);
    }
    ASSERT_NE(pBox, nullptr);
    // The box will show the account form again when it closes, so a failed login does not end
    // without a window.
    EXPECT_EQ(pBox->hiddenGump.get(), &form);
}

TEST_F(NewCharacterScreens, NamesAreCheckedBeforeTheCityMapOpens)
{
    auto& creation = OpenTopLevel<CCharCreationGump>();
    gCharCreationGump = &creation;
    const struct {
        const char* pName;
        const char* pRefusal;
    } refused[] = {{"B", "Your character name is too short."}, {"4ever", "Unacceptable name."}};
    // "B" falls below the shortest length and "4ever" starts with a digit. "Bo" further down is
    // accepted, so two letters are enough.
    for (const auto& each : refused) {
        creation.pName->SetText(each.pName);
        CharCreationAccept(creation);
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{each.pRefusal}) << each.pName;
        EXPECT_FALSE(creation.visible);
        Key(GumpKey::Enter); // the box goes and shows the screen again
        EXPECT_TRUE(creation.visible) << each.pName;
    }
    // Checked after both refusals and before the valid name, so a map found later can only come
    // from "Bo".
    EXPECT_FALSE(gCityChoiceGump);
    creation.pName->SetText("Bo");
    CharCreationAccept(creation);
    EXPECT_TRUE(gCityChoiceGump);
    EXPECT_EQ(CApp::name, "Bo");
}

TEST_F(NewCharacterScreens, TheRequestCarriesTheCityOfTheSentLocationsAndNoPassword)
{
    auto& creation = OpenTopLevel<CCharCreationGump>();
    gCharCreationGump = &creation;
    auto& map = OpenTopLevel<CQuarMapGump>(creation, 5528);
    gCityChoiceGump = &map;
    // The chosen city is an index into this list, while the request carries the id: index 1 must
    // be sent as 9.
    gStartCities = {{.id = 7, .text = "Gate"}, {.id = 9, .text = "Quay"}};
    // A password left from another character is set so that the zeros in the request prove that it
    // was not used.
    gCharacterPassword = "of-another";
    CApp::name = "Brin";

    // Index 1 gives the id 9, index 3 lies past the two entries and gives 255, and -1, with no
    // city chosen, falls back to the first entry's id 7.
    const struct {
        int city;
        uint8_t sent;
    } cases[] = {{1, 9}, {3, 255}, {-1, 7}};
    for (const auto& each : cases) {
        // Each pass must read its own request, so the one before is forgotten.
        server->Forget();
        map.chosenCity = each.city;
        CityChoiceAccept(map);
        const standin::Received request = Sent(0x00);
        ASSERT_EQ(request.size(), 104u);
        EXPECT_EQ(request.u8(91), each.sent) << each.city;
        // Bytes 40 to 69 are the 30 bytes of the password.
        EXPECT_EQ(std::string(request.bytes.begin() + 40, request.bytes.begin() + 70), std::string(30, '\0'));
    }
}

TEST_F(NewCharacterScreens, AFirstClickHeldPastTheDoubleClickTimeStartsNoDoubleClick)
{
    auto& creation = OpenTopLevel<CCharCreationGump>();
    gCharCreationGump = &creation;
    auto& map = OpenTopLevel<CQuarMapGump>(creation, 5528);
    gCityChoiceGump = &map;
    constexpr Point kSea{300, 440};
    // The button is held for 600 milliseconds, so the press is too old to pair with the click that
    // follows.
    Press(kSea);
    Wait(600);
    Release(kSea);
    Click(kSea);
    EXPECT_EQ(SentCount(0x00), 0u);
    // Pairs with the click before it, which shows that the held press did not spoil later double
    // clicks.
    Click(kSea);
    EXPECT_EQ(SentCount(0x00), 1u) << "a fresh double click, anywhere on the map";
}

TEST_F(NewCharacterScreens, WithoutTheAdvancedFormOnlyFourCitiesAreOffered)
{
    auto& creation = OpenTopLevel<CCharCreationGump>();
    auto& map = OpenTopLevel<CQuarMapGump>(creation, 5528);
    // The small offset moves the point from the label's corner position onto its letters.
    const Point onFirstCity = kStartCityLabels[0].label + Point{2, -3};
    const Point onSecondCity = kStartCityLabels[1].label + Point{2, -3};
    gAdvancedProfession = false;
    EXPECT_EQ(map.CityAt(onFirstCity), CQuarMapGump::kNoCity);
    // The second city keeps its number 1 while the first is not offered: the result counts in the
    // full table, not among the cities shown.
    EXPECT_EQ(map.CityAt(onSecondCity), 1);
    gAdvancedProfession = true;
    EXPECT_EQ(map.CityAt(onFirstCity), 0);
    // The flag is a global that outlives the test, so it is put back for the tests that follow.
    gAdvancedProfession = false;
}

TEST_F(NewCharacterScreens, AFemaleIsOfferedBunsAndLosesThemAsAMale)
{
    auto& creation = OpenTopLevel<CCharCreationGump>();
    gCharCreationGump = &creation;
    // The same button switches both ways: this click makes the character female, and the one near
    // the end male again.
    Click({310 + 40, 408 + 12});
    ASSERT_EQ(creation.female, 1);
    EXPECT_FALSE(creation.pFacialHairStyle->visible);
    EXPECT_TRUE(creation.pSkirtPanel->visible);
    EXPECT_FALSE(creation.pPantsPanel->visible);
    // The style and its item are set directly, and Refresh then takes them up without a choice
    // from the list.
    creation.hairStyle = 10;
    creation.hairItem = 8262;
    creation.Refresh();
    Click({97 + 40, 154 + 12}); // opens the hair styles
    SaveToGallery("new_character_female_styles", DrawFrame());
    // A second click on the same field closes the list, so that it does not lie open when the next
    // button is clicked.
    Click({97 + 40, 154 + 12});
    Click({310 + 40, 408 + 12});
    EXPECT_EQ(creation.female, 0);
    // Both the style and the item go back to 0; an item left behind would still be worn without a
    // style to match.
    EXPECT_EQ(creation.hairStyle, 0);
    EXPECT_EQ(creation.hairItem, 0);
    EXPECT_TRUE(creation.pFacialHairStyle->visible);
    EXPECT_TRUE(creation.pPantsPanel->visible);
}

TEST_F(NewCharacterScreens, NewCharacterTakesTheLowestSlotThatNoCharacterUses)
{
    // The names sit in slots 0, 1 and 3, and the count byte is 3.
    standin::Make packet(0xA9);
    packet.u8(3);
    const char* const names[] = {"Ada", "Bo", "", "Cyd", ""};
    for (const char* pName : names)
        packet.text(pName, 30).zeros(30);
    packet.u8(0);
    Deliver(HandleCharacterList, packet);
    ASSERT_TRUE(gLoginGump);
    // The rows are filled from the first; each keeps its server slot.
    auto& selection = static_cast<CLoginGump&>(*gLoginGump.get());
    ASSERT_EQ(selection.count, 3);
    // Slot 2 is the gap between Bo and Cyd. Counting the rows instead would give 3, which is Cyd's
    // slot.
    EXPECT_EQ(FirstFreeCharacterSlot(), 2);
}

TEST(ProfessionFile, ReadsRecordsAndLinksTheirParents)
{
    // The sample mixes cases on purpose: a keyword in capitals, text after a closing quote, names
    // parted by a comma or a dot, an unknown stat and an unknown skill.
    const ProfessionRecords records =
        ParseProfessions("Begin\n"
                         "NAME knights\n"
                         "TrueName \"The Knights\" rest\n"
                         "Desc 4\n"
                         "TopLevel TRUE\n"
                         "Type category\n"
                         "Children squire, \"Herald\".page\n"
                         "End\n"
                         "Begin\n"
                         "Name squire\n"
                         "Stat Str 30\n"
                         "Stat Luck 99\n"
                         "Skill Swordsmanship 40\n"
                         "Skill Juggling 60\n"
                         "Skill Tactics 20\n"
                         "TrueName \"Journey's End\"\n" // closes the record: it holds "End"
                         "Stat Dex 25\n"
                         "End\n");
    ASSERT_EQ(records.size(), 2u);
    const ProfessionRecord& knights = *records[0];
    EXPECT_EQ(knights.name, "knights");
    // Only the quoted part is kept, so the word "rest" after it is dropped.
    EXPECT_EQ(knights.trueName, "The Knights");
    EXPECT_EQ(knights.desc, 4);
    EXPECT_EQ(knights.topLevel, 1);
    EXPECT_EQ(knights.isCategory, 1);
    EXPECT_EQ(knights.children, (std::vector<std::string>{"squire", "Herald", "page"}));
    const ProfessionRecord& squire = *records[1];
    // The link is made by name: knights lists squire among its children, and the second record has
    // that name. Herald and page have no record and stay plain names.
    EXPECT_EQ(squire.parent, &knights);
    EXPECT_EQ(squire.stat[0], 30);
    EXPECT_EQ(squire.stat[1], 0) << "the line after the record's close belongs to no record";
    ASSERT_EQ(squire.skills.size(), 2u) << "an unknown skill is left out";
    // Swordsmanship has the id 40 and happens to have the value 40 too; Tactics, with 27 and 20,
    // shows that the two are not mixed up.
    EXPECT_EQ(squire.skills[0].id, 40);
    EXPECT_EQ(squire.skills[0].value, 40);
    EXPECT_EQ(squire.skills[1].id, 27);
    EXPECT_EQ(squire.skills[1].value, 20);
    EXPECT_EQ(squire.name, "squire");
}

} // namespace
