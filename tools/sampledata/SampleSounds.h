#pragma once
// Sound effects of the sample data that scenes play by name: one short tone a name, written to
// "Res/Sounds/Sfx/<name>.ogg" and listed in the sound-effect list, each a step higher than the one
// before so that a recording tells them apart.

#include "tools/sampledata/SampleTree.h"

#include <span>

namespace sampledata {

struct SoundEffectTones {
    double firstFrequency;
    double step;
    double seconds;
};

void writeSoundEffects(SampleTree& tree, std::span<const char* const> names, const SoundEffectTones& tones);

} // namespace sampledata
