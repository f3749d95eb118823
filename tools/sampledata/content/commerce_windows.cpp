// The bulletin board and its message windows, and the vendor's shop window and bill. The clickable places of these
// windows are invisible buttons over the picture, so the pictures show them: arrows, a thumb's track, a note to pin
// up, a tick to sign with and a cross that clears.

#include "sampledata/content/market_stall.h"
#include "sampledata/kit/contribution.h"
#include "sampledata/kit/iso.h"
#include "sampledata/kit/painters.h"
#include "sampledata/kit/tile_flags.h"

namespace sample {
namespace {

constexpr TextStyle kSmallHeading{.typeface = Typeface::SerifBold, .size = 13, .colour = palette::kDarkWood};
constexpr TextStyle kLabel{.typeface = Typeface::SansBold, .size = 10, .colour = palette::kDarkWood};
constexpr TextStyle kHint{.typeface = Typeface::SerifItalic, .size = 10, .colour = palette::kStone};
constexpr Colour kCork = Rgb(0xB88A58);

// An arrow or a sign on a small wooden tile, for the places that the windows' invisible buttons cover.
void Mark(Canvas& canvas, Rect area, std::string_view symbol)
{
    canvas.Draw(Button(area.size(), symbol, ButtonState::Normal, palette::kWood), area.corner());
}

// A thumb's track from the up arrow to the down arrow.
void Track(Canvas& canvas, Rect up, Rect down)
{
    Well(canvas, {up.left + 2, up.bottom, up.right - 2, down.top}, palette::kSlate);
    Mark(canvas, up, "▲");
    Mark(canvas, down, "▼");
}

Rect Edges(int left, int top, int right, int bottom)
{
    return {left, top, right + 1, bottom + 1};
}

Canvas Board()
{
    Canvas board = Panel({390, 348}, kCork, palette::kDarkWood);
    Grain(board, Inset(board.bounds(), kPanelBorder), kCork);
    Well(board, {120, 30, 360, 64}, palette::kParchment); // the title's plate
    Well(board, {104, 154, 356, 330});                    // the headers
    Track(board, Edges(356, 144, 374, 156), Edges(356, 320, 374, 334));
    // The note that the player pins up to post.
    const Rect note = Edges(21, 171, 92, 250);
    board.Fill(note, palette::kPlaster);
    board.Frame(note, palette::kStone);
    board.Ellipse({note.centre().x - 4, note.top + 4, note.centre().x + 4, note.top + 12}, palette::kRed);
    DrawLabel(board, {note.left, note.top + 14, note.right, note.bottom}, "Post a\nmessage", kLabel);
    return board;
}

// The icon before each header, and the room that the fold icon takes.
void AddHeaderArt(DataSet& set)
{
    Canvas note({14, 16});
    note.Fill({1, 1, 13, 15}, palette::kPlaster);
    note.Frame({1, 1, 13, 15}, palette::kDarkWood);
    for (int y = 5; y < 13; y += 3)
        note.Line({4, y}, {10, y}, palette::kStone);
    set.AddGump(5411, note);
    Canvas fold({16, 16}, palette::kClear);
    fold.Frame(fold.bounds(), palette::kClear);
    fold.Set({0, 0}, palette::kInk); // only its size matters
    set.AddGump(5401, fold);
}

Canvas Shop(std::string_view heading, std::string_view countHint)
{
    Canvas shop = Panel({262, 248});
    DrawText(shop, {14, 30}, heading, kHeading);
    DrawText(shop, {226 - TextWidth(countHint, kHint), 52}, countHint, kHint);
    Well(shop, {30, 58, 229, 237});
    Track(shop, Edges(232, 48, 251, 61), Edges(234, 192, 252, 206));
    return shop;
}

Canvas Bill(bool selling)
{
    Canvas bill = Panel({262, 238});
    DrawText(bill, {14, 30}, selling ? "Bill of sale" : "Bill of purchase", kSmallHeading);
    Well(bill, {32, 66, 229, 157});
    Track(bill, Edges(232, 50, 251, 62), Edges(232, 156, 251, 171));
    DrawText(bill, {selling ? 150 : 34, 182}, "Total", kLabel);
    if (!selling)
        DrawText(bill, {150, 182}, "Gold", kLabel);
    bill.Line({70, 214}, {200, 214}, palette::kStone);
    DrawText(bill, {96, 226}, "sign here", kHint);
    bill.Draw(Button({21, 23}, "✓", ButtonState::Normal, palette::kGreen), {34, 196});
    bill.Draw(Button({17, 16}, "✕", ButtonState::Normal, palette::kRed), {207, 200});
    return bill;
}

void AddShopArt(DataSet& set)
{
    set.AddGump(2160, Shop("For sale", "in stock"));
    set.AddGump(2161, Bill(false));
    set.AddGump(2162, Shop("Wanted", "you have"));
    set.AddGump(2163, Bill(true));
    // The shop's separator, a line across the middle of the gap between two lines.
    for (int piece = 0; piece < 3; ++piece) {
        Canvas bar({piece == 1 ? 8 : 6, 18}, palette::kClear);
        bar.Fill({0, 8, bar.width(), 10}, palette::kWood);
        bar.Fill({0, 10, bar.width(), 11}, palette::kDarkWood);
        set.AddGump(57 + piece, bar);
    }
}

void AddMessageArt(DataSet& set)
{
    Canvas header({100, 18});
    DrawLabel(header, header.bounds(), "New message", kSmallHeading);
    set.AddGump(2179, header);
    // The rule above the body (2101) is the skills window's dotted rule.
    set.AddGump(2180, Button({56, 20}, "Reply"));
    set.AddGump(2181, Button({32, 20}, "Del"));
    set.AddGump(2182, Button({56, 20}, "Post"));
}

// A cork board on two posts, with notes pinned to it.
Canvas BoardItem()
{
    Canvas picture = ItemPicture(60);
    for (const float x : {0.25f, 0.75f})
        IsoPost(picture, {x, 0.5f, 0}, 0.05f, 14, palette::kDarkWood);
    const Point top = Project(picture, {0.5f, 0.5f, 15});
    const Rect cork{top.x - 18, top.y - 30, top.x + 18, top.y};
    picture.Fill(Inset(cork, -2), palette::kDarkWood);
    picture.Fill(cork, kCork);
    constexpr Rect kNotes[] = {{-15, -27, -3, -15}, {1, -26, 14, -12}, {-10, -12, 3, -3}};
    for (const Rect& note : kNotes) {
        const Rect at = note.moved({top.x, top.y});
        picture.Fill(at, palette::kPlaster);
        picture.Set({at.centre().x, at.top + 1}, palette::kRed);
    }
    return picture;
}

void AddMarketItems(DataSet& set)
{
    using namespace market;
    set.AddItem(BoardGraphic,
                {.name = "bulletin board", .flags = TileFlag::ArticleA | TileFlag::Container, .height = 16},
                BoardItem());
    set.AddItemInfo(MessageGraphic, {.name = "message", .flags = TileFlag::ArticleA});
    set.AddItemInfo(StockGraphic, {.name = "stock", .flags = TileFlag::Container});
}

void AddCommerceWindows(DataSet& set)
{
    AddMarketItems(set);
    set.AddGump(2170, Board());
    AddHeaderArt(set);
    AddShopArt(set);
    AddMessageArt(set);
    set.AddGump(55, Button({16, 16}, "+", ButtonState::Normal, palette::kWood));
    set.AddGump(56, Button({16, 16}, "–", ButtonState::Normal, palette::kWood));
    set.AddGump(2088, Button({16, 18}, "≡", ButtonState::Normal, palette::kWood)); // the skills window's thumb too
}

const Contribution kCommerceWindows("commerce_windows", AddCommerceWindows);

} // namespace
} // namespace sample
