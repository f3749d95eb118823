// Windows and world objects can be deleted inside their own handlers. This is how the rest of the client finds out
// whether one is still there, without reading it.
#pragma once

#include <cstdint>

class LiveObject;

namespace MemoryManager {

constexpr uint32_t VALID_OBJECT_BIT_PATTERN = 0xFEEDBEEF;

// Whether the pointer leads to a live object; a failure is reported as a warning with the caller's place.
bool validateRawPointer(const LiveObject* pObject, const char* pFile = __builtin_FILE(), int line = __builtin_LINE());

} // namespace MemoryManager

// The defensive check of a pointer that ought to be good. A failure is reported in the fixed sentence, which names
// the function, the pointer and what is done instead:
//
//     if (!CheckPointer(pGump, "CGumpManager::GetGumpAt", "pGump", "returning NULL."))
//         return nullptr;
bool CheckPointer(const LiveObject* pObject, const char* pFunction, const char* pName, const char* pInstead,
                  const char* pFile = __builtin_FILE(), int line = __builtin_LINE());

// The set of live objects. Each has a life number that is never given out again, which tells it from a later object
// at the same address.
class LiveObjectList {
public:
    void Add(const LiveObject* pObject);
    void Remove(const LiveObject* pObject);
    void RemoveAll();

    // 0 for anything that is not a live object.
    uint64_t LifeOf(const LiveObject* pObject) const;
    int Count() const;
};

extern LiveObjectList gLiveObjects;

// The base of every window and world object.
class LiveObject {
public:
    LiveObject(const LiveObject&) = delete;
    LiveObject& operator=(const LiveObject&) = delete;

protected:
    LiveObject() { gLiveObjects.Add(this); }

    ~LiveObject()
    {
        gLiveObjects.Remove(this);
        validationWord_ = 0;
    }

private:
    friend bool MemoryManager::validateRawPointer(const LiveObject*, const char*, int);

    uint32_t validationWord_ = MemoryManager::VALID_OBJECT_BIT_PATTERN;
};

// A pointer that reads as null once its object has been deleted. It is for a pointer that is kept (the focus, a
// window's global), and for one that is needed after a call that may delete:
//
//     const Weak<CGump> self = this;
//     action(parent);
//     if (!self)
//         return;
//
// T need only be complete where the pointer is set.
template <class T>
class Weak {
public:
    constexpr Weak() = default;
    constexpr Weak(decltype(nullptr)) {}
    Weak(T* pObject) : pObject_(pObject), pLive_(pObject), life_(gLiveObjects.LifeOf(pLive_)) {}

    T* get() const { return life_ != 0 && gLiveObjects.LifeOf(pLive_) == life_ ? pObject_ : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }

private:
    T* pObject_ = nullptr;
    const LiveObject* pLive_ = nullptr;
    uint64_t life_ = 0;
};
