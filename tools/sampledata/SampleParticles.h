#pragma once
// Particle effects of the sample data: a ".ptc" file written from its readable source (see
// docs/PTC_FORMAT.md); a source that does not read ends the program with its error.

#include <string>

namespace sampledata {

class SampleTree;

void writeParticleEffect(SampleTree& tree, const std::string& path, const std::string& source);
// The sparkles of a location's smell flying into the smell catcher: "Res/particles/Smeels/<name>.ptc".
void writeSmellFlight(SampleTree& tree, const std::string& name);

} // namespace sampledata
