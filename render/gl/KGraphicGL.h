#pragma once
// The picture over OpenGL: its textures (2-D, or rectangle textures addressed in texels where the
// sides differ), their filter and wrap, render targets drawn in a pbuffer and bound to the
// picture's texture, and the bindings every draw of the OpenGL back end goes through, filtered by
// the shared drawing-state cache.

#include "platform/win32/Win32Types.h"
#include "render/KGraphicBase.h"
#include "render/gl/GLDrawState.h"
#include "render/gl/GLTexturedBinding.h"

#include <array>

class KGraphicGL : public KGraphicBase {
public:
    KGraphicGL();
    ~KGraphicGL() override;
    KGraphicGL(const KGraphicGL&) = delete;
    KGraphicGL& operator=(const KGraphicGL&) = delete;

    void setMipmaps(bool enable) override;
    void freePicture() override;
    bool makeRenderTarget(int width, int height, bool trueColor, bool alpha, bool depthBuffer) override;
    bool isRenderTargetLost() override;
    bool copyBackBuffer(KGraphicPixelCallback callback, bool tiled, const KTileRecord* plan) override;
    void setTextureQuality(bool linear) override;
    void setTextureWrap(int mode) override;
    void plotPixel(float x, float y, float r, float g, float b, float a) override;
    void drawLine(float x1, float y1, float x2, float y2, float r, float g, float b, float a) override;
    void fillRect(float x1, float y1, float x2, float y2, float r, float g, float b, float a) override;
    void drawQuad(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, float r, float g,
        float b, float a) override;
    void blitMaskedRect(float sx1, float sy1, float sx2, float sy2, KGraphic* mask, float mx1, float my1, float mx2,
        float my2, float dx1, float dy1, float dx2, float dy2, bool flipX, bool flipY) override;
    float getTextureScaleU() override;
    float getTextureScaleV() override;

    // The bindings of the OpenGL back end's draws; the OpenGL batch binds its picture with the
    // blended one. Untextured: the picture's blend factors and the colour. Opaque: the texture
    // with blending off, coloured by the texture colour. Blended: the texture with the picture's
    // blend factors, alpha multiplied into the texture colour.
    static void bindForUntexturedDraw(KGraphicGL* picture, float r, float g, float b, float a);
    static void bindForOpaqueDraw(KGraphicGL* picture, int texture);
    static void bindForBlendedDraw(KGraphicGL* picture, int texture, float alpha);

    const GLTexture& texture(int index) const { return textures_[index]; }
    GLint filter() const { return filter_; }

    // A tiled picture's upright rectangle onto a parallelogram goes out as one quad a tile, which the
    // held draws take whole (and cut to the cells that are not transparent), not as the triangles
    // of the general sweep.
    void blitArbitraryQuadInRun(
        const std::array<float, 8>& source, const std::array<float, 8>& destination, KQuadRun& run) override;

protected:
    bool nonSquareTextures() const override;
    bool uploadTextures(const KTextureLayout& layout, const KPixelSource& source) override;
    void drawTextured(int texture, KDrawMode mode, float alpha, KDrawPrimitive primitive, const KTexVertex* corners,
        int count, const KQuadTransform* transform) override;
    bool holdQuad(int texture, const KStripQuad& quad, KQuadRun& run) override;
    bool readTexture(int texture, std::vector<uint32_t>& pixels) override;
    const char* logPrefix() const override;
    KRenderTargetStack& renderTargetStack() override;
    void enterTarget() override;
    void leaveTarget() override;

private:
    GLint wrap() const;
    void setFilter(GLint filter);
    // The binding a blended strip quad of one of the textures is held with, before its placement is
    // looked at.
    GLTexturedBinding heldBinding(int texture);
    // What can be told of a draw for a copy without asking the device, which spares sprites the
    // questions: the window is drawn into by a device that blits between framebuffer objects, the
    // picture sampled linearly and untinted, an upright rectangle onto one of at least a quarter of
    // the window's size.
    bool mayDrawThroughCopy(const std::array<float, 8>& source, const std::array<float, 8>& destination);
    // The upright rectangle that mayDrawThroughCopy let through, drawn from the copy of what its draw
    // left before (GLBackdropCopies) or drawn to be copied, and over the whole viewport started as a
    // still sequence (GLStillSequence); false when it is drawn as any other.
    bool drawnThroughCopy(const std::array<float, 8>& source, const std::array<float, 8>& destination,
        const std::vector<KSweepPiece>& pieces);
    void drawPieces(const std::vector<KSweepPiece>& pieces);
    // What cutting a piece of the picture along the cells of its texture saves where it lies
    // (GLTextureCells::saving); 0 where it is not held.
    long pieceCellsSaving(int texture, const KStripQuad& quad);
    // holdQuad for a piece of a tiled picture, with what cutting every piece saves.
    bool holdPictureQuad(int texture, const KStripQuad& quad, KQuadRun& run, long pictureSaving);
    // Whether the pieces draw every pixel of the source rectangle's place, opaque, unblended and
    // without texel for pixel sampling, over nothing that a depth or stencil test could keep.
    bool coveredOpaquely(const std::array<float, 8>& source, const std::vector<KSweepPiece>& pieces);
    // The textures' texels changed or went: a new mark for what copies of the picture's draws are
    // keyed on, and the copies already taken go.
    void contentsChanged();
    // What a textured draw of one of the textures binds, as the picture stands now.
    GLTexturedBinding texturedBinding(int texture, KDrawMode mode, float alpha);
    // Untransformed corners go to the sprite batch, to be drawn with the draws next to them.
    static void holdCorners(
        const GLTexturedBinding& binding, KDrawPrimitive primitive, const KTexVertex* corners, int count);
    // Four corners in strip order held as two triangles; strip receives them as held.
    // False when the quad went out in parts, leaving transparent cells of its texture out; a piece of
    // a tiled picture gives what cutting every piece saves.
    static bool holdStrip(const GLTexturedBinding& binding, const KTexVertex* corners, KHeldCorner (&strip)[4],
        long pictureSaving = 0);
    void fillTexture(int index, const KTextureLayout& layout, const KPixelSource& source, GLint internalFormat);
    void sendMipmapLevels(const KPixelSource& source, int side, GLint internalFormat);
    // A fill in a colour the clear colour holds exactly, at full alpha, blended so that it would
    // leave the source as it is, over whole pixels: the surface's pixels cleared instead, the same
    // pixels without a fragment each. False when the fill must be drawn.
    bool clearInsteadOfFill(float x1, float y1, float x2, float y2, float r, float g, float b, float a);
    // Untextured corners (x, y) in destination pixels.
    void drawUntextured(GLenum primitive, const float* corners, int count, float r, float g, float b, float a);
    // The pixel format and the pbuffer of a render target of the texture's size; false, logged,
    // when the driver gives neither.
    bool makePbuffer(const GLTexture& texture, bool alpha, bool depthBuffer);
    void releasePbuffer();

    std::array<GLTexture, kMaxTiles> textures_{};
    GLint filter_ = GL_NEAREST;
    HPBUFFERARB pbuffer_ = nullptr;
    HDC pbufferDeviceContext_ = nullptr;
    HGLRC pbufferContext_ = nullptr;
    int pbufferWidth_ = 0;
    int pbufferHeight_ = 0;
    uint64_t contents_ = 0;
};
