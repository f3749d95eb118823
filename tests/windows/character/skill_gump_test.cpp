#include "app/character_folder.h"
#include "app/core/byte_writer.h"
#include "app/core/strings.h"
#include "net/builders.h"
#include "net/client_sock.h"
#include "net/sent_packets.h"
#include "net/wire.h"
#include "platform/files.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/settings.h"
#include "support/gallery.h"
#include "text/text_manager.h"
#include "ui/gump_fixture.h"
#include "ui/waiting_gump.h"
#include "windows/character/skill_groups.h"
#include "windows/character/skill_gump.h"
#include "windows/character/skill_state_button.h"

#include <optional>

namespace {

// Builds the file's layout: the count, the fixed-size names, then a group number per skill. The
// count includes the first group, whose name is not stored, so a whole file has one name fewer
// than its count. Nothing is checked here, which lets the tests make files whose parts disagree.
std::string GroupFile(int32_t count, const std::vector<std::string>& names, const std::vector<int32_t>& groupOf)
{
    ByteWriter writer;
    writer.u32le(static_cast<uint32_t>(count));
    for (const std::string& name : names)
        writer.text(name, kSkillGroupNameSize);
    for (const int32_t group : groupOf)
        writer.u32le(static_cast<uint32_t>(group));
    const Bytes bytes = writer.written();
    return std::string(bytes.begin(), bytes.end());
}

// Skills not mentioned stay at 0, the first group; the size is fixed at kMaxSkills because the
// file holds a number for every skill.
std::vector<int32_t> Indexes(std::initializer_list<std::pair<int, int32_t>> set)
{
    std::vector<int32_t> groupOf(kMaxSkills, 0);
    for (const auto& [skill, group] : set)
        groupOf[skill] = group;
    return groupOf;
}

class SkillGroups : public testing::Test {
protected:
    Sandbox sandbox;
};

TEST_F(SkillGroups, AFileThatIsWholeIsReadAndAnyOtherGivesOneGroup)
{
    struct Case {
        const char* pWhat;
        std::string content;
        int groups;
        int32_t groupOfSkill3;
    };
    // Skill 4 points at group 7 of 3, which must not spoil the file: that skill alone falls back
    // to group 0, while skill 3 keeps group 2.
    const std::string whole = GroupFile(3, {"Fighting", "Crafts"}, Indexes({{3, 2}, {4, 7}}));
    const Case kCases[] = {
        {"whole", whole, 3, 2},
        {"only the first group, 204 bytes", GroupFile(1, {}, Indexes({{3, 0}})), 1, 0},
        {"cut short", whole.substr(0, whole.size() - 1), 1, 0},
        {"no group", GroupFile(0, {}, Indexes({{3, 0}})), 1, 0},
        {"13 groups", GroupFile(13, std::vector<std::string>(12, "G"), Indexes({{3, 2}})), 1, 0},
    };
    // One missing byte or a count outside 1 to 12 rejects the whole file and not just the damaged
    // part, so skill 3 ends in group 0 in those cases.
    for (const Case& each : kCases) {
        WriteFile("skillgrp.mul", each.content);
        LoadSkillGroups();
        EXPECT_EQ(gNumSkillGroups, each.groups) << each.pWhat;
        EXPECT_EQ(gSkillGroupOf[3], each.groupOfSkill3) << each.pWhat;
        EXPECT_EQ(gSkillGroupNames[0], "Miscellaneous") << each.pWhat;
        EXPECT_EQ(gSkillGroupOf[4], 0) << each.pWhat; // group 7 does not exist
    }
    // Four bytes of count and four for each of the 50 skills, with no name for the first group.
    EXPECT_EQ(GroupFile(1, {}, Indexes({})).size(), 204u);

    WriteFile("skillgrp.mul", whole);
    LoadSkillGroups();
    EXPECT_EQ(gSkillGroupNames[1], "Fighting");
    EXPECT_EQ(gSkillGroupNames[2], "Crafts");
    platform::RemoveFile("skillgrp.mul");
    LoadSkillGroups(); // another character, without a file
    EXPECT_EQ(gNumSkillGroups, 1);
    EXPECT_EQ(gSkillGroupOf[3], 0);
}

// The name is cut to its first 16 characters. The expected bytes come from the same helper whose
// files the loading test reads, so the two directions cannot drift apart unnoticed.
TEST_F(SkillGroups, SavingWritesTheLayoutThatLoadingReads)
{
    LoadSkillGroups();
    ASSERT_TRUE(AddSkillGroup("Sixteen letters!+cut"));
    gSkillGroupOf[7] = 1;
    SaveSkillGroups();
    EXPECT_EQ(ReadFile("skillgrp.mul"), GroupFile(2, {"Sixteen letters!"}, Indexes({{7, 1}})));
}

TEST_F(SkillGroups, ATwelfthGroupIsTheLastAndDeletingRenumbersTheLaterGroups)
{
    LoadSkillGroups();
    // The first group exists already, so eleven additions make twelve.
    for (int group = 1; group < kMaxSkillGroups; ++group)
        EXPECT_TRUE(AddSkillGroup("G" + std::to_string(group)));
    EXPECT_FALSE(AddSkillGroup("Thirteenth"));
    EXPECT_EQ(gNumSkillGroups, 12);

    LoadSkillGroups();
    for (const char* pName : {"One", "Two", "Three", "Four"})
        AddSkillGroup(pName);
    gSkillGroupOf[1] = 2;
    gSkillGroupOf[2] = 3;
    gSkillGroupOf[3] = 4;
    gSkillGroupOf[4] = 1;
    // Deleting group 2 sends its skill 1 to group 0 and moves the later groups down: skill 2 goes
    // from 3 to 2, skill 3 from 4 to 3, and skill 4 stays in 1. The names must shift along with
    // the numbers.
    EXPECT_EQ(DeleteSkillGroup(2), 1);
    EXPECT_EQ(gNumSkillGroups, 4);
    EXPECT_EQ((std::vector<int32_t>{gSkillGroupOf[1], gSkillGroupOf[2], gSkillGroupOf[3], gSkillGroupOf[4]}),
              (std::vector<int32_t>{0, 2, 3, 1}));
    EXPECT_EQ(gSkillGroupNames[2], "Three");
    EXPECT_EQ(gSkillGroupNames[3], "Four");
    // The first group takes in the skills of deleted ones, so it cannot be deleted itself.
    EXPECT_EQ(DeleteSkillGroup(0), -1);
}

constexpr Point kWindow{100, 100};
constexpr Point kListCorner = kWindow + Point{28, 76}; // the first row's top, at the list's left
constexpr int kRow = CSkillGump::kRowHeight;

// Rows count from the top of the visible list, not from the first group, so the same row means
// something else after scrolling. With 17 pixels to a row, row 2 gives the point {136, 218}.
Point OnMark(int row)
{
    return kListCorner + Point{8, row * kRow + 8};
}

// Further right than the mark, so that a click selects or drags the row instead of opening and
// closing its group.
Point OnName(int row)
{
    return kListCorner + Point{30, row * kRow + 8};
}

// Opens the window for a named character with a connected server. Account, shard and character are
// set before the groups are loaded, since the group file belongs to the character.
class SkillsWindow : public GumpFixture {
protected:
    void SetUp() override
    {
        StartOnSampleData();
        gAcctID = "account";
        Servername = "Shard";
        CApp::name = "Ann";
        LoadSkillGroups();
        WriteFile("cipher.cfg", TestCipherFile(100));
        server_.emplace(sandbox.installFolder());
        ASSERT_EQ(server_->failure(), "");
        gClientSock = std::make_shared<CClientSock>();
        ASSERT_TRUE(gClientSock->Connect(server_->endpoint()));
        OpenWindow();
    }

    void TearDown() override
    {
        CGumpManager::CloseAllGumps();
        gClientSock.reset();
        server_.reset();
        GumpFixture::TearDown();
    }

    void OpenWindow()
    {
        window_ = static_cast<CSkillGump*>(NewSkillGump(kWindow));
        window_->AddToParent(nullptr);
        gSkillGump = window_;
        // Every skill gets two different values, 35 and 30 for skill 3 for example, so that
        // switching between the two kinds changes the numbers drawn.
        for (int id = 0; id < kMaxSkills; ++id)
            SetSkill(*window_, id, static_cast<uint16_t>(10 * id + 5), static_cast<uint16_t>(10 * id), 0);
        RedrawSkillGump(*window_);
    }

    CSkillGump& window() { return *window_; }

    // Finds the lock by its place in the window, where 76 is the top of the first row. A group
    // header or an empty row has no lock and gives null.
    SkillStateButton* LockOfRow(int row)
    {
        for (CGump* pChild : window().children()) {
            if (pChild->IsSkillStateButtonGump() && pChild->position.y == 76 + row * kRow)
                return static_cast<SkillStateButton*>(pChild);
        }
        return nullptr;
    }

    // Taken from the button's present screen position, so it stays right after the list has
    // scrolled or the window has been resized.
    Point OnButton(CGump& button)
    {
        return button.screenPosition() + Point{button.size.width / 2, button.size.height / 2};
    }

    int LocksShown()
    {
        int count = 0;
        for (CGump* pChild : window().children())
            count += pChild->IsSkillStateButtonGump();
        return count;
    }

    // The art number is the only thing that tells this button from the window's others.
    CButtonGump* NewGroupButton()
    {
        for (CGump* pChild : window().children()) {
            if (pChild->IsButtonGump() && pChild->gumpArt == 2106)
                return static_cast<CButtonGump*>(pChild);
        }
        return nullptr;
    }

    std::optional<standin::Server> server_;
    // A plain pointer that closing the windows does not clear, so it must not be used after
    // CloseAllGumps.
    CSkillGump* window_ = nullptr;
};

TEST_F(SkillsWindow, ThreeClicksOnALockSendTheStatesOneTwoAndNought)
{
    Click(OnMark(0));
    ASSERT_TRUE(window().isOpen(0));
    SkillStateButton* pLock = LockOfRow(1);
    ASSERT_NE(pLock, nullptr);
    const int skill = pLock->skill();
    for (int click = 0; click < 3; ++click) {
        Click(OnButton(*pLock));
        // Long enough that the next click on the same spot is a click of its own and not the
        // second half of a double click.
        Wait(600);
    }
    // The packet carries the skill's number and not its row, so the number is asked of the lock:
    // which skill stands first depends on the sort order.
    const std::string id = Format("%04X", skill);
    EXPECT_EQ(SentSinceLastCall(*server_),
              HexPackets({("3A 0006 " + id + " 01").c_str(), ("3A 0006 " + id + " 02").c_str(),
                          ("3A 0006 " + id + " 00").c_str()}));
    EXPECT_EQ(gSkillLocks[skill], 0);
}

// The new group is the last row; two steps up show the last two skills of the first group above its header.
TEST_F(SkillsWindow, ASkillDraggedIntoANewGroupStaysThereAfterARestart)
{
    Click(OnMark(0));
    ASSERT_NE(NewGroupButton(), nullptr);
    Click(OnButton(*NewGroupButton()));
    ASSERT_EQ(gNumSkillGroups, 2);
    EXPECT_EQ(window().firstShown(), (SkillRow{.group = 1}));
    EXPECT_EQ(window().thumbPosition(), window().totalRows() - 1);
    CButtonGump* pUp = nullptr;
    for (CGump* pChild : window().children())
        pUp = pChild->IsButtonGump() && pChild->gumpArt == 2084 ? static_cast<CButtonGump*>(pChild) : pUp;
    ASSERT_NE(pUp, nullptr);
    Click(OnButton(*pUp));
    Click(OnButton(*pUp));
    const SkillRow first = window().firstShown();
    ASSERT_FALSE(first.header());
    // The row holds a position in the sort order, which this table turns into the skill's number.
    const int skill = gSkillSortOrder[first.position];
    Wait(600);
    // Row 0 and row 1 are the last two skills of the first group, row 2 is the new group's header;
    // dropping on a header is enough to join the group.
    Drag(OnName(0), OnName(2));
    EXPECT_EQ(gSkillGroupOf[skill], 1);
    EXPECT_EQ(SkillsInGroup(1), 1);
    DrawFrame();
    SaveScreenToGallery("skills_window_after_drag");

    const std::optional<std::string> path = CharacterFilePath("skillgrp.mul");
    ASSERT_TRUE(path);
    // The file must be there before any window closes, so the change does not depend on an orderly
    // exit.
    EXPECT_TRUE(platform::FileExists(*path));
    CGumpManager::CloseAllGumps();
    // Stands for the restart: with the globals wiped, the group and its skill can come back from
    // the file alone.
    gSkillGroupOf.fill(0);
    gNumSkillGroups = 1;
    LoadSkillGroups();
    EXPECT_EQ(gNumSkillGroups, 2);
    EXPECT_EQ(gSkillGroupNames[1], "New Group");
    EXPECT_EQ(gSkillGroupOf[skill], 1);
}

TEST_F(SkillsWindow, AThirteenthGroupIsRefused)
{
    // The button is looked up anew for every click. Eleven clicks fill up the twelve groups
    // without a message; the twelfth click is the one refused.
    for (int press = 0; press < 11; ++press)
        Click(OnButton(*NewGroupButton()));
    EXPECT_EQ(gNumSkillGroups, 12);
    EXPECT_EQ(FindTopLevelGump(&CGump::IsWaitingGump), nullptr);
    Click(OnButton(*NewGroupButton()));
    EXPECT_EQ(gNumSkillGroups, 12);
    CGump* pBox = FindTopLevelGump(&CGump::IsWaitingGump);
    ASSERT_NE(pBox, nullptr);
    EXPECT_EQ(static_cast<CWaitingGump*>(pBox)->text, "Too many skill groups.");
}

// Groups 0 and 1 open, 2 closed: deleting 1 in its editor moves its skill into group 0's rows, and group 2 stays
// closed in its new place.
TEST_F(SkillsWindow, TheGroupEditorDeletesAGroupAndTheListFollows)
{
    AddSkillGroup("Fighting");
    AddSkillGroup("Crafts");
    gSkillGroupOf[gSkillSortOrder[0]] = 1;
    gSkillGroupOf[gSkillSortOrder[1]] = 2;
    window().Redraw();
    Click(OnMark(0)); // group 0, with 47 skills: its rows fill the list
    EXPECT_TRUE(window().isOpen(0));
    window().ScrollDown();
    // With the call above this makes 48 steps, past group 0's header and its 47 skills, which
    // brings group 1's header to the top row.
    for (int step = 0; step < 47; ++step)
        window().ScrollDown();
    ASSERT_EQ(window().firstShown(), (SkillRow{.group = 1}));
    Wait(600);
    Click(OnMark(0)); // group 1
    ASSERT_TRUE(window().isOpen(1));
    Wait(600);
    Click(OnName(0));
    EXPECT_EQ(window().selectedGroup(), 1);
    Click(OnName(0)); // quickly again: a double click
    CEditGroupGump* pEdit = nullptr;
    for (CGump* pGump : TopLevelGumps())
        pEdit = pGump->typeLabel == "EditGroup gump" ? static_cast<CEditGroupGump*>(pGump) : pEdit;
    ASSERT_NE(pEdit, nullptr);
    EXPECT_EQ(pEdit->group(), 1);
    DrawFrame();
    SaveScreenToGallery("skills_group_editor");
    pEdit->Delete();
    EXPECT_EQ(gNumSkillGroups, 2);
    EXPECT_EQ(gSkillGroupNames[1], "Crafts");
    // Number 1 now belongs to the group that was closed as number 2. Had the open marks not moved
    // with the groups, it would have inherited the deleted group's open state.
    EXPECT_FALSE(window().isOpen(1));
    EXPECT_EQ(window().totalRows(), 1 + 48 + 1); // group 0's header and skills, and the closed group
    EXPECT_EQ(gSkillGroupOf[gSkillSortOrder[0]], 0);
    EXPECT_EQ(gSkillGroupOf[gSkillSortOrder[1]], 1);
}

TEST_F(SkillsWindow, ShowRealShowsTheRealValuesAndThePictureHasItsParts)
{
    Click(OnMark(0));
    SkillStateButton* pLock = LockOfRow(2);
    ASSERT_NE(pLock, nullptr);
    // One click here and two on the next row leave three different lock states side by side for
    // the picture.
    Click(OnButton(*pLock));
    Wait(600);
    Click(OnButton(*LockOfRow(3)));
    Wait(600);
    Click(OnButton(*LockOfRow(3)));
    Wait(600);
    DrawFrame();
    SaveScreenToGallery("skills_window");
    EXPECT_FALSE(window().showReal());
    Click(kWindow + Point{206, 38});
    EXPECT_TRUE(window().showReal());
    const int locksBefore = LocksShown();
    window().Resize({window().size.width - 3, 420}, 0);
    EXPECT_EQ(window().size, (Size{344, 420}));
    // The list ends 86 pixels above the window's bottom, so at a height of 420 it ends at 334.
    EXPECT_EQ(window().listArea().bottom, 420 - 16 - 70);
    EXPECT_EQ(LocksShown(), locksBefore + 7); // 120 pixels more, 17 to a row
    DrawFrame();
    SaveScreenToGallery("skills_window_real_values_taller");
}

// A state past the last shows the first one's picture, and a click leaves it as it is.
TEST_F(SkillsWindow, ALockStateOutsideTheThreeShowsRaisingAndSkillsPastTheLastAreIgnored)
{
    EXPECT_EQ(
        (std::vector<GumpArt>{SkillLockArt(0), SkillLockArt(1), SkillLockArt(2), SkillLockArt(3), SkillLockArt(255)}),
        (std::vector<GumpArt>{2436, 2438, 2092, 2436, 2436}));
    SetSkill(window(), 0, 100, 100, 7);
    // Skills run from 0 to 49, so 50 is the first number past the tables.
    SetSkill(window(), 50, 100, 100, 1); // ignored
    ShowSkillChange(50, 100);
    window().Redraw();
    Click(OnMark(0));
    SkillStateButton* pLock = nullptr;
    for (CGump* pChild : window().children()) {
        if (pChild->IsSkillStateButtonGump() && static_cast<SkillStateButton*>(pChild)->skill() == 0)
            pLock = static_cast<SkillStateButton*>(pChild);
    }
    ASSERT_NE(pLock, nullptr);
    DrawFrame();
    EXPECT_EQ(pLock->gumpArt, 2436);
    Click(OnButton(*pLock));
    // The unknown state goes out as 07, unchanged, although the button looks like state 0.
    EXPECT_EQ(SentSinceLastCall(*server_), HexPackets({"3A 0006 0000 07"}));
}

// As the main window passes keys on: to the gump with the focus.
void Key(int code)
{
    if (gFocusGump)
        gFocusGump->HandleKeyPress(code);
}

// Meant for plain ASCII: where char is signed, a character beyond it would arrive as a negative
// key code.
void Type(std::string_view text)
{
    for (const char character : text)
        Key(character);
}

TEST_F(SkillsWindow, ASelectedGroupIsRenamedInPlaceAndAnEmptyNameKeepsTheOldOne)
{
    AddSkillGroup("Fighting");
    window().Redraw();
    Click(OnName(1));
    EXPECT_EQ(window().selectedGroup(), 1);
    EXPECT_EQ(gFocusGump.get(), &window());
    Wait(600);
    // A second, unhurried click on the selected group starts the rename; a quick one would be a
    // double click, which opens the group editor instead.
    Click(OnName(1));
    ASSERT_TRUE(window().renaming());
    // Erasing "ing" and typing "ers" turns "Fighting" into "Fighters".
    for (int erase = 0; erase < 3; ++erase)
        Key(GumpKey::Backspace);
    Type("ers");
    DrawFrame();
    SaveScreenToGallery("skills_group_rename");
    Key(GumpKey::Enter);
    EXPECT_FALSE(window().renaming());
    EXPECT_EQ(gSkillGroupNames[1], "Fighters");
    EXPECT_EQ(window().selectedGroup(), -1);
    // Skips the four bytes of count; group 1's name comes first as group 0 has none in the file.
    // The explicit length 9 keeps the closing zero in the comparison.
    EXPECT_EQ(ReadFile(*CharacterFilePath("skillgrp.mul")).substr(4, 9), std::string("Fighters\0", 9));

    Wait(600);
    Click(OnName(1));
    Wait(600);
    Click(OnName(1));
    ASSERT_TRUE(window().renaming());
    // Eight erasures empty the name. The rename ends with nothing typed, so the old name stays,
    // and the button still adds its group.
    for (int erase = 0; erase < 8; ++erase)
        Key(GumpKey::Backspace);
    Click(OnButton(*NewGroupButton())); // which commits the rename first
    EXPECT_EQ(gSkillGroupNames[1], "Fighters");
    EXPECT_EQ(gNumSkillGroups, 3);
}

TEST_F(SkillsWindow, TheDeleteKeyDeletesTheSelectedGroupButNotTheFirst)
{
    AddSkillGroup("Fighting");
    gSkillGroupOf[gSkillSortOrder[0]] = 1;
    window().Redraw();
    Click(OnName(0));
    ASSERT_EQ(window().selectedGroup(), 0);
    Key(GumpKey::Delete);
    EXPECT_EQ(gNumSkillGroups, 2);
    CGump* pBox = FindTopLevelGump(&CGump::IsWaitingGump);
    ASSERT_NE(pBox, nullptr);
    EXPECT_EQ(static_cast<CWaitingGump*>(pBox)->text, "Cannot delete this group.");
    delete pBox;

    Wait(600);
    Click(OnName(1));
    ASSERT_EQ(window().selectedGroup(), 1);
    Key(GumpKey::Delete);
    EXPECT_EQ(gNumSkillGroups, 1);
    EXPECT_EQ(gSkillGroupOf[gSkillSortOrder[0]], 0);
    EXPECT_EQ(TextManager::JournalLines().back().text, "Skills moved to Miscellaneous.");
    // The one remaining group is closed, so its header is the whole list.
    EXPECT_EQ(window().totalRows(), 1);
}

// A skill held below the list scrolls it by a row at each mouse tick, the same at each update; let go outside the
// list it stays in its group.
TEST_F(SkillsWindow, ASkillDraggedBelowTheListScrollsItAndStaysInItsGroup)
{
    Click(OnMark(0));
    Wait(600);
    const int skill = gSkillSortOrder[0];
    Press(OnName(1));
    const Point below{OnName(1).x, kWindow.y + window().listArea().bottom + 10};
    MoveTo(below); // the drag starts, and the list moves at once
    const int step = window().thumbPosition();
    EXPECT_GT(step, 0);
    Wait(25);
    Wait(25);
    // The move scrolled once and the two waits once each. The step is measured rather than
    // assumed, so the test does not depend on the thumb's scale.
    EXPECT_EQ(window().thumbPosition(), 3 * step);
    Release(below);
    EXPECT_EQ(gSkillGroupOf[skill], 0);
    // Letting go scrolls once more before the drag ends, hence four steps.
    EXPECT_EQ(window().thumbPosition(), 4 * step);
}

} // namespace

class SkillChange : public GumpFixture {
protected:
    void SetUp() override { StartOnSampleData(); }
};

// Values are in tenths of a percent, so 450 is 45.0%. Rises of 1 stay silent until they add up to
// 5, and the line then names the last rise of 0.1%, not the sum.
TEST_F(SkillChange, SmallChangesAreCollectedUpToTheThreshold)
{
    gSkillReportDiff = 5;
    gSkillNames[25] = "Magery";
    gSkillValues[25] = 450;
    const size_t before = TextManager::JournalLines().size();
    for (int rise = 1; rise <= 5; ++rise) {
        ShowSkillChange(25, static_cast<uint16_t>(450 + rise));
        // The stored value is what the next call compares with, so it is brought up to date after
        // the call and not before.
        gSkillValues[25] = static_cast<uint16_t>(450 + rise);
        ASSERT_EQ(TextManager::JournalLines().size(), before + (rise == 5 ? 1 : 0)) << rise;
    }
    EXPECT_EQ(TextManager::JournalLines().back().text, "Your skill in Magery has increased by 0.1%.  It is now 45.5%.");
    ShowSkillChange(25, 455); // no change
    // The report before this one must have cleared the sum: with 5 still in it, a fall of 5 would
    // give 0 and no line.
    ShowSkillChange(25, 450); // a fall of 0.5
    EXPECT_EQ(TextManager::JournalLines().back().text, "Your skill in Magery has decreased by 0.5%.  It is now 45.0%.");
    gSkillValues[25] = 450;
    // The sum keeps its sign. Four falls against the stored 450 make -4 and the rise to 451 brings
    // it back to -3, so nothing is printed; adding sizes alone would reach 5.
    for (int step = 0; step < 4; ++step)
        ShowSkillChange(25, 449);
    ShowSkillChange(25, 451);
    EXPECT_EQ(TextManager::JournalLines().size(), before + 2);
}
