// The pages of a book and the caret of its editor: typing wraps a line into the next, and the next page, and
// erasing pulls the following lines back up. Pages count from 1; the caret stands on one of them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

constexpr int kBookFont = 4;
constexpr int kBookWrapWidth = 156;
constexpr int kBookPageHeight = 178; // of the lines that a page shows
constexpr int kMaxPageLines = 20;
constexpr size_t kMaxBookLineLength = 79; // a line is kept with its zero in 80 bytes

struct BookPage {
    std::vector<std::string> lines; // as many as are in use
    bool changed = false;

    int lineCount() const { return static_cast<int>(lines.size()); }
    // Empty past the last line.
    std::string_view line(int index) const;
};

struct BookCaret {
    int page = 1;
    int line = 0; // up to the line count: the empty line after the last
    int column = 0;

    bool operator==(const BookCaret&) const = default;
};

class BookText {
public:
    // A page holds as many lines of that height as its height takes, and never more than kMaxPageLines.
    BookText(int pageCount, int lineHeight);

    int pageCount() const { return static_cast<int>(pages_.size()); }
    int capacity() const { return capacity_; }
    BookPage& page(int number) { return pages_[static_cast<size_t>(number - 1)]; }
    const BookPage& page(int number) const { return pages_[static_cast<size_t>(number - 1)]; }
    std::vector<BookPage>& pages() { return pages_; }

    // A received page, cut to what a page holds.
    static void Fill(BookPage& page, std::vector<std::string> lines);

    // The caret at a line and pixel offset of a page, as a click puts it.
    void PlaceCaret(int pageNumber, int line, int offset);

    // A character, Enter, Backspace, Delete or a caret key. False when nothing changed, not even the caret.
    bool Key(int code);

    BookCaret caret;

private:
    struct Split {
        size_t tailStart = 0; // where the text that goes on the next line begins; the line's length when none does
    };

    BookPage& CaretPage() { return page(caret.page); }
    bool Fits(int lines) const { return lines <= capacity_; }
    bool IsLast(int pageNumber) const { return pageNumber == pageCount(); }
    void ClampColumn();
    void DropEmptyOnlyLine(BookPage& text);

    bool Insert(char character);
    bool Enter();
    bool Backspace();
    bool JoinWithLineAbove();
    bool JoinWithPageBefore();

    bool MoveLeft();
    bool MoveRight();
    bool MoveUp();
    bool MoveDown();
    bool MovePageUp();
    bool MovePageDown();

    Split FindSplit(std::string_view line) const;
    void WrapFrom(int pageNumber, int line);
    // Answers the line to wrap next, as a page and a line; page 0 when the line fitted.
    std::pair<int, int> WrapLine(int pageNumber, int line);
    void PushOverflow(int pageNumber);
    void PullUp(int pageNumber, int line);

    std::vector<BookPage> pages_;
    int capacity_;
};
