#pragma once
// The program's one source of time. Everything that reads the millisecond clock or sleeps goes
// through the installed clock, so a test can replace it with a clock it steps by hand.

#include <atomic>
#include <cstdint>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since the clock started; wraps after 2^32 ms like the engine's raw clock.
    virtual uint32_t milliseconds() = 0;
    virtual void sleep(uint32_t ms) = 0;
};

// Monotonic wall time counted from the first use in the process.
class SystemClock final : public Clock {
public:
    SystemClock();
    uint32_t milliseconds() override;
    void sleep(uint32_t ms) override;

private:
    int64_t startNanoseconds_;
};

// A clock that moves only when told to; sleeping moves it by the time asked for.
class SteppedClock final : public Clock {
public:
    explicit SteppedClock(uint32_t startMs = 0) : now_(startMs) {}
    uint32_t milliseconds() override { return now_.load(); }
    void sleep(uint32_t ms) override;
    void advance(uint32_t ms) { now_ += ms; }
    void set(uint32_t ms) { now_ = ms; }

private:
    std::atomic<uint32_t> now_;
};

Clock& CurrentClock();
// Installs a clock for the whole process; null brings back the system clock. The caller keeps
// ownership and must outlive the installation.
void InstallClock(Clock* clock);

// Installs a clock for the lifetime of this object, then restores the previous one.
class ScopedClock {
public:
    explicit ScopedClock(Clock& clock);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    Clock* previous_;
};

} // namespace platform
