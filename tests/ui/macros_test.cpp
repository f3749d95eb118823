/*
 * Checks how macros are written to and read from "macros.txt", and how they are played tick by
 * tick. The file tests put a list in place, save it, empty the list and load it again, so what
 * they compare can have come from the file alone. Playback starts with PlayMacro() and goes on
 * with one UpdateMacroPlayback() a tick. CircleTrans, which flips gUseCircleTrans, serves as the
 * sign that playback has got as far as that action.
 */
#include "ui/macros.h"

#include "app/game_state.h"
#include "net/handlers/targets.h"
#include "shared/base/settings.h"
#include "support/data_files.h"
#include "support/sandbox.h"
#include "windows/character/skill_names.h"
#include "windows/items/spells.h"

#include <gtest/gtest.h>

namespace Key = platform::Key;

namespace {

// The defaults make an action without an argument, so a test names just what matters to it.
MacroAction Action(MacroType type, int index = 0, std::string text = {})
{
    return {.type = type, .index = index, .text = std::move(text)};
}

// Every kind of action once, spread over macros of ten.
std::vector<Macro> AllActions()
{
    // Type 0 is left out, so the action of a type sits at its number less one, which is what set()
    // relies on.
    std::vector<MacroAction> actions;
    for (int type = 1; type < kMacroTypeCount; ++type)
        actions.push_back(Action(static_cast<MacroType>(type)));
    const auto set = [&](MacroType type, int index, std::string text = {}) {
        actions[static_cast<size_t>(type) - 1] = Action(type, index, std::move(text));
    };
    set(MacroType::Say, 0, "hail and well met");
    set(MacroType::Emote, 0, "waves");
    set(MacroType::Whisper, 0, "psst");
    set(MacroType::Yell, 0, "help");
    set(MacroType::Walk, 2);
    set(MacroType::Open, 11);
    set(MacroType::Close, 3);
    set(MacroType::Minimize, 7);
    set(MacroType::Maximize, 1);
    set(MacroType::ArmDisarm, 1);
    set(MacroType::Delay, 0, "12");
    // The four differ in the keys held with them: Alt, Ctrl, all three and none. In the file these
    // follow the key's name as three digits in the order Ctrl, Alt, Shift, so F1 with Alt is "F1 0
    // 1 0".
    std::vector<Macro> macros = {{.key = Key::F1, .held = {.alt = true}},
                                 {.key = 'Q', .held = {.ctrl = true}},
                                 {.key = Key::CapsLock, .held = {.ctrl = true, .shift = true, .alt = true}},
                                 {.key = '7'}};
    // With ten to a macro, action 23 goes into macro 2. Four macros have room for forty actions.
    for (size_t at = 0; at < actions.size(); ++at)
        macros[at / kMaxMacroActions].actions.push_back(actions[at]);
    // A second ArmDisarm, so that both hands are written and read; its type comes once in the list
    // above.
    macros[3].actions.push_back(Action(MacroType::ArmDisarm, 2));
    return macros;
}

void PlayTicks(int ticks)
{
    for (int tick = 0; tick < ticks; ++tick)
        UpdateMacroPlayback();
}

// The macro list and gUseCircleTrans are global, so they are put back after each test. Replacing
// the list also ends a macro that a test has left playing.
struct MacroTest : testing::Test {
    void SetUp() override { gUseCircleTrans = false; }
    void TearDown() override
    {
        CApp::ReplaceMacros({});
        gUseCircleTrans = false;
    }
    const Sandbox sandbox;
};

TEST_F(MacroTest, AllActionsSurviveSaveAndLoadWithTheBuiltInKeyNames)
{
    CApp::LoadMacros(); // no "keynames.txt": the built-in names serve
    CApp::ReplaceMacros(AllActions());
    CApp::SaveMacros();
    const std::string saved = ReadFile("macros.txt");
    for (const std::string_view line :
         {"F1 0 1 0\nSay hail and well met\n", "Walk NE\nWar/Peace \nPaste \nOpen PartyChat\n", "########\nQ 1 0 0\n",
          "Caps Lock 1 1 1\n", "Arm/Disarm LeftHand\n", "Delay 12\n", "Arm/Disarm RightHand\n########\n"})
        EXPECT_NE(saved.find(line), std::string::npos) << line;

    // The list is emptied first; otherwise a load that does nothing would pass.
    CApp::ReplaceMacros({});
    CApp::LoadMacros();
    EXPECT_EQ(gMacroList, AllActions());
}

// Skills and spells are saved by name, so each must be found again by its own name.
TEST_F(MacroTest, EverySkillAndSpellSurvivesSaveAndLoad)
{
    // The names must be loaded before macros are saved or read, since skills are written by name.
    sandbox.UseSampleData();
    StartDataCache();
    LoadSkillNames();
    // The loop below runs to gNumSkills; with none loaded it would test no skill and still pass.
    ASSERT_EQ(gNumSkills, 49);
    std::vector<MacroAction> actions;
    for (int skill = 0; skill < gNumSkills; ++skill)
        actions.push_back(Action(MacroType::UseSkill, skill));
    for (int spell = 0; spell < kSpellCount; ++spell)
        actions.push_back(Action(MacroType::CastSpell, spell));
    std::vector<Macro> macros;
    // A new macro starts at actions 0, 10, 20 and so on. Its key comes from the number of macros
    // so far, so action 20 opens the third macro, on 'C'.
    for (size_t at = 0; at < actions.size(); ++at) {
        if (at % kMaxMacroActions == 0)
            macros.push_back({.key = static_cast<uint8_t>('A' + macros.size())});
        macros.back().actions.push_back(actions[at]);
    }
    CApp::LoadMacros();
    CApp::ReplaceMacros(macros);
    CApp::SaveMacros();
    const std::string saved = ReadFile("macros.txt");
    for (const std::string_view line :
         {"\nUseSkill Alchemy\n", "\nUseSkill Speaking with Spirits\n", "\nCastSpell Clumsy\n",
          "\nCastSpell Summ. Creature\n", "\nCastSpell Water Elemental\n"})
        EXPECT_NE(saved.find(line), std::string::npos) << line;

    CApp::ReplaceMacros({});
    CApp::LoadMacros();
    EXPECT_EQ(gMacroList, macros);
}

TEST_F(MacroTest, KeyNamesComeFromKeyNamesFileWhenThereIsOne)
{
    std::string names;
    for (int scanCode = 0; scanCode < kKeyNameCount; ++scanCode)
        names += scanCode == 0x3B ? "First Function 2\n" : "key" + std::to_string(scanCode) + "\r\n";
    WriteFile("keynames.txt", names);
    // "F1" and "Nobody" are not in the names file, so those two macros are dropped with their
    // actions. "key16" is the key Q, and its macro stays though it has no action. A single "#"
    // ends a macro as the long line does.
    WriteFile("macros.txt", "\nF1 0 1 0\nBow\n########\nFirst Function 2 1 0 1\nSay  two   words \n#\n"
                            "Nobody 0 0 0\nSalute\n#\nkey16 0 0 0\n");
    CApp::LoadMacros();
    const std::vector<Macro> expected = {
        {.key = Key::F1, .held = {.ctrl = true, .shift = true}, .actions = {Action(MacroType::Say, 0, "two words")}},
        {.key = 'Q'}};
    EXPECT_EQ(gMacroList, expected);

    // Saving does not copy the loose form of the input: the text has single blanks, and the macros
    // end in the full line of eight signs.
    CApp::SaveMacros();
    EXPECT_EQ(ReadFile("macros.txt"), "First Function 2 1 0 1\nSay two words\n########\nkey16 0 0 0\n########\n");
}

TEST_F(MacroTest, EveryKeySurvivesSaveAndLoadAlsoWhereTwoKeysShareAScanCode)
{
    std::vector<Macro> everyKey;
    // Codes without a scan code are skipped, for a key's name is found by its scan code.
    for (int code = 1; code < 256; ++code) {
        if (platform::ScanCodeOf(static_cast<uint8_t>(code)) != 0)
            everyKey.push_back({.key = static_cast<uint8_t>(code), .actions = {Action(MacroType::Bow)}});
    }
    // Guards against a nearly empty list, with which the rounds below would prove little.
    ASSERT_GT(everyKey.size(), 90u);
    // The round without the file must come first, since the file stays once written. The second
    // round also leaves behind the "macros.txt" that is looked at after the loop.
    for (const bool namesFile : {false, true}) {
        if (namesFile) {
            std::string names;
            for (int scanCode = 0; scanCode < kKeyNameCount; ++scanCode)
                names += "key" + std::to_string(scanCode) + "\n";
            WriteFile("keynames.txt", names);
        }
        CApp::LoadMacros();
        CApp::ReplaceMacros(everyKey);
        CApp::SaveMacros();
        CApp::ReplaceMacros({});
        CApp::LoadMacros();
        EXPECT_EQ(gMacroList, everyKey) << (namesFile ? "with keynames.txt" : "with the built-in names");
    }
    // The keypad's scan codes name the keys that it sends with Num Lock off; with it on, the keys have names of
    // their own.
    const std::string saved = ReadFile("macros.txt");
    for (const char* pLine : {"key71 0 0 0\nBow", "key76 0 0 0\nBow", "Keypad 7 0 0 0\nBow"})
        EXPECT_NE(saved.find(pLine), std::string::npos) << pLine;
    // Three keys that are easily confused are read back on their own: two by scan code names and
    // one by its keypad name.
    WriteFile("macros.txt", "key71 0 0 0\nBow\n#\nkey76 0 0 0\nBow\n#\nKeypad 7 0 0 0\nBow\n#\n");
    CApp::LoadMacros();
    ASSERT_EQ(gMacroList.size(), 3u);
    EXPECT_EQ(gMacroList[0].key, Key::Home);
    EXPECT_EQ(gMacroList[1].key, Key::Clear);
    EXPECT_EQ(gMacroList[2].key, Key::Numpad0 + 7);
}

TEST_F(MacroTest, ActionLinesAreReadByTheirNames)
{
    // The action's name and the direction must match in case: "say" gives no action and "Walk w"
    // falls back to 0. The hand may be in small letters, and without one the index is 2. Runs of
    // blanks become one, and a text is cut at 127 characters.
    const std::pair<std::string, MacroAction> cases[] = {
        {"Say   hello    world ", Action(MacroType::Say, 0, "hello world")},
        {"say hello", Action(MacroType::None)},
        {"War/Peace ", Action(MacroType::WarPeace)},
        {"Walk W", Action(MacroType::Walk, 7)},
        {"Walk w", Action(MacroType::Walk, 0)},
        {"Open Nowhere", Action(MacroType::Open, 0)},
        {"Arm/Disarm lefthand", Action(MacroType::ArmDisarm, 1)},
        {"Arm/Disarm", Action(MacroType::ArmDisarm, 2)},
        {"Command", Action(MacroType::Command)},
        {"Yell " + std::string(200, 'a'), Action(MacroType::Yell, 0, std::string(127, 'a'))},
    };
    for (const auto& [line, expected] : cases)
        EXPECT_EQ(ParseMacroAction(line), expected) << line;
}

TEST_F(MacroTest, OnlyTheFirstTenActionsOfAMacroAreKept)
{
    // The two lines too many are of another kind, so keeping the wrong ten would show.
    std::string file = "F2 0 0 0\n";
    for (int line = 0; line < 12; ++line)
        file += line < 10 ? "Bow\n" : "Salute\n";
    WriteFile("macros.txt", file);
    CApp::LoadMacros();
    ASSERT_EQ(gMacroList.size(), 1u);
    EXPECT_EQ(gMacroList[0].actions, std::vector<MacroAction>(10, Action(MacroType::Bow)));
}

TEST_F(MacroTest, ADelayOfNTakesNPlusOneTicks)
{
    // For a length of 5 nothing may happen in the first 1 + 5 + 1 = 7 ticks, and the eighth runs
    // the next action. Length 0 still waits for one tick.
    for (const int length : {0, 1, 5}) {
        CApp::ReplaceMacros(
            {{.key = Key::F1,
              .actions = {Action(MacroType::Delay, 0, std::to_string(length)), Action(MacroType::CircleTrans)}}});
        PlayMacro(0);
        PlayTicks(1 + length + 1); // the delay's own tick, then n + 1 ticks of waiting
        EXPECT_FALSE(gUseCircleTrans) << length;
        PlayTicks(1);
        EXPECT_TRUE(gUseCircleTrans) << length;
        // CircleTrans flips the value, so the next length has to start from false again.
        gUseCircleTrans = false;
    }
}

TEST_F(MacroTest, AKeyDuringADelayEndsItAndStartsNothing)
{
    CApp::ReplaceMacros(
        {{.key = Key::F1, .actions = {Action(MacroType::Delay, 0, "50"), Action(MacroType::CircleTrans)}},
         {.key = Key::F1 + 1, .actions = {Action(MacroType::CircleTrans), Action(MacroType::CircleTrans)}}});
    PlayMacro(0);
    PlayTicks(3);
    // Asked for during the delay of fifty, this ends the wait: the first macro's next action runs
    // on the following tick.
    PlayMacro(1);
    PlayTicks(1);
    EXPECT_TRUE(gUseCircleTrans);
    PlayTicks(5);
    EXPECT_TRUE(gUseCircleTrans); // the second macro would have toggled twice
}

TEST_F(MacroTest, ReplacingTheListStopsPlayback)
{
    const std::vector<Macro> macros = {
        {.key = Key::F1, .actions = {Action(MacroType::Delay, 0, "2"), Action(MacroType::CircleTrans)}}};
    CApp::ReplaceMacros(macros);
    PlayMacro(0);
    PlayTicks(1);
    // The new list equals the old one, yet playback must end. Left running, the delay would have
    // let CircleTrans through within the ten ticks.
    CApp::ReplaceMacros(macros);
    PlayTicks(10);
    EXPECT_FALSE(gUseCircleTrans);
    PlayMacro(0); // and a new one starts at once
    // Five ticks are just enough for a delay of 2: one for the delay itself, three of waiting and
    // one for CircleTrans.
    PlayTicks(5);
    EXPECT_TRUE(gUseCircleTrans);
}

TEST_F(MacroTest, WaitingForATargetGivesUpAfterAHundredTicks)
{
    // No target cursor comes in this test, so the wait can end only by running out; the macro then
    // goes on with its next action.
    CApp::ReplaceMacros(
        {{.key = Key::F1, .actions = {Action(MacroType::WaitForTarg), Action(MacroType::CircleTrans)}}});
    PlayMacro(0);
    PlayTicks(101); // the wait's own tick, then counts 2 to 101
    EXPECT_FALSE(gUseCircleTrans);
    PlayTicks(1);
    EXPECT_TRUE(gUseCircleTrans);
}

// LastTarget without a cursor is tried again each tick, and the eleventh failure ends the macro.
TEST_F(MacroTest, ALastTargetWithoutCursorStopsTheMacroAfterElevenFailures)
{
    gInGame = true;
    gTargeting = false;
    // After ten failures the first macro is still trying, so the second is not started and the
    // value stays false. After the eleventh it has stopped, and the second runs on the next tick.
    for (const int failures : {10, 11}) {
        CApp::ReplaceMacros({{.key = Key::F1, .actions = {Action(MacroType::LastTarget)}},
                             {.key = Key::F1 + 1, .actions = {Action(MacroType::CircleTrans)}}});
        PlayMacro(0);
        PlayTicks(failures);
        PlayMacro(1); // starts only once the first has stopped
        PlayTicks(1);
        EXPECT_EQ(gUseCircleTrans, failures == 11) << failures;
        gUseCircleTrans = false;
    }
    // Put back here, for TearDown() does not touch it.
    gInGame = false;
}

} // namespace
