/*
 * Shows short texts over objects, or at the foot of the game window when they have no owner, and
 * keeps them stacked on the screen. Showing a text first writes its journal line, then creates a
 * window that puts itself at the head of its owner's chain, newest first, or of one shared chain
 * for ownerless texts. Placing it pushes the older texts up and removes the oldest when the stack
 * grows too tall. Destroying a text closes the gap in the chain. Clicks are sorted into single,
 * double and held ones, and a single click may request a translation, which comes back as a new
 * text.
 */
#include "text/bark_gump.h"

#include "app/core/exit_list.h"
#include "app/core/strings.h"
#include "net/handlers/targets.h"
#include "platform/clock.h"
#include "render/back_buffer.h"
#include "render/draw_manager.h"
#include "render/graphic_manager.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mapgump.h"
#include "shared/base/mouse.h"
#include "shared/base/objects.h"
#include "shared/base/settings.h"
#include "text/font_manager.h"
#include "text/language_manager.h"
#include "text/text_manager.h"
#include "text/translation.h"
#include "text/unicode_font.h"
#include "world/dynamic_obj.h"
#include "world/mobile.h"

#include <algorithm>

namespace {

constexpr int kOwnerWrapWidth = 200;
constexpr int kSystemWrapWidth = 320;
constexpr int kOverOwner = 4;       // pixels below the top of the owner's bounds
constexpr int kSystemLineRise = 45; // above the bottom of the game window
constexpr int kUnicodeSystemLineRise = 48;
constexpr int kPixelsPerTimedLine = 15;
constexpr uint32_t kBaseLifetime = 4000; // milliseconds, at a modifier of 100
constexpr Pixel kOutlineColour = 1;
constexpr int kUnicodeOutlineRoom = 2;

// The newest of the ownerless texts; older_ leads from it to the others.
CBarkGump* gSystemBarks = nullptr;

// Set while a text is made whose journal line begins "You see: ".
bool gMakingLabel = false;

void ClearFrame(PixelView target)
{
    for (int y = 0; y < target.height; ++y)
        std::fill_n(target.row(y), target.width, Pixel{0});
}

const CDynamicObj* ContainedItem(const CObj* pOwner)
{
    const CDynamicObj* pItem = AsDynamic(pOwner);
    return pItem && pItem->pContainer ? pItem : nullptr;
}

Point OwnerPoint(const CObj& owner)
{
    // From world to view coordinates: an owner with its centre at x 500 and its top at 400, in a
    // view whose corner is 300, 300, gives 200, 104.
    return {owner.bounds.centre().x - gViewLeft, owner.bounds.top - gViewTop + kOverOwner};
}

std::string JournalPrefixText()
{
    switch (gJournalPrefix) {
    case JournalPrefix::Speaker:
        return gJournalSpeaker.empty() ? "" : gJournalSpeaker + ": ";
    case JournalPrefix::YouSee:
        return "You see: ";
    default:
        return "";
    }
}

// The prefix is used once.
std::string TakeJournalPrefix()
{
    // The text is built before the clearing below, because it reads the speaker's name. Whoever
    // needs the prefix or the speaker later must copy them before the journal line is written.
    std::string prefix = JournalPrefixText();
    gJournalPrefix = JournalPrefix::None;
    gJournalSpeaker.clear();
    return prefix;
}

void JournalText(std::string_view text, Hue hue)
{
    TextManager::AddMessage(TakeJournalPrefix() + std::string(text), hue);
}

// A text for an item in a container shows only while the container's window is open.
bool CanShowOver(const CObj* pOwner)
{
    return !ContainedItem(pOwner) || CGumpManager::FindGumpDisplayingItem(pOwner);
}

CBarkGump* HeadOf(const CObj* pOwner)
{
    return pOwner ? pOwner->pBarks : gSystemBarks;
}

} // namespace

void JournalUnicodeText(std::u16string_view text, Hue hue)
{
    TextManager::AddUnicodeMessage(Widen(TakeJournalPrefix()) + std::u16string(text), hue);
}

CBarkGump::CBarkGump(CObj* pOwner, std::string_view text, Hue hue, int font, CGump* pAttachedTo, bool persistent)
    : CBarkGump(Deferred{}, pOwner, hue, font, pAttachedTo)
{
    typeLabel = "bark gump";
    text_ = text;
    persistent_ = persistent;
    const int wrapWidth = pOwner ? kOwnerWrapWidth : kSystemWrapWidth;
    const TextMetrics measured = FontManager::CalcInfoWrap(font, text_, wrapWidth);
    Place({measured.width, measured.height});
}

// Links the text into its chain but does not place it. Placing draws the text, and a virtual call
// made from here would not reach a derived class, so each constructor that has a text measures and
// places it itself.
CBarkGump::CBarkGump(Deferred, CObj* pOwner, Hue hue, int font, CGump* pAttachedTo)
    : attachedTo(pAttachedTo), hue_(hue), font_(font)
{
    owner = pOwner;
    helpTextId = kNoHelpText;
    label_ = gMakingLabel;
    Link();
}

CBarkGump::~CBarkGump()
{
    CObj* pOwner = ownerObject();
    // A text without a newer one is the head of its chain, so the head pointer has to move on to
    // the next older text.
    if (newer_)
        newer_->older_ = older_;
    else if (pOwner)
        pOwner->pBarks = older_;
    else
        gSystemBarks = older_;
    if (older_)
        older_->newer_ = newer_;
    // Unlinking is done in every case; only the moving of the remaining texts is left out.
    // DeleteBark sets sLeaveChain so that FitChain, which deletes texts while it walks the chain,
    // is not entered again from here.
    if (gTearingDown || sLeaveChain || !pOwner)
        return;
    RepositionBarksOf(*pOwner);
}

void CBarkGump::Link()
{
    CObj* pOwner = ownerObject();
    older_ = HeadOf(pOwner);
    if (older_)
        older_->newer_ = this;
    (pOwner ? pOwner->pBarks : gSystemBarks) = this;
}

CObj* CBarkGump::ownerObject() const
{
    // An owner that is not a CObj counts as no owner.
    CDrawItem* pItem = owner;
    return pItem && pItem->IsObj() ? static_cast<CObj*>(pItem) : nullptr;
}

std::u16string CBarkGump::wideText() const
{
    return Widen(text_);
}

std::string_view CBarkGump::language() const
{
    return LanguageManager::getUserLanguageCodeString();
}

// Right and bottom are the last pixels that a text may cover.
Rect CBarkGump::Area() const
{
    // A text for a contained item stands at the container's window, which may lie anywhere on the
    // screen, so the whole screen limits it. For a screen of 640 by 480 the result is 0, 0, 639,
    // 479.
    if (!IsGameAreaRelative())
        return {0, 0, gScreenWidth - 1, gScreenHeight - 1};
    return {0, 0, gGameplayWindowPixelWidth - 1, gGameplayWindowPixelHeight - 1};
}

bool CBarkGump::IsGameAreaRelative() const
{
    return !ContainedItem(ownerObject());
}

// Gives the point on which the text stands: the middle of its lower edge when it has an owner, its
// lower left corner otherwise. Place turns this into the upper left corner.
Point CBarkGump::FirstPoint() const
{
    const CObj* pOwner = ownerObject();
    if (!pOwner) {
        const int rise = isUnicode() ? kUnicodeSystemLineRise : kSystemLineRise;
        // In a game window 480 high, on a screen at least as high, a plain text has its lower edge
        // at 435 and a Unicode one at 432.
        return {0, std::min(gScreenHeight, gGameplayWindowPixelHeight) - rise};
    }
    if (ContainedItem(pOwner)) {
        const CGump* pWindow = CGumpManager::FindGumpDisplayingItem(pOwner);
        return pWindow ? pWindow->screenPosition() + pWindow->grab : Point{};
    }
    // What the player has just clicked on says its name where the click was.
    if (label_ && !pOwner->IsMobile() && !pOwner->IsCorpse() && GraphicManager::pMapGump)
        return GraphicManager::pMapGump->grab;
    return OwnerPoint(*pOwner);
}

void CBarkGump::Place(Size measured)
{
    size = measured;
    const Rect area = Area();
    Point at = FirstPoint();
    // UpdatePosition later moves the text by the distance from this point.
    if (const CObj* pOwner = ownerObject())
        ownerPoint_ = OwnerPoint(*pOwner);
    if (ownerObject())
        at.x -= size.width / 2;
    // anchor_ is where the text would stand without limits, and position is where it is shown. For
    // a point at x 20 and a width of 100 the anchor is -30 and the position 0. If the owner then
    // moves 40 to the right, the anchor becomes 10 and the text follows from there.
    anchor_ = {at.x, at.y - size.height};
    position.x = std::clamp(anchor_.x, 0, std::max(area.right - size.width, 0));
    position.y = anchor_.y > area.bottom ? area.bottom - size.height : anchor_.y;
    position.y = std::max(position.y, 0);
    Render(hue_);

    // The older texts make room by rising by the height of the new one.
    for (CBarkGump* pOlder = older_; pOlder; pOlder = pOlder->older_) {
        pOlder->anchor_.y -= size.height;
        pOlder->position.y =
            std::clamp(pOlder->position.y - size.height, 0, std::max(area.bottom + 1 - pOlder->size.height, 0));
    }
    // Comes after the push, as it judges the stack by the new anchors. It may delete older texts.
    FitChain();

    start_ = platform::TickCount();
    // With scaling on, a text 30 pixels high counts as 2 lines; at a modifier of 100 that gives
    // 200 * 4000 / 100 = 8000 milliseconds. With scaling off, the height does not matter and the
    // result is 4000. A negative modifier is raised to 0 before the cast, which would otherwise
    // make it a huge number.
    const int lines = size.height / kPixelsPerTimedLine;
    const int scaled = gScaleBarkTimes ? gBarkTimeModifier * lines : gBarkTimeModifier;
    duration_ = static_cast<uint32_t>(std::max(scaled, 0)) * kBaseLifetime / 100;
    AddToParent(nullptr);
}

// Creates the frame at the current size, which must be set before. A mere change of hue needs only
// DrawText, which paints over the same frame.
void CBarkGump::Render(Hue hue)
{
    CreateFrame(0, size, "bark frame0 pBMP");
    DrawText(hue);
}

void CBarkGump::DrawText(Hue hue)
{
    const PixelView target = frame(0);
    ClearFrame(target);
    FontManager::DrawstringBuf({0, 0}, {.font = font_, .hue = hue}, text_, {.width = size.width}, target,
                               target.bounds());
}

// Fits the whole chain into the area, first by dropping the oldest texts, then by moving the rest
// as one stack. Place and RepositionBarksOf both call it on the newest text.
void CBarkGump::FitChain()
{
    CBarkGump* pNewest = this;
    while (pNewest->newer_)
        pNewest = pNewest->newer_;
    CBarkGump* pOldest = this;
    int total = 0;
    for (CBarkGump* pBark = pNewest; pBark; pBark = pBark->older_) {
        total += pBark->size.height;
        pOldest = pBark;
    }
    const int maxY = Area().bottom;
    // With a limit of 479 and heights of 100, 200 and 200 from the newest on, the total of 500 is
    // too much; the oldest goes and 300 remain. The loop stops at this text, however tall, since
    // it must not delete the object it runs on.
    while (total > maxY && pOldest != this) {
        // Read before the deletion, after which the old text can no longer be asked.
        CBarkGump* pNext = pOldest->newer_;
        total -= pOldest->size.height;
        DeleteBark(*pOldest);
        pOldest = pNext;
    }
    if (pOldest->anchor_.y < 0) {
        // The oldest text has risen past the top, so the stack is laid out downwards from 0:
        // heights of 30 and 15 give y 0 and 30. The anchors are set too, so that later moves start
        // from this layout.
        int y = 0;
        for (CBarkGump* pBark = pOldest; pBark; pBark = pBark->newer_) {
            pBark->anchor_.y = pBark->position.y = y;
            y += pBark->size.height;
        }
    } else if (pNewest->anchor_.y + pNewest->size.height > maxY + 1) {
        // The newest text reaches below the area, so the stack is built upwards from the lower
        // edge: with maxY 479, heights of 30 and 15 from the newest on give y 450 and 435.
        int bottom = maxY + 1;
        for (CBarkGump* pBark = pNewest; pBark; pBark = pBark->older_) {
            pBark->anchor_.y = pBark->position.y = bottom - pBark->size.height;
            bottom = pBark->position.y;
        }
    }
}

void CBarkGump::UpdatePosition()
{
    // Ownerless texts and those over the player or a contained item keep their place.
    const CObj* pOwner = ownerObject();
    if (!pOwner || pOwner->IsPlayer() || ContainedItem(pOwner))
        return;
    const Point point = OwnerPoint(*pOwner);
    // Adding the owner's movement, rather than setting a new point, keeps the height that the text
    // has gained in the stack.
    anchor_ += point - ownerPoint_;
    ownerPoint_ = point;
    const Rect area = Area();
    position.x = std::clamp(anchor_.x, 0, std::max(area.right - size.width, 0));
    position.y = std::clamp(anchor_.y, 0, std::max(area.bottom - size.height, 0));
}

bool IsCovered(const CGump& bark)
{
    // Texts of other owners count as well, since the walk goes over the windows in front and not
    // over the chain.
    const Rect rect = bark.screenRect();
    for (const CGump* pFront = bark.previous(); pFront; pFront = pFront->previous()) {
        if (pFront->IsBarkGump() && pFront->visible && pFront->screenRect().overlaps(rect))
            return true;
    }
    return false;
}

void CBarkGump::Draw(const Rect& clip)
{
    if (!visible || !screenRect().overlaps(clip))
        return;
    // A text that another one overlaps is blended, so that both can be seen.
    DrawPixels(frame(0), clip, IsCovered(*this) ? PixelBlend50Transparent : PixelCopyTransparent);
}

bool CBarkGump::IsPickable() const
{
    const CObj* pOwner = ownerObject();
    // Decides whether the text stands for its owner under the mouse: only then does it light up,
    // pass on a double click or serve as a target.
    return pOwner && (pOwner->IsMobile() || pOwner->IsCorpse());
}

void CBarkGump::HandleMouseMove(Point at)
{
    CGump::HandleMouseMove(at);
    if (gFrontGump != this)
        BringToFront(true);
    if (IsPickable())
        DrawText(kBarkHoverHue);
}

void CBarkGump::HandleMouseMoveAway()
{
    CGump::HandleMouseMoveAway();
    if (IsPickable())
        DrawText(hue_);
}

void CBarkGump::HandleLButtonDown(Point at)
{
    clickPoint_ = at;
    pressed_ = true;
    // State 0 is no click, 1 a first press whose meaning is still open, and 2 a second press
    // before HandleMouseTick has settled the first.
    if (clickState_ == 1) {
        clickState_ = 2;
    } else {
        clickState_ = 1;
        pressTime_ = platform::TickCount();
    }
}

void CBarkGump::HandleMouseTick()
{
    // A single click is acted on only after the double-click time has passed without a second
    // press. If the button is still down by then, the press counts as held and its release does
    // nothing more than end it.
    if (clickState_ != 1 || platform::TickCount() - pressTime_ < platform::kDoubleClickTime)
        return;
    clickState_ = 0;
    if (pressed_)
        held_ = true;
    else
        OnSingleClick();
}

void CBarkGump::HandleLButtonUp(Point at)
{
    pressed_ = false;
    if (held_) {
        held_ = false;
        clickState_ = 0;
    } else if (clickState_ == 2) {
        clickState_ = 0;
        if (IsPickable()) {
            // The double click may lead to the deletion of this text. The weak pointer is then
            // null, and no member may be touched, so the base handler is skipped.
            const Weak<CGump> self = this;
            DoubleClickObject(ownerObject());
            if (!self)
                return;
        }
    }
    CGump::HandleLButtonUp(at);
}

void CBarkGump::HandleRButtonUp(Point at)
{
    // Has to come before the deletion, after which this object is gone.
    CGump::HandleRButtonUp(at);
    delete this;
}

// Picks the speaker while a target cursor is up, after asking when that may flag the player; either way a text in
// another language than the player's is also sent off to be translated, and the translation stands over the speaker
// when it comes, under the speaker's name in the journal.
void CBarkGump::OnSingleClick()
{
    if (IsPickable() && gTargeting && gTargetCallback) {
        CObj* pTarget = ownerObject();
        CMobile* pMobile = AsMobile(pTarget);
        // When AskBeforeTargeting returns true, the callback is not called here.
        if (!pMobile || !AskBeforeTargeting(*pMobile)) {
            // The callback may delete this text too, so the translation below goes on only if it
            // still exists.
            const Weak<CGump> self = this;
            gTargetCallback(pTarget);
            if (!self)
                return;
        }
    }
    if (!gClickTranslate || !LanguageTranslationServer::setTargetLanguageCode(language()))
        return;
    CObj* pOwner = ownerObject();
    const CDynamicObj* pSpeaker = AsDynamic(pOwner);
    // The serial, 0 for an owner that has none, comes back with the answer and is used to find the
    // speaker again, as the object may be gone by then.
    LanguageTranslationServer::requestTranslation({}, wideText(), BarkTranslationDone, pOwner,
                                                  static_cast<int32_t>(pSpeaker ? pSpeaker->serial : 0), speaker);
}

CUnicodeBarkGump::CUnicodeBarkGump(CObj* pOwner, std::u16string_view text, Hue hue, int font, const char* pLanguage,
                                   CGump* pAttachedTo)
    : CBarkGump(Deferred{}, pOwner, hue, font, pAttachedTo), text_(text)
{
    typeLabel = "unicode bark gump";
    const std::string_view language = pLanguage ? pLanguage : "enu";
    // The last element is left for the terminator, so a longer code is cut.
    language.substr(0, sizeof(language_) - 1).copy(language_, sizeof(language_) - 1);
    const int wrapWidth = pOwner ? kOwnerWrapWidth : kSystemWrapWidth;
    Size measured;
    {
        // Measuring must use the same font as DrawText, which selects gBarkFontNumber for itself;
        // the block ends the selection before Place draws.
        const UnicodeFontScope barkFont(gBarkFontNumber);
        measured = UnicodeCalcInfoWrap(text_, wrapWidth);
    }
    // One pixel on each side for the outline, which is why DrawText starts the text at 1, 1.
    Place({measured.width + kUnicodeOutlineRoom, measured.height + kUnicodeOutlineRoom});
}

void CUnicodeBarkGump::DrawText(Hue hue)
{
    const PixelView target = frame(0);
    // OutlineGlyphs fills only pixels that are 0, so the old glyphs and outline have to go first.
    ClearFrame(target);
    const UnicodeFontScope barkFont(gBarkFontNumber);
    UnicodeDrawStringWrap(target, target.width, text_, {1, 1}, UnicodeHueColor(hue), target.bounds(), false);
    OutlineGlyphs(target, kOutlineColour);
}

CBarkGump* SystemBarks()
{
    return gSystemBarks;
}

CGump* OpenOwnerlessBark(std::string_view text, Hue hue, int font)
{
    return ShowBark(nullptr, text, hue, font, nullptr, false);
}

CBarkGump* ShowBark(CObj* pOwner, std::string_view text, Hue hue, int font, CGump* pAttachedTo, bool persistent)
{
    // The label flag and the speaker are taken before JournalText, which clears both globals. The
    // journal gets its line even when the text cannot be shown and null is returned.
    const bool label = gJournalPrefix == JournalPrefix::YouSee;
    LanguageTranslationServer::Speaker speaker{gJournalSpeaker, gJournalPrefix};
    JournalText(text, hue);
    if (!CanShowOver(pOwner))
        return nullptr;
    // The constructor reads this flag while it runs, and FirstPoint needs it during placing, so it
    // must be set before the object is created. The former value is put back afterwards.
    const bool before = std::exchange(gMakingLabel, label);
    auto* pBark = new CBarkGump(pOwner, text, hue, font, pAttachedTo, persistent);
    pBark->speaker = std::move(speaker);
    gMakingLabel = before;
    return pBark;
}

CBarkGump* ShowUnicodeBark(CObj* pOwner, std::u16string_view text, Hue hue, int font, const char* pLanguage,
                           CGump* pAttachedTo)
{
    const bool label = gJournalPrefix == JournalPrefix::YouSee;
    LanguageTranslationServer::Speaker speaker{gJournalSpeaker, gJournalPrefix};
    JournalUnicodeText(text, hue);
    if (!CanShowOver(pOwner))
        return nullptr;
    const bool before = std::exchange(gMakingLabel, label);
    auto* pBark = new CUnicodeBarkGump(pOwner, text, hue, font, pLanguage, pAttachedTo);
    pBark->speaker = std::move(speaker);
    gMakingLabel = before;
    return pBark;
}

// Other windows may call themselves overhead text, so the kind alone does not tell.
static const CBarkGump* AsBark(const CGump& gump)
{
    return gump.IsBarkGump() ? dynamic_cast<const CBarkGump*>(&gump) : nullptr;
}

CGump* BarkAttachedGump(const CGump& bark)
{
    const CBarkGump* pBark = AsBark(bark);
    return pBark ? pBark->attachedTo.get() : nullptr;
}

CObj* BarkOwnerObject(const CGump& bark)
{
    const CBarkGump* pBark = AsBark(bark);
    return pBark ? pBark->ownerObject() : nullptr;
}

bool IsBarkExpired(const CGump& bark)
{
    const CBarkGump* pBark = AsBark(bark);
    // A window of another kind never counts as expired. Persistence is not looked at here;
    // IsPersistentBark tells it.
    return pBark && platform::TickCount() - pBark->startTime() > pBark->duration();
}

void RepositionBarkChain(CGump& bark)
{
    const CBarkGump* pBark = AsBark(bark);
    CObj* pOwner = pBark ? pBark->ownerObject() : nullptr;
    // Only the newest text moves the chain, so a caller that goes through all texts of an owner
    // does the work once.
    if (pOwner && pOwner->pBarks == pBark)
        RepositionBarksOf(*pOwner);
}

void OnBarkTranslated(Serial serial, std::u16string_view translated)
{
    // If the speaker no longer exists, the translation is dropped.
    if (CDynamicObj* pObject = CObjectManager::FindObject(serial))
        ShowUnicodeBark(pObject, translated, kBarkHoverHue, gBarkFontNumber,
                        std::string(LanguageManager::getUserLanguageCodeString()).c_str(), nullptr);
}

void BarkTranslationDone(void*, int32_t value, std::u16string_view prefix, std::u16string_view text)
{
    OnBarkTranslated(static_cast<Serial>(value), std::u16string(prefix) + std::u16string(text));
}

CBarkGump* OlderBark(const CBarkGump& bark)
{
    return bark.older();
}

bool IsPersistentBark(const CBarkGump& bark)
{
    return bark.IsPersistent();
}

void DeleteBark(CBarkGump& bark)
{
    // The destructor still unlinks the text but leaves its neighbours where they are. Restoring
    // the former value, rather than false, lets such calls nest.
    const bool before = std::exchange(CBarkGump::sLeaveChain, true);
    delete &bark;
    CBarkGump::sLeaveChain = before;
}

void RepositionBarksOf(CObj& owner)
{
    if (!owner.pBarks)
        return;
    // All anchors are brought up to date before FitChain compares them. It does not delete the
    // text it is called on, so the head stays valid.
    for (CBarkGump* pBark = owner.pBarks; pBark; pBark = pBark->older())
        pBark->UpdatePosition();
    owner.pBarks->FitChain();
}

BarkCopy CopyBark(const CBarkGump& bark)
{
    // Either kind is copied as wide text; ShowBarkAgain narrows it again for a plain one.
    return {.text = bark.wideText(),
            .unicode = bark.isUnicode(),
            .hue = bark.hue(),
            .font = bark.font(),
            .language = std::string(bark.isUnicode() ? bark.language() : std::string_view{}),
            .attachedTo = bark.attachedTo.get()};
}

void ShowBarkAgain(CObj& owner, const BarkCopy& bark)
{
    // The text is shown as a new one: it gets a fresh lifetime and another journal line, and it is
    // not persistent.
    if (bark.unicode)
        ShowUnicodeBark(&owner, bark.text, bark.hue, bark.font, bark.language.c_str(), bark.attachedTo.get());
    else
        ShowBark(&owner, Narrow(bark.text), bark.hue, bark.font, bark.attachedTo.get(), false);
}

// Neighbours are looked at in the order north, north-east, east, south-east, south, south-west, west, north-west.
void OutlineGlyphs(PixelView pixels, Pixel colour)
{
    constexpr Point kNeighbours[] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
    // The outermost rows and columns are left out so that all eight neighbours lie inside the
    // frame.
    for (int y = 1; y + 1 < pixels.height; ++y) {
        for (int x = 1; x + 1 < pixels.width; ++x) {
            const Pixel pixel = pixels.row(y)[x];
            // Outline pixels set earlier in this pass are met again here; without the second test
            // the outline would spread from them.
            if (pixel == 0 || pixel == colour)
                continue;
            for (const Point by : kNeighbours) {
                Pixel& neighbour = pixels.row(y + by.y)[x + by.x];
                if (neighbour == 0)
                    neighbour = colour;
            }
        }
    }
}
