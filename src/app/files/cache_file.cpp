/*
 * Manages one stretch of memory as a cache of variable-sized blocks. Headers are linked by number
 * and move between the used, free and spare lists as space is handed out and reclaimed. Find looks
 * a block up through hash buckets and marks it as recent; after a miss the caller asks
 * GetCacheSpace, which evicts from the old end of the used list until the request fits, and then
 * fills the returned span.
 */
#include "app/files/cache_file.h"

#include "app/core/exit_list.h"
#include "app/core/report.h"
#include "platform/window.h"

#include <memory>
#include <utility>

namespace {

void TraceSteps(int first, int last)
{
    for (int step = first; step <= last; ++step)
        ZOReport::trace("%d.\n", step);
}

} // namespace

// One unit of 1,000,000 bytes gets 4000 headers of 24 bytes, so block 0 starts at 24 + 96,000 =
// 96,024 as a single free block of 903,976 bytes, and the other 3999 headers are spare.
CacheFile::CacheFile(std::span<uint8_t> memory)
    : memory_(memory), lists_(*new (memory.data()) FileHeader),
      blocks_(reinterpret_cast<BlockHeader*>(memory.data() + sizeof(FileHeader)),
              memory.size() / kBytesPerUnit * kHeadersPerUnit),
      buckets_(size_t{kDataFileCount} * kBucketsPerFile, kNone), nextInBucket_(blocks_.size(), kNone)
{
    static_assert(sizeof(FileHeader) == 24 && sizeof(BlockHeader) == 24);
    const int headerCount = static_cast<int>(blocks_.size());

    TraceSteps(1, 11);
    std::uninitialized_default_construct(blocks_.begin(), blocks_.end());
    blocks_[0].offset = static_cast<int32_t>(sizeof(FileHeader) + blocks_.size_bytes());
    blocks_[0].size = static_cast<int32_t>(memory.size()) - blocks_[0].offset;
    InsertBefore(lists_.free, kNone, 0);

    ZOReport::trace("12. numBlockHeaders=%d\n", headerCount);
    for (int block = 1; block < headerCount; ++block)
        InsertBefore(lists_.spare, kNone, block);
    TraceSteps(13, 15);
}

Bytes CacheFile::Find(FileId file, int key)
{
    for (int block = BucketOf(file, key); block != kNone; block = nextInBucket_[block]) {
        if (blocks_[block].key == key) {
            TouchBlock(block);
            return DataOf(block);
        }
    }
    return {};
}

std::span<uint8_t> CacheFile::GetCacheSpace(FileId file, int key, int size)
{
    int space = FirstFit(size);
    // No free block fitted before, and an eviction enlarges only the one it returns, so that one
    // alone is tested.
    while (space == kNone) {
        const int freed = EvictOldest();
        if (blocks_[freed].size >= size)
            space = freed;
    }
    if (lists_.spare.head == kNone) {
        // Only a freed block that joins a neighbour gives up its header.
        while (lists_.spare.head == kNone)
            EvictOldest();
        // Merging may have retired the header that space named, so it is looked up again.
        space = FirstFit(size);
    }

    int block = space;
    if (blocks_[space].size == size) {
        Unlink(lists_.free, block);
    } else {
        block = lists_.spare.head;
        Unlink(lists_.spare, block);
        // Cutting from the end leaves the free block's offset and list place alone: 1000 bytes
        // taken from 903,976 at 96,024 puts the new block at 999,000. The size must shrink before
        // end() is read.
        blocks_[space].size -= size;
        blocks_[block].offset = blocks_[space].end();
        blocks_[block].size = size;
    }
    blocks_[block].file = file;
    blocks_[block].key = key;
    InsertBefore(lists_.used, lists_.used.head, block);
    nextInBucket_[block] = std::exchange(BucketOf(file, key), block);
    return DataOf(block);
}

// The block must be in the given list. Its own links stay stale until InsertBefore sets them.
void CacheFile::Unlink(List& list, int block)
{
    const BlockHeader& header = blocks_[block];
    (header.previous == kNone ? list.head : blocks_[header.previous].next) = header.next;
    (header.next == kNone ? list.tail : blocks_[header.next].previous) = header.previous;
}

// Without a successor the block goes last.
void CacheFile::InsertBefore(List& list, int successor, int block)
{
    BlockHeader& header = blocks_[block];
    header.next = successor;
    header.previous = std::exchange(successor == kNone ? list.tail : blocks_[successor].previous, block);
    (header.previous == kNone ? list.head : blocks_[header.previous].next) = block;
}

void CacheFile::Retire(int freeBlock)
{
    Unlink(lists_.free, freeBlock);
    InsertBefore(lists_.spare, kNone, freeBlock);
}

int32_t& CacheFile::BucketOf(int file, int key)
{
    // Keys 904 and 5000 of file 4 share bucket 4 * 4096 + 904 = 17,288; the whole key tells them
    // apart in Find.
    return buckets_[file * kBucketsPerFile + (key & (kBucketsPerFile - 1))];
}

std::span<uint8_t> CacheFile::DataOf(int block) const
{
    return memory_.subspan(blocks_[block].offset, blocks_[block].size);
}

int CacheFile::FirstFit(int size) const
{
    int block = lists_.free.head;
    while (block != kNone && blocks_[block].size < size)
        block = blocks_[block].next;
    return block;
}

// Answers the free block that now holds the space.
int CacheFile::EvictOldest()
{
    const int block = lists_.used.tail;
    if (block == kNone) {
        platform::MessageBox(
            "Cache is entirely filled with versioned data.  Please increase your cache size, or buy an updated cd.",
            "Caching Error");
        ExitProgram(1);
    }
    // pLink is the link that leads to the block, whether the bucket's own or another block's.
    int32_t* pLink = &BucketOf(blocks_[block].file, blocks_[block].key);
    while (*pLink != block)
        pLink = &nextInBucket_[*pLink];
    *pLink = nextInBucket_[block];
    Unlink(lists_.used, block);
    return FreeBlock(block);
}

int CacheFile::FreeBlock(int block)
{
    int after = lists_.free.head;
    while (after != kNone && blocks_[after].offset < blocks_[block].offset)
        after = blocks_[after].next;
    InsertBefore(lists_.free, after, block);

    // If 200 to 299 is freed between free blocks at 100 to 199 and 300 to 399, the later one first
    // grows down to 200, then the earlier one takes in both. Two headers become spare, and the
    // answer is the surviving one, not the number passed in.
    const int before = blocks_[block].previous;
    if (after != kNone && blocks_[block].end() == blocks_[after].offset) {
        blocks_[after].offset = blocks_[block].offset;
        blocks_[after].size += blocks_[block].size;
        Retire(std::exchange(block, after));
    }
    if (before != kNone && blocks_[before].end() == blocks_[block].offset) {
        blocks_[before].size += blocks_[block].size;
        Retire(std::exchange(block, before));
    }
    return block;
}

void CacheFile::TouchBlock(int block)
{
    if (block == lists_.used.head)
        return;
    Unlink(lists_.used, block);
    InsertBefore(lists_.used, lists_.used.head, block);
}
