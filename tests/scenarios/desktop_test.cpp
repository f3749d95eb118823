// The saved desktop against the stand-in's host over whole sessions: the windows of one are written to the
// character's file, byte for byte as the format has them, and the next login puts every one back in its place, asking
// the server for those that it must open; a save that cannot be made whole ends the program and changes no file.
#include "scenarios/desktop_fixture.h"

using headless::gDevices;

TEST_F(Desktop, TheWindowsOfOneSessionAreSavedAndComeBackAtTheNextLogin)
{
    const ProcessEnd first = InSeparateProcess([&] {
        StartClient();
        ArrangeWindows();
        ASSERT_EQ(gScreenWidth, 640);
        ASSERT_EQ(gGameAreaX, 0);
        const std::string expected = ExpectedFile(pPlayerObject->serial, Backpack()->serial, Pouch()->serial,
                                                  InnerPouch()->serial, Spellbook()->serial);
        client.reset();
        const std::optional<std::string> saved = platform::ReadWholeFile(*CharacterFilePath(kDesktopFile));
        ASSERT_TRUE(saved);
        EXPECT_EQ(*saved, expected);
    });
    ASSERT_EQ(first.exitCode, 0) << first.errorOutput;

    std::vector<uint32_t> askedAt; // the client's clock when each double click came
    server->AlsoOn(kDoubleClick, [&askedAt](const standin::Received&) { askedAt.push_back(gDevices.tickCount); });
    StartClient();
    PutPouchInPouch();
    const auto at = [](GumpKind kind) {
        const CGump* pWindow = FindTopLevelGump(kind);
        return pWindow ? std::optional<Point>(pWindow->position) : std::nullopt;
    };
    EXPECT_EQ(at(&CGump::IsStatusGump), kStatusAt);
    EXPECT_EQ(at(&CGump::IsTextGump), kJournalAt);
    EXPECT_EQ(FindTopLevelGump(&CGump::IsTextGump)->size, kJournalSize);
    EXPECT_EQ(at(&CGump::IsRadarGump), kRadarAt);
    EXPECT_EQ(FindTopLevelGump(&CGump::IsRadarGump)->gumpArt, GumpType::LargeRadar);
    EXPECT_EQ(at(&CGump::IsSpellIconGump), kIconAt);
    EXPECT_EQ(at(&CGump::IsFightingGump), kFightingAt);
    EXPECT_EQ(gOptionsGump.get() ? std::optional<Point>(gOptionsGump->position) : std::nullopt, kOptionsAt);
    EXPECT_EQ(gPopupHelpPlace, kPopupHelpAt);
    ASSERT_TRUE(client->RunUntil([] { return Paperdoll() != nullptr; }));
    EXPECT_EQ(Paperdoll()->position, kPaperdollAt);

    // The backpack first; the pouch inside it only once the backpack is known to be open, at the next attempt.
    ASSERT_TRUE(client->RunUntil([] { return WindowOf(Backpack()) != nullptr; }));
    EXPECT_EQ(WindowOf(Backpack())->position, kBackpackAt);
    EXPECT_FALSE(gDesktopRestoreDone);
    ASSERT_TRUE(client->RunUntil([] { return SpellbookWindow() != nullptr; }, 4'000));
    EXPECT_EQ(SpellbookWindow()->position, kSpellbookAt);
    EXPECT_EQ(static_cast<CSpellbookGump*>(SpellbookWindow())->page(), kSpellbookPage);
    EXPECT_FALSE(gDesktopRestoreDone);
    ASSERT_TRUE(client->RunUntil([] { return WindowOf(Pouch()) != nullptr; }, 4'000));
    EXPECT_EQ(WindowOf(Pouch())->position, kPouchAt);
    EXPECT_FALSE(gDesktopRestoreDone);
    ASSERT_TRUE(client->RunUntil([] { return WindowOf(InnerPouch()) != nullptr; }, 4'000));
    EXPECT_EQ(WindowOf(InnerPouch())->position, kInnerPouchAt);
    EXPECT_TRUE(gDesktopRestoreDone);
    ASSERT_TRUE(client->RunUntil([] { return gSkillGump.get() != nullptr; }));
    EXPECT_EQ(gSkillGump->position, kSkillsAt);
    EXPECT_EQ(gSkillGump->size, kSkillsSize);
    std::vector<Serial> asked;
    for (const auto& request : server->All(kDoubleClick))
        asked.push_back(request.u32(1));
    const std::vector<Serial> wanted{pPlayerObject->serial | kPaperdollRequest, Backpack()->serial, Spellbook()->serial,
                                     Pouch()->serial, InnerPouch()->serial};
    EXPECT_EQ(asked, wanted);
    // Each window that the server must open is asked for once, 3 seconds after the one before.
    ASSERT_EQ(askedAt.size(), wanted.size());
    for (size_t request = 2; request < askedAt.size(); ++request) {
        EXPECT_GE(askedAt[request] - askedAt[request - 1], 3'000u) << request;
        EXPECT_LE(askedAt[request] - askedAt[request - 1], 3'100u) << request;
    }
    client->RunFrame();
    SaveScreenToGallery("desktop_restored");
    AnswerChatName();
    EXPECT_EQ(gChatGump->position, kChatAt);
}

// Each of the character's files in turn has a folder in its place: the save ends the program before it writes
// anything, so that no file holds half of one save and half of the last.
TEST_F(Desktop, ASaveThatFailsLeavesTheOldFilesWhole)
{
    std::string folder;
    const ProcessEnd first = InSeparateProcess([&] {
        StartClient();
        folder = *CharacterFilePath("");
        client.reset();
        WriteFile(folder + std::string(kMainConfigFile), ReadFile(std::string(kMainConfigFile)));
        WriteFile("character-folder.txt", folder);
    });
    ASSERT_EQ(first.exitCode, 0) << first.errorOutput;
    folder = ReadFile("character-folder.txt");
    // A login itself writes some of the options, so the files are taken as a login leaves them.
    const ProcessEnd loggedIn = InSeparateProcess([&] {
        StartClient();
        AbandonProgram(0);
    });
    ASSERT_EQ(loggedIn.exitCode, 0) << loggedIn.errorOutput;
    std::vector<std::string_view> watched(std::begin(kSharedFiles), std::end(kSharedFiles));
    watched.push_back(kMainConfigFile);
    std::vector<std::string> own;
    for (const std::string_view name : kCharacterFiles)
        own.push_back(folder + std::string(name));
    watched.insert(watched.end(), own.begin(), own.end());
    const Snapshot before = Snapshot::Of(watched);
    for (const std::string& name : own)
        ASSERT_TRUE(before.files.at(name)) << name;

    for (const std::string& blocked : own) {
        platform::RemoveFile(blocked);
        platform::MakeFolders(blocked);
        const ProcessEnd end = InSeparateProcess([&] {
            StartClient();
            CGumpManager::SaveDesktop();
            ADD_FAILURE() << "the save went on";
        });
        EXPECT_EQ(end.exitCode, 1) << blocked;
        EXPECT_NE(end.errorOutput.find("Could not open file for writing: " + blocked), std::string::npos)
            << end.errorOutput;
        std::filesystem::remove(blocked);
        WriteFile(blocked, *before.files.at(blocked));
        EXPECT_EQ(Snapshot::Of(watched).ChangedSince(before), std::vector<std::string>{}) << blocked;
    }

    // A file in the place of the character's folder: the folder cannot be made.
    const std::string folderPath = folder.substr(0, folder.size() - 1);
    std::filesystem::remove_all(folderPath);
    WriteFile(folderPath, "not a folder");
    const ProcessEnd end = InSeparateProcess([&] {
        StartClient();
        CGumpManager::SaveDesktop();
        ADD_FAILURE() << "the save went on";
    });
    EXPECT_EQ(end.exitCode, 1);
    EXPECT_NE(end.errorOutput.find("Could not create directory: " + folderPath), std::string::npos) << end.errorOutput;
    EXPECT_EQ(ReadFile(folderPath), "not a folder");
    for (const std::string_view shared : kSharedFiles)
        EXPECT_EQ(platform::ReadWholeFile(shared), before.files.at(std::string(shared))) << shared;
}

// The GM link's windows are saved with the link connected. A login without it only remembers their places; one with it
// opens the browser and the message list there again, and the GM chat, which a GM must start, never.
TEST_F(Desktop, TheGMLinksWindowsComeBackOnlyWhileTheLinkIsConnectedAndTheGMChatNever)
{
    constexpr Point kGMChatAt{40, 50};
    constexpr Point kBrowserAt{100, 60};
    constexpr Point kListAt{150, 90};
    const ProcessEnd first = InSeparateProcess([&] {
        platform::Socket service;
        StartClient([&service] { service = ConnectGMLink(); });
        ASSERT_TRUE(IsGMSLinkConnected());
        gGMChatNumber = 7;
        gGMChatName = u"Guide";
        OpenGMChatGump();
        OpenBrowserGump();
        OpenMessageListGump();
        ASSERT_TRUE(gGMChatGump && gBrowserGump && gMessageListGump);
        gGMChatGump->position = kGMChatAt;
        gBrowserGump->position = kBrowserAt;
        gMessageListGump->position = kListAt;
        client->RunFrame();
        client.reset();
    });
    ASSERT_EQ(first.exitCode, 0) << first.errorOutput;

    const auto placesAreRemembered = [&] {
        EXPECT_EQ(gGMChatPlace.area.corner(), kGMChatAt);
        EXPECT_EQ(gBrowserPlace.area.corner(), kBrowserAt);
        EXPECT_EQ(gMessageListPlace.area.corner(), kListAt);
        EXPECT_EQ(gGMChatGump.get(), nullptr);
    };
    // Ended without a save of its own, so that the next login reads the same file.
    const ProcessEnd unlinked = InSeparateProcess([&] {
        StartClient();
        EXPECT_FALSE(IsGMSLinkConnected());
        placesAreRemembered();
        EXPECT_EQ(gBrowserGump.get(), nullptr);
        EXPECT_EQ(gMessageListGump.get(), nullptr);
        AbandonProgram(HasFailure() ? 1 : 0);
    });
    EXPECT_EQ(unlinked.exitCode, 0) << unlinked.errorOutput;

    platform::Socket service;
    StartClient([&service] { service = ConnectGMLink(); });
    placesAreRemembered();
    ASSERT_NE(gBrowserGump.get(), nullptr);
    EXPECT_EQ(gBrowserGump->position, kBrowserAt);
    ASSERT_NE(gMessageListGump.get(), nullptr);
    EXPECT_EQ(gMessageListGump->position, kListAt);
    client->RunFrame();
    SaveScreenToGallery("desktop_gm_link_windows");
}
