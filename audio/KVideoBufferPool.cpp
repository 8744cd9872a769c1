/*
 * Tracks each buffer index in a free deque, a ready deque in decode order, or a held bitmask.
 * Producers go claim, then handOver or giveBack; readers use takeFront, or holdFront then
 * releaseFront. reset marks held indices stale, so their return sends them to the free list
 * instead of the queue.
 */
#include "audio/KVideoBufferPool.h"

#include <algorithm>

void KVideoBufferPool::fill()
{
    free_.clear();
    ready_.clear();
    for (int i = 0; i < kBufferCount; ++i)
        free_.push_back(i);
    held_ = 0;
    stale_ = 0;
}

void KVideoBufferPool::reset()
{
    ready_.clear();
    free_.clear();
    for (int i = 0; i < kBufferCount; ++i) {
        // A buffer held through holdFront is also queued; the queue was cleared above, so the
        // stale bit is what sends it to the free list on releaseFront.
        if (isHeld(i))
            stale_ |= bit(i);
        else
            free_.push_back(i);
    }
}

int KVideoBufferPool::claim()
{
    if (free_.empty())
        return -1;
    int index = free_.front();
    free_.pop_front();
    held_ |= bit(index);
    return index;
}

void KVideoBufferPool::handOver(int index)
{
    // Read before release, which clears the stale bit.
    bool stale = (stale_ & bit(index)) != 0;
    release(index);
    if (stale)
        free_.push_back(index);
    else
        ready_.push_back(index);
}

void KVideoBufferPool::giveBack(int index)
{
    release(index);
    free_.push_back(index);
}

int KVideoBufferPool::takeFront()
{
    if (ready_.empty())
        return -1;
    int index = ready_.front();
    ready_.pop_front();
    held_ |= bit(index);
    return index;
}

int KVideoBufferPool::holdFront()
{
    if (ready_.empty())
        return -1;
    int index = ready_.front();
    held_ |= bit(index);
    return index;
}

void KVideoBufferPool::releaseFront(int index)
{
    bool stale = (stale_ & bit(index)) != 0;
    release(index);
    if (stale)
        free_.push_back(index);
}

void KVideoBufferPool::release(int index)
{
    held_ &= ~bit(index);
    stale_ &= ~bit(index);
}

bool KVideoBufferPool::isConsistent() const
{
    for (int i = 0; i < kBufferCount; ++i) {
        auto inFree = std::count(free_.begin(), free_.end(), i);
        auto inReady = std::count(ready_.begin(), ready_.end(), i);
        // An index held by holdFront stays in ready_ and is counted there once.
        bool heldOutside = isHeld(i) && inReady == 0;
        if (inFree + inReady + (heldOutside ? 1 : 0) != 1)
            return false;
        if (inFree != 0 && isHeld(i))
            return false;
    }
    return true;
}
