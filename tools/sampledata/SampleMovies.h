#pragma once
// Movies of the sample data: a 640 x 360 picture whose background shifts in hue under a title and the
// file's name with the frame number, a progress bar along the bottom, and a two-tone sound.

#include <string>

namespace sampledata {

class SampleTree;

void writeLabelledMovie(SampleTree& tree, const std::string& path, const std::string& title, int seconds);

} // namespace sampledata
