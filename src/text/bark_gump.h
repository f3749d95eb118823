// Overhead text: what stands over a world object for a while, and the system lines in the game area's corner.
//
// A text with an owner heads the owner's chain, newest at the bottom, and follows the owner on the screen; one
// without heads the chain of system lines. Each is drawn once into its own frame and lives for a time that grows with
// its number of lines. Every one of them is also written to the journal, even one that is never shown.
#pragma once

#include "app/core/live_object.h"
#include "app/core/types.h"
#include "shared/base/gumps.h"
#include "text/translation.h"

#include <string>
#include <string_view>

class CBarkGump;
class CObj;

// The hue in which text over a mobile or corpse shows that it can be clicked.
constexpr Hue kBarkHoverHue = 53;

class CBarkGump : public CGump {
public:
    // Use ShowBark and its siblings: they leave out a text over an item in a closed container.
    CBarkGump(CObj* pOwner, std::string_view text, Hue hue, int font, CGump* pAttachedTo, bool persistent);
    ~CBarkGump() override;

    virtual void DrawText(Hue hue);

    void Draw(const Rect& clip) override;
    bool HitTest(Point at) const override { return bounds().contains(at); }
    void HandleLButtonDown(Point at) override;
    void HandleLButtonUp(Point at) override;
    void HandleRButtonUp(Point at) override;
    void HandleMouseMove(Point at) override;
    void HandleMouseMoveAway() override;
    void HandleMouseTick() override;
    bool IsGameAreaRelative() const override;
    bool IsClosable() const override { return false; }
    bool IsBarkGump() const override { return true; }

    void UpdatePosition();
    void FitChain();
    bool IsPersistent() const { return persistent_; }
    void OnSingleClick();

    CObj* ownerObject() const;
    CBarkGump* older() const { return older_; }
    CBarkGump* newer() const { return newer_; }
    uint32_t duration() const { return duration_; }
    uint32_t startTime() const { return start_; }
    int font() const { return font_; }
    Hue hue() const { return hue_; }
    virtual bool isUnicode() const { return false; }
    virtual std::u16string wideText() const;
    // The code of the text's language; a single-byte text is in the player's.
    virtual std::string_view language() const;

    Weak<CGump> attachedTo;
    // Who said it, as its journal line names them; the translation that a click asks for goes under the same name.
    LanguageTranslationServer::Speaker speaker;

    // Set while a chain is trimmed or world objects go: the rest of the chain stays where it stands.
    static inline bool sLeaveChain = false;

protected:
    // For the 16-bit text: chains and places the text once the subclass has measured it.
    struct Deferred {};
    CBarkGump(Deferred, CObj* pOwner, Hue hue, int font, CGump* pAttachedTo);
    void Place(Size measured);
    void Render(Hue hue);

    Hue hue_ = 0;
    int font_ = 0;

private:
    void Link();
    Rect Area() const;
    Point FirstPoint() const;
    bool IsPickable() const;

    std::string text_;
    CBarkGump* older_ = nullptr;
    CBarkGump* newer_ = nullptr;
    Point anchor_;
    Point ownerPoint_;
    uint32_t start_ = 0;
    uint32_t duration_ = 0;
    bool persistent_ = false;
    bool label_ = false; // a name shown for a click
    bool pressed_ = false;
    bool held_ = false;
    int clickState_ = 0;
    uint32_t pressTime_ = 0;
    Point clickPoint_;
};

class CUnicodeBarkGump : public CBarkGump {
public:
    CUnicodeBarkGump(CObj* pOwner, std::u16string_view text, Hue hue, int font, const char* pLanguage,
                     CGump* pAttachedTo);

    void DrawText(Hue hue) override;
    bool isUnicode() const override { return true; }
    std::u16string wideText() const override { return text_; }
    std::string_view language() const override { return language_; }

private:
    std::u16string text_;
    char language_[4] = {};
};

// Whether a text in front of it overlaps it; touching edges do not count.
bool IsCovered(const CGump& bark);

// The head of the chain of system lines.
CBarkGump* SystemBarks();

CGump* OpenOwnerlessBark(std::string_view text, Hue hue, int font);

// The window that the text floats over and moves with; null for text over the world.
CGump* BarkAttachedGump(const CGump& bark);

// Who or what speaks; it may be null.
CObj* BarkOwnerObject(const CGump& bark);

// Whether more than its lifetime has passed since it appeared.
bool IsBarkExpired(const CGump& bark);

// If it heads its owner's chain, places each text of the chain over the owner again and lays the chain out.
void RepositionBarkChain(CGump& bark);

// The journal line alone, behind the speaker's name or "You see: " when one is set: for a text with nothing left to
// stand over.
void JournalUnicodeText(std::u16string_view text, Hue hue);

// The new text becomes the head of its owner's chain. Null when it is not shown: it speaks for an item in a container
// whose window is closed. The journal has its line either way.
CBarkGump* ShowBark(CObj* pOwner, std::string_view text, Hue hue, int font, CGump* pAttachedTo, bool persistent);
CBarkGump* ShowUnicodeBark(CObj* pOwner, std::u16string_view text, Hue hue, int font, const char* pLanguage,
                           CGump* pAttachedTo);

// A translation that has come back: it stands over the object with that serial, if it is still there.
void OnBarkTranslated(Serial serial, std::u16string_view translated);

// The callback of a request to translate what an object says: the request's value is the object's serial.
void BarkTranslationDone(void* pUserData, int32_t value, std::u16string_view prefix, std::u16string_view text);

CBarkGump* OlderBark(const CBarkGump& bark);
bool IsPersistentBark(const CBarkGump& bark);

// Leaves the rest of its chain where it stands.
void DeleteBark(CBarkGump& bark);

// Puts the object's texts over it again, and stacks them.
void RepositionBarksOf(CObj& owner);

// All that is needed to show a text again.
struct BarkCopy {
    std::u16string text;
    bool unicode = false;
    Hue hue = 0;
    int font = 0;
    std::string language; // of a Unicode text
    Weak<CGump> attachedTo;
};

BarkCopy CopyBark(const CBarkGump& bark);
void ShowBarkAgain(CObj& owner, const BarkCopy& bark);
