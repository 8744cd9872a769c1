/*
 * Keeps frame pacing over one stream of millisecond clock readings. endFrame first lets the
 * limiter sleep until the frame period has passed, then records the interval in an eight-entry
 * history whose filled part is averaged for frameTime.
 */
#include "render/KFrameTimer.h"

#include "platform/Clock.h"

#include <algorithm>

namespace {

int32_t millisecondsSince(uint32_t now, int64_t then)
{
    // Unsigned subtraction gives the right interval across a clock wrap; reading it as int32_t
    // makes a reading behind the last frame negative.
    return static_cast<int32_t>(now - static_cast<uint32_t>(then));
}

} // namespace

void KFrameTimer::reset()
{
    lastFrameTime_ = -1;
    average_ = 0.0;
    historyCount_ = 0;
    std::fill(std::begin(history_), std::end(history_), 0.0);
}

double KFrameTimer::frameTime() const
{
    return average_ > 0.0 ? average_ : kDefaultFrameTime;
}

uint32_t KFrameTimer::millisecondsSinceLastFrame(uint32_t now) const
{
    return hasLastFrame() ? now - static_cast<uint32_t>(lastFrameTime_) : 0;
}

uint32_t KFrameTimer::endFrame(uint32_t now)
{
    // The first frame after a reset has nothing to wait from, and a rate of 0 or below sets no
    // limit.
    if (maxFrameRate_ > 0 && hasLastFrame())
        now = limit(now);
    record(now);
    return now;
}

uint32_t KFrameTimer::limit(uint32_t now)
{
    const float period = static_cast<float>(1000.0 / maxFrameRate_);
    // The carry turns fractional periods into whole waits. At 60 fps the period is 16.667: with
    // carry 0 the target is 16, leaving a carry of 0.667, so the next target is 17 and the carry
    // falls to 0.333.
    const int32_t target = static_cast<int32_t>(period + limiterCarry_);
    int32_t elapsed = 0;
    for (;;) {
        // At least 1 ms, so a reading equal to or behind the last frame still counts as progress.
        elapsed = std::max<int32_t>(1, millisecondsSince(now, lastFrameTime_));
        if (elapsed >= target)
            break;
        platform::CurrentClock().sleep(1);
        now = platform::CurrentClock().milliseconds();
    }
    // A long frame would otherwise leave a debt that switches the limiter off for as long as it
    // takes to repay it; the carry keeps at most one period either way.
    limiterCarry_ = std::clamp(limiterCarry_ + period - static_cast<float>(elapsed), -period, period);
    return now;
}

void KFrameTimer::record(uint32_t now)
{
    // The first frame counts 0; negative intervals count as 0 and long ones as kMaxFrameTime.
    const double frame = hasLastFrame() ? std::clamp<int32_t>(millisecondsSince(now, lastFrameTime_), 0, kMaxFrameTime) : 0;
    lastFrameTime_ = now;
    std::copy(std::begin(history_) + 1, std::end(history_), std::begin(history_));
    history_[kHistoryLength - 1] = frame;
    historyCount_ = std::min(historyCount_ + 1, kHistoryLength);
    double sum = 0.0;
    // Only the filled entries at the end of the history are averaged, so early averages are not
    // diluted by zeros.
    for (int i = kHistoryLength - historyCount_; i < kHistoryLength; ++i)
        sum += history_[i];
    average_ = sum / historyCount_;
}
