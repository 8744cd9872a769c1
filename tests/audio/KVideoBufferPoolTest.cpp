/*
 * Checks a pool of eight frame buffers that move from free, to held by one user, to a ready queue,
 * and back to free. claim holds the lowest free index. handOver queues a held buffer in the order
 * buffers are handed over. holdFront holds the queue's front without taking it off the queue.
 * takeFront and giveBack remove a buffer from the queue and free it. reset empties the queue but
 * leaves held buffers with their holders, and their later handOver or releaseFront frees them
 * instead of queueing them.
 */
#include "audio/KVideoBufferPool.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> drainReady(KVideoBufferPool& pool)
{
    std::vector<int> order;
    // takeFront gives -1 once the queue is empty, which ends the loop. Each index is given back,
    // so afterwards all eight buffers are free.
    for (int index; (index = pool.takeFront()) >= 0;) {
        order.push_back(index);
        pool.giveBack(index);
    }
    return order;
}

TEST(KVideoBufferPool, BuffersGoFromFreeThroughTheHolderToReadyInDecodeOrder)
{
    KVideoBufferPool pool;
    pool.fill();
    EXPECT_EQ(pool.freeCount(), 8);
    int a = pool.claim();
    int b = pool.claim();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_TRUE(pool.isHeld(a));
    pool.handOver(b);
    pool.handOver(a);
    EXPECT_EQ(pool.readyCount(), 2);
    EXPECT_EQ(pool.front(), 1);
    EXPECT_TRUE(pool.isConsistent());
    EXPECT_EQ(drainReady(pool), (std::vector<int>{1, 0}));
    EXPECT_EQ(pool.freeCount(), 8);
    EXPECT_TRUE(pool.isConsistent());

    // Claiming all eight empties the free list, so a ninth claim gets -1; with nothing queued,
    // takeFront and front give -1 too.
    for (int i = 0; i < 8; ++i)
        pool.claim();
    EXPECT_EQ(pool.claim(), -1);
    EXPECT_EQ(pool.takeFront(), -1);
    EXPECT_EQ(pool.front(), -1);
    EXPECT_TRUE(pool.isConsistent());
}

TEST(KVideoBufferPool, AResetLeavesHeldBuffersWithTheirHoldersAndTakesThemBackAsFree)
{
    KVideoBufferPool pool;
    pool.fill();
    int decoding = pool.claim();
    int ready = pool.claim();
    pool.handOver(ready);
    int reading = pool.claim();
    pool.handOver(reading);
    EXPECT_EQ(pool.holdFront(), ready);

    pool.reset();
    EXPECT_EQ(pool.readyCount(), 0);
    EXPECT_EQ(pool.freeCount(), 6) << "the decoder's buffer and the one being read are not free";
    EXPECT_TRUE(pool.isConsistent());

    // What they held the buffers for belongs to the old pass: both come back free, not ready.
    pool.handOver(decoding);
    pool.releaseFront(ready);
    EXPECT_EQ(pool.readyCount(), 0);
    EXPECT_EQ(pool.freeCount(), 8);
    EXPECT_TRUE(pool.isConsistent());

    // A buffer claimed after the reset is handed over normally.
    int fresh = pool.claim();
    pool.handOver(fresh);
    EXPECT_EQ(pool.front(), fresh);
    EXPECT_TRUE(pool.isConsistent());
}

TEST(KVideoBufferPool, ABufferReadInPartStaysAtTheFrontOfTheQueue)
{
    KVideoBufferPool pool;
    pool.fill();
    pool.handOver(pool.claim());
    pool.handOver(pool.claim());
    int front = pool.holdFront();
    EXPECT_EQ(front, 0);
    EXPECT_EQ(pool.readyCount(), 2);
    // Releasing only drops the hold: the buffer keeps its place at the front, so draining still
    // yields 0 then 1.
    pool.releaseFront(front);
    EXPECT_FALSE(pool.isHeld(front));
    EXPECT_EQ(pool.front(), 0);
    EXPECT_TRUE(pool.isConsistent());
    EXPECT_EQ(drainReady(pool), (std::vector<int>{0, 1}));
}

} // namespace
