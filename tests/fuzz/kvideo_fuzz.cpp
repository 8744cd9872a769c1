// Ogg movies, preloaded whole into memory and decoded from there: the headers at the open (a movie
// with nothing to play says why), then the decoding thread's frames and sound while the program
// clock is moved on a second per shown frame, up to a bounded number of frames.
#include "app/KMiscTools.h"
#include "audio/KSound.h"
#include "audio/KVideo.h"
#include "platform/Clock.h"
#include "tests/fuzz/FuzzFile.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <thread>

namespace {

constexpr int kMaxFrames = 32;
constexpr auto kDecoderWait = std::chrono::milliseconds(200);
constexpr uint32_t kStepMs = 1000;

platform::SteppedClock programClock{0};

// Real time for the decoding thread to hand over a frame, or to reach the end.
void waitForDecoder(KVideo& video)
{
    const auto deadline = std::chrono::steady_clock::now() + kDecoderWait;
    while (video.getReadyFrameCount() == 0 && !video.isEndOfData() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::microseconds(100));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setenv("ZUVO_AUDIO", "null", 1);
    static platform::ScopedClock installed{programClock};
    KMiscTools::initialize();
    KSound::initDevice();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FuzzFile file("ogv");
    file.write(data, size);
    KVideo video;
    const bool opened = video.openVideo(file.path().c_str(), nullptr, true);
    // A movie that does not open says why, and one that plays has nothing to say.
    const bool told = !video.getLoadProblem().empty();
    if ((!opened && !told) || (opened && (video.hasVideo() || video.hasSound()) && told))
        std::abort();
    if (!opened)
        return 0;
    for (int frame = 0; frame < kMaxFrames && !video.isFinished(); ++frame) {
        waitForDecoder(video);
        programClock.advance(kStepMs);
        video.readFrame();
    }
    if (video.hasFrame() && !video.getFramePixels())
        std::abort();
    video.closeVideo();
    return 0;
}
