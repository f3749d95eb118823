/*
 * Loads a numbered list of texts from an interchange file and answers lookups by index, message
 * number or frame. load finds the file and hands it to Read, which opens the DATA and LANG forms,
 * takes the INFO chunk first and then the other chunks as they come. INFO must come first because
 * its string count and character size decide how much the later chunks read. The tables run
 * parallel: entry i of the ranges, positions, colours and fonts belongs to text i. Returned texts
 * stay owned by the section.
 */
#include "LanguageSection.h"

#include "Iff.h"
#include "app/core/byte_reader.h"
#include "app/core/report.h"
#include "app/files/file_manager.h"
#include "text/language_manager.h"

#include <algorithm>

namespace {

constexpr IffTag kData = MakeIffTag("DATA");
constexpr IffTag kLang = MakeIffTag("LANG");
constexpr IffTag kInfo = MakeIffTag("INFO");
constexpr IffTag kText = MakeIffTag("TEXT");
constexpr IffTag kKeys = MakeIffTag("TKEY");
constexpr IffTag kTime = MakeIffTag("TIME");
constexpr IffTag kPositions = MakeIffTag("POSN");
constexpr IffTag kColours = MakeIffTag("COLR");
constexpr IffTag kFonts = MakeIffTag("FONT");

constexpr const char* kLoadContext = "LanguageSection::load:";
constexpr const char* kTextContext = "LanguageSection::loadText:";
constexpr size_t kMaxInfoText = 511;
constexpr size_t kBlockHeaderSize = 8;
constexpr std::string_view kFolder = "language\\";

// Only the kept text is cut to the limit: readString has already moved past the whole of it, so
// the next field is read from its right place.
std::string ReadInfoText(Iff& iff)
{
    std::string text = iff.readString();
    text.resize(std::min(text.size(), kMaxInfoText));
    return text;
}

// The next zero-terminated text of the character size, or false when the bytes end first.
bool ReadOneString(ByteReader& reader, int characterSize, std::u16string& text)
{
    text.clear();
    // A lone last byte is not enough for a two-byte character, so the loop ends there and the text
    // counts as unfinished. With size 2 the bytes 41 00 42 00 00 00 give "AB".
    while (reader.remaining() >= static_cast<size_t>(characterSize)) {
        const char16_t character = characterSize == 1 ? reader.u8() : reader.u16le();
        if (character == 0)
            return true;
        text += character;
    }
    return false;
}

} // namespace

bool LanguageSection::load(std::string_view fileName, std::string_view language, std::string_view sectionName)
{
    fileName_ = fileName;
    sectionName_ = sectionName;
    // The order is the order of preference. For a file "menu" and a code "enu" the names tried are
    // "menu.enu" and "language\menu.enu", before the next code has its turn.
    const std::string_view codes[] = {language, LanguageManager::getUserLanguageCodeString(),
                                      LanguageManager::getDefaultFileExtension()};
    std::vector<uint8_t> bytes;
    std::string name;
    for (const std::string_view code : codes) {
        for (const std::string_view folder : {std::string_view(), kFolder}) {
            name = std::string(folder) + std::string(fileName) + "." + std::string(code);
            bytes = FileManager::load(name);
            // An empty file counts as one that was not found. This break leaves only the folder
            // loop, so the same test after it ends the search over the codes.
            if (!bytes.empty())
                break;
        }
        if (!bytes.empty())
            break;
    }
    if (bytes.empty()) {
        ZOReport::warning("LanguageSection::load: cannot load from file '%s'.\n", std::string(fileName).c_str());
        return false;
    }

    // The Iff borrows the bytes, so the vector has to outlive it; the texts are copied out before
    // this method returns.
    Iff iff(bytes);
    iff.setName(name);
    Read(iff, bytes.size());
    loaded_ = true;
    return true;
}

void LanguageSection::Read(Iff& iff, size_t fileSize)
{
    iff.enterForm(kData);
    iff.enterForm(kLang);
    ReadInfo(iff, fileSize);
    while (!iff.atEnd()) {
        // A block needs 8 bytes for its tag and length. A shorter tail is reported without being
        // fatal, and exitForm then jumps over it.
        if (iff.charsLeft() < kBlockHeaderSize) {
            iff.reportError(kLoadContext, "Very Strange Error. Maybe Premature EOF?", false);
            break;
        }
        ReadChunk(iff);
    }
    iff.exitForm(kLang);
    iff.exitForm(kData);
}

// The fields lie in a fixed order: language, character size, a reserved number, section name,
// another reserved number and the string count. Numbers are little-endian. The section name from
// the file replaces the one given to load.
void LanguageSection::ReadInfo(Iff& iff, size_t fileSize)
{
    iff.enterChunk(kInfo);
    language_ = ReadInfoText(iff);
    characterSize_ = iff.readInt32(false);
    reserved_[0] = iff.readInt32(false);
    sectionName_ = ReadInfoText(iff);
    reserved_[1] = iff.readInt32(false);
    stringCount_ = iff.readInt32(false);
    if (!iff.atEnd())
        iff.reportError(kLoadContext, "Extra data in CHUNK INFO.", true);
    if (characterSize_ != 1 && characterSize_ != 2)
        iff.reportError(kLoadContext, "Illegal character size.", true);
    if (stringCount_ <= 0)
        iff.reportError(kLoadContext, "stringCount <= 0.", true);
    // Every text takes at least its terminator, so a count past the file's size is a broken file, not a table to make.
    if (static_cast<size_t>(stringCount_) > fileSize)
        iff.reportError(kLoadContext, "stringCount is larger than the file.", true);
    iff.exitChunk(kInfo);
    // This makes empty places, which stay null until a TEXT chunk fills them; getStr tests for
    // that.
    strings_.resize(stringCount_);
}

void LanguageSection::ReadChunk(Iff& iff)
{
    // The tag is taken before entering, because enterChunk moves the position past the header.
    const IffTag tag = iff.peekTag();
    if (iff.isForm()) {
        iff.reportError(kLoadContext, "Ignoring Unexpected FORM or CHUNK.", false);
        // Entering and leaving at once skips the whole FORM with all that it holds.
        iff.enterForm();
        iff.exitForm();
        return;
    }
    iff.enterChunk(tag);
    if (tag == kText) {
        loadText(iff);
    } else if (tag == kKeys) {
        ReadKeys(iff);
    } else if (tag == kTime) {
        const std::vector<int> values = ReadInts(iff, 2);
        frameRanges_.clear();
        for (size_t i = 0; i + 1 < values.size(); i += 2)
            frameRanges_.push_back({values[i], values[i + 1]});
    } else if (tag == kPositions) {
        const std::vector<int> values = ReadInts(iff, 2);
        positions_.clear();
        for (size_t i = 0; i + 1 < values.size(); i += 2)
            positions_.push_back({values[i], values[i + 1]});
    } else if (tag == kColours) {
        const std::vector<int> values = ReadInts(iff, 3);
        colours_.clear();
        // A channel is a byte: one out of its range takes the nearer end, rather than spill into its neighbour.
        const auto channel = [&](size_t at) { return static_cast<uint32_t>(std::clamp(values[at], 0, 255)); };
        // Red is the top byte: 255, 128, 0 becomes 0xFF8000, and a red of 300 counts as 255.
        for (size_t i = 0; i + 2 < values.size(); i += 3)
            colours_.push_back(channel(i) << 16 | channel(i + 1) << 8 | channel(i + 2));
    } else if (tag == kFonts) {
        fonts_ = ReadInts(iff, 1);
    } else {
        iff.reportError(kLoadContext, "Ignoring Unexpected FORM or CHUNK.", false);
    }
    // Leaving jumps to the chunk's end, which also skips the body of an unknown chunk and any
    // bytes that the branches above did not read.
    iff.exitChunk(tag);
}

std::vector<int> LanguageSection::ReadInts(Iff& iff, int perString)
{
    // The count is widened before the multiplication, so the product is not formed in int. A chunk
    // with too few numbers runs into the error in readInt32.
    std::vector<int> values(static_cast<size_t>(stringCount_) * perString);
    for (int& value : values)
        value = iff.readInt32(false);
    return values;
}

void LanguageSection::loadText(Iff& iff)
{
    // This reader works on its own view and leaves the position of the Iff at the start of the
    // body; exitChunk moves it on afterwards.
    ByteReader reader(iff.getCurrent());
    std::u16string text;
    for (auto& pString : strings_) {
        if (!ReadOneString(reader, characterSize_, text)) {
            iff.reportError(kTextContext, "NOT ENOUGH DATA! Check string count.", true);
            return;
        }
        pString = std::make_unique<CUnicodeString>(text.c_str());
    }
    // The texts must use up the chunk exactly, so even one byte after the last terminator is an
    // error. The chunk's pad byte lies outside its length and does not count.
    if (reader.remaining() != 0)
        iff.reportError(kTextContext, "TOO MUCH DATA! Check string count.", true);
}

void LanguageSection::ReadKeys(Iff& iff)
{
    keys_.clear();
    // There is one record for each text: a string index, a count, and that many message numbers.
    // The numbers 3, 2, 500, 501 make messages 500 and 501 both find text 3. The index is stored
    // unchecked, and getStr tests it on each lookup.
    for (int record = 0; record < stringCount_; ++record) {
        KeyRecord key{.stringIndex = iff.readInt32(false)};
        const int count = iff.readInt32(false);
        for (int i = 0; i < count; ++i) {
            const int number = iff.readInt32(false);
            // Numbers past the limit are read past, so that the next record still starts in its place.
            if (i < kMaxKeyNumbers)
                key.messageNumbers.push_back(number);
        }
        keys_.push_back(std::move(key));
    }
}

const CUnicodeString* LanguageSection::getStr(int number, bool quiet) const
{
    if (!keys_.empty()) {
        for (const KeyRecord& key : keys_) {
            const auto& numbers = key.messageNumbers;
            if (std::find(numbers.begin(), numbers.end(), number) == numbers.end())
                continue;
            if (key.stringIndex >= 0 && key.stringIndex < stringCount_ && strings_[key.stringIndex])
                return strings_[key.stringIndex].get();
            // The first record that lists the number decides; if its index is out of range or its
            // text is null, later records are not tried.
            break;
        }
        if (!quiet)
            ZOReport::error("LanguageSection::getStr:string number (%d) is NULL !\n", number);
        return nullptr;
    }

    // Without keys the number is itself the index, counted from 0.
    const bool inRange = number >= 0 && number < stringCount_;
    if (inRange && strings_[number])
        return strings_[number].get();
    if (!quiet) {
        if (!inRange)
            ZOReport::error("FILE:%s, Function:LanguageSection::getStr: given string number (%d) out of range (0-%d)\n",
                            __FILE_NAME__, number, stringCount_ - 1);
        ZOReport::error("FILE:%s, Function:LanguageSection::getStr: string number (%d) is NULL !\n", __FILE_NAME__,
                        number);
        ZOReport::error("LanguageSection::getStr:string number (%d) is NULL !\n", number);
    }
    return nullptr;
}

const CUnicodeString* LanguageSection::getStrForFrame(int frame, int& index) const
{
    index = -1;
    if (frameRanges_.empty()) {
        ZOReport::error("FILE:%s, Function:LanguageSection::getStrForFrame: no frame timing information\n",
                        __FILE_NAME__);
        return nullptr;
    }
    for (size_t i = 0; i < frameRanges_.size(); ++i) {
        // Both ends belong to the range, and the first match wins: with 0-30 and 30-60, frame 30
        // gives index 0.
        if (frameRanges_[i].first <= frame && frame <= frameRanges_[i].last) {
            index = static_cast<int>(i);
            return strings_[i].get();
        }
    }
    return nullptr;
}
