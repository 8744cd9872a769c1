#pragma once
// What the movies of tests/audio/data/movies/ hold: tools/make_movie_fixtures.cpp writes them from
// these values, and the movie player's tests expect them back.

#include "tools/moviewriter/PictureTypes.h"

#include <array>

namespace moviefixtures {

using oggwriter::Area;
using oggwriter::Rgb;

// colours.ogv, silent.ogv and alpha.ogv: 64 x 48 pictures, ten frames at 25 per second.
constexpr int kFrameWidth = 64;
constexpr int kFrameHeight = 48;
constexpr int kFps = 25;
constexpr int kFrameCount = 10;

// One solid colour per frame of colours.ogv and silent.ogv.
constexpr std::array<Rgb, kFrameCount> kFrameColours{{{200, 40, 40},
                                                      {40, 160, 60},
                                                      {50, 60, 200},
                                                      {220, 200, 50},
                                                      {60, 190, 190},
                                                      {180, 60, 170},
                                                      {128, 128, 128},
                                                      {230, 230, 230},
                                                      {30, 30, 30},
                                                      {240, 140, 30}}};
// The alpha level (red intensity) of each frame of alpha.ogv.
constexpr std::array<int, kFrameCount> kAlphaLevels{0, 30, 60, 90, 120, 150, 180, 210, 240, 255};

// offset.ogv: two frames whose picture is this part of the coded frame, its top half one colour and
// its bottom half another, with a third colour around it. Every edge lies on the 16-pixel grid, so
// that no coded block mixes two colours.
constexpr Area kOffsetPicture{48, 32, 16, 16};
constexpr int kOffsetFrameCount = 2;
constexpr Rgb kPictureTop{200, 40, 40};
constexpr Rgb kPictureBottom{50, 60, 200};
constexpr Rgb kPadding{40, 160, 60};

// colours.ogv's sound: 44100 Hz stereo for the ten frames, one tone per channel at half amplitude.
constexpr int kMovieSoundRate = 44100;
constexpr int kMovieSoundChannels = 2;
constexpr double kLeftTone = 440.0;
constexpr double kRightTone = 660.0;
constexpr double kToneAmplitude = 0.5;
// tone.ogg: one second of the left tone alone, 22050 Hz mono.
constexpr int kToneRate = 22050;

} // namespace moviefixtures
