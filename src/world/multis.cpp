/*
 * Turns the records of a multi into objects in the world, or into a preview that shows where it
 * would stand. For the world, the first record gives the multi its own graphic and the visible
 * others become components, which are built once and then placed relative to it. For the preview,
 * a list is loaded first and pieces are made from it at each tile asked for; they stay until they
 * are cleared separately. Both ways read the same records, and an empty result means that there is
 * no such multi.
 */
#include "world/multis.h"

#include "app/core/byte_reader.h"
#include "app/core/report.h"
#include "app/files/data_cache.h"
#include "render/draw_manager.h"
#include "windows/maps/radar_gump.h"
#include "world/dynamic_obj.h"
#include "world/map_manager.h"

namespace {

constexpr size_t kRecordSize = 12;
constexpr uint32_t kVisibleComponent = 1;
constexpr int kNoHeight = -127;

struct MultiRecord {
    Graphic graphic = 0;
    Location offset;
    uint32_t flags = 0;
};

std::vector<MultiRecord> ReadMultiRecords(int multiId)
{
    std::vector<MultiRecord> records;
    ByteReader reader(CDHDCache::GetCacheItem(FILEID_MULTIIDX, FILEID_MULTI, multiId).bytes);
    // A record is 2 + 2 + 2 + 2 + 4 = 12 bytes, read in that order. A shorter rest at the end is
    // dropped.
    while (reader.remaining() >= kRecordSize) {
        MultiRecord record;
        record.graphic = reader.u16le();
        const int x = reader.s16le();
        const int y = reader.s16le();
        record.offset = {x, y, reader.s16le()};
        record.flags = reader.u32le();
        records.push_back(record);
    }
    return records;
}

// Owns what gMultiTarget points to, so the two have to be set together.
std::unique_ptr<CMultiTarget> gOwnedMultiTarget;

} // namespace

// The multi and its components

MultiComponentList::~MultiComponentList()
{
    Clear();
}

void MultiComponentList::Add(CObj& component, Location offset)
{
    nodes_.push_back({&component, offset});
    // The radius is the greatest distance of a component from the multi's own tile, which is the
    // origin of the offsets.
    radius_ = std::max(radius_, MapManager::GetDistanceTo({0, 0, 0}, offset.tile()));
}

void MultiComponentList::Place(Location at)
{
    for (const Node& node : nodes_) {
        // Offsets may be negative: a multi at (100, 200, 5) puts a component with offset (-3, 2,
        // 7) at (97, 202, 12).
        if (CObj* pComponent = node.component)
            pComponent->PlaceInWorld({at.x + node.offset.x, at.y + node.offset.y, at.z + node.offset.z});
    }
    placed = true;
}

void MultiComponentList::Release()
{
    // Kept components leave the whole list as it is here, whereas Clear forgets them without
    // releasing them.
    if (keepComponents_)
        return;
    Clear();
}

void MultiComponentList::Clear()
{
    if (!keepComponents_) {
        for (const Node& node : nodes_) {
            if (CObj* pComponent = node.component)
                pComponent->Release();
        }
    }
    nodes_.clear();
    radius_ = 0;
    // PlaceMulti compares this number, so an emptied list is not taken for the multi it once held.
    multiId = kNoMulti;
    placed = false;
}

void MzoraDanager::startup()
{
    ZOReport::message("MzoraDanager::startup: begin.\n");
}

int MzoraDanager::BuildMulti(int multiId, CDynamicObj& multi)
{
    const std::vector<MultiRecord> records = ReadMultiRecords(multiId);
    // An unknown multi leaves the object's graphic and its present components untouched.
    if (records.empty())
        return 0;
    multi.multi.reset();
    multi.multi = std::make_unique<MultiComponentList>(multiId);
    multi.SetGraphic(records.front().graphic);
    // Starts at 1 because record 0 is the multi itself; neither its offset nor its flags are used.
    for (size_t i = 1; i < records.size(); ++i) {
        if (records[i].flags != kVisibleComponent)
            continue;
        CObj* pComponent = new CObj(records[i].graphic);
        // The mark keeps the view update from releasing the component like a static when its block
        // leaves the window.
        pComponent->SetMultiComponent();
        gMultiCompList.PushBack(*pComponent);
        multi.multi->Add(*pComponent, records[i].offset);
    }
    return 1;
}

void MzoraDanager::PlaceMulti(CDynamicObj& multi, Location at, int multiId)
{
    if (multi.multi && multi.multi->multiId != multiId)
        multi.multi.reset();
    if (!multi.multi)
        BuildMulti(multiId, multi);
    // Nothing could be built, so the object is placed alone, with the graphic it has.
    if (!multi.multi) {
        multi.PlaceInWorld(at);
        return;
    }
    // A list that was just built is not yet placed and so gets past this, even when the multi
    // already stands there.
    if (multi.multi->placed && multi.inDrawList && multi.position == at)
        return;
    if (multi.inWorld)
        multi.RemoveFromWorld();
    multi.PlaceInWorld(at);
    multi.multi->Place(at);
    RenderRadar(); // the house shows on it at once
}

// The placement preview

void CreateMultiTarget()
{
    gOwnedMultiTarget = std::make_unique<CMultiTarget>();
    gMultiTarget = gOwnedMultiTarget.get();
}

int CMultiTarget::LoadMulti(int multiId, int dx, int dy, int dz)
{
    const std::vector<MultiRecord> records = ReadMultiRecords(multiId);
    // A failed load keeps the former list and leaves the preview as active as it was.
    if (records.empty())
        return 0;
    auto pList = std::make_unique<PlacementPreviewList>();
    pList->name = "multi";
    for (const MultiRecord& record : records) {
        // The given point becomes the origin: with dx = 2, an offset of 5 is stored as 3. All
        // records are taken, the first and those without the visible flag included.
        pList->components.push_back({.dx = static_cast<int16_t>(record.offset.x - dx),
                                     .dy = static_cast<int16_t>(record.offset.y - dy),
                                     .dz = static_cast<int16_t>(record.offset.z - dz),
                                     .graphic = record.graphic});
    }
    list_ = std::move(pList);
    lastCell_ = {-1, -1, 0};
    active_ = true;
    return 1;
}

// Unlike LoadMulti, this makes the preview active even when there are no entries.
void CMultiTarget::LoadObjectList(const std::vector<PlacementEntry>& entries, int dx, int dy, int dz)
{
    auto pList = std::make_unique<PlacementPreviewList>();
    pList->name = "objlist";
    for (const PlacementEntry& entry : entries) {
        pList->components.push_back({.dx = static_cast<int16_t>(entry.x - dx),
                                     .dy = static_cast<int16_t>(entry.y - dy),
                                     .dz = static_cast<int16_t>(entry.z - dz),
                                     .graphic = static_cast<uint16_t>(entry.graphic),
                                     .extra = static_cast<uint16_t>(entry.extra)});
    }
    list_ = std::move(pList);
    lastCell_ = {-1, -1, 0};
    active_ = true;
}

void CMultiTarget::PlaceAt(Point tile)
{
    if (!list_)
        return;
    for (const PreviewComponent& component : list_->components) {
        const Point at = tile + Point{component.dx, component.dy};
        // Each piece stands on the highest thing on its own tile. The pointer is not kept;
        // ClearPreviewItems deletes the pieces by way of gPreviewList.
        auto* pItem = new CMultiPreviewObj(component.graphic, {at.x, at.y, GetHighestZ(at)});
        if (pItem->prevDraw)
            pItem->prevDraw->Invalidate();
    }
    lastCell_ = {tile.x, tile.y, GetHighestZ(tile)};
}

void CMultiTarget::Clear()
{
    // Only the list goes; pieces that are already made remain until ClearPreviewItems.
    list_.reset();
    active_ = false;
}

bool IsPlacementPreviewActive()
{
    return gMultiTarget && gMultiTarget->active();
}

void PlacePreviewAt(Point tile)
{
    if (gMultiTarget)
        gMultiTarget->PlaceAt(tile);
}

void ClearPreviewItems()
{
    for (CMultiPreviewObj* pItem : gPreviewList) {
        // The neighbour is known only through the piece, so it has to be invalidated before the
        // delete.
        if (pItem->prevDraw)
            pItem->prevDraw->Invalidate();
        delete pItem;
    }
}

int GetHighestZ(Point tile)
{
    int highest = 0;
    if (!gHeightCutActive) {
        const CornerHeights corners = MapManager::GetCornerHeights(tile);
        // The mean of two opposite corners, rounded towards 0: 4 and 7 give 5. While the height
        // cut is active the land is left out and the search starts from 0.
        highest = (corners[1] + corners[3]) / 2;
    }
    for (const CDrawItem* pItem = DrawMapThingie::CellOf(tile); pItem; pItem = pItem->nextDraw) {
        const CObj* pObj = AsObj(pItem);
        // A draw cell can hold items of other tiles too, so the tile is compared as well.
        if (!pObj || pObj->position.tile() != tile || pObj->IsHidden())
            continue;
        // The top counts, not the foot: an object of height 20 at z 10 gives 30.
        highest = std::max(highest, pObj->position.z + pObj->GetHeight());
    }
    // Comes about when the corners average -127 and no object reaches higher; the answer is then
    // level 0.
    return highest == kNoHeight ? 0 : highest;
}
