// Parsing: the head gives the title and the page's colours and margins, the body gives the runs and the links. Tags
// nest on a stack of their own, so no depth of nesting reaches the program's stack.

#include "chat/html_document.h"

#include "app/core/strings.h"
#include "text/unicode_font.h"
#include "text/unicode_string.h"

#include <algorithm>
#include <span>

namespace {

constexpr char16_t kLineBreak = u'\n';
constexpr size_t kNone = std::u16string_view::npos;
// ReadQuoted drops the characters past this count but still scans on to the closing quote.
constexpr int kMaxAttributeText = 256;
// Colours above this are read and then ignored, so the target keeps the colour it had.
constexpr int kMaxColour = 0x7FFF;
constexpr int kQuoteColour = 0x01E0;
constexpr int kQuoteIndent = 20;
// ApplyBaseFont sorts sizes into 1 to 3 for small, above 4 for big and 4 for neither, so these
// three need only fall in the right range.
constexpr int kBigFontSize = 7;
constexpr int kSmallFontSize = 1;
constexpr int kNormalFontSize = 4;

// Over the keyword's length only, ignoring the case of A-Z.
bool MatchesAt(std::u16string_view text, size_t at, std::u16string_view keyword)
{
    // The place is checked first because the subtraction is unsigned and would wrap if `at` lay
    // past the end. An empty keyword matches at any place up to the end, which ParseBody relies on
    // for its outermost level.
    if (at > text.size() || text.size() - at < keyword.size())
        return false;
    for (size_t i = 0; i < keyword.size(); ++i) {
        if (ToAsciiLower(text[at + i]) != ToAsciiLower(keyword[i]))
            return false;
    }
    return true;
}

size_t FindNoCase(std::u16string_view text, std::u16string_view keyword, size_t from = 0)
{
    for (size_t at = from; at < text.size(); ++at) {
        if (MatchesAt(text, at, keyword))
            return at;
    }
    return kNone;
}

// The letters, digits and '#' from a place: what a colour or a number can be read from.
size_t TokenEnd(std::u16string_view text, size_t at)
{
    const auto readable = [](char16_t c) { return c == u'#' || UnicodeIsDigit(c) || IsAsciiLetter(c); };
    // Gives back `at` itself when the character there is not readable, so callers must cope with
    // an empty token.
    while (at < text.size() && readable(text[at]))
        ++at;
    return at;
}

// Failure shows in `end`, not in `value`: ReadQuoted answers with value 0 and puts its result in a
// string.
struct Value {
    int value = -1;
    size_t end = kNone; // kNone: nothing could be read
};

// The first place after `from` where the reader can read something.
template <class Reader>
Value ReadAtFirstPlace(std::u16string_view text, size_t from, Reader read)
{
    // Each place is tried in turn, even inside a token that was refused. With a reader that wants
    // a leading digit, "=x12" is tried as "=", then "x12", then "12", which gives 12 and end 4.
    // The max hands the reader at least one character where no token starts. A negative result
    // from the reader means that nothing was read.
    for (size_t at = from; at < text.size(); ++at) {
        const size_t end = std::max(TokenEnd(text, at), at + 1);
        const int value = read(text.substr(at, end - at));
        if (value >= 0)
            return {value, end};
    }
    return {};
}

int ReadColour(std::u16string_view token)
{
    // A known colour name wins; anything else is tried as a number, whose negative result passes
    // on as a failure.
    const int named = UnicodeColorFromName(token);
    return named >= 0 ? named : UnicodeParseColor(token);
}

// Text between the next pair of double quotes; a backslash takes the next character as it is.
Value ReadQuoted(std::u16string_view text, size_t from, std::u16string& out)
{
    // Without an opening quote `out` is left untouched. For the text "a\"b" with its outer quotes,
    // the backslash is skipped, the inner quote is kept, and the end is 6, just past the closing
    // quote.
    const size_t open = text.find(u'"', from);
    if (open == kNone)
        return {};
    out.clear();
    size_t at = open + 1;
    for (; at < text.size() && text[at] != u'"'; ++at) {
        if (text[at] == u'\\' && at + 1 < text.size())
            ++at;
        if (static_cast<int>(out.size()) < kMaxAttributeText)
            out += text[at];
    }
    // A value with no closing quote runs to the end of the text, and the min keeps the end from
    // passing it.
    return {0, std::min(at + 1, text.size())};
}

// Compares the keywords at every place of the attributes; the handler reads what follows a keyword and answers where
// the scan goes on, so that a keyword inside a value or a longer keyword is not taken.
template <class Handler>
void ScanAttributes(std::u16string_view attributes, std::span<const std::u16string_view> keywords, Handler handle)
{
    // The scan is sure to move on only while the keywords are not empty and the handler never
    // answers with a place before `after`. VLINK, for example, is taken at its V and the scan
    // resumes behind it, so the LINK inside it is not seen.
    size_t at = 0;
    while (at < attributes.size()) {
        const auto match = std::find_if(keywords.begin(), keywords.end(),
                                        [&](std::u16string_view word) { return MatchesAt(attributes, at, word); });
        if (match == keywords.end()) {
            ++at;
            continue;
        }
        const size_t after = at + match->size();
        // kNone from the handler means that it read no value; the scan then goes on right behind
        // the keyword.
        const size_t resume = handle(static_cast<int>(match - keywords.begin()), after);
        at = resume == kNone ? after : resume;
    }
}

enum class Tag {
    BaseFont,
    Strong,
    Centre,
    Small,
    Big,
    Div,
    Quote,
    LineBreak,
    Emphasis,
    Heading,
    Bold,
    Italic,
    Underline,
    Paragraph,
    Link
};

// Open removes the `clear` bits before it adds the `set` bits, so a rule may list its own bit in
// both. The headings do this: H2 inside H1 drops all heading bits and then sets its own.
struct TagRule {
    std::u16string_view word;
    Tag tag;
    int set = 0;
    int clear = 0;
    bool breakBefore = false;
};

// In the order in which they are tried: a tag matches by its beginning, so "B" also takes what the others left.
constexpr TagRule kTags[] = {
    {u"BASEFONT", Tag::BaseFont},
    {u"STRONG", Tag::Strong, HTMLStyle::Strong, HTMLStyle::Emphasis},
    {u"CENTER", Tag::Centre, HTMLStyle::Centred, HTMLStyle::AlignRight, true},
    {u"SMALL", Tag::Small, HTMLStyle::Small, HTMLStyle::Big},
    {u"BIG", Tag::Big, HTMLStyle::Big, HTMLStyle::Small},
    {u"DIV", Tag::Div, 0, 0, true},
    {u"BQ", Tag::Quote, 0, 0, true},
    {u"BR", Tag::LineBreak},
    {u"EM", Tag::Emphasis, HTMLStyle::Emphasis, HTMLStyle::Strong},
    {u"H1", Tag::Heading, HTMLStyle::H1, HTMLStyle::Headings},
    {u"H2", Tag::Heading, HTMLStyle::H1 << 1, HTMLStyle::Headings},
    {u"H3", Tag::Heading, HTMLStyle::H1 << 2, HTMLStyle::Headings},
    {u"H4", Tag::Heading, HTMLStyle::H1 << 3, HTMLStyle::Headings},
    {u"H5", Tag::Heading, HTMLStyle::H1 << 4, HTMLStyle::Headings},
    {u"H6", Tag::Heading, HTMLStyle::H1 << 5, HTMLStyle::Headings},
    {u"B", Tag::Bold, HTMLStyle::Bold},
    {u"I", Tag::Italic, HTMLStyle::Italic},
    {u"U", Tag::Underline, HTMLStyle::Underline},
    {u"P", Tag::Paragraph, 0, 0, true},
    {u"A", Tag::Link},
};

// Closing tags whose '<' becomes a line break.
constexpr std::u16string_view kBlockEnds[] = {u"CENTER", u"DIV", u"P", u"BQ"};

// One entry of the nesting stack. An opening tag copies the level around it and changes the copy,
// so popping it brings back the style, colour, link and indent from before. `endTag` views a
// literal of kTags and stays valid however the text is edited; it is empty only in the outermost
// level.
struct Level {
    int style = 0;
    int colour = kDefaultTextColour;
    int link = -1;
    int indent = 0;
    std::u16string_view endTag;
};

} // namespace

// Fills one document, which must outlive the parser. ParseHead, when it is used, has to run before
// ParseBody because it trims the text down to the body. Both edit the caller's string, so it must
// be a copy that may be spoilt.
class HTMLParser {
public:
    explicit HTMLParser(CHTMLDocument& document) : document_(document) {}

    size_t ParseHead(std::u16string& text);
    void ParseBody(std::u16string& text);

private:
    void ReadBodyTag(std::u16string_view attributes);
    void Open(std::u16string& text, size_t at, size_t close);
    void ApplyBaseFont(std::u16string_view attributes, Level& level) const;
    bool OpenLink(std::u16string_view attributes, Level& level);
    // Needs at least one level on the stack. ParseBody sees to that by ending its walk as soon as
    // the last level is popped.
    void AddRun(std::u16string_view text)
    {
        const Level& level = levels_.back();
        document_.AddRun(text, level.style, level.colour, level.link, level.indent);
    }

    CHTMLDocument& document_;
    std::vector<Level> levels_;
    // The first character not yet handed to a run. Open moves it back by one to take in a line
    // break.
    size_t runStart_ = 0;
};

// Walks text by the rules that both parsers share, calling at each '<' that opens a tag.
template <class OnTag>
void WalkTags(std::u16string_view text, OnTag onTag)
{
    // Quotes and backslashes count in the plain text too: a '<' between double quotes or behind a
    // backslash opens no tag. The callback returns the place to go on from, and the text's size
    // ends the walk. It may overwrite characters but must not change the length of the string,
    // since `text` is a view of it.
    bool quoted = false;
    size_t at = 0;
    while (at < text.size()) {
        const char16_t c = text[at];
        if (c == u'\\') {
            // May step past the end after a final backslash; the loop condition allows for that.
            at += 2;
        } else if (c == u'"') {
            quoted = !quoted;
            ++at;
        } else if (c == u'<' && !quoted) {
            at = onTag(at);
        } else {
            ++at;
        }
    }
}

// Notes offsets during the walk and cuts the text only afterwards, so the view in WalkTags stays
// valid. Returns the place of the closing BODY tag in the uncut text, or the uncut length when
// there is none.
size_t HTMLParser::ParseHead(std::u16string& text)
{
    size_t titleStart = kNone;
    size_t bodyStart = kNone;
    size_t bodyEnd = kNone;
    size_t stopped = text.size();
    WalkTags(text, [&](size_t at) {
        const size_t close = text.find(u'>', at);
        if (close == kNone || bodyEnd != kNone)
            return stopped = text.size();
        // A closing TITLE counts only after an opening one; the title is cut at kMaxHTMLTitle
        // characters.
        if (MatchesAt(text, at + 1, u"/TITLE") && titleStart != kNone) {
            document_.title_ = text.substr(titleStart, std::min<size_t>(at - titleStart, kMaxHTMLTitle));
        } else if (MatchesAt(text, at + 1, u"/BODY")) {
            bodyEnd = stopped = at;
            return text.size();
        } else if (MatchesAt(text, at + 1, u"TITLE")) {
            titleStart = close + 1;
        } else if (MatchesAt(text, at + 1, u"BODY")) {
            // The 5 covers '<' and BODY. For "<BODY TEXT=5>" the '>' is at 12, so 7 characters
            // from 5 on are passed: " TEXT=5". The length cannot go negative, because the matched
            // letters hold no '>'.
            ReadBodyTag(std::u16string_view(text).substr(at + 5, close - at - 5));
            bodyStart = close + 1;
        }
        return close + 1;
    });
    // Both offsets belong to the uncut text, so the tail goes first; erasing the head first would
    // shift bodyEnd. "<BODY>ab</BODY>" has offsets 6 and 8 and leaves "ab". Without an opening
    // BODY tag the front of the text stays.
    if (bodyEnd != kNone)
        text.resize(bodyEnd);
    if (bodyStart != kNone)
        text.erase(0, std::min(bodyStart, text.size()));
    return stopped;
}

void HTMLParser::ReadBodyTag(std::u16string_view attributes)
{
    static constexpr std::u16string_view kWords[] = {u"TEXT",      u"BGCOLOR",      u"VLINK",      u"LINK",
                                                     u"TOPMARGIN", u"BOTTOMMARGIN", u"LEFTMARGIN", u"RIGHTMARGIN"};
    // Parallel to kWords: the index of a keyword picks its target. The four colours must stay
    // ahead of the margins, as kFirstMargin divides them.
    int* const pTargets[] = {&document_.textColour,   &document_.backgroundColour, &document_.visitedColour,
                             &document_.linkColour,   &document_.margins.top,      &document_.margins.bottom,
                             &document_.margins.left, &document_.margins.right};
    constexpr int kFirstMargin = 4;
    ScanAttributes(attributes, kWords, [&](int word, size_t after) {
        const Value value = word < kFirstMargin ? ReadAtFirstPlace(attributes, after, ReadColour)
                                                : ReadAtFirstPlace(attributes, after, UnicodeParseColor);
        // Only colours have an upper limit. One above it is passed over but not searched again,
        // since the scan still resumes behind it.
        if (value.end != kNone && (word >= kFirstMargin || value.value <= kMaxColour))
            *pTargets[word] = value.value;
        return value.end;
    });
}

// Cuts the text into runs at the tags. The text before a tag is added first, with the level that
// was in force there, and only then does the tag change the stack. Neighbouring tags give empty
// runs, which count towards kMaxHTMLRuns like the others.
void HTMLParser::ParseBody(std::u16string& text)
{
    levels_.assign(1, Level{});
    runStart_ = 0;
    bool ended = false;
    WalkTags(text, [&](size_t at) {
        const bool closing = at + 1 < text.size() && text[at + 1] == u'/';
        const bool blockEnd =
            closing && std::any_of(std::begin(kBlockEnds), std::end(kBlockEnds),
                                   [&](std::u16string_view word) { return MatchesAt(text, at + 2, word); });
        // The break takes the place of '<' and is counted into the run that ends here: "ab</P>"
        // gives "ab" with a line break. It happens whether or not the tag closes the current
        // level.
        if (blockEnd)
            text[at] = kLineBreak;
        AddRun(std::u16string_view(text).substr(runStart_, at + (blockEnd ? 1 : 0) - runStart_));
        const size_t close = text.find(u'>', at);
        // A tag without '>' ends the document: the text before it is already added, the rest is
        // dropped.
        if (close == kNone) {
            ended = true;
            return text.size();
        }
        runStart_ = close + 1;
        if (!closing) {
            Open(text, at, close);
        } else if (MatchesAt(text, at + 2, levels_.back().endTag)) {
            levels_.pop_back();
            if (levels_.empty()) {
                // The outermost level has an empty end tag: any closing tag that reaches it ends the document.
                ended = true;
                return text.size();
            }
        }
        return close + 1;
    });
    // The text after the last tag, with whatever level is still open; unclosed tags need no other
    // handling.
    if (!ended)
        AddRun(std::u16string_view(text).substr(std::min(runStart_, text.size())));
}

void HTMLParser::Open(std::u16string& text, size_t at, size_t close)
{
    const auto rule = std::find_if(std::begin(kTags), std::end(kTags),
                                   [&](const TagRule& entry) { return MatchesAt(text, at + 1, entry.word); });
    // An unknown tag vanishes from the text and pushes no level.
    if (rule == std::end(kTags))
        return;
    const std::u16string_view attributes =
        std::u16string_view(text).substr(at + 1 + rule->word.size(), close - at - 1 - rule->word.size());
    // The break overwrites '>' and the next run starts on it, so "a<BR>b" becomes "a" and a run of
    // the break followed by "b". For a block tag the break thus belongs to the new level.
    if (rule->tag == Tag::LineBreak || rule->breakBefore) {
        text[close] = kLineBreak;
        runStart_ = close;
    }
    // BR pushes no level, having no closing tag to pop it.
    if (rule->tag == Tag::LineBreak)
        return;

    Level level = levels_.back();
    level.endTag = rule->word;
    level.style = (level.style & ~rule->clear) | rule->set;
    switch (rule->tag) {
    case Tag::BaseFont:
        ApplyBaseFont(attributes, level);
        break;
    case Tag::Div:
    case Tag::Paragraph:
        if (const size_t align = FindNoCase(attributes, u"ALIGN"); align != kNone) {
            // Both bits go first, so an ALIGN with neither word after it also undoes an inherited
            // centring.
            level.style &= ~(HTMLStyle::Centred | HTMLStyle::AlignRight);
            if (FindNoCase(attributes, u"CENTER", align) != kNone)
                level.style |= HTMLStyle::Centred;
            else if (FindNoCase(attributes, u"RIGHT", align) != kNone)
                level.style |= HTMLStyle::AlignRight;
        }
        break;
    case Tag::Quote:
        level.colour = kQuoteColour;
        // Added to the inherited indent: a quote inside a quote stands at 40.
        level.indent += kQuoteIndent;
        break;
    case Tag::Link:
        // A refused link pushes no level, so its text keeps the look of the level around it.
        if (!OpenLink(attributes, level))
            return;
        break;
    default:
        break;
    }
    levels_.push_back(level);
}

void HTMLParser::ApplyBaseFont(std::u16string_view attributes, Level& level) const
{
    static constexpr std::u16string_view kWords[] = {u"SIZE", u"COLOR"};
    ScanAttributes(attributes, kWords, [&](int word, size_t after) {
        if (word == 1) {
            const Value colour = ReadAtFirstPlace(attributes, after, ReadColour);
            if (colour.end != kNone && colour.value <= kMaxColour)
                level.colour = colour.value;
            return colour.end;
        }
        const Value size = ReadAtFirstPlace(attributes, after, [](std::u16string_view token) {
            if (MatchesAt(token, 0, u"BIG"))
                return kBigFontSize;
            if (MatchesAt(token, 0, u"SMALL"))
                return kSmallFontSize;
            return !token.empty() && UnicodeIsDigit(token[0]) ? UnicodeAtoi(token) : -1;
        });
        // With nothing readable after SIZE the normal size is taken, which clears both size bits.
        // SIZE=2 inside big text turns Big off and Small on.
        const int points = size.end == kNone ? kNormalFontSize : size.value;
        level.style &= ~(HTMLStyle::Small | HTMLStyle::Big);
        if (points >= 1 && points <= 3)
            level.style |= HTMLStyle::Small;
        else if (points > kNormalFontSize)
            level.style |= HTMLStyle::Big;
        return size.end;
    });
}

bool HTMLParser::OpenLink(std::u16string_view attributes, Level& level)
{
    std::vector<HTMLLink>& links = document_.links_;
    // The link number is inherited from the level around, so a value of 0 or more means that a
    // link is already open; links do not nest.
    if ((document_.flags_ & HTMLFlag::NoLinks) || level.link >= 0 || links.size() >= kMaxHTMLLinks)
        return false;
    HTMLLink link;
    static constexpr std::u16string_view kWords[] = {u"INT", u"NAME", u"HREF"};
    ScanAttributes(attributes, kWords, [&](int word, size_t after) {
        // INT is a bare word with no value, so the scan goes on straight behind it.
        if (word == 0) {
            link.internal = true;
            return after;
        }
        return ReadQuoted(attributes, after, word == 1 ? link.name : link.address).end;
    });
    // A link with only a name still gets an entry and a number, but not the link style.
    if (!link.address.empty())
        level.style |= HTMLStyle::Link;
    // The number is the entry's index, so it must be taken before the push; the first link gets 0.
    level.link = static_cast<int>(links.size());
    links.push_back(std::move(link));
    return true;
}

// The parser overwrites characters, so it works on a copy that ends at the first null character.
// With NoTags the whole copy becomes a single run. With NoLinks the head is not read: title,
// colours and margins stay as they were constructed, and the text is not cut to the body.
CHTMLDocument::CHTMLDocument(std::u16string_view text, int flags, int defaultColour)
    : textColour(defaultColour), flags_(flags)
{
    std::u16string copy(text.substr(0, text.find(u'\0')));
    if (flags & HTMLFlag::NoTags) {
        AddRun(copy, 0, kDefaultTextColour, -1, 0);
        return;
    }
    HTMLParser parser(*this);
    if (!(flags & HTMLFlag::NoLinks))
        parser.ParseHead(copy);
    parser.ParseBody(copy);
}

// Leaves the title alone, and sets the text colour to 0 rather than to the value given at
// construction.
void CHTMLDocument::Clear()
{
    runs_.clear();
    links_.clear();
    margins = {};
    textColour = 0;
    backgroundColour = 0;
    linkColour = 0x001F;
    visitedColour = 0x7C00;
    flags_ = 0;
}

bool CHTMLDocument::AddRun(std::u16string_view text, int style, int colour, int link, int indent)
{
    // The parser does not look at the result, so runs beyond the limit are dropped while parsing
    // goes on.
    if (runs_.size() >= kMaxHTMLRuns)
        return false;
    // Bold wins when both flags are set.
    if (flags_ & HTMLFlag::AllBold)
        style |= HTMLStyle::Bold;
    else if (flags_ & HTMLFlag::AllItalic)
        style |= HTMLStyle::Italic;
    // HTMLRun holds colour before style, the reverse of the parameters; both are int, so a swap
    // would compile unnoticed.
    runs_.push_back({std::u16string(text), colour, style, link, indent});
    return true;
}
