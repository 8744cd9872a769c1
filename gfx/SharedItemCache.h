#pragma once
// The map behind the image and font caches: one counted entry per (path, variant) key, ordered by
// path and then by variant, guarded by a lock. The caches make an entry's object themselves, after
// the lock is left, and the end-of-frame sweep deletes the objects that no handle holds.

#include "app/KSysLock.h"
#include "gfx/SharedItem.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace Zuvo {

template <class T>
class SharedItemCache {
public:
    SharedItemCache() = default;
    ~SharedItemCache() { ReleaseUnused(true); }
    SharedItemCache(const SharedItemCache&) = delete;
    SharedItemCache& operator=(const SharedItemCache&) = delete;

    // Points the handle at the key's entry, adding an empty one (no object, count 0) when the key
    // is new; the result tells whether it was added now. The new entry's object is the caller's
    // to make, through MakeItem.
    bool Acquire(const std::u16string& path, const std::u16string& variant, SharedItemRef<T>& handle)
    {
        handle.Release();
        KSysLockGuard guard(&lock_);
        auto [position, created] = entries_.try_emplace(Key{path, variant});
        if (created)
            position->second = std::make_shared<SharedItem<T>>();
        handle.Share(position->second);
        return created;
    }

    // Gives the entry that the handle points at its object; the entry owns it from then on.
    static void MakeItem(SharedItemRef<T>& handle, T* item)
    {
        if (handle.entry_)
            handle.entry_->item = item;
    }

    // Deletes the objects whose count is 0, or every object when all is set, with their entries.
    void ReleaseUnused(bool all)
    {
        KSysLockGuard guard(&lock_);
        for (auto position = entries_.begin(); position != entries_.end();) {
            SharedItem<T>& entry = *position->second;
            if (all || entry.count == 0) {
                delete entry.item;
                entry.item = nullptr;
                position = entries_.erase(position);
            } else {
                ++position;
            }
        }
    }

    size_t EntryCount()
    {
        KSysLockGuard guard(&lock_);
        return entries_.size();
    }

private:
    using Key = std::pair<std::u16string, std::u16string>;

    std::map<Key, std::shared_ptr<SharedItem<T>>> entries_;
    KSysLock lock_;
};

} // namespace Zuvo
