/*
 * Builds language sections byte by byte, writes them to a sandbox and checks what LanguageManager
 * makes of them. Block and Form produce the nested chunks, Fields and Info their contents, and
 * WriteSection puts a whole file together. LanguageManager picks its language at startup from the
 * environment and zo.cfg, so a test must set those first, and must shut the manager down before
 * choosing another language. Loaded sections are kept, so a file changed later shows up after a
 * forced load or a restart. The last tests use the sample install folder in place of built files.
 */
#include "LanguageSection.h"
#include "app/core/byte_writer.h"
#include "app/files/file_manager.h"
#include "shared/base/gumps_manager.h"
#include "support/sandbox.h"
#include "text/language_manager.h"
#include "text/unicode_string.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using Blob = std::vector<uint8_t>;

// Interchange blocks as a writer lays them out: tags and lengths big-endian, odd chunks padded.
Blob Block(std::string_view tag, const Blob& data)
{
    ByteWriter out;
    for (const char c : tag)
        out.u8(static_cast<uint8_t>(c));
    // The length leaves out the tag, itself and the padding. Five bytes of data give a chunk of 4
    // + 4 + 5 + 1 = 14 bytes whose length says 5.
    out.u32be(static_cast<uint32_t>(data.size()));
    out.bytes(data);
    Blob bytes(out.written().begin(), out.written().end());
    if (data.size() % 2 != 0)
        bytes.push_back(0);
    return bytes;
}

// A form is itself a block, whose data is a four-letter type followed by the finished children.
// Children arrive padded, so they can be joined as they are, and forms can be nested to any depth.
Blob Form(std::string_view type, const std::vector<Blob>& children)
{
    Blob data(type.begin(), type.end());
    for (const Blob& child : children)
        data.insert(data.end(), child.begin(), child.end());
    return Block("FORM", data);
}

// Collects the contents of one chunk. Numbers in here are little-endian, unlike the big-endian
// lengths that Block writes. The adding methods return the object itself, so a chunk can be
// written as one chain ending in bytes().
struct Fields {
    ByteWriter out;
    Fields& text(std::string_view value)
    {
        // The width is one more than the text, which leaves room for the zero that ends it.
        out.text(value, value.size() + 1);
        return *this;
    }
    Fields& wide(std::u16string_view value)
    {
        for (const char16_t c : value)
            out.u16le(c);
        // Wide texts end in a whole two-byte zero.
        out.u16le(0);
        return *this;
    }
    Fields& ints(std::initializer_list<int> values)
    {
        // Negative values keep their bit pattern: -1 is written as four bytes of 0xFF.
        for (const int value : values)
            out.u32le(static_cast<uint32_t>(value));
        return *this;
    }
    Blob bytes() const { return {out.written().begin(), out.written().end()}; }
};

// The count is passed in and not taken from any texts, which lets a test claim a number that the
// TEXT chunk does not bear out. The character size is 1 for byte texts and 2 for wide ones.
Blob Info(std::string_view language, int characterSize, std::string_view name, int count)
{
    return Block("INFO", Fields().text(language).ints({characterSize, 0}).text(name).ints({0, count}).bytes());
}

// Writes a well-formed section of byte texts: the count in INFO matches the texts given, and the
// chunks in `more` follow TEXT. The name inside the file is separate from the path, so callers
// must keep the two in step.
void WriteSection(const std::string& path, std::string_view name, std::string_view language,
                  const std::vector<std::string>& texts, std::vector<Blob> more = {})
{
    Fields strings;
    for (const std::string& text : texts)
        strings.text(text);
    std::vector<Blob> chunks{Info(language, 1, name, static_cast<int>(texts.size())), Block("TEXT", strings.bytes())};
    chunks.insert(chunks.end(), more.begin(), more.end());
    const Blob file = Form("DATA", {Form("LANG", chunks)});
    // The length is given explicitly because the file contains zero bytes.
    WriteFile(path, std::string_view(reinterpret_cast<const char*>(file.data()), file.size()));
}

// The codes lie one form deeper than a section's chunks, in WIN3 inside LANG. "DEU" is in capitals
// although it is looked up as "deu", and "fra" carries a '?' for its id. English is left out on
// purpose of the fallback tests: they still expect "enu", "English" and 101.
void WriteLanguageCodes()
{
    const auto code = [](std::string_view letters, int id, std::string_view name, std::string_view country) {
        return Block("CODE", Fields().text(letters).ints({id}).text(name).text(country).bytes());
    };
    const Blob file = Form("DATA", {Form("LANG", {Form("WIN3", {code("DEU", 7, "Deutsch", "Deutschland"),
                                                                code("fra", '?', "Francais", "France")})})});
    WriteFile("language/langcode.iff", std::string_view(reinterpret_cast<const char*>(file.data()), file.size()));
}

class Languages : public testing::Test {
protected:
    void SetUp() override
    {
        // LC_ALL and LC_MESSAGES take precedence over LANG, so values from the machine running the
        // tests would override what a test sets.
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        setenv("LANG", "C", 1);
        FileManager::startup();
        WriteLanguageCodes();
    }
    void TearDown() override
    {
        // Tests start the manager themselves, once their files and environment are ready, and
        // leave the last one running for this call to end.
        LanguageManager::shutdown();
        setenv("LANG", "C", 1);
    }

    // Returns a copy, since the view belongs to the local string. A failed lookup comes back as
    // its error text, which tests compare like any other message.
    static std::u16string Message(int id)
    {
        CUnicodeString text;
        LanguageManager::getClilocText(text, id);
        return std::u16string(text.view());
    }

    // As a member it is made before SetUp and removed after TearDown, so the files exist as long
    // as the manager runs.
    Sandbox sandbox;
};

// From 500000 up to 999999 the entry is the number less 500000, all in one file. From 1000000 on,
// each file holds a thousand: 1234567 leaves 234567, which is file 234, entry 567. File numbers
// have at least two digits, as in "cliloc02". A number below 500000 gives the entry -1.
TEST(MessageNumbers, NameTheirFileAndEntry)
{
    const struct {
        int id;
        const char* pFile;
        int entry;
    } kCases[] = {
        {500000, "cliloc-1", 0},  {500123, "cliloc-1", 123},   {999999, "cliloc-1", 499999}, {1000000, "cliloc00", 0},
        {1002005, "cliloc02", 5}, {1234567, "cliloc234", 567}, {1999999, "cliloc999", 999},  {499999, "cliloc-1", -1},
    };
    for (const auto& c : kCases) {
        const LanguageManager::MessageEntry entry = LanguageManager::MessageEntryOf(c.id);
        EXPECT_EQ(entry.fileName, c.pFile) << c.id;
        EXPECT_EQ(entry.entry, c.entry) << c.id;
    }
}

TEST_F(Languages, TheLocaleChoosesTheLanguageAndAnUnsupportedOneFallsBackToEnglish)
{
    setenv("LANG", "de_DE.UTF-8", 1);
    LanguageManager::startup();
    EXPECT_EQ(LanguageManager::getUserLanguageCodeString(), "deu");
    EXPECT_EQ(LanguageManager::getLanguageName(), "Deutsch");
    EXPECT_EQ(LanguageManager::getLanguageId(nullptr), 7);
    EXPECT_EQ(LanguageManager::getLanguageId("fra"), 0); // its id was a '?'
    // An unknown code gets the id of English.
    EXPECT_EQ(LanguageManager::getLanguageId("xyz"), 101);
    LanguageManager::shutdown();

    setenv("LANG", "sw_KE.UTF-8", 1);
    LanguageManager::startup();
    EXPECT_EQ(LanguageManager::getUserLanguageCodeString(), "enu");
    LanguageManager::shutdown();

    // The configuration has the last word, and is checked as well.
    setenv("LANG", "de_DE.UTF-8", 1);
    // Four letters are cut to three, so "fran" selects "fra", against a locale that says German.
    WriteFile("zo.cfg", "UserLanguageCodeString=fran\r\n");
    LanguageManager::startup();
    EXPECT_EQ(LanguageManager::getUserLanguageCodeString(), "fra");
    LanguageManager::shutdown();
    // An unsupported code in the configuration leads straight to English and not back to the
    // German of the locale.
    WriteFile("zo.cfg", "UserLanguageCodeString=xyz\r\n");
    LanguageManager::startup();
    EXPECT_EQ(LanguageManager::getUserLanguageCodeString(), "enu");
    EXPECT_EQ(LanguageManager::getLanguageName(), "English");
    EXPECT_EQ(LanguageManager::getUserLanguageCode()->id, 101);
}

TEST_F(Languages, AMessageComesInThePlayersLanguageElseInEnglish)
{
    WriteSection("language/cliloc-1.enu", "cliloc-1", "enu", {"zero", "one", "two"});
    // The German file has one text against three in English, so entries 1 and 2 must come from the
    // English file.
    WriteSection("language/cliloc-1.deu", "cliloc-1", "deu", {"null"});
    // 568 entries make 567 the last index, the entry that message 1234567 asks for.
    std::vector<std::string> far(568, "");
    far[567] = "the five hundred and sixty-seventh";
    WriteSection("language/cliloc234.enu", "cliloc234", "enu", far);
    setenv("LANG", "de_DE", 1);
    LanguageManager::startup();

    EXPECT_EQ(Message(500000), u"null");
    EXPECT_EQ(Message(500002), u"two");
    EXPECT_EQ(Message(1234567), u"the five hundred and sixty-seventh"); // no German file at all
    // Entry 3 is past the end of both files. Message 1500000 below has no file in either language
    // and gives the same report.
    EXPECT_EQ(Message(500003), u"Error (TID): Null string : 500003");
    EXPECT_EQ(Message(499999), u"Error (TID): Line number less than zero : 499999");
    EXPECT_EQ(Message(1500000), u"Error (TID): Null string : 1500000");

    const LanguageSection* pSection = LanguageManager::loadSection("cliloc-1");
    ASSERT_NE(pSection, nullptr);
    EXPECT_EQ(pSection->language(), "deu");
    // A second load returns the same object, so the section was kept and not read again.
    EXPECT_EQ(LanguageManager::loadSection("cliloc-1"), pSection);
    // Asked directly, a section answers for its own texts alone: index 1 exists in English, but
    // this German section has no such text and returns null.
    EXPECT_EQ(pSection->getStr(1, true), nullptr);
    EXPECT_EQ(pSection->getStr(-1, true), nullptr);
    EXPECT_EQ(LanguageManager::loadSection("cliloc234")->language(), "enu");
    EXPECT_EQ(LanguageManager::loadSection("nothing"), nullptr);

    WriteSection("language/cliloc-1.deu", "cliloc-1", "deu", {"neu"});
    EXPECT_EQ(Message(500000), u"null");
    // A forced load replaces the kept section, so pSection from above must not be used after this
    // line.
    LanguageManager::loadSection("cliloc-1", {}, {}, true);
    EXPECT_EQ(Message(500000), u"neu");
}

TEST_F(Languages, ASectionCarriesWideTextsFramesPlacesColoursFontsAndKeys)
{
    const Blob wide = Block("TEXT", Fields().wide(u"\u3053\u3093").wide(u"b").wide(u"").bytes());
    // Three texts call for three entries in the other chunks too: TIME holds a first and last
    // frame for each, POSN an x and a y, COLR three channels. JUNK is a tag the loader has no use
    // for and must pass over without harm to the rest.
    const Blob file =
        Form("DATA", {Form("LANG", {Info("enu", 2, "intro", 3), Block("FONT", Fields().ints({1, 2, 3}).bytes()), wide,
                                    Block("TIME", Fields().ints({0, 9, 10, 19, 30, 40}).bytes()),
                                    Block("POSN", Fields().ints({1, 2, 3, 4, 5, 6}).bytes()),
                                    Block("COLR", Fields().ints({255, 128, 1, 0, 0, 0, 1, 2, 3}).bytes()),
                                    Block("JUNK", Fields().ints({1}).bytes())})});
    WriteFile("language/intro.enu", std::string_view(reinterpret_cast<const char*>(file.data()), file.size()));
    // The TKEY numbers are records of a text index, a count of keys and the keys: text 1 has the
    // two keys 1001000 and 1001003, text 0 the one key 1001001. The path has no language folder,
    // so the second place to search is covered as well.
    WriteSection("cliloc01.enu", "cliloc01", "enu", {"sell", "buy"},
                 {Block("TKEY", Fields().ints({1, 2, 1001000, 1001003, 0, 1, 1001001}).bytes())});
    LanguageManager::startup();

    const LanguageSection* pIntro = LanguageManager::loadSection("intro");
    ASSERT_NE(pIntro, nullptr);
    EXPECT_EQ(pIntro->getCount(), 3);
    EXPECT_EQ(pIntro->getStr(0)->view(), u"\u3053\u3093");
    int index = 0;
    // Frame 15 lies within 10 to 19, the times of text 1.
    EXPECT_EQ(pIntro->getStrForFrame(15, index)->view(), u"b");
    EXPECT_EQ(index, 1);
    // Frame 25 falls into the gap between 19 and 30, so there is no text and the index is set to
    // -1.
    EXPECT_EQ(pIntro->getStrForFrame(25, index), nullptr);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(pIntro->positions()[2].y, 6);
    // The channels 255, 128 and 1 are packed with the first one highest.
    EXPECT_EQ(pIntro->colours()[0], 0xFF8001u);
    EXPECT_EQ(pIntro->fonts()[1], 2);

    // Found beside the program as well, and by message number.
    EXPECT_EQ(Message(1001003), u"buy");
    // The keys decide, not the position: 1001001 would be entry 1, "buy", by its number alone.
    // 1001002 has no key and so finds nothing.
    EXPECT_EQ(Message(1001001), u"sell");
    EXPECT_EQ(Message(1001002), u"Error (TID): Null string : 1001002");
}

TEST_F(Languages, AColourChannelOutOfRangeStopsAtItsEnds)
{
    // INT32_MAX and 256 stop at 255, -1 and -5 at 0, and 300 at 255 again, while 7 passes
    // unchanged. The last triple, 18, 52 and 86, is 0x12, 0x34 and 0x56 and shows that values
    // within range are kept.
    WriteSection("language/tints.enu", "tints", "enu", {"a", "b", "c"},
                 {Block("COLR", Fields().ints({INT32_MAX, 256, -1, -5, 300, 7, 18, 52, 86}).bytes())});
    LanguageManager::startup();

    const LanguageSection* pSection = LanguageManager::loadSection("tints");
    ASSERT_NE(pSection, nullptr);
    EXPECT_EQ(pSection->colours(), (std::vector<uint32_t>{0xFFFF00, 0x00FF07, 0x123456}));
}

TEST_F(Languages, ABrokenSectionEndsTheProgramWithAReport)
{
    LanguageManager::startup();
    const Blob huge = Form("DATA", {Form("LANG", {Info("enu", 1, "huge", 0x7FFFFFFF)})});
    WriteFile("language/huge.enu", std::string_view(reinterpret_cast<const char*>(huge.data()), huge.size()));
    WriteSection("language/short.enu", "short", "enu", {"a", "b"});
    // INFO announces one text, but TEXT holds two.
    const Blob overlong =
        Form("DATA", {Form("LANG", {Info("enu", 1, "long", 1), Block("TEXT", Fields().text("a").text("b").bytes())})});
    WriteFile("language/long.enu", std::string_view(reinterpret_cast<const char*>(overlong.data()), overlong.size()));
    const struct {
        const char* pFile;
        const char* pReport;
    } kCases[] = {
        {"huge", "stringCount is larger than the file."},
        {"long", "TOO MUCH DATA! Check string count."},
    };
    for (const auto& c : kCases) {
        // The load ends its process with exit code 1, so it runs in a separate one; here it would
        // take the whole test run with it.
        const ProcessEnd end = InSeparateProcess([&] { LanguageManager::loadSection(c.pFile); });
        EXPECT_EQ(end.exitCode, 1) << c.pFile;
        EXPECT_NE(end.errorOutput.find(c.pReport), std::string::npos) << end.errorOutput;
    }
    // A well-formed section still loads in this process, so the reports above come from the broken
    // contents.
    EXPECT_EQ(LanguageManager::loadSection("short")->getCount(), 2);
}

TEST_F(Languages, ArgumentsFillTheReferencesOfAMessage)
{
    // Entry 0 is what the reference to message 500000 brings in, and the empty entry 1 makes the
    // one to 500001 fail.
    WriteSection("language/cliloc-1.enu", "cliloc-1", "enu", {"the message", ""});
    LanguageManager::startup();
    std::string many;
    for (int i = 1; i <= 65; ++i)
        many += "a" + std::to_string(i) + "\t";
    const std::u16string manyArguments(many.begin(), many.end());
    const std::u16string longText = std::u16string(600, u'x') + u"~1~.";

    // A reference between tildes picks an argument, counted from 1 and split at tabs; whatever
    // follows its number, such as "_NAME", is ignored, and the closing tilde may be missing at the
    // end. With a '#' it names another message. A tilde after a backslash is plain text, and both
    // characters stay. An error replaces the whole text, not just the reference. 64 is the highest
    // number accepted, even with 65 arguments, and without arguments the text is left alone.
    const struct {
        std::u16string text;
        std::u16string arguments;
        std::u16string expected;
    } kCases[] = {
        {u"~1_NAME~ gives ~2_THING~ away.", u"Ann\ta sword", u"Ann gives a sword away."},
        {u"~2~~1~", u"b\ta\t", u"ab"},
        {u"x ~3~ y", u"a\tb", u"Error (TID): Token Out of Range : 3 : 1000001"},
        {u"x ~0~ y", u"a", u"Error (TID): Token Out of Range : 0 : 1000001"},
        {u"x ~ 1~ y", u"a", u"Error (TID): Token Out of Range : 0 : 1000001"},
        {u"x ~-1~ y", u"a", u"Error (TID): Token Out of Range : -1 : 1000001"},
        {u"50\\~ off ~1~", u"a", u"50\\~ off a"},
        {u"Hello ~1_NAME", u"Bob", u"Hello Bob"},
        {u"~2~", u"a\t\tc", u"Error (TID): Null Token : 2 : 1000001"},
        {u"~#500000~!", u"a", u"the message!"},
        {u"~#500001~", u"a", u"Error (TID): Null Token : 500001 : 1000001"},
        {u"~#2000000~", u"a", u"Error (TID): Token Out of Range : 2000000 : 1000001"},
        {u"~64~", manyArguments, u"a64"},
        {u"~65~", manyArguments, u"Error (TID): Token Out of Range : 65 : 1000001"},
        {longText, u"y", std::u16string(600, u'x') + u"y."},
        {u"untouched ~1~", u"", u"untouched ~1~"},
    };
    for (const auto& c : kCases) {
        CUnicodeString text(c.text.c_str());
        // The last argument is the message's own number, seen here at the end of each error text.
        LanguageManager::formatClilocText(text, c.arguments, 1000001);
        // At most 40 characters are printed on a failure, so the text of 600 does not flood the
        // output.
        EXPECT_EQ(text.view(), c.expected)
            << std::string(c.text.begin(), c.text.begin() + std::min<size_t>(c.text.size(), 40));
    }
}

} // namespace

namespace {

// The sample install folder speaks English throughout and German in part.
TEST(SampleLanguages, GermanFallsBackToEnglishWhereItHasNoText)
{
    const Sandbox sandbox;
    sandbox.UseSampleData();
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", "de_DE.UTF-8", 1);
    FileManager::startup();
    LanguageManager::startup();
    EXPECT_EQ(LanguageManager::getUserLanguageCodeString(), "deu");

    const auto message = [](int id) {
        CUnicodeString text;
        LanguageManager::getClilocText(text, id);
        return std::u16string(text.view());
    };
    EXPECT_EQ(message(500000), u"Das k\u00F6nnen Sie nicht erreichen.");
    // The sample's German file has no text for this entry, so the English one is used, as for the
    // two messages after it.
    EXPECT_EQ(message(500007), u"Your backpack is full.");
    EXPECT_EQ(message(1234567), u"Message 1234567 is entry 567 of its file.");
    EXPECT_EQ(message(1001004), u"You cannot afford that.");

    CUnicodeString welcome;
    LanguageManager::getClilocText(welcome, 500005);
    LanguageManager::formatClilocText(welcome, u"Zorlan\tAnn", 500005);
    EXPECT_EQ(welcome.view(), u"Welcome to Zorlan, Ann!");
    EXPECT_EQ(CGumpManager::GetHelpText(ToolTipId(58)), u"Nach Ping sortieren");
    EXPECT_EQ(CGumpManager::GetHelpText(2074), u"Ja");
    EXPECT_EQ(CGumpManager::GetHelpText(252), u"Scroll down");
    EXPECT_EQ(CGumpManager::GetHelpText(1153), u"Okay");
    EXPECT_EQ(CGumpManager::GetHelpText(2311), u"Take this colour");
    EXPECT_EQ(CGumpManager::GetHelpText(2485), u"Drag onto an entry and let go to choose it");

    // Every section loaded at start is there, in English where German has none.
    for (const char* pName : {"intro", "gt_0000", "gt_1010", "gt_2000", "gt_2310", "gt_2400", "gt_5000", "gt_5400",
                              "skilname", "chat", "options"}) {
        const LanguageSection* pSection = LanguageManager::loadSection(pName);
        ASSERT_NE(pSection, nullptr) << pName;
        EXPECT_EQ(pSection->sectionName(), pName);
    }
    const LanguageSection* pOptions = LanguageManager::loadSection("options");
    // Marker lines such as "##" count as ordinary texts, and the closing "#END" is included in
    // getCount().
    EXPECT_EQ(pOptions->getStr(1)->view(), u"##");
    EXPECT_EQ(pOptions->getStr(pOptions->getCount() - 1)->view(), u"#END");

    const LanguageSection* pIntro = LanguageManager::loadSection("intro");
    ASSERT_NE(pIntro, nullptr);
    int line = 0;
    ASSERT_NE(pIntro->getStrForFrame(130, line), nullptr);
    EXPECT_EQ(line, 2);
    // No fixture cleans up here, so the test must end the manager itself.
    LanguageManager::shutdown();
}

// Help texts are looked up in sections kept from their first use; a restart of the language manager, or a forced
// load, frees those, and the next lookup must find the new ones (the sanitizer sees a read of the old).
TEST(SampleLanguages, HelpTextsOutliveARestartAndAForcedLoad)
{
    const Sandbox sandbox;
    sandbox.UseSampleData();
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", "de_DE.UTF-8", 1);
    FileManager::startup();
    LanguageManager::startup();
    // This first lookup makes the help texts hold on to their section, which the steps below then
    // replace.
    EXPECT_EQ(CGumpManager::GetHelpText(2074), u"Ja");

    // The language is unchanged, so the right answer is "Ja" again, this time from the newly
    // loaded section.
    LanguageManager::loadSection("gt_2000", {}, {}, /*force=*/true);
    EXPECT_EQ(CGumpManager::GetHelpText(2074), u"Ja");

    LanguageManager::shutdown();
    setenv("LANG", "en_GB.UTF-8", 1);
    LanguageManager::startup();
    // The answer changes with the language, so a section left over from before the restart would
    // show up as "Ja".
    EXPECT_EQ(CGumpManager::GetHelpText(2074), u"Yes");
    LanguageManager::shutdown();
}

} // namespace
