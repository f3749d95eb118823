// Declared for their callers, and not built yet.

#include "LanguageSection.h"
#include "text/bark_gump.h"
#include "text/font_manager.h"
#include "text/language_manager.h"
#include "text/text_gump.h"
#include "text/text_manager.h"
#include "text/translation.h"
#include "text/unicode_font.h"
#include "text/unicode_string.h"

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

int LanguageSection::getCount() const
{
    return 0;
}
std::u16string_view LanguageSection::getStr(int) const
{
    return {};
}
std::string_view LanguageManager::getUserLanguageCodeString()
{
    return {};
}
std::string_view LanguageManager::getLanguageName()
{
    return {};
}
const LanguageSection* LanguageManager::loadSection(std::string_view)
{
    return nullptr;
}

TextMetrics FontManager::CalcInfo(int, std::string_view)
{
    return {};
}
bool FontManager::DrawStringBufLine(Point, TextStyle, std::string_view, PixelView, const Rect&)
{
    return false;
}
int FontManager::DrawstringBuf(Point, TextStyle, std::string_view, const TextWrap&, PixelView, const Rect&)
{
    return 0;
}

bool FontManager::HasChar(int, int)
{
    return false;
}
TextMetrics FontManager::CalcInfoWrap(int, std::string_view, int)
{
    return {};
}
void FontManager::DrawStringBufEllips(Point, TextStyle, std::string_view, PixelView, const Rect&) {}
void FontManager::DrawWideStringBufEllips(Point, TextStyle, std::u16string_view, PixelView, const Rect&) {}
Point FontManager::GetStringWrapEndXY(int, int, std::string_view, int)
{
    return {};
}
int FontManager::GetCharIndexAtX(int, std::string_view text, int)
{
    return static_cast<int>(text.size());
}
int FontManager::GetWrapCharIndexAtXY(int, std::string_view, int, Point)
{
    return 0;
}

bool UnicodeHasGlyph(char16_t)
{
    return false;
}
int UnicodeStringWidth(std::u16string_view)
{
    return 0;
}
int UnicodeCharsThatFit(std::u16string_view, int)
{
    return 0;
}
Point UnicodeGetCharWrapXY(int, std::u16string_view, int)
{
    return {};
}
int UnicodeGetCharAtWrapXY(std::u16string_view, int, Point)
{
    return 0;
}
void UnicodeDrawString(PixelView, std::u16string_view, Point, Pixel, const Rect&) {}

UnicodeFontScope::UnicodeFontScope(int, std::optional<int>) {}
UnicodeFontScope::~UnicodeFontScope() {}
int UnicodeWordWidth(std::u16string_view)
{
    return 0;
}
Size UnicodeCalcInfoWrap(std::u16string_view, int)
{
    return {};
}
void UnicodeDrawStringWrap(PixelView, int, std::u16string_view, Point, Pixel, const Rect&, bool) {}
void OutlineGlyphs(PixelView, Pixel) {}

void LanguageTranslationServer::update() {}
void TextManager::startup() {}
void TextManager::shutdown() {}
void TextManager::CloseJournalFile() {}
void LanguageManager::startup() {}
void LanguageManager::shutdown() {}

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
int UnicodeFindStringNoCase(std::u16string_view, std::u16string_view)
{
    return -1;
}

void FontManager::startup() {}
void FontManager::shutdown() {}
