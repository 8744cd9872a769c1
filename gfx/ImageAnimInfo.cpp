/*
 * Fills in the derived fields of an animation record and maps a time to the cel to show. Compute
 * first holds every input to the limits, then turns a ping-pong into an explicit frame map, places
 * the begin and end delays, fills the delay list and sums totalTime. GetPerFrameCel reads only
 * those fields, so before Compute has run it stays on the first frame.
 */
#include "gfx/ImageAnimInfo.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace Zuvo {

namespace {

// 2 x 10000 x 100000 = 2,000,000,000, under INT32_MAX (2,147,483,647), so summing the held delays
// into totalTime cannot overflow.
static_assert(int64_t(2) * ImageAnimInfo::kMaxFrames * ImageAnimInfo::kMaxFrameDelay <= INT32_MAX,
              "a ping-pong pass of the longest frames must fit the total time");

// Holds the value to the limit and notes when it had to.
int32_t held(int32_t value, int32_t limit, bool& withinLimits)
{
    if (value <= limit)
        return value;
    withinLimits = false;
    return limit;
}

void holdLength(std::vector<int32_t>& list, bool& withinLimits)
{
    if (list.size() <= static_cast<size_t>(ImageAnimInfo::kMaxFrames))
        return;
    list.resize(ImageAnimInfo::kMaxFrames);
    withinLimits = false;
}

} // namespace

bool ImageAnimInfo::Compute(int32_t beginDelay, int32_t endDelay, int32_t celCount)
{
    bool withinLimits = true;
    holdLength(frameMap, withinLimits);
    holdLength(perFrameDelays, withinLimits);
    for (int32_t& delay : perFrameDelays)
        delay = held(delay, kMaxFrameDelay, withinLimits);
    beginDelay = held(beginDelay, kMaxFrameDelay, withinLimits);
    endDelay = held(endDelay, kMaxFrameDelay, withinLimits);
    frameCount = held(std::max(celCount, 1), kMaxFrames, withinLimits);
    frameDelay = held(std::max(frameDelay, 1), kMaxFrameDelay, withinLimits);
    // With celCount 4 the map becomes 0 1 2 3 2 1: forward, then back without repeating either
    // end, so the loop joins cel 1 to cel 0; frameCount then becomes 6.
    if (type == kPingPong && frameCount > 1) {
        frameMap.clear();
        for (int32_t cel = 0; cel < frameCount; ++cel)
            frameMap.push_back(cel);
        for (int32_t cel = frameCount - 2; cel >= 1; --cel)
            frameMap.push_back(cel);
    }
    if (!frameMap.empty())
        frameCount = static_cast<int32_t>(frameMap.size());
    if (beginDelay > 0) {
        if (perFrameDelays.empty())
            perFrameDelays.push_back(0);
        perFrameDelays.front() = beginDelay;
    }
    // The end delay goes on the last frame after the map has set frameCount, so a ping-pong's end
    // delay lands on frame 5 (cel 1), not on cel 3.
    if (endDelay > 0) {
        if (perFrameDelays.size() < static_cast<size_t>(frameCount))
            perFrameDelays.resize(frameCount, 0);
        perFrameDelays[frameCount - 1] = endDelay;
    }
    if (perFrameDelays.empty()) {
        totalTime = frameCount * frameDelay;
    } else {
        perFrameDelays.resize(frameCount, 0);
        for (int32_t& delay : perFrameDelays)
            if (delay < 1)
                delay = frameDelay;
        totalTime = std::accumulate(perFrameDelays.begin(), perFrameDelays.end(), 0);
    }
    if (!frameMap.empty())
        frameMap.resize(frameCount);
    return withinLimits;
}

int32_t ImageAnimInfo::CelOfFrame(int32_t frame) const
{
    if (frameMap.empty())
        return frame;
    // A record filled by hand may hold a shorter map than its frame count.
    return frame < static_cast<int32_t>(frameMap.size()) ? frameMap[frame] : frameMap.back();
}

int32_t ImageAnimInfo::GetPerFrameCel(int32_t time) const
{
    const int32_t frames = std::max(frameCount, 1);
    if (type == kOnce && time >= totalTime)
        return CelOfFrame(frames - 1);
    // A record that was never computed has no length; it stays on its first frame.
    if (totalTime <= 0)
        return CelOfFrame(0);
    // Wraps the time into one pass; the correction moves negative times forward, so -3 with a
    // total of 45 reads as 42.
    int32_t t = time % totalTime;
    if (t < 0)
        t += totalTime;
    if (perFrameDelays.empty())
        return CelOfFrame((t / std::max(frameDelay, 1)) % frames);
    // Subtracts each delay that still fits: with 5 5 5 30 and t 17 it passes three frames and
    // stops on frame 3 with 2 left.
    int32_t frame = 0;
    while (frame < static_cast<int32_t>(perFrameDelays.size()) && t - perFrameDelays[frame] >= 0) {
        t -= perFrameDelays[frame];
        ++frame;
    }
    return CelOfFrame(std::min(frame, frames - 1));
}

} // namespace Zuvo
