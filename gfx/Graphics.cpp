/*
 * Draws lines, rectangles, polygons, images and textured triangles, either onto an image's render
 * target or, without one, onto the back buffer. Each object keeps its own clip, translation,
 * colour, world-matrix stack and a stack of saved GraphicsState copies. The file-level
 * currentTargetImage records, for all objects together, which image's render target is open. Every
 * draw passes through PrepareTarget, which opens or closes render targets as the target changes
 * and hands the top world matrix and the clip to the window. Image draws funnel into
 * DrawSourceQuad, which appends a quad to the current run when nothing its setup depends on has
 * changed since the last quad.
 */
#include "gfx/Graphics.h"

#include "app/ZuvoAppBase.h"
#include "gfx/RenderObjects.h"
#include "gfx/Transform.h"
#include "gfx/ZuvoImage.h"
#include "render/KBatch.h"
#include "render/KGraphic.h"
#include "render/KWindow.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace Zuvo {

namespace {

// The image whose render target is open; null while drawing goes to the back buffer.
ZuvoImage* currentTargetImage = nullptr;

// Channels 0..255 divided by this give the 0..1 values the picture calls take; 128 becomes about
// 0.502.
constexpr float kChannelScale = 255.0f;
// Blend modes of the pictures.
constexpr int kPictureBlendAdditive = 0;
constexpr int kPictureBlendNormal = 1;

// Null without an app, and callers then skip the window state.
KWindow* AppWindow()
{
    return gApp ? gApp->GetWindow() : nullptr;
}

const Matrix4& IdentityMatrix4()
{
    // Built once on first use; it stands for an empty world-matrix stack and for a reset.
    static const Matrix4 identity = [] {
        Matrix4 made;
        Matrix4Identity(made);
        return made;
    }();
    return identity;
}

// A matrix that only moves: the corners it places come out of one addition each, to the same bits
// as the full product (its other terms are exact ones and zeros).
bool IsTranslation(const Matrix3& m)
{
    // Indices 2 and 5, the move, are left free; PlaceQuad reads them as the offsets.
    return m[0] == 1.0f && m[1] == 0.0f && m[3] == 0.0f && m[4] == 1.0f && m[6] == 0.0f && m[7] == 0.0f &&
           m[8] == 1.0f;
}

struct FloatPoint {
    float x;
    float y;
};

// Cuts the segment to the clip rectangle; false when nothing of it remains. The end points may
// come out exchanged.
bool ClipSegment(FloatPoint& a, FloatPoint& b, const Rect& clip)
{
    // Right and bottom lie one past the last pixel: clip {10, 20, 100, 50} gives right 110 and
    // bottom 70, so column 109 is the last one kept.
    const float cx = static_cast<float>(clip.x);
    const float cy = static_cast<float>(clip.y);
    const float right = static_cast<float>(clip.x + clip.width);
    const float bottom = static_cast<float>(clip.y + clip.height);
    // With a as the left end, the left edge only ever moves a and the right edge only moves b. The
    // divisions below never see zero, because reaching one needs the two ends on opposite sides of
    // that edge.
    if (b.x < a.x)
        std::swap(a, b);
    if (a.x < cx) {
        if (b.x < cx)
            return false;
        // Slides a along the segment to the left edge: a (0, 0), b (20, 10) and cx 10 give a.y +=
        // 10 / 20 * 10, so a becomes (10, 5).
        a.y += (b.y - a.y) / (b.x - a.x) * (cx - a.x);
        a.x = cx;
    }
    if (b.x >= right) {
        if (a.x >= right)
            return false;
        // The right end lands on the last column: right 110, a (100, 10) and b (120, 30) give b.y
        // += 20 / 20 * (109 - 120), so b becomes (109, 19).
        b.y += (b.y - a.y) / (b.x - a.x) * ((right - 1) - b.x);
        b.x = right - 1;
    }
    // Reordering by y is what can leave the ends exchanged relative to the caller's order.
    if (b.y < a.y)
        std::swap(a, b);
    if (a.y < cy) {
        if (b.y < cy)
            return false;
        a.x += (b.x - a.x) / (b.y - a.y) * (cy - a.y);
        a.y = cy;
    }
    if (b.y >= bottom) {
        // A top end whose rounded-up row already reaches the bottom counts as outside: bottom 70
        // and a.y 69.2 give ceil 70, so nothing is drawn.
        if (bottom <= std::ceil(a.y))
            return false;
        b.x += (b.x - a.x) / (b.y - a.y) * ((bottom - 1) - b.y);
        b.y = bottom - 1;
    }
    return true;
}

// Takes the byte at the shift: 0x80FF4020 gives 0xFF (1.0) at shift 16 and 0x40 (about 0.251) at
// shift 8.
float ColorChannel(uint32_t color, int shift)
{
    return static_cast<float>((color >> shift) & 0xFF) / kChannelScale;
}

} // namespace

// With a target that has a picture, drawing goes there; otherwise an image owned by this object
// takes its place, so drawingImage is never null once constructed. The clip starts at the app's
// size, or 0 by 0 without an app.
Graphics::Graphics(ZuvoImage* target) : batch_(MakeBatch())
{
    if (batch_)
        batch_->allocateVertices(kBatchVertices, K_BATCH_DYNAMIC_PRETRANSFORMED);
    KGraphic* picture = target ? target->GetPicture() : nullptr;
    if (picture) {
        targetImage = target;
        drawingImage = target;
        if (picture->isRenderTargetLost()) {
            // A lost render target is remade at the image's size and cleared before anything draws
            // into it.
            picture->makeRenderTarget(target->GetWidth(), target->GetHeight(), true, false, false);
            picture->clearRenderTarget();
        }
    } else {
        ownDrawingImage_ = std::make_unique<ZuvoImage>();
        drawingImage = ownDrawingImage_.get();
    }
    clip = Rect{0, 0, gApp ? gApp->GetWidth() : 0, gApp ? gApp->GetHeight() : 0};
}

Graphics::~Graphics() = default;

ZuvoImage* Graphics::GetCurrentTargetImage()
{
    return currentTargetImage;
}

// Clearing the shared pointer makes the next PrepareTarget begin the target again instead of
// assuming it is still open.
void Graphics::EndCurrentTarget()
{
    if (!currentTargetImage)
        return;
    if (KGraphic* picture = currentTargetImage->GetPicture())
        picture->endRenderToTarget();
    currentTargetImage = nullptr;
}

void Graphics::ForgetTargetImage(ZuvoImage* image)
{
    // Closes the open target only when it belongs to this image; a null image or any other image
    // leaves it alone.
    if (image && image == currentTargetImage)
        EndCurrentTarget();
}

void Graphics::PushState()
{
    // Copies only the GraphicsState part of this object, not the batch, the run or the saved stack
    // itself.
    savedStates_.push_back(static_cast<const GraphicsState&>(*this));
}

void Graphics::PopState()
{
    if (savedStates_.empty())
        return;
    // The viewport flag set before the pop survives it; everything else in GraphicsState comes
    // back from the saved copy.
    const bool keptViewportFlag = viewportFlag;
    static_cast<GraphicsState&>(*this) = std::move(savedStates_.back());
    viewportFlag = keptViewportFlag;
    savedStates_.pop_back();
    // The version is part of the run key, so a quad drawn after the pop cannot join a run made
    // under the earlier matrices.
    ++worldMatrixVersion_;
}

void Graphics::SetWorldTransform(const Matrix4& matrix)
{
    // Leaves exactly one matrix on the stack; the reset has already given the window the identity.
    ResetWorldTransform();
    worldMatrices.push_back(matrix);
}

void Graphics::ResetWorldTransform()
{
    worldMatrices.clear();
    ++worldMatrixVersion_;
    if (KWindow* window = AppWindow())
        window->setWorldMatrix(IdentityMatrix4().data());
}

void Graphics::PushWorldTransform(const Matrix4& matrix)
{
    Matrix4 product;
    // An empty stack composes with the identity, so the first push stores the matrix itself.
    Matrix4Multiply(product, matrix, worldMatrices.empty() ? IdentityMatrix4() : worldMatrices.back());
    worldMatrices.push_back(product);
    ++worldMatrixVersion_;
}

void Graphics::PopWorldTransform()
{
    // Popping an empty stack still bumps the version, which at worst starts a new run.
    if (!worldMatrices.empty())
        worldMatrices.pop_back();
    ++worldMatrixVersion_;
}

void Graphics::Translate(int x, int y)
{
    // Offsets add up: Translate(5, 0) twice moves later drawing 10 pixels to the right.
    translateX += static_cast<float>(x);
    translateY += static_cast<float>(y);
}

void Graphics::TranslateF(float x, float y)
{
    translateX += x;
    translateY += y;
}

void Graphics::TargetSize(int& width, int& height) const
{
    // The size of the target image's picture when there is one, else the app's size, else 0 by 0.
    if (KGraphic* picture = targetImage ? targetImage->GetPicture() : nullptr) {
        width = static_cast<int>(picture->getWidth());
        height = static_cast<int>(picture->getHeight());
    } else {
        width = gApp ? gApp->GetWidth() : 0;
        height = gApp ? gApp->GetHeight() : 0;
    }
}

void Graphics::ResetClip()
{
    int width = 0;
    int height = 0;
    TargetSize(width, height);
    clip = Rect{0, 0, width, height};
}

void Graphics::SetClip(const Rect& rect)
{
    SetClip(rect.x, rect.y, rect.width, rect.height);
}

void Graphics::SetClip(int x, int y, int width, int height)
{
    int targetWidth = 0;
    int targetHeight = 0;
    TargetSize(targetWidth, targetHeight);
    // The rectangle is translated first, then cut to the target: with translation (10, 0),
    // SetClip(-20, 0, 50, 50) asks for (-10, 0, 50, 50) before the target's bounds cut it.
    clip = IntersectRects(Translated(x, y, width, height), Rect{0, 0, targetWidth, targetHeight});
}

void Graphics::IntersectClip(const Rect& rect)
{
    IntersectClip(rect.x, rect.y, rect.width, rect.height);
}

void Graphics::IntersectClip(int x, int y, int width, int height)
{
    // Narrows the current clip and does not cut to the target's bounds again.
    clip = IntersectRects(Translated(x, y, width, height), clip);
}

KGraphic* Graphics::DrawingPicture() const
{
    // Untextured drawing goes to the drawing image's texture; a null result makes lines and fills
    // draw nothing.
    return drawingImage ? drawingImage->GetTexture() : nullptr;
}

void Graphics::DrawClippedLine(float x1, float y1, float x2, float y2)
{
    FloatPoint a{x1, y1};
    FloatPoint b{x2, y2};
    if (!ClipSegment(a, b, clip))
        return;
    if (KGraphic* picture = DrawingPicture())
        DrawSegment(picture, a.x, a.y, b.x, b.y);
}

void Graphics::DrawSegment(KGraphic* picture, float x1, float y1, float x2, float y2) const
{
    // Smoothing is switched off for every line; image draws set it again in SetUpImagePicture.
    picture->setTextureQuality(false);
    picture->drawLine(x1, y1, x2, y2, color.red / kChannelScale, color.green / kChannelScale, color.blue / kChannelScale,
                      color.alpha / kChannelScale);
}

bool Graphics::PrepareUntexturedDraw()
{
    // A fully transparent colour skips the target switch as well as the drawing.
    if (!drawingImage || color.alpha <= 0)
        return false;
    PrepareTarget();
    return true;
}

Rect Graphics::Translated(int x, int y, int width, int height) const
{
    // The translation is truncated here: translateX 2.7 moves clips and fills by 2, while lines
    // and images use the full 2.7.
    return Rect{x + static_cast<int>(translateX), y + static_cast<int>(translateY), width, height};
}

void Graphics::DrawLine(int x1, int y1, int x2, int y2)
{
    if (!PrepareUntexturedDraw())
        return;
    DrawClippedLine(x1 + translateX, y1 + translateY, x2 + translateX, y2 + translateY);
}

void Graphics::DrawRect(const Rect& rect)
{
    DrawRect(rect.x, rect.y, rect.width, rect.height);
}

void Graphics::DrawRect(int x, int y, int width, int height)
{
    // Each DrawLine checks PrepareUntexturedDraw again; this first check only spares the four
    // calls when nothing would draw.
    if (!PrepareUntexturedDraw())
        return;
    DrawLine(x, y, x + width, y);
    DrawLine(x + width, y, x + width, y + height + 1);
    DrawLine(x + width, y + height, x, y + height);
    DrawLine(x, y + height, x, y);
}

void Graphics::FillRect(const Rect& rect)
{
    FillRect(rect.x, rect.y, rect.width, rect.height);
}

void Graphics::FillRect(int x, int y, int width, int height)
{
    if (!PrepareUntexturedDraw())
        return;
    // fillRect takes corners rather than a size: r (10, 20, 30, 40) is passed as 10, 20, 40, 60.
    const Rect r = IntersectRects(Translated(x, y, width, height), clip);
    if (KGraphic* picture = DrawingPicture())
        picture->fillRect(static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.x + r.width),
                          static_cast<float>(r.y + r.height), color.red / kChannelScale, color.green / kChannelScale,
                          color.blue / kChannelScale, color.alpha / kChannelScale);
}

void Graphics::ClearRect(const Rect& rect)
{
    ClearRect(rect.x, rect.y, rect.width, rect.height);
}

void Graphics::ClearRect(int x, int y, int width, int height)
{
    // Opaque black is swapped in and out around FillRect, so clearing still obeys the clip and the
    // translation and leaves the caller's colour unchanged.
    const Color saved = color;
    color = Color{0, 0, 0, 255};
    FillRect(x, y, width, height);
    color = saved;
}

void Graphics::FillPolygon(const IntPoint* corners, int count)
{
    if (!drawingImage || !corners || count < 1)
        return;
    PrepareTarget();
    // The target is prepared and the spans scanned even when the colour is fully transparent; only
    // the line drawing is skipped then.
    const std::vector<PolygonSpan>& spans = polygon_.Scan(corners, count, translateX, translateY, clip);
    KGraphic* picture = DrawingPicture();
    if (!picture)
        return;
    SetUpImagePicture(nullptr, picture);
    if (color.alpha <= 0)
        return;
    // The spans lie within the clip already. Cut again like a line, a span reaching the clip's
    // right edge would end one pixel short of it, and the line leaves out its end pixel, so the
    // clip's last column would stay empty.
    for (const PolygonSpan& span : spans) {
        const float y = static_cast<float>(span.y);
        // Span x 5 with length 3 ends at 8; the line leaves its end pixel out, so pixels 5, 6 and
        // 7 get colour.
        DrawSegment(picture, static_cast<float>(span.x), y, static_cast<float>(span.x + span.length), y);
    }
}

void Graphics::SetUpImagePicture(ZuvoImage* image, KGraphic* picture) const
{
    // Tinting multiplies images by the current colour; otherwise white leaves their texels
    // unchanged.
    if (tintImages)
        picture->setTextureColor(color.red / kChannelScale, color.green / kChannelScale, color.blue / kChannelScale,
                                 color.alpha / kChannelScale);
    else
        picture->setTextureColor(1, 1, 1, 1);
    picture->setBlendMode(drawMode == kDrawModeAdditive ? kPictureBlendAdditive : kPictureBlendNormal);
    // A null image, as FillPolygon passes, only follows the smoothImages setting.
    picture->setTextureQuality(smoothImages && !(image && image->GetNoBlend()));
}

// Holds everything the back end keeps from one quad to the next; the image must not be null, as
// its blend setting is read.
Graphics::QuadRunKey Graphics::RunKey(ZuvoImage* image, KGraphic* picture, float sx, float sy, float sw,
                                      float sh) const
{
    // Without tinting the colour has no effect, so a constant white keeps colour changes from
    // breaking runs.
    constexpr Color kUntinted{255, 255, 255, 255};
    return QuadRunKey{picture,
                      sx,
                      sy,
                      sw,
                      sh,
                      targetImage,
                      worldMatrixVersion_,
                      clip,
                      viewportFlag,
                      tintImages ? color : kUntinted,
                      drawMode == kDrawModeAdditive,
                      smoothImages && !image->GetNoBlend()};
}

bool Graphics::TargetStillOpen() const
{
    // A target switch since the last quad means the run's target is no longer the one open.
    if (targetImage != currentTargetImage)
        return false;
    KGraphic* picture = targetImage ? targetImage->GetPicture() : nullptr;
    // The back buffer, or a target without a picture, counts as still open.
    return !picture || !picture->isRenderTargetLost();
}

// Places an sw by sh box centred on the matrix's origin, then moves it by (x, y) and the
// translation; the corners come out as x,y pairs in order top-left, top-right, bottom-right,
// bottom-left.
std::array<float, 8> Graphics::PlaceQuad(const Matrix3& matrix, float sw, float sh, float x, float y) const
{
    const float hw = sw * 0.5f;
    const float hh = sh * 0.5f;
    if (IsTranslation(matrix)) {
        // Example: offsets 16 and 8, sw 32, sh 16, x 100 and y 50 give left 100, right 132, top
        // 50, bottom 66, so x and y end up as the top-left corner.
        const float left = -hw + matrix[2] + x + translateX;
        const float right = hw + matrix[2] + x + translateX;
        const float top = -hh + matrix[5] + y + translateY;
        const float bottom = hh + matrix[5] + y + translateY;
        return {left, top, right, top, right, bottom, left, bottom};
    }
    const std::array<FloatPoint, 4> corners{{{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}}};
    std::array<float, 8> placed;
    for (size_t i = 0; i < corners.size(); ++i) {
        // The general case runs each centred corner through the whole matrix.
        const Vector3 p = Matrix3TransformVector(matrix, {corners[i].x, corners[i].y, 1});
        placed[2 * i] = p[0] + x + translateX;
        placed[2 * i + 1] = p[1] + y + translateY;
    }
    return placed;
}

void Graphics::DrawSourceQuad(ZuvoImage* image, const Matrix3& matrix, float sx, float sy, float sw, float sh,
                              float x, float y)
{
    KGraphic* picture = image ? image->GetTexture() : nullptr;
    if (!picture)
        return;
    const float imageWidth = static_cast<float>(image->GetWidth());
    const float imageHeight = static_cast<float>(image->GetHeight());
    // The source is cut at the image's edge: width 64, sx 48 and sw 32 leave sw 16.
    if (sx + sw > imageWidth)
        sw = imageWidth - sx;
    if (sy + sh > imageHeight)
        sh = imageHeight - sy;
    // The quad before with the same key left the target, the matrix, the clip and the picture as
    // this one needs them; while the back end still holds it, nothing has changed them since.
    const QuadRunKey key = RunKey(image, picture, sx, sy, sw, sh);
    // The fast path skips PrepareTarget and the picture setup; if the run does not take the quad,
    // the slow path below starts a new run.
    if (key == runKey_ && TargetStillOpen() && run_.append(PlaceQuad(matrix, sw, sh, x, y)))
        return;
    PrepareTarget();
    // Written as negations so that a NaN size also draws nothing; the target is already prepared
    // by then.
    if (!(sw > 0) || !(sh > 0))
        return;
    SetUpImagePicture(image, picture);
    // Source corners in the same order as the placed ones, so each texel corner meets its screen
    // corner.
    picture->blitArbitraryQuadInRun({sx, sy, sx + sw, sy, sx + sw, sy + sh, sx, sy + sh},
                                    PlaceQuad(matrix, sw, sh, x, y), run_);
    // Kept only after a quad has really started a run, so a skipped empty quad cannot let later
    // ones append.
    runKey_ = key;
}

void Graphics::DrawImageMatrix(ZuvoImage* image, const Matrix3& matrix, const Rect& source, const Rect&, float x,
                               float y)
{
    DrawSourceQuad(image, matrix, static_cast<float>(source.x), static_cast<float>(source.y),
                   static_cast<float>(source.width), static_cast<float>(source.height), x, y);
}

void Graphics::DrawImageMatrixF(ZuvoImage* image, const Matrix3& matrix, const FRect& source, const FRect&, float x,
                                float y)
{
    DrawSourceQuad(image, matrix, source.x, source.y, source.width, source.height, x, y);
}

void Graphics::DrawImageMatrix(ZuvoImage* image, const Matrix3& matrix, const Rect& source, float x, float y)
{
    DrawImageMatrix(image, matrix, source,
                    Rect{static_cast<int>(x), static_cast<int>(y), source.width, source.height}, x, y);
}

void Graphics::DrawImageMatrix(ZuvoImage* image, const Matrix3& matrix, float x, float y)
{
    if (image)
        DrawImageMatrix(image, matrix, Rect{0, 0, image->GetWidth(), image->GetHeight()}, x, y);
}

void Graphics::DrawImageTransformed(ZuvoImage* image, Transform& transform, const Rect& source, float x, float y)
{
    if (!image)
        return;
    // The matrix has to be computed before it is read.
    transform.CalcMatrix();
    DrawImageMatrix(image, transform.GetMatrix(), source, x, y);
}

void Graphics::DrawImageTransformed(ZuvoImage* image, Transform& transform, float x, float y)
{
    if (image)
        DrawImageTransformed(image, transform, Rect{0, 0, image->GetWidth(), image->GetHeight()}, x, y);
}

void Graphics::DrawImageTransformedF(ZuvoImage* image, Transform& transform, const FRect& source, float x, float y)
{
    if (!image)
        return;
    transform.CalcMatrix();
    DrawImageMatrixF(image, transform.GetMatrix(), source, FRect{x, y, source.width, source.height}, x, y);
}

void Graphics::DrawImagePartF(ZuvoImage* image, float x, float y, const Rect& source)
{
    if (!image)
        return;
    // The matrix a transform moved by half the source makes.
    const Matrix3 placement{1, 0, static_cast<float>(source.width / 2), 0, 1, static_cast<float>(source.height / 2), 0, 0, 1};
    DrawImageMatrix(image, placement, source, x, y);
}

void Graphics::DrawImageF(ZuvoImage* image, float x, float y)
{
    if (image)
        DrawImagePartF(image, x, y, Rect{0, 0, image->GetWidth(), image->GetHeight()});
}

void Graphics::DrawImagePart(ZuvoImage* image, int x, int y, const Rect& source)
{
    DrawImagePartF(image, static_cast<float>(x), static_cast<float>(y), source);
}

void Graphics::DrawImage(ZuvoImage* image, int x, int y)
{
    DrawImageF(image, static_cast<float>(x), static_cast<float>(y));
}

void Graphics::DrawImageRegion(ZuvoImage* image, const Rect& destination, const Rect& source)
{
    if (!image)
        return;
    // The target is prepared even when the source is empty and nothing follows.
    PrepareTarget();
    // An empty source draws nothing; it must not become an infinite scale on the way there.
    if (source.width == 0 || source.height == 0)
        return;
    Transform transform;
    if (destination.width != source.width || destination.height != source.height)
        transform.Scale(static_cast<float>(destination.width) / static_cast<float>(source.width),
                        static_cast<float>(destination.height) / static_cast<float>(source.height));
    transform.Translate(static_cast<float>(destination.width / 2), static_cast<float>(destination.height / 2));
    transform.CalcMatrix();
    DrawImageMatrix(image, transform.GetMatrix(), source, static_cast<float>(destination.x),
                    static_cast<float>(destination.y));
}

void Graphics::DrawImageStretched(ZuvoImage* image, int x, int y, int width, int height)
{
    if (image)
        DrawImageRegion(image, Rect{x, y, width, height}, Rect{0, 0, image->GetWidth(), image->GetHeight()});
}

void Graphics::DrawImageMirrored(ZuvoImage* image, const Rect& destination, const Rect& source, bool mirror)
{
    if (!image)
        return;
    if (!mirror) {
        DrawImageRegion(image, destination, source);
        return;
    }
    if (source.width == 0 || source.height == 0)
        return;
    Transform transform;
    // The horizontal scale of -1 flips the picture left to right; any stretch is applied on top.
    transform.Scale(-1, 1);
    if (destination.width != source.width || destination.height != source.height)
        transform.Scale(static_cast<float>(destination.width) / static_cast<float>(source.width),
                        static_cast<float>(destination.height) / static_cast<float>(source.height));
    transform.Translate(static_cast<float>(destination.width / 2), static_cast<float>(destination.height / 2));
    transform.CalcMatrix();
    DrawImageMatrix(image, transform.GetMatrix(), source, static_cast<float>(destination.x),
                    static_cast<float>(destination.y));
}

void Graphics::DrawImageMirroredAt(ZuvoImage* image, int x, int y, bool mirror)
{
    if (image)
        DrawImageMirrored(image, Rect{x, y, image->GetWidth(), image->GetHeight()},
                          Rect{0, 0, image->GetWidth(), image->GetHeight()}, mirror);
}

void Graphics::DrawImageMirroredPart(ZuvoImage* image, int x, int y, const Rect& source, bool mirror)
{
    DrawImageMirrored(image, Rect{x, y, source.width, source.height}, source, mirror);
}

void Graphics::DrawImageCel(ZuvoImage* image, int x, int y, int cel)
{
    if (!image)
        return;
    Rect source;
    // The source comes from the image's cel of that index; the cel is placed like any image part,
    // top-left at (x, y).
    image->GetCelRectByIndex(source, cel);
    DrawImagePart(image, x, y, source);
}

void Graphics::DrawImageCelRegion(ZuvoImage* image, const Rect& destination, int column, int row)
{
    if (!image)
        return;
    Rect source;
    image->GetCelRect(source, column, row);
    DrawImageRegion(image, destination, source);
}

void Graphics::DrawImageCelAt(ZuvoImage* image, int x, int y, int column, int row)
{
    if (!image)
        return;
    Rect source;
    image->GetCelRect(source, column, row);
    DrawImagePartF(image, static_cast<float>(x), static_cast<float>(y), source);
}

void Graphics::DrawImageAnimated(ZuvoImage* image, int x, int y, int time)
{
    if (!image)
        return;
    Rect source;
    image->GetAnimCelRect(source, time);
    DrawImagePartF(image, static_cast<float>(x), static_cast<float>(y), source);
}

void Graphics::DrawTurned(ZuvoImage* image, float x, float y, float angle, const Rect* source)
{
    if (!image)
        return;
    const Rect whole{0, 0, image->GetWidth(), image->GetHeight()};
    const Rect& part = source ? *source : whole;
    Transform transform;
    // PlaceQuad centres the corners on the origin, so the rotation turns the part about its
    // middle.
    transform.RotateDeg(angle);
    transform.Translate(static_cast<float>(part.width / 2), static_cast<float>(part.height / 2));
    transform.CalcMatrix();
    DrawImageMatrix(image, transform.GetMatrix(), part, x, y);
}

void Graphics::DrawImageTurnedF(ZuvoImage* image, float x, float y, float angle, float, float, const Rect* source)
{
    DrawTurned(image, x, y, angle, source);
}

void Graphics::DrawImageTurned(ZuvoImage* image, int x, int y, float angle, int centerX, int centerY,
                               const Rect* source)
{
    DrawImageTurnedF(image, static_cast<float>(x), static_cast<float>(y), angle, static_cast<float>(centerX),
                     static_cast<float>(centerY), source);
}

void Graphics::DrawImageTurned(ZuvoImage* image, int x, int y, float angle, const Rect* source)
{
    DrawImageTurnedF(image, static_cast<float>(x), static_cast<float>(y), angle, source);
}

void Graphics::DrawImageTurnedF(ZuvoImage* image, float x, float y, float angle, const Rect* source)
{
    if (!image)
        return;
    const float width = static_cast<float>(source ? source->width : image->GetWidth());
    const float height = static_cast<float>(source ? source->height : image->GetHeight());
    DrawImageTurnedF(image, x, y, angle, width * 0.5f, height * 0.5f, source);
}

// Reads count triangles of three vertices each, so vertices must hold 3 * count entries.
void Graphics::DrawTriangles(ZuvoImage* image, const TriVertex* vertices, int count, bool skipInvisible)
{
    KGraphic* picture = image ? image->GetTexture() : nullptr;
    if (!picture || !vertices)
        return;
    PrepareTarget();
    SetUpImagePicture(image, picture);
    const bool tiled = picture->isTiled();
    // Without a batch only a tiled picture, which draws its own pieces, can show triangles.
    if (!tiled && !batch_)
        return;
    if (batch_)
        batch_->beginBatch(picture);
    // u and v run from 0 to 1 across the image: u 0.5 on a 64-wide image is texel column 32.
    const float width = static_cast<float>(image->GetWidth());
    const float height = static_cast<float>(image->GetHeight());
    for (int t = 0; t < count; ++t) {
        const TriVertex* v = vertices + 3 * t;
        // The top byte of each vertex colour is its alpha; a triangle is skipped only when all
        // three are zero.
        if (skipInvisible && (v[0].color >> 24) == 0 && (v[1].color >> 24) == 0 && (v[2].color >> 24) == 0)
            continue;
        float s[3][2];
        float d[3][2];
        for (int k = 0; k < 3; ++k) {
            s[k][0] = v[k].u * width;
            s[k][1] = v[k].v * height;
            // Only the translation is added here; the world matrix reaches the window through
            // PrepareTarget.
            d[k][0] = v[k].x + translateX;
            d[k][1] = v[k].y + translateY;
        }
        if (tiled) {
            // A tiled picture takes a quad, so the third corner is given twice to make it a
            // triangle.
            picture->blitArbitraryQuad(s[0][0], s[0][1], s[1][0], s[1][1], s[2][0], s[2][1], s[2][0], s[2][1],
                                       d[0][0], d[0][1], d[1][0], d[1][1], d[2][0], d[2][1], d[2][0], d[2][1]);
        } else {
            batch_->addVertexTriangle(s[0][0], s[0][1], s[1][0], s[1][1], s[2][0], s[2][1], d[0][0], d[0][1], 0, 1,
                                      ColorChannel(v[0].color, 16), ColorChannel(v[0].color, 8),
                                      ColorChannel(v[0].color, 0), d[1][0], d[1][1], 0, 1,
                                      ColorChannel(v[1].color, 16), ColorChannel(v[1].color, 8),
                                      ColorChannel(v[1].color, 0), d[2][0], d[2][1], 0, 1,
                                      ColorChannel(v[2].color, 16), ColorChannel(v[2].color, 8),
                                      ColorChannel(v[2].color, 0));
        }
    }
    if (batch_)
        batch_->endBatch();
}

void Graphics::DrawTexturedTriangle(ZuvoImage* image, const TriVertex& a, const TriVertex& b, const TriVertex& c)
{
    const TriVertex triangle[3] = {a, b, c};
    DrawTriangles(image, triangle, 1, false);
}

void Graphics::DrawTexturedTriangles(ZuvoImage* image, const TriVertex* vertices, int count)
{
    DrawTriangles(image, vertices, count, true);
}

void Graphics::DrawImageNineGrid(const Rect& destination, ZuvoImage* image)
{
    if (image)
        DrawImageNineGrid(Rect{0, 0, image->GetWidth(), image->GetHeight()}, destination, image);
}

// Splits the source into thirds each way: the corner cells keep their size and the edges and
// middle stretch. Source 30 by 30 into destination 100 by 60 gives columns at dx, dx + 10, dx + 90
// and dx + 100, and rows at dy, dy + 10, dy + 50 and dy + 60.
void Graphics::DrawImageNineGrid(const Rect& source, const Rect& destination, ZuvoImage* image)
{
    if (source.width <= 0 || source.height <= 0 || !image)
        return;
    PrepareTarget();
    // UVs divide by the image's size, so a zero size must stop here.
    if (image->GetWidth() <= 0 || image->GetHeight() <= 0)
        return;
    const float cw = static_cast<float>(source.width) / 3.0f;
    const float ch = static_cast<float>(source.height) / 3.0f;
    const float dx = static_cast<float>(destination.x);
    const float dy = static_cast<float>(destination.y);
    const float dw = static_cast<float>(destination.width);
    const float dh = static_cast<float>(destination.height);
    const float sx = static_cast<float>(source.x);
    const float sy = static_cast<float>(source.y);
    const float sw = static_cast<float>(source.width);
    const float sh = static_cast<float>(source.height);
    const float imageWidth = static_cast<float>(image->GetWidth());
    const float imageHeight = static_cast<float>(image->GetHeight());
    // Before the translation: the triangles get it once, where every triangle does.
    const float columns[4] = {dx, dx + cw, dx + dw - cw, dx + dw};
    const float rows[4] = {dy, dy + ch, dy + dh - ch, dy + dh};
    // Source 0..30 on a 60-wide image gives u 0, 1/6, 1/3 and 1/2.
    const float us[4] = {sx / imageWidth, (sx + cw) / imageWidth, (sx + sw - cw) / imageWidth, (sx + sw) / imageWidth};
    const float vs[4] = {sy / imageHeight, (sy + ch) / imageHeight, (sy + sh - ch) / imageHeight,
                         (sy + sh) / imageHeight};
    constexpr uint32_t kOpaqueWhite = 0xFFFFFFFFu;
    // Nine cells of two triangles, six vertices each: 54 vertices and 18 triangles.
    std::array<TriVertex, 9 * 6> vertices;
    size_t n = 0;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const TriVertex topLeft{columns[column], rows[row], us[column], vs[row], kOpaqueWhite};
            const TriVertex topRight{columns[column + 1], rows[row], us[column + 1], vs[row], kOpaqueWhite};
            const TriVertex bottomLeft{columns[column], rows[row + 1], us[column], vs[row + 1], kOpaqueWhite};
            const TriVertex bottomRight{columns[column + 1], rows[row + 1], us[column + 1], vs[row + 1], kOpaqueWhite};
            for (const TriVertex& v : {topLeft, topRight, bottomLeft, bottomLeft, topRight, bottomRight})
                vertices[n++] = v;
        }
    }
    DrawTexturedTriangles(image, vertices.data(), 18);
}

void Graphics::PrepareTarget()
{
    // Three cases: the back buffer closes any open target, the already open target is only begun
    // again when lost, and a new target closes the old one before it begins.
    if (!targetImage) {
        EndCurrentTarget();
    } else {
        KGraphic* picture = targetImage->GetPicture();
        if (targetImage == currentTargetImage) {
            if (picture && picture->isRenderTargetLost())
                picture->beginRenderToTarget();
        } else {
            EndCurrentTarget();
            currentTargetImage = targetImage;
            if (picture)
                picture->beginRenderToTarget();
        }
    }
    KWindow* window = AppWindow();
    if (!window)
        return;
    // The top of the stack, or the identity, since the window has no stack of its own.
    window->setWorldMatrix(worldMatrices.empty() ? IdentityMatrix4().data() : worldMatrices.back().data());
    // The clip goes to the window as corners, like fillRect's: (10, 20, 30, 40) as 10, 20, 40, 60.
    window->setClipRect(true, static_cast<float>(clip.x), static_cast<float>(clip.y),
                        static_cast<float>(clip.x + clip.width), static_cast<float>(clip.y + clip.height),
                        viewportFlag);
}

} // namespace Zuvo
