/*
 * Builds a mesh from per-frame vertex positions and triangle faces and keeps it drawable from one
 * static vertex buffer. Build runs fixed steps in order: filter faces, copy and pad each frame,
 * compute corner normals, append back faces, sort faces by material and blending, group them into
 * ranges, then fill the buffer with every frame's corners laid end to end. DrawFrame picks one
 * frame's slice of that buffer and draws each range with its material, turning depth writes off
 * when blended ranges begin.
 */
#include "objects/KModel.h"

#include "app/Log.h"
#include "gfx/RenderObjects.h"
#include "render/KBatch.h"
#include "render/KGraphic.h"
#include "render/KWindow.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>

namespace {

constexpr int kCorners = 3;

KVector3 Minus(const KVector3& a, const KVector3& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

KVector3 Cross(const KVector3& a, const KVector3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Length 1; a zero vector stays zero.
KVector3 Normalised(const KVector3& v)
{
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // The negated test also sends a NaN length to zero.
    if (!(length > 0.0f))
        return {};
    return {v.x / length, v.y / length, v.z / length};
}

bool InGroupRange(int group)
{
    return group >= 0 && group < KModel::kNormalGroups;
}

} // namespace

KModel::~KModel()
{
    Release();
}

void KModel::Release()
{
    // Only textures the model made itself are deleted; textures passed in with the material stay
    // with their owner.
    for (KModelMaterial& material : materials_)
        if (material.ownsTexture)
            delete material.texture;
    materials_.clear();
    frames_.clear();
    faces_.clear();
    ranges_.clear();
    vertexCount_ = 0;
    bufferFilled_ = false;
}

void KModel::Build(int vertexCount, const std::vector<std::vector<KVector3>>& frames, const std::vector<KModelFace>& faces,
                   const KModelMaterial& material)
{
    Release();
    // A negative count is read as 0, which then drops every face as out of range.
    vertexCount_ = std::max(vertexCount, 0);
    materials_.push_back(material);
    KModelMaterial& own = materials_.back();
    // When no texture is given, a picture is made here and marked owned, so Release deletes it.
    if (!own.texture) {
        own.texture = Zuvo::MakePicture();
        own.ownsTexture = own.texture != nullptr;
        if (own.texture)
            own.texture->setTextureQuality(true);
    }
    int dropped = 0;
    for (const KModelFace& face : faces) {
        // A face is kept only if all three corners are existing vertices and its material index is
        // below GetMaterialCount().
        const bool inside = std::all_of(std::begin(face.corners), std::end(face.corners),
                                        [this](int32_t corner) { return corner >= 0 && corner < vertexCount_; }) &&
                            face.material >= 0 && face.material < GetMaterialCount();
        if (inside)
            faces_.push_back(face);
        else
            ++dropped;
    }
    if (dropped > 0)
        logMessage("Model: %d faces name a vertex or material the model does not have, left out", dropped);
    frames_.resize(frames.size());
    for (size_t f = 0; f < frames.size(); ++f) {
        frames_[f].positions = frames[f];
        // Short frames are padded with default vectors and long ones cut, so every corner index
        // stays in range.
        frames_[f].positions.resize(static_cast<size_t>(vertexCount_));
        // Normals are computed before back faces are added and faces are sorted, so both later
        // steps must carry cornerNormals along face by face.
        ComputeNormals(frames_[f]);
    }
    AddDoubleSidedFaces();
    OrderFacesByMaterial();
    MakeRanges();
    bufferTried_ = false;
    FillVertexBuffer();
}

// Each group's vertex normal is the mean of the normals of its faces that use the vertex; a face
// outside the four groups keeps its own normal at its corners.
void KModel::ComputeNormals(Frame& frame) const
{
    const size_t vertices = static_cast<size_t>(vertexCount_);
    std::vector<KVector3> groupNormals[kNormalGroups];
    std::vector<int> counts[kNormalGroups];
    for (int g = 0; g < kNormalGroups; ++g) {
        groupNormals[g].assign(vertices, {});
        counts[g].assign(vertices, 0);
    }
    std::vector<KVector3> faceNormals(faces_.size());
    for (size_t j = 0; j < faces_.size(); ++j) {
        const KModelFace& face = faces_[j];
        const KVector3& p0 = frame.positions[static_cast<size_t>(face.corners[0])];
        const KVector3& p1 = frame.positions[static_cast<size_t>(face.corners[1])];
        const KVector3& p2 = frame.positions[static_cast<size_t>(face.corners[2])];
        // The face normal is (p0 - p1) x (p2 - p1); for p0 = (1,0,0), p1 = (0,0,0) and p2 =
        // (0,1,0) it is (0,0,1). A degenerate face gives zero.
        faceNormals[j] = Normalised(Cross(Minus(p0, p1), Minus(p2, p1)));
        if (!InGroupRange(face.normalGroup))
            continue;
        for (int32_t corner : face.corners) {
            KVector3& sum = groupNormals[face.normalGroup][static_cast<size_t>(corner)];
            sum = {sum.x + faceNormals[j].x, sum.y + faceNormals[j].y, sum.z + faceNormals[j].z};
            ++counts[face.normalGroup][static_cast<size_t>(corner)];
        }
    }
    for (int g = 0; g < kNormalGroups; ++g)
        for (size_t v = 0; v < vertices; ++v) {
            KVector3& normal = groupNormals[g][v];
            if (counts[g][v] > 0) {
                const auto count = static_cast<float>(counts[g][v]);
                normal = {normal.x / count, normal.y / count, normal.z / count};
            }
            // Renormalising after the mean matters: two unit normals at right angles average to a
            // length of about 0.707.
            normal = Normalised(normal);
        }
    frame.cornerNormals.resize(faces_.size() * kCorners);
    for (size_t j = 0; j < faces_.size(); ++j) {
        const KModelFace& face = faces_[j];
        for (int c = 0; c < kCorners; ++c)
            frame.cornerNormals[j * kCorners + static_cast<size_t>(c)] =
                InGroupRange(face.normalGroup) ? groupNormals[face.normalGroup][static_cast<size_t>(face.corners[c])]
                                               : faceNormals[j];
    }
}

// The back of a double-sided face is a copy turning the other way: its first and last corners
// (with their texture coordinates and normals) exchanged and its normals reversed.
void KModel::AddDoubleSidedFaces()
{
    // Only faces present before the loop are mirrored, so back faces are never mirrored again.
    const size_t original = faces_.size();
    for (size_t j = 0; j < original; ++j) {
        if (!materials_[static_cast<size_t>(faces_[j].material)].doubleSided)
            continue;
        KModelFace back = faces_[j];
        std::swap(back.corners[0], back.corners[2]);
        // uv holds two values per corner, so swapping corners 0 and 2 swaps uv[0..1] with
        // uv[4..5].
        std::swap(back.uv[0], back.uv[4]);
        std::swap(back.uv[1], back.uv[5]);
        faces_.push_back(back);
        for (Frame& frame : frames_) {
            KVector3 normals[kCorners];
            for (int c = 0; c < kCorners; ++c) {
                // Reading corner kCorners - 1 - c mirrors the corner swap, so each back corner
                // gets its front twin's normal, negated.
                const KVector3& n = frame.cornerNormals[j * kCorners + static_cast<size_t>(kCorners - 1 - c)];
                normals[c] = {-n.x, -n.y, -n.z};
            }
            frame.cornerNormals.insert(frame.cornerNormals.end(), std::begin(normals), std::end(normals));
        }
    }
}

// By material, every blended material after every opaque one; faces of one key keep their order.
void KModel::OrderFacesByMaterial()
{
    const int materialCount = GetMaterialCount();
    const auto key = [&](const KModelFace& face) {
        const bool blended = materials_[static_cast<size_t>(face.material)].blended;
        // Blended materials are shifted past every material index: with 3 materials, opaque
        // material 2 keys 2 and blended material 0 keys 3.
        return face.material + (blended ? materialCount : 0);
    };
    std::vector<size_t> order(faces_.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Sorting a list of indices rather than the faces lets the same order be applied to each
    // frame's normals.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return key(faces_[a]) < key(faces_[b]); });
    std::vector<KModelFace> sortedFaces;
    sortedFaces.reserve(faces_.size());
    for (size_t j : order)
        sortedFaces.push_back(faces_[j]);
    faces_ = std::move(sortedFaces);
    for (Frame& frame : frames_) {
        std::vector<KVector3> normals;
        normals.reserve(frame.cornerNormals.size());
        for (size_t j : order)
            for (int c = 0; c < kCorners; ++c)
                normals.push_back(frame.cornerNormals[j * kCorners + static_cast<size_t>(c)]);
        frame.cornerNormals = std::move(normals);
    }
}

void KModel::MakeRanges()
{
    ranges_.clear();
    for (size_t j = 0; j < faces_.size(); ++j) {
        const int material = faces_[j].material;
        // Neighbouring faces of one material join one range; because faces are sorted by key, each
        // material forms a single range.
        if (!ranges_.empty() && ranges_.back().material == material)
            ranges_.back().vertexCount += kCorners;
        else
            ranges_.push_back({static_cast<int>(j) * kCorners, kCorners, material});
    }
}

bool KModel::FillVertexBuffer()
{
    bufferTried_ = true;
    bufferFilled_ = false;
    if (!vertexBuffer_)
        vertexBuffer_.reset(Zuvo::MakeBatch());
    // Sizes are held in long long so that an oversized model is refused by the INT_MAX test
    // instead of wrapping.
    const long long perFrame = static_cast<long long>(faces_.size()) * kCorners;
    const long long total = perFrame * static_cast<long long>(frames_.size());
    if (!vertexBuffer_ || total > INT_MAX ||
        !vertexBuffer_->allocateVertices(static_cast<int>(total), K_BATCH_STATIC_3D)) {
        logMessage("Model: failed to allocate vertex buffer, nothing will be drawn, WARNING");
        return false;
    }
    vertexBuffer_->beginStaticUpdate();
    for (size_t f = 0; f < frames_.size(); ++f) {
        const Frame& frame = frames_[f];
        for (size_t j = 0; j < faces_.size(); ++j) {
            const KModelFace& face = faces_[j];
            for (size_t c = 0; c < kCorners; ++c) {
                const KVector3& position = frame.positions[static_cast<size_t>(face.corners[c])];
                const KVector3& normal = frame.cornerNormals[j * kCorners + c];
                // Frame f's corners start at f * perFrame. For example, 10 faces give 30 corners
                // per frame, so corner 2 of face 1 in frame 2 is at 60 + 5 = 65.
                const auto index = static_cast<int>(static_cast<long long>(f) * perFrame + static_cast<long long>(j * kCorners + c));
                // Texture scale is applied while filling, so a later SetTextureCoordinateScale
                // takes effect only on the next fill.
                vertexBuffer_->setStaticVertex(index, position.x, position.y, position.z, normal.x, normal.y, normal.z,
                                               face.uv[2 * c] * textureScaleU_, face.uv[2 * c + 1] * textureScaleV_);
            }
        }
    }
    vertexBuffer_->endStaticUpdate();
    bufferFilled_ = true;
    return true;
}

bool KModel::VertexBufferReady()
{
    // A batch that could not be made is not retried, because the failed fill has already set
    // bufferTried_.
    if (!vertexBuffer_)
        return !bufferTried_ && FillVertexBuffer();
    // A buffer the batch reports as lost is refilled from the frames and faces, which the model
    // keeps after the first fill for this purpose.
    if (vertexBuffer_->wasBufferLost())
        return FillVertexBuffer();
    return bufferFilled_;
}

void KModel::SetTextureCoordinateScale(float u, float v)
{
    textureScaleU_ = u;
    textureScaleV_ = v;
}

int KModel::FrameIndex(float frame) const
{
    const int last = GetFrameCount() - 1;
    // Frames at or below 0, and NaN, give frame 0; with 5 frames, 2.7 gives 2 and 9 gives 4.
    if (!(frame > 0.0f))
        return 0;
    if (frame >= static_cast<float>(last))
        return last;
    return static_cast<int>(frame);
}

void KModel::Draw(KWindow* window, float frame)
{
    // Draws with the material's texture, full alpha, counter-clockwise culling and no change to
    // texture wrap (-1).
    DrawFrame(window, FrameIndex(frame), {nullptr, 1.0f, kCullCounterClockwise, -1});
}

void KModel::DrawFrame(KWindow* window, int frameIndex, const DrawSettings& settings)
{
    if (!window || frames_.empty() || !VertexBufferReady())
        return;
    // Start of this frame's block in the buffer, matching the layout FillVertexBuffer wrote.
    const int frameStart = frameIndex * GetFaceCount() * kCorners;
    bool depthWrite = true;
    for (const Range& range : ranges_) {
        const KModelMaterial& material = materials_[static_cast<size_t>(range.material)];
        // begin3D is called again only when blending changes. depthWrite starts true, so opaque
        // ranges call nothing, and the first blended range turns depth writes off.
        if (material.blended == depthWrite) {
            depthWrite = !material.blended;
            window->begin3D(false, depthWrite, settings.cullMode);
        }
        window->setMaterial(material.red, material.green, material.blue, settings.alpha);
        KGraphic* texture = settings.texture ? settings.texture : material.texture;
        if (texture && settings.textureWrap >= 0)
            texture->setTextureWrap(settings.textureWrap);
        vertexBuffer_->drawStatic(frameStart + range.firstVertex, range.vertexCount, texture);
    }
    window->setMaterial(1.0f, 1.0f, 1.0f, 1.0f);
}
