/*
 * Checks small parts of the core against results worked out by hand, from weak pointers and text
 * buffers to the path of a character's file. The tests share no fixture, and each builds the
 * objects it needs. The last one works on global account, server and character names: it expects
 * no path before it sets them, and they stay set after it.
 */
#include "app/character_folder.h"
#include "app/core/byte_reader.h"
#include "app/core/cycle_list.h"
#include "app/core/live_object.h"
#include "app/core/memory.h"
#include "app/core/monochrome_monitor.h"
#include "app/core/str_buf.h"
#include "app/core/text_line.h"
#include "shared/base/settings.h"

#include <gmock/gmock.h>

TEST(LiveObjects, APointerThatOutlivesItsObjectReadsAsNoneEvenWhenTheAddressIsUsedAgain)
{
    struct Thing : LiveObject {};
    std::optional<Thing> place(std::in_place);
    Thing* const pAddress = &*place;
    const Weak<Thing> kept = pAddress;
    EXPECT_EQ(kept.get(), pAddress);
    EXPECT_TRUE(MemoryManager::validateRawPointer(pAddress));

    place.reset();
    EXPECT_FALSE(MemoryManager::validateRawPointer(pAddress));
    // The new Thing is built in the same storage, so its address equals pAddress. A Weak that
    // compared addresses alone would come back to life here.
    place.emplace();
    EXPECT_EQ(kept.get(), nullptr);
    EXPECT_EQ(gLiveObjects.Count(), 1);
}

TEST(Memory, NullAndTheFreedPatternAreNoObjects)
{
    for (const uintptr_t address : {0u, 0xDDDDDDDDu}) {
        MemoryManager::FreeMem(reinterpret_cast<void*>(address), "nothing");
        EXPECT_FALSE(MemoryManager::validateRawPointer(reinterpret_cast<LiveObject*>(address)));
    }
}

TEST(ByteReader, AReadThatDoesNotFitGivesZeroAndIsRemembered)
{
    const uint8_t bytes[] = {1, 2, 3, 4, 'a', 0, 'b', 9};
    ByteReader reader(bytes);
    EXPECT_EQ(reader.u16le(), 0x0201);
    EXPECT_EQ(reader.u16be(), 0x0304);
    // text(3) uses up 'a', 0 and 'b' but gives what precedes the zero. One byte is left, too few
    // for the next u16le, and after that failure u8 gives 0 as well, not the 9.
    EXPECT_EQ(reader.text(3), "a");
    EXPECT_FALSE(reader.overran());
    EXPECT_EQ(reader.u16le(), 0);
    EXPECT_EQ(reader.u8(), 0);
    EXPECT_TRUE(reader.overran());
}

TEST(TextLine, APairOfDifferentLineEndsIsOneAndALongLineIsCut)
{
    // "\r\n" and "\n\r" each end one line, while "\n\n" ends two and so gives the empty one. Of
    // the 300 x's the last 45 are dropped, not passed on as a further line.
    const std::string text = "a\r\nb\n\rc\n\nd\r" + std::string(300, 'x') + "\nend";
    std::vector<std::string> lines;
    for (std::string_view rest = text; !rest.empty();)
        lines.emplace_back(ReadTextLine(rest));
    EXPECT_THAT(lines, testing::ElementsAre("a", "b", "c", "", "d", std::string(255, 'x'), "end"));
}

TEST(StrBuf, GrowsByItsStepAndCanAppendItself)
{
    EXPECT_EQ(CStrBuf(nullptr).capacity(), 0);
    CStrBuf text("");
    EXPECT_EQ(text.capacity(), 64);
    text += std::string(100, 'x').c_str();
    EXPECT_EQ(text.capacity(), 164);
    // The source lies in the buffer that has to grow, since 200 characters do not fit in 164. The
    // old characters must therefore stay readable until they are copied.
    text += text.text();
    EXPECT_EQ(text.AppendInt(-7), std::string(200, 'x') + "-7");
}

TEST(CycleList, GoesRoundAndTakesOnlyThirtyTwo)
{
    CCycleList list;
    for (int number = 1; number <= 40; ++number)
        list.Add(number);
    // The list stands on its first number, so the first Next gives 2 and the 31st gives 32. The
    // numbers 33 to 40 were not taken, and the next step leads back to 1.
    for (int number = 2; number <= 32; ++number)
        EXPECT_EQ(list.Next(), number);
    EXPECT_EQ(list.Next(), 1);
}

TEST(MonochromeMonitor, ScrollsOrWrapsAtTheLastRow)
{
    for (const auto& [mode, row] :
         {std::pair{MonochromeMonitor::Mode::Scroll, 24}, {MonochromeMonitor::Mode::Wrap, 0}}) {
        MonochromeMonitor monitor;
        monitor.Start();
        monitor.SetMode(mode);
        // The 24 line ends lead from row 0 to row 24, where 'a' is put. The next one either moves
        // 'a' up to row 23 and leaves 'b' on row 24, or leaves 'a' there and puts 'b' on row 0.
        for (const char c : std::string(24, '\n') + "a\nb")
            monitor.PutChar(c);
        EXPECT_EQ(monitor.CellAt(0, row).character, 'b');
        EXPECT_EQ(monitor.CellAt(0, row == 0 ? 24 : 23).character, 'a');
    }
}

TEST(CharacterFolder, NamesFromOutsideStayInTheirFolder)
{
    EXPECT_EQ(CharacterFilePath("zo.cfg"), std::nullopt);
    // A name that is nothing but dots becomes "_". Within a longer name the dots stay, and the
    // slash, the backslash and the line end each turn into "_".
    gAcctID = "..";
    Servername = "a/..\\b\n";
    CApp::name = "Ann O'Dell.";
    EXPECT_EQ(CharacterFilePath("zo.cfg"), "Desktop/_/a_.._b_/Ann O'Dell./zo.cfg");
}
