/*
 * Server packets written in hexadecimal go straight to the status, skill, group, follow and combat
 * handlers, and the tests read what those leave in the open windows, the player object, the
 * journal and the global tables. A test opens the windows it needs first, since a packet for a
 * gauge or a status fills windows that are already there. The handlers' results live in globals
 * that outlast a test, so the fixture's destructor puts many of them back. Within a test the
 * packets build on each other, and their order matters.
 */
#include "net/wire.h"
#include "world/world_fixture.h"

#include "net/handlers/status.h"
#include "render/graphic_manager.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/multcli.h"
#include "shared/base/settings.h"
#include "text/font_manager.h"
#include "text/text_manager.h"
#include "ui/input_control_gump.h"
#include "windows/character/status_gump.h"
#include "windows/character/target_gump.h"
#include "world/player.h"

namespace {

// "Fido", in the 30-byte name field.
const std::string kFido = "4669646F 00*26";

// Adds a second mobile to the world, so that packets can be aimed at the player (serial 1) or at
// somebody else (serial 2).
class StatusHandlers : public WorldFixture {
protected:
    StatusHandlers() { pDog = Move(kDog, {101, 100, 0}, 0, 201); }

    ~StatusHandlers() override
    {
        // This body runs before the destructor of WorldFixture, so the windows close while the
        // world that they show still stands.
        CGumpManager::CloseAllGumps();
        gSkillValues.fill(0);
        gSkillRealValues.fill(0);
        gSkillLocks.fill(0);
        gAnnouncedSkillCount = 0;
        gAttackTargetSerial = 0;
        gDeathFadeStep = 0;
        gPendingWarMode = kNoWarRequest;
        // With the stats unknown again, the next test's first status counts as a first one and
        // reports no changes.
        pPlayerObject->strength = pPlayerObject->dexterity = pPlayerObject->intelligence = CPlayerMobile::kUnknownStat;
    }

    static void Handle(void (*pHandler)(Packet), std::string_view hex)
    {
        // The bytes stay in a local until the handler has returned, so a Packet that merely refers
        // to them remains valid.
        const std::vector<uint8_t> bytes = FromHex(hex);
        pHandler(Packet(bytes));
    }

    // Gives an empty string for an empty journal, where back() would be undefined.
    static std::string LastLine()
    {
        return TextManager::JournalLines().empty() ? "" : TextManager::JournalLines().back().text;
    }

    // The reference is good only as long as the window is open; CloseAllGumps ends it. The cast is
    // unchecked and relies on NewStatusGump making a CStatusGump for either value of its second
    // argument.
    static CStatusGump& OpenStatus(CObj& mobile)
    {
        auto* pStatus = static_cast<CStatusGump*>(NewStatusGump(mobile, !mobile.IsPlayer()));
        pStatus->AddToParent(nullptr);
        return *pStatus;
    }

    // The long form of the status, 0x42 = 66 bytes, for the player. Hits are 50 of 100, gold is
    // 0x4D2 = 1234 and armour is 5. Each stat must fit in 16 bits: 40 becomes "0028", but a
    // negative number would print as eight digits and shift the fields behind it.
    static std::string PlayerStatus(int strength, int dexterity, int intelligence)
    {
        return Format("11 0042 00000001 %s 0032 0064 00 01 00 %04X %04X %04X 0010 0020 0030 0040 000004D2 0005 0006",
                      kFido.c_str(), strength, dexterity, intelligence);
    }

    // Appears in the packets below as 00000002.
    static constexpr Serial kDog = 2;
    CMobile* pDog = nullptr;
};

} // namespace

TEST_F(StatusHandlers, TheShortStatusLeavesTheLongValuesAtZero)
{
    CStatusGump& status = OpenStatus(*pDog);
    // A leftover value, so that the zero expected below shows the handler clearing the field and
    // not just passing it by.
    status.info.strength = 99;
    // 0x2B = 43 bytes end right after the two flag bytes. 0014 and 0028 are the 20 and 40 hits;
    // the first flag allows renaming, and the second, 00, marks the short form.
    Handle(HandleStatusInfo, "11 002B 00000002 " + kFido + " 0014 0028 00 00");
    EXPECT_EQ(status.info.name, "Fido");
    EXPECT_EQ(status.info.hits, 20);
    EXPECT_EQ(status.info.maxHits, 40);
    EXPECT_EQ(status.info.strength, 0);
    EXPECT_EQ(status.info.gold, 0u);
    EXPECT_EQ(status.info.weight, 0);

    // A pet that the player may rename gets the entry, holding its name.
    Handle(HandleStatusInfo, "11 002B 00000002 " + kFido + " 0014 0028 01 00");
    // The next line goes through the pointer, so the test has to stop here if there is no entry.
    ASSERT_TRUE(status.renameEntry);
    EXPECT_EQ(status.renameEntry->text(), "Fido");
}

TEST_F(StatusHandlers, ThePlayersStatsAreReportedOnlyWhenTheyChangeAfterTheFirstStatus)
{
    // The report is a system line, which needs its font.
    sandbox.UseSampleData();
    StartDataCache();
    FontManager::startup();
    files.Install();
    CStatusGump& status = OpenStatus(*pPlayerObject);
    // Later counts are taken relative to this one, so lines already in the journal do no harm.
    const size_t before = TextManager::JournalLines().size();
    Handle(HandleStatusInfo, PlayerStatus(40, 30, 20));
    EXPECT_EQ(TextManager::JournalLines().size(), before) << "the first only sets what later ones are measured by";
    EXPECT_EQ(status.info.gold, 1234u);
    EXPECT_EQ(status.info.armour, 5);
    EXPECT_EQ(status.info.mana, 0x30);
    EXPECT_EQ(status.info.maxMana, 0x40);
    EXPECT_EQ(gPlayerGold, 1234u);

    // Strength stays at 40 and gets no line. The other two are reported in packet order with
    // signed differences: 33 - 30 = 3 and 18 - 20 = -2.
    Handle(HandleStatusInfo, PlayerStatus(40, 33, 18));
    const auto& lines = TextManager::JournalLines();
    ASSERT_EQ(lines.size(), before + 2);
    EXPECT_EQ(lines[lines.size() - 2].text, "Your dexterity has changed by 3.  It is now 33.");
    EXPECT_EQ(lines.back().text, "Your intelligence has changed by -2.  It is now 18.");
    EXPECT_EQ(pPlayerObject->dexterity, 33);

    gStatReport = false;
    // The option silences the line only; the new strength is stored all the same, so a later
    // change is measured from 41.
    Handle(HandleStatusInfo, PlayerStatus(41, 33, 18));
    EXPECT_EQ(TextManager::JournalLines().size(), before + 2) << "unless the option is off";
    EXPECT_EQ(pPlayerObject->strength, 41);
    // The destructor leaves this option alone, so it is switched on again here for the tests that
    // follow.
    gStatReport = true;
    // The windows have to go before the fonts do; the destructor's own call would come too late
    // for that.
    CGumpManager::CloseAllGumps();
    FontManager::shutdown();
}

TEST_F(StatusHandlers, GaugeUpdatesReachThePlayerTheFirstStatusWindowAndTheTargetBars)
{
    CStatusGump& dogStatus = OpenStatus(*pDog);
    OpenTargetGump(*pDog);
    // Gauge packets carry the maximum before the current value: 0064 is 100 and 0032 is 50.
    Handle(HandleHitsUpdate, "A1 00000002 0064 0032");
    EXPECT_EQ(dogStatus.info.hits, 50);
    EXPECT_EQ(dogStatus.info.maxHits, 100);
    ASSERT_TRUE(gTargetGump);
    EXPECT_EQ(gTargetGump->hits, 50);
    EXPECT_EQ(gTargetGump->maxHits, 100);

    // The player's gauges are checked on the object itself, with no status window open for it:
    // mana 0x14 = 20 of 40, then stamina 0x18 = 24 of 48.
    Handle(HandleManaUpdate, "A2 00000001 0028 0014");
    Handle(HandleStaminaUpdate, "A3 00000001 0030 0018");
    EXPECT_EQ(pPlayerObject->mana, 20);
    EXPECT_EQ(pPlayerObject->maxStamina, 48);

    // Three pairs in one packet, again maximum first: hits 100 of 200, mana 8 of 16, stamina 4 of
    // 32.
    Handle(HandleMobileAttributes, "2D 00000002 00C8 0064 0010 0008 0020 0004");
    EXPECT_EQ(dogStatus.info.hits, 100);
    EXPECT_EQ(dogStatus.info.maxHits, 200);
    EXPECT_EQ(dogStatus.info.stamina, 4);
    EXPECT_EQ(gTargetGump->hits, 100);

    // Serial 9 belongs to nobody, and the second packet stops after the maximum. Its current value
    // is missing, so the maximum must not be stored alone either.
    Handle(HandleHitsUpdate, "A1 00000009 0064 0001");
    Handle(HandleHitsUpdate, "A1 00000002 0064");
    EXPECT_EQ(dogStatus.info.hits, 100) << "unknown serials and short packets change nothing";
}

TEST_F(StatusHandlers, SkillListsCountFromOneAndSingleSkillsFromZeroAndOnlyFiftyAreKept)
{
    // Type 00 is a full list: seven bytes an entry (id, value, real value, lock), ended by id 0.
    // Ids start at 1, so id 1 lands in slot 0 and id 0x32 = 50 in slot 49, the last.
    Handle(HandleSkills, "3A 0014 00 0001 0064 0032 01 0032 03E8 03E7 02 0000");
    EXPECT_EQ(gSkillValues[0], 100);
    EXPECT_EQ(gSkillRealValues[0], 50);
    EXPECT_EQ(gSkillLocks[0], 1);
    EXPECT_EQ(gSkillValues[49], 1000);
    EXPECT_EQ(gSkillLocks[49], 2);

    Handle(HandleSkills, "3A 000D 00 0033 0001 0001 00 0000");
    EXPECT_EQ(gSkillValues[0], 0) << "a full list replaces all; id 51 is past the slots";

    // Type FF carries one skill whose id is the slot itself, so id 5 fills slot 5 and the others
    // keep their values.
    Handle(HandleSkills, "3A 000B FF 0005 00C8 0064 01");
    EXPECT_EQ(gSkillValues[5], 200);
    // Counted from zero, 0x32 = 50 is the first id past the slots and FFFF the largest that the
    // field can hold. A count of one 200 shows that neither was written to some other slot.
    Handle(HandleSkills, "3A 000B FF 0032 00C8 0064 01");
    Handle(HandleSkills, "3A 000B FF FFFF 00C8 0064 01");
    EXPECT_EQ(std::count(gSkillValues.begin(), gSkillValues.end(), 200), 1) << "ids 50 and up are ignored";

    Handle(HandleSkills, "3A 000D 01 0001 0009 0009 00 0000");
    EXPECT_EQ(gSkillValues[0], 0) << "another list is shown apart and stores nothing";
    EXPECT_EQ(gSkillValues[5], 200);

    Handle(HandleSkills, "3A 0006 00 0000");
    EXPECT_EQ(gSkillValues[5], 0) << "an empty full list clears every skill";

    std::string entries;
    for (int id = 1; id <= 52; ++id)
        entries += Format("%04X 0001 0002 00 ", id);
    // The length is six bytes of frame (id, length, type and the closing 0000) and seven for each
    // of the 52 entries, 370 in all. Ids 51 and 52 have no slot, which leaves 50 ones.
    Handle(HandleSkills, Format("3A %04X 00 ", 6 + 52 * 7) + entries + "0000");
    EXPECT_EQ(std::count(gSkillValues.begin(), gSkillValues.end(), 1), 50);
}

TEST_F(StatusHandlers, SkillNamesAreKeptUpToTheSlotsThatHoldThem)
{
    // Type FE gives a count, then for each skill a flag, a length and a name. The length includes
    // the closing zero, so "Alch" has length 5.
    Handle(HandleSkills, "3A 0013 FE 0002 01 05 416C636800 00 04 41726D00");
    ASSERT_EQ(gAnnouncedSkillCount, 2);
    EXPECT_EQ(gAnnouncedSkills[0].flag, 1);
    EXPECT_EQ(gAnnouncedSkills[0].name, "Alch");
    EXPECT_EQ(gAnnouncedSkills[1].name, "Arm");

    std::string names;
    for (int i = 0; i < 60; ++i)
        names += "00 02 4100 ";
    // 60 names of four bytes each are announced as 003C, but the count kept is that of the slots,
    // 50.
    Handle(HandleSkills, Format("3A %04X FE 003C ", 6 + 60 * 4) + names);
    EXPECT_EQ(gAnnouncedSkillCount, 50);
}

TEST_F(StatusHandlers, GroupAndFollowNoticesSpeakOverTheRightOnes)
{
    // The order matters: the last case stops the following, which is what the check after the loop
    // looks at.
    const struct {
        void (*pHandler)(Packet);
        const char* pHex;
        const char* pLine;
    } kCases[] = {
        {HandleGroupNotice, "39 00000000 00000001", "Removed from group."},
        {HandleGroupNotice, "39 00000000 00000000", "Illegal group."},
        {HandleGroupNotice, "39 00000001 00000002", "Now grouped."},
        {HandleFollow, "15 00000001 00000002", "Now following."},
        {HandleFollow, "15 00000001 00000000", "No longer following."},
    };
    for (const auto& c : kCases) {
        Handle(c.pHandler, c.pHex);
        EXPECT_EQ(LastLine(), c.pLine) << c.pHex;
    }
    EXPECT_FALSE(gFollowing);
    // Repeated because the loop ended with following switched off.
    Handle(HandleFollow, "15 00000001 00000002");
    EXPECT_TRUE(gFollowing);
}

TEST_F(StatusHandlers, TheAttackTargetAndItsHighlightAreKeptBySerial)
{
    Handle(HandleAttackTargetSet, "30 00000002");
    EXPECT_EQ(pPlayerObject->attackTarget, kDog);
    Handle(HandleAttackTargetClear, "31");
    EXPECT_EQ(pPlayerObject->attackTarget, 0u);

    // The highlight is kept apart from the attack target above: it has a global serial and a
    // window of its own, and serial 0 takes it back.
    Handle(HandleAttackHighlight, "AA 00000002");
    EXPECT_EQ(gAttackTargetSerial, kDog);
    ASSERT_TRUE(gAttackTargetGump);
    EXPECT_EQ(gAttackTargetGump->serial, kDog);
    Handle(HandleAttackHighlight, "AA 00000000");
    EXPECT_EQ(gAttackTargetSerial, 0u);

    // The packet names both fighters, and the dog's serial is the one kept, not the player's.
    Handle(HandleCombatNotice, "2F 00 00000001 00000002");
    EXPECT_EQ(gCombatOpponentSerial, kDog);
    Handle(HandleWarMode, "72 01 07 08 09");
    EXPECT_TRUE(pPlayerObject->warMode);
    EXPECT_EQ(gFightingStyle, 7);
    EXPECT_EQ(gFightingStyleValue2, 9);
}

TEST_F(StatusHandlers, ResurrectionClosesWindowsWithoutTheFadeAndDeathAsksForPeace)
{
    // Without an open window the check that it was closed would prove nothing.
    OpenStatus(*pPlayerObject);
    Handle(HandleDeathStatus, "2C 01");
    EXPECT_EQ(FindTopLevelGump(&CGump::IsStatusGump), nullptr);
    EXPECT_EQ(gDeathFadeStep, 0);

    // War mode goes on first, so that the peace asked for at death is a change from the player's
    // state.
    Handle(HandleWarMode, "72 01 04 00 00");
    // The first packet closed the earlier window, so death needs a new one to close.
    OpenStatus(*pPlayerObject);
    Handle(HandleDeathStatus, "2C 02");
    EXPECT_EQ(FindTopLevelGump(&CGump::IsStatusGump), nullptr);
    EXPECT_EQ(gDeathFadeStep, 1);
    EXPECT_EQ(gPendingWarMode, WarRequest::Peace);
}
