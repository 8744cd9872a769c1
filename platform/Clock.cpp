/*
 * Supplies the process-wide clock. CurrentClock returns the installed clock, or else a SystemClock
 * built on first use. InstallClock and ScopedClock swap the atomic pointer.
 */
#include "platform/Clock.h"

#include <chrono>
#include <thread>

namespace platform {
namespace {

int64_t monotonicNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

SystemClock& systemClock()
{
    static SystemClock clock;
    return clock;
}

std::atomic<Clock*> installed{nullptr};

} // namespace

SystemClock::SystemClock() : startNanoseconds_(monotonicNanoseconds()) {}

uint32_t SystemClock::milliseconds()
{
    // Nanoseconds since construction, cut down to milliseconds. The 32-bit cast wraps after 2^32
    // ms, about 49.7 days.
    return static_cast<uint32_t>((monotonicNanoseconds() - startNanoseconds_) / 1000000);
}

void SystemClock::sleep(uint32_t ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void SteppedClock::sleep(uint32_t ms)
{
    // Advancing before yielding lets a thread polling milliseconds() see the new time.
    now_ += ms;
    std::this_thread::yield();
}

Clock& CurrentClock()
{
    Clock* clock = installed.load();
    return clock ? *clock : systemClock();
}

void InstallClock(Clock* clock)
{
    installed.store(clock);
}

// Nested scopes must end in reverse order, since each one restores the pointer it saw.
ScopedClock::ScopedClock(Clock& clock) : previous_(installed.load())
{
    InstallClock(&clock);
}

ScopedClock::~ScopedClock()
{
    InstallClock(previous_);
}

} // namespace platform
