#pragma once
// The frame pacing every window does at its flip: the frame limiter, which sleeps until a frame of
// the maximum rate has passed and carries the fraction of a millisecond to the next frame, and the
// average of the last eight frame times.

#include <cstdint>

class KFrameTimer {
public:
    static constexpr int kHistoryLength = 8;
    static constexpr double kDefaultFrameTime = 1000.0 / 60.0;
    // A frame time is never counted as longer than this.
    static constexpr int32_t kMaxFrameTime = 2000;

    // Negative: no vertical sync, no limit; 0: vertical sync, no limit; above 0: at most that many
    // frames per second.
    void setMaxFrameRate(int rate) { maxFrameRate_ = rate; }
    int maxFrameRate() const { return maxFrameRate_; }

    // Forgets the last frame and the history; the next frame time is 0.
    void reset();
    // The average in ms, or 1000 / 60 while the average is not above 0.
    double frameTime() const;

    // Ends a frame at the clock reading now: waits for the limiter (reading the installed clock while
    // it sleeps), then records the frame time. Returns the clock reading the frame ended at.
    uint32_t endFrame(uint32_t now);

    bool hasLastFrame() const { return lastFrameTime_ >= 0; }
    // The time from the last frame to now; 0 when there was none since the last reset.
    uint32_t millisecondsSinceLastFrame(uint32_t now) const;
    float limiterCarry() const { return limiterCarry_; }
    int historyCount() const { return historyCount_; }

private:
    uint32_t limit(uint32_t now);
    void record(uint32_t now);

    int maxFrameRate_ = 0;
    int64_t lastFrameTime_ = -1;
    float limiterCarry_ = 0.0f;
    double history_[kHistoryLength] = {};
    int historyCount_ = 0;
    double average_ = 0.0;
};
