#pragma once
// A frame-animated triangle mesh drawn with the window's 3-D operations: every frame's positions,
// the triangles and their materials, the corner normals computed once, the runs of triangles that
// share a material, and one static vertex buffer that holds all frames, so drawing a frame uploads
// nothing.

#include "app/KObjectBase.h"
#include "objects/KModelTypes.h"
#include "render/KBatch.h"

#include <memory>
#include <vector>

class KGraphic;
class KWindow;

class KModel : public KObjectBase {
public:
    // Triangles of one material, in vertex-buffer vertices from the start of a frame.
    struct Range {
        int firstVertex = 0;
        int vertexCount = 0;
        int material = 0;

        bool operator==(const Range&) const = default;
    };

    static constexpr int kNormalGroups = 4;
    // Cull modes of KWindow::begin3D.
    static constexpr int kCullNone = 0;
    static constexpr int kCullClockwise = 1;
    static constexpr int kCullCounterClockwise = 2;

    KModel() = default;
    // Frees every frame and the pictures the materials own.
    ~KModel() override;
    KModel(const KModel&) = delete;
    KModel& operator=(const KModel&) = delete;

    // Replaces the content with the frames (vertexCount positions each), the faces and one material
    // (a picture of its own when it has none), computes the normals, doubles the faces of a
    // double-sided material, orders them by material and fills the vertex buffer. A face that names
    // a vertex or a material the model does not have is left out, with a log line.
    void Build(int vertexCount, const std::vector<std::vector<KVector3>>& frames, const std::vector<KModelFace>& faces,
               const KModelMaterial& material);
    // Draws the frame (truncated, kept within the frames) with each material's own picture.
    virtual void Draw(KWindow* window, float frame);
    // What the picture drawn with the model spans in its texture's coordinates (a picture smaller
    // than its texture fills the top-left part; a texture may count in texels): face texture
    // coordinates, 0 to 1 across the picture, are scaled by it when the vertex buffer is filled.
    // 1 x 1 unless set before Build.
    void SetTextureCoordinateScale(float u, float v);

    int GetFrameCount() const { return static_cast<int>(frames_.size()); }
    int GetVertexCount() const { return vertexCount_; }
    int GetFaceCount() const { return static_cast<int>(faces_.size()); }
    int GetMaterialCount() const { return static_cast<int>(materials_.size()); }
    const std::vector<KModelFace>& GetFaces() const { return faces_; }
    const KModelMaterial& GetMaterial(int index) const { return materials_[static_cast<size_t>(index)]; }
    const std::vector<Range>& GetRanges() const { return ranges_; }
    // Three per face, in the faces' order.
    const std::vector<KVector3>& GetCornerNormals(int frame) const { return frames_[static_cast<size_t>(frame)].cornerNormals; }
    // Null before the first fill, or when no batch could be made.
    KBatch* GetVertexBuffer() const { return vertexBuffer_.get(); }

protected:
    struct DrawSettings {
        KGraphic* texture; // null: each material's own
        float alpha;
        int cullMode;
        int textureWrap; // negative: the picture's wrap stays
    };

    // The frame index a frame number draws.
    int FrameIndex(float frame) const;
    void DrawFrame(KWindow* window, int frameIndex, const DrawSettings& settings);

private:
    struct Frame {
        std::vector<KVector3> positions;
        std::vector<KVector3> cornerNormals;
    };

    void Release();
    void ComputeNormals(Frame& frame) const;
    void AddDoubleSidedFaces();
    void OrderFacesByMaterial();
    void MakeRanges();
    // Fills the buffer from the frames; false, logged, when it cannot be allocated.
    bool FillVertexBuffer();
    // The buffer filled, again when the back end lost its content.
    bool VertexBufferReady();

    int vertexCount_ = 0;
    float textureScaleU_ = 1.0f;
    float textureScaleV_ = 1.0f;
    std::vector<Frame> frames_;
    std::vector<KModelFace> faces_;
    std::vector<KModelMaterial> materials_;
    std::vector<Range> ranges_;
    std::unique_ptr<KBatch> vertexBuffer_;
    bool bufferTried_ = false;
    bool bufferFilled_ = false;
};
