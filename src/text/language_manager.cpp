/*
 * Reads the table of known languages, settles on the player's one, and serves text sections and
 * numbered messages from files that stay loaded. The steps of startup() depend on their order: the
 * built-in default entry, the table from file, the choice of language, then the preloading, which
 * asks for sections in the chosen language. Lookups go through loadSection(), which answers from
 * gSections before it reads a file. getClilocText() turns a message number into a file and an
 * entry there, and formatClilocText() puts arguments and further messages into such a text. The
 * state is a set of plain globals with no locking.
 */
#include "text/language_manager.h"

#include "Iff.h"
#include "LanguageSection.h"
#include "app/core/report.h"
#include "app/core/strings.h"
#include "app/files/file_manager.h"
#include "platform/locale.h"
#include "shared/base/config.h"
#include "text/translation.h"
#include "text/unicode_string.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace LanguageManager {
namespace {

constexpr IffTag kData = MakeIffTag("DATA");
constexpr IffTag kLang = MakeIffTag("LANG");
constexpr IffTag kWindows = MakeIffTag("WIN3");
constexpr IffTag kCode = MakeIffTag("CODE");
constexpr const char* kCodesContext = "LanguageManager::loadLanguageCodes:";
constexpr size_t kMaxCodeChunk = 1024;
constexpr size_t kBlockHeaderSize = 8;
constexpr size_t kCodeLength = 3;

// Each name serves as both the file name and the section name when preLoad() asks for it.
constexpr const char* kPreloadedSections[] = {"intro",   "gt_0000", "gt_1010",  "gt_2000", "gt_2310", "gt_2400",
                                              "gt_5000", "gt_5400", "skilname", "chat",    "options"};

constexpr int kFirstMessage = 500000;
constexpr int kFirstNumberedFile = 1000000;
constexpr int kLastMessage = 1999999;
constexpr int kEntriesPerFile = 1000;
constexpr int kMaxMessageLength = 1024;
constexpr size_t kMaxArguments = 64;
constexpr char16_t kReference = u'~';
constexpr char16_t kMessageMark = u'#';
constexpr char16_t kEscape = u'\\';
constexpr char16_t kArgumentSeparator = u'\t';

bool gStarted = false;
// The default language first; later ones are newer.
std::vector<LanguageCode> gCodes;
std::string gUserCode;
// Points into gCodes, so adding to or clearing that vector can leave it dangling until
// setLanguageDefaults() looks the code up again or it is reset to null.
const LanguageCode* gpUserCode = nullptr;
// Newest first.
std::vector<std::unique_ptr<LanguageSection>> gSections;
unsigned gSectionGeneration = 0;

const LanguageCode* FindCode(std::string_view code)
{
    // Searching from the back lets a later entry override an earlier one with the same code, so an
    // "enu" entry read from file wins over the one built in by startup().
    for (auto it = gCodes.rbegin(); it != gCodes.rend(); ++it) {
        if (EqualsNoCase(it->code, code))
            return &*it;
    }
    return nullptr;
}

void SetUserCode(std::string_view code)
{
    // Codes are cut to three characters, the length that ReadCode() keeps, so that the two can
    // match: "english" becomes "eng". A shorter code stays as it is.
    gUserCode = code.substr(0, kCodeLength);
    ZOReport::message("LanguageManager::setUserLanguageCodeString: userLanguageCodeString='%s'.\n", gUserCode.c_str());
}

std::string ReadCodeText(Iff& iff, size_t limit = std::string::npos)
{
    std::string text = iff.readString();
    return text.substr(0, limit);
}

void ReadCode(Iff& iff)
{
    iff.enterChunk(kCode);
    // The size is tested before any field is read, so an oversized chunk is left whole and the
    // loop in ReadCodes() goes on with the next one.
    if (iff.charsLeft() > kMaxCodeChunk) {
        iff.reportError(kCodesContext, "Ignoring Unusually large CHUNK CODE.", false);
        iff.exitChunk(kCode);
        return;
    }
    LanguageCode code;
    code.code = ReadCodeText(iff, kCodeLength);
    std::transform(code.code.begin(), code.code.end(), code.code.begin(), ToAsciiLower);
    // Only the low eight bits of the number survive: 357 becomes 101. A result equal to the
    // character '?' is stored as 0, the same id that getLanguageId() gives when no language is
    // set.
    const auto id = static_cast<uint8_t>(iff.readInt32(false));
    code.id = id == '?' ? 0 : id;
    code.displayName = ReadCodeText(iff);
    code.countryName = ReadCodeText(iff);
    iff.exitChunk(kCode);
    gCodes.push_back(std::move(code));
}

void ReadCodes(Iff& iff)
{
    iff.enterForm(kData);
    iff.enterForm(kLang);
    iff.enterForm(kWindows);
    while (!iff.atEnd()) {
        // A block needs at least its eight header bytes, so a shorter remainder can't be asked for
        // its tag. The loop ends there, and the codes read so far are kept.
        if (iff.charsLeft() < kBlockHeaderSize) {
            iff.reportError(kCodesContext, "Very Strange Error. Maybe Premature EOF?", false);
            break;
        }
        if (iff.isChunk(kCode)) {
            ReadCode(iff);
            continue;
        }
        iff.reportError(kCodesContext, "Ignoring Unexpected FORM or CHUNK.", false);
        // Entering and leaving a block at once steps over it without reading its content, which
        // keeps the loop moving forward.
        if (iff.isForm()) {
            iff.enterForm();
            iff.exitForm();
        } else {
            iff.enterChunk(iff.peekTag());
            iff.exitChunk();
        }
    }
    // The forms are left in the reverse of the order in which they were entered.
    iff.exitForm(kWindows);
    iff.exitForm(kLang);
    iff.exitForm(kData);
}

bool SameSection(const LanguageSection& section, std::string_view fileName, std::string_view language,
                 std::string_view sectionName)
{
    return EqualsNoCase(section.fileName(), fileName) && EqualsNoCase(section.language(), language) &&
           EqualsNoCase(section.sectionName(), sectionName);
}

LanguageSection* FindIn(std::string_view fileName, std::string_view language, std::string_view sectionName)
{
    // The first match is the newest, because loadSection() inserts at the front.
    for (const auto& pSection : gSections) {
        if (SameSection(*pSection, fileName, language, sectionName))
            return pSection.get();
    }
    return nullptr;
}

const CUnicodeString* LookUp(const LanguageSection* pSection, const MessageEntry& entry, int messageId)
{
    if (!pSection)
        return nullptr;
    // A section with keys is searched by the full message number, one without by the position in
    // the file. For message 1001234 that is 1001234 or 234.
    return pSection->getStr(pSection->hasKeys() ? messageId : entry.entry, true);
}

void AssignText(CUnicodeString& text, std::u16string_view value)
{
    // A view need not end in a zero, but Assign() is handed a bare pointer, so a terminated copy
    // is made first.
    const std::u16string copy(value);
    text.Assign(copy.c_str());
}

void AssignError(CUnicodeString& text, const char* pWhat, const std::string& detail)
{
    AssignText(text, Widen(std::string("Error (TID): ") + pWhat + " : " + detail));
}

std::vector<std::u16string_view> SplitArguments(std::u16string_view text)
{
    // The results are views into the text passed in, which must outlive them. An empty field
    // between two tabs counts as an argument, so that later ones keep their numbers, while a tab
    // at the very end adds none: "a\t\tb" gives "a", "" and "b", and "a\t" gives just "a".
    std::vector<std::u16string_view> arguments;
    size_t start = 0;
    // Text beyond the 64th argument is dropped, and a reference to a higher number then counts as
    // out of range.
    while (arguments.size() < kMaxArguments) {
        const size_t end = std::min(text.find(kArgumentSeparator, start), text.size());
        arguments.push_back(text.substr(start, end - start));
        if (end + 1 >= text.size())
            break;
        start = end + 1;
    }
    return arguments;
}

} // namespace

void startup()
{
    if (gStarted)
        return;
    gCodes.clear();
    // With this entry in place before the file is read, the default language can be found even
    // when no table loads.
    gCodes.push_back({std::string(kDefaultLanguage), kDefaultLanguageId, "English", "United States"});
    gUserCode.clear();
    gpUserCode = nullptr;
    loadLanguageCodes();
    // This pass chooses by the system's language. A configured code then replaces that choice and
    // needs a second pass, which checks it against the table and moves gpUserCode to it.
    setLanguageDefaults();
    if (const std::optional<std::string> code = getZOCfgDirective(ConfigKey::UserLanguageCodeString)) {
        SetUserCode(*code);
        setLanguageDefaults();
    }
    LanguageTranslationServer::install();
    LanguageTranslationServer::setUserLanguageCode(gUserCode);
    ZOReport::trace("LanguageManager::findSupportedLanguages.\n");
    preLoad();
    ZOReport::trace("LanguageManager::startup: user language set to '%s'.\n", gUserCode.c_str());
    gStarted = true;
}

void shutdown()
{
    if (!gStarted)
        return;
    LanguageTranslationServer::shutdown();
    gSections.clear();
    // Tells holders of section pointers that those sections have just been destroyed.
    ++gSectionGeneration;
    gCodes.clear();
    gUserCode.clear();
    gpUserCode = nullptr;
    gStarted = false;
}

bool loadLanguageCodes()
{
    std::string name = "language\\langcode.iff";
    std::vector<uint8_t> bytes = FileManager::load(name);
    // The "language" folder is tried first, then the bare file name. When both give no bytes,
    // gCodes stays as it was and false is returned.
    if (bytes.empty()) {
        name = "langcode.iff";
        bytes = FileManager::load(name);
    }
    if (bytes.empty()) {
        ZOReport::warning("LanguageManager::loadLanguageCodes: file 'langcode.iff'. no bytes read.\n");
        return false;
    }
    ZOReport::trace("LanguageManager::loadLanguageCodes: loaded %d bytes from file 'langcode.iff'.\n",
                    static_cast<int>(bytes.size()));
    Iff iff(bytes);
    iff.setName(name);
    ReadCodes(iff);
    ZOReport::trace("LanguageManager::loadLanguageCodes: loaded language codes.\n");
    return true;
}

void setLanguageDefaults()
{
    ZOReport::trace("LanguageManager::setLanguageDefaults: start...\n");
    if (gCodes.empty())
        ZOReport::error("LanguageManager::setLanguageDefaults: shouldn't really be here. perhaps "
                        "'defaultLanguageCode' was not set?\n");
    // The system is asked only while no code is set, so a code set from the configuration survives
    // this call.
    if (gUserCode.empty()) {
        const std::string system = platform::SystemLanguageCode();
        SetUserCode(system.empty() ? kDefaultLanguage : std::string_view(system));
    }
    if (!FindCode(gUserCode)) {
        ZOReport::warning("LanguageManager::setLanguageDefaults: Your O.S. is currently running in a language not "
                          "supported by the Translation Server. Text may not be translated for you.\n");
        gUserCode = kDefaultLanguage;
    }
    // Looked up last, since the code may just have been replaced by the default. It is null only
    // when gCodes lacks even the default language.
    gpUserCode = FindCode(gUserCode);
    ZOReport::trace("LanguageManager::setLanguageDefaults: stop...\n");
}

std::string_view getUserLanguageCodeString()
{
    // The view shows gUserCode itself, so it must not be kept across a change of language or the
    // shutdown.
    return gUserCode;
}

const LanguageCode* getUserLanguageCode()
{
    return gpUserCode;
}

int getLanguageId(const char* pCode)
{
    if (!pCode)
        return gpUserCode ? gpUserCode->id : 0;
    if (const LanguageCode* pFound = FindCode(pCode))
        return pFound->id;
    if (const LanguageCode* pDefault = FindCode(kDefaultLanguage))
        return pDefault->id;
    // Reached only when gCodes has no default entry, as before startup() or after shutdown().
    return kDefaultLanguageId;
}

std::string_view getLanguageName()
{
    const LanguageCode* pCode = gpUserCode ? gpUserCode : FindCode(kDefaultLanguage);
    if (!pCode)
        ZOReport::fatal("LanguageManager::getLanguageName: cannot get language name. would be returning NULL.\n");
    return pCode->displayName;
}

std::string_view getDefaultFileExtension()
{
    if (!FindCode(kDefaultLanguage))
        ZOReport::fatal("LanguageManager::getDefaultFileExtension: shouldn't really be here. perhaps "
                        "'defaultLanguageCode' was not set?\n");
    return kDefaultLanguage;
}

void preLoad()
{
    ZOReport::trace("LanguageManager::preLoad.\n");
    ZOReport::trace("LanguageManager::preLoad: user language set to '%s'.\n", gUserCode.c_str());
    // Results are ignored: a section that fails to load here is simply tried again when someone
    // asks for it.
    for (const char* pName : kPreloadedSections)
        loadSection(pName, gUserCode, pName);
}

LanguageSection* findSection(std::string_view fileName, std::string_view language, std::string_view sectionName,
                             bool exact)
{
    // The requested language comes first, then the player's, then the default one. With exact set,
    // the search stops after the first.
    if (LanguageSection* pFound = FindIn(fileName, language, sectionName))
        return pFound;
    if (exact)
        return nullptr;
    if (LanguageSection* pFound = FindIn(fileName, gUserCode, sectionName))
        return pFound;
    return FindIn(fileName, kDefaultLanguage, sectionName);
}

LanguageSection* loadSection(std::string_view fileName, std::string_view language, std::string_view sectionName,
                             bool force, bool exact)
{
    if (language.empty())
        language = gUserCode;
    if (sectionName.empty())
        sectionName = fileName;
    if (force) {
        ZOReport::warning("LanguageManager::loadSection: forcing load of section '%s' from file '%s'\n",
                          std::string(sectionName).c_str(), std::string(fileName).c_str());
        // The search is not exact, so the section dropped may be the player's or the default
        // language's when the requested one isn't loaded. It goes before the new read, so a failed
        // read leaves neither, and pointers to it end here.
        if (LanguageSection* pOld = findSection(fileName, language, sectionName, false)) {
            std::erase_if(gSections, [&](const auto& pSection) { return pSection.get() == pOld; });
            ++gSectionGeneration;
        }
    }
    // A forced load reads the file even when a section in another language would do.
    if (LanguageSection* pFound = findSection(fileName, language, sectionName, exact); pFound && !force)
        return pFound;

    // The section joins the list only after load() succeeds; on failure it is freed and the list
    // is unchanged.
    auto pSection = std::make_unique<LanguageSection>();
    if (!pSection->load(fileName, language, sectionName))
        return nullptr;
    // A file that stood in for a missing language may be loaded already, under its own language.
    if (!force) {
        if (LanguageSection* pSame = FindIn(fileName, pSection->language(), pSection->sectionName()))
            return pSame;
    }
    // At the front, the new section is found before an older one with the same names. The list
    // holds pointers, so moving them along doesn't change the address of a section already handed
    // out.
    gSections.insert(gSections.begin(), std::move(pSection));
    return gSections.front().get();
}

unsigned sectionGeneration()
{
    return gSectionGeneration;
}

MessageEntry MessageEntryOf(int messageId)
{
    // Numbers below 1000000 share one file, counted from 500000: 500123 is entry 123, while 499999
    // gives -1, which getClilocText() reports as an error.
    if (messageId < kFirstNumberedFile)
        return {"cliloc-1", static_cast<int>(static_cast<int64_t>(messageId) - kFirstMessage)};
    // From 1000000 on, each file holds a thousand entries: 1001234 leaves 1234, which is entry 234
    // of "cliloc01". The two digits are a minimum, so 1999999 is entry 999 of "cliloc999".
    const int number = messageId - kFirstNumberedFile;
    return {Format("cliloc%02d", number / kEntriesPerFile), number % kEntriesPerFile};
}

void getClilocText(CUnicodeString& text, int messageId)
{
    const MessageEntry entry = MessageEntryOf(messageId);
    const LanguageSection* pSection = loadSection(entry.fileName);
    if (entry.entry < 0) {
        AssignError(text, "Line number less than zero", std::to_string(messageId));
        return;
    }
    const CUnicodeString* pText = LookUp(pSection, entry, messageId);
    // The default language is tried when the player's section is missing or lacks the text. The
    // load has to be exact, or findSection() could hand back the player's section that has just
    // failed.
    if (!pText && !EqualsNoCase(gUserCode, kDefaultLanguage))
        pText = LookUp(loadSection(entry.fileName, kDefaultLanguage, entry.fileName, false, true), entry, messageId);

    if (!pText)
        AssignError(text, "Null string", std::to_string(messageId));
    else if (pText->length() >= kMaxMessageLength)
        AssignError(text, "String too Long", std::to_string(messageId));
    else
        text = *pText;
}

void formatClilocText(CUnicodeString& text, std::u16string_view argumentText, int messageId)
{
    // Without arguments the text is left alone, references included, even those that name other
    // messages and need no argument.
    if (argumentText.empty())
        return;
    const std::vector<std::u16string_view> arguments = SplitArguments(argumentText);
    const std::u16string source(text.view());
    std::u16string result;
    size_t at = 0;
    while (at < source.size()) {
        const char16_t character = source[at];
        // A '~' directly after a backslash is ordinary text and starts no reference.
        if (character != kReference || (at > 0 && source[at - 1] == kEscape)) {
            result += character;
            ++at;
            continue;
        }
        const bool isMessage = at + 1 < source.size() && source[at + 1] == kMessageMark;
        // Adding isMessage skips the '#' when there is one. The start is at most the length of the
        // source, which substr() accepts, so a '~' as the last character is no special case.
        const int number = UnicodeAtoi(std::u16string_view(source).substr(at + 1 + isMessage));
        const std::string detail = Format("%d : %d", number, messageId);
        std::u16string inserted;
        if (isMessage && number >= kFirstMessage && number <= kLastMessage) {
            // The inserted message goes straight to the result and is not scanned, so references
            // inside it stay unfilled and messages can't nest without end.
            CUnicodeString message;
            getClilocText(message, number);
            inserted = message.view();
        } else if (!isMessage && number >= 1 && static_cast<size_t>(number) <= arguments.size()) {
            // References count from 1: "~1~ of ~2~" with the arguments "3\t5" becomes "3 of 5".
            inserted = arguments[number - 1];
        } else {
            AssignError(text, "Token Out of Range", detail);
            return;
        }
        // An empty argument or message replaces the whole text with an error line, not just the
        // one reference.
        if (inserted.empty()) {
            AssignError(text, "Null Token", detail);
            return;
        }
        result += inserted;
        // The reference ends at the next '~', or with the text when it has none.
        const size_t end = source.find(kReference, at + 1);
        at = end == std::u16string::npos ? source.size() : end + 1;
    }
    AssignText(text, result);
}

} // namespace LanguageManager
