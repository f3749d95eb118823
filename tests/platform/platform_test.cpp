/*
 * Checks the platform layer piece by piece: paths and file saving, the registry kept as a text
 * file, key messages, and the conversion of 16-bit pixels for the display. The file and registry
 * tests each set up a Sandbox first, and the relative names they use then refer to its install
 * folder. The message and screen tests use no files.
 */
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/registry.h"
#include "platform/screen.h"
#include "support/sandbox.h"

#include <gmock/gmock.h>

using namespace platform;

TEST(Files, PathsAreResolvedComponentByComponentWhateverTheirCase)
{
    const Sandbox sandbox;
    WriteFile("Music/Song.MID", "tune");
    EXPECT_EQ(ReadWholeFile(sandbox.installFolder() + "music\\song.mid"), "tune");
    // Only the part that exists takes on its real spelling; the rest stays as given, with the
    // separators changed.
    EXPECT_EQ(ResolvePath("MUSIC\\New\\file"), "Music/New/file");
    // The name resolves to the folder "Music", which does not count as a file.
    EXPECT_FALSE(OpenFile("music", "rb"));
}

TEST(Files, ASaveThatFailsLeavesTheOldFileWhole)
{
    const Sandbox sandbox;
    WriteFile("zo.cfg", "old");
    // A save goes through "zo.cfg.new" first, so a folder of that name makes it fail before the
    // old file is touched.
    MakeFolders("zo.cfg.new");
    EXPECT_FALSE(ReplaceFile("zo.cfg", "new"));
    EXPECT_EQ(ReadFile("zo.cfg"), "old");
}

// Asking leaves nothing behind, and says no where a save would fail.
TEST(Files, WhetherAFileCouldBeReplacedIsToldBeforehand)
{
    const Sandbox sandbox;
    WriteFile("zo.cfg", "old");
    EXPECT_TRUE(CanReplaceFile("zo.cfg"));
    EXPECT_TRUE(CanReplaceFile("macros.txt")); // not there yet
    EXPECT_EQ(ReadFile("zo.cfg"), "old");
    EXPECT_FALSE(FileExists("zo.cfg.new"));
    EXPECT_FALSE(FileExists("macros.txt"));
    MakeFolders("Desktop/skillgrp.mul");
    EXPECT_FALSE(CanReplaceFile("Desktop/skillgrp.mul")); // a folder in the file's place
    EXPECT_FALSE(CanReplaceFile("Missing/macros.txt"));   // no folder to put it in
}

TEST(Registry, ValuesStayUnderTheirKeys)
{
    const Sandbox sandbox;
    WriteFile(RegistryPath(), "[A]\nname=one\n[B]\nname=two\n");
    // Key and name match in either case, and the new spelling is stored. The text is cut at the
    // line break, or "[C]" would begin a key of its own.
    EXPECT_TRUE(WriteRegistryText("a", "NAME", "three\n[C]"));
    // Written as two bytes, low byte first, hence "3412"; asking for four bytes below finds
    // nothing.
    EXPECT_TRUE(WriteRegistryNumber("A", "number", 2, 0x1234));
    EXPECT_EQ(ReadFile(RegistryPath()), "[A]\nNAME=three\nnumber=3412\n[B]\nname=two\n");
    EXPECT_EQ(ReadRegistryNumber("A", "number", 2), 0x1234u);
    EXPECT_EQ(ReadRegistryNumber("A", "number", 4), std::nullopt);
    EXPECT_EQ(ReadRegistryText("B", "number"), std::nullopt);
}

TEST(Messages, KeysMakeTheirControlCharactersAndCarryTheirScanCodes)
{
    // Enter gives 13, Ctrl+Q gives 17 (Q is the 17th letter) and Escape 27; plain Q and Alt+Enter
    // add no character.
    for (const KeyEvent& key :
         {KeyEvent{Key::Enter}, {'Q', {.ctrl = true}}, {'Q'}, {Key::Enter, {.alt = true}}, {Key::Escape}})
        PostKeyDown(key);
    std::vector<int> characters;
    while (const std::optional<Message> message = PollMessage()) {
        if (message->kind == MessageKind::Character)
            characters.push_back(message->value);
    }
    EXPECT_THAT(characters, testing::ElementsAre(13, 17, 27));
    EXPECT_EQ(KeyEvent{'A'}.data(), 0x001E0001u);
    // 50 is the scan code and the low word the count of 1; 0x61 sets the bits for an extended key,
    // Alt held and a key already down.
    EXPECT_EQ((KeyEvent{.code = Key::Down, .held = {.alt = true}, .repeat = true}.data()), 0x61500001u);
}

TEST(Screen, FullChannelsStayFullOnTheDisplay)
{
    uint32_t shown[3];
    ConvertForDisplay(std::array<uint16_t, 3>{0x7FFF, 0x03E0, 0x4001}, PixelFormat::Rgb555, shown);
    // The top bits of a channel are repeated below it: 31 becomes 255, not 248, and 16 becomes 128
    // + 4 = 0x84.
    EXPECT_THAT(shown, testing::ElementsAre(0xFFFFFF, 0x00FF00, 0x840008));
    ConvertForDisplay(std::array<uint16_t, 3>{0xFFFF, 0x07E0, 0x8001}, PixelFormat::Rgb565, shown);
    EXPECT_THAT(shown, testing::ElementsAre(0xFFFFFF, 0x00FF00, 0x840008));
}
