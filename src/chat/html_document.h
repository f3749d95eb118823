// A page in the small kind of HTML that the game's views show: styled runs of text and links parsed from 16-bit
// text, laid out in lines of the Unicode fonts, drawn into a bitmap, and asked which link or character lies at a point.
// It works on spans of text and pixels and knows no window.
#pragma once

#include "app/core/geometry.h"
#include "render/bitmap.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the owner asks of the document; its other bits are not the document's.
namespace HTMLFlag {
enum : int {
    NoLineBreaks = 0x0001, // line-break characters do not start lines, and nothing wraps
    NoCaret = 0x0002,
    NoWrap = 0x0008,
    Ellipsis = 0x0010, // nothing wraps, and text that reaches the right edge ends in three dots
    NoTags = 0x0020,
    NoLinks = 0x0040,
    Shrink = 0x0100, // a run that does not fit on a line takes a smaller font
    FirstRunOnly = 0x0400,
    AllBold = 0x0800,
    AllItalic = 0x1000,
};
} // namespace HTMLFlag

// Style bits that the parser gives a run, beside those of UnicodeSetStyle.
namespace HTMLStyle {
enum : int {
    Small = 0x0002,
    Big = 0x0004,
    Italic = 0x0008,
    Bold = 0x0010,
    Underline = 0x0020,
    Emphasis = 0x0040,
    Strong = 0x0080,
    H1 = 0x0100, // H2 to H6 follow, a bit each
    Headings = 0x3F00,
    AlignRight = 0x4000,
    Centred = 0x8000,
    Link = 0x10000,
};
} // namespace HTMLStyle

constexpr int kHTMLLineHeight = 18;
constexpr int kMaxHTMLRuns = 2000;
constexpr int kMaxHTMLLinks = 500;
constexpr int kMaxHTMLTitle = 255;
constexpr int kMaxHTMLLinkRects = 50;
constexpr int kDefaultTextColour = -1; // a run without a colour of its own

struct HTMLRun {
    std::u16string text;
    int colour = kDefaultTextColour;
    int style = 0;
    int link = -1;
    int indent = 0; // added before every line that starts in this run
};

struct HTMLLink {
    std::u16string name;
    std::u16string address;
    bool internal = false;
    bool visited = false;
    int firstY = -1;         // where its first run was last drawn, in document pixels
    std::vector<Rect> rects; // hit rectangles of the last draw
};

// What a click on a link asks of the owner.
struct HTMLLinkHit {
    enum Kind { None, Outside, Internal, Anchor } kind = None;
    int anchorY = 0;
};

struct HTMLMargins {
    int top = 0;
    int right = 0;
    int bottom = 0;
    int left = 0;
};

class CHTMLDocument {
public:
    CHTMLDocument(std::u16string_view text, int flags, int textColour);

    void Clear();

    // The characters from first up to end. False when there are already kMaxHTMLRuns.
    bool AddRun(std::u16string_view text, int style, int colour, int link, int indent);

    // The laid-out height. Without a clip rectangle the whole bitmap is used.
    int Draw(PixelView pixels, std::optional<Rect> clip, int scroll, int selectionStart, int selectionEnd, bool fill);

    // Empties the address and fills it for an outside or internal link. Marks the link visited and enters it into
    // the browser history.
    HTMLLinkHit GetLinkAt(Point at, std::u16string& address);

    // For an editable view of one run: the character whose cell holds the point (-1 above the text), and the point
    // where a character would be drawn.
    int CharIndexAt(Point at, const Rect& clip, int scroll) const;
    std::optional<Point> CharPosition(int index, const Rect& clip, int scroll) const;

    // Measuring, with the run's style selected by the caller.
    bool RunFits(int run, int style, int width) const;
    int EllipsisWidth(int run, int position) const;
    int WordWidth(int run, int position) const;
    int LineStart(int run, int position, int available) const;

    const std::vector<HTMLRun>& runs() const { return runs_; }
    std::vector<HTMLRun>& runs() { return runs_; }
    const std::vector<HTMLLink>& links() const { return links_; }
    const std::u16string& title() const { return title_; }
    int flags() const { return flags_; }
    void SetFlags(int flags) { flags_ = flags; }

    // Whether words may wrap at the right edge.
    bool WrapAllowed() const;

    HTMLMargins margins;
    int textColour;
    int backgroundColour = 0;
    int linkColour = 0x001F;
    int visitedColour = 0x7C00;

private:
    friend class HTMLParser;
    friend class HTMLPainter;

    int flags_;
    std::u16string title_ = u"ZORLAN ONLINE";
    std::vector<HTMLRun> runs_;
    std::vector<HTMLLink> links_;
};

// The time record of a mail date, with the fields of the C library's broken-down time.
struct MailTime {
    int second = 0;
    int minute = 0;
    int hour = 0;
    int day = 0;
    int month = 0; // 0-11
    int year = 0;  // since 1900
    int weekday = 0;
    int yearDay = 0;
    int daylight = 0;
};

// 0, or -1 for no text, -2 for a date that cannot be read, -3 and -4 when the time cannot be converted.
int ParseMailDate(MailTime& time, std::u16string_view text);

// The text from the opening character to its partner on the first line, at most size - 1 characters.
std::u16string ExtractBracketToken(std::u16string_view text, char16_t opening, int size);
