#pragma once
// Particle effects of the sample data: a ".ptc" file written from its readable source (see
// docs/PTC_FORMAT.md); a source that does not read ends the program with its error.

#include <string>

namespace sampledata {

class SampleTree;

void writeParticleEffect(SampleTree& tree, const std::string& path, const std::string& source);
// The sparkles of a scene's smell, a swirl that follows its emitter, flying into the catcher:
// "Res/particles/Smeels/<scene><suffix>.ptc" (most scenes name theirs "<scene>_Fly").
void writeSmellFlight(SampleTree& tree, const std::string& sceneKey, const std::string& suffix = "_Fly");
// The same flight under any name below "Res/particles/" (without extension), for a scene whose smell
// flies from a folder of its own.
void writeSmellFlightEffect(SampleTree& tree, const std::string& effect);

} // namespace sampledata
