// What the bitmap font code shares inside itself: a piece of text as the wrap walk sees it, and the measuring and
// drawing of one line of it.
#pragma once

#include "text/font_manager.h"

#include <string_view>

// A line of single-byte text, which may begin with spaces that are not in the text itself: continuation lines are
// indented that way without copying the text into a buffer of its own.
struct FontText {
    int spaces = 0;
    std::string_view text;

    FontText() = default;
    explicit FontText(std::string_view line, int indent = 0) : spaces(indent), text(line) {}

    int size() const { return spaces + static_cast<int>(text.size()); }
    bool empty() const { return size() == 0; }
    char operator[](int i) const { return i < spaces ? ' ' : text[static_cast<size_t>(i - spaces)]; }

    // Characters from `from` on, `count` of them at most.
    FontText Sub(int from, int count = 1 << 30) const;
};

// A character's code: the unsigned value of its byte, or its 16-bit value.
constexpr int CharacterCode(char c)
{
    return static_cast<unsigned char>(c);
}

constexpr int CharacterCode(char16_t c)
{
    return c;
}

// Cut to FontManager::kMaxWorkingText, telling the log under the caller's name when it was longer.
std::string_view CutToWorkingLength(std::string_view text, const char* pCaller);

// Zero for a font that is not loaded.
TextMetrics MeasureLine(int font, const FontText& line);

// Character by character from a point on the base line, stopping at the first that draws nothing.
void DrawLine(const CFont& font, Point at, Hue hue, const FontText& line, PixelView target, const Rect& clip);
