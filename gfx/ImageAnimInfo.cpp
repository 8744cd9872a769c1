#include "gfx/ImageAnimInfo.h"

#include <algorithm>
#include <numeric>

namespace Zuvo {

void ImageAnimInfo::Compute(int32_t beginDelay, int32_t endDelay, int32_t celCount)
{
    frameCount = std::max(celCount, 1);
    frameDelay = std::max(frameDelay, 1);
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
    int32_t t = time % totalTime;
    if (t < 0)
        t += totalTime;
    if (perFrameDelays.empty())
        return CelOfFrame((t / std::max(frameDelay, 1)) % frames);
    int32_t frame = 0;
    while (frame < static_cast<int32_t>(perFrameDelays.size()) && t - perFrameDelays[frame] >= 0) {
        t -= perFrameDelays[frame];
        ++frame;
    }
    return CelOfFrame(std::min(frame, frames - 1));
}

} // namespace Zuvo
