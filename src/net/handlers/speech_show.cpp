/*
 * Decides where a line of speech appears and puts it there: over an object, among the system
 * messages, or nowhere. The Route functions only choose, from the type, the serial and whether the
 * speaker is known or ignored; the Show functions filter the text and act on that choice. A route
 * over an object is given only when the speaker was found, which is why the Show functions use the
 * object without testing it again. The journal learns the speaker through gJournalSpeaker and
 * gJournalPrefix, so these are set before the text is shown.
 */
#include "net/handlers/speech.h"

#include "app/filter_lists.h"
#include "render/graphic_manager.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/objects.h"
#include "shared/base/settings.h"
#include "text/bark_gump.h"
#include "text/text_manager.h"
#include "text/translation.h"
#include "world/obj.h"

namespace {

// The overhead text takes its language as a terminated code, or none for the default.
void ShowUnicodeBarkIn(CObj* pOwner, std::u16string_view text, Hue hue, int font, std::string_view language,
                       CGump* pAttachedTo)
{
    // A string_view need not end in a zero, so a copy supplies the terminator. It has to live
    // until the call below returns.
    const std::string code(language);
    ShowUnicodeBark(pOwner, text, hue, font, code.empty() ? nullptr : code.c_str(), pAttachedTo);
}

constexpr uint8_t kSystemType = 1;
constexpr uint8_t kHiddenType = 5;
constexpr uint8_t kLabelType = 6;
constexpr uint8_t kReplaceType = 7;
constexpr uint8_t kLastType = 10;

// Where the text of an object goes; a line without a speaker to stand over is a system line.
SpeechRoute RouteOverObject(Serial serial, SpeechRoute route)
{
    // An unknown speaker is settled before the ignore list is asked, so an ignored serial silences
    // a line only while its object is known.
    if (serial == kSystemSpeaker || !CObjectManager::FindObject(serial))
        return SpeechRoute::SystemLine;
    return IsIgnored(serial) ? SpeechRoute::Nothing : route;
}

void RememberSpeaker(std::string_view name, JournalPrefix prefix)
{
    gJournalSpeaker = name;
    gJournalPrefix = prefix;
}

// Speech as it came: over the speaker while they are still here, and under their name in the journal either way.
void ShowUntranslatedSpeech(const SpeechHeader& header, std::u16string_view text, std::string_view language)
{
    // Set ahead of both branches, since the bark and the journal line alike need the name.
    RememberSpeaker(header.name, JournalPrefix::Speaker);
    // Looked up afresh by serial, because this also runs as the fallback of a translation, when
    // the speaker may already be gone.
    if (CDynamicObj* pObject = CObjectManager::FindObject(header.serial))
        ShowUnicodeSpeechOverObject(*pObject, text, header.hue, header.font, language, nullptr);
    else
        JournalUnicodeText(text, header.hue);
}

// A line in another language waits for its translation, which then stands over the speaker in its place and goes to
// the journal under the speaker's name. Should the translator go first, the line shows as it came.
bool RequestTranslation(const SpeechHeader& header, CDynamicObj& speaker, std::u16string_view text,
                        std::string_view language)
{
    // False tells the caller to show the line itself, at once.
    if (!gAutoTranslate || !LanguageTranslationServer::setTargetLanguageCode(language))
        return false;
    // The header and the language are captured as copies, because the callback can run after the
    // line they came from has been destroyed. The text comes back as the argument.
    auto showAsItCame = [header, language = std::string(language)](std::u16string_view untranslated) {
        ShowUntranslatedSpeech(header, untranslated, language);
    };
    // A negative result means that no request was taken, so it too becomes false.
    return LanguageTranslationServer::requestTranslation({}, text, BarkTranslationDone, &speaker, speaker.serial,
                                                         {header.name, JournalPrefix::Speaker},
                                                         std::move(showAsItCame)) >= 0;
}

} // namespace

SpeechRoute RouteAsciiSpeech(Serial serial, uint8_t type)
{
    // This type is a system line even when its speaker is in view, so it is settled before the
    // serial is looked at.
    if (type == kSystemType)
        return SpeechRoute::SystemLine;
    // Also settled before the lookup: type 5 from an unknown serial shows nothing, whereas type 6
    // from the same serial becomes a system line.
    if (type == kHiddenType || type > kLastType)
        return SpeechRoute::Nothing;
    switch (type) {
    case kLabelType:
        return RouteOverObject(serial, SpeechRoute::Label);
    case kReplaceType:
        return RouteOverObject(serial, SpeechRoute::ReplaceBarks);
    case kLastType:
        return RouteOverObject(serial, SpeechRoute::LastBark);
    // Types 0, 2, 3, 4, 8 and 9 end here as plain speech.
    default:
        return RouteOverObject(serial, SpeechRoute::Bark);
    }
}

// Differs from the ASCII routes at both ends: type 1 shows nothing here instead of a system line,
// and type 10 shows nothing instead of a last bark.
SpeechRoute RouteUnicodeSpeech(Serial serial, uint8_t type)
{
    if (type == kSystemType || type == kHiddenType || type >= kLastType)
        return SpeechRoute::Nothing;
    switch (type) {
    case kLabelType:
        return RouteOverObject(serial, SpeechRoute::Label);
    case kReplaceType:
        return RouteOverObject(serial, SpeechRoute::ReplaceBarks);
    default:
        return RouteOverObject(serial, SpeechRoute::Bark);
    }
}

void ShowAsciiSpeech(const SpeechHeader& header, std::string text)
{
    if (gDeathFadeStep != 0)
        return;
    // Masked before a prefix is added below, so the speaker's name is never altered.
    if (gObscenityFilter)
        MaskObsceneWords(text);
    CDynamicObj* pObject = CObjectManager::FindObject(header.serial);
    const SpeechRoute route = RouteAsciiSpeech(header.serial, header.type);
    // Only this type carries its speaker within the text, as in "Ann: hello". A type 0 line that
    // becomes a system line because its speaker is unknown is shown without a name.
    if (header.type == kSystemType) {
        text = header.serial == kSystemSpeaker ? "[System]: " + text : header.name + ": " + text;
    } else if (route != SpeechRoute::SystemLine && route != SpeechRoute::Nothing) {
        RememberSpeaker(header.name, route == SpeechRoute::Label ? JournalPrefix::YouSee : JournalPrefix::Speaker);
    }
    switch (route) {
    case SpeechRoute::Nothing:
        return;
    case SpeechRoute::SystemLine:
        TextManager::ShowSystemMessage(header.hue, header.font, text);
        return;
    case SpeechRoute::Label:
        // The object cannot be null in this case or the next three, because RouteOverObject found
        // it by the same serial.
        pObject->AddBark(text, header.hue, header.font, CGumpManager::FindGumpDisplayingItem(pObject));
        return;
    case SpeechRoute::ReplaceBarks:
        pObject->ReplaceBarks(text, header.hue, header.font);
        return;
    case SpeechRoute::LastBark:
        pObject->AddBark(text, header.hue, header.font, nullptr, true);
        return;
    case SpeechRoute::Bark:
        pObject->AddBark(text, header.hue, header.font);
        return;
    }
}

void ShowUnicodeSpeech(const UnicodeSpeech& line)
{
    const SpeechHeader& header = line.header;
    if (line.text.empty() || gDeathFadeStep != 0)
        return;
    // A copy, so that the filter leaves the caller's line as it was.
    std::u16string text = line.text;
    if (gObscenityFilter)
        FilterUnicodeSpeech(text);
    CDynamicObj* pObject = CObjectManager::FindObject(header.serial);
    const SpeechRoute route = RouteUnicodeSpeech(header.serial, header.type);
    switch (route) {
    case SpeechRoute::Nothing:
        return;
    case SpeechRoute::SystemLine:
        ShowUnicodeSystemMessage(header.hue, header.font, text, line.language);
        return;
    case SpeechRoute::Label:
        RememberSpeaker(header.name, JournalPrefix::YouSee);
        ShowUnicodeSpeechOverObject(*pObject, text, header.hue, header.font, line.language,
                                    CGumpManager::FindGumpDisplayingItem(pObject));
        return;
    case SpeechRoute::ReplaceBarks:
        RememberSpeaker(header.name, JournalPrefix::Speaker);
        ReplaceUnicodeSpeechOverObject(*pObject, text, header.hue, header.font, line.language, nullptr);
        return;
    // Only Bark arrives here, as RouteUnicodeSpeech never returns LastBark. These plain lines are
    // the only ones offered for translation; labels and replacing texts are shown directly.
    default:
        if (!RequestTranslation(header, *pObject, text, line.language))
            ShowUntranslatedSpeech(header, text, line.language);
        return;
    }
}

void ShowUnicodeSystemMessage(Hue hue, int font, std::u16string_view text, std::string_view language)
{
    // Without this, the line would keep the prefix that the last speaker left behind.
    gJournalPrefix = JournalPrefix::None;
    ShowUnicodeBarkIn(nullptr, text, hue, font, language, nullptr);
}

void ShowUnicodeSpeechOverObject(CObj& object, std::u16string_view text, Hue hue, int font, std::string_view language,
                                 CGump* pAttachedTo)
{
    // Trimmed before the new text is added, so the new one is not among those counted.
    object.TrimBarks();
    ShowUnicodeBarkIn(&object, text, hue, font, language, pAttachedTo);
}

void ReplaceUnicodeSpeechOverObject(CObj& object, std::u16string_view text, Hue hue, int font,
                                    std::string_view language, CGump* pAttachedTo)
{
    object.ClearBarks();
    ShowUnicodeBarkIn(&object, text, hue, font, language, pAttachedTo);
}

// Works in two passes: a byte copy goes through the narrow filter, then the result goes through
// the wide one. The copy holds one byte for each unit, so an index means the same place in both,
// and the narrow filter has to keep the length for that to hold.
void FilterUnicodeSpeech(std::u16string& text)
{
    std::string narrow;
    for (const char16_t c : text)
        narrow.push_back(c < 128 ? static_cast<char>(c) : ' ');
    const std::string before = narrow;
    MaskObsceneWords(narrow);
    for (size_t i = 0; i < text.size(); ++i) {
        // Only the ASCII characters that the filter changed are written back, so a unit that was
        // replaced by a space keeps its own value.
        if (text[i] < 128 && narrow[i] != before[i])
            text[i] = static_cast<unsigned char>(narrow[i]);
    }
    MaskObsceneWordsW(text);
}
