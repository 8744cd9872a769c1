#pragma once
// The drawing context: everything on the screen, and everything drawn into an image, is drawn
// through one. It carries the translation, clip, colour, font, draw mode and switches with a stack
// of saved states, a stack of world matrices, and a batch for textured triangles. A context on an
// image opens that image's render target lazily, when it first draws, and leaves it open until a
// context on something else draws or the frame is presented.
// Coordinates are target pixels with y downwards, before the translation; angles are degrees,
// counter-clockwise on the screen. Text is drawn with the context's font through its face.

#include "gfx/FRect.h"
#include "gfx/GraphicsState.h"
#include "gfx/IntPoint.h"
#include "gfx/PolygonScanner.h"
#include "gfx/TriVertex.h"
#include "render/KQuadRun.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class KBatch;
class KGraphic;
class KTextFace;

namespace Zuvo {

class Transform;

class Graphics : protected GraphicsState {
public:
    // Vertices of the context's batch.
    static constexpr int kBatchVertices = 500;
    static constexpr int kDrawModeAdditive = 1;

    // A context on the image's render target, or on the screen for null or an image without a
    // picture.
    explicit Graphics(ZuvoImage* target = nullptr);
    virtual ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    virtual void PushState();
    // Restores the last saved state, all but the viewport flag; nothing when none is saved.
    virtual void PopState();
    virtual void SetFont(ZuvoFont* font) { this->font = font; }
    virtual ZuvoFont* GetFont() const { return font; }
    virtual void SetColor(const Color& color) { this->color = color; }
    virtual const Color& GetColor() const { return color; }
    virtual void SetDrawMode(int mode) { drawMode = mode; }
    virtual int GetDrawMode() const { return drawMode; }
    virtual void SetTintImages(bool tint) { tintImages = tint; }
    virtual bool GetTintImages() const { return tintImages; }
    virtual void SetColorEscapes(bool escapes) { colorEscapes = escapes; }
    virtual bool GetColorEscapes() const { return colorEscapes; }
    virtual void SetSmoothImages(bool smooth) { smoothImages = smooth; }
    virtual bool GetSmoothImages() const { return smoothImages; }
    // World matrices are 4 x 4, row-major, for row vectors.
    virtual void SetWorldTransform(const Matrix4& matrix);
    virtual void ResetWorldTransform();
    // Pushes matrix x the current top, so the new matrix acts first.
    virtual void PushWorldTransform(const Matrix4& matrix);
    virtual void PopWorldTransform();
    virtual void Translate(int x, int y);
    virtual void TranslateF(float x, float y);
    // The whole target.
    virtual void ResetClip();
    // The rectangle moved by the translation (truncated) and cut to the target.
    virtual void SetClip(const Rect& rect);
    virtual void SetClip(int x, int y, int width, int height);
    // The clip cut to the rectangle moved by the translation (truncated).
    virtual void IntersectClip(const Rect& rect);
    virtual void IntersectClip(int x, int y, int width, int height);
    virtual void DrawLine(int x1, int y1, int x2, int y2);
    // The right edge runs one pixel further down than the others.
    virtual void DrawRect(const Rect& rect);
    virtual void DrawRect(int x, int y, int width, int height);
    virtual void FillRect(const Rect& rect);
    virtual void FillRect(int x, int y, int width, int height);
    // FillRect in opaque black; the colour stays.
    virtual void ClearRect(const Rect& rect);
    virtual void ClearRect(int x, int y, int width, int height);
    // Fills the polygon by the even-odd rule, in one-pixel-high spans.
    virtual void FillPolygon(const IntPoint* corners, int count);

    // Text with the context's font; nothing, and 0, without one. The top of the glyphs is at y.
    // With colour escapes on, ^RRGGBB^ sets the colour (alpha stays), ^oldclr^ goes back to the
    // previous colour (-1: the colour the call began with), ^^ is one ^. Justification: 0 centred,
    // 1 right-aligned, anything else left.
    virtual void DrawString(const std::u16string& text, int x, int y);
    // With escapes on for the call; the width drawn.
    virtual int DrawEscapedString(const std::u16string& text, int x, int y, int32_t previousColour);
    // One line clipped to a box as wide as the text and as high as the ascent plus 10.
    virtual void DrawStringInBox(const std::u16string& text, int x, int y);
    // Draws (when draw is set) and measures length characters from first (-1: to the end).
    virtual int WriteEscapedText(const std::u16string& text, int x, int y, int width, int justification, bool draw,
                                 int first, int length, int32_t previousColour);
    // A paragraph laid out by the face; line spacing -1 is the ascent. The height.
    virtual int DrawFaceParagraph(const std::u16string& text, int x, int y, int width, int lineSpacing,
                                  int justification, bool draw);
    // A paragraph broken here at spaces and line feeds, with escapes; line spacing -1 is the font's
    // line advance. Only the lines that reach into the clip are drawn. The height.
    virtual int DrawWrappedEscapedText(const Rect& rect, const std::u16string& text, int lineSpacing,
                                       int justification, bool draw);
    virtual int MeasureFaceParagraph(const std::u16string& text, int width, int lineSpacing, int justification);
    virtual int MeasureFaceParagraphInRect(const std::u16string& text, const Rect& rect, int lineSpacing,
                                           int justification);

    virtual void DrawImageStretched(ZuvoImage* image, int x, int y, int width, int height);
    virtual void DrawImageRegion(ZuvoImage* image, const Rect& destination, const Rect& source);
    virtual void DrawImagePart(ZuvoImage* image, int x, int y, const Rect& source);
    virtual void DrawImage(ZuvoImage* image, int x, int y);
    virtual void DrawImagePartF(ZuvoImage* image, float x, float y, const Rect& source);
    virtual void DrawImageF(ZuvoImage* image, float x, float y);
    // The frame's corners keep their size (a third of the source each way), its edges stretch in
    // one direction and its centre in both.
    virtual void DrawImageNineGrid(const Rect& source, const Rect& destination, ZuvoImage* image);
    virtual void DrawImageNineGrid(const Rect& destination, ZuvoImage* image);
    virtual void DrawImageCel(ZuvoImage* image, int x, int y, int cel);
    virtual void DrawImageCelRegion(ZuvoImage* image, const Rect& destination, int column, int row);
    virtual void DrawImageCelAt(ZuvoImage* image, int x, int y, int column, int row);
    virtual void DrawImageAnimated(ZuvoImage* image, int x, int y, int time);
    // With mirror set the source is drawn left-right reversed.
    virtual void DrawImageMirrored(ZuvoImage* image, const Rect& destination, const Rect& source, bool mirror);
    // The source at its own size with its top-left at (x, y).
    virtual void DrawImageMirroredPart(ZuvoImage* image, int x, int y, const Rect& source, bool mirror);
    virtual void DrawImageMirroredAt(ZuvoImage* image, int x, int y, bool mirror);
    // Turned about the centre of the source (the whole image when null) placed at (x, y); the
    // centre arguments are not read.
    virtual void DrawImageTurned(ZuvoImage* image, int x, int y, float angle, int centerX, int centerY,
                                 const Rect* source);
    virtual void DrawImageTurned(ZuvoImage* image, int x, int y, float angle, const Rect* source);
    virtual void DrawImageTurnedF(ZuvoImage* image, float x, float y, float angle, float centerX, float centerY,
                                  const Rect* source);
    virtual void DrawImageTurnedF(ZuvoImage* image, float x, float y, float angle, const Rect* source);
    // The transform acts on the source centred on the origin, then the result is moved to (x, y).
    virtual void DrawImageTransformed(ZuvoImage* image, Transform& transform, const Rect& source, float x, float y);
    virtual void DrawImageTransformed(ZuvoImage* image, Transform& transform, float x, float y);
    virtual void DrawImageTransformedF(ZuvoImage* image, Transform& transform, const FRect& source, float x, float y);
    virtual void DrawTexturedTriangle(ZuvoImage* image, const TriVertex& a, const TriVertex& b, const TriVertex& c);
    // count triangles of three vertices each; a triangle whose three alphas are 0 is skipped.
    virtual void DrawTexturedTriangles(ZuvoImage* image, const TriVertex* vertices, int count);
    // The matrix acts on the source rectangle centred on the origin; the destination is not read.
    virtual void DrawImageMatrix(ZuvoImage* image, const Matrix3& matrix, const Rect& source, const Rect& destination,
                                 float x, float y);
    virtual void DrawImageMatrix(ZuvoImage* image, const Matrix3& matrix, const Rect& source, float x, float y);
    virtual void DrawImageMatrix(ZuvoImage* image, const Matrix3& matrix, float x, float y);
    virtual void DrawImageMatrixF(ZuvoImage* image, const Matrix3& matrix, const FRect& source,
                                  const FRect& destination, float x, float y);
    // Opens this context's target (closing another one) and hands the world matrix and the clip to
    // the window.
    virtual void PrepareTarget();

    // The buffered scene drawing points the context at its buffer image for a while.
    ZuvoImage* GetTargetImage() const { return targetImage; }
    void SetTargetImage(ZuvoImage* image) { targetImage = image; }
    const Rect& GetClip() const { return clip; }
    float GetTranslateX() const { return translateX; }
    float GetTranslateY() const { return translateY; }
    // The flag handed to the window with the clip. A scene object that draws clipped clears it
    // around its draw, so that its clip is a scissor box only.
    bool GetViewportFlag() const { return viewportFlag; }
    void SetViewportFlag(bool on) { viewportFlag = on; }

    // The image whose render target is open, shared by all contexts; null for the back buffer.
    static ZuvoImage* GetCurrentTargetImage();
    // Closes the open render target, as the frame's present step does.
    static void EndCurrentTarget();
    // An image that goes away stops being the current target.
    static void ForgetTargetImage(ZuvoImage* image);

private:
    // What an image quad depends on besides its place. A quad whose key repeats the last one's
    // joins the run the back end opened on that one, skipping the set-up of target and picture.
    struct QuadRunKey {
        KGraphic* picture = nullptr;
        float sourceX = 0.0f;
        float sourceY = 0.0f;
        float sourceWidth = 0.0f;
        float sourceHeight = 0.0f;
        ZuvoImage* target = nullptr;
        uint64_t worldMatrixVersion = 0;
        Rect clip;
        bool viewportFlag = false;
        Color tint;
        bool additive = false;
        bool smooth = false;

        bool operator==(const QuadRunKey&) const = default;
    };

    QuadRunKey RunKey(ZuvoImage* image, KGraphic* picture, float sx, float sy, float sw, float sh) const;
    // Whether this context's target is the open one, as PrepareTarget would leave it.
    bool TargetStillOpen() const;
    // The corners of a source of sw x sh centred on the origin, through the matrix, moved to (x, y)
    // and by the translation: x, y pairs clockwise from the top left.
    std::array<float, 8> PlaceQuad(const Matrix3& matrix, float sw, float sh, float x, float y) const;
    // Prepares the target and gives the font's face the colour and blend mode; null without one.
    KTextFace* PrepareTextFace();
    void TargetSize(int& width, int& height) const;
    KGraphic* DrawingPicture() const;
    // Whether a line or rectangle can be drawn at all; when it can, the target is made ready.
    bool PrepareUntexturedDraw();
    // The rectangle moved by the translation truncated toward zero.
    Rect Translated(int x, int y, int width, int height) const;
    // The set-up of a picture before an image of this context is drawn with it.
    void SetUpImagePicture(ZuvoImage* image, KGraphic* picture) const;
    // A segment in target pixels, cut to the clip and drawn in the colour.
    void DrawClippedLine(float x1, float y1, float x2, float y2);
    // An untextured line in the colour, as it is.
    void DrawSegment(KGraphic* picture, float x1, float y1, float x2, float y2) const;
    void DrawSourceQuad(ZuvoImage* image, const Matrix3& matrix, float sx, float sy, float sw, float sh, float x,
                        float y);
    void DrawTriangles(ZuvoImage* image, const TriVertex* vertices, int count, bool skipInvisible);
    void DrawTurned(ZuvoImage* image, float x, float y, float angle, const Rect* source);

    std::vector<GraphicsState> savedStates_;
    std::unique_ptr<KBatch> batch_;
    PolygonScanner polygon_;
    std::unique_ptr<ZuvoImage> ownDrawingImage_;
    // Moves on with every change of the world matrices, which the window is handed at the set-up.
    uint64_t worldMatrixVersion_ = 0;
    QuadRunKey runKey_;
    KQuadRun run_;
};

} // namespace Zuvo
