/*
 * Edits the text of a book as pages of short lines around one shared caret. Key is the way in: it
 * brings the caret back into range, then hands the code to an edit or a caret move. An edit
 * changes a line or joins two, and WrapFrom, PushOverflow or PullUp then carries the effect down
 * the page and over to later pages. Nothing records why a line ended, so a break made with Enter
 * and one made by wrapping are the same afterwards.
 */
#include "windows/items/book_text.h"

#include "shared/base/gumps.h"
#include "text/font_manager.h"
#include "text/font_text.h"

#include <algorithm>
#include <tuple>
#include <utility>

std::string_view BookPage::line(int index) const
{
    return index >= 0 && index < lineCount() ? std::string_view(lines[static_cast<size_t>(index)]) : std::string_view{};
}

// The capacity is held between 1 and kMaxPageLines, so capacity_ - 1 is a valid line number. A
// line height of 20 gives 178 / 20 = 8 lines, a height of 5 would give 35 and is cut to 20, and a
// height of 0 or less gives 20 without dividing.
BookText::BookText(int pageCount, int lineHeight)
    : pages_(static_cast<size_t>(std::max(pageCount, 0))),
      capacity_(lineHeight > 0 ? std::clamp(kBookPageHeight / lineHeight, 1, kMaxPageLines) : kMaxPageLines)
{}

// The cut is to kMaxPageLines, not to the capacity of one book, which a static method cannot know,
// so a page may hold more lines than Fits allows. The changed mark is left as it was.
void BookText::Fill(BookPage& page, std::vector<std::string> lines)
{
    if (lines.size() > kMaxPageLines)
        lines.resize(kMaxPageLines);
    for (std::string& line : lines)
        line = line.substr(0, kMaxBookLineLength);
    page.lines = std::move(lines);
}

void BookText::PlaceCaret(int pageNumber, int line, int offset)
{
    const BookPage& text = page(pageNumber);
    line = std::clamp(line, 0, text.lineCount());
    if (text.lineCount() == 1 && text.lines[0].empty())
        line = 0;
    if (!Fits(line + 1))
        line = capacity_ - 1;
    caret = {.page = pageNumber, .line = line};
    caret.column = FontManager::GetCharIndexAtX(kBookFont, text.line(line), offset);
    ClampColumn();
}

void BookText::ClampColumn()
{
    caret.column = std::clamp(caret.column, 0, static_cast<int>(CaretPage().line(caret.line).size()));
}

// A page that holds nothing but one empty line holds no line at all.
void BookText::DropEmptyOnlyLine(BookPage& text)
{
    if (text.lineCount() == 1 && text.lines[0].empty())
        text.lines.clear();
}

bool BookText::Key(int code)
{
    if (caret.page < 1 || caret.page > pageCount())
        return false;
    // The server may have changed the caret's page since it was placed.
    caret.line = std::clamp(caret.line, 0, std::min(CaretPage().lineCount(), capacity_ - 1));
    // The edits below rely on this: Enter cuts with substr at the column, which throws past the
    // end of the line.
    ClampColumn();
    switch (code) {
    case GumpKey::Delete:
        // Delete is a step to the right and a Backspace from there, so at the end of a line it
        // joins the next one, and where MoveRight cannot go it erases nothing.
        return MoveRight() && (Backspace(), true);
    case GumpKey::Home:
        return std::exchange(caret.column, 0) != 0;
    case GumpKey::End: {
        const int end = static_cast<int>(CaretPage().line(caret.line).size());
        return std::exchange(caret.column, end) != end;
    }
    case GumpKey::Left:
        return MoveLeft();
    case GumpKey::Right:
        return MoveRight();
    case GumpKey::Up:
        return MoveUp();
    case GumpKey::Down:
        return MoveDown();
    case GumpKey::PageUp:
        return MovePageUp();
    case GumpKey::PageDown:
        return MovePageDown();
    case GumpKey::Backspace:
        return Backspace();
    case GumpKey::Enter:
        return Enter();
    default:
        return code > 0 && code < 256 && Insert(static_cast<char>(code));
    }
}

bool BookText::Insert(char character)
{
    BookPage& text = CaretPage();
    if (!FontManager::HasChar(kBookFont, CharacterCode(character)) ||
        text.line(caret.line).size() >= kMaxBookLineLength)
        return false;
    if (caret.line == text.lineCount())
        text.lines.emplace_back();
    std::string& line = text.lines[static_cast<size_t>(caret.line)];
    line.insert(static_cast<size_t>(std::min<int>(caret.column, static_cast<int>(line.size()))), 1, character);
    ++caret.column;
    text.changed = true;
    // The column has already moved past the new character, so if that character wraps to the next
    // line the caret goes with it.
    WrapFrom(caret.page, caret.line);
    return true;
}

// The caret's line is split at the caret; the lines that no longer fit go on to the next page.
bool BookText::Enter()
{
    const int pageNumber = caret.page;
    BookPage& text = CaretPage();
    const size_t at = static_cast<size_t>(caret.line);
    if (caret.line == text.lineCount()) {
        text.lines.emplace_back();
    } else {
        std::string& line = text.lines[at];
        text.lines.insert(text.lines.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                          line.substr(static_cast<size_t>(caret.column)));
        // The insert may have moved the strings, so the line is looked up again by its index. At
        // column 4, "one two" becomes "one " and "two".
        text.lines[at].resize(static_cast<size_t>(caret.column));
    }
    text.changed = true;
    PushOverflow(pageNumber);

    const int next = caret.line + 1;
    if (Fits(next + 1))
        caret = {.page = pageNumber, .line = next};
    else if (!IsLast(pageNumber))
        caret = {.page = pageNumber + 1};
    else
        caret = {.page = pageNumber, .line = std::min(capacity_ - 1, page(pageNumber).lineCount())};
    return true;
}

bool BookText::Backspace()
{
    BookPage& text = CaretPage();
    if (caret.column > 0 && caret.line < text.lineCount()) {
        std::string& line = text.lines[static_cast<size_t>(caret.line)];
        // Erasing inside a line leaves the line breaks as they are; no words are drawn up from the
        // line below.
        line.erase(static_cast<size_t>(--caret.column), 1);
        DropEmptyOnlyLine(text);
        text.changed = true;
        return true;
    }
    if (caret.line > 0)
        return JoinWithLineAbove();
    if (caret.page == 1)
        return false;
    return JoinWithPageBefore();
}

bool BookText::JoinWithLineAbove()
{
    const int pageNumber = caret.page;
    BookPage& text = CaretPage();
    const size_t above = static_cast<size_t>(caret.line - 1);
    const int oldLength = static_cast<int>(text.lines[above].size());
    if (caret.line < text.lineCount()) {
        std::string joined = text.lines[above] + text.lines[above + 1];
        const Split split = FindSplit(joined);
        // What fits of the joined text stays above. A rest replaces the caret's line and is
        // wrapped on; without a rest that line is removed.
        text.lines[above] = joined.substr(0, split.tailStart);
        if (split.tailStart < joined.size()) {
            text.lines[above + 1] = joined.substr(split.tailStart);
            WrapFrom(pageNumber, caret.line);
        } else {
            PullUp(pageNumber, caret.line);
        }
        text.changed = true;
    }
    // Wrapping has not moved the caret, which stood at column 0, in front of any split. The old
    // length is where the two texts meet.
    caret = {.page = pageNumber, .line = caret.line - 1, .column = oldLength};
    ClampColumn();
    DropEmptyOnlyLine(page(pageNumber));
    return true;
}

// The first line of the caret's page is joined to the last line of the page before it.
bool BookText::JoinWithPageBefore()
{
    const int pageNumber = caret.page;
    BookPage& text = CaretPage();
    BookPage& before = page(pageNumber - 1);
    // A copy, since the page's first line is overwritten or removed further down.
    const std::string moved(text.line(0));
    if (before.lines.empty() && !moved.empty())
        before.lines.emplace_back();
    const int last = std::max(before.lineCount() - 1, 0);
    const int oldLength = static_cast<int>(before.line(last).size());
    if (before.lines.empty()) {
        if (!text.lines.empty())
            PullUp(pageNumber, 0);
    } else {
        std::string joined = before.lines.back() + moved;
        const Split split = FindSplit(joined);
        before.lines.back() = joined.substr(0, split.tailStart);
        before.changed = true;
        if (split.tailStart < joined.size()) {
            text.lines[0] = joined.substr(split.tailStart);
            WrapFrom(pageNumber, 0);
        } else if (!text.lines.empty()) {
            PullUp(pageNumber, 0);
        }
    }
    text.changed = true;
    DropEmptyOnlyLine(text);
    DropEmptyOnlyLine(before);
    // The page before may just have lost its one empty line, hence the limit on the line number.
    caret = {.page = pageNumber - 1, .line = std::min(last, before.lineCount()), .column = oldLength};
    ClampColumn();
    return true;
}

bool BookText::MoveLeft()
{
    if (caret.column > 0) {
        --caret.column;
        return true;
    }
    if (caret.line == 0)
        return false;
    --caret.line;
    caret.column = static_cast<int>(CaretPage().line(caret.line).size());
    return true;
}

bool BookText::MoveRight()
{
    const BookPage& text = CaretPage();
    if (caret.column < static_cast<int>(text.line(caret.line).size())) {
        ++caret.column;
        return true;
    }
    if (caret.line >= text.lineCount() || !Fits(caret.line + 2))
        return false;
    caret = {.page = caret.page, .line = caret.line + 1};
    return true;
}

// Left pages have even numbers; page 1 is the right page of the title spread.
bool BookText::MoveUp()
{
    if (caret.line > 0) {
        --caret.line;
    } else if (caret.page % 2 == 1 && caret.page > 1) {
        const int lines = page(--caret.page).lineCount();
        caret.line = Fits(lines + 1) ? lines : lines - 1;
    } else {
        return false;
    }
    ClampColumn();
    return true;
}

bool BookText::MoveDown()
{
    const BookPage& text = CaretPage();
    const bool onLeft = caret.page % 2 == 0;
    if (caret.line < text.lineCount() && Fits(caret.line + 2))
        ++caret.line;
    else if (onLeft && !IsLast(caret.page))
        caret = {.page = caret.page + 1, .line = 0, .column = caret.column};
    else
        return false;
    ClampColumn();
    return true;
}

bool BookText::MovePageUp()
{
    if (caret.line > 0)
        caret.line = 0;
    else if (caret.page > 1)
        --caret.page;
    else
        return false;
    ClampColumn();
    return true;
}

bool BookText::MovePageDown()
{
    // This is -1 on an empty page, so the test below fails and the caret goes straight on to the
    // next page.
    const int lastLine = CaretPage().lineCount() - 1;
    if (caret.line < lastLine) {
        caret.line = lastLine;
    } else if (!IsLast(caret.page)) {
        ++caret.page;
        caret.line = std::min(caret.line, std::max(CaretPage().lineCount() - 1, 0));
    } else {
        return false;
    }
    ClampColumn();
    return true;
}

// The blank after the last word that fits stays on the line. A line is also split where it would pass its bytes.
BookText::Split BookText::FindSplit(std::string_view line) const
{
    // A negative last is taken as no break. For "one two" with a last of 2, the tail would start
    // at 3, but the blank there is skipped and the result is 4: "one " stays and "two" goes on.
    const WrapBreak found = FontManager::FindWrapBreak(kBookFont, line, kBookWrapWidth);
    size_t tailStart = line.size();
    if (found.last >= 0) {
        tailStart = static_cast<size_t>(found.last) + 1;
        if (tailStart < line.size() && line[tailStart] == ' ')
            ++tailStart;
    }
    return {.tailStart = std::min(tailStart, kMaxBookLineLength)};
}

void BookText::WrapFrom(int pageNumber, int line)
{
    while (pageNumber != 0)
        std::tie(pageNumber, line) = WrapLine(pageNumber, line);
}

std::pair<int, int> BookText::WrapLine(int pageNumber, int line)
{
    BookPage& text = page(pageNumber);
    // Marked before the width is tested, because text has just been put into this line; a next
    // page that receives a tail gets its mark this way.
    text.changed = true;
    std::string& current = text.lines[static_cast<size_t>(line)];
    const size_t tailStart = FindSplit(current).tailStart;
    if (tailStart >= current.size())
        return {0, 0};
    // The current line is finished with before one is added below it, as adding can move the
    // strings and leave the reference dangling.
    const std::string tail = current.substr(tailStart);
    current.resize(tailStart);
    // A caret exactly at the split goes with the tail: with a tail start of 4, column 4 becomes
    // column 0 of the next line and column 6 becomes column 2.
    const bool caretInTail =
        caret.page == pageNumber && caret.line == line && caret.column >= static_cast<int>(tailStart);
    const int caretInTailColumn = caret.column - static_cast<int>(tailStart);

    if (line == text.lineCount() - 1 && !Fits(text.lineCount() + 1)) {
        if (IsLast(pageNumber)) {
            if (caretInTail) // what overflows the last page is lost
                caret.column = static_cast<int>(tailStart) - 1;
            return {0, 0};
        }
        BookPage& next = page(pageNumber + 1);
        if (next.lines.empty())
            next.lines.emplace_back();
        next.lines[0].insert(0, tail);
        if (caretInTail)
            caret = {.page = pageNumber + 1, .line = 0, .column = caretInTailColumn};
        return {pageNumber + 1, 0};
    }
    if (line == text.lineCount() - 1)
        text.lines.emplace_back();
    // The tail goes in front of the text already in the next line, which is then wrapped in its
    // turn.
    text.lines[static_cast<size_t>(line) + 1].insert(0, tail);
    if (caretInTail)
        caret = {.page = pageNumber, .line = line + 1, .column = caretInTailColumn};
    return {pageNumber, line + 1};
}

// A page with more lines than it holds passes its last line to the top of the next page; the last page drops it.
void BookText::PushOverflow(int pageNumber)
{
    for (; pageNumber <= pageCount(); ++pageNumber) {
        BookPage& text = page(pageNumber);
        text.changed = true;
        if (Fits(text.lineCount()))
            return;
        std::string last = std::move(text.lines.back());
        text.lines.pop_back();
        if (IsLast(pageNumber))
            return;
        std::vector<std::string>& next = page(pageNumber + 1).lines;
        next.insert(next.begin(), std::move(last));
    }
}

// The line goes; a full page takes the first line of the next page in its place, and so on.
void BookText::PullUp(int pageNumber, int line)
{
    for (; pageNumber <= pageCount(); ++pageNumber, line = 0) {
        BookPage& text = page(pageNumber);
        text.changed = true;
        if (line >= text.lineCount())
            return;
        // Taken before the line is erased, since a page that was not full takes nothing from the
        // next.
        const bool full = !Fits(text.lineCount() + 1);
        text.lines.erase(text.lines.begin() + line);
        if (!full || IsLast(pageNumber) || page(pageNumber + 1).lines.empty())
            return;
        text.lines.push_back(page(pageNumber + 1).lines.front());
    }
}
