// The inside of the cache file: blocks of data that are handed out first fit and evicted least recently used first.
// The file begins with the ends of three lists and with the block headers, each of which is in exactly one of them.
#pragma once

#include "app/files/data_cache.h"

#include <vector>

class CacheFile {
public:
    static constexpr int kBytesPerUnit = 1'000'000;
    static constexpr int kHeadersPerUnit = 4000;

    // Formats the memory, which is a whole number of units long and stays the caller's.
    explicit CacheFile(std::span<uint8_t> memory);

    // The block's data, which becomes the most recently used; empty when it is not cached.
    Bytes Find(FileId file, int key);

    // Room for a new block. Ends the program when the whole cache is too small for it.
    std::span<uint8_t> GetCacheSpace(FileId file, int key, int size);

private:
    static constexpr int32_t kNone = -1;
    static constexpr int kBucketsPerFile = 4096;

    struct List {
        int32_t head = kNone;
        int32_t tail = kNone;
    };

    struct FileHeader {
        List used;  // most recently used first
        List free;  // by offset; no two of them touch
        List spare; // headers that describe no space
    };

    struct BlockHeader {
        int32_t size = 0;
        int32_t file = 0;
        int32_t offset = 0;
        int32_t next = kNone;
        int32_t previous = kNone;
        int32_t key = 0;

        int32_t end() const { return offset + size; }
    };

    void Unlink(List& list, int block);
    void InsertBefore(List& list, int successor, int block);
    void Retire(int freeBlock);

    int32_t& BucketOf(int file, int key);
    std::span<uint8_t> DataOf(int block) const;
    int FirstFit(int size) const;
    int EvictOldest();
    int FreeBlock(int block);
    void TouchBlock(int block);

    std::span<uint8_t> memory_;
    FileHeader& lists_;
    std::span<BlockHeader> blocks_;

    // The lookup table is not in the file: the first block of each bucket, and for each block the next in its bucket.
    std::vector<int32_t> buckets_;
    std::vector<int32_t> nextInBucket_;
};
