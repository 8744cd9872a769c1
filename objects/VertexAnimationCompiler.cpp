/*
 * Compiles one animation source to its binary form. The source is parsed and serialised into
 * memory in one of two layouts, then decoded again by the game's reader as a check, and only then
 * written over the compiled file. ByteSink gathers little-endian ints and floats, and WriteHeader,
 * WriteFace and WriteGeometry append the parts in file order. When a shift is given, they leave
 * out the leading marker vertices and the faces built on them.
 */
#include "objects/VertexAnimationCompiler.h"

#include "app/KMiscTools.h"
#include "app/TextTools.h"
#include "objects/VertexAnimationData.h"
#include "objects/VertexAnimationLayout.h"
#include "objects/VertexAnimationReader.h"
#include "objects/VertexAnimationSource.h"
#include "platform/PathResolver.h"

#include <cstdio>
#include <vector>

namespace Zuvo {
namespace {

class ByteSink {
public:
    void Bytes(const void* data, size_t size)
    {
        const auto* bytes = static_cast<const uint8_t*>(data);
        bytes_.insert(bytes_.end(), bytes, bytes + size);
    }
    // Negative ints keep their bits through the unsigned cast, so -1 is written as four 0xFF
    // bytes.
    void Int(int32_t value)
    {
        uint8_t at[4];
        vao::PutUint32(at, static_cast<uint32_t>(value));
        Bytes(at, sizeof at);
    }
    void Float(float value)
    {
        uint8_t at[4];
        vao::PutFloat(at, value);
        Bytes(at, sizeof at);
    }
    void Point(const KVector3& point)
    {
        Float(point.x);
        Float(point.y);
        Float(point.z);
    }
    const std::vector<uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

void WriteHeader(ByteSink& out, const VertexAnimationData& data, int32_t faceCount, int32_t verticesPerFrame,
                 const std::string& textureName)
{
    out.Int(data.fps);
    out.Int(faceCount);
    out.Int(data.frameCount);
    out.Int(verticesPerFrame);
    out.Float(data.centreX);
    out.Float(data.centreY);
    out.Float(data.sizeX);
    out.Float(data.sizeY);
    // The name field is zero-filled and at most 49 characters are copied, so it always ends in a
    // zero byte. Four ints, four floats and these 50 bytes make up the 82-byte header.
    char name[vao::kTextureNameBytes] = {};
    textureName.copy(name, vao::kTextureNameBytes - 1);
    out.Bytes(name, sizeof name);
}

// The face with its corners moved down by the vertices left out before it.
void WriteFace(ByteSink& out, const KModelFace& face, int32_t cornerShift)
{
    for (int32_t corner : face.corners)
        out.Int(corner - cornerShift);
    out.Int(face.normalGroup);
    out.Int(face.material);
    for (float coordinate : face.uv)
        out.Float(coordinate);
}

void WriteGeometry(ByteSink& out, const VertexAnimationData& data, int32_t skippedVertices)
{
    // Marker triangles come first, three vertices each, so skipping skipped/3 faces drops exactly
    // them. With 6 marker vertices, faces 0 and 1 go and corner 6 is written as 0.
    for (size_t f = static_cast<size_t>(skippedVertices / 3); f < data.faces.size(); ++f)
        WriteFace(out, data.faces[f], skippedVertices);
    for (const std::vector<KVector3>& frame : data.frames)
        for (size_t v = static_cast<size_t>(skippedVertices); v < frame.size(); ++v)
            out.Point(frame[v]);
}

// The marker triangles must be whole and lie in front of every drawn one, as the depth order puts
// them; otherwise dropping the first marker vertices would cut drawn triangles apart.
bool MarkersLeadTheFaces(const VertexAnimationData& data)
{
    const int32_t markers = data.markerVertexCount;
    // A count not divisible by 3 cannot be made of whole triangles.
    if (markers % 3 != 0)
        return false;
    int32_t id = 0;
    // Every leading vertex must carry a marker id in frame 0; the id itself is not kept.
    for (int32_t v = 0; v < markers; ++v)
        if (!MarkerIdOfVertex(data.frames[0][static_cast<size_t>(v)], id))
            return false;
    return true;
}

} // namespace

void CompileVertexAnimation(const std::u16string& base)
{
    const std::string narrowBase = NarrowString(base);
    VertexAnimationData data;
    if (!ParseVertexAnimationXml(platform::PathFromWide(base + u".xml"), data))
        return;
    const std::string textureName = NarrowString(data.textureName);
    // The header field keeps one byte for the terminating zero, so names of 50 bytes or more do
    // not fit.
    if (textureName.size() >= vao::kTextureNameBytes) {
        KMiscTools::messageBox(kAnimationErrorCaption, ("Texture name of " + narrowBase + ".xml is longer than " +
                                               std::to_string(vao::kTextureNameBytes - 1) + " characters")
                                                  .c_str());
        return;
    }
    ByteSink out;
    if (data.version == kVertexAnimationVersionWithTracks) {
        if (!MarkersLeadTheFaces(data)) {
            KMiscTools::messageBox(kAnimationErrorCaption,
                                   ("Error in file: " + narrowBase + ".xml at export VAO\n\rMay be skewed faces on Z coord").c_str());
            return;
        }
        const int32_t markers = data.markerVertexCount;
        out.Bytes(vao::kVersionPrefix, vao::kVersionPrefixBytes);
        // The counts shrink by what WriteGeometry leaves out: 120 faces and 366 vertices with 6
        // marker vertices become 118 faces and 360 vertices.
        WriteHeader(out, data, data.faceCount - markers / 3, data.verticesPerFrame - markers, textureName);
        WriteGeometry(out, data, markers);
        for (float alpha : data.alphas)
            out.Float(alpha);
        out.Int(data.trackCount);
        // Track points are read from the full frames, so trackVertices index the vertices as they
        // were before the markers were dropped: one point per track in each frame.
        for (const std::vector<KVector3>& frame : data.frames)
            for (int32_t vertex : data.trackVertices)
                out.Point(frame[static_cast<size_t>(vertex)]);
    } else {
        WriteHeader(out, data, data.faceCount, data.verticesPerFrame, textureName);
        WriteGeometry(out, data, 0);
    }
    // The game's own reader judges the result: a file it would refuse is not written.
    VertexAnimationData readBack;
    std::string problem;
    if (!DecodeVertexAnimation(out.bytes().data(), out.bytes().size(), readBack, problem)) {
        KMiscTools::messageBox(kAnimationErrorCaption,
                               (narrowBase + ".xml compiles to an animation the game refuses: " + problem).c_str());
        return;
    }
    // Opened only now: a source that does not compile leaves the compiled file as it was.
    FILE* file = platform::OpenFile(platform::PathFromWide(base + u".vao"), "wb");
    if (!file) {
        KMiscTools::messageBox(kAnimationErrorCaption, ("Cant open filename to parse: " + narrowBase + ".xml").c_str());
        return;
    }
    // fclose runs even when the write came up short, and either failure is reported.
    const bool written = std::fwrite(out.bytes().data(), 1, out.bytes().size(), file) == out.bytes().size();
    if (std::fclose(file) != 0 || !written)
        KMiscTools::messageBox(kAnimationErrorCaption, ("Cant save compiled bin file: " + narrowBase + ".vao").c_str());
}

} // namespace Zuvo
