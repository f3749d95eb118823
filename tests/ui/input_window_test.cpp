// The speech line on its own: what it makes of the characters and keys that reach it, what it shows, what it sends
// to a stand-in, and the party commands, in both forms of the line.
#include "app/core/strings.h"
#include "app/game_state.h"
#include "net/sent_packets.h"
#include "platform/keys.h"
#include "render/graphic_manager.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/multcli.h"
#include "shared/base/multcli_speech.h"
#include "support/headless/devices.h"
#include "text/font_manager.h"
#include "text/text_manager.h"
#include "text/unicode_font.h"
#include "ui/gump_fixture.h"
#include "ui/input_gump.h"
#include "ui/input_window.h"
#include "windows/character/party.h"
#include "world/player.h"

namespace {

using Wire = std::vector<uint8_t>;
namespace Key = platform::Key;

constexpr Serial kPlayer = 0x1234;
// The speech hue, speech font, emote hue and emote font come back in the expected packets in
// hexadecimal, as 02B2, 0003, 0225 and 0004, so changing a value here means changing those bytes
// too.
constexpr Hue kSpeechHue = 0x02B2;
constexpr Hue kEmoteHue = 0x0225;
constexpr int kEmoteFont = 4;
constexpr Hue kCommandHue = 995;
constexpr Hue kPartyHue = 1153;
constexpr int kLineFont = 3;

class InputLine : public GumpFixture {
protected:
    void SetUp() override
    {
        StartOnSampleData();
        TextManager::startup();
        server.emplace(sandbox.installFolder());
        // A fatal failure here ends SetUp and the test body is skipped, but TearDown still runs,
        // so it has to cope with a window, player and socket that were not made yet.
        ASSERT_EQ(server->failure(), "");
        gClientSock = std::make_shared<CClientSock>();
        ASSERT_TRUE(gClientSock->Connect(server->endpoint()));
        gGameplayWindowPixelWidth = 640;
        gGameplayWindowPixelHeight = 480;
        gSpeechHue = kSpeechHue;
        gSpeechFont = kLineFont;
        gEmoteHue = kEmoteHue;
        gEmoteFont = kEmoteFont;
        gPlayerSerial = kPlayer;
        pPlayerObject = new CPlayerMobile(kPlayer, Body::Man);
        gInGame = true;
        gInputWindow = std::make_unique<CInputWindow>();
        gInputWindow->UpdatePrompt(); // as entering the world does
    }

    void TearDown() override
    {
        // The window goes first, while the player, the socket and the text manager that it was
        // created after still exist; the rest follows roughly in the reverse of SetUp.
        gInputWindow.reset();
        gInGame = false;
        // The exchange leaves the global null before the object is deleted, so nothing that runs
        // later finds a dangling player.
        delete std::exchange(pPlayerObject, nullptr);
        gParty = {};
        gUnicodeSpeech = false;
        gFrameCounter = false;
        gPromptPending = false;
        gPrompt = {};
        gClientSock.reset();
        TextManager::shutdown();
        GumpFixture::TearDown();
    }

    // Control characters go the same way as letters: '\r' in the text acts as Enter and '\b' as
    // Backspace. No key-down event is made, so what HandleKeyDown does has to be tested through
    // Key().
    static void Type(std::u16string_view text)
    {
        for (const char16_t c : text)
            gInputWindow->HandleChar(c);
    }

    // True means that the line takes the key, false that it leaves it to others. The function
    // shares its name with the namespace alias, yet Key::Tab still compiles, because a name in
    // front of :: is looked up among namespaces and types only.
    static bool Key(uint8_t code, platform::Modifiers held = {})
    {
        return gInputWindow->HandleKeyDown({.code = code, .held = held});
    }

    // Each call yields only the packets since the one before, so a test that calls it twice must
    // list in the second expectation only what was sent in between.
    std::vector<Wire> Sent() { return SentSinceLastCall(*server); }

    static PixelView Shown() { return gInputWindow->inputGump()->frame(0); }

    // The last line of the journal, or nothing when the journal is empty.
    static std::string LastJournalLine()
    {
        const auto& lines = TextManager::JournalLines();
        return lines.empty() ? "" : lines.back().text;
    }

    // Optional because the server needs the sandbox's install folder and so can only be built
    // inside SetUp. It is destroyed with the fixture, after TearDown has let go of the client
    // socket.
    std::optional<standin::Server> server;
};

// The text drawn in a bitmap font as the whole of a frame, and in the overhead Unicode font with its outline.
Bitmap Lettered(std::string_view text, Hue hue, int font)
{
    const TextMetrics measured = FontManager::CalcInfo(font, text);
    // The lower bounds keep the bitmap from having no area when the text measures nothing.
    Bitmap picture({std::max(measured.width, 2), std::max(measured.height, 1)}, "expected line");
    FontManager::DrawStringBufLine({0, measured.baseLine}, {.font = font, .hue = hue}, text, picture,
                                   picture.view().bounds());
    return picture;
}

Bitmap UnicodeLettered(std::u16string_view text, Hue hue)
{
    const UnicodeFontScope barkFont(gBarkFontNumber);
    const Size measured = UnicodeCalcInfo(text);
    // The picture is 2 larger each way and the text starts at (1, 1), which leaves a border of one
    // pixel on all sides for the outline. The outline is made from the glyphs already in the
    // picture, so it has to come after the drawing.
    Bitmap picture({measured.width + 2, measured.height + 2}, "expected line");
    UnicodeDrawString(picture, text, {1, 1}, UnicodeHueColor(hue), picture.view().bounds());
    OutlineGlyphs(picture, 1);
    return picture;
}

bool SamePixels(PixelView a, PixelView b)
{
    // The size must be compared first: the loop takes its bounds from a alone and would read
    // outside a smaller b.
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height; ++y) {
        if (!std::equal(a.row(y), a.row(y) + a.width, b.row(y)))
            return false;
    }
    return true;
}

} // namespace

TEST_F(InputLine, TheModeShortcutsChooseWhatIsShownInFrontOfTheText)
{
    // pText is what the line holds, without the shortcut that was typed; pShown is what is drawn,
    // with the mode's prefix in front and the caret '_' behind.
    struct Case {
        const char16_t* pTyped;
        int mode;
        const char16_t* pText;
        const char* pShown;
        Hue hue;
        int font;
    };
    // A shortcut counts only when it is the whole line at the moment the space arrives. Thus "! "
    // yells, but "!! " stays text, and in yell mode a second '!' is text until a space follows. "!
    // ' " goes to yell and then back to say, leaving nothing in the line.
    const Case cases[] = {
        {u"! ", kYellMode, u"", "Yell: _", kSpeechHue, kLineFont},
        {u": ", kEmoteMode, u"", "Emote: _", kEmoteHue, kEmoteFont},
        {u"; ", kWhisperMode, u"", "Whisper: _", kSpeechHue, kLineFont},
        {u"! ' ", kSayMode, u"", "_", kSpeechHue, kLineFont},
        {u"! !", kYellMode, u"!", "Yell: !_", kSpeechHue, kLineFont},
        {u"a ", kSayMode, u"a ", "a _", kSpeechHue, kLineFont},
        {u"!! ", kSayMode, u"!! ", "!! _", kSpeechHue, kLineFont},
        {u"; a\b", kSayMode, u"", "_", kSpeechHue, kLineFont}, // an empty line is back in say mode
        {u"ab\b", kSayMode, u"a", "a_", kSpeechHue, kLineFont},
        {u".", kSayMode, u".", "._", kSpeechHue, kLineFont},        // only a staff member enters command mode
        {u"x\x80y", kSayMode, u"xy", "xy_", kSpeechHue, kLineFont}, // a character without a glyph is left out
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.pShown << '"');
        // Enter clears the text and the mode left by the previous case; without it the next
        // shortcut would not stand at the start of the line.
        gInputWindow->HandleChar('\r');
        Type(c.pTyped);
        EXPECT_EQ(gInputWindow->mode(), c.mode);
        EXPECT_EQ(gInputWindow->text(), c.pText);
        EXPECT_TRUE(SamePixels(Shown(), Lettered(c.pShown, c.hue, c.font)));
        const CInputGump& gump = *gInputWindow->inputGump();
        // The height of the gump depends on the font of the mode, so its top is worked out from
        // the game area's height of 480 and the bottom edge stays put.
        EXPECT_EQ(gump.position, (Point{0, 480 - gump.size.height})) << "on the bottom line of the game area";
    }
}

TEST_F(InputLine, TheCaretIsDrawnWholeAtTheRightEnd)
{
    Type(u"hi");
    const PixelView shown = Shown();
    const int caretWidth = FontManager::GetCharWidth(kLineFont, '_');
    // Fatal on purpose: the loop below steps back caretWidth pixels from the right edge, which
    // would leave the row if the frame were narrower than that.
    ASSERT_EQ(shown.width, FontManager::CalcInfo(kLineFont, "hi").width + caretWidth);
    int inked = 0;
    for (int y = 0; y < shown.height; ++y)
        inked += std::count_if(shown.row(y) + shown.width - caretWidth, shown.row(y) + shown.width,
                               [](Pixel pixel) { return pixel != 0; });
    // More inked pixels than columns means that ink lies on at least two rows, so a caret cut down
    // to a single row would fail.
    EXPECT_GT(inked, caretWidth) << "the caret, the last glyph, stands within the clip";

    // A window with the focus takes the caret away.
    CGump& window = OpenTopLevel<PlainWindow>(Rect{10, 10, 60, 60});
    // Nothing is typed between these checks, so the change of focus by itself has to bring the
    // picture up to date.
    CGumpManager::SetFocus(&window);
    EXPECT_TRUE(SamePixels(Shown(), Lettered("hi", kSpeechHue, kLineFont)));
    CGumpManager::KillFocus();
    EXPECT_TRUE(SamePixels(Shown(), Lettered("hi_", kSpeechHue, kLineFont)));
}

TEST_F(InputLine, ASlashShowsNothingNewUntilTheNextCharacterShowsThePartyPrefix)
{
    // Members are counted from 1 in what is typed and from 0 in the array: "/3 " names members[2].
    gParty.members[2] = {.serial = 0x2000, .name = "Ann"};
    struct Case {
        const char16_t* pTyped;
        const char16_t* pShown;
        const char16_t* pUnicodeShown = nullptr; // where the Unicode form shows otherwise
    };
    // The number picks a member only once a space follows it, so "/3x" is still for the whole
    // party. Numbers that name no member, such as 0 and 11 here, fall back to the party prefix.
    // The number stays in the shown text, and the space typed in "/ +3 x" adds to the one that
    // ends the prefix.
    const Case cases[] = {
        {u"/x", u"Party: x_"},
        {u"/3 x", u"Tell [Ann]: 3 x_"},
        {u"/ +3 x", u"Tell [Ann]:  +3 x_"}, // read as a number is read, sign and spaces in front
        {u"/3x", u"Party: 3x_"},
        {u"/11 x", u"Party: 11 x_"},
        {u"/0 x", u"Party: 0 x_"},
        // The number is read from the bytes of a single-byte line; the Unicode line leaves out what is above 127.
        {u"/3\u00E9 x", u"Party: 3\u00E9 x_", u"Tell [Ann]: 3\u00E9 x_"},
    };
    for (const bool unicode : {false, true}) {
        gUnicodeSpeech = unicode;
        gInputWindow->HandleChar('\r');
        Type(u"/");
        EXPECT_EQ(gInputWindow->mode(), kPartyMode);
        // The mode has already changed, but neither the slash nor a prefix is drawn and the hue is
        // still that of speech.
        EXPECT_TRUE(
            SamePixels(Shown(), unicode ? UnicodeLettered(u"_", kSpeechHue) : Lettered("_", kSpeechHue, kLineFont)));
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << unicode << ' ' << Narrow(c.pShown));
            gInputWindow->HandleChar('\r');
            Type(c.pTyped);
            // Once the prefix shows, a party line is drawn in the overhead Unicode font even with
            // gUnicodeSpeech off; the two forms differ only in how they read the number in the
            // last case.
            EXPECT_TRUE(SamePixels(
                Shown(), UnicodeLettered(unicode && c.pUnicodeShown ? c.pUnicodeShown : c.pShown, kPartyHue)));
        }
    }
}

TEST_F(InputLine, TheUnicodeFormShowsEveryModeInTheOverheadFont)
{
    gUnicodeSpeech = true;
    Type(u"h\u00E9");
    EXPECT_TRUE(SamePixels(Shown(), UnicodeLettered(u"h\u00E9_", kSpeechHue)));
    gInputWindow->HandleChar('\r');
    Type(u": \u00FC");
    // Only the hue tells an emote apart here: the emote font that the single-byte form switches to
    // plays no part.
    EXPECT_TRUE(SamePixels(Shown(), UnicodeLettered(u"Emote: \u00FC_", kEmoteHue)));
    gInputWindow->HandleChar('\r');
    Type(u"\x01");
    EXPECT_EQ(gInputWindow->text(), u"") << "a character without a glyph";
}

TEST_F(InputLine, TheLineStopsAt128CharactersOrOnce600PixelsAreReached)
{
    // The sample fonts: 'i' is 6 pixels wide in font 3, so the hundredth reaches 600; 'W' is 18, and the 34th passes
    // it. The Unicode font is 8 wide, and a space of 2 pixels lets 128 characters fit.
    EXPECT_EQ(FontManager::GetCharWidth(kLineFont, 'i'), 6);
    EXPECT_EQ(FontManager::GetCharWidth(kLineFont, 'W'), 18);
    struct Case {
        bool unicode;
        char16_t typed;
        size_t kept;
    };
    // A character is taken as long as the text before it is narrower than 600. With 33 W's the
    // line is 594 wide, so a 34th still goes in and makes 612, and then it is full. 128 spaces of
    // 2 are only 256 wide, so there the count is what stops the line.
    const Case cases[] = {{false, u'i', 100}, {false, u'W', 34}, {true, u'i', 75}, {true, u' ', 128}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.unicode << " '" << static_cast<char>(c.typed) << "'");
        gUnicodeSpeech = c.unicode;
        // Spaces of 5 pixels would already reach 600 at the 120th and hide the limit of 128. The
        // scope has to be open while the characters are typed, and it ends with the iteration.
        const UnicodeFontScope narrowSpace(0, 2);
        gInputWindow->HandleChar('\r');
        Type(std::u16string(140, c.typed));
        EXPECT_EQ(gInputWindow->text().size(), c.kept);
    }
}

TEST_F(InputLine, ALineWiderThanTheGameAreaKeepsItsPrefixAndShowsItsEnd)
{
    // In font 3 "Whisper: " is 90 pixels, 'W' 18 and the caret 9: of the 34 W's that the line takes, 30 fit in 640
    // pixels, and all of them in 800. In the overhead font "Whisper: " is 70, 'i' 8 and the caret 9, with a pixel of
    // outline on either side: of 75 i's, 69 fit.
    ASSERT_EQ(FontManager::CalcInfo(kLineFont, "Whisper: _").width, 99);
    struct Case {
        bool unicode;
        int gameWidth;
        char16_t typed;
        int shown;
    };
    // Room for the letters is what prefix and caret leave: 640 - 99 = 541 holds 30 W's of 18
    // (540), and 640 - 2 - 70 - 9 = 559 holds 69 i's of 8 (552). At 800 wide 38 would fit, more
    // than the 34 in the line.
    const Case cases[] = {{false, 640, u'W', 30}, {false, 800, u'W', 34}, {true, 640, u'i', 69}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.unicode << ' ' << c.gameWidth);
        gUnicodeSpeech = c.unicode;
        gGameplayWindowPixelWidth = c.gameWidth;
        gInputWindow->HandleChar('\r');
        // The prefix takes nothing from the 600 pixels allowed for the text: a whisper still keeps
        // 34 W's or 75 i's, as plain speech does.
        Type(u"; " + std::u16string(140, c.typed));
        const std::u16string shown = u"Whisper: " + std::u16string(c.shown, c.typed) + u"_";
        EXPECT_TRUE(SamePixels(Shown(), c.unicode ? UnicodeLettered(shown, kSpeechHue)
                                                  : Lettered(Narrow(shown), kSpeechHue, kLineFont)));
    }
    EXPECT_EQ(gInputWindow->text().size(), 75u) << "what is sent is the whole line";

    // The frame rate stays in front as well: "  0 fps " is 65 pixels, and leaves room for 26 W's.
    gUnicodeSpeech = false;
    gGameplayWindowPixelWidth = 640;
    gFrameCounter = true;
    gInputWindow->HandleChar('\r');
    // 65 for the rate and 99 for prefix and caret leave 476 of the 640 pixels, and 26 W's take 468
    // of them.
    Type(u"; " + std::u16string(34, u'W')); // no time passes
    EXPECT_TRUE(SamePixels(Shown(), Lettered("  0 fps Whisper: " + std::string(26, 'W') + "_", kSpeechHue, kLineFont)));
}

TEST_F(InputLine, KeysWalkOnlyOnAnEmptyLineAndCtrlQBringsBackTheLastLine)
{
    EXPECT_FALSE(Key(Key::F1 + 3, {.alt = true})) << "Alt+F4 is the system's";
    EXPECT_FALSE(Key(Key::Tab, {.alt = true}));
    EXPECT_FALSE(Key('A'));
    // Q is taken on an empty line even without Ctrl, unlike other letters such as A.
    EXPECT_TRUE(Key('Q'));
    gModalGump = &OpenTopLevel<PlainWindow>(Rect{10, 10, 60, 60});
    EXPECT_TRUE(Key('A')) << "a modal box up, every key is taken";
    // Cleared at once, or the modal box rather than the text would be the reason that the next key
    // is taken.
    gModalGump = nullptr;

    Type(u"; hi");
    EXPECT_TRUE(Key('A')) << "with text in the line, every key is taken";
    gInputWindow->HandleChar('\r');
    // The length 000B counts the whole packet: 1 + 2 for the head, 1 for the mode, 2 each for hue
    // and font, 2 for "hi" and 1 for the closing zero, 11 in all.
    EXPECT_EQ(Sent(), HexPackets({"03 000B 08 02B2 0003 6869 00"}));

    Type(u"ab");
    // The key is taken although nothing is recalled. The 'c' that follows is kept, so the skipping
    // of the next character seen below belongs only to a recall that worked.
    EXPECT_TRUE(Key('Q', {.ctrl = true}));
    Type(u"c");
    EXPECT_EQ(gInputWindow->text(), u"abc") << "Ctrl+Q does nothing with text in the line";

    gInputWindow->HandleChar('\b');
    gInputWindow->HandleChar('\b');
    gInputWindow->HandleChar('\b');
    // Three backspaces have emptied "abc", so the recall goes through; it brings back the mode
    // along with the text.
    EXPECT_TRUE(Key('Q', {.ctrl = true}));
    EXPECT_EQ(gInputWindow->text(), u"hi");
    EXPECT_EQ(gInputWindow->mode(), kWhisperMode);
    EXPECT_TRUE(SamePixels(Shown(), Lettered("Whisper: hi_", kSpeechHue, kLineFont)));
    Type(u"q!"); // the character that the key press makes, whichever it is, and one more
    EXPECT_EQ(gInputWindow->text(), u"hi!");

    gInGame = false;
    EXPECT_TRUE(Key('A')) << "outside the world the line takes the keys";
    Type(u"x");
    EXPECT_EQ(gInputWindow->text(), u"hi!") << "and ignores what is typed";
}

TEST_F(InputLine, EnterSendsTheLineInItsModeAndOnAnEmptyLineOnlyEndsTheMode)
{
    Type(u"; ");
    gInputWindow->HandleChar('\r');
    EXPECT_EQ(gInputWindow->mode(), kSayMode);
    // The empty whisper above and the lone '\n' below leave no packet, so this yell is the only
    // one expected.
    Type(u"! go  on\r");
    Type(u"\n");
    EXPECT_EQ(Sent(), HexPackets({"03 000E 09 02B2 0003 676F206F6E 00"})) << "one space, as single-byte speech has";

    gUnicodeSpeech = true;
    Type(u": h\u00E9  \r");
    // An emote goes out between asterisks (002A) with its trailing spaces dropped, and carries the
    // emote hue and font in place of those of speech.
    EXPECT_EQ(Sent(), HexPackets({"AD 0016 02 0225 0004 00000000 002A 0068 00E9 002A 0000"}));
}

TEST_F(InputLine, AStaffMembersCommandGoesOutBehindAnEqualsSign)
{
    // With this body '.' enters command mode at once, without the space that the other shortcuts
    // need.
    pPlayerObject->SetGraphic(kStaffBody);
    Type(u".go");
    EXPECT_EQ(gInputWindow->mode(), kCommandMode);
    EXPECT_TRUE(SamePixels(Shown(), Lettered("Command: go_", kCommandHue, kLineFont)));
    gInputWindow->HandleChar('\r');
    // The '.' is replaced by '=' (3D) on the wire, and the hue sent is the speech hue: the command
    // hue is only for showing the line.
    EXPECT_EQ(Sent(), HexPackets({"03 000C 00 02B2 0003 3D676F 00"}));

    gUnicodeSpeech = true;
    Type(u"=up");
    EXPECT_TRUE(SamePixels(Shown(), UnicodeLettered(u"Counselor: up_", kCommandHue)));
    // The body changes between typing and Enter, which shows that it is looked at again when the
    // line is sent. The text is cleared all the same.
    pPlayerObject->SetGraphic(Body::Man);
    gInputWindow->HandleChar('\r');
    EXPECT_EQ(Sent(), std::vector<Wire>{}) << "a body that is no longer a staff member's drops the line";
    EXPECT_EQ(gInputWindow->text(), u"");
}

TEST_F(InputLine, APartyLineOutsideAPartyIsANoteOrAnAnswer)
{
    struct Case {
        bool member;
        const char16_t* pLine;
        const char* pJournal; // null: nothing is shown
    };
    // A command must be the whole line, in either case of letters: "Decline" is one, while "who is
    // there" is an ordinary note. A leading member number is left out of a note, so "3 hi there"
    // becomes "hi there". The player alone decides membership here, and slot 3 is empty, so a
    // member's "3 hi" neither shows nor sends anything.
    const Case cases[] = {
        {false, u"3 hi there", "Note to self: hi there"},
        {false, u"who is there", "Note to self: who is there"},
        {false, u"  WHO", "Note to self:   WHO"},
        {false, u"hello", "Note to self: hello"},
        {false, u"list", nullptr},
        {false, u"add", nullptr},
        {false, u"rem", "You are not in a party."},
        {false, u"accept", "No one has invited you to be in a party."},
        {false, u"Decline", "No one has invited you to be in a party."},
        {true, u"accept", "You have already joined the party."},
        {true, u"decline", "Too late to decline, you are already in the party. Try /quit."},
        {true, u"3 hi", nullptr},
        {true, u"who", nullptr},
        {true, u"rem", nullptr},
    };
    for (const bool unicode : {false, true}) {
        gUnicodeSpeech = unicode;
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << unicode << ' ' << Narrow(c.pLine));
            gParty.members[0].serial = c.member ? kPlayer : 0;
            // A marker: when a command shows nothing, the last journal line must still be this one
            // and not the answer to the case before.
            TextManager::AddMessage("before", 0);
            Type(u"/");
            Type(c.pLine);
            gInputWindow->HandleChar('\r');
            EXPECT_EQ(LastJournalLine(), c.pJournal ? c.pJournal : "before");
            EXPECT_EQ(gInputWindow->mode(), kSayMode);
        }
    }
    // A party line is never speech: only the party's requests go, in each form alike.
    const std::vector<Wire> requests =
        HexPackets({"BF 000A 0006 01 00000000", "BF 000E 0006 04 0077 0068 006F 0000", "BF 000A 0006 02 00000000"});
    std::vector<Wire> both = requests;
    both.insert(both.end(), requests.begin(), requests.end());
    EXPECT_EQ(Sent(), both);
}

TEST_F(InputLine, AnAnsweredInvitationIsNoLongerPending)
{
    gParty.invitePending = true;
    Type(u"/accept\r");
    // The flag falls as soon as the answer is typed, without waiting for a reply, so a second
    // "/accept" finds no invitation.
    EXPECT_FALSE(gParty.invitePending);
    EXPECT_EQ(LastJournalLine(), "");
    Type(u"/accept\r");
    EXPECT_EQ(LastJournalLine(), "No one has invited you to be in a party.");
}

TEST_F(InputLine, TheFrameCounterShowsTheRateInFrontOfTheLine)
{
    gFrameCounter = true;
    gInputWindow->UpdatePrompt();
    // The rate is 1000 divided by the milliseconds since the last redraw: 40 give 25, and the
    // number is padded to three places. UpdatePrompt comes first to set the starting time. Only
    // one character may follow, since each one redraws and a second would already show 0.
    headless::gDevices.Advance(40);
    Type(u"h");
    EXPECT_TRUE(SamePixels(Shown(), Lettered(" 25 fps h_", kSpeechHue, kLineFont)));
    Type(u"i"); // no time has passed
    EXPECT_TRUE(SamePixels(Shown(), Lettered("  0 fps hi_", kSpeechHue, kLineFont)));

    // The frame routine redraws the line in the speech hue and font, and outside the world the rate stands alone.
    Type(u"\r: hi");
    headless::gDevices.Advance(20);
    RedrawSpeechInput();
    EXPECT_TRUE(SamePixels(Shown(), Lettered(" 50 fps Emote: hi_", kSpeechHue, kLineFont)));
    gInGame = false;
    headless::gDevices.Advance(50);
    // The line still holds "hi" at this point, but prefix, text and caret are all left out; 1000 /
    // 50 gives the 20.
    RedrawSpeechInput();
    EXPECT_TRUE(SamePixels(Shown(), Lettered(" 20 fps ", kSpeechHue, kLineFont)));
}

TEST_F(InputLine, TheLineOutlivesAResetOfTheWindowsAndIsNeverClosed)
{
    // The address is kept to tell survival from replacement: a gump closed and made anew would
    // still take text, but would not be expected at the same place.
    const CInputGump* pGump = gInputWindow->inputGump();
    CGumpManager::CloseAllGumps();
    CGumpManager::ResetGumps();
    EXPECT_EQ(gInputWindow->inputGump(), pGump);
    // Typing after the reset shows that the gump is still in working order and not merely still
    // pointed to.
    Type(u"x");
    EXPECT_EQ(gInputWindow->inputGump(), pGump);
    EXPECT_EQ(gFrontGump, pGump) << "every redraw brings it to the front";
}
