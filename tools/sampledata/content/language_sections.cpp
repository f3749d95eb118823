// "language/*.enu" and some "*.deu": the sections of window texts, help texts, skill names and subtitles, and the
// message files that the server names by number. German covers a part, so the rest falls back to English.

#include "sampledata/content/chat_texts.h"
#include "sampledata/content/options_texts.h"
#include "sampledata/content/pregame_creation.h"
#include "sampledata/kit/contribution.h"
#include "sampledata/kit/encoders.h"
#include "sampledata/kit/text.h"

namespace sample {
namespace {

// Sets out what a section holds besides its texts.
struct Subtitle {
    // Both ends belong to the line: the intro runs 0 to 59, then 60 to 119, so no frame falls to
    // two lines.
    int firstFrame;
    int lastFrame;
    Point at;
    // SubtitleChunks splits this into three numbers and leaves the top shift unmasked, so the
    // upper eight bits must stay zero.
    uint32_t colour; // 0xRRGGBB
    int font;
};

// The tables below fill this by position, so the order of the fields matters. Subtitles and keys
// may be left out, and an empty one leaves its chunks out of the file.
struct Section {
    // Name and language go both into the file's path and into its INFO chunk. The struct doesn't
    // own them; here they point to string literals.
    const char* pName;
    const char* pLanguage;
    std::vector<std::string> texts; // UTF-8
    std::vector<Subtitle> subtitles = {};
    // Keyed by message number instead of by index: the numbers of each text, in the order of the texts.
    std::vector<std::vector<int>> keys = {};
};

// Four bytes for each value, lowest byte first; a negative value keeps its two's complement bits.
Blob Ints(const std::vector<int32_t>& values)
{
    ByteWriter data;
    for (const int32_t value : values)
        data.u32le(static_cast<uint32_t>(value));
    return ToBlob(data);
}

// One character above 0xFF widens the whole section, as TextChunk writes a single width
// throughout. The German "ü" (0xFC) and "ß" (0xDF) still fit in one byte.
bool NeedsWideCharacters(const std::vector<std::string>& texts)
{
    for (const std::string& text : texts) {
        for (const char32_t character : DecodeUtf8(text)) {
            if (character > 0xFF)
                return true;
        }
    }
    return false;
}

// Each text ends in a zero as wide as its characters. An empty text is that zero alone, which
// keeps the texts after it at their index. The size must come from NeedsWideCharacters for the
// same texts, or one byte would cut off the upper bits of a character.
Blob TextChunk(const std::vector<std::string>& texts, int characterSize)
{
    ByteWriter data;
    for (const std::string& text : texts) {
        for (const char32_t character : DecodeUtf8(text))
            characterSize == 1 ? data.u8(character) : data.u16le(character);
        characterSize == 1 ? data.u8(0) : data.u16le(0);
    }
    return IffChunk("TEXT", ToBlob(data));
}

Blob InfoChunk(const Section& section, int characterSize)
{
    ByteWriter data;
    // The view's size leaves out the closing zero of the string, so the field is made one byte
    // longer than the value.
    const auto text = [&](std::string_view value) { data.text(value, value.size() + 1); };
    text(section.pLanguage);
    data.u32le(characterSize);
    data.u32le(0);
    text(section.pName); // the section is named as its file
    data.u32le(0);
    // Empty entries count too, since TextChunk writes a terminator for each: 568 for "cliloc234",
    // though only two of its texts say anything.
    data.u32le(static_cast<uint32_t>(section.texts.size()));
    return IffChunk("INFO", ToBlob(data));
}

// Four parallel arrays, tied to the texts by order alone, so subtitle n must describe text n. Each
// line adds two numbers to TIME and to POSN, three to COLR and one to FONT; the three intro lines
// give 6, 6, 9 and 3.
std::vector<Blob> SubtitleChunks(const std::vector<Subtitle>& subtitles)
{
    std::vector<int32_t> time, place, colour, font;
    for (const Subtitle& line : subtitles) {
        time.insert(time.end(), {line.firstFrame, line.lastFrame});
        place.insert(place.end(), {line.at.x, line.at.y});
        // Red, green, blue: 0xFFF4D8 becomes 255, 244, 216.
        colour.insert(colour.end(),
                      {static_cast<int32_t>(line.colour >> 16), static_cast<int32_t>(line.colour >> 8 & 0xFF),
                       static_cast<int32_t>(line.colour & 0xFF)});
        font.push_back(line.font);
    }
    return {IffChunk("TIME", Ints(time)), IffChunk("POSN", Ints(place)), IffChunk("COLR", Ints(colour)),
            IffChunk("FONT", Ints(font))};
}

// Writes a run for each text: its index, how many numbers follow, then those numbers. "cliloc01"
// gives 0, 2, 1001000, 1001003, then 1, 1, 1001001, then 2, 2, 1001002, 1001004. The count lets
// runs differ in length.
Blob KeyChunk(const std::vector<std::vector<int>>& keys)
{
    std::vector<int32_t> values;
    for (size_t index = 0; index < keys.size(); ++index) {
        values.push_back(static_cast<int32_t>(index));
        values.push_back(static_cast<int32_t>(keys[index].size()));
        values.insert(values.end(), keys[index].begin(), keys[index].end());
    }
    return IffChunk("TKEY", Ints(values));
}

Blob EncodeSection(const Section& section)
{
    // Measured once and handed to both chunks, so that the size INFO states is the one TEXT is
    // written in.
    const int characterSize = NeedsWideCharacters(section.texts) ? 2 : 1;
    std::vector<Blob> chunks{InfoChunk(section, characterSize), TextChunk(section.texts, characterSize)};
    if (!section.subtitles.empty()) {
        for (Blob& chunk : SubtitleChunks(section.subtitles))
            chunks.push_back(std::move(chunk));
    }
    if (!section.keys.empty())
        chunks.push_back(KeyChunk(section.keys));
    return IffForm("DATA", {IffForm("LANG", chunks)});
}

// Help texts are found by art number: entry n of gt_2000 belongs to art 2000 + n.
std::vector<std::string> HelpTexts(int first, const std::vector<std::pair<int, std::string>>& texts)
{
    // The last pair sets the length, so the list must not be empty, its numbers must rise, and
    // none may lie below first. For gt_2400 the last art is 2485, which makes 86 entries, of which
    // only entry 85 has a text.
    std::vector<std::string> entries(texts.back().first - first + 1);
    for (const auto& [art, text] : texts)
        entries[art - first] = text;
    return entries;
}

// Each section starts at its first art number: gt_1010 at 1010, gt_2310 at 2310 and so on.
const std::vector<std::pair<int, std::string>> kWindowHelp = {
    {250, "Scroll up"}, {252, "Scroll down"}, {254, "Drag to scroll"}};
// Entries 140 and 143 of gt_1010.
const std::vector<std::pair<int, std::string>> kBoxHelp = {{1150, "Cancel"}, {1153, "Okay"}};
const std::vector<std::pair<int, std::string>> kHuePickerHelp = {{2310, "Click a colour in the chart to choose it"},
                                                                 {2311, "Take this colour"}};
const std::vector<std::pair<int, std::string>> kListHelp = {{2485, "Drag onto an entry and let go to choose it"}};
const std::vector<std::pair<int, std::string>> kOptionsHelp = {{5000, "Change how the game looks, sounds and plays"}};
const std::vector<std::pair<int, std::string>> kCharacterHelp = {
    {5530, "Delete this character"}, {5533, "Make a new character"}, {5540, "Go on"}};

// Entry n is help id 100000 + n.
const std::vector<std::pair<int, std::string>> kToolTips = {
    {58, "Sort by ping"}, {59, "Sort by load"}, {60, "Sort by time zone"}};
// Must use the same numbers as the English list, since the number alone decides the entry.
const std::vector<std::pair<int, std::string>> kToolTipsGerman = {
    {58, "Nach Ping sortieren"}, {59, "Nach Auslastung sortieren"}, {60, "Nach Zeitzone sortieren"}};
// The normal pictures of the "No" and "Yes" buttons that list_controls.cpp draws.
const std::vector<std::pair<int, std::string>> kQuestionHelp = {{2071, "No"}, {2074, "Yes"}};
const std::vector<std::pair<int, std::string>> kQuestionHelpGerman = {{2071, "Nein"}, {2074, "Ja"}};

std::vector<Section> EnglishSections()
{
    return {
        {"gt_0000", "enu", HelpTexts(0, kWindowHelp)},
        {"gt_1010", "enu", HelpTexts(1010, kBoxHelp)},
        {"gt_2000", "enu", HelpTexts(2000, kQuestionHelp)},
        {"gt_2310", "enu", HelpTexts(2310, kHuePickerHelp)},
        {"gt_2400", "enu", HelpTexts(2400, kListHelp)},
        {"gt_5000", "enu", HelpTexts(5000, kOptionsHelp)},
        {"gt_5400", "enu", HelpTexts(5400, kCharacterHelp)},
        {"options", "enu", OptionsSectionTexts()},
        {"tooltips", "enu", HelpTexts(0, kToolTips)},
        {"skilname",
         "enu",
         {"Alchemy", "Anatomy",      "Animal Lore", "Archery",       "Blacksmithing", "Carpentry",     "Cooking",
          "Fencing", "Fishing",      "Healing",     "Herding",       "Lockpicking",   "Lumberjacking", "Magery",
          "Mining",  "Musicianship", "Parrying",    "Swordsmanship", "Tailoring",     "Tracking",      "Wrestling"}},
        {"chat", "enu", ChatSectionTexts()},
        {"professn", "enu", ProfessionSectionTexts()},
        {"citytext", "enu", CitySectionTexts()},
        {"intro",
         "enu",
         {"Long ago, the town of Zorlan stood alone by the water.", "Its people built, fished and traded.",
          "Now its gates are open to you."},
         {{0, 59, {120, 400}, 0xFFF4D8, 1}, {60, 119, {160, 400}, 0xFFF4D8, 1}, {120, 179, {190, 400}, 0xE8B840, 1}}},
        // 500000 onward, by index.
        {"cliloc-1",
         "enu",
         {"You cannot reach that.", "That is too far away.", "You must wait to perform another action.",
          "~1_NAME~ greets you.", "You see: ~1_NAME~", "Welcome to ~1_TOWN~, ~2_NAME~!", "~#500000~ Try again.",
          "Your backpack is full.", "You have no line of sight to that.", "Target cannot be seen."}},
        // 1000000 onward.
        {"cliloc00", "enu", {"Yes", "No", "Cancel", "Okay", "Are you sure you want to quit?"}},
        // 1234000 onward; entry 567 tells where it came from.
        {"cliloc234", "enu",
         [] {
             // Index 567 needs 568 entries; the 566 between the two texts stay empty.
             std::vector<std::string> texts(568);
             texts[0] = "The first message of its file.";
             texts[567] = "Message 1234567 is entry 567 of its file.";
             return texts;
         }()},
        // 1001000 onward, found by message number.
        {"cliloc01",
         "enu",
         {"You sell ~1_AMOUNT~ items.", "You buy ~1_AMOUNT~ items.", "You cannot afford that."},
         {},
         {{1001000, 1001003}, {1001001}, {1001002, 1001004}}},
    };
}

std::vector<Section> GermanSections()
{
    // Texts are matched to the English ones by index, so these must keep the English order; a list
    // may stop early but not skip an entry.
    return {
        {"gt_2000", "deu", HelpTexts(2000, kQuestionHelpGerman)},
        {"tooltips", "deu", HelpTexts(0, kToolTipsGerman)},
        // Only the first few: the later messages come in English.
        {"cliloc-1",
         "deu",
         {"Das können Sie nicht erreichen.", "Das ist zu weit entfernt.", "Sie müssen warten.", "~1_NAME~ grüßt Sie."}},
        {"cliloc00", "deu", {"Ja", "Nein", "Abbrechen", "Okay", "Wollen Sie das Spiel wirklich beenden?"}},
    };
}

void AddLanguageSections(DataSet& set)
{
    // The two languages may share a section name, as the extension keeps gt_2000.enu and
    // gt_2000.deu apart.
    for (const std::vector<Section>& sections : {EnglishSections(), GermanSections()}) {
        for (const Section& section : sections)
            set.AddFile(std::string("language/") + section.pName + "." + section.pLanguage, EncodeSection(section));
    }
}

// Stays below the help tables: objects in one source file are initialised in the order they are
// defined, so the tables are ready before this is constructed.
const Contribution kLanguageSections("language_sections", AddLanguageSections);

} // namespace
} // namespace sample
