#include "text/unicode_string.h"

#include <gtest/gtest.h>

TEST(UnicodeString, AStringFromNullHasNoBufferUntilItIsGivenText)
{
    CUnicodeString none(static_cast<const char16_t*>(nullptr));
    EXPECT_EQ(none.GetBuffer(), nullptr);
    EXPECT_EQ(*none.CharAt(0), 0);
    EXPECT_FALSE(none.IsPrefixOfAscii("abc"));
    EXPECT_EQ(CUnicodeString(none).GetBuffer(), nullptr);
    EXPECT_EQ(std::u16string_view(none.Append(u"ab")), u"ab");

    CUnicodeString text("x\xE9");
    text.Assign(nullptr);
    ASSERT_NE(text.GetBuffer(), nullptr);
    EXPECT_EQ(text.length(), 0);
    text = CUnicodeString("Mouse");
    text += u"Thread";
    text.AppendNumber(-12);
    text.AppendChar(u'$');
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
    EXPECT_TRUE(CUnicodeString(u"\u00E9").StartsWithAscii("\xE9"));
}
