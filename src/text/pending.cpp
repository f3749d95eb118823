// Declared for their callers, and not built yet.

#include "text/bark_gump.h"
#include "text/text_gump.h"
#include "text/text_manager.h"
#include "text/translation.h"
#include "text/unicode_font.h"

CGump* OpenOwnerlessBark(std::string_view, Hue, int)
{
    return nullptr;
}

CGump* BarkAttachedGump(const CGump&)
{
    return nullptr;
}

CObj* BarkOwnerObject(const CGump&)
{
    return nullptr;
}

bool IsBarkExpired(const CGump&)
{
    return false;
}

void RepositionBarkChain(CGump&) {}

CGump* NewTextGump(Point)
{
    return nullptr;
}
TextScrollPosition* JournalScrollPosition(CGump&)
{
    return nullptr;
}
std::vector<int> JournalLineHeights(const CGump&)
{
    return {};
}
bool IsJournalHeld(const CGump&)
{
    return false;
}
void SetJournalHeld(CGump&, bool) {}
void ScrollJournalToEnd(CGump&) {}
void ShowJournalPosition(CGump&) {}

void OutlineGlyphs(PixelView, Pixel) {}

void LanguageTranslationServer::update() {}
void TextManager::startup() {}
void TextManager::shutdown() {}
void TextManager::CloseJournalFile() {}
void LanguageTranslationServer::install(std::string_view) {}
void LanguageTranslationServer::shutdown() {}

void ShowBark(CObj*, std::string_view, Hue, int, CGump*, bool) {}
CBarkGump* OlderBark(const CBarkGump&)
{
    return nullptr;
}
bool IsPersistentBark(const CBarkGump&)
{
    return false;
}
void DeleteBark(CBarkGump&) {}
void RepositionBarksOf(CObj&) {}
BarkCopy CopyBark(const CBarkGump&)
{
    return {};
}
void ShowBarkAgain(CObj&, const BarkCopy&) {}
void TextManager::ShowSystemMessage(Hue, int, std::string_view) {}

#include "text/unicode_bark.h"
void ShowUnicodeBark(CObj*, std::u16string_view, Hue, int, std::string_view, CGump*) {}
