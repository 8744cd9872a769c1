#pragma once
// Helpers of the tests that play the movies of tests/audio/data/movies/.

#include "audio/KVideo.h"
#include "tools/movie_fixtures.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>

namespace moviefixtures {

constexpr int kFrameMs = 1000 / kFps;
// The stepped program clock's reading when a test opens its movie; the tests step it from there.
constexpr uint32_t kOpenMs = 50000;
// Bytes of 16-bit sound in colours.ogv (the frames' length) and tone.ogg (one second).
constexpr long kColoursSoundBytes = static_cast<long>(kMovieSoundRate) * kMovieSoundChannels * 2 * kFrameCount / kFps;
constexpr long kToneSoundBytes = kToneRate * 2;
// Lossy coding moves a colour channel by a few steps at most.
constexpr int kColourTolerance = 6;

// Whichever test program asks.
inline std::string moviePath(const char* name)
{
    return (std::filesystem::path(testsupport::SourceDir()) / "tests/audio/data/movies" / name).string();
}

inline int channel(uint32_t pixel, int index)
{
    return static_cast<int>((pixel >> (8 * index)) & 0xFF);
}

inline bool near(uint32_t pixel, Rgb colour, int tolerance = kColourTolerance)
{
    return std::abs(channel(pixel, 0) - colour.r) <= tolerance && std::abs(channel(pixel, 1) - colour.g) <= tolerance &&
           std::abs(channel(pixel, 2) - colour.b) <= tolerance;
}

// The frame of colours.ogv whose colour every pixel of the shown frame has; -1 when none.
inline int shownColourIndex(const KVideo& video)
{
    const uint32_t* pixels = video.getFramePixels();
    if (!pixels)
        return -1;
    const int count = video.getFrameWidth() * video.getFrameHeight();
    for (int i = 0; i < kFrameCount; ++i) {
        bool all = true;
        for (int p = 0; p < count && all; ++p)
            all = near(pixels[p], kFrameColours[static_cast<size_t>(i)]);
        if (all)
            return i;
    }
    return -1;
}

// Waits in real time for the decoding thread; false after ten seconds.
template <class Condition>
bool waitFor(Condition&& condition)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// The next frame is ready, or none will come.
inline bool waitForFrame(KVideo& video)
{
    return waitFor([&] { return video.getReadyFrameCount() > 0 || video.isEndOfData(); });
}

} // namespace moviefixtures
