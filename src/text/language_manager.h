// The player's language, the languages that the client knows of, and the sections of texts in them, loaded once and
// kept until shutdown. Message texts that the server names by number are found and filled in here as well.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class CUnicodeString;
class LanguageSection;

// One language of "langcode.iff".
struct LanguageCode {
    std::string code; // three letters, lower case
    uint8_t id = 0;
    std::string displayName;
    std::string countryName;
};

namespace LanguageManager {

constexpr std::string_view kDefaultLanguage = "enu";
constexpr uint8_t kDefaultLanguageId = 101;

// Once; later calls do nothing.
void startup();
void shutdown();

bool loadLanguageCodes();
void setLanguageDefaults();

std::string_view getUserLanguageCodeString();
// Null until a supported language is chosen.
const LanguageCode* getUserLanguageCode();

// The id of a supported code, else the default language's. Null asks for the player's, which is 0 when none is set.
int getLanguageId(const char* pCode);
std::string_view getLanguageName();
std::string_view getDefaultFileExtension();

void preLoad();

// An empty language is the player's, and an empty section name is the file name. Unless exact, a section that is
// loaded in the player's or the default language will do. Force reads the file again. Null when it cannot be read.
LanguageSection* loadSection(std::string_view fileName, std::string_view language = {},
                             std::string_view sectionName = {}, bool force = false, bool exact = false);
LanguageSection* findSection(std::string_view fileName, std::string_view language, std::string_view sectionName,
                             bool exact);

// Grows whenever loaded sections are let go (a forced load, the shutdown), so that whoever keeps section pointers
// knows to look them up again.
unsigned sectionGeneration();

// Where the text of a message number is kept.
struct MessageEntry {
    std::string fileName;
    int entry = 0;
};
MessageEntry MessageEntryOf(int messageId);

// The text of the message, or a line that tells why there is none.
void getClilocText(CUnicodeString& text, int messageId);

// Fills the message text's references with the arguments, which are separated by tabs.
void formatClilocText(CUnicodeString& text, std::u16string_view arguments, int messageId);

} // namespace LanguageManager
