#pragma once
// The counted entries of the image and font caches and the handles that callers keep to them. A
// handle counts as one reference while it points at an entry; an entry whose count fell to 0 keeps
// its object until the cache's next sweep, so a handle taken again before then finds it unchanged.
// A handle also keeps the entry's own storage alive, so one that outlives a forced sweep (or the
// cache) gives null and can still be released safely.

#include <cstdint>
#include <memory>

namespace Zuvo {

template <class T>
class SharedItemCache;

// One cache entry: the object (owned by the cache; null when it could not be made) and the number
// of handles that share it.
template <class T>
struct SharedItem {
    T* item = nullptr;
    int32_t count = 0;
};

template <class T>
class SharedItemRef {
public:
    SharedItemRef() = default;
    SharedItemRef(const SharedItemRef& other) : entry_(other.entry_)
    {
        if (entry_)
            ++entry_->count;
    }
    SharedItemRef& operator=(const SharedItemRef& other)
    {
        if (this != &other)
            Share(other.entry_);
        return *this;
    }
    virtual ~SharedItemRef() { Release(); }

    // Lets go of the entry; the object stays with the cache.
    void Release()
    {
        if (entry_)
            --entry_->count;
        entry_.reset();
    }

    T* Get() const { return entry_ ? entry_->item : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    const SharedItem<T>* GetEntry() const { return entry_.get(); }

private:
    friend class SharedItemCache<T>;

    void Share(std::shared_ptr<SharedItem<T>> entry)
    {
        // Counted before the release, so that sharing the entry already held never lets it reach 0.
        if (entry)
            ++entry->count;
        Release();
        entry_ = std::move(entry);
    }

    std::shared_ptr<SharedItem<T>> entry_;
};

} // namespace Zuvo
