/*
 * Writes one sample movie. The paint lambda draws each frame as a KImage with a hue-shifting
 * background, the title, the path with the frame number and a growing progress bar. It then
 * converts the image pixel by pixel to YCbCr into the writer's picture. oggwriter::writeMovie
 * calls the lambda once per frame and adds the two-tone sound.
 */
#include "tools/sampledata/SampleMovies.h"

#include "tools/moviewriter/OggMovieWriter.h"
#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleTree.h"

#include <cmath>

namespace sampledata {
namespace {

// 16:9 pictures in a coded frame of whole 16-pixel blocks.
constexpr int kMovieWidth = 640;
constexpr int kMovieHeight = 360;
// The coded height is 360 rounded up to whole 16-pixel blocks (23 × 16 = 368); the layout's
// visible region keeps 640 × 360 at offset 0, 0.
constexpr int kMovieFrameHeight = 368;
constexpr int kMovieFps = 25;

} // namespace

void writeLabelledMovie(SampleTree& tree, const std::string& path, const std::string& title, int seconds)
{
    const int frames = seconds * kMovieFps;
    const oggwriter::MovieLayout layout{kMovieWidth, kMovieFrameHeight, {kMovieWidth, kMovieHeight, 0, 0}, kMovieFps,
                                        frames};
    const oggwriter::ToneSound sound{2, 44100, {330.0, 440.0}, 0.2};
    const auto paint = [&](oggwriter::Picture& picture, int frame) {
        // t runs from 0 at the first frame to 1 at the last: with 10 seconds there are 250 frames,
        // and frame 124 gives t ≈ 0.498.
        const double t = static_cast<double>(frame) / (frames - 1);
        // Each channel swings between 20 and 100 over one full sine turn across the movie; phases
        // a third apart keep red, green and blue out of step, so the hue drifts.
        const auto shade = [&](double phase) { return static_cast<uint32_t>(60 + 40 * std::sin(6.283 * (t + phase))); };
        KImage image = makeImage(kMovieWidth, kMovieFrameHeight, KImage::pixel(shade(0.0), shade(0.33), shade(0.66), 255));
        tree.labels().drawCentred(image, title, kMovieWidth / 2, kMovieHeight / 2 - 30, 56, kWhite);
        tree.labels().drawCentred(image, path + "  frame " + std::to_string(frame + 1), kMovieWidth / 2,
                                  kMovieHeight / 2 + 40, 24, kWhite);
        // The bar grows from 0 to 560 pixels wide as t goes from 0 to 1, 40 pixels in from each
        // side and 40 above the visible bottom.
        fillRect(image, 40, kMovieHeight - 40, static_cast<int>((kMovieWidth - 80) * t), 12, kWhite);
        // The whole coded frame is copied, including the 8 rows below the visible picture, which
        // hold only the background.
        for (int y = 0; y < kMovieFrameHeight; ++y)
            for (int x = 0; x < kMovieWidth; ++x) {
                const uint32_t p = image.pixels[static_cast<size_t>(y * kMovieWidth + x)];
                picture.setPixel(x, y, oggwriter::toYcbcr({KImage::red(p), KImage::green(p), KImage::blue(p)}));
            }
    };
    oggwriter::writeMovie(tree.at(path), layout, paint, &sound);
}

} // namespace sampledata
