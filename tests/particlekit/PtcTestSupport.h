#pragma once
// Effect descriptions for the particle kit's tests: a small valid emitter to vary, and its file
// written into a test folder.

#include "particlekit/PtcFile.h"
#include "tests/support/TempDir.h"

#include <string>

namespace ptctest {

// A point emitter at (100, 50) of 10 particles a second living 0.5 s, looping every second.
inline particlekit::PtcEmitter SmallEmitter()
{
    particlekit::PtcEmitter e;
    e.name = "Small";
    e.texture = "dot.png";
    e.textureWidth = 16;
    e.textureHeight = 8;
    e.x = 100;
    e.y = 50;
    e.z = 3;
    e.duration = 1;
    e.loop = true;
    e.curves = {
        {"quantity_base", {{0, 10}}},
        {"particlelife_base", {{0, 0.5f}}},
        {"emissionangle_var", {{0, 0}}},
        {"sizex_life", {{0, 1}, {0.5f, 2}, {1, 0}}},
    };
    return e;
}

inline std::string Bytes(const particlekit::PtcEmitter& e)
{
    const std::vector<uint8_t> bytes = particlekit::WritePtc(e);
    return std::string(bytes.begin(), bytes.end());
}

} // namespace ptctest
