#include "app/core/byte_reader.h"
#include "app/core/byte_writer.h"
#include "app/main_window.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/hue.h"
#include "shared/base/multcli.h"
#include "support/headless/devices.h"
#include "text/unicode_font.h"
#include "ui/gump_fixture.h"
#include "ui/input_control_gump.h"
#include "ui/unicode_input_control_gump.h"

#include <string>
#include <vector>

namespace {

// Every glyph is 6 pixels wide, so widths can be counted by hand.
constexpr int kEvenFont = 5;
constexpr int kGlyphWidth = 6;
constexpr int kGlyphHeight = 10;

void LoadEvenFont()
{
    std::vector<uint8_t> bytes;
    for (int glyph = 0; glyph < 256 - CFont::kFirstCharacter; ++glyph) {
        bytes.insert(bytes.end(), {uint8_t{kGlyphWidth}, uint8_t{kGlyphHeight}, uint8_t{0}});
        for (int pixel = 0; pixel < kGlyphWidth * kGlyphHeight; ++pixel)
            bytes.insert(bytes.end(), {uint8_t{0xFF}, uint8_t{0x7F}});
    }
    ByteReader reader(Bytes(bytes.data(), bytes.size()));
    FontManager::ReadFont(kEvenFont, reader);
}

// Latin letters and digits: a row of 3 pixels, and an advance of 4 with the pixel that unsmoothed text adds. Nothing
// else has a glyph, so '_' advances by that pixel alone.
std::string EvenUnicodeFont()
{
    constexpr uint32_t kGlyph = 0x10000 * 4;
    ByteWriter file;
    for (int code = 0; code < 0x10000; ++code) {
        const bool letter =
            (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9');
        file.u32le(letter ? kGlyph : 0);
    }
    for (const int byte : {0, 2, 3, 1, 0xE0})
        file.u8(byte);
    return {file.written().begin(), file.written().end()};
}

struct Form : PlainWindow {
    Form() : PlainWindow({100, 100, 400, 300}) {}
    void HandleChildChanged(CGump&) override { ++changes; }
    int changes = 0;
};

// Field backgrounds and arrows, each of one colour.
constexpr std::pair<GumpArt, Pixel> kPlainArt[] = {{2437, 7}, {2443, 3}, {2445, 1}, {2446, 2}, {5009, 9}};

class TypedText : public GumpFixture {
protected:
    void SetUp() override
    {
        for (const auto& [art, colour] : kPlainArt)
            PutArt(art, {30, 20}, colour);
        Start();
        // In place of the fixture's fonts without glyphs.
        const std::string font = EvenUnicodeFont();
        for (const char* pName : {"unifont.mul", "unifont1.mul", "unifont2.mul"})
            WriteFile(pName, font);
        LoadUnicodeFont();
        LoadEvenFont();
        pForm = &OpenTopLevel<Form>();
    }

    CInputControlGump& Field(int maximum = 100)
    {
        auto& field = pForm->AddChild<CInputControlGump>(Point{10, 10}, Size{100, 20}, InputMode::Text, maximum,
                                                         TextStyle{kEvenFont, kInkHue}, true, false, false);
        CGumpManager::SetFocus(&field);
        return field;
    }

    CUnicodeInputControlGump& WideField(int maximum = 100)
    {
        auto& field = pForm->AddChild<CUnicodeInputControlGump>(Point{10, 40}, Size{100, 20}, InputMode::Text, maximum,
                                                                TextStyle{kEvenFont, kInkHue}, true, false, false);
        CGumpManager::SetFocus(&field);
        return field;
    }

    static void Type(std::string_view keys)
    {
        for (const char key : keys)
            HandleSpecialKey(static_cast<unsigned char>(key));
    }

    Form* pForm = nullptr;
};

TEST_F(TypedText, TypingStopsAtTheMaximumAndAtRefusedCharacters)
{
    struct Case {
        int maximum;
        bool lettersAndDigits;
        bool nameCharacters;
        std::string_view typed;
        std::string_view kept;
    };
    const Case kCases[] = {
        {100, false, false, "ab c", "ab c"},
        {3, false, false, "abcd", "abc"},
        {100, true, false, "a-b!9\xE9", "ab9"},
        {100, false, true, "O'Neil-Jr. x!\xE9", "O'Neil-Jr. x"},
    };
    for (const Case& typing : kCases) {
        CInputControlGump& field = Field(typing.maximum);
        field.lettersAndDigitsOnly = typing.lettersAndDigits;
        field.nameCharactersOnly = typing.nameCharacters;
        Type(typing.typed);
        EXPECT_EQ(field.text(), typing.kept);
        EXPECT_EQ(field.caret(), static_cast<int>(typing.kept.size()));
        delete &field;
    }

    // A display-only field takes no characters, in either width, and End leaves its caret.
    pForm->changes = 0;
    CInputControlGump& shown = Field();
    shown.mode = InputMode::DisplayOnly;
    shown.SetText("ab");
    Type("cd");
    CUnicodeInputControlGump& wideShown = WideField();
    wideShown.mode = InputMode::DisplayOnly;
    wideShown.SetText(u"ab");
    Type("cd");
    EXPECT_EQ(shown.text(), "ab");
    EXPECT_EQ(wideShown.text(), u"ab");
    EXPECT_EQ(pForm->changes, 0);
    for (CGump* pField : std::initializer_list<CGump*>{&shown, &wideShown}) {
        CGumpManager::SetFocus(pField);
        HandleSpecialKey(GumpKey::End);
    }
    EXPECT_EQ(shown.caret(), 0);
    EXPECT_EQ(wideShown.caret(), 0);
}

// 100 wide: the text and its caret must stay narrower than 94, so 14 characters of 6 fit.
TEST_F(TypedText, AFitFieldRefusesWhatWouldNotFitAndOthersScroll)
{
    CInputControlGump& fit = Field();
    fit.fit = true;
    Type(std::string(20, 'a'));
    EXPECT_EQ(fit.text().size(), 14u);
    EXPECT_EQ(fit.firstShown(), 0);

    // Wrapped over 94, 15 characters of 6 make a line 10 high; in a field 25 high the text and its caret keep to two.
    auto& wrapped = pForm->AddChild<CInputControlGump>(Point{10, 40}, Size{100, 25}, InputMode::Text, 100,
                                                       TextStyle{kEvenFont, 20}, true, false, false);
    wrapped.wordWrap = true;
    CGumpManager::SetFocus(&wrapped);
    Type(std::string(40, 'a'));
    EXPECT_EQ(wrapped.text().size(), 29u);
    // Typing moved the first shown character on; a click at the start still draws the caret there, in hue 902.
    constexpr Pixel kCaretColour = 0x0F0F;
    gHueTable[kInkHue - 1].colours[31] = kCaretColour;
    Click(wrapped.screenPosition() + Point{4, 5});
    EXPECT_EQ(wrapped.caret(), 0);
    int caretPixels = 0;
    for (int y = 0; y < kGlyphHeight + 5; ++y) {
        for (int x = 0; x < 3 + kGlyphWidth; ++x)
            caretPixels += wrapped.frame().at({x, y}) == kCaretColour;
    }
    EXPECT_EQ(caretPixels, kGlyphWidth * kGlyphHeight);
    gHueTable[kInkHue - 1].colours[31] = 0;
    delete &wrapped;

    // 14 characters fill the 88 pixels that the caret keeps clear of; each further one scrolls by one.
    CInputControlGump& scrolling = Field();
    Type(std::string(20, 'a'));
    EXPECT_EQ(scrolling.text().size(), 20u);
    EXPECT_EQ(scrolling.firstShown(), 6);
    for (int i = 0; i < 12; ++i)
        HandleSpecialKey(GumpKey::Left);
    EXPECT_EQ(scrolling.caret(), 8);
    EXPECT_EQ(scrolling.firstShown(), 6);
    HandleSpecialKey(GumpKey::Left);
    HandleSpecialKey(GumpKey::Left);
    HandleSpecialKey(GumpKey::Left);
    EXPECT_EQ(scrolling.caret(), 5);
    EXPECT_EQ(scrolling.firstShown(), 0);
}

TEST_F(TypedText, AClickPutsTheCaretOnTheCharacterUnderThePointer)
{
    CInputControlGump& field = Field();
    field.SetText("abcdef");
    CGumpManager::KillFocus();
    // 16 - 1 pixels: past two characters and into the third.
    Click(field.screenPosition() + Point{16, 5});
    EXPECT_EQ(field.caret(), 2);
    field.masked = true;
    Click(field.screenPosition() + Point{40, 5});
    EXPECT_EQ(field.caret(), 6);
}

TEST_F(TypedText, TheWideFieldTakesWhatTheFontCanDrawUpToItsMaximum)
{
    struct Case {
        int maximum;
        bool alphanumeric;
        std::string_view typed;
        std::u16string_view kept;
    };
    const Case kCases[] = {
        {100, false, "ab c?", u"ab c"}, // '?' has no glyph; the space needs none
        {3, false, "abcd", u"abc"},
        {100, true, "a b9", u"ab9"},
    };
    for (const Case& typing : kCases) {
        CUnicodeInputControlGump& field = WideField(typing.maximum);
        field.alphanumericOnly = typing.alphanumeric;
        Type(typing.typed);
        EXPECT_EQ(field.text(), typing.kept);
        EXPECT_EQ(field.caret(), static_cast<int>(typing.kept.size()));
        delete &field;
    }
}

// 23 letters of 4 and the caret's 1 make 93, short of 94; 21 letters take less than the 88 pixels kept for them.
TEST_F(TypedText, AFixedWideFieldRefusesWhatWouldNotFitAndOthersScroll)
{
    CUnicodeInputControlGump& fixed = WideField();
    fixed.fixed = true;
    Type(std::string(30, 'a'));
    EXPECT_EQ(fixed.text().size(), 23u);

    CUnicodeInputControlGump& scrolling = WideField();
    Type(std::string(30, 'a'));
    EXPECT_EQ(scrolling.firstShown(), 9);
    // Passing the left edge shows 8 characters more.
    for (int i = 0; i < 22; ++i)
        HandleSpecialKey(GumpKey::Left);
    EXPECT_EQ(scrolling.caret(), 8);
    EXPECT_EQ(scrolling.firstShown(), 1);

    // Wrapped over 30 - 6: "abcdef_" takes a second line of 18, which passes the height of 20.
    auto& wrapped = pForm->AddChild<CUnicodeInputControlGump>(Point{10, 70}, Size{30, 20}, InputMode::Text, 100,
                                                              TextStyle{kEvenFont, kInkHue}, true, false, false);
    wrapped.multiLine = true;
    CGumpManager::SetFocus(&wrapped);
    Type("abcdefg");
    EXPECT_EQ(wrapped.text(), u"abcde");

    // 10 - 1 pixels hold two letters of 4, counted from the first one shown.
    CGumpManager::KillFocus();
    Click(scrolling.screenPosition() + Point{10, 5});
    EXPECT_EQ(scrolling.caret(), 3);
}

TEST_F(TypedText, TheDropDownArrowFollowsTheBackground)
{
    struct Case {
        GumpArt background;
        Point arrow; // its top-left corner, in a field 100 wide
        Pixel colour;
    };
    const Case kCases[] = {
        {2445, {86, 4}, 7},
        {2446, {82, 4}, 7},
        {2443, {88, 1}, 9},
    };
    for (const Case& art : kCases) {
        auto& narrow = pForm->AddChild<CInputControlGump>(Point{10, 10}, art.background, 0, InputMode::DropDown, 30,
                                                          TextStyle{kEvenFont, kInkHue}, true, true, 100);
        auto& wide = pForm->AddChild<CUnicodeInputControlGump>(Point{10, 40}, Size{100, 20}, InputMode::DropDown, 30,
                                                               TextStyle{kEvenFont, kInkHue}, true, true, false);
        wide.plainBackground = false;
        wide.gumpArt = art.background;
        narrow.threePiece = false;
        narrow.Redraw();
        wide.Redraw();
        for (const PixelView bitmap : {narrow.frame(), wide.frame()}) {
            EXPECT_EQ(bitmap.at(art.arrow + Point{1, 1}), art.colour) << art.background;
            EXPECT_NE(bitmap.at(art.arrow + Point{-1, 1}), art.colour) << art.background;
        }
        delete &narrow;
        delete &wide;
    }
}

// The framed field's text takes the hover hue while hovered and the pressed hue while pressed; the icon sits 3 from
// its right edge and 2 from its top.
TEST_F(TypedText, TheFramedFieldShowsItsStateInItsTextAndItsIcon)
{
    constexpr Hue kPlain = 20, kHover = 21, kPressed = 22;
    for (const Hue hue : {kPlain, kHover, kPressed})
        gHueTable[hue - 1].colours[31] = static_cast<Pixel>(0x100 * hue);
    auto& framed = pForm->AddChild<CFramedInputControlGump>(Point{10, 10}, Size{100, 20}, InputMode::Text, 30,
                                                            TextStyle{kEvenFont, kPlain}, true, false, false);
    framed.hoverHue = kHover;
    framed.pressedHue = kPressed;
    framed.rightIconArt = 5009; // 30 wide
    framed.SetText("a");
    const auto inked = [&](Hue hue) {
        int count = 0;
        for (int y = 0; y < framed.size.height; ++y) {
            for (int x = 0; x < 40; ++x)
                count += framed.frame().at({x, y}) == 0x100 * hue;
        }
        return count;
    };
    struct Case {
        bool hovered, pressed;
        Hue hue;
    };
    for (const Case& state : {Case{false, false, kPlain}, Case{true, false, kHover}, Case{false, true, kPressed}}) {
        framed.hovered = state.hovered;
        framed.pressed = state.pressed;
        framed.Redraw();
        EXPECT_EQ(inked(state.hue), kGlyphWidth * kGlyphHeight) << state.hue;
    }
    // Inside the icon's corner, and beside and above it.
    EXPECT_EQ(framed.frame().at({68, 3}), 9);
    EXPECT_NE(framed.frame().at({66, 3}), 9);
    EXPECT_NE(framed.frame().at({68, 1}), 9);
    for (const Hue hue : {kPlain, kHover, kPressed})
        gHueTable[hue - 1].colours[31] = 0;
}

// A paste is typed: each field keeps to its own maximum and the text ends at the first line break.
TEST_F(TypedText, APasteIsTypedUpToTheFieldsMaximum)
{
    headless::gDevices.clipboard = "abcdefghijklmnop";
    CInputControlGump& narrow = Field(10);
    PasteClipboardText();
    EXPECT_EQ(narrow.text(), "abcdefghij");

    headless::gDevices.clipboard = "ab\r\ncd";
    CUnicodeInputControlGump& wide = WideField(10);
    PasteClipboardText();
    EXPECT_EQ(wide.text(), u"ab");
}

// Entry [hue] itself, not the one before it as for the bitmap fonts; a hue past the table takes entry 0.
TEST_F(TypedText, TheWideTextTakesColourOneOfTheEntryItsHueNames)
{
    constexpr Hue kHue = 5;
    constexpr Point kFirstGlyphPixel{3, 4}; // the row of 'a' lies 2 below the top margin
    gHueTable[kHue - 1].colours[1] = 0x1111;
    gHueTable[kHue].colours[1] = 0x2222;
    gHueTable[0].colours[1] = 0x3333;
    CUnicodeInputControlGump& field = WideField();
    field.SetText(u"a");
    CGumpManager::KillFocus();
    for (const auto& [hue, colour] : {std::pair<Hue, Pixel>{kHue, 0x2222}, {kHueCount, 0x3333}}) {
        field.style.hue = hue;
        field.Redraw();
        EXPECT_EQ(field.frame().at(kFirstGlyphPixel), colour) << hue;
    }
    for (const int entry : {0, kHue - 1, int{kHue}})
        gHueTable[entry].colours[1] = 0;
}

// In a field 100 wide on art 2445 the arrow starts at 86. A text that clears it when centred is centred: 12 characters
// of 6, or 18 of 4, from 14 to 86. A wider one is cut with "..." in the bitmap font short of the arrow: 10 characters
// and the three dots make 78 of the 83 pixels from 3.
TEST_F(TypedText, ADropDownTextStaysClearOfTheArrow)
{
    // The 16-bit text takes colour 1 of its hue's entry, the bitmap font colour 31 of the entry before.
    constexpr Hue kWhiteHue = 5;
    gHueTable[kWhiteHue].colours[1] = kWhite;
    gHueTable[kWhiteHue - 1].colours[31] = kWhite;
    auto& narrow = pForm->AddChild<CInputControlGump>(Point{10, 10}, 2445, 0, InputMode::DropDown, 30,
                                                      TextStyle{kEvenFont, kWhiteHue}, true, true, 100);
    auto& wide = pForm->AddChild<CUnicodeInputControlGump>(Point{10, 40}, Size{100, 20}, InputMode::DropDown, 30,
                                                           TextStyle{kEvenFont, kWhiteHue}, true, true, false);
    wide.plainBackground = false;
    wide.gumpArt = 2445;
    narrow.threePiece = false;
    // The columns that hold text, as the first and the one past the last.
    const auto inked = [](PixelView bitmap) {
        std::pair columns{bitmap.width, 0};
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                if (bitmap.at({x, y}) == kWhite)
                    columns = {std::min(columns.first, x), std::max(columns.second, x + 1)};
            }
        }
        return columns;
    };

    narrow.SetText(std::string(12, 'a'));
    wide.SetText(std::u16string(18, u'a'));
    narrow.Redraw();
    wide.Redraw();
    EXPECT_EQ(inked(narrow.frame()).first, 14);
    EXPECT_EQ(inked(wide.frame()).first, 14);

    narrow.SetText(std::string(14, 'a'));
    wide.SetText(std::u16string(19, u'a'));
    narrow.Redraw();
    wide.Redraw();
    EXPECT_EQ(inked(narrow.frame()), std::pair(3, 81));
    EXPECT_EQ(inked(wide.frame()), std::pair(3, 81));
    gHueTable[kWhiteHue].colours[1] = 0;
    gHueTable[kWhiteHue - 1].colours[31] = 0;
}

} // namespace
