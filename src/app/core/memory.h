// The tagged allocator, and the one owning wrapper over it. A tag names the block's owner.
#pragma once

#include <cstddef>
#include <cstring>
#include <span>
#include <type_traits>
#include <utility>

namespace MemoryManager {

void start();
void shutdown();

// Never null: running out of memory is fatal.
void* GetMem(std::ptrdiff_t size, const char* pTag);

// Does nothing for a pointer that is not IsValidPtr.
void FreeMem(void* pBlock, const char* pTag);

} // namespace MemoryManager

// Neither null nor the pattern that freed memory is filled with.
bool IsValidPtr(const void* pointer);

// An array of plain values from the tagged allocator, zeroed at first.
template <class T>
class TaggedArray {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    TaggedArray() = default;

    TaggedArray(size_t count, const char* pTag) : pTag_(pTag)
    {
        if (count == 0)
            return;
        void* pBlock = MemoryManager::GetMem(static_cast<std::ptrdiff_t>(count * sizeof(T)), pTag);
        items_ = {static_cast<T*>(std::memset(pBlock, 0, count * sizeof(T))), count};
    }

    TaggedArray(TaggedArray&& other) noexcept : items_(std::exchange(other.items_, {})), pTag_(other.pTag_) {}

    TaggedArray& operator=(TaggedArray&& other) noexcept
    {
        std::swap(items_, other.items_);
        std::swap(pTag_, other.pTag_);
        return *this;
    }

    ~TaggedArray() { MemoryManager::FreeMem(items_.data(), pTag_); }

    T* data() const { return items_.data(); }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    T* begin() const { return data(); }
    T* end() const { return data() + size(); }
    T& operator[](size_t index) const { return items_[index]; }

private:
    std::span<T> items_;
    const char* pTag_ = "";
};
