// What the desktop's scenarios share: the client logged in to the stand-in's town, the places where a session leaves
// its windows, and the file's fields written out by hand.
#pragma once

#include "app/character_folder.h"
#include "app/core/exit_list.h"
#include "chat/browser_gump.h"
#include "chat/chat_dialog.h"
#include "chat/chat_gump.h"
#include "chat/gm_chat.h"
#include "chat/gms_sock.h"
#include "chat/gms_test_link.h"
#include "chat/messenger_gumps.h"
#include "chat/messenger_store.h"
#include "net/builders.h"
#include "net/builders_speech.h"
#include "net/client_sock.h"
#include "net/handlers/status.h"
#include "platform/files.h"
#include "render/back_buffer.h"
#include "render/graphic_manager.h"
#include "shared/base/config.h"
#include "shared/base/gumps_desktop.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/multcli.h"
#include "shared/base/objects.h"
#include "shared/base/settings.h"
#include "standin/host.h"
#include "support/gallery.h"
#include "support/headless/devices.h"
#include "support/sandbox.h"
#include "support/scenario.h"
#include "support/town_login.h"
#include "support/town_scenario.h"
#include "ui/macros.h"
#include "ui/popup_help_gump.h"
#include "windows/character/fighting_gump.h"
#include "windows/character/skill_groups.h"
#include "windows/character/skill_gump.h"
#include "windows/character/status_gump.h"
#include "windows/items/spell_icon_gump.h"
#include "windows/items/spellbook_gump.h"
#include "world/container.h"
#include "world/player.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <map>
#include <span>

constexpr std::string_view kDesktopFile = "desktop.zos";
// What a save writes into the character's folder, and what it must not write instead outside it.
constexpr std::string_view kCharacterFiles[] = {kMacroFile, kGroupFile, kCharDataFile, kMainConfigFile, kDesktopFile};
constexpr std::string_view kSharedFiles[] = {kMacroFile, kGroupFile, kCharDataFile};
constexpr uint8_t kDoubleClick = 0x06;
constexpr uint8_t kOpenChat = 0xB5;
constexpr Serial kPaperdollRequest = 0x80000000;
constexpr Graphic kPouch = 3702;
constexpr int kSpell = 5;

// Where the first session leaves its windows.
constexpr Point kPaperdollAt{30, 40};
constexpr Point kStatusAt{400, 30};
constexpr Point kJournalAt{20, 280};
constexpr Size kJournalSize{304, 160}; // a width that the window keeps as it is
constexpr Point kRadarAt{500, 10};
constexpr Point kIconAt{300, 200};
constexpr Point kFightingAt{100, 110};
constexpr Point kBackpackAt{350, 250};
constexpr Point kPouchAt{420, 300};
constexpr Point kInnerPouchAt{470, 180};
constexpr Point kPopupHelpAt{7, 9};
constexpr Point kOptionsAt{90, 70};
constexpr Point kChatAt{10, 12};
constexpr std::u16string_view kChatName = u"Wren";
constexpr Point kSkillsAt{200, 150};
constexpr Size kSkillsSize{320, 300}; // a size that the window keeps
constexpr Point kSpellbookAt{60, 220};
constexpr int kSpellbookPage = 11; // a spell's page, which needs the spells that come after the window
constexpr Graphic kSpellbook = 3834;

// The file's fields, as the format lays them out: little-endian and packed.
class Expected {
public:
    Expected& u8(uint32_t value)
    {
        bytes.push_back(static_cast<char>(value));
        return *this;
    }
    Expected& u16(uint32_t value) { return u8(value & 0xFF).u8(value >> 8); }
    Expected& i32(int value)
    {
        const auto word = static_cast<uint32_t>(value);
        return u16(word & 0xFFFF).u16(word >> 16);
    }
    Expected& at(uint8_t kind, Point where) { return u8(kind).i32(where.x).i32(where.y); }

    std::string bytes;
};

// The service's end of the GM link: a loopback connection that the client's link adopts, so that the link counts as
// connected while this end is kept.
inline platform::Socket ConnectGMLink()
{
    platform::Socket service = AdoptLoopbackConnection(*gGMSSock);
    EXPECT_TRUE(service.isOpen());
    return service;
}

// What files hold, or that they are missing, for comparing after something that must leave them be.
struct Snapshot {
    static Snapshot Of(std::span<const std::string_view> paths)
    {
        Snapshot taken;
        for (const std::string_view path : paths)
            taken.files[std::string(path)] = platform::ReadWholeFile(path);
        return taken;
    }
    // The paths whose contents are not what they were.
    std::vector<std::string> ChangedSince(const Snapshot& before) const
    {
        std::vector<std::string> changed;
        for (const auto& [path, content] : before.files) {
            if (files.at(path) != content)
                changed.push_back(path);
        }
        return changed;
    }

    std::map<std::string, std::optional<std::string>> files;
};

class Desktop : public TownScenario {
protected:
    Desktop() : TownScenario({.startClient = false}) {}

    // What is to be ready before the login may be done first.
    void StartClient(const std::function<void()>& beforeLogin = {})
    {
        TownScenario::StartClient();
        if (beforeLogin)
            beforeLogin();
        LogInToTown(*client);
    }

    static CDynamicObj* Backpack() { return pPlayerObject->worn(Layer::Backpack); }

    static CDynamicObj* InBackpack(Graphic graphic)
    {
        for (CDynamicObj* pItem : AsContainer(Backpack())->contents) {
            if (pItem->graphic() == graphic)
                return pItem;
        }
        return nullptr;
    }
    static CDynamicObj* Pouch() { return InBackpack(kPouch); }
    static CDynamicObj* InnerPouch()
    {
        const CContainerObj* pPouch = AsContainer(Pouch());
        if (!pPouch)
            return nullptr;
        for (CDynamicObj* pItem : pPouch->contents) {
            if (pItem->graphic() == kPouch)
                return pItem;
        }
        return nullptr;
    }

    // A third bag, inside the pouch: the stand-in's belongings begin anew at each arrival, so each session puts it
    // there, and it gets the same serial each time.
    void PutPouchInPouch()
    {
        standin::Belongings& belongings = host->belongings();
        const uint32_t pouch = belongings.Inside(belongings.backpack()).front().serial;
        ASSERT_EQ(belongings.Find(pouch)->graphic, kPouch);
        belongings.Add({.serial = belongings.NewSerial(), .graphic = kPouch, .container = pouch, .at = {40, 40, 0}});
    }
    static CDynamicObj* Spellbook() { return InBackpack(kSpellbook); }
    static CGump* SpellbookWindow() { return FindTopLevelGump(&CGump::IsSpellbookGump); }

    static CGump* WindowOf(CDynamicObj* pItem)
    {
        const CContainerObj* pContainer = AsContainer(pItem);
        return pContainer ? pContainer->containerGump.get() : nullptr;
    }

    static CGump* Paperdoll() { return FindTopLevelGump(&CGump::IsPaperdollGump, pPlayerObject); }

    void OpenContainer(CDynamicObj* pItem, Point at)
    {
        ASSERT_NE(pItem, nullptr);
        CObjectManager::UseItem(*pItem);
        ASSERT_TRUE(client->RunUntil([pItem] { return WindowOf(pItem) != nullptr; }));
        WindowOf(pItem)->position = at;
    }

    // Every kind that the session can make here, each at a place of its own; the rest are closed.
    void ArrangeWindows()
    {
        CGumpManager::CloseAllGumps();
        SendPacket(BuildDoubleClick(pPlayerObject->serial | kPaperdollRequest));
        ASSERT_TRUE(client->RunUntil([] { return Paperdoll() != nullptr; }));
        Paperdoll()->position = kPaperdollAt;
        OpenContainer(Backpack(), kBackpackAt);
        OpenContainer(Pouch(), kPouchAt);
        PutPouchInPouch();
        ASSERT_TRUE(client->RunUntil([] { return InnerPouch() != nullptr; }));
        OpenContainer(InnerPouch(), kInnerPouchAt);
        CObjectManager::UseItem(*Spellbook());
        ASSERT_TRUE(client->RunUntil([] { return SpellbookWindow() != nullptr; }));
        SpellbookWindow()->position = kSpellbookAt;
        static_cast<CSpellbookGump*>(SpellbookWindow())->OpenAtPage(kSpellbookPage);
        SendPacket(BuildStatusRequest(StatusRequest::Skills, pPlayerObject->serial));
        SetSkillGumpRequested(true);
        ASSERT_TRUE(client->RunUntil([] { return gSkillGump.get() != nullptr; }));
        gSkillGump->Resize(kSkillsSize, 0);
        ASSERT_EQ(gSkillGump->size, kSkillsSize);
        gSkillGump->position = kSkillsAt;
        OpenTopLevel<CStatusGump>(*pPlayerObject, false).position = kStatusAt;
        CGump* pJournal = CGumpManager::OpenGump(nullptr, GumpType::Journal);
        ASSERT_NE(pJournal, nullptr);
        pJournal->Resize(kJournalSize, 0);
        ASSERT_EQ(pJournal->size, kJournalSize);
        pJournal->position = kJournalAt;
        CGump* pRadar = CGumpManager::OpenGump(nullptr, GumpType::LargeRadar);
        ASSERT_NE(pRadar, nullptr);
        pRadar->position = kRadarAt;
        OpenTopLevel<CSpellIconGump>(kIconAt, kSpell);
        OpenTopLevel<CFightingGump>(kFightingAt);
        gPopupHelpPlace = kPopupHelpAt;
        SendPacket(BuildOpenChat(kChatName));
        ASSERT_TRUE(client->RunUntil([] { return gChatGump.get() != nullptr; }));
        gChatGump->position = kChatAt;
        CGump* pOptions = CGumpManager::OpenGump(nullptr, GumpType::Options);
        ASSERT_NE(pOptions, nullptr);
        pOptions->position = kOptionsAt;
        client->RunFrame();
    }

    // The conference chat is asked for again, and as the server wants a name first, the player gives it.
    void AnswerChatName()
    {
        const auto dialogOpen = [] {
            for (CGump* pWindow : TopLevelGumps()) {
                if (dynamic_cast<const ChatDialog*>(pWindow))
                    return true;
            }
            return false;
        };
        ASSERT_TRUE(client->RunUntil(dialogOpen));
        client->Type(std::u16string(kChatName) + u"\r");
        ASSERT_TRUE(client->RunUntil([] { return gChatGump.get() != nullptr; }));
    }

    // Front to back as opened last to first; then the chat place, the placement, the containers by depth, the help.
    static std::string ExpectedFile(Serial player, Serial backpack, Serial pouch, Serial inner, Serial spellbook)
    {
        Expected file;
        file.i32(static_cast<int>(player));
        file.at(6, kOptionsAt).u8(0);
        file.at(7, kFightingAt).u8(0);
        file.at(8, kIconAt).u8(kSpell);
        file.at(15, kRadarAt).u8(1); // 5010
        file.at(2, kJournalAt).u8(0).u16(kJournalSize.width).u16(kJournalSize.height);
        file.at(1, kStatusAt).u8(0);
        file.at(4, kSkillsAt).u8(0).u16(kSkillsSize.width).u16(kSkillsSize.height);
        file.at(0, kPaperdollAt).u8(0);
        file.u8(10).i32(kChatAt.x).i32(kChatAt.y).i32(640).i32(480).i32(200).i32(120).i32(0).i32(
            1); // the size and margins it opened with
        file.u8(16).i32(0).i32(0).i32(0).i32(0).i32(640).i32(480).u8(0);
        file.at(3, kBackpackAt).i32(static_cast<int>(backpack)).u8(0);
        file.at(5, kSpellbookAt).u8(0).u8(kSpellbookPage).i32(static_cast<int>(spellbook)); // in front of the pouch
        file.at(3, kPouchAt).i32(static_cast<int>(pouch)).u8(0);
        file.at(3, kInnerPouchAt).i32(static_cast<int>(inner)).u8(0);
        file.at(9, kPopupHelpAt);
        return file.bytes;
    }
};

// Files written by hand and read again in a session that is in the world: what the loader does with each kind of
// record, and with files that are not whole or not this character's.
class DesktopFiles : public Desktop {
protected:
    void SetUp() override
    {
        StartClient();
        CGumpManager::CloseAllGumps();
        own = *CharacterFilePath(kDesktopFile);
        platform::MakeFolders(own.substr(0, own.rfind('/')));
    }

    // A file of the player's, with the records after the serial.
    std::string OfPlayer(const Expected& records) const
    {
        return Expected().i32(static_cast<int>(pPlayerObject->serial)).bytes + records.bytes;
    }

    static void Load(const std::string& path, const std::string& bytes)
    {
        WriteFile(path, bytes);
        CGumpManager::LoadDesktop();
    }

    static size_t Count(GumpKind kind)
    {
        size_t count = 0;
        for (CGump* pWindow : TopLevelGumps())
            count += (pWindow->*kind)();
        return count;
    }

    std::string own;
};
