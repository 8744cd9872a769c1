#pragma once
// The animation timing of an image's cels: how long each frame shows, which cel each frame shows,
// and how a time maps to a cel for animations that play once, loop, or play forth and back.

#include <cstdint>
#include <vector>

namespace Zuvo {

struct ImageAnimInfo {
    enum Type : int32_t { kNone = 0, kOnce = 1, kPingPong = 2, kLoop = 3 };

    // Data files give the frame count and the delays; these limits keep the tables small and the
    // total time of even a ping-pong pass within a 32-bit int.
    static constexpr int32_t kMaxFrames = 10000;
    static constexpr int32_t kMaxFrameDelay = 100000;

    // Completes a record whose type, frame delay and optional lists were read from a resource:
    // frame count, ping-pong frame map, first and last frame delays and the total time. A cel count,
    // list or delay beyond the limits is held to them; the result is false when one was.
    bool Compute(int32_t beginDelay, int32_t endDelay, int32_t celCount);
    // The cel shown at the time (in the unit of the delays).
    int32_t GetPerFrameCel(int32_t time) const;

    int32_t type = kNone;
    int32_t frameDelay = 1;
    int32_t frameCount = 1;
    std::vector<int32_t> perFrameDelays;
    std::vector<int32_t> frameMap;
    int32_t totalTime = 0;

private:
    int32_t CelOfFrame(int32_t frame) const;
};

} // namespace Zuvo
