// Writes the small Ogg movies that the movie player's tests play (tests/audio/data/movies/), with
// the contents described in tools/movie_fixtures.h:
//   colours.ogv  Theora pictures of solid colours, one per frame, with Vorbis sound: a tone per channel;
//   silent.ogv   the same pictures without sound;
//   alpha.ogv    grey frames of known alpha levels;
//   offset.ogv   a picture smaller than its coded frame, at an offset;
//   tone.ogg     Vorbis sound alone.
//
// Usage: make_movie_fixtures <output folder>

#include "tools/movie_fixtures.h"
#include "tools/moviewriter/OggMovieWriter.h"

#include <filesystem>

namespace {

using namespace moviefixtures;
using namespace oggwriter;

const ToneSound kMovieSound{kMovieSoundChannels, kMovieSoundRate, {kLeftTone, kRightTone}, kToneAmplitude};

MovieLayout layout(Area picture, int frames)
{
    return {kFrameWidth, kFrameHeight, picture, kFps, frames};
}

void paintColour(Picture& picture, int frame)
{
    picture.fill(toYcbcr(kFrameColours[static_cast<size_t>(frame)]));
}

void paintAlpha(Picture& picture, int frame)
{
    picture.fill(alphaGrey(kAlphaLevels[static_cast<size_t>(frame)]));
}

void paintOffset(Picture& picture, int /*frame*/)
{
    const auto& p = kOffsetPicture;
    picture.fill(toYcbcr(kPadding));
    picture.fillRect(p.x, p.y, p.width, p.height / 2, toYcbcr(kPictureTop));
    picture.fillRect(p.x, p.y + p.height / 2, p.width, p.height / 2, toYcbcr(kPictureBottom));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        fail("usage: make_movie_fixtures <output folder>");
    std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const Area full{kFrameWidth, kFrameHeight, 0, 0};
    writeMovie(folder / "colours.ogv", layout(full, kFrameCount), paintColour, &kMovieSound);
    writeMovie(folder / "silent.ogv", layout(full, kFrameCount), paintColour, nullptr);
    writeMovie(folder / "alpha.ogv", layout(full, kFrameCount), paintAlpha, nullptr);
    writeMovie(folder / "offset.ogv", layout(kOffsetPicture, kOffsetFrameCount), paintOffset, nullptr);
    writeToneFile(folder / "tone.ogg", {1, kToneRate, {kLeftTone}, kToneAmplitude}, 1.0);
    return 0;
}
