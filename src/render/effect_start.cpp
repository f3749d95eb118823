// Starting effects as the server asks, recording them while a sequence is recorded, and the window manager's
// passes over all of them.
#include "app/core/exit_list.h"
#include "app/core/report.h"
#include "audio/sound_manager.h"
#include "render/effects.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/objects.h"
#include "world/mobile.h"

#include <cstring>
#include <optional>
#include <type_traits>

namespace {

// What a sequence keeps of an effect: its mobiles by serial, to be looked up again when it is played.
struct RecordedEffect {
    EffectRequest request;
    // Serial 0 stands for no mobile.
    Serial source = 0;
    Serial target = 0;
    bool hued = false;
};
// Events are stored and read back as raw bytes, which is only valid for trivially copyable types.
static_assert(std::is_trivially_copyable_v<RecordedEffect>);

struct RecordedAction {
    Serial mobile = 0;
    ActionRequest request;
};
static_assert(std::is_trivially_copyable_v<RecordedAction>);

struct RecordedSound {
    uint16_t id = 0;
    uint16_t x = 0;
    uint16_t y = 0;
    // Holds a signed height in unsigned bits: -5 is stored as 65531, and playing casts it through
    // int16_t to get -5 again.
    uint16_t z = 0;
};

template <class Data>
Data ReadEvent(const std::vector<uint8_t>& bytes)
{
    // Starts from default values, so a record shorter than the type leaves the remaining fields at
    // them; a longer one is cut off.
    Data data{};
    std::memcpy(&data, bytes.data(), std::min(bytes.size(), sizeof data));
    return data;
}

// The form that the request makes, or none for a kind that is ignored.
std::optional<CMissileGump::Form> FormOf(const EffectRequest& request)
{
    // A moving effect follows its target mobile if there is one and otherwise flies to the
    // location. Lightning and clinging effects are refused without a source mobile.
    switch (request.kind) {
    case EffectKind::Moving:
        return request.pTarget ? CMissileGump::Form::MovingToMobile : CMissileGump::Form::MovingToLocation;
    case EffectKind::Lightning:
        return request.pSource ? std::optional(CMissileGump::Form::Lightning) : std::nullopt;
    case EffectKind::Standing:
        return CMissileGump::Form::Standing;
    case EffectKind::Clinging:
        return request.pSource ? std::optional(CMissileGump::Form::Clinging) : std::nullopt;
    default:
        return std::nullopt;
    }
}

int EventTypeOf(const EffectRequest& request, bool hued)
{
    int type = SequenceEvent::Standing;
    switch (request.kind) {
    case EffectKind::Clinging:
        type = SequenceEvent::Clinging;
        break;
    case EffectKind::Lightning:
        type = SequenceEvent::Lightning;
        break;
    case EffectKind::Moving:
        type = request.pSource ? (request.pTarget ? SequenceEvent::MobileToMobile : SequenceEvent::MobileToLoc)
                               : (request.pTarget ? SequenceEvent::LocToMobile : SequenceEvent::LocToLoc);
        break;
    default:
        break;
    }
    // Hued types are the plain ones moved up by 9, so MobileToMobile, 6, becomes 15. That is the
    // last number before ActionToo at 16; another plain effect type would need room there.
    return hued ? type + SequenceEvent::FirstHued : type;
}

CMissileGump* MakeEffect(CMissileGump::Form form, const EffectRequest& request)
{
    auto* pEffect = new CMissileGump(form, request);
    pEffect->AddToParent(nullptr);
    return pEffect;
}

void StartEffect(EffectRequest request, bool hued)
{
    if (!hued)
        request.hue = request.renderMode = 0;
    // Decided before recording, so that a request which could not be shown never enters the
    // sequence.
    const std::optional<CMissileGump::Form> form = FormOf(request);
    if (!form)
        return;
    // Both are tested because gCurrentSequence can stay set after recording has ended.
    if (gSequencing && gCurrentSequence) {
        RecordedEffect recorded{.request = request,
                                .source = request.pSource ? request.pSource->serial : 0,
                                .target = request.pTarget ? request.pTarget->serial : 0,
                                .hued = hued};
        // The mobiles may be gone by the time the event is played, so only their serials are kept.
        recorded.request.pSource = recorded.request.pTarget = nullptr;
        gCurrentSequence->AddEvent(EventTypeOf(request, hued), &recorded, sizeof recorded);
        return;
    }
    MakeEffect(*form, request);
}

bool NeedsSource(int type)
{
    // Brings hued types back to their plain number, as with 15 - 9 = 6, so that one comparison
    // serves both.
    const int plain = type >= SequenceEvent::FirstHued ? type - SequenceEvent::FirstHued : type;
    return plain == SequenceEvent::Clinging || plain == SequenceEvent::Lightning ||
           plain == SequenceEvent::MobileToLoc || plain == SequenceEvent::MobileToMobile;
}

bool NeedsTarget(int type)
{
    const int plain = type >= SequenceEvent::FirstHued ? type - SequenceEvent::FirstHued : type;
    return plain == SequenceEvent::LocToMobile || plain == SequenceEvent::MobileToMobile;
}

} // namespace

void StartGraphicEffect(const EffectRequest& request)
{
    StartEffect(request, false);
}

void StartHuedGraphicEffect(const EffectRequest& request)
{
    StartEffect(request, true);
}

namespace {

CGump* StartMovingItemEffect(EffectRequest request, bool fromMobile, bool toMobile)
{
    request.kind = EffectKind::Moving;
    request.hue = request.renderMode = 0;
    // A mobile left in the request for an end that is a location is dropped, or it would steer the
    // effect. An end that should be a mobile but has none starts nothing, and the caller gets
    // null.
    if (!fromMobile)
        request.pSource = nullptr;
    if (!toMobile)
        request.pTarget = nullptr;
    if ((fromMobile && !request.pSource) || (toMobile && !request.pTarget))
        return nullptr;
    return MakeEffect(toMobile ? CMissileGump::Form::MovingToMobile : CMissileGump::Form::MovingToLocation, request);
}

} // namespace

CGump* StartMovingItemEffectLocToLoc(const EffectRequest& request)
{
    return StartMovingItemEffect(request, false, false);
}

CGump* StartMovingItemEffectLocToObj(const EffectRequest& request)
{
    return StartMovingItemEffect(request, false, true);
}

CGump* StartMovingItemEffectObjToLoc(const EffectRequest& request)
{
    return StartMovingItemEffect(request, true, false);
}

CGump* StartMovingItemEffectObjToObj(const EffectRequest& request)
{
    return StartMovingItemEffect(request, true, true);
}

void StartLightningAtPoint(Location at)
{
    // Made directly, because FormOf refuses lightning without a source mobile. For the same reason
    // it is never recorded.
    MakeEffect(CMissileGump::Form::Lightning, {.kind = EffectKind::Lightning, .source = at, .target = at});
}

void DeleteEffectsOf(CMobile& mobile)
{
    // Relies on the effect's destructor to take it off the mobile's list; the loop would not end
    // otherwise.
    while (mobile.pEffects)
        delete mobile.pEffects;
    // Effects that fly at the mobile are not found through its own list, so the top-level windows
    // are searched for their target.
    for (CGump* pGump : TopLevelGumps()) {
        if (pGump->IsMissileGump() && static_cast<CMissileGump*>(pGump)->targetMobile() == &mobile)
            delete pGump;
    }
}

void CGumpManager::DeleteMissileGumps()
{
    for (CGump* pGump : TopLevelGumps()) {
        if (pGump->IsMissileGump())
            delete pGump;
    }
}

void CGumpManager::ShiftMissileGumps(Point by)
{
    for (CGump* pGump : TopLevelGumps()) {
        if (pGump->IsMissileGump())
            static_cast<CMissileGump*>(pGump)->Shift(by);
    }
}

// Sequences

CSequence::CSequence()
{
    ZOReport::message("CSequence::CSequence(): begin.\n");
}

CSequence::~CSequence()
{
    // Another sequence may have become current meanwhile, and that one has to stay.
    if (gCurrentSequence == this)
        gCurrentSequence = nullptr;
    // Unlinked one by one, so that a long sequence does not free itself by deep recursion.
    while (pFirst_)
        pFirst_ = std::move(pFirst_->pNext);
}

void CSequence::AddEvent(int type, const void* pData, size_t size)
{
    auto pEvent = std::make_unique<Event>();
    pEvent->type = type;
    const auto* pBytes = static_cast<const uint8_t*>(pData);
    pEvent->data.assign(pBytes, pBytes + size);
    // The raw pointer is taken before ownership moves into the chain. Each event is owned by the
    // one before it, the first by pFirst_, and pLast_ merely points at the tail.
    Event* pAdded = pEvent.get();
    (pLast_ ? pLast_->pNext : pFirst_) = std::move(pEvent);
    pLast_ = pAdded;
}

void CSequence::Start(int repeatCount)
{
    // Kept in 8 bits. Counts 0 and 1 both play the events once, 3 plays them three times.
    repeatCount_ = static_cast<uint8_t>(repeatCount);
    pCurrent_ = pFirst_.get();
    // The sequence has to be allocated with new, and the caller must not touch it after Start,
    // which may already have deleted it.
    if (!pCurrent_) {
        delete this;
        return;
    }
    if (!PlayEvent(*pCurrent_))
        Next();
}

void CSequence::Next()
{
    // Nothing new starts while the client shuts down; the sequence only goes.
    if (gTearingDown) {
        delete this;
        return;
    }
    // Events that are over at once are played in this loop rather than by calling back.
    do {
        if (pCurrent_ && pCurrent_->pNext) {
            pCurrent_ = pCurrent_->pNext.get();
        } else {
            // Reached at the end of a pass. With a count of 2, the first pass leaves 1 and starts
            // over, and the second leaves 0 and deletes the sequence.
            if (repeatCount_ > 0)
                --repeatCount_;
            if (repeatCount_ == 0) {
                delete this;
                return;
            }
            pCurrent_ = pFirst_.get();
        }
    } while (!PlayEvent(*pCurrent_));
}

bool CSequence::PlayEvent(const Event& event)
{
    if (event.type == SequenceEvent::Sound) {
        const auto sound = ReadEvent<RecordedSound>(event.data);
        SoundManager::PlaySoundAt(sound.id, {sound.x, sound.y, static_cast<int16_t>(sound.z)}, 1.0f);
        // A sound does not hold up the sequence; the next event follows at once.
        return false;
    }
    if (event.type == SequenceEvent::Action || event.type == SequenceEvent::ActionToo) {
        const auto action = ReadEvent<RecordedAction>(event.data);
        CMobile* pMobile = FindMobile(action.mobile);
        if (!pMobile)
            return false;
        // Played, not recorded again by a recording that began meanwhile.
        const bool recording = std::exchange(gSequencing, false);
        pMobile->SetAnimation(action.request);
        gSequencing = recording;
        // If no action came of the request, none would end and call Next, so the sequence would
        // stall if this answered true.
        if (!pMobile->action.active)
            return false;
        pMobile->pSequence = this;
        return true;
    }
    auto recorded = ReadEvent<RecordedEffect>(event.data);
    EffectRequest& request = recorded.request;
    request.pSource = recorded.source ? FindMobile(recorded.source) : nullptr;
    request.pTarget = recorded.target ? FindMobile(recorded.target) : nullptr;
    // An event recorded with a mobile that it needs is skipped when that mobile is gone, rather
    // than played from or to a bare location.
    if ((NeedsSource(event.type) && !request.pSource) || (NeedsTarget(event.type) && !request.pTarget))
        return false;
    const std::optional<CMissileGump::Form> form = FormOf(request);
    if (!form)
        return false;
    // Linked so that the end of the effect advances the sequence.
    MakeEffect(*form, request)->pSequence = this;
    return true;
}

void RecordActionEvent(CMobile& mobile, const ActionRequest& request)
{
    // gSequencing is not looked at here, so a call made while it is off still adds to the current
    // sequence.
    if (!gCurrentSequence)
        return;
    const RecordedAction recorded{.mobile = mobile.serial, .request = request};
    gCurrentSequence->AddEvent(SequenceEvent::Action, &recorded, sizeof recorded);
}

void RecordSoundEvent(int soundId, Location at)
{
    if (!gCurrentSequence)
        return;
    // Coordinates and sound number are cut to 16 bits.
    const RecordedSound recorded{static_cast<uint16_t>(soundId), static_cast<uint16_t>(at.x),
                                 static_cast<uint16_t>(at.y), static_cast<uint16_t>(at.z)};
    gCurrentSequence->AddEvent(SequenceEvent::Sound, &recorded, sizeof recorded);
}

// The sequence may be deleted on return, so the reference must not be used afterwards.
void AdvanceSequence(CSequence& sequence)
{
    sequence.Next();
}
