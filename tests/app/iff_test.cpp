/*
 * Builds small IFF files in memory and checks how Iff walks them, on sound and on broken input.
 * Chunk writes one tagged block and Form wraps finished blocks in an outer one, so a file is put
 * together from the inside out. The walk runs the other way: each block is entered before its
 * content is read, and left again before its next sibling or its parent can be handled. Sound
 * files are checked in the test's own process, while misuse that ends the program runs in a
 * separate one whose exit code and error output are compared.
 */
#include "Iff.h"
#include "app/core/byte_writer.h"
#include "support/sandbox.h"

#include <functional>
#include <gmock/gmock.h>

namespace {

using Blob = std::vector<uint8_t>;

// The length field counts the data but not the pad byte: "abc" gives 12 bytes, made of the tag, 00
// 00 00 03, the three letters and one pad.
Blob Chunk(std::string_view tag, const Blob& data, std::optional<uint32_t> length = std::nullopt)
{
    ByteWriter chunk;
    chunk.bytes(AsBytes(tag));
    chunk.u32be(length.value_or(static_cast<uint32_t>(data.size())));
    chunk.bytes(data);
    // The pad keeps the next block on an even offset. Its value is not zero, so a string read that
    // ran over the chunk's end would not find a terminator there.
    if (data.size() % 2 != 0)
        chunk.u8(0xEE); // the pad byte, which nothing reads
    return {chunk.written().begin(), chunk.written().end()};
}

// The type counts towards the FORM's length, as do the children with their headers and pads.
// Without children the length is therefore 4 and the whole block takes 12 bytes.
Blob Form(std::string_view type, const std::vector<Blob>& children = {})
{
    Blob content(type.begin(), type.end());
    for (const Blob& child : children)
        content.insert(content.end(), child.begin(), child.end());
    return Chunk("FORM", content);
}

// Adds no terminator. A caller that wants a zero in the data passes the view with an explicit
// size, as in {"ab\0", 3}, since a bare literal would stop before the zero.
Blob Text(std::string_view text)
{
    return {text.begin(), text.end()};
}

constexpr IffTag kData = MakeIffTag("DATA");
constexpr IffTag kText = MakeIffTag("TEXT");
constexpr IffTag kInts = MakeIffTag("INTS");
constexpr IffTag kNext = MakeIffTag("NEXT");

TEST(Iff, WalksFormsAndPaddedChunks)
{
    const Blob file = Form("DATA", {Chunk("TEXT", Text({"ab\0", 3})), Chunk("INTS", {0, 0, 1, 2, 0, 0, 1, 2}),
                                    Form("NEXT"), Chunk("LAST", Text({"a\0", 2}))});
    // The first letter lands in the highest byte: 'D' is 0x44.
    EXPECT_EQ(MakeIffTag("DATA"), 0x44415441u);
    Iff iff(file);
    EXPECT_TRUE(iff.isForm() && iff.isForm(kData) && !iff.isForm(kText) && !iff.isChunk(0));
    ASSERT_TRUE(iff.enterForm(kData));
    // The 12 bytes gone are the FORM's tag, its length and its type.
    EXPECT_EQ(iff.charsLeft(), file.size() - 12);

    EXPECT_TRUE(iff.isChunk(kText) && !iff.isForm());
    ASSERT_TRUE(iff.enterChunk(kText));
    EXPECT_EQ(iff.charsLeft(), 3u);
    // Reading consumes the terminator too but leaves it out of the result, so all three bytes are
    // used up afterwards.
    EXPECT_EQ(iff.readString(), "ab");
    EXPECT_TRUE(iff.atEnd());
    ASSERT_TRUE(iff.exitChunk(kText, true));
    // The first 12 is the outer header; the second is the chunk's 8 byte header, 3 data bytes and
    // the pad.
    EXPECT_EQ(iff.getCurrent().data(), file.data() + 12 + 12); // past the pad byte
    EXPECT_FALSE(iff.atEnd());

    ASSERT_TRUE(iff.enterChunk(kInts));
    // Both reads see the bytes 00 00 01 02. With true they are taken as big-endian, 0x0102 or 258;
    // with false as little-endian.
    EXPECT_EQ(iff.readInt32(true), 258);
    EXPECT_EQ(iff.readInt32(false), 0x02010000);
    ASSERT_TRUE(iff.exitChunk());

    ASSERT_TRUE(iff.enterForm(kNext)); // a FORM of its type alone
    EXPECT_TRUE(iff.atEnd());
    EXPECT_EQ(iff.charsLeft(), 0u);
    ASSERT_TRUE(iff.exitForm(kNext));

    ASSERT_TRUE(iff.enterChunk(MakeIffTag("LAST")));
    EXPECT_EQ(iff.readString(), "a"); // the zero is all that has to fit
    ASSERT_TRUE(iff.exitChunk());
    EXPECT_TRUE(iff.atEnd());
    ASSERT_TRUE(iff.exitForm());
    EXPECT_EQ(iff.getCurrent().size(), 0u);
    EXPECT_EQ(iff.peekTag(), 0u);
}

TEST(Iff, KeepsEveryOneOfManyNestedBlocks)
{
    constexpr int kDepth = 65;
    Blob file = Chunk("LEAF", {1, 2, 3, 4});
    // Counts down because each pass wraps what is there already, which leaves level 0 outermost.
    // Letters repeat after 26 levels, so level 64 is "MLVL".
    for (int level = kDepth - 1; level >= 0; --level)
        file = Form(std::string(1, static_cast<char>('A' + level % 26)) + "LVL", {file});

    Iff iff(file);
    for (int level = 0; level < kDepth; ++level)
        ASSERT_TRUE(iff.enterForm(MakeIffTag(std::string(1, static_cast<char>('A' + level % 26)) + "LVL")));
    ASSERT_TRUE(iff.enterChunk(MakeIffTag("LEAF")));
    EXPECT_EQ(iff.readInt32(true), 0x01020304);
    ASSERT_TRUE(iff.exitChunk());
    for (int level = kDepth - 1; level >= 0; --level) {
        // Each FORM holds a single child, so once that child is left nothing remains in its
        // parent.
        EXPECT_TRUE(iff.atEnd()) << level;
        ASSERT_TRUE(iff.exitForm());
    }
    EXPECT_EQ(iff.getCurrent().size(), 0u);
}

// Each misuse and each fault of the file ends the program, telling where in the file it happened.
TEST(Iff, StructuralErrorsAreFatalAndNameThePath)
{
    const Sandbox sandbox;
    const Blob nested = Form("DATA", {Form("LANG", {Form("WIN3", {Chunk("XXXX", {})})})});
    const Blob inner = Form("DATA", {Chunk("TEXT", Text("abc"))});
    const auto openNested = [](Iff& iff) {
        return iff.enterForm(kData) && iff.enterForm(MakeIffTag("LANG")) && iff.enterForm(MakeIffTag("WIN3"));
    };
    Blob beyondParent = Form("DATA", {Chunk("TEXT", Text("ab"))});
    // Overwrites the lowest byte of the big-endian length, lowering it from 14 to 8. After the 4
    // byte type only the chunk's tag still lies inside the FORM, though all the bytes are present
    // in the data.
    beyondParent[4 + 3] = 8; // the FORM now ends inside its chunk

    const struct {
        const char* pWhat;
        Blob file;
        // The result is dropped. Steps are joined with && so that a later one runs only if those
        // before it succeeded; the comma expressions turn a read into a true operand.
        std::function<void(Iff&)> act;
        // Looked for as a part of the error output, so a case may give only the piece that matters
        // to it.
        std::string report;
    } kCases[] = {
        {"the path", nested, [&](Iff& iff) { openNested(iff) && iff.enterChunk(MakeIffTag("CODE")); },
         "File:langcode.iff, Path:/DATA/LANG/WIN3: Cannot enter CHUNK 'CODE' Tag at current position = 'XXXX'. "
         "bool Iff::enterChunk (IffTag tag)\n"},
        {"the wrong FORM", inner, [](Iff& iff) { iff.enterForm(kText); },
         "File:langcode.iff, Path:: Cannot enter FORM 'TEXT' Tag at current position = 'FORM'. bool "
         "Iff::enterForm (IffTag tag)\n"},
        {"a FORM beyond the data", Blob(inner.begin(), inner.end() - 1), [](Iff& iff) { iff.enterForm(kData); },
         "Cannot enter FORM 'DATA'"},
        {"a FORM too short for its type", Chunk("FORM", Text("DA")), [](Iff& iff) { iff.enterForm(); },
         "Cannot enter FORM"},
        {"a chunk beyond its parent", beyondParent, [](Iff& iff) { iff.enterForm(kData) && iff.enterChunk(kText); },
         "Path:/DATA: Cannot enter CHUNK 'TEXT'"},
        {"a chunk beyond the data", Blob{'T', 'E', 'X', 'T', 0, 0, 0, 9, 'a'}, [](Iff& iff) { iff.enterChunk(kText); },
         "Cannot enter CHUNK 'TEXT'"},
        {"a header cut short", Blob{'T', 'E', 'X', 'T', 0}, [](Iff& iff) { iff.enterChunk(kText); },
         "Cannot enter CHUNK 'TEXT'"},
        {"an unterminated string", inner,
         [](Iff& iff) { iff.enterForm(kData) && iff.enterChunk(kText) && (iff.readString(), true); },
         "Path:/DATA/TEXT: At end of CHUNK. Not enough data ? Tag at current position = 'abc\xEE'. void "
         "Iff::readString"},
        {"an integer cut short", inner,
         [](Iff& iff) { iff.enterForm(kData) && iff.enterChunk(kText) && (iff.readInt32(true), true); },
         "At end of CHUNK. Not enough data ? Tag at current position = 'abc\xEE'. int Iff::readInt32\n"},
        {"data left in a chunk", inner,
         [](Iff& iff) { iff.enterForm(kData) && iff.enterChunk(kText) && iff.exitChunk(kText, true); },
         "Path:/DATA/TEXT: extra data in CHUNK"},
        {"leaving a chunk at the top", inner, [](Iff& iff) { iff.exitChunk(kText); },
         "depth <= 0. Cannot exit CHUNK 'TEXT' Tag at current position = 'FORM'. bool Iff::exitChunk (IffTag tag)"},
        {"leaving a FORM at the top", inner, [](Iff& iff) { iff.exitForm(); },
         "depth <= 0. Cannot exit FORM Tag at current position = 'FORM'. bool Iff::exitForm (IffTag tag)"},
        {"measuring at the top", inner, [](Iff& iff) { iff.charsLeft(); },
         "depth <= 0 Tag at current position = 'FORM'. unsigned int Iff::charsLeft (void)"},
        {"reading at the top", inner, [](Iff& iff) { iff.readString(); }, "unsigned int Iff::charsLeft (void)"},
        {"no data", Blob{}, [](Iff& iff) { iff.isChunk(kText); },
         "FILE:Iff.cpp, Function:Iff::isForm: no current data!"},
    };
    for (const auto& testCase : kCases) {
        SCOPED_TRACE(testCase.pWhat);
        // A fatal error ends the process it happens in, so each case gets its own and the loop can
        // go on to the next.
        const ProcessEnd end = InSeparateProcess([&] {
            Iff iff(testCase.file);
            iff.setName("langcode.iff");
            testCase.act(iff);
        });
        EXPECT_EQ(end.exitCode, 1);
        EXPECT_THAT(end.errorOutput, testing::HasSubstr(testCase.report));
    }
}

TEST(Iff, AWarningOfTheCallerLetsTheWalkGoOn)
{
    const Sandbox sandbox;
    const Blob file = Form("DATA", {Chunk("ODDS", Text("x"))});
    Iff iff(file);
    iff.setName("x.iff");
    ASSERT_TRUE(iff.enterForm(kData));
    // With false as the last argument the call returns and the position stays put, so the reported
    // chunk can still be entered.
    iff.reportError("LanguageSection::load", "Ignoring Unexpected FORM or CHUNK.", false);
    ASSERT_TRUE(iff.enterChunk(MakeIffTag("ODDS")));
    // The chunk's one byte is still unread: without true as the second argument, leaving skips
    // what remains.
    ASSERT_TRUE(iff.exitChunk());
    EXPECT_TRUE(iff.atEnd());
}

} // namespace
