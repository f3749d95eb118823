// The walk queue: requests and their sequence numbers, the server's answers, and the resynchronisation.

#include "world/walking.h"

#include "net/builders.h"
#include "net/client_sock.h"
#include "platform/clock.h"
#include "render/draw_manager.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mouse.h"
#include "shared/base/multcli_tick.h"
#include "shared/base/settings.h"
#include "text/text_manager.h"
#include "world/direction.h"
#include "world/map_manager.h"
#include "world/player.h"

#include <span>

namespace {

// Answers above this are not counted in the average.
constexpr uint32_t kLongestResponse = 60000;

constexpr int kWrappedSequences = 256;

// The last queued entry decides, not the player as shown, so a request made while others wait is
// judged by the facing they will leave.
int Facing()
{
    if (gWalk.queued > 0)
        return gWalk.queue[gWalk.queued - 1].direction;
    return pPlayerObject ? DirectionOf(pPlayerObject->facing) : Direction::North;
}

// The destination is not wrapped across the seam: what stands round the view centre keeps the coordinates next to
// the centre's, so a mobile just across the seam is found where the step leads.
bool ToStep(Location start, int direction, int& z)
{
    const Point destination = start.tile() + StepOf(direction);
    const std::optional<int> reached = CanStepTo(destination, start.z, direction);
    // z is written only on success, so a caller's value survives a refused step.
    if (reached)
        z = *reached;
    return reached.has_value();
}

// A turn needs no room on the next tile, which is why CheckStep falls back on this when the way is
// blocked.
bool IsTurn(int direction)
{
    return direction != Facing();
}

bool RunsByPointer()
{
    return !MouseManager::IsNearCenter();
}

// Appends a step that CheckStep has allowed, and answers its sequence number.
uint8_t AppendStep(int direction, int z, bool run)
{
    // Must be read before the entry is appended, since Facing looks at the last entry in the
    // queue.
    const int previous = Facing();
    const uint8_t sequence = static_cast<uint8_t>(gWalk.nextSequence);
    // The caller must have made sure that a slot is free. bigDrop needs a move down of more than
    // 10 from the player's present z: from 20 to 9 counts, to 10 does not.
    gWalk.queue[gWalk.queued++] = {.direction = static_cast<uint8_t>(direction),
                                   .previousDirection = static_cast<uint8_t>(previous),
                                   .sequence = sequence,
                                   .run = run,
                                   .bigDrop = direction == previous && pPlayerObject->position.z - z > 10,
                                   .sendTime = platform::TickCount(),
                                   .z = z};
    // After 255 comes 1, so 0 is left to mark the first request after a reset.
    gWalk.nextSequence = (gWalk.nextSequence + 1) % kWrappedSequences;
    if (gWalk.nextSequence == 0)
        gWalk.nextSequence = 1;
    return sequence;
}

// The bank's gump is closed without regard to distance, other containers only once they are no
// longer accessible. Needs a player object.
void CloseFarContainers()
{
    if (CContainerObj* pBank = AsContainer(pPlayerObject->worn(Layer::Bank)))
        delete pBank->containerGump.get();
    for (CGump* pGump : TopLevelGumps()) {
        const CObj* pContainer = AsObj(pGump->owner.get());
        if (pGump->IsContainerGump() && pContainer && !pContainer->IsAccessible())
            delete pGump;
    }
}

void StopFollowing()
{
    if (!pPlayerObject->following)
        return;
    pPlayerObject->AddBark("Stopped following.", 0, kSystemFont);
    pPlayerObject->following = false;
}

// Steps 3 and 4 of an acknowledgement. False for a step that has been shown but is not the first.
bool ConfirmStep(int index)
{
    WalkQueueEntry& entry = gWalk.queue[index];
    // Unsigned subtraction gives the right span even if the tick counter wrapped in between.
    const uint32_t response = platform::TickCount() - entry.sendTime;
    // Each answer weighs as much as all earlier ones together: an average of 100 and a response of
    // 300 give 200.
    if (response < kLongestResponse)
        gWalk.averageResponse = (gWalk.averageResponse + response) >> 1;
    // The centre moves on confirmation, not when the step is shown. This comes before the queue is
    // shifted, because entry refers to a slot that the shift overwrites.
    if (entry.IsMove())
        MapManager::MoveCenter(StepOf(entry.direction), entry.z);

    if (index >= gWalk.animatedIndex) {
        // Not shown yet, so it stays queued for display. The mark keeps PredictedWalkStart from
        // counting it again on top of the moved centre.
        entry.acknowledged = true;
    } else if (index == 0) {
        // Shown and confirmed, so it leaves the queue, and both counts drop to keep pointing at
        // the same entries: 3 queued with 2 shown become 2 with 1.
        std::shift_left(gWalk.queue.begin(), gWalk.queue.begin() + gWalk.queued, 1);
        --gWalk.queued;
        --gWalk.animatedIndex;
    } else {
        return false;
    }
    return true;
}

// Drops all prediction and blocks RequestWalk and QueueStep until a reset clears the flags.
// However often it is called before that, one request goes out.
void Resynchronise()
{
    if (!gWalk.resyncSent) {
        SendPacket(BuildResyncRequest());
        gWalk.resyncSent = true;
    }
    gWalkResyncPending = true;
    gWalk.queued = 0;
    gWalk.animatedIndex = 0;
}

} // namespace

// Acknowledged entries are skipped because the centre already includes them, and turns because
// they do not move. The z is that of the last move counted, or the centre's if there is none.
Location PredictedWalkStart()
{
    Location start = MapManager::center();
    for (const WalkQueueEntry& entry : std::span(gWalk.queue).first(gWalk.queued)) {
        if (entry.acknowledged || !entry.IsMove())
            continue;
        start = start.moved(StepOf(entry.direction));
        start.z = entry.z;
    }
    return start;
}

// Both references are outputs as well: direction may be changed by sliding, and z receives the
// height of the accepted step. With check false no tile is tested, and only a turn is accepted.
bool CheckStep(int& direction, int& z, bool check)
{
    if (!check)
        return IsTurn(direction);

    const Location start = PredictedWalkStart();
    z = start.z;
    if (direction % 2 == 0) {
        if (ToStep(start, direction, z))
            return true;
        return IsTurn(direction);
    }

    // Each attempt has its own height, so one that succeeds does not disturb the others. An odd
    // direction is at least 1, so the left neighbour needs no wrapping, while the right one can
    // come to 8.
    int diagonalZ = z;
    int leftZ = z;
    int rightZ = z;
    const bool diagonal = ToStep(start, direction, diagonalZ);
    const bool left = ToStep(start, direction - 1, leftZ);
    const bool right = ToStep(start, DirectionOf(direction + 1), rightZ);
    // A diagonal needs both straight neighbours open as well, so corners cannot be cut.
    if (diagonal && left && right) {
        z = diagonalZ;
        return true;
    }
    // It slides along what is in the way.
    if (right || left) {
        // When both neighbours are open and only the diagonal is blocked, the right one wins.
        direction = right ? DirectionOf(direction + 1) : direction - 1;
        z = right ? rightZ : leftZ;
        return true;
    }
    return IsTurn(direction);
}

void RequestWalk(int pointerDirection, Pace pace, bool check)
{
    gWalk.lastRequestTime = gWallClock;
    // A full queue simply drops the request, unlike in QueueStep. The test also protects
    // AppendStep from writing past the last slot.
    if (gWalkResyncPending || gWalk.queued == WalkState::kMaxQueued || !IsGameConnectionOpen() || !pPlayerObject)
        return;

    int direction = DirectionOf(pointerDirection - 1);
    int z = pPlayerObject->position.z;
    if (!CheckStep(direction, z, check))
        return;
    const bool run = gAlwaysRun || (pace == Pace::ByPointer ? RunsByPointer() : pace == Pace::Run);
    const uint8_t sequence = AppendStep(direction, z, run);
    // The running bit goes only into the packet. The queue keeps the bare direction, since turns
    // are recognised by comparing directions.
    SendPacket(BuildWalkRequest(static_cast<uint8_t>(direction | (run ? kRunningBit : 0)), sequence,
                                pPlayerObject->TakeWalkKey()));
    ++gWalk.outstandingRequests;
    CloseFarContainers();
}

// Waits until each queued step has been shown, so a held button does not fill the queue.
void WalkFromMouse(int pointerDirection, Pace pace)
{
    if (!pPlayerObject)
        return;
    StopFollowing();
    if (!gWalkResyncPending && !gWalk.IsStepPending())
        RequestWalk(pointerDirection, pace, true);
}

// A fresh key press may queue behind a step still being shown, while auto-repeat waits its turn as
// the mouse does.
void WalkFromKey(int pointerDirection, bool repeated, bool ctrlHeld)
{
    if (!pPlayerObject)
        return;
    StopFollowing();
    const Pace pace = ctrlHeld ? Pace::Run : Pace::Walk;
    if (!repeated)
        RequestWalk(pointerDirection, pace, true);
    else if (!gWalkResyncPending && !gWalk.IsStepPending())
        RequestWalk(pointerDirection, pace, true);
}

void WalkDirection(uint8_t directionByte)
{
    QueueStep(DirectionOf(directionByte));
}

// The server ordered this step, so no packet is sent and the entry is confirmed as soon as it is
// appended, which moves the centre at once. It still uses up a sequence number.
void QueueStep(int direction)
{
    gWalk.lastRequestTime = gWallClock;
    if (gWalkResyncPending || !pPlayerObject)
        return;
    if (gWalk.queued == WalkState::kMaxQueued) {
        Resynchronise();
        return;
    }
    int z = pPlayerObject->position.z;
    if (!CheckStep(direction, z, true))
        return;
    AppendStep(direction, z, RunsByPointer());
    if (!ConfirmStep(gWalk.queued - 1))
        Resynchronise();
}

// An answer that matches no queued entry, or that overtakes an earlier shown step, means the two
// sides disagree, and prediction starts over.
void HandleWalkAck(uint8_t sequence)
{
    gWalk.outstandingRequests = std::max(gWalk.outstandingRequests - 1, 0);
    const std::span queued = std::span(gWalk.queue).first(gWalk.queued);
    const auto found = std::ranges::find(queued, sequence, &WalkQueueEntry::sequence);
    if (found == queued.end() || !ConfirmStep(static_cast<int>(found - queued.begin())))
        Resynchronise();
}

void ResetWalk(int marker, Location at)
{
    gWalk.outstandingRequests = 0;
    // Taken off the draw list while the old position still holds, and put back only after the new
    // position and draw offset are set.
    if (pPlayerObject)
        pPlayerObject->RemoveFromDrawList();
    gWalk.framesIntoStep = 0;
    gWalk.nextSequence = 0;
    gWalk.queued = 0;
    gWalk.animatedIndex = 0;
    gWalk.stepScroll = {};
    gWalkResyncPending = false;
    gWalk.resyncSent = false;
    if (!pPlayerObject)
        return;

    // Without a marker only x and y are taken from the centre and the player's z stays. Otherwise
    // centre and player both move to the given place.
    if (marker == kNoWalkMarker) {
        pPlayerObject->position.x = gMapCenterX;
        pPlayerObject->position.y = gMapCenterY;
    } else {
        MapManager::SetCenter(at, MapManager::mapIndex());
        pPlayerObject->position = at;
    }
    pPlayerObject->UpdateDrawOffset();
    if (pPlayerObject->inWorld)
        pPlayerObject->AddToDrawList();
    DrawManager::UpdateRoofCut();
}

// Unlike ResetWalk this leaves the player, the view centre and the step scroll alone and clears
// only the bookkeeping, including the block on walking.
void ResetWalkQueue()
{
    gWalk.frameCounter = 0;
    gWalk.framesIntoStep = 0;
    gWalk.nextSequence = 0;
    gWalk.queued = 0;
    gWalk.animatedIndex = 0;
    gWalk.running = false;
    gWalkResyncPending = false;
    gWalk.resyncSent = false;
    gWalk.outstandingRequests = 0;
}
