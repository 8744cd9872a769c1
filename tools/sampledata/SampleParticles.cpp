/*
 * Turns readable particle source into ".ptc" files: the source is parsed into an emitter,
 * serialised, and written in binary at the tree's path. The smell-flight helpers build one fixed
 * looping sparkle source, named after the effect's last path part, and write it the same way.
 */
#include "tools/sampledata/SampleParticles.h"

#include "particlekit/PtcFile.h"
#include "particlekit/PtcSource.h"
#include "tools/sampledata/SampleTree.h"

#include <fstream>

namespace sampledata {

void writeParticleEffect(SampleTree& tree, const std::string& path, const std::string& source)
{
    particlekit::PtcEmitter emitter;
    std::string error;
    // A parse error ends the program with the path in front, so the message tells which effect
    // failed.
    if (!particlekit::ParsePtcSource(source, emitter, error))
        fail(path + ": " + error);
    const std::vector<uint8_t> bytes = particlekit::WritePtc(emitter);
    // trunc replaces a file left by an earlier run; tree.at has already created the folders.
    std::ofstream out(tree.at(path), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        fail("cannot write " + path);
}

void writeSmellFlight(SampleTree& tree, const std::string& sceneKey, const std::string& suffix)
{
    writeSmellFlightEffect(tree, "Smeels/" + sceneKey + suffix);
}

void writeSmellFlightEffect(SampleTree& tree, const std::string& effect)
{
    // Without a slash, rfind gives npos and npos + 1 wraps to 0, so the whole name is kept;
    // "Smeels/Cave_Fly" gives "Cave_Fly".
    const std::string name = effect.substr(effect.rfind('/') + 1);
    writeParticleEffect(tree, "Res/particles/" + effect + ".ptc", "name = " + name + R"(
texture = sparkle.png 32 32
position = 0 0 0
area = 10 10
duration = 1
loop = yes
move_with_emitter = yes
curve particlelife_base = 0:0.8
curve quantity_base = 0:30
curve sizex_base = 0:18
curve speed_base = 0:20
curve emissionarc_base = 0:360
curve visibility_life = 0:1 1:0
)");
}

} // namespace sampledata
