/*
 * Pins down the results of the UTF-16 string class and of the free functions for folding case,
 * parsing numbers, breaking lines, copying and searching. Each test builds its own strings and
 * shares nothing with the others, so their order is free. Many expected values fix a choice that
 * is easy to change by accident: how a single byte is widened, which letters are folded, which
 * argument is the prefix and what an empty input gives.
 */
#include "text/unicode_string.h"

#include <gtest/gtest.h>

#include <array>

TEST(UnicodeString, AStringFromNullHasNoBufferUntilItIsGivenText)
{
    CUnicodeString none(static_cast<const char16_t*>(nullptr));
    EXPECT_EQ(none.GetBuffer(), nullptr);
    EXPECT_EQ(*none.CharAt(0), 0);
    EXPECT_FALSE(none.IsPrefixOfAscii("abc"));
    EXPECT_EQ(CUnicodeString(none).GetBuffer(), nullptr);
    EXPECT_EQ(std::u16string_view(none.Append(u"ab")), u"ab");

    // Assign(nullptr) on a string that has text leaves an empty buffer, not the null one that the
    // constructor gives for a null pointer.
    CUnicodeString text("x\xE9");
    text.Assign(nullptr);
    ASSERT_NE(text.GetBuffer(), nullptr);
    EXPECT_EQ(text.length(), 0);
    text = CUnicodeString("Mouse");
    text += u"Thread";
    text.AppendNumber(-12);
    text.AppendChar(u'$');
    // The source here is the string's own buffer, so Append must still read the old text correctly
    // if it has to grow or move that buffer.
    text.Append(text.GetBuffer());
    EXPECT_EQ(text.view(), u"MouseThread-12$MouseThread-12$");
    EXPECT_EQ(*text.CharAt(99), 0);
    EXPECT_EQ(CUnicodeString("\xE9").view(), u"\u00E9");
}

TEST(UnicodeString, PrefixesAndTheTrailingCharacter)
{
    CUnicodeString name(u"Mouse$");
    EXPECT_FALSE(name.RemoveTrailing(u'x'));
    EXPECT_TRUE(name.RemoveTrailing(u'$'));
    EXPECT_EQ(name.view(), u"Mouse");
    // IsPrefixOfAscii asks whether the object begins the argument, so "Mouse" fails against the
    // shorter "Mous". StartsWithAscii asks the reverse.
    EXPECT_TRUE(name.IsPrefixOfAscii("MouseThread"));
    EXPECT_TRUE(name.IsPrefixOfAscii("Mouse"));
    EXPECT_FALSE(name.IsPrefixOfAscii("Mous"));
    EXPECT_FALSE(name.IsPrefixOfAscii("mouseThread"));
    EXPECT_TRUE(CUnicodeString(u"").IsPrefixOfAscii("Sound"));
    EXPECT_TRUE(name.StartsWithAscii("Mou"));
    EXPECT_FALSE(name.StartsWithAscii("MouseThread"));

    // A byte of the single-byte text counts as signed, so only U+FFE9 matches 0xE9.
    EXPECT_FALSE(CUnicodeString(u"\u00E9").IsPrefixOfAscii("\xE9"));
    EXPECT_TRUE(CUnicodeString(u"\uFFE9").IsPrefixOfAscii("\xE9"));
    // StartsWithAscii widens the byte as unsigned, so here 0xE9 does match U+00E9.
    EXPECT_TRUE(CUnicodeString(u"\u00E9").StartsWithAscii("\xE9"));
}

TEST(UnicodeText, FoldingNumbersAndLineBreaks)
{
    // Capitals are even around 0x0100 (0x0100 gives 0x0101) but odd from 0x0179 (0x0179 gives
    // 0x017A), so one parity rule cannot serve both. 0x0177 is already a small letter and stays.
    const std::pair<char16_t, char16_t> folded[] = {
        {0x80, 0xE7}, {0x9A, 0xFC}, {0x0130, 0x0131}, {0x017D, 0x017E}, {0x0177, 0x0177}, {0xDE, 0xDE},
        {u'Q', u'q'}, {0xC0, 0xE0}, {0x0100, 0x0101}, {0x0179, 0x017A}, {0x0391, 0x0391}, // letters outside the table
                                                                                          // and the ranges stay as they
                                                                                          // are
    };
    for (const auto& [from, to] : folded)
        EXPECT_EQ(UnicodeToLower(from), to) << static_cast<int>(from);

    EXPECT_EQ(UnicodeAtoi(u"-12"), -12);
    EXPECT_EQ(UnicodeAtoi(u"+7x9"), 7);
    EXPECT_EQ(UnicodeAtoi(u"1-2"), -12); // a minus sign anywhere flips the sign
    EXPECT_EQ(UnicodeHexAtoi(u"1fA"), 0x1FA);
    EXPECT_EQ(UnicodeItoa(0), u"0");
    // The smallest int has no positive counterpart in an int, so its digits cannot come from
    // simply negating it.
    EXPECT_EQ(UnicodeItoa(-2147483647 - 1), u"-2147483648");

    EXPECT_FALSE(UnicodeCanBreakBetween(u'a', u'b'));
    EXPECT_TRUE(UnicodeCanBreakBetween(0x4E00, 0x4E01));
    EXPECT_TRUE(UnicodeCanBreakBetween(u'a', 0x4E01));
    EXPECT_FALSE(UnicodeCanBreakBetween(0x4E00, 0x3002)); // never before the ideographic full stop
    EXPECT_FALSE(UnicodeCanBreakBetween(0x300C, 0x4E00)); // never after an opening bracket
    EXPECT_TRUE(UnicodeCanBreakBetween(0x4E00, 0));
}

TEST(UnicodeText, CopiesStayInsideTheirFields)
{
    std::array<char16_t, 4> field;
    field.fill(u'x');
    // Four units hold three characters and the terminator, so "abcdef" is cut to "abc".
    UnicodeStrCpy(field, u"abcdef");
    EXPECT_EQ(std::u16string_view(field.data()), u"abc");
    UnicodeStrNCpy(field, u"qrs", 1);
    EXPECT_EQ(std::u16string_view(field.data()), u"q");
    UnicodeStrNCpy(std::span<char16_t>(), u"qrs", 1); // no room at all: nothing written

    EXPECT_EQ(UnicodeStrCmp(u"ab", u"abc"), -1);
    EXPECT_EQ(UnicodeStrCmp(u"\uFFFF", u"a"), 1); // unsigned code units
    EXPECT_EQ(UnicodeStrICmp(u"ABC", u"abc"), 0);
    // Unfolded, 0xC9 is less than 0xE9, hence -1.
    EXPECT_EQ(UnicodeStrICmp(u"\u00C9", u"\u00E9"), -1); // only 'A' to 'Z' are folded
    EXPECT_EQ(UnicodeStrNICmp(u"ABCx", u"abcy", 3), 0);
    EXPECT_EQ(AsciiToUnicode("\xE9"), u"\u00E9");
    EXPECT_EQ(AsciiToUnicodeSigned("\xE9"), u"\uFFE9");
    // Just the low byte of U+01E9 is kept. The literal is split because "\xE9a" would be read as
    // one longer hex escape.
    EXPECT_EQ(UnicodeToAscii(u"\u01E9a"), "\xE9"
                                          "a");
    EXPECT_EQ(UnicodeToAsciiFiltered(u"\u00E9a\u4E00b"), "ab");

    CUnicodeString range(u"x[12-345]");
    int first = -1;
    int last = -1;
    range.ParseRange(first, last);
    EXPECT_EQ(first, 12);
    EXPECT_EQ(last, 345);
    CUnicodeString after;
    CUnicodeString(u"key=value=more").GetAfter(u'=', after);
    EXPECT_EQ(after.view(), u"value=more");
    // With no separator the target is emptied; "value=more" from the call before must not survive.
    CUnicodeString(u"key").GetAfter(u'=', after);
    EXPECT_EQ(after.view(), u"");
    EXPECT_TRUE(CUnicodeString(u"Name").EqualsNoCase(CUnicodeString("nAME")));
}

TEST(UnicodeText, TheSearchFindsTheLeftmostMatchInAnyCase)
{
    struct Case {
        std::u16string_view pattern;
        std::u16string_view text;
        int expected;
    };
    // In the second case the pattern also matches at 7, so 5 checks both that nothing is skipped
    // and that the leftmost match wins.
    const Case cases[] = {
        {u"ogre", u"an OGRE and an ogre", 3},
        {u"abab", u"xxabaababab", 5}, // the good-suffix shift must not skip a match
        {u"\u00C9t\u00C9", u"l'\u00E9t\u00E9", 2},
        {u"\x80", u"gar\u00E7on", 3}, // the old code page's capital C cedilla folds like U+00C7
        {u"word", u"", -1},
        {u"", u"text", -1},
        {u"long pattern", u"short", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UnicodeFindStringNoCase(c.pattern, c.text), c.expected) << static_cast<int>(c.pattern.size());
    // One character over the limit gives -1 although the pattern stands at index 0; a pattern of
    // exactly the limit is still searched for.
    const std::u16string tooLong(kMaxSearchPattern + 1, u'a');
    EXPECT_EQ(UnicodeFindStringNoCase(tooLong, tooLong + u"a"), -1);
    const std::u16string longest(kMaxSearchPattern, u'a');
    EXPECT_EQ(UnicodeFindStringNoCase(longest, u"b" + longest), 1);
}
