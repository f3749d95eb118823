// The entries of the options window's tabs: a label and an editor for one named option. Each item reads its option
// when it is made, edits a copy of its own, and writes the copy back only when the window applies.
#pragma once

#include "app/named_options.h"
#include "render/bitmap.h"
#include "text/unicode_font.h"
#include "text/unicode_string.h"

#include <string>
#include <vector>

class OptionsGump;

class OptionItem {
public:
    OptionItem(int tab, const CUnicodeString& label, const CUnicodeString& key, OptionsGump& owner);
    virtual ~OptionItem() = default;

    // Pixels it takes in the window.
    virtual int GetHeight() const = 0;
    // Into the window's picture, with its top at `top`.
    virtual void Draw(PixelView target, int top, const Rect& clip) const = 0;
    virtual void Apply() = 0;
    // A press at a window point, and every drag after it while this answers true.
    virtual bool HandleClick(Point at, int top) = 0;
    // Takes the option's default; tells the window when the value changed.
    virtual void SetToDefault() {}

    int tab;
    CUnicodeString label;
    CUnicodeString key;

protected:
    // Of the label wrapped to the width that every item measures with.
    int LabelHeight() const;
    void DrawLabel(PixelView target, Point at, int wrapWidth, const Rect& clip) const;
    void Changed();
    void Redraw() const;

    OptionsGump& owner;
};

class CheckboxOptionItem : public OptionItem {
public:
    CheckboxOptionItem(int tab, const CUnicodeString& label, const CUnicodeString& key, OptionsGump& owner);
    int GetHeight() const override;
    void Draw(PixelView target, int top, const Rect& clip) const override;
    void Apply() override;
    bool HandleClick(Point at, int top) override;
    void SetToDefault() override;

    bool value;
};

// A 5:5:5 colour, or a hue number. The hue picker answers through `choice`.
class ColorOptionItem : public OptionItem {
public:
    ColorOptionItem(int tab, const CUnicodeString& label, const CUnicodeString& key, OptionsGump& owner, bool isHue);
    ~ColorOptionItem() override;
    int GetHeight() const override;
    void Draw(PixelView target, int top, const Rect& clip) const override;
    void Apply() override;
    bool HandleClick(Point at, int top) override;
    void SetToDefault() override;

    ColorChoice choice;
};

class SliderOptionItem : public OptionItem {
public:
    SliderOptionItem(int tab, const CUnicodeString& label, const CUnicodeString& key, OptionsGump& owner, int minimum,
                     int maximum);
    int GetHeight() const override;
    void Draw(PixelView target, int top, const Rect& clip) const override;
    void Apply() override;
    bool HandleClick(Point at, int top) override;
    void SetToDefault() override;

    int value;
    int minimum;
    int maximum;
};

class UnifontOptionItem : public OptionItem {
public:
    UnifontOptionItem(int tab, const CUnicodeString& label, const CUnicodeString& key, OptionsGump& owner);
    int GetHeight() const override;
    void Draw(PixelView target, int top, const Rect& clip) const override;
    void Apply() override;
    bool HandleClick(Point at, int top) override;
    void SetToDefault() override;

    int font;
};

// The choices stand between the directive's first '[' and the next ']', separated by '|'.
class RadioOptionItem : public OptionItem {
public:
    static constexpr size_t kMaxChoices = 12;

    RadioOptionItem(int tab, const CUnicodeString& label, const CUnicodeString& key, OptionsGump& owner,
                    std::u16string_view directive);
    int GetHeight() const override;
    void Draw(PixelView target, int top, const Rect& clip) const override;
    void Apply() override;
    bool HandleClick(Point at, int top) override;
    void SetToDefault() override;

    std::string value;
    std::vector<std::string> choices;
};

// Only a label, which the fixed pages of the macro and filter tabs show.
class DummyOptionItem : public OptionItem {
public:
    using OptionItem::OptionItem;
    int GetHeight() const override { return 0; }
    void Draw(PixelView, int, const Rect&) const override {}
    void Apply() override {}
    bool HandleClick(Point, int) override { return false; }
};

// Every label and text of the window is drawn in this font, colour and spacing.
class OptionsTextScope {
public:
    static constexpr Pixel kColour = 0x0842;

    OptionsTextScope();
    ~OptionsTextScope();
    OptionsTextScope(const OptionsTextScope&) = delete;
    OptionsTextScope& operator=(const OptionsTextScope&) = delete;

private:
    UnicodeFontScope font_;
    bool antiAlias_;
};
