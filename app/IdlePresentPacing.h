#pragma once
// How often the frame loop presents while nobody touches the game. A renderer that draws in
// software spends most of a core redrawing a menu's fades and glows at the display's rate, for a
// player who is not there; a graphics processor draws the same frames for little. So once the game
// has been left alone for a while, a frame is presented only when the processor time that drawing
// and presenting a frame takes, spread over the time since the last present, stays within a share
// of one core. Cheap frames are still presented every time, input brings every frame back at once,
// and a playing movie keeps every frame, for its pictures are what the player watches.

#include <array>
#include <cstdint>

namespace Zuvo {

class IdlePresentPacing {
public:
    // Without input for this long the game counts as left alone: long enough that what a click sets
    // moving (an item flying to the strip, a door opening) ends at the full rate.
    static constexpr uint32_t kIdleAfterMs = 3000;
    // The share of one core that a left-alone game's frames may take.
    static constexpr double kIdleCores = 0.45;
    static constexpr int kCostHistory = 8;

    void noteInput(uint32_t nowMs);
    // Whether the frame at nowMs is drawn and presented; movieShown: a movie is playing.
    bool presents(uint32_t nowMs, bool movieShown) const;
    // The frame drawn from nowMs on has been presented; drawing and presenting it took processorMs of
    // the process's processor time (all threads: a software renderer draws in threads of its own).
    void notePresented(uint32_t nowMs, double processorMs);

private:
    bool idle(uint32_t nowMs) const;
    // The median of the recorded costs: a scene change's long frame does not slow the ones after it.
    double typicalCost() const;

    uint32_t lastInputMs_ = 0;
    uint32_t lastPresentMs_ = 0;
    std::array<double, kCostHistory> costs_{};
    int costCount_ = 0;
    int nextCost_ = 0;
};

} // namespace Zuvo
