/*
 * Keeps the last input time, the last present time and a ring of the last eight frame costs, and
 * presents decides from them. The frame loop must call noteInput on each input and notePresented
 * after each present for the pacing to follow the game.
 */
#include "app/IdlePresentPacing.h"

#include <algorithm>

namespace Zuvo {

void IdlePresentPacing::noteInput(uint32_t nowMs)
{
    lastInputMs_ = nowMs;
}

bool IdlePresentPacing::idle(uint32_t nowMs) const
{
    // Unsigned differences stay right across the clock's wrap.
    return nowMs - lastInputMs_ >= kIdleAfterMs;
}

bool IdlePresentPacing::presents(uint32_t nowMs, bool movieShown) const
{
    if (movieShown || costCount_ == 0 || !idle(nowMs))
        return true;
    const double elapsed = static_cast<double>(nowMs - lastPresentMs_);
    // Example: with a median cost of 9 ms, a frame is presented once 20 ms have passed since the
    // last one, because 20 × 0.45 = 9.
    return elapsed * kIdleCores >= typicalCost();
}

void IdlePresentPacing::notePresented(uint32_t nowMs, double processorMs)
{
    lastPresentMs_ = nowMs;
    costs_[static_cast<size_t>(nextCost_)] = std::max(0.0, processorMs);
    nextCost_ = (nextCost_ + 1) % kCostHistory;
    costCount_ = std::min(costCount_ + 1, kCostHistory);
}

double IdlePresentPacing::typicalCost() const
{
    std::array<double, kCostHistory> sorted = costs_;
    const auto end = sorted.begin() + costCount_;
    const auto middle = sorted.begin() + costCount_ / 2;
    std::nth_element(sorted.begin(), middle, end);
    return *middle;
}

} // namespace Zuvo
