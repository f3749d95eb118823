// Overhead texts that outlast their object for a moment, and the masking of obscene words in them.

#include "shared/base/objects.h"

#include "app/core/strings.h"
#include "app/filter_lists.h"
#include "text/bark_gump.h"
#include "text/text_manager.h"
#include "text/unicode_string.h"

namespace {

// Age is counted in calls of AgeKeptBarks: a text starts at 0 and goes on the fifth call.
constexpr int kKeptBarkLifetime = 5; // seconds
constexpr std::u16string_view kMaskSigns = u"!@#$%&*";

struct KeptBark {
    Serial serial = 0;
    BarkCopy bark;
    int age = 0;
};

std::vector<KeptBark> gKeptBarks;

void MaskWord(std::u16string& text, std::u16string_view word)
{
    // An empty word would never move the search forward, so it is refused here. After a match the
    // search goes on behind the masked word.
    for (size_t from = 0; !word.empty(); from += word.size()) {
        const int found = UnicodeFindStringNoCase(word, std::u16string_view(text).substr(from));
        if (found < 0)
            return;
        // The match was counted from the start of the substring, so it is added to the offset.
        from += found;
        // The sign depends on the character: 'a' is 97, and 97 % 7 = 6 picks '*', while 'b' picks
        // '!'. The length of the text does not change.
        for (char16_t& c : std::span(text).subspan(from, word.size()))
            c = kMaskSigns[c % kMaskSigns.size()];
    }
}

} // namespace

void CObjectManager::KeepBarks(const CDynamicObj& object)
{
    for (const CBarkGump* pBark : object.barks())
        gKeptBarks.push_back({.serial = object.serial, .bark = CopyBark(*pBark)});
}

// They were kept newest first, so going backwards stacks them as they stood.
void CObjectManager::RestoreBarks(CDynamicObj& object)
{
    // The texts are being shown a second time, so the journal is held back until the loop is done.
    gJournalSuppressed = true;
    for (auto kept = gKeptBarks.rbegin(); kept != gKeptBarks.rend(); ++kept) {
        if (kept->serial == object.serial)
            ShowBarkAgain(object, kept->bark);
    }
    gJournalSuppressed = false;
    // Erased only after the loop, which is still walking the vector.
    std::erase_if(gKeptBarks, [&](const KeptBark& kept) { return kept.serial == object.serial; });
}

void CObjectManager::AgeKeptBarks()
{
    for (KeptBark& kept : gKeptBarks)
        ++kept.age;
    std::erase_if(gKeptBarks, [](const KeptBark& kept) { return kept.age >= kKeptBarkLifetime; });
}

void MaskObsceneWords(std::string& text)
{
    std::u16string wide = Widen(text);
    MaskObsceneWordsW(wide);
    text = Narrow(wide);
}

void MaskObsceneWordsW(std::u16string& text)
{
    for (const std::u16string& word : gObsceneWords)
        MaskWord(text, word);
}
