// A doubly linked list that runs through its members, so that joining and leaving take no time and no memory.
#pragma once

template <class T>
struct ListLinks {
    T* pNext = nullptr;
    T* pPrevious = nullptr;
};

// A range-for over the list survives the removal or deletion of any member.
template <class T, ListLinks<T> T::*kLinks>
class ObjectList {
public:
    struct End {};

    class Walk {
    public:
        explicit Walk(const ObjectList& list) : pOuter_(pWalks_), pAhead_(list.pFirst_)
        {
            pWalks_ = this;
            ++*this;
        }

        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

        ~Walk() { pWalks_ = pOuter_; }

        T* operator*() const { return pCurrent_; }
        bool operator!=(End) const { return pCurrent_ != nullptr; }

        void operator++()
        {
            pCurrent_ = pAhead_;
            if (pCurrent_)
                pAhead_ = next(*pCurrent_);
        }

    private:
        friend ObjectList;

        Walk* pOuter_;
        T* pAhead_;
        T* pCurrent_ = nullptr;
    };

    constexpr ObjectList() = default;
    ObjectList(const ObjectList&) = delete;
    ObjectList& operator=(const ObjectList&) = delete;

    Walk begin() const { return Walk(*this); }
    End end() const { return {}; }

    bool empty() const { return count_ == 0; }
    int size() const { return count_; }
    T* first() const { return pFirst_; }
    T* last() const { return pLast_; }
    static T* next(const T& member) { return (member.*kLinks).pNext; }
    static T* previous(const T& member) { return (member.*kLinks).pPrevious; }

    // The object must not be in another list through the same links.
    bool contains(const T& object) const { return previous(object) || pFirst_ == &object; }

    // These three leave an object that is already a member where it is.
    void PushFront(T& object) { InsertBefore(pFirst_, object); }
    void PushBack(T& object) { InsertBefore(nullptr, object); }

    void InsertBefore(T* pSuccessor, T& object)
    {
        if (contains(object))
            return;
        T* pPredecessor = pSuccessor ? previous(*pSuccessor) : pLast_;
        object.*kLinks = {.pNext = pSuccessor, .pPrevious = pPredecessor};
        linkAfter(pPredecessor) = &object;
        linkBefore(pSuccessor) = &object;
        ++count_;
    }

    // Answers whether it was a member.
    bool Remove(T& object)
    {
        if (!contains(object))
            return false;
        const ListLinks<T> links = object.*kLinks;
        for (Walk* pWalk = pWalks_; pWalk; pWalk = pWalk->pOuter_) {
            if (pWalk->pAhead_ == &object)
                pWalk->pAhead_ = links.pNext;
        }
        linkAfter(links.pPrevious) = links.pNext;
        linkBefore(links.pNext) = links.pPrevious;
        object.*kLinks = {};
        --count_;
        return true;
    }

private:
    T*& linkAfter(T* pMember) { return pMember ? (pMember->*kLinks).pNext : pFirst_; }
    T*& linkBefore(T* pMember) { return pMember ? (pMember->*kLinks).pPrevious : pLast_; }

    T* pFirst_ = nullptr;
    T* pLast_ = nullptr;
    int count_ = 0;

    // The innermost walk in progress, over any list of this kind.
    static inline Walk* pWalks_ = nullptr;
};
