#pragma once
// Where each of the eight buffers of one pool of a video is: free, queued ready in decode order, or
// held by a thread that fills, reads or shows it outside the video lock. The video lock guards it.

#include <cstdint>
#include <deque>

class KVideoBufferPool {
public:
    static constexpr int kBufferCount = 8;

    // Every buffer free, none ready, none held.
    void fill();
    // Rewinding: the ready queue is emptied and every buffer that nobody holds is free again. A held
    // buffer stays with its holder, and whatever it held it for is dropped when it comes back.
    void reset();

    // The front of the free list, now held; -1 when no buffer is free.
    int claim();
    // A held buffer joins the end of the ready queue, or goes back to the free list when the pool was
    // reset while it was held.
    void handOver(int index);
    // A held buffer goes back to the free list.
    void giveBack(int index);

    int readyCount() const { return static_cast<int>(ready_.size()); }
    // The front of the ready queue; -1 when the queue is empty.
    int front() const { return ready_.empty() ? -1 : ready_.front(); }
    // The front of the ready queue leaves it and is held.
    int takeFront();
    // The front of the ready queue stays queued but is held while its holder reads part of it.
    int holdFront();
    // Ends a hold taken with holdFront: the buffer stays queued, or goes back to the free list when
    // the pool was reset meanwhile.
    void releaseFront(int index);

    // Every index is in exactly one place: free, ready, or held outside the queue.
    bool isConsistent() const;
    int freeCount() const { return static_cast<int>(free_.size()); }
    bool isHeld(int index) const { return (held_ & bit(index)) != 0; }

private:
    static uint32_t bit(int index) { return 1u << index; }
    void release(int index);

    std::deque<int> free_;
    std::deque<int> ready_;
    uint32_t held_ = 0;
    // Held buffers whose pool was reset since they were taken.
    uint32_t stale_ = 0;
};
