// People who sit. The figure is composed from its standing (or, for two facings, its riding) frame and everything it
// wears into a small picture, which one of four fixed pixel maps bends onto the seat: the upper body lower, the legs
// folded forward. Seats with a back or an arm are painted again, half of them, over the figure.
#include "render/seated.h"

#include "app/core/byte_reader.h"
#include "render/back_buffer.h"
#include "render/draw_manager.h"
#include "render/figure_drawing.h"
#include "render/highlights.h"
#include "render/span_walker.h"
#include "shared/base/hue.h"
#include "world/dynamic_obj.h"
#include "world/mobile.h"
#include "world/player.h"
#include "world/tile_data.h"
#include "world/walking.h"

#include <array>
#include <vector>

namespace {

constexpr int kComposeWidth = 64;
constexpr int kComposeHeight = 128;
constexpr int kAnchorColumn = 32; // of the compose picture
constexpr int kAnchorRow = 80;
// 80 + 47 = 127, the last row of the compose picture.
constexpr int kLowestRun = 47; // below the anchor

// A fifth bit above the four facing bits of the mask. Mask 26 is 16 + 8 + 2: facings 6 and 2, and
// only while the mobile is standing.
constexpr uint32_t kOnlyWhileStanding = 0x10;
constexpr int kStandingAction = 4;
constexpr int kRidingAction = 25;
constexpr Graphic kHoodedRobe = 8270;
constexpr int kBreastplate = 538;
constexpr int kWomansBreastplate = 986;
constexpr int kArmArmour = 528;
constexpr int kLastPeopleBody = 999;
constexpr uint32_t kEndOfRuns = 0x7FFF7FFF;
// The bounds are measured on the unbent frames, so these margins leave room for pixels that the
// bend and the sink move outside them.
constexpr int kBoundsAbove = 16;
constexpr int kBoundsBelow = 32;
constexpr int kBoundsAside = 16;

// One seat graphic. A sink is how many pixels the figure moves down, or up when negative; overdraw
// is how far past the seat's middle its repainted half reaches, with 0 for no repaint.
struct SeatRow {
    int graphic;
    uint32_t mask; // 0x1 facing 0, 0x2 facing 2, 0x4 facing 4, 0x8 facing 6
    int sinkSide;  // for facings 2 and 4
    int sinkFront; // for facings 0 and 6
    int overdraw;
};

// Graphics that share the same numbers; BuildSeatTable spreads them into one row each.
struct SeatKind {
    std::initializer_list<int> graphics;
    uint32_t mask;
    int sinkSide;
    int sinkFront;
    int overdraw;
};

const SeatKind kSeatKinds[] = {
    {{2862, 2961, 2962}, 4, 6, 6, 0},
    {{2863, 2963, 2964}, 2, 6, 6, 0},
    {{2894, 2898, 2867, 5415}, 2, 0, 0, 0},
    {{2895, 2899, 2866}, 4, 0, 0, 0},
    {{2902, 4633}, 2, 4, 4, 0},
    {{2903, 4632}, 4, 4, 4, 0},
    {{2906}, 2, 8, 8, 0},
    {{2907}, 4, 8, 8, 0},
    {{2896, 2900}, 1, 0, 0, 1},
    {{2897, 2901}, 8, 0, 0, 1},
    {{2904, 2909}, 8, 0, 8, 1},
    {{2905, 2908}, 1, 0, 8, 1},
    {{4634}, 1, 0, 8, 3},
    {{4635}, 8, 0, 8, 3},
    {{1113, 1115, 2861, 15871}, 5, 2, 2, 0},
    {{1114, 1116, 2860, 15872}, 10, 2, 2, 0},
    {{2911, 2912, 2913}, 10, 3, 14, 0},
    {{2914, 2915, 2916, 7623, 7624, 7625, 7629, 7630, 7631, 7634}, 10, 3, 10, 0},
    {{2917, 2918, 2919, 2920, 2921, 2922, 7626, 7627, 7628, 7632, 7633}, 5, 3, 10, 0},
    {{4604}, 15, 2, 7, 0},
    {{2602}, 15, -4, -4, 0},
    {{2603}, 15, -8, -8, 0},
    {{3315, 3316}, 26, 2, 8, 0},
    {{3318, 3319}, 21, 2, 8, 0},
    {{6001, 6006, 6009}, 31, 0, 0, 0},
};

// The order in which the rows are stored, and searched.
constexpr int kSeatOrder[] = {
    2862, 2863, 2894, 2895, 2898, 2899, 2902, 2903, 2906, 2907, 4632, 4633, 2896, 2897,  2900,  2901, 2904, 2905,
    2908, 2909, 4634, 4635, 2866, 2867, 5415, 1113, 1114, 1115, 1116, 2860, 2861, 15871, 15872, 2911, 2912, 2913,
    2914, 2915, 2916, 2917, 2918, 2919, 2920, 2921, 2922, 2961, 2962, 2963, 2964, 7623,  7624,  7625, 7626, 7627,
    7628, 7629, 7630, 7631, 7632, 7633, 7634, 4604, 2602, 2603, 3315, 3316, 3318, 3319,  6001,  6006, 6009,
};

// Row numbers follow kSeatOrder, so 2862 is row 0. A graphic needs both an entry in kSeatOrder and
// a kind in kSeatKinds to get a row.
std::vector<SeatRow> BuildSeatTable()
{
    std::vector<SeatRow> rows;
    for (const int graphic : kSeatOrder) {
        for (const SeatKind& kind : kSeatKinds) {
            if (std::find(kind.graphics.begin(), kind.graphics.end(), graphic) != kind.graphics.end())
                rows.push_back({graphic, kind.mask, kind.sinkSide, kind.sinkFront, kind.overdraw});
        }
    }
    return rows;
}

const std::vector<SeatRow>& SeatTable()
{
    // Built on the first call and never changed after, so a stored row number stays valid.
    static const std::vector<SeatRow> kTable = BuildSeatTable();
    return kTable;
}

std::optional<size_t> SeatRowOf(int graphic)
{
    const std::vector<SeatRow>& table = SeatTable();
    for (size_t row = 0; row < table.size(); ++row) {
        // A row with mask 0 would allow no facing, so it doesn't count as a seat.
        if (table[row].graphic == graphic && table[row].mask != 0)
            return row;
    }
    return std::nullopt;
}

// For each facing pair, the compose pixel that each destination pixel shows.
using PixelMap = std::array<std::array<int, kComposeWidth>, kComposeHeight>;

// Keeps each map entry inside the picture. Rows above it give index 0, the top-left pixel, which
// is empty unless a run reaches that corner; rows below and columns aside take the nearest edge.
int ComposeIndex(int row, int column)
{
    if (row < 0)
        return 0;
    return std::min(row, kComposeHeight - 1) * kComposeWidth + std::clamp(column, 0, kComposeWidth - 1);
}

// Indexed by facing / 2. Facings 0 and 6 only slide the figure, 26 rows down and 3 columns right
// or left. Facings 2 and 4 use three bands: the top moves down 12 rows, the legs below row 72 move
// down 8 rows and 8 columns aside, and the bend joins them.
std::array<PixelMap, 4> BuildPixelMaps()
{
    std::array<PixelMap, 4> maps{};
    for (int r = 0; r < kComposeHeight; ++r) {
        for (int c = 0; c < kComposeWidth; ++c) {
            const int t = r - 56;
            const bool bend = r >= 56 && r < 72;
            maps[0][r][c] = ComposeIndex(r - 26, c - 3);
            maps[3][r][c] = ComposeIndex(r - 26, c + 3);
            // The bend squeezes source rows 44 to 63 into 16 rows and drifts sideways as it goes.
            // The seams meet: row 55 shows 43, row 56 shows 44, row 71 shows 62 and row 72 shows
            // 64.
            maps[1][r][c] = r < 56 ? ComposeIndex(r - 12, c)
                            : bend ? ComposeIndex(44 + t + t / 4, c - t / 2)
                                   : ComposeIndex(r - 8, c - 8);
            maps[2][r][c] = r < 56 ? ComposeIndex(r - 12, c)
                            : bend ? ComposeIndex(44 + t + t / 4, c + t / 2)
                                   : ComposeIndex(r - 8, c + 8);
        }
    }
    return maps;
}

// What every seated test, draw and pixel test shares, and overwrites.
struct SeatedState {
    // Row in SeatTable, written by IsMobileSeated.
    size_t seat = 0;
    // Written by DrawSeated, read by BlitSeatedFrame.
    Rect clip;
    // 0 means empty; the blit leaves such pixels alone.
    std::array<Pixel, kComposeWidth * kComposeHeight> picture{};
    std::array<PixelMap, 4> maps = BuildPixelMaps();
    // The picture's top-left corner relative to the view. ComposeFigure leaves it without the
    // seat's sink.
    Point compose;
    bool mirrored = false;
    // Must be even, since facing / 2 picks the pixel map.
    int facing = 0;
};

SeatedState& Seated()
{
    // One instance for all figures, so composing one destroys the last. The first call also builds
    // the maps.
    static SeatedState state;
    return state;
}

bool IsFrontFacing(int facing)
{
    return facing == 0 || facing == 6;
}

int SinkOf(const SeatRow& seat, int facing)
{
    return IsFrontFacing(facing) ? seat.sinkFront : seat.sinkSide;
}

// Body and garments both choose their frames here, so that the clothes take the body's action and
// facing and line up with it.
FrameChoice SeatedFrameOf(int animBody, int facing)
{
    return AnimFrameOf(animBody, facing, IsFrontFacing(facing) ? kRidingAction : kStandingAction, 0);
}

// The seated order, for those who wear neither that breastplate nor those sleeves.
std::span<const uint8_t> SeatedLayerOrder(const CMobile& mobile)
{
    const CObj* pChest = mobile.worn(Layer::ChestArmour);
    const CObj* pCloak = mobile.worn(Layer::ArmArmour);
    const auto wornAs = [](const CObj* pItem, int animationId) {
        return pItem && gItemTileData[pItem->shownGraphic()].animationId == animationId;
    };
    // Either piece brings back the ordinary order for the mobile's facing.
    if (wornAs(pChest, kBreastplate) || wornAs(pCloak, kArmArmour))
        return LayerOrder(mobile.facing);

    using Order = std::array<uint8_t, 25>;
    // Layer numbers, first painted first. ForEachSeatedGarment skips 25. kBack moves 20 from near
    // the end to the second place, so the other garments are painted over it.
    static constexpr Order kFront = {25, 5,  4,  3,  24, 19, 13, 8, 9, 14, 15, 7, 23,
                                     17, 22, 12, 10, 11, 16, 18, 1, 2, 21, 20, 6};
    static constexpr Order kRight = {25, 5,  4,  3,  24, 19, 13, 8, 9,  14, 15, 7, 23,
                                     17, 22, 12, 10, 11, 16, 18, 1, 21, 20, 2,  6};
    static constexpr Order kLeft = {25, 5,  4,  3,  24, 19, 13, 8, 9,  14, 15, 7, 23,
                                    17, 22, 12, 10, 11, 16, 18, 1, 21, 20, 6,  2};
    static constexpr Order kBack = {25, 20, 5,  4,  3,  24, 19, 13, 8, 9, 14, 15, 7,
                                    23, 17, 22, 12, 10, 11, 16, 18, 6, 1, 2,  21};
    static constexpr const Order* kByDirection[] = {&kFront, &kRight, &kRight, &kBack,
                                                    &kLeft,  &kLeft,  &kFront, &kFront};
    return *kByDirection[mobile.facing & 7];
}

// Length in the low 12 bits, then y and x as signed 10-bit numbers. 0xFFFFF005 is a run of 5
// pixels at x = -1, y = -1.
struct RunHeader {
    uint32_t word = 0;

    size_t length() const { return word & 0xFFF; }
    int x() const { return static_cast<int32_t>(word) >> 22; }
    // The left shift pushes x out, so that the arithmetic right shift extends y's own sign bit.
    int y() const { return static_cast<int32_t>(word << 10) >> 22; }
};

Pixel HuedColour(Pixel colour, Hue hue)
{
    const int number = hue & kHueNumberMask;
    if (number == 0)
        return colour;
    // Hue numbers count from 1 and entries from 0; number 0, handled above, means no hue.
    const HueEntry* pHue = HueEntryAt(number - 1);
    if (!pHue || ((hue & kHueGreyOnlyFlag) && !IsGrey(colour)))
        return colour;
    // The red channel alone picks the shade: a colour with red 12 becomes colours[12].
    return pHue->colours[colour >> gRedShift & kChannelMax];
}

void ComposeFrame(const FrameChoice& choice, Hue hue)
{
    // A frame that can't be fetched leaves its layer out, and the rest of the figure is still
    // composed.
    if (const std::optional<AnimFrame> frame = choice.fetch())
        ComposeSeatedLayer(hue, frame->palette, frame->runs, choice.mirrored);
}

const SeatRow& CurrentSeat()
{
    // Meaningful only after IsMobileSeated has returned true for the mobile in hand.
    return SeatTable()[Seated().seat];
}

// The items that a seated figure shows, in its order of painting.
template <class Visit>
void ForEachSeatedGarment(const CMobile& mobile, bool skipCovered, Visit visit)
{
    if (mobile.graphic() < Body::FirstHuman)
        return;
    // The hooded robe covers the head, so hair beneath it is left out.
    const bool hairHidden = mobile.worn(Layer::Robe) && mobile.worn(Layer::Robe)->graphic() == kHoodedRobe;
    for (const int layer : SeatedLayerOrder(mobile)) {
        if (layer < 1 || layer > 24 || layer == Layer::Backpack)
            continue;
        const CObj* pItem = mobile.worn(layer);
        if (!pItem || (skipCovered && IsLayerCovered(layer, mobile)) || (hairHidden && IsHairItem(pItem)))
            continue;
        int animationId = gItemTileData[pItem->shownGraphic()].animationId;
        // This breastplate has a separate animation for the woman's body.
        if (animationId == kBreastplate && mobile.graphic() == Body::Woman)
            animationId = kWomansBreastplate;
        // Ids outside the people's range are not shown on the figure.
        if (animationId >= Body::FirstHuman && animationId <= kLastPeopleBody)
            visit(*pItem, animationId);
    }
}

// Composes the whole figure for the facing; the hues as the drawing gives them.
void ComposeFigure(const CMobile& mobile, int facing, Hue highlight, bool ghostly, bool skipCovered)
{
    SeatedState& state = Seated();
    // Otherwise the previous figure would show wherever this one is empty.
    state.picture.fill(0);
    const Point anchor = mobile.GetScreenAnchor();
    state.compose = anchor - ViewCorner() - Point{kAnchorColumn, kAnchorRow};
    state.facing = facing;
    const FrameChoice body = SeatedFrameOf(AnimBodyOf(mobile), facing);
    state.mirrored = body.mirrored;
    // Ghost hue comes first, then the highlight, then the mobile's own hue; a highlight of 0 means
    // none. The body goes in first, as later layers overwrite earlier ones.
    ComposeFrame(body, ghostly ? kGhostHue : highlight != 0 ? highlight : mobile.hue);
    ForEachSeatedGarment(mobile, skipCovered, [&](const CObj& item, int animationId) {
        const Hue hue = ghostly ? kGhostHue : highlight != 0 ? highlight : WornHue(item, item.hue);
        ComposeFrame(SeatedFrameOf(animationId, facing), hue);
    });
}

// The seat object under the mobile, for the current seat.
const CObj* FindSeat(const CMobile& mobile)
{
    // The seat must share the mobile's tile, lie within 1 of its height, and have the graphic that
    // IsMobileSeated found.
    for (const CDrawItem* pItem = DrawMapThingie::CellOf(mobile.position.tile()); pItem; pItem = pItem->nextDraw) {
        const CObj* pObj = AsObj(pItem);
        if (pObj && !pObj->IsMobile() && pObj->position.tile() == mobile.position.tile() &&
            std::abs(pObj->position.z - mobile.position.z) <= 1 && pObj->graphic() == CurrentSeat().graphic)
            return pObj;
    }
    return nullptr;
}

void DrawSeated(CMobile& mobile, const Rect& clip, bool isPlayer)
{
    const int facing = ChooseSeatFacing(Seated().seat, mobile.facing);
    const bool hidden = mobile.statusFlags & StatusFlag::Hidden;
    // Hidden others are not drawn at all, while the hidden player is still drawn, in the ghost
    // hue.
    if (hidden && !isPlayer)
        return;
    const FrameChoice body = SeatedFrameOf(AnimBodyOf(mobile), facing);
    const AnimRecord record = GetAnimRecord(body.record);
    // Stored before the test for 0, so the mobile has the count even when nothing is drawn.
    mobile.action.frameCount = static_cast<uint16_t>(record.frameCount());
    if (record.frameCount() == 0)
        return;
    if (!record.frame(0)) {
        // With no first frame, the bounds shrink to an empty box at the anchor.
        mobile.bounds = Rect::At(mobile.GetScreenAnchor(), {});
        return;
    }
    // Must precede BlitSeatedFrame, which takes its clip from the shared state.
    Seated().clip = clip;
    // To a ghost player all others look ghostly; the player's own figure does only when hidden.
    const bool ghostly = isPlayer ? hidden : IsPlayerGhost();
    ComposeFigure(mobile, facing, isPlayer ? 0 : GetHighlightHue(mobile), ghostly, true);
    BlitSeatedFrame(mobile);
    DrawAttachedEffects(mobile, clip);
}

void CalcSeated(CMobile& mobile, bool isPlayer)
{
    // The same choice as in DrawSeated, so bounds and drawing agree. IsMobileSeated must have run
    // for this mobile first.
    const int facing = ChooseSeatFacing(Seated().seat, mobile.facing);
    // Set before the early returns, so hidden mobiles get it too.
    mobile.feetRow = FeetOn(mobile, mobile.drawnZ).y;
    const Point anchor = mobile.GetScreenAnchor();
    if (!isPlayer && (mobile.statusFlags & StatusFlag::Hidden)) {
        mobile.bounds = Rect::At(anchor, {});
        return;
    }
    const FrameChoice body = SeatedFrameOf(AnimBodyOf(mobile), facing);
    const AnimRecord record = GetAnimRecord(body.record);
    mobile.action.frameCount = static_cast<uint16_t>(record.frameCount());
    // The old bounds stay as they were here, unlike the cases that empty them.
    if (record.frameCount() == 0)
        return;
    const std::optional<AnimFrame> frame = record.frame(0);
    if (!frame) {
        mobile.bounds = Rect::At(anchor, {});
        return;
    }
    Rect box = frame->box(anchor, body.mirrored);
    mobile.extraCellSpan = 0;
    // Covered garments are left out for the player only; for others they widen the box though
    // DrawSeated skips them.
    ForEachSeatedGarment(mobile, isPlayer, [&](const CObj&, int animationId) {
        const FrameChoice worn = SeatedFrameOf(animationId, facing);
        if (const std::optional<AnimFrame> wornFrame = worn.fetch())
            box = box.united(wornFrame->box(anchor, worn.mirrored));
    });
    box = {box.left - kBoundsAside, box.top - kBoundsAbove, box.right + kBoundsAside, box.bottom + kBoundsBelow};
    mobile.bounds = WithAttachedEffects(mobile, box);
}

} // namespace

void InitSeatTables()
{
    // Creating the shared state builds the maps here instead of at the first seated figure. The
    // seat rows wait for SeatTable's first call.
    Seated();
}

std::optional<int> SeatRowIndex(int graphic)
{
    const std::optional<size_t> row = SeatRowOf(graphic);
    return row ? std::optional<int>(static_cast<int>(*row)) : std::nullopt;
}

bool IsMobileSeated(const CMobile& mobile)
{
    // Only a person at rest can sit: listed for drawing, with a people's body, not a ghost, not
    // mid-step and not mounted.
    if (!mobile.inDrawList || mobile.graphic() < Body::FirstHuman || mobile.graphic() > kLastPeopleBody ||
        mobile.IsGhost() || mobile.stepFramesLeft != 0 || mobile.IsMounted())
        return false;
    // The player counts as moving as soon as a step is pending.
    if (mobile.IsPlayer() && gWalk.IsStepPending())
        return false;
    for (const CDrawItem* pItem = DrawMapThingie::CellOf(mobile.position.tile()); pItem; pItem = pItem->nextDraw) {
        const CObj* pObj = AsObj(pItem);
        if (!pObj || pObj->IsMobile() || pObj->position.tile() != mobile.position.tile() ||
            std::abs(pObj->position.z - mobile.position.z) > 1)
            continue;
        const std::optional<size_t> row = SeatRowOf(pObj->graphic());
        if (!row)
            continue;
        // Stored before the standing test, so after a false result the seat may be one that was
        // turned down.
        Seated().seat = *row;
        if (!(SeatTable()[*row].mask & kOnlyWhileStanding) || mobile.standing)
            return true;
    }
    return false;
}

int ChooseSeatFacing(size_t seat, int facing)
{
    const uint32_t mask = SeatTable()[seat].mask;
    // Tries the nearest turns first, plus before minus. With mask 10, facings 2 and 6, a figure
    // facing 0 fails at 0, 1 and 7 and takes 2.
    for (const int turn : {0, 1, -1, 2, -2, 3, -3}) {
        const int tried = (facing + turn) & 7;
        if (tried % 2 == 0 && (mask >> (tried / 2) & 1))
            return tried;
    }
    // Only the opposite facing is left untried, so a mask with any facing bit must allow it: mask
    // 1 and facing 4 give 0.
    return (facing + 4) & 7;
}

void ComposeSeatedLayer(Hue hue, Bytes palette, Bytes runs, bool mirrored)
{
    SeatedState& state = Seated();
    ByteReader reader(runs);
    for (;;) {
        const RunHeader header{reader.u32le()};
        if (header.word == kEndOfRuns || reader.overran())
            return;
        // Read before the row tests, so that a skipped run still leaves the reader at the next
        // header. A length beyond the data is cut to what remains.
        const Bytes indices = reader.bytes(std::min(header.length(), reader.remaining()));
        // Ends the whole frame, not just this run, which relies on the runs going from top to
        // bottom.
        if (header.y() > kLowestRun)
            return;
        if (header.y() < -kAnchorRow)
            continue;
        const int row = header.y() + kAnchorRow;
        const int length = static_cast<int>(indices.size());
        // A run at x = 5 with 10 pixels fills columns 37 to 46. Mirrored it starts at 32 - 5 - 10
        // = 17, fills 17 to 26, and its pixels are read backwards.
        const int first = mirrored ? kAnchorColumn - header.x() - length : header.x() + kAnchorColumn;
        for (int i = 0; i < length; ++i) {
            const int column = first + i;
            // Columns only grow from here, so the rest of the run is outside as well.
            if (column >= kComposeWidth)
                break;
            if (column < 0)
                continue;
            const uint8_t index = indices[mirrored ? length - 1 - i : i];
            // Both bytes of the colour must lie within the palette; a short palette leaves such
            // pixels unpainted.
            if (static_cast<size_t>(index) * sizeof(Pixel) + 1 >= palette.size())
                continue;
            const Pixel colour = StoredPixel(palette.data(), index);
            state.picture[row * kComposeWidth + column] = HuedColour(colour, hue);
        }
    }
}

void BlitSeatedFrame(CMobile& mobile)
{
    SeatedState& state = Seated();
    const SeatRow& seat = CurrentSeat();
    // Changes the shared position, so each blit needs a fresh ComposeFigure; a second blit would
    // sink the figure twice.
    state.compose.y += SinkOf(seat, state.facing);
    const PixelMap& map = state.maps[state.facing / 2];
    // Clipped to the back buffer too, because the loop below writes to its rows directly.
    const Rect area = state.clip.clipped(gBackBuffer.bounds());
    for (int r = 0; r < kComposeHeight; ++r) {
        const int y = state.compose.y + r;
        if (y < area.top || y >= area.bottom)
            continue;
        for (int c = 0; c < kComposeWidth; ++c) {
            const int x = state.compose.x + c;
            if (x < area.left || x >= area.right)
                continue;
            // Going through destination pixels, not source ones, keeps the bend free of gaps.
            if (const Pixel pixel = state.picture[map[r][c]])
                gBackBuffer.row(y)[x] = pixel;
        }
    }
    if (!IsFrontFacing(state.facing) || seat.overdraw == 0)
        return;
    CObj* pSeat = const_cast<CObj*>(FindSeat(mobile));
    if (!pSeat)
        return;
    // Only half the seat, and never outside the rectangle that is being drawn.
    Rect clip = state.clip;
    // The seat's bounds are in world-screen coordinates; taking off gViewLeft puts the middle in
    // those of the clip.
    const int middle = pSeat->bounds.centre().x - gViewLeft;
    // With the middle at 100 and overdraw 3, facing 6 repaints from column 97 rightwards, and
    // facing 0 the columns left of 103.
    if (state.facing == 6)
        clip.left = std::max(clip.left, middle - seat.overdraw);
    else
        clip.right = std::min(clip.right, middle + seat.overdraw);
    pSeat->DrawClip(clip);
}

Pixel SeatedFramePixelAt(Point at)
{
    const SeatedState& state = Seated();
    // The blit's mapping in reverse. It adds the sink itself, so it expects the position as
    // ComposeFigure left it, before any BlitSeatedFrame.
    const int py = at.y - gViewTop - (state.compose.y + SinkOf(CurrentSeat(), state.facing));
    const int px = at.x - gViewLeft - state.compose.x;
    if (px < 0 || px >= kComposeWidth || py < 0 || py >= kComposeHeight)
        return 0;
    return state.picture[state.maps[state.facing / 2][py][px]];
}

void CalcSeatedBounds(CMobile& mobile)
{
    CalcSeated(mobile, false);
}

void CalcSeatedBoundsPlayer(CMobile& player)
{
    CalcSeated(player, true);
}

void DrawSeatedMobile(CMobile& mobile, const Rect& clip)
{
    DrawSeated(mobile, clip, false);
}

void DrawSeatedPlayer(CMobile& player, const Rect& clip)
{
    DrawSeated(player, clip, true);
}

Pixel SeatedPixelTest(const CMobile& mobile, Point at)
{
    const int facing = ChooseSeatFacing(Seated().seat, mobile.facing);
    // Composed anew, since the shared picture may hold another figure. Neither highlight nor ghost
    // hue is applied, but covered garments are skipped as in drawing.
    ComposeFigure(mobile, facing, 0, false, true);
    return SeatedFramePixelAt(at);
}
