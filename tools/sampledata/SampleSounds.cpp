/*
 * Writes one mono tone per name to "Res/Sounds/Sfx/<name>.ogg" and registers it; each frequency is
 * one step above the last.
 */
#include "tools/sampledata/SampleSounds.h"

#include "tools/moviewriter/OggMovieWriter.h"

#include <string>

namespace sampledata {

void writeSoundEffects(SampleTree& tree, std::span<const char* const> names, const SoundEffectTones& tones)
{
    double frequency = tones.firstFrequency;
    for (const char* name : names) {
        // ".ogg" is always appended here, so names must come without an ending.
        oggwriter::writeToneFile(tree.at(std::string("Res/Sounds/Sfx/") + name + ".ogg"), {1, 22050, {frequency}, 0.4},
                                 tones.seconds);
        tree.addSoundEffect(name, "V80");
        frequency += tones.step;
    }
}

} // namespace sampledata
