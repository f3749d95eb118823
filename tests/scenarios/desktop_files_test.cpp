// Desktop files written by hand and read again, and saves made directly, in a session that is in the world.
#include "scenarios/desktop_fixture.h"

using headless::gDevices;

TEST_F(DesktopFiles, AnotherCharactersFileOrOneCutShortDoesNoHarm)
{
    Expected status;
    status.at(1, kStatusAt).u8(0);
    const Serial other = pPlayerObject->serial + 1;
    Load(own, Expected().i32(static_cast<int>(other)).bytes + status.bytes);
    EXPECT_EQ(Count(&CGump::IsStatusGump), 0u);

    // The journal's record lacks its height: the status before it is applied, the journal is not.
    Expected cut = status;
    cut.at(2, kJournalAt).u8(0).u16(200);
    Load(own, OfPlayer(cut));
    EXPECT_EQ(Count(&CGump::IsStatusGump), 1u);
    EXPECT_EQ(Count(&CGump::IsTextGump), 0u);
    Load(own, OfPlayer(Expected()).substr(0, 3)); // not even a serial
    Load(own, "");
    client->RunFrame();
    EXPECT_EQ(Count(&CGump::IsStatusGump), 1u);
}

TEST_F(DesktopFiles, TheLinkWindowsHelpAndChatPlacesAreRememberedAndOnlyTheChatIsAskedFor)
{
    Expected records;
    records.at(9, {12, 34});
    records.u8(12).i32(10).i32(20).i32(300).i32(200).i32(1).i32(1);
    records.u8(13).i32(30).i32(40).i32(320).i32(240).i32(0).i32(1);
    records.u8(14).i32(50).i32(60).i32(400).i32(400).i32(1).i32(1);
    records.u8(10).i32(5).i32(6).i32(500).i32(380).i32(150).i32(90).i32(0).i32(1);
    records.u8(17).u8(99); // an unknown kind byte is passed over, and the byte after it read as the next kind
    Load(own, OfPlayer(records));
    EXPECT_EQ(gPopupHelpPlace, (Point{12, 34}));
    EXPECT_EQ(gGMChatPlace.area, Rect::At({10, 20}, {300, 200}));
    EXPECT_TRUE(gGMChatPlace.minimised);
    EXPECT_EQ(gBrowserPlace.area, Rect::At({30, 40}, {320, 240}));
    EXPECT_EQ(gMessageListPlace.area, Rect::At({50, 60}, {400, 400}));
    EXPECT_EQ(gBrowserGump.get(), nullptr); // the GM link is not connected
    EXPECT_EQ(gMessageListGump.get(), nullptr);
    EXPECT_TRUE(gChatWindowState.saved);
    EXPECT_EQ(gChatWindowState.place, Rect::At({5, 6}, {500, 380}));
    EXPECT_EQ(gChatWindowState.sideMargin, 150);
    EXPECT_EQ(gChatWindowState.bottomMargin, 90);
    ASSERT_TRUE(client->RunUntil([this] { return !server->All(kOpenChat).empty(); }));
}

TEST_F(DesktopFiles, AScreenSizeThatNoDisplayHasIsIgnoredAndAGoodOneIsTaken)
{
    const auto placement = [](Size screen) {
        Expected record;
        record.u8(16).i32(4).i32(8).i32(20).i32(30).i32(screen.width).i32(screen.height).u8(0);
        return record;
    };
    for (const Size bad : {Size{0, 480}, Size{640, -1}, Size{4000, 3000}}) {
        Load(own, OfPlayer(placement(bad)));
        EXPECT_EQ(gScreenWidth, 640) << bad.width;
        EXPECT_EQ(gScreenHeight, 480) << bad.height;
        EXPECT_TRUE(gWindowPlacementPending);
    }
    Load(own, OfPlayer(placement({800, 600})));
    EXPECT_EQ(gScreenWidth, 800);
    EXPECT_EQ(gGameAreaX, 4);
    EXPECT_EQ(gDevices.windowPosition, (platform::Position{20, 30}));
    EXPECT_FALSE(gWindowPlacementPending);

    // The older form has no maximised byte: the record after it is read from its own first byte.
    Expected older;
    older.u8(11).i32(2).i32(6).i32(24).i32(36).i32(1024).i32(768);
    older.at(1, kStatusAt).u8(0);
    Load(own, OfPlayer(older));
    EXPECT_EQ(gScreenWidth, 1024);
    EXPECT_EQ(gScreenHeight, 768);
    EXPECT_EQ(gGameAreaY, 6);
    EXPECT_EQ(gDevices.windowPosition, (platform::Position{24, 36}));
    EXPECT_FALSE(gWindowPlacementPending);
    const CGump* pStatus = FindTopLevelGump(&CGump::IsStatusGump);
    ASSERT_NE(pStatus, nullptr);
    EXPECT_EQ(pStatus->position, kStatusAt);
}

// A game area saved outside its window is brought back inside it, as dragging it would keep it.
TEST_F(DesktopFiles, AGameAreaSavedOutsideTheWindowIsBroughtInside)
{
    ASSERT_EQ(GameAreaRect().size(), (Size{640, 480}));
    const struct {
        Point saved;
        Point taken;
    } kCases[] = {{{6'094'848, -3}, {160, 0}}, {{-50, INT32_MAX}, {0, 120}}, {{10, 20}, {10, 20}}};
    for (const auto& [saved, taken] : kCases) {
        Expected record;
        record.u8(16).i32(saved.x).i32(saved.y).i32(20).i32(30).i32(800).i32(600).u8(0);
        Load(own, OfPlayer(record));
        EXPECT_EQ((Point{gGameAreaX, gGameAreaY}), taken) << saved.x;
    }
    client->RunFrame();
}

// Without a character's name the slot's own file is used: 0 gives "desktop.zo1", and slot 7 has none.
TEST_F(DesktopFiles, WithoutACharactersNameTheSlotsFileIsSavedAndLoaded)
{
    Expected status;
    status.at(1, kStatusAt).u8(0);
    platform::RemoveFile(own);
    Load("desktop.zo1", OfPlayer(status));
    EXPECT_EQ(Count(&CGump::IsStatusGump), 1u); // the character's own file is missing

    const std::string name = std::exchange(CApp::name, "");
    gDefaultChar = 0;
    platform::RemoveFile("desktop.zo1");
    CGumpManager::SaveDesktop();
    EXPECT_TRUE(platform::FileExists("desktop.zo1"));
    EXPECT_FALSE(platform::FileExists(own));
    gDefaultChar = 7;
    platform::RemoveFile("desktop.zo1");
    CGumpManager::SaveDesktop();
    EXPECT_FALSE(platform::FileExists("desktop.zo1"));
    CApp::name = name;
    gDefaultChar = 0;
}

TEST_F(DesktopFiles, AGhostsSavedPaperdollAndBagsAskForNothing)
{
    pPlayerObject->SetGraphic(Body::MaleGhost);
    server->Forget();
    Expected records;
    records.at(0, kPaperdollAt).u8(1);
    records.at(3, kBackpackAt).i32(static_cast<int>(Backpack()->serial)).u8(0);
    records.at(5, kSpellbookAt).u8(0).u8(2).i32(static_cast<int>(Backpack()->serial + 1));
    records.at(1, kStatusAt).u8(0); // read from its own first byte only when the records before it were read whole
    Load(own, OfPlayer(records));
    EXPECT_EQ(CountDesktopReopens(), 0u);
    EXPECT_TRUE(gDesktopRestoreDone);
    const CGump* pStatus = FindTopLevelGump(&CGump::IsStatusGump);
    ASSERT_NE(pStatus, nullptr);
    EXPECT_EQ(pStatus->position, kStatusAt);
    client->Run(7'000); // past two reopen attempts
    EXPECT_EQ(server->Count(kDoubleClick), 0u);
    EXPECT_EQ(Paperdoll(), nullptr);
}

// A file that lies in damaged places: far off every screen, at the ends of the number range, or larger than a screen.
TEST_F(DesktopFiles, ADamagedPlaceOrSizeIsKeptToTheLargestScreen)
{
    constexpr int kLeast = std::numeric_limits<int>::min();
    constexpr int kMost = std::numeric_limits<int>::max();
    const Size largest{gDevices.desktop.size.width, gDevices.desktop.size.height};
    Expected records;
    records.u8(2).i32(kLeast).i32(kMost).u8(0).u16(27715).u16(25961);
    records.at(1, {kMost, kLeast}).u8(0);
    records.at(15, {-100'000, 70'000}).u8(1);
    records.u8(13).i32(kLeast).i32(5).i32(kMost).i32(-7).i32(0).i32(0);
    records.u8(10).i32(3).i32(kMost).i32(kLeast).i32(kMost).i32(kMost).i32(kLeast).i32(0).i32(0);
    records.at(9, {kLeast, kLeast});
    Load(own, OfPlayer(records));

    const CGump* pJournal = FindTopLevelGump(&CGump::IsTextGump);
    ASSERT_NE(pJournal, nullptr);
    EXPECT_EQ(pJournal->position, (Point{-largest.width, largest.height}));
    EXPECT_LE(pJournal->size.width, largest.width);
    EXPECT_LE(pJournal->size.height, largest.height);
    EXPECT_EQ(FindTopLevelGump(&CGump::IsStatusGump)->position, (Point{largest.width, -largest.height}));
    EXPECT_EQ(FindTopLevelGump(&CGump::IsRadarGump)->position, (Point{-largest.width, largest.height}));
    EXPECT_EQ(gBrowserPlace.area, Rect::At({-largest.width, 5}, {largest.width, 0}));
    EXPECT_EQ(gChatWindowState.place, Rect::At({3, largest.height}, {0, largest.height}));
    EXPECT_EQ(gChatWindowState.sideMargin, largest.width);
    EXPECT_EQ(gChatWindowState.bottomMargin, 0);
    EXPECT_EQ(gPopupHelpPlace, (Point{-largest.width, -largest.height}));
    client->RunFrame(); // and every window is drawn where it now stands
}

TEST_F(DesktopFiles, TheFirstSaveMakesTheCharactersFolderForAllThatIsSavedWithIt)
{
    const std::string folder = own.substr(0, own.rfind('/'));
    std::filesystem::remove_all(folder);
    const Snapshot shared = Snapshot::Of(kSharedFiles);
    CGumpManager::SaveDesktop();
    for (const std::string_view name : kCharacterFiles) {
        if (name != kMainConfigFile) { // a copy of the options is kept only once there is one
            EXPECT_TRUE(platform::FileExists(folder + "/" + std::string(name))) << name;
        }
    }
    EXPECT_EQ(Snapshot::Of(kSharedFiles).ChangedSince(shared), std::vector<std::string>{});
}

// Without a file to save to nothing is saved and the messenger keeps its stores; a save empties them.
TEST_F(DesktopFiles, OnlyASaveThatIsMadeEmptiesTheMessengersStores)
{
    const std::string name = std::exchange(CApp::name, "");
    const auto fillStores = [] {
        AddAddressEntry(u"<1234@example.org> \"Friend\"");
        gMessengerState = MessengerState::Ready;
    };
    const Snapshot shared = Snapshot::Of(kSharedFiles);
    fillStores();
    gDefaultChar = 7;
    CGumpManager::SaveDesktop();
    EXPECT_EQ(AddressCount(), 1);
    gDefaultChar = 1;
    platform::MakeFolders("desktop.zo2"); // a slot file that cannot be written
    CGumpManager::SaveDesktop();
    EXPECT_EQ(AddressCount(), 1);
    EXPECT_EQ(gMessengerState, MessengerState::Ready);
    EXPECT_EQ(Snapshot::Of(kSharedFiles).ChangedSince(shared), std::vector<std::string>{});

    std::filesystem::remove("desktop.zo2");
    CGumpManager::SaveDesktop();
    EXPECT_TRUE(platform::FileExists("desktop.zo2"));
    EXPECT_EQ(AddressCount(), 0);
    EXPECT_EQ(gMessengerState, MessengerState::Processing);
    CApp::name = name;
    gDefaultChar = 0;
}

// A spellbook's state byte from the file opens the book at that spread, and a number past its last page at the last.
TEST_F(DesktopFiles, ASpellbookPageFromTheFileIsKeptToTheBooksPages)
{
    CObjectManager::UseItem(*Backpack());
    ASSERT_TRUE(client->RunUntil([] { return Spellbook() != nullptr; }));
    Expected records;
    records.at(5, kSpellbookAt).u8(0).u8(250).i32(static_cast<int>(Spellbook()->serial));
    Load(own, OfPlayer(records));
    ASSERT_TRUE(client->RunUntil([] { return SpellbookWindow() != nullptr; }, 4'000));
    EXPECT_EQ(SpellbookWindow()->position, kSpellbookAt);
    // The index's eight pages and the sample book's six spells, two to a spread: the last spread starts at page 13.
    EXPECT_EQ(static_cast<CSpellbookGump*>(SpellbookWindow())->page(), 13);
    client->RunFrame();
}
