// The names of items, and the texts that stand over objects.

#include "world/obj.h"

#include "text/bark_gump.h"
#include "world/tile_data.h"

namespace {

// Those that stay when another is added.
constexpr int kOlderBarksKept = 2;

std::string_view ArticleOf(const TileData& tile)
{
    // The mask keeps just the article bits, so "the" needs all of them set, and none set gives no
    // article.
    switch (tile.flags & TileFlag::ArticleThe) {
    case TileFlag::ArticleA:
        return "a ";
    case TileFlag::ArticleAn:
        return "an ";
    case TileFlag::ArticleThe:
        return "the ";
    default:
        return "";
    }
}

} // namespace

// A name varies in sections of the form %plural% or %plural/singular%.
std::string GetTileName(int graphic, bool plural)
{
    enum class Section { Common, Plural, Singular };

    const ItemTileData& tile = gItemTileData[graphic];
    std::string name(plural ? "" : ArticleOf(tile));
    Section section = Section::Common;
    for (const char c : tile.name()) {
        // "loa%ves/f% of bread" gives "loaves of bread" in the plural and "loaf of bread"
        // otherwise. A slash outside a plural section is an ordinary character.
        if (c == '%')
            section = section == Section::Common ? Section::Plural : Section::Common;
        else if (c == '/' && section == Section::Plural)
            section = Section::Singular;
        else if (section != (plural ? Section::Singular : Section::Plural))
            name += c;
    }
    return name;
}

std::string CObj::GetName() const
{
    return GetTileName(shownGraphic(), IsStack());
}

std::vector<CBarkGump*> CObj::barks() const
{
    std::vector<CBarkGump*> chain;
    for (CBarkGump* pBark = pBarks; pBark; pBark = OlderBark(*pBark))
        chain.push_back(pBark);
    return chain;
}

void CObj::AddBark(std::string_view text, Hue textHue, int font, CGump* pAttachedTo, bool persistent)
{
    // Trimming comes first, so the new text is not counted among the two that stay.
    TrimBarks();
    ShowBark(this, text, textHue, font, pAttachedTo, persistent);
}

void CObj::ReplaceBarks(std::string_view text, Hue textHue, int font, bool persistent)
{
    ClearBarks();
    ShowBark(this, text, textHue, font, nullptr, persistent);
}

void CObj::TrimBarks()
{
    DeleteBarksDownTo(kOlderBarksKept);
}

void CObj::ClearBarks()
{
    DeleteBarksDownTo(0);
}

void CObj::DeleteBarksDownTo(int count)
{
    const std::vector<CBarkGump*> chain = barks();
    int left = static_cast<int>(chain.size());
    // Persistent texts count towards what is left but are passed over. With four plain texts, an
    // oldest persistent one and a count of 2, the three older plain ones go, and the newest and
    // the persistent one stay. More than the count remain if too many are persistent.
    for (auto oldest = chain.rbegin(); oldest != chain.rend() && left > count; ++oldest) {
        if (!IsPersistentBark(**oldest)) {
            DeleteBark(**oldest);
            --left;
        }
    }
}

void CObj::DeleteAllBarks()
{
    // Persistent texts go too. The chain is copied before the first deletion, so no link is read
    // from a deleted text.
    for (CBarkGump* pBark : barks())
        DeleteBark(*pBark);
}
