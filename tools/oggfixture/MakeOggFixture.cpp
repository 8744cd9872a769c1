// Writes an Ogg Vorbis sine tone for the sound tests:
//   make_ogg_fixture <output.ogg> <channels> <rate> <frames> <frequency>
// Channel c carries the tone at frequency × (c + 1), so a swapped or dropped channel shows.

#include "tools/moviewriter/OggMovieWriter.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr double kAmplitude = 0.5;

} // namespace

int main(int argc, char** argv)
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s <output.ogg> <channels> <rate> <frames> <frequency>\n", argv[0]);
        return 2;
    }
    const int channels = std::atoi(argv[2]);
    const long rate = std::atol(argv[3]);
    const long frames = std::atol(argv[4]);
    const double frequency = std::atof(argv[5]);
    if (channels < 1 || rate < 1 || frames < 0) {
        std::fprintf(stderr, "the encoder refuses %d channels at %ld Hz\n", channels, rate);
        return 1;
    }
    oggwriter::ToneSound sound{channels, rate, {}, kAmplitude};
    for (int c = 0; c < channels; ++c)
        sound.tones.push_back(frequency * (c + 1));
    oggwriter::writeToneFile(argv[1], sound, static_cast<double>(frames) / static_cast<double>(rate));
    return 0;
}
