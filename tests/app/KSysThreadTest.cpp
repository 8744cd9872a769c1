/*
 * Tests KSysThread and KSysLock with real threads. waitForGate stores its second argument, spins
 * until the gate opens and then marks it as run, so a test can hold a thread inside its function.
 * otherThreadCanEnter probes the lock from a fresh std::async thread and leaves again if it got
 * in, which leaves the lock's state unchanged.
 */
#include "app/KSysLock.h"
#include "app/KSysThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

namespace {

struct Gate {
    std::atomic<bool> open{false};
    std::atomic<bool> ran{false};
    // Seeded non-null, so the test can see that the thread passes null as the second argument.
    void* secondArgument = reinterpret_cast<void*>(1);
};

void waitForGate(void* argument, void* secondArgument)
{
    auto* gate = static_cast<Gate*>(argument);
    gate->secondArgument = secondArgument;
    while (!gate->open)
        std::this_thread::yield();
    gate->ran = true;
}

bool otherThreadCanEnter(KSysLock& lock)
{
    return std::async(std::launch::async, [&lock] {
               bool entered = lock.tryEnter();
               if (entered)
                   lock.leave();
               return entered;
           })
        .get();
}

} // namespace

TEST(KSysThread, RunsAtOnceSetsDoneAfterTheFunctionAndJoinsOnDelete)
{
    Gate gate;
    auto thread = std::make_unique<KSysThread>(waitForGate, &gate);
    // This gives the thread time to start. It is still spinning on the closed gate, so isDone must
    // be false.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(thread->isDone());
    EXPECT_FALSE(gate.ran);

    gate.open = true;
    // Deleting the thread must join it, so ran is already true when reset returns.
    thread.reset();
    EXPECT_TRUE(gate.ran);
    EXPECT_EQ(gate.secondArgument, nullptr);
}

TEST(KSysThread, DeletingAFinishedThreadReturnsAtOnce)
{
    Gate gate;
    gate.open = true;
    auto thread = std::make_unique<KSysThread>(waitForGate, &gate);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!thread->isDone() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    ASSERT_TRUE(thread->isDone());
    EXPECT_TRUE(gate.ran);

    auto before = std::chrono::steady_clock::now();
    thread.reset();
    // Deleting a thread that has already finished must not wait; the check allows 500 ms.
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(500));
}

TEST(KSysLock, GuardHoldsTheLockForItsScopeAndAGuardOnNoLockDoesNothing)
{
    KSysLock lock;
    {
        // A guard given no lock must neither enter nor leave anything.
        KSysLockGuard none(nullptr);
        KSysLockGuard guard(&lock);
        EXPECT_FALSE(otherThreadCanEnter(lock));
    }
    EXPECT_TRUE(otherThreadCanEnter(lock));
}

TEST(KSysLock, TheOwnerEntersAgainAndMustLeaveAsOften)
{
    KSysLock lock;
    // The lock counts entries by its owner. After two enters and one leave, other threads are
    // still shut out.
    lock.enter();
    lock.enter();
    lock.leave();
    EXPECT_FALSE(otherThreadCanEnter(lock));
    lock.leave();
    EXPECT_TRUE(otherThreadCanEnter(lock));
}

TEST(KSysLock, KeepsThreadsOutOfEachOther)
{
    struct Shared {
        KSysLock lock;
        long counter = 0;
    } shared;
    constexpr int kRounds = 20000;
    auto add = [](void* argument, void*) {
        auto* state = static_cast<Shared*>(argument);
        for (int i = 0; i < kRounds; ++i) {
            KSysLockGuard guard(&state->lock);
            long value = state->counter;
            // The fence keeps the compiler from merging the read and the write into one step.
            // Without the lock, updates would then be lost, and 3 × 20000 = 60000 holds only if
            // each increment runs alone.
            std::atomic_signal_fence(std::memory_order_seq_cst);
            state->counter = value + 1;
        }
    };
    {
        KSysThread first(add, &shared);
        KSysThread second(add, &shared);
        // Leaving this scope deletes all three threads, which joins them before the count is read.
        KSysThread third(add, &shared);
    }
    EXPECT_EQ(shared.counter, 3L * kRounds);
}
