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
    if (!particlekit::ParsePtcSource(source, emitter, error))
        fail(path + ": " + error);
    const std::vector<uint8_t> bytes = particlekit::WritePtc(emitter);
    std::ofstream out(tree.at(path), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        fail("cannot write " + path);
}

} // namespace sampledata
