// The compiled vertex-animation reader over any bytes: it must return, and an animation it accepts
// must be whole, every count matching what it holds and every face naming vertices of its frames.

#include "objects/VertexAnimationData.h"
#include "objects/VertexAnimationReader.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

bool Whole(const Zuvo::VertexAnimationData& data)
{
    const auto frames = static_cast<size_t>(data.frameCount);
    if (data.frames.size() != frames || data.alphas.size() != frames ||
        data.faces.size() != static_cast<size_t>(data.faceCount))
        return false;
    for (const auto& frame : data.frames)
        if (frame.size() != static_cast<size_t>(data.verticesPerFrame))
            return false;
    for (const KModelFace& face : data.faces)
        for (int32_t corner : face.corners)
            if (corner < 0 || corner >= data.verticesPerFrame)
                return false;
    if (data.trackCount == 0)
        return data.tracks.empty();
    if (data.tracks.size() != frames)
        return false;
    for (const auto& frame : data.tracks)
        if (frame.size() != static_cast<size_t>(data.trackCount))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Zuvo::VertexAnimationData decoded;
    std::string problem;
    if (!Zuvo::DecodeVertexAnimation(data, size, decoded, problem)) {
        if (problem.empty() || !decoded.frames.empty() || !decoded.faces.empty())
            std::abort();
        return 0;
    }
    if (!Whole(decoded))
        std::abort();
    return 0;
}
