/*
 * Decodes compiled vertex-animation files into a VertexAnimationData record. ReadVertexAnimation
 * reads the whole file, up to kMaxVertexAnimationFileBytes, and passes its bytes to
 * DecodeVertexAnimation, which clears the record, runs Decode and clears the record again if
 * Decode names a problem. Decode takes each section in file order through a ByteSource, so every
 * declared count is checked against the bytes left before anything is copied. The record is filled
 * only after every section and every face corner has passed. Files that begin with the version
 * prefix also carry per-frame opacities and tracks after the vertices; other files get version
 * "1.0" and full opacity.
 */
#include "objects/VertexAnimationReader.h"

#include "app/Folders.h"
#include "app/KMiscTools.h"
#include "app/Log.h"
#include "app/TextTools.h"
#include "objects/VertexAnimationData.h"
#include "objects/VertexAnimationLayout.h"
#include "platform/FileSystem.h"
#include "platform/PathResolver.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace Zuvo {
namespace {

// Hands out the file's bytes in order; a request for more than is left fails and takes nothing.
class ByteSource {
public:
    ByteSource(const uint8_t* bytes, size_t size) : at_(bytes), left_(size) {}

    // count items of size bytes each, or null when fewer are left.
    const uint8_t* Take(uint64_t count, size_t size)
    {
        // Dividing what is left by the item size, rather than multiplying count by size, keeps a
        // huge count from overflowing. For example, with 10 bytes left and size 12, 10 / 12 is 0,
        // so even a count of 1 fails.
        if (count > left_ / size)
            return nullptr;
        const uint8_t* taken = at_;
        // The check above guarantees count * size is at most left_, so both updates stay in range.
        at_ += count * size;
        left_ -= count * size;
        return taken;
    }
    bool Empty() const { return left_ == 0; }

private:
    const uint8_t* at_;
    size_t left_;
};

struct Header {
    int32_t fps;
    int32_t faceCount;
    int32_t frameCount;
    int32_t verticesPerFrame;
    float centreX;
    float centreY;
    float sizeX;
    float sizeY;
    // Points into the file's own bytes, at the fixed-size name field, so it is valid only while
    // those bytes are kept.
    const uint8_t* textureName;
};

// Fields sit at fixed 4-byte offsets: four counts, then the centre and size floats, then the name
// field at offset 32. Counts are read unsigned and cast, so a value above INT32_MAX turns negative
// and is refused by Decode.
Header DecodeHeader(const uint8_t* at)
{
    return {static_cast<int32_t>(vao::GetUint32(at)),
            static_cast<int32_t>(vao::GetUint32(at + 4)),
            static_cast<int32_t>(vao::GetUint32(at + 8)),
            static_cast<int32_t>(vao::GetUint32(at + 12)),
            vao::GetFloat(at + 16),
            vao::GetFloat(at + 20),
            vao::GetFloat(at + 24),
            vao::GetFloat(at + 28),
            at + 32};
}

// Each face holds three corner indices, a normal group and a material, then six uv floats at
// offsets 20 to 40.
KModelFace DecodeFace(const uint8_t* at)
{
    KModelFace face;
    for (int c = 0; c < 3; ++c)
        face.corners[c] = static_cast<int32_t>(vao::GetUint32(at + 4 * c));
    face.normalGroup = static_cast<int32_t>(vao::GetUint32(at + 12));
    face.material = static_cast<int32_t>(vao::GetUint32(at + 16));
    for (int i = 0; i < 6; ++i)
        face.uv[i] = vao::GetFloat(at + 20 + 4 * i);
    return face;
}

// count points per frame, frame after frame.
std::vector<std::vector<KVector3>> DecodePointsPerFrame(const uint8_t* at, int32_t frames, int32_t count)
{
    // The caller must already have taken frames * count points from the source. x, y and z are
    // read at offsets 0, 4 and 8 of each point.
    std::vector<std::vector<KVector3>> result(static_cast<size_t>(frames));
    for (std::vector<KVector3>& frame : result) {
        frame.resize(static_cast<size_t>(count));
        for (KVector3& point : frame) {
            point = {vao::GetFloat(at), vao::GetFloat(at + 4), vao::GetFloat(at + 8)};
            at += vao::kPointBytes;
        }
    }
    return result;
}

const char* Decode(const uint8_t* bytes, size_t size, VertexAnimationData& data)
{
    ByteSource source(bytes, size);
    // Only a file that begins with the prefix bytes uses the layout with opacities and tracks. A
    // file shorter than the prefix uses the older layout.
    const bool withTracks = size >= vao::kVersionPrefixBytes &&
                            std::memcmp(bytes, vao::kVersionPrefix, vao::kVersionPrefixBytes) == 0;
    if (withTracks)
        source.Take(vao::kVersionPrefixBytes, 1);
    const uint8_t* headerBytes = source.Take(1, vao::kHeaderBytes);
    if (!headerBytes)
        return "shorter than its header";
    const Header header = DecodeHeader(headerBytes);
    // A file may have zero faces, but it needs at least one frame and one vertex per frame.
    if (header.faceCount < 0 || header.frameCount < 1 || header.verticesPerFrame < 1)
        return "counts out of range";
    // The search is bounded to the name field, so a name without a zero byte is refused instead of
    // read past its field.
    const auto* nameEnd = static_cast<const uint8_t*>(std::memchr(header.textureName, 0, vao::kTextureNameBytes));
    if (!nameEnd)
        return "texture name without its end";
    const std::u16string textureName =
        WidenString(std::string(reinterpret_cast<const char*>(header.textureName), nameEnd - header.textureName));
    if (PathLeavesProgramFolder(textureName))
        return "texture name outside the textures folder";

    const uint8_t* faces = source.Take(static_cast<uint64_t>(header.faceCount), vao::kFaceBytes);
    // Vertices are taken only when the faces were. The product is computed in 64 bits: two
    // positive int32 counts multiply to less than 2^62.
    const uint8_t* vertices = faces ? source.Take(static_cast<uint64_t>(header.frameCount) *
                                                      static_cast<uint64_t>(header.verticesPerFrame),
                                                  vao::kPointBytes)
                                    : nullptr;
    if (!vertices)
        return "shorter than its faces and vertices";
    const uint8_t* alphas = nullptr;
    const uint8_t* tracks = nullptr;
    int32_t trackCount = 0;
    if (withTracks) {
        alphas = source.Take(static_cast<uint64_t>(header.frameCount), vao::kFloatBytes);
        // The track count is taken only when the opacities were, so a single null test covers
        // both.
        const uint8_t* countBytes = alphas ? source.Take(1, sizeof(int32_t)) : nullptr;
        if (!countBytes)
            return "shorter than its opacities and track count";
        trackCount = static_cast<int32_t>(vao::GetUint32(countBytes));
        if (trackCount < 0)
            return "negative track count";
        tracks = source.Take(static_cast<uint64_t>(header.frameCount) * static_cast<uint64_t>(trackCount),
                             vao::kPointBytes);
        if (!tracks)
            return "shorter than its tracks";
    }
    // Trailing bytes are refused, so the declared counts must account for the file exactly.
    if (!source.Empty())
        return "longer than its content";

    data.faces.resize(static_cast<size_t>(header.faceCount));
    for (size_t f = 0; f < data.faces.size(); ++f) {
        data.faces[f] = DecodeFace(faces + f * vao::kFaceBytes);
        // Every corner must name a vertex of each frame, because all frames hold verticesPerFrame
        // points.
        for (int32_t corner : data.faces[f].corners)
            if (corner < 0 || corner >= header.verticesPerFrame) {
                data.faces.clear();
                return "a face names a vertex its frames do not have";
            }
    }
    data.fps = header.fps;
    data.faceCount = header.faceCount;
    data.frameCount = header.frameCount;
    data.verticesPerFrame = header.verticesPerFrame;
    data.centreX = header.centreX;
    data.centreY = header.centreY;
    data.sizeX = header.sizeX;
    data.sizeY = header.sizeY;
    data.textureName = textureName;
    data.frames = DecodePointsPerFrame(vertices, header.frameCount, header.verticesPerFrame);
    // Every frame starts fully opaque. Only the layout with tracks overwrites these values from
    // the file.
    data.alphas.assign(static_cast<size_t>(header.frameCount), 1.0f);
    if (withTracks) {
        data.version = kVertexAnimationVersionWithTracks;
        for (size_t f = 0; f < data.alphas.size(); ++f)
            data.alphas[f] = vao::GetFloat(alphas + f * vao::kFloatBytes);
        data.trackCount = trackCount;
        // With a track count of zero, tracks stays empty.
        if (trackCount > 0)
            data.tracks = DecodePointsPerFrame(tracks, header.frameCount, trackCount);
    } else {
        data.version = u"1.0";
    }
    return nullptr;
}

// The whole file, or false when it cannot be read or is larger than any animation.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes, bool& tooLarge)
{
    std::unique_ptr<FILE, int (*)(FILE*)> file(platform::OpenFileForReading(path), &std::fclose);
    tooLarge = false;
    if (!file)
        return false;
    platform::FileStatus status;
    // The size comes from stat rather than from the open file.
    if (!platform::StatPath(path, status) || status.size < 0)
        return false;
    if (static_cast<uint64_t>(status.size) > kMaxVertexAnimationFileBytes) {
        tooLarge = true;
        return false;
    }
    bytes.resize(static_cast<size_t>(status.size));
    // Succeeds only if exactly the stat size is read and nothing follows it, so a file whose size
    // changed after the stat is refused.
    return std::fread(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() && std::fgetc(file.get()) == EOF;
}

} // namespace

bool DecodeVertexAnimation(const uint8_t* bytes, size_t size, VertexAnimationData& data, std::string& problem)
{
    data = VertexAnimationData{};
    const char* found = Decode(bytes, size, data);
    if (!found)
        return true;
    // The record is cleared again so that a failed decode never leaves a partly filled record.
    data = VertexAnimationData{};
    problem = found;
    return false;
}

bool ReadVertexAnimation(const std::u16string& path, VertexAnimationData& data)
{
    data = VertexAnimationData{};
    const std::string filePath = platform::PathFromWide(path);
    std::vector<uint8_t> bytes;
    bool tooLarge = false;
    if (!ReadWholeFile(filePath, bytes, tooLarge)) {
        // A file that is too large is only logged; a file that cannot be opened or read fully
        // shows a message box.
        if (tooLarge) {
            logMessage("Zuvo::ReadVertexAnimation: WARNING : %s is larger than %zu bytes, not read.", filePath.c_str(),
                       kMaxVertexAnimationFileBytes);
            return false;
        }
        KMiscTools::messageBox("Error", ("Cant open vertex animation: " + NarrowString(path) + ".bin").c_str());
        return false;
    }
    std::string problem;
    if (DecodeVertexAnimation(bytes.data(), bytes.size(), data, problem))
        return true;
    logMessage("Zuvo::ReadVertexAnimation: WARNING : %s is damaged (%s), not read.", filePath.c_str(), problem.c_str());
    return false;
}

} // namespace Zuvo
