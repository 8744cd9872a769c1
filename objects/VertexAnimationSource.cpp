/*
 * Builds a VertexAnimationData record from an XML animation source. ParseVertexAnimationXml
 * streams the start tags through ReadElement, which fills the header fields and collects texture
 * coordinates and vertices in a RawSource. CountsAgree then checks those buffers against the
 * declared counts. BuildFramesAndFaces sorts the faces of frame 0 by depth, applies the same order
 * to every later frame and to the uvs, and gives each face three vertices of its own.
 * FindMarkerTracks then picks one vertex per marker id of frame 0. Failures are shown in a message
 * box; a missing texture name is reported but does not stop the parse.
 */
#include "objects/VertexAnimationSource.h"

#include "app/KMiscTools.h"
#include "app/TextTools.h"
#include "objects/VertexAnimationData.h"
#include "platform/PathResolver.h"
#include "resources/XMLParser.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace Zuvo {
namespace {

constexpr int kCornersPerFace = 3;

void ShowSourceError(const std::string& text)
{
    KMiscTools::messageBox(kAnimationErrorCaption, text.c_str());
}

// What "%d" reads: blanks, a sign and digits, the rest ignored. A number that does not fit leaves
// the value as it was, as an unreadable one does.
void ScanInt(const XMLElement& element, const char16_t* name, int32_t& value)
{
    const std::string text = NarrowString(element.GetAttribute(name));
    char* end = nullptr;
    // errno is cleared so that an ERANGE from this call can be told apart. For example, "12abc"
    // gives 12, while "3000000000" and "" leave the value unchanged.
    errno = 0;
    const long long read = std::strtoll(text.c_str(), &end, 10);
    if (end != text.c_str() && errno == 0 && read >= INT_MIN && read <= INT_MAX)
        value = static_cast<int32_t>(read);
}

// What "%f" reads; a value that is not finite leaves the default.
void ScanFloat(const XMLElement& element, const char16_t* name, float& value)
{
    const std::string text = NarrowString(element.GetAttribute(name));
    char* end = nullptr;
    // An out-of-range text yields an infinity and "nan" yields a NaN; both fail the isfinite test,
    // so the value keeps its default.
    const float read = std::strtof(text.c_str(), &end);
    if (end != text.c_str() && std::isfinite(read))
        value = read;
}

// What the elements gave, before the faces are ordered.
struct RawSource {
    int32_t faceCount = 0;
    std::vector<float> textureCoordinates; // u, v per corner, face by face
    std::vector<KVector3> vertices;        // all frames one after another
};

void ReadElement(const XMLElement& element, VertexAnimationData& data, RawSource& raw)
{
    const std::u16string& section = element.section;
    const std::u16string& name = element.value;
    if (section.empty() && name == u"animation") {
        // The version is read only from the root animation tag. When it has no version attribute,
        // the version is "1.0".
        data.version = element.HasAttribute(u"version") ? element.GetAttribute(u"version") : u"1.0";
        ScanInt(element, u"frames_count", data.frameCount);
        ScanInt(element, u"fps", data.fps);
        ScanInt(element, u"numFaces", raw.faceCount);
        if (element.HasAttribute(u"texture_name"))
            data.textureName = element.GetAttribute(u"texture_name");
    } else if (section == u"animation" && name == u"world_center_object") {
        ScanFloat(element, u"xCenter", data.centreX);
        ScanFloat(element, u"yCenter", data.centreY);
        ScanFloat(element, u"sizeX", data.sizeX);
        ScanFloat(element, u"sizeY", data.sizeY);
    } else if (section == u"animation" && name == u"frame") {
        // Each frame element adds exactly one opacity, 1 when it has none, so the number of
        // opacities equals the number of frame elements.
        float alpha = 1.0f;
        ScanFloat(element, u"alpha", alpha);
        data.alphas.push_back(alpha);
    } else if (section == u"animation/texture_coords" && name == u"coord") {
        // A missing u or v is stored as 0 and still pushed, so each coord element adds exactly two
        // floats.
        float u = 0.0f;
        float v = 0.0f;
        ScanFloat(element, u"u", u);
        ScanFloat(element, u"v", v);
        raw.textureCoordinates.push_back(u);
        raw.textureCoordinates.push_back(v);
    } else if (section == u"animation/frame" && name == u"vertex") {
        KVector3 vertex;
        ScanFloat(element, u"x", vertex.x);
        ScanFloat(element, u"y", vertex.y);
        ScanFloat(element, u"z", vertex.z);
        raw.vertices.push_back(vertex);
    }
}

// The buffers must hold exactly what the header declares: the post-processing indexes them by the
// declared counts.
bool CountsAgree(const VertexAnimationData& data, const RawSource& raw)
{
    // A negative face count or no frames is refused before the products below are computed.
    if (raw.faceCount < 0 || data.frameCount < 1)
        return false;
    // For example, 2 faces give 6 corners. The source then needs 12 uv floats, and with 3 frames
    // it also needs 3 opacities and 18 vertices.
    const auto corners = static_cast<uint64_t>(raw.faceCount) * kCornersPerFace;
    return raw.textureCoordinates.size() == corners * 2 && data.alphas.size() == static_cast<uint64_t>(data.frameCount) &&
           raw.vertices.size() == corners * static_cast<uint64_t>(data.frameCount);
}

// Bubble passes over neighbouring faces by their frame-0 depth: a face moves behind its neighbour
// when any of its corners, taken in order, lies deeper than the neighbour's same corner. Returns the
// permutation: position m holds the face that stood at permutation[m] before.
std::vector<int32_t> OrderFacesByDepth(std::vector<KVector3>& firstFrame, int32_t faceCount)
{
    std::vector<int32_t> permutation(static_cast<size_t>(faceCount));
    for (int32_t f = 0; f < faceCount; ++f)
        permutation[static_cast<size_t>(f)] = f;
    // Makes faceCount - 1 full sweeps with no early exit; with zero or one face nothing moves. For
    // example, corner depths (1, 5, 0) against (2, 2, 2) swap at the second corner, even though
    // the first corner is shallower.
    for (int32_t pass = 0; pass + 1 < faceCount; ++pass) {
        for (int32_t f = 0; f + 1 < faceCount; ++f) {
            const size_t here = static_cast<size_t>(f) * kCornersPerFace;
            const size_t next = here + kCornersPerFace;
            for (size_t c = 0; c < kCornersPerFace; ++c) {
                if (firstFrame[here + c].z > firstFrame[next + c].z) {
                    for (size_t k = 0; k < kCornersPerFace; ++k)
                        std::swap(firstFrame[here + k], firstFrame[next + k]);
                    // The permutation is swapped along with the vertices, so permutation[m] always
                    // keeps the source index of the face now at m.
                    std::swap(permutation[static_cast<size_t>(f)], permutation[static_cast<size_t>(f) + 1]);
                    break;
                }
            }
        }
    }
    return permutation;
}

void BuildFramesAndFaces(VertexAnimationData& data, const RawSource& raw)
{
    const auto vertexCount = static_cast<size_t>(raw.faceCount) * kCornersPerFace;
    data.faceCount = raw.faceCount;
    data.verticesPerFrame = static_cast<int32_t>(vertexCount);
    // Frame 0 is sorted in this copy, so it needs no remapping; later frames are remapped through
    // the permutation.
    std::vector<KVector3> firstFrame(raw.vertices.begin(), raw.vertices.begin() + static_cast<std::ptrdiff_t>(vertexCount));
    const std::vector<int32_t> permutation = OrderFacesByDepth(firstFrame, raw.faceCount);

    data.frames.assign(static_cast<size_t>(data.frameCount), {});
    data.frames[0] = std::move(firstFrame);
    for (size_t k = 1; k < data.frames.size(); ++k) {
        std::vector<KVector3>& frame = data.frames[k];
        frame.resize(vertexCount);
        // Source frame k starts at k * vertexCount. CountsAgree guarantees that raw holds
        // frameCount * vertexCount vertices.
        const KVector3* source = &raw.vertices[k * vertexCount];
        for (size_t m = 0; m < permutation.size(); ++m)
            for (size_t c = 0; c < kCornersPerFace; ++c)
                frame[m * kCornersPerFace + c] = source[static_cast<size_t>(permutation[m]) * kCornersPerFace + c];
    }
    data.faces.resize(permutation.size());
    for (size_t m = 0; m < permutation.size(); ++m) {
        KModelFace& face = data.faces[m];
        for (int c = 0; c < kCornersPerFace; ++c)
            face.corners[c] = static_cast<int32_t>(m * kCornersPerFace) + c;
        // The uvs are in source order, so they are looked up by the face's original index.
        const float* uv = &raw.textureCoordinates[static_cast<size_t>(permutation[m]) * kCornersPerFace * 2];
        std::copy(uv, uv + kCornersPerFace * 2, face.uv);
    }
}

// Each distinct marker id of frame 0 becomes a track, in the order the ids first appear; the
// highest of its vertices stands for it (the first on ties).
void FindMarkerTracks(VertexAnimationData& data)
{
    std::vector<int32_t> trackIds;
    // frames[0] exists because CountsAgree required at least one frame.
    const std::vector<KVector3>& firstFrame = data.frames[0];
    for (size_t v = 0; v < firstFrame.size(); ++v) {
        int32_t id = 0;
        if (!MarkerIdOfVertex(firstFrame[v], id))
            continue;
        // Counts every vertex with a marker id, not only the ones chosen to stand for a track.
        ++data.markerVertexCount;
        size_t track = 0;
        // trackIds and trackVertices grow together, so the same index refers to the same track in
        // both.
        while (track < trackIds.size() && trackIds[track] != id)
            ++track;
        if (track == trackIds.size()) {
            trackIds.push_back(id);
            data.trackVertices.push_back(static_cast<int32_t>(v));
        } else if (firstFrame[v].y > firstFrame[static_cast<size_t>(data.trackVertices[track])].y) {
            data.trackVertices[track] = static_cast<int32_t>(v);
        }
    }
    data.trackCount = static_cast<int32_t>(trackIds.size());
}

} // namespace

bool ParseVertexAnimationXml(const std::string& path, VertexAnimationData& data)
{
    // The record is cleared and its version set to "1.0" before any element is read.
    data = VertexAnimationData{};
    data.version = u"1.0";
    XMLParser parser;
    if (!parser.OpenFile(platform::WideFromPath(path))) {
        ShowSourceError("Can't find vertex animation " + path + " file");
        return false;
    }
    RawSource raw;
    XMLElement element;
    // Only start tags reach ReadElement. The section appears to name the enclosing elements, as in
    // "animation/frame".
    while (parser.NextElement(element))
        if (element.type == XMLElement::StartTag)
            ReadElement(element, data, raw);
    // A parse error after some elements were read returns false with the record partly filled.
    if (parser.HasFailed()) {
        ShowSourceError("Vertex animation " + path + " is not well-formed: " + NarrowString(parser.GetErrorText()));
        return false;
    }
    if (data.textureName.empty())
        ShowSourceError("Vertex animation " + path + " have not texture file");
    if (!CountsAgree(data, raw)) {
        ShowSourceError("Vertex animation " + path +
                        " does not hold the corners, frames and vertices that its header declares");
        return false;
    }
    // The tracks are found after the build because FindMarkerTracks reads the sorted frame 0.
    BuildFramesAndFaces(data, raw);
    FindMarkerTracks(data);
    return true;
}

} // namespace Zuvo
