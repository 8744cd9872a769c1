#include "render/gl/KGraphicGL.h"

#include "app/Log.h"
#include "platform/win32/Wgl.h"
#include "render/RenderShortcuts.h"
#include "render/SampleLimitSplit.h"
#include "render/gl/GLBackdropCopies.h"
#include "render/gl/GLDeviceRecord.h"
#include "render/gl/GLExtensions.h"
#include "render/gl/GLSpriteBatch.h"
#include "render/gl/GLStillSequence.h"
#include "render/gl/KWindowGL.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

using namespace platform::win32;

namespace {

constexpr int kPbufferFormatsAsked = 2;

// The texture being filled; kept between fills so that loading pictures does not allocate anew
// for every texture.
std::vector<uint32_t>& fillBuffer()
{
    static std::vector<uint32_t> texels;
    return texels;
}

std::vector<uint32_t>& zeroedTexels(int width, int height)
{
    std::vector<uint32_t>& texels = fillBuffer();
    texels.assign(static_cast<size_t>(width) * height, 0u);
    return texels;
}

// The buffer for a texture of width x height whose texels from the first row and column up to
// 'written' a copy will overwrite: only the rest, the padding, is cleared here.
std::vector<uint32_t>& paddedTexels(int width, int height, KTextureSize written)
{
    std::vector<uint32_t>& texels = fillBuffer();
    texels.resize(static_cast<size_t>(width) * height);
    const int columns = std::clamp(written.width, 0, width);
    const int rows = columns > 0 ? std::clamp(written.height, 0, height) : 0;
    for (int row = 0; row < rows; ++row)
        std::fill(texels.begin() + static_cast<ptrdiff_t>(row) * width + columns,
            texels.begin() + static_cast<ptrdiff_t>(row + 1) * width, 0u);
    std::fill(texels.begin() + static_cast<ptrdiff_t>(rows) * width, texels.end(), 0u);
    return texels;
}

// The part of texture 'index' that the fill's one copy writes, from its first row and column: the
// whole picture when untiled, the one tile it holds when that tile sits at the texture's corner
// (clipped as the copy clips it). Nothing is counted on where several tiles share the texture, nor
// without pixels to copy.
KTextureSize copiedCorner(const KTextureLayout& layout, int index, const KPixelSource& source, KTextureSize size)
{
    if (!source.pixels)
        return {};
    if (layout.tileCount == 0)
        return {std::min(source.width, size.width), std::min(source.height, size.height)};
    const KTileRecord* only = nullptr;
    for (int i = 0; i < layout.tileCount; ++i) {
        if (layout.tiles[i].texture != index)
            continue;
        if (only)
            return {};
        only = &layout.tiles[i];
    }
    if (!only || static_cast<int>(only->textureX) != 0 || static_cast<int>(only->textureY) != 0)
        return {};
    const int x1 = static_cast<int>(only->x1);
    const int y1 = static_cast<int>(only->y1);
    if (x1 < 0 || y1 < 0)
        return {};
    const int x2 = std::min({static_cast<int>(only->x2), source.width, x1 + size.width});
    const int y2 = std::min({static_cast<int>(only->y2), source.height, y1 + size.height});
    return {std::max(0, x2 - x1), std::max(0, y2 - y1)};
}

KTexelTarget texelTarget(std::vector<uint32_t>& texels, int width, int height)
{
    return {reinterpret_cast<uint8_t*>(texels.data()), width, height, static_cast<size_t>(width) * sizeof(uint32_t),
        KTexelFormat::Rgba32};
}

GLenum blendFactor(KBlendFactor factor)
{
    switch (factor) {
    case KBlendFactor::Zero:
        return GL_ZERO;
    case KBlendFactor::One:
        return GL_ONE;
    case KBlendFactor::DestinationColor:
        return GL_DST_COLOR;
    case KBlendFactor::OneMinusDestinationColor:
        return GL_ONE_MINUS_DST_COLOR;
    case KBlendFactor::SourceAlpha:
        return GL_SRC_ALPHA;
    case KBlendFactor::OneMinusSourceAlpha:
        return GL_ONE_MINUS_SRC_ALPHA;
    case KBlendFactor::DestinationAlpha:
        return GL_DST_ALPHA;
    case KBlendFactor::OneMinusDestinationAlpha:
        return GL_ONE_MINUS_DST_ALPHA;
    case KBlendFactor::SourceAlphaSaturate:
        return GL_SRC_ALPHA_SATURATE;
    case KBlendFactor::SourceColor:
        return GL_SRC_COLOR;
    case KBlendFactor::OneMinusSourceColor:
        return GL_ONE_MINUS_SRC_COLOR;
    }
    return GL_SRC_ALPHA;
}

// Blending by source alpha where the source alpha is 1 leaves the source as it is, colour and
// alpha alike (s * 1 + d * 0): such a draw is sent unblended, which spares the device reading back
// every pixel it covers, with the same pixels. Other factors, and any alpha below 1, blend.
// Lighting colours the vertices, alpha included, so a lit draw always blends.
bool blendsAsOpaque(GLenum source, GLenum destination, float sourceAlpha)
{
    return source == GL_SRC_ALPHA && destination == GL_ONE_MINUS_SRC_ALPHA && sourceAlpha >= 1.0f &&
        !GLDrawState::lighting();
}

void enablePictureBlending(const KGraphicGL& picture, float sourceAlpha)
{
    const GLenum source = blendFactor(picture.blendFactors().source);
    const GLenum destination = blendFactor(picture.blendFactors().destination);
    if (blendsAsOpaque(source, destination, sourceAlpha))
        GLDrawState::disableBlending();
    else
        GLDrawState::enableBlending(source, destination);
}

bool keepsAlpha(GLint internalFormat)
{
    return internalFormat != GL_RGB && internalFormat != GL_RGB8;
}

// Whether every texel of the texture has alpha 1: it was made without an alpha channel, or every
// texel it was filled with is opaque.
bool hasNoAlpha(const GLTexture& texture)
{
    return !keepsAlpha(texture.internalFormat) || texture.wholeOpaque();
}

bool drawnAsOpaque(const GLTexturedBinding& binding)
{
    return blendsAsOpaque(binding.source, binding.destination, binding.white ? 1.0f : binding.colour[3]);
}

// A picture without alpha drawn in its own colour (no colour array, no lighting) at full alpha.
GLTexturedBinding unblendedWhereOpaque(GLTexturedBinding binding)
{
    if (RenderShortcutOn(RenderShortcut::Fragments) && binding.blended && hasNoAlpha(*binding.texture) &&
        drawnAsOpaque(binding)) {
        binding.blended = false;
        binding.opaqueSamples = true;
    }
    return binding;
}

// A texture of one value drawn where nothing but the binding's colour tints it (no lighting) reads
// that value at every sample: a flat colour gives the same pixels without sampling, which costs a
// software rasterizer half a fill over a whole screen.
GLTexturedBinding flatWhereUniform(GLTexturedBinding binding)
{
    binding.flat = RenderShortcutOn(RenderShortcut::Fragments) && binding.texture->uniform &&
        binding.texture->name != -1 && !GLDrawState::lighting();
    binding.flatTexel = binding.flat ? binding.texture->uniformTexel : 0u;
    return binding;
}

bool readsMipmapLevels(GLint filter)
{
    return filter != GL_NEAREST && filter != GL_LINEAR;
}

// A draw that a texel of alpha 0 leaves as it was: blended by source alpha onto the destination,
// sampled within the texture's first level, clamped at its edges.
bool leavesTransparentTexelsUnchanged(const GLTexturedBinding& binding)
{
    return binding.blended && binding.source == GL_SRC_ALPHA &&
        (binding.destination == GL_ONE_MINUS_SRC_ALPHA || binding.destination == GL_ONE) &&
        binding.wrap == GL_CLAMP_TO_EDGE && !readsMipmapLevels(binding.filter);
}

// A draw whose every sample in a stretch of one texel value reads that value alone (from the first
// level, clamped at the texture's edges, tinted by nothing but the binding's colour), and pays for
// reading it: linear samples between texels.
bool readsOneValueWhereTexelsAgree(const GLTexturedBinding& binding)
{
    return !binding.flat && binding.contents != 0 && binding.wrap == GL_CLAMP_TO_EDGE &&
        binding.filter == GL_LINEAR && !binding.atTexelCentres && !GLDrawState::lighting();
}

// What the draw lets the cells of its texture do; nothing where the shortcut is off.
GLTextureCells::Uses cellUses(const GLTexturedBinding& binding)
{
    if (!RenderShortcutOn(RenderShortcut::Cells))
        return {};
    return {leavesTransparentTexelsUnchanged(binding), readsOneValueWhereTexelsAgree(binding)};
}

// A strip quad's corners with rows from baseY upwards, as the cells take them.
void cellCorners(const KTexVertex* corners, float baseY, KHeldCorner (&texels)[4])
{
    for (int i = 0; i < 4; ++i)
        texels[i] = {corners[i].x, baseY - corners[i].y, corners[i].u, corners[i].v};
}

// The parts of a strip quad (rows from baseY upwards) cut along the cells of its texture: without
// the transparent cells where the draw leaves transparent texels out, the cells of one value drawn
// flat where the draw reads that value alone, the rest drawn whole within boxes; else none. A piece
// of a tiled picture gives what cutting every piece saves (cellsSaving).
const GLTextureCells::Parts* coveredParts(
    const GLTexturedBinding& binding, const KTexVertex* corners, float baseY, long pictureSaving = 0)
{
    KHeldCorner texels[4];
    cellCorners(corners, baseY, texels);
    static GLTextureCells::Parts parts;
    if (!binding.texture->cells.coveredParts(texels, GLDeviceRecord::mapping(), cellUses(binding), parts, pictureSaving))
        return nullptr;
    return &parts;
}

// What cutting a strip quad (rows from baseY upwards) along the cells of its texture saves
// (GLTextureCells::saving).
long cellsSaving(const GLTexturedBinding& binding, const KTexVertex* corners, float baseY)
{
    KHeldCorner texels[4];
    cellCorners(corners, baseY, texels);
    return binding.texture->cells.saving(texels, GLDeviceRecord::mapping(), cellUses(binding));
}

// The binding drawn as the colour of one texel value instead of sampling the texture.
GLTexturedBinding flatBinding(GLTexturedBinding binding, uint32_t texel)
{
    binding.flat = true;
    binding.flatTexel = texel;
    binding.atTexelCentres = false;
    return binding;
}

void holdTriangles(const GLTexturedBinding& binding, const KHeldCorner* triangles, size_t count)
{
    if (count != 0)
        std::copy_n(triangles, count, GLSpriteBatch::hold(binding, static_cast<int>(count)));
}

// The parts of a quad held: the flat ones, and the whole quad (its two triangles) within each box.
void holdParts(const GLTexturedBinding& binding, const GLTextureCells::Parts& parts, const KHeldCorner (&whole)[6])
{
    for (size_t i = 0; i < parts.flatCount; ++i) {
        const std::vector<KHeldCorner>& triangles = parts.flat[i].triangles;
        holdTriangles(flatBinding(binding, parts.flat[i].texel), triangles.data(), triangles.size());
    }
    for (const PixelBox& box : parts.sampled) {
        GLTexturedBinding within = binding;
        within.clip = box;
        holdTriangles(within, whole, 6);
    }
}

// The window pixels a part of a quad cut on pixel edges lies over: its cut edges are pixel edges;
// at the quad's own edges the pixels they cross, which the whole quad settles.
PixelBox pixelsUnder(const PixelMapping& mapping, const KStripCorners& part)
{
    constexpr double kOnEdge = 1e-3;
    double left = std::numeric_limits<double>::infinity();
    double right = -left;
    double bottom = left;
    double top = right;
    for (const KHeldCorner& corner : part) {
        double x = 0;
        double y = 0;
        mapping.place(corner.x, corner.y, x, y);
        left = std::min(left, x);
        right = std::max(right, x);
        bottom = std::min(bottom, y);
        top = std::max(top, y);
    }
    const PixelBox& viewport = mapping.viewport();
    const auto pixel = [](double position, int first, int last) {
        return static_cast<int>(std::clamp(position, double(first), double(last)));
    };
    return {pixel(std::floor(left + kOnEdge), viewport.x1, viewport.x2),
        pixel(std::floor(bottom + kOnEdge), viewport.y1, viewport.y2),
        pixel(std::ceil(right - kOnEdge), viewport.x1, viewport.x2),
        pixel(std::ceil(top - kOnEdge), viewport.y1, viewport.y2)};
}

// Below this many window pixels the inside of a draw is not worth a draw of its own.
constexpr double kPixelsWorthAFlatInside = 16384.0;

// A draw of a texture whose picture holds one value, stretched so that linear samples near its far
// edges mix in the padding beyond it, is held as the inside that samples the picture alone, drawn as
// that value's flat colour, and the whole quad within the pixels of the edges around it: the same
// pixels without sampling most of them. A strip quad (rows from baseY upwards) that is not such a draw holds
// nothing, and false.
bool holdFlatInside(const GLTexturedBinding& binding, const KTexVertex* corners, float baseY)
{
    const GLTexture& texture = *binding.texture;
    // A render target's texels (contents 0) change without an upload that would note them.
    if (binding.flat || binding.contents == 0 || texture.uniform || texture.uniformWidth <= 0 || texture.uniformHeight <= 0 ||
        texture.name == -1 || binding.wrap != GL_CLAMP_TO_EDGE || readsMipmapLevels(binding.filter) ||
        GLDrawState::lighting() || !RenderShortcutOn(RenderShortcut::FlatInsides))
        return false;
    KStripCorners texels;
    for (int i = 0; i < 4; ++i)
        texels[i] = {corners[i].x, baseY - corners[i].y, corners[i].u, corners[i].v};
    const float limitU = static_cast<float>(texture.uniformWidth) >= texture.width
        ? std::numeric_limits<float>::infinity()
        : static_cast<float>(texture.uniformWidth);
    const float limitV = static_cast<float>(texture.uniformHeight) >= texture.height
        ? std::numeric_limits<float>::infinity()
        : static_cast<float>(texture.uniformHeight);
    const PixelMapping mapping = GLDeviceRecord::mapping();
    const std::optional<SampleLimitSplit> split = splitAtSampleLimit(
        texels, mapping, binding.filter != GL_NEAREST, limitU, limitV, kPixelsWorthAFlatInside);
    if (!split)
        return false;
    KHeldCorner inside[KQuadRun::kQuadCorners];
    writeStripTriangles(inside, split->inside[0], split->inside[1], split->inside[2], split->inside[3]);
    holdTriangles(flatBinding(binding, texture.uniformTexel), inside, KQuadRun::kQuadCorners);
    // The edges are the whole quad within their pixels, so that every sample there is its own.
    const float scaleU = binding.scaleU();
    const float scaleV = binding.scaleV();
    const auto scaled = [scaleU, scaleV](const KHeldCorner& c) { return KHeldCorner{c.x, c.y, c.u / scaleU, c.v / scaleV}; };
    KHeldCorner whole[KQuadRun::kQuadCorners];
    writeStripTriangles(whole, scaled(texels[0]), scaled(texels[1]), scaled(texels[2]), scaled(texels[3]));
    for (const KStripCorners& part : split->rest) {
        GLTexturedBinding within = binding;
        within.clip = pixelsUnder(mapping, part);
        // Outside the viewport nothing is drawn (an empty box would clip nothing).
        if (!within.clip.empty())
            holdTriangles(within, whole, KQuadRun::kQuadCorners);
    }
    return true;
}

// A shape of three or four corners as the device gets them (rows upwards, texture positions in
// texels), with the mapping of the moment read from the device once, by the first check that needs it.
class Placement {
public:
    Placement(const KTexVertex* shape, int count) : count_(count)
    {
        const float flipHeight = GLDrawState::flipHeight();
        for (int i = 0; i < count; ++i)
            corners_[i] = {shape[i].x, flipHeight - shape[i].y, shape[i].u, shape[i].v};
    }

    const KHeldCorner* corners() const { return corners_; }
    int count() const { return count_; }
    const PixelMapping& mapping()
    {
        if (!mapping_)
            mapping_ = GLDeviceRecord::mapping();
        return *mapping_;
    }

private:
    KHeldCorner corners_[4] = {};
    int count_ = 0;
    std::optional<PixelMapping> mapping_;
};

// A picture whose own pixels are all opaque lies in a larger texture whose padding is not: drawn
// upright at full alpha so that every sample falls on its own texels (whole pixels onto whole
// texels, say, as a background is), blending changes nothing either. Anything that may sample the
// padding (a wrap that repeats, smaller mipmap levels, a quad placed between pixels or scaled so
// that its edge samples reach past the picture) keeps blending.
bool samplesOnlyOpaqueTexels(const GLTexturedBinding& binding, Placement& placement)
{
    const GLTexture& texture = *binding.texture;
    if (!binding.blended || texture.opaqueWidth <= 0 || texture.opaqueHeight <= 0 || !drawnAsOpaque(binding) ||
        binding.wrap != GL_CLAMP_TO_EDGE || readsMipmapLevels(binding.filter))
        return false;
    // Past a side without padding the edge clamps the samples back onto the picture.
    constexpr float kClamped = std::numeric_limits<float>::infinity();
    const float limitU = static_cast<float>(texture.opaqueWidth) >= texture.width ? kClamped
                                                                                  : static_cast<float>(texture.opaqueWidth);
    const float limitV = static_cast<float>(texture.opaqueHeight) >= texture.height
        ? kClamped
        : static_cast<float>(texture.opaqueHeight);
    return placement.mapping().samplesBelow(
        placement.corners(), placement.count(), binding.filter != GL_NEAREST, limitU, limitV);
}

// Below this many texels a draw costs less to sample linearly than its placement costs to check.
constexpr float kTexelsWorthPlacing = 4096.0f;

// A draw of a linearly sampled picture whose every sample falls on a texel's centre (upright,
// whole pixels onto whole texels), large enough to be worth the check.
bool samplesTexelCentres(const GLTexturedBinding& binding, Placement& placement)
{
    if (binding.filter != GL_LINEAR)
        return false;
    const KHeldCorner* c = placement.corners();
    const int last = placement.count() - 1;
    const auto [lowU, highU] = std::minmax({c[0].u, c[1].u, c[2].u, c[last].u});
    const auto [lowV, highV] = std::minmax({c[0].v, c[1].v, c[2].v, c[last].v});
    if ((highU - lowU) * (highV - lowV) < kTexelsWorthPlacing)
        return false;
    return placement.mapping().samplesTexelCentres(c, placement.count());
}

// What the two checks above say of a strip quad or a triangle drawn upright at its own place.
void bindForPlacement(GLTexturedBinding& binding, const KTexVertex* shape, int count)
{
    if (!RenderShortcutOn(RenderShortcut::Fragments))
        return;
    Placement placement(shape, count);
    if (samplesOnlyOpaqueTexels(binding, placement)) {
        binding.blended = false;
        binding.opaqueSamples = true;
    }
    binding.atTexelCentres = samplesTexelCentres(binding, placement);
}

// The opaque texels of a texture filled from a picture: the rectangle from the first row and column
// to the far edge of what the picture put there (its own pixels, or its tiles in this texture) when
// every texel of it is opaque, else none; and whether the whole texture holds one texel value.
void recordOpaqueTexels(GLTexture& texture, const std::vector<uint32_t>& texels, int textureWidth, int width, int height)
{
    constexpr uint32_t kAlpha = 0xff000000u;
    const auto opaque = [&](int columns, int rows) {
        for (int row = 0; row < rows; ++row) {
            const uint32_t* line = texels.data() + static_cast<size_t>(row) * textureWidth;
            for (int column = 0; column < columns; ++column)
                if ((line[column] & kAlpha) != kAlpha)
                    return false;
        }
        return true;
    };
    const bool known = width > 0 && height > 0 && opaque(width, height);
    texture.opaqueWidth = known ? width : 0;
    texture.opaqueHeight = known ? height : 0;
    texture.uniform = std::all_of(texels.begin(), texels.end(), [&](uint32_t texel) { return texel == texels.front(); });
    const auto filledUniform = [&]() {
        for (int row = 0; row < height; ++row) {
            const uint32_t* line = texels.data() + static_cast<size_t>(row) * textureWidth;
            if (!std::all_of(line, line + width, [&](uint32_t texel) { return texel == texels.front(); }))
                return false;
        }
        return width > 0 && height > 0;
    };
    const bool regionUniform = texture.uniform || filledUniform();
    const int rows = static_cast<int>(texels.size()) / textureWidth;
    texture.uniformWidth = texture.uniform ? textureWidth : regionUniform ? width : 0;
    texture.uniformHeight = texture.uniform ? rows : regionUniform ? height : 0;
    const bool alpha = keepsAlpha(texture.internalFormat);
    texture.uniformTexel = regionUniform ? (alpha ? texels.front() : texels.front() | kAlpha) : 0u;
    texture.cells = alpha && !texture.uniform
        ? GLTextureCells::of(texels.data(), textureWidth, static_cast<int>(texels.size()) / textureWidth)
        : GLTextureCells();
}

// Filters and wraps are sent when a texture is bound after a change; held draws are sent before
// it, with the values they were made with.
void markChanged(GLTexture* textures, int count, bool GLTexture::*dirty)
{
    GLSpriteBatch::flush();
    for (int i = 0; i < count; ++i)
        textures[i].*dirty = true;
}

GLenum targetFor(int width, int height)
{
    return width != height ? GL_TEXTURE_RECTANGLE_ARB : GL_TEXTURE_2D;
}

// Refills the texture in place when it keeps its size, format and target, else makes it anew.
void sendTexture(GLTexture& texture, GLenum target, GLint internalFormat, int width, int height, const uint32_t* texels)
{
    const bool same = texture.name != -1 && texture.width == static_cast<float>(width) &&
        texture.height == static_cast<float>(height) && texture.internalFormat == internalFormat &&
        texture.target == target;
    if (same) {
        glBindTexture(target, static_cast<GLuint>(texture.name));
        glTexSubImage2D(target, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    } else {
        GLDrawState::deleteTexture(texture);
        GLuint name = 0;
        glGenTextures(1, &name);
        glBindTexture(target, name);
        glTexImage2D(target, 0, internalFormat, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
        texture.name = static_cast<GLint>(name);
        texture.internalFormat = internalFormat;
        texture.width = static_cast<float>(width);
        texture.height = static_cast<float>(height);
        texture.target = target;
    }
    texture.filterDirty = true;
    texture.wrapDirty = true;
}

// A copy of the pixels as an image that can be shrunk; empty when there are none.
KImage copyOfPixels(const uint32_t* pixels, int width, int height)
{
    KImage image;
    if (!pixels)
        return image;
    if (uint32_t* copy = KImage::allocatePixels(width, height)) {
        std::memcpy(copy, pixels, static_cast<size_t>(width) * height * sizeof(uint32_t));
        image.setPixels(width, height, true, copy);
    }
    return image;
}

// The copy of a draw costs a read-back and a texture; below this share of the viewport the draw it
// spares is not worth them.
constexpr int kViewportShareForCopies = 4;
// Areas of pieces in texels are whole numbers or near them: a missing piece is at least a row.
constexpr double kHalfTexel = 0.5;

bool coversAQuarterOf(const PixelBox& box, const PixelBox& viewport)
{
    return !box.empty() && box.area() * kViewportShareForCopies >= viewport.area();
}

uint64_t nextContents()
{
    static uint64_t contents = 0;
    return ++contents;
}

} // namespace

KGraphicGL::KGraphicGL()
{
    KList<KGraphicGL>::instance().link(this);
}

KGraphicGL::~KGraphicGL()
{
    freePicture();
    KList<KGraphicGL>::instance().unlink(this);
}

bool KGraphicGL::nonSquareTextures() const
{
    KWindowGL* window = GLDrawState::currentWindow();
    return window && window->supportsNonSquareTextures();
}

const char* KGraphicGL::logPrefix() const
{
    return kOpenGLLogPrefix;
}

KRenderTargetStack& KGraphicGL::renderTargetStack()
{
    return GLDrawState::renderTargets();
}

GLint KGraphicGL::wrap() const
{
    switch (textureWrap()) {
    case KTextureWrap::Repeat:
        return GL_REPEAT;
    case KTextureWrap::MirroredRepeat:
        return GL_MIRRORED_REPEAT;
    case KTextureWrap::ClampToEdge:
        break;
    }
    return GL_CLAMP_TO_EDGE;
}

void KGraphicGL::setFilter(GLint filter)
{
    // Drawing code sets the quality before every draw; only a change reaches the textures.
    if (filter == filter_)
        return;
    filter_ = filter;
    markChanged(textures_.data(), textureCount(), &GLTexture::filterDirty);
}

void KGraphicGL::setTextureQuality(bool linear)
{
    if (linear)
        setFilter(hasMipmaps() ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    else
        setFilter(hasMipmaps() ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST);
}

void KGraphicGL::setMipmaps(bool enable)
{
    if (enable != hasMipmaps()) {
        if (enable)
            setFilter(filter_ == GL_LINEAR ? GL_LINEAR_MIPMAP_LINEAR
                    : filter_ == GL_NEAREST ? GL_LINEAR_MIPMAP_NEAREST
                                            : filter_);
        else
            setFilter(filter_ == GL_LINEAR_MIPMAP_LINEAR ? GL_LINEAR
                    : filter_ == GL_LINEAR_MIPMAP_NEAREST ? GL_NEAREST
                                                          : filter_);
    }
    KGraphicBase::setMipmaps(enable);
}

void KGraphicGL::setTextureWrap(int mode)
{
    const GLint before = wrap();
    KGraphicBase::setTextureWrap(mode);
    if (wrap() != before)
        markChanged(textures_.data(), textureCount(), &GLTexture::wrapDirty);
}

float KGraphicGL::getTextureScaleU()
{
    return textures_[0].target == GL_TEXTURE_2D ? textures_[0].width : 1.0f;
}

float KGraphicGL::getTextureScaleV()
{
    return textures_[0].target == GL_TEXTURE_2D ? textures_[0].height : 1.0f;
}

void KGraphicGL::freePicture()
{
    leaveTargetStack();
    releasePbuffer();
    for (GLTexture& texture : textures_)
        GLDrawState::deleteTexture(texture);
    forgetContents();
    dropRenderTarget();
    contentsChanged();
}

void KGraphicGL::contentsChanged()
{
    const uint64_t before = contents_;
    contents_ = nextContents();
    GLBackdropCopies::forget(this, before);
}

void KGraphicGL::releasePbuffer()
{
    const GLExtensions& functions = GLExtensions::instance();
    if (pbufferContext_) {
        KWindowGL* window = GLDrawState::currentWindow();
        if (wglGetCurrentContext() == pbufferContext_ && window)
            wglMakeCurrent(window->getDeviceContext(), window->getRenderingContext());
        wglDeleteContext(pbufferContext_);
    }
    if (pbuffer_) {
        reinterpret_cast<WglReleasePbufferDcArb>(functions.releasePbufferDCARB)(pbuffer_, pbufferDeviceContext_);
        reinterpret_cast<WglDestroyPbufferArb>(functions.destroyPbufferARB)(pbuffer_);
    }
    pbuffer_ = nullptr;
    pbufferDeviceContext_ = nullptr;
    pbufferContext_ = nullptr;
    pbufferWidth_ = 0;
    pbufferHeight_ = 0;
}

bool KGraphicGL::uploadTextures(const KTextureLayout& layout, const KPixelSource& source)
{
    KWindowGL* window = GLDrawState::currentWindow();
    if (!window)
        return false;
    int maxWidth = 0;
    int maxHeight = 0;
    window->getMaxTextureSize(maxWidth, maxHeight);
    for (int t = 0; t < layout.textureCount; ++t) {
        // The device would refuse a larger texture and leave the picture drawing nothing.
        if (layout.sizes[t].width > maxWidth || layout.sizes[t].height > maxHeight) {
            freePicture();
            return false;
        }
    }
    // Held draws of these textures are sent before their texels change.
    GLSpriteBatch::flush();
    contentsChanged();
    const GLint internalFormat =
        source.alpha ? (isTrueColor() ? GL_RGBA8 : GL_RGBA) : (isTrueColor() ? GL_RGB8 : GL_RGB);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int t = 0; t < layout.textureCount; ++t)
        fillTexture(t, layout, source, internalFormat);
    for (int t = layout.textureCount; t < kMaxTiles; ++t)
        GLDrawState::deleteTexture(textures_[t]);
    // The fills bound textures behind the cache's back.
    GLDrawState::unbindTexture();
    return true;
}

void KGraphicGL::fillTexture(int index, const KTextureLayout& layout, const KPixelSource& source, GLint internalFormat)
{
    const KTextureSize size = layout.sizes[index];
    std::vector<uint32_t>& texels = paddedTexels(size.width, size.height, copiedCorner(layout, index, source, size));
    const KTexelTarget target = texelTarget(texels, size.width, size.height);
    bool copied = true;
    if (layout.tileCount == 0) {
        copied = copyPixelRect(source, 0, 0, source.width, source.height, target, 0, 0);
    } else {
        for (int i = 0; i < layout.tileCount; ++i) {
            const KTileRecord& tile = layout.tiles[i];
            if (tile.texture == index)
                copied = copyPixelRect(source, static_cast<int>(tile.x1), static_cast<int>(tile.y1),
                             static_cast<int>(tile.x2), static_cast<int>(tile.y2), target,
                             static_cast<int>(tile.textureX), static_cast<int>(tile.textureY)) &&
                    copied;
        }
    }
    // A copy is refused for the picture and texel format, so all of them were, and none wrote
    // anything: the texture stays clear.
    if (!copied)
        std::fill(texels.begin(), texels.end(), 0u);
    sendTexture(
        textures_[index], targetFor(size.width, size.height), internalFormat, size.width, size.height, texels.data());
    int filledWidth = std::min(static_cast<int>(source.width), size.width);
    int filledHeight = std::min(static_cast<int>(source.height), size.height);
    if (layout.tileCount != 0) {
        filledWidth = 0;
        filledHeight = 0;
        for (int i = 0; i < layout.tileCount; ++i) {
            const KTileRecord& tile = layout.tiles[i];
            if (tile.texture != index)
                continue;
            filledWidth = std::max(filledWidth, static_cast<int>(tile.textureX + (tile.x2 - tile.x1)));
            filledHeight = std::max(filledHeight, static_cast<int>(tile.textureY + (tile.y2 - tile.y1)));
        }
    }
    recordOpaqueTexels(textures_[index], texels, size.width, std::min(filledWidth, size.width),
        std::min(filledHeight, size.height));
    if (layout.mipmapped && index == 0 && size.width == size.height)
        sendMipmapLevels(source, size.width, internalFormat);
}

void KGraphicGL::sendMipmapLevels(const KPixelSource& source, int side, GLint internalFormat)
{
    KImage color = copyOfPixels(source.pixels, source.width, source.height);
    KImage mask = copyOfPixels(source.mask, source.width, source.height);
    int width = source.width;
    int height = source.height;
    for (int level = 1; side > 1 && color.pixels; ++level) {
        side /= 2;
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
        color.resize(width, height);
        mask.resize(width, height);
        KPixelSource shrunk = source;
        shrunk.pixels = color.pixels;
        shrunk.width = color.width;
        shrunk.height = color.height;
        shrunk.mask = mask.pixels;
        std::vector<uint32_t>& texels = zeroedTexels(side, side);
        copyPixelRect(shrunk, 0, 0, shrunk.width, shrunk.height, texelTarget(texels, side, side), 0, 0);
        glTexImage2D(GL_TEXTURE_2D, level, internalFormat, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    }
}

void KGraphicGL::bindForUntexturedDraw(KGraphicGL* picture, float r, float g, float b, float a)
{
    GLDrawState::unbindTexture();
    enablePictureBlending(*picture, a);
    GLDrawState::setColour(r, g, b, a);
}

GLTexturedBinding KGraphicGL::texturedBinding(int texture, KDrawMode mode, float alpha)
{
    GLTexturedBinding binding;
    binding.texture = &textures_[texture];
    binding.contents = isRenderTarget() ? 0 : contents_;
    binding.filter = filter_ == GL_LINEAR && binding.texture->uniform ? GL_NEAREST : filter_;
    binding.wrap = wrap();
    binding.blended = mode == KDrawMode::Blended;
    binding.source = blendFactor(blendFactors().source);
    binding.destination = blendFactor(blendFactors().destination);
    const float* color = textureColor();
    const float alphaScale = binding.blended ? alpha : 1.0f;
    if (hasTextureColor()) {
        binding.white = false;
        std::copy_n(color, 4, binding.colour);
        binding.colour[3] *= alphaScale;
    } else if (alphaScale < 1.0f) {
        binding.white = false;
        binding.colour[3] = alphaScale;
    }
    return binding;
}

void KGraphicGL::bindForOpaqueDraw(KGraphicGL* picture, int texture)
{
    picture->texturedBinding(texture, KDrawMode::Opaque, 1.0f).apply();
}

void KGraphicGL::bindForBlendedDraw(KGraphicGL* picture, int texture, float alpha)
{
    picture->texturedBinding(texture, KDrawMode::Blended, alpha).apply();
    // The colour comes from elsewhere (a colour array, lighting, a colour set afterwards), so the
    // texels are always multiplied by it.
    GLDrawState::setTexelsReplaceColour(false);
}

void KGraphicGL::drawTextured(int texture, KDrawMode mode, float alpha, KDrawPrimitive primitive,
    const KTexVertex* corners, int count, const KQuadTransform* transform)
{
    if (!GLDrawState::currentWindow())
        return;
    GLTexturedBinding binding = flatWhereUniform(unblendedWhereOpaque(texturedBinding(texture, mode, alpha)));
    if (!transform && binding.texture->name != -1) {
        // A strip quad, or the triangles of a sweep over tiles, one at a time.
        if (count == 4 || (primitive == KDrawPrimitive::Triangles && count == 3))
            bindForPlacement(binding, corners, count);
        holdCorners(binding, primitive, corners, count);
        return;
    }
    GLDrawState::reclaimArrays();
    binding.apply();
    const GLAlphaTestPause pause(binding.opaqueSamples);
    const float scaleU = GLDrawState::textureScaleU();
    const float scaleV = GLDrawState::textureScaleV();
    const float flipHeight = GLDrawState::flipHeight();
    float* positions = GLDrawState::vertices();
    float* coordinates = GLDrawState::textureCoordinates();
    if (transform) {
        GLDeviceRecord::pushMatrix();
        GLDeviceRecord::translate(transform->pivotX, flipHeight - transform->pivotY, 0.0f);
        GLDeviceRecord::rotate(transform->angle, 0.0f, 0.0f, 1.0f);
        GLDeviceRecord::scale(transform->scale, transform->scale, 1.0f);
    }
    // The local frame of a transform has y upwards around the pivot.
    const float baseY = transform ? 0.0f : flipHeight;
    const GLTextureCells::Parts* parts =
        primitive == KDrawPrimitive::Strip && count == 4 ? coveredParts(binding, corners, baseY) : nullptr;
    for (int i = 0; i < count; ++i) {
        positions[2 * i] = corners[i].x;
        positions[2 * i + 1] = baseY - corners[i].y;
        coordinates[2 * i] = corners[i].u / scaleU;
        coordinates[2 * i + 1] = corners[i].v / scaleV;
    }
    if (parts) {
        // Held like any other parts, drawn at once under the matrix above.
        KHeldCorner whole[KQuadRun::kQuadCorners];
        writeStripTriangles(whole, {positions[0], positions[1], coordinates[0], coordinates[1]},
            {positions[2], positions[3], coordinates[2], coordinates[3]},
            {positions[4], positions[5], coordinates[4], coordinates[5]},
            {positions[6], positions[7], coordinates[6], coordinates[7]});
        holdParts(binding, *parts, whole);
        GLSpriteBatch::flush();
    } else {
        glDrawArrays(primitive == KDrawPrimitive::Strip ? GL_TRIANGLE_STRIP : GL_TRIANGLES, 0, count);
    }
    if (transform)
        GLDeviceRecord::popMatrix();
}

void KGraphicGL::blitArbitraryQuadInRun(
    const std::array<float, 8>& source, const std::array<float, 8>& destination, KQuadRun& run)
{
    static std::vector<KSweepPiece> pieces;
    if (tileCount() == 0 && mayDrawThroughCopy(source, destination)) {
        // A run left open on another picture's quad would take this picture's next one.
        run.close();
        // The whole quad from the one texture, as the shared code would draw it.
        pieces.assign(1, {0, outlineStripQuad(source, destination, 0.0f, 0.0f)});
        if (!drawnThroughCopy(source, destination, pieces))
            KGraphicBase::blitArbitraryQuadInRun(source, destination, run);
        return;
    }
    if (tileCount() <= 1 ||
        !uprightQuadPieces(tilePlan().data(), tileCount(), getWidth(), getHeight(), source, destination, pieces)) {
        KGraphicBase::blitArbitraryQuadInRun(source, destination, run);
        return;
    }
    run.close();
    if (!mayDrawThroughCopy(source, destination) || !drawnThroughCopy(source, destination, pieces))
        drawPieces(pieces);
}

bool KGraphicGL::mayDrawThroughCopy(const std::array<float, 8>& source, const std::array<float, 8>& destination)
{
    KWindowGL* window = GLDrawState::currentWindow();
    if (!window || !RenderShortcutOn(RenderShortcut::Copies) || !GLFrameCopy::available() ||
        renderTargetStack().size() != 0 || isRenderTarget() ||
        filter_ != GL_LINEAR || hasTextureColor() || !isUprightRectangle(source) || !isUprightRectangle(destination))
        return false;
    // A draw a quarter of the window's size in game pixels is one in its pixels too, but for a
    // zoomed world view.
    const float width = std::fabs(destination[2] - destination[0]);
    const float height = std::fabs(destination[7] - destination[1]);
    return width * height * kViewportShareForCopies >=
        static_cast<float>(window->getWidth()) * static_cast<float>(window->getHeight());
}

void KGraphicGL::drawPieces(const std::vector<KSweepPiece>& pieces)
{
    // Whether the pieces are cut along their cells is judged by what the cuts save together.
    long pictureSaving = 0;
    if (pieces.size() > 1)
        for (const KSweepPiece& piece : pieces)
            pictureSaving += hasTexture(piece.texture) ? pieceCellsSaving(piece.texture, piece.quad) : 0;
    for (const KSweepPiece& piece : pieces) {
        // Each piece on its own: a run left open would place the next piece unchecked.
        KQuadRun single;
        if (hasTexture(piece.texture) && !holdPictureQuad(piece.texture, piece.quad, single, pictureSaving))
            drawStripQuad(piece.texture, KDrawMode::Blended, 1.0f, piece.quad, nullptr);
    }
}

long KGraphicGL::pieceCellsSaving(int texture, const KStripQuad& quad)
{
    if (!GLDrawState::currentWindow())
        return 0;
    GLTexturedBinding binding = heldBinding(texture);
    if (binding.texture->name == -1)
        return 0;
    bindForPlacement(binding, quad.data(), static_cast<int>(quad.size()));
    return cellsSaving(binding, quad.data(), GLDrawState::flipHeight());
}

bool KGraphicGL::drawnThroughCopy(const std::array<float, 8>& source, const std::array<float, 8>& destination,
    const std::vector<KSweepPiece>& pieces)
{
    GLBackdropCopies::Key key{this, contents_, source, destination, filter_, wrap()};
    GLBackdropCopies::readMapping(key);
    const PixelMapping mapping(key.modelView.data(), key.projection.data(), key.viewport.data());
    const float flipHeight = key.flipHeight;
    const std::optional<PixelBox> box =
        mapping.wholePixelsOf(destination[0], flipHeight - destination[1], destination[4], flipHeight - destination[5]);
    if (!box || !coversAQuarterOf(*box, mapping.viewport()) || !GLDeviceRecord::scissorHolds(*box) || !coveredOpaquely(source, pieces))
        return false;
    const GLBackdropCopies::Found found = GLBackdropCopies::find(key);
    // Over the whole viewport, the draws held after it lie on the copy's pixels too: they may be
    // copied along with it, whether or not the background alone was.
    const bool sequence = *box == mapping.viewport();
    if (!found.copy && !found.seenBefore && !sequence)
        return false;
    if (sequence) {
        std::optional<GLFrameCopy> copy;
        if (found.copy)
            copy = *found.copy;
        GLStillSequence::begin({key, *box, copy, !found.copy && found.seenBefore});
    }
    if (found.copy) {
        // In a sequence it is put back at the flush, in place of the background's runs.
        if (!sequence) {
            GLSpriteBatch::flush();
            found.copy->putBack(*box, *box);
        }
    } else {
        drawPieces(pieces);
        if (!sequence)
            GLBackdropCopies::capture(key, *box);
    }
    if (sequence)
        GLStillSequence::endBackground();
    return true;
}

bool KGraphicGL::coveredOpaquely(const std::array<float, 8>& source, const std::vector<KSweepPiece>& pieces)
{
    // The back end never turns the stencil test on.
    if (GLDeviceRecord::enabled(GL_DEPTH_TEST))
        return false;
    double covered = 0.0;
    for (const KSweepPiece& piece : pieces) {
        if (!hasTexture(piece.texture) || textures_[piece.texture].name == -1)
            return false;
        GLTexturedBinding binding = heldBinding(piece.texture);
        bindForPlacement(binding, piece.quad.data(), static_cast<int>(piece.quad.size()));
        // Already texel for pixel, the picture's own draw is as cheap as the copy's.
        if (binding.blended || !binding.opaqueSamples || binding.atTexelCentres)
            return false;
        const auto [lowU, highU] = std::minmax({piece.quad[0].u, piece.quad[1].u, piece.quad[2].u, piece.quad[3].u});
        const auto [lowV, highV] = std::minmax({piece.quad[0].v, piece.quad[1].v, piece.quad[2].v, piece.quad[3].v});
        covered += static_cast<double>(highU - lowU) * (highV - lowV);
    }
    // The pieces leave nothing of the rectangle undrawn (a sliver of a tile is left out).
    const double whole = std::fabs(static_cast<double>(source[2] - source[0]) * (source[7] - source[1]));
    return std::fabs(covered - whole) < kHalfTexel;
}

GLTexturedBinding KGraphicGL::heldBinding(int texture)
{
    return flatWhereUniform(unblendedWhereOpaque(texturedBinding(texture, KDrawMode::Blended, 1.0f)));
}

bool KGraphicGL::holdQuad(int texture, const KStripQuad& quad, KQuadRun& run)
{
    return holdPictureQuad(texture, quad, run, 0);
}

bool KGraphicGL::holdPictureQuad(int texture, const KStripQuad& quad, KQuadRun& run, long pictureSaving)
{
    if (!GLDrawState::currentWindow())
        return false;
    GLTexturedBinding binding = heldBinding(texture);
    if (binding.texture->name == -1)
        return false;
    // Bound for where this quad lies: a run would place the next ones elsewhere unchecked.
    const GLTexturedBinding general = binding;
    bindForPlacement(binding, quad.data(), static_cast<int>(quad.size()));
    KHeldCorner strip[4];
    if (holdStrip(binding, quad.data(), strip, pictureSaving) && binding == general)
        run.open(GLSpriteBatch::heldCorners(), strip, GLDrawState::flipHeight());
    return true;
}

bool KGraphicGL::holdStrip(
    const GLTexturedBinding& binding, const KTexVertex* corners, KHeldCorner (&strip)[4], long pictureSaving)
{
    const float scaleU = binding.scaleU();
    const float scaleV = binding.scaleV();
    const float flipHeight = GLDrawState::flipHeight();
    for (int i = 0; i < 4; ++i)
        strip[i] = {corners[i].x, flipHeight - corners[i].y, corners[i].u / scaleU, corners[i].v / scaleV};
    if (holdFlatInside(binding, corners, flipHeight))
        return false;
    if (const GLTextureCells::Parts* parts = coveredParts(binding, corners, flipHeight, pictureSaving)) {
        KHeldCorner whole[KQuadRun::kQuadCorners];
        writeStripTriangles(whole, strip[0], strip[1], strip[2], strip[3]);
        holdParts(binding, *parts, whole);
        return false;
    }
    writeStripTriangles(GLSpriteBatch::hold(binding, static_cast<int>(KQuadRun::kQuadCorners)), strip[0], strip[1],
        strip[2], strip[3]);
    return true;
}

void KGraphicGL::holdCorners(
    const GLTexturedBinding& binding, KDrawPrimitive primitive, const KTexVertex* corners, int count)
{
    if (primitive == KDrawPrimitive::Strip && count == 4) {
        KHeldCorner strip[4];
        holdStrip(binding, corners, strip);
        return;
    }
    const float scaleU = binding.scaleU();
    const float scaleV = binding.scaleV();
    const float flipHeight = GLDrawState::flipHeight();
    const auto corner = [&](const KTexVertex& c) {
        return GLSpriteBatch::Corner{c.x, flipHeight - c.y, c.u / scaleU, c.v / scaleV};
    };
    for (int first = 0; first + 3 <= count; first += 3) {
        GLSpriteBatch::Corner* room = GLSpriteBatch::hold(binding, 3);
        for (int i = 0; i < 3; ++i)
            room[i] = corner(corners[first + i]);
    }
}

void KGraphicGL::drawUntextured(GLenum primitive, const float* corners, int count, float r, float g, float b, float a)
{
    if (!(a > 0.0f) || !GLDrawState::currentWindow())
        return;
    GLDrawState::reclaimArrays();
    bindForUntexturedDraw(this, r, g, b, a);
    const float flipHeight = GLDrawState::flipHeight();
    float* positions = GLDrawState::vertices();
    for (int i = 0; i < count; ++i) {
        positions[2 * i] = corners[2 * i];
        positions[2 * i + 1] = flipHeight - corners[2 * i + 1];
    }
    glDrawArrays(primitive, 0, count);
}

void KGraphicGL::plotPixel(float x, float y, float r, float g, float b, float a)
{
    const float corners[] = {x, y};
    drawUntextured(GL_POINTS, corners, 1, r, g, b, a);
}

void KGraphicGL::drawLine(float x1, float y1, float x2, float y2, float r, float g, float b, float a)
{
    const float corners[] = {x1, y1, x2, y2};
    drawUntextured(GL_LINES, corners, 2, r, g, b, a);
}

bool KGraphicGL::clearInsteadOfFill(float x1, float y1, float x2, float y2, float r, float g, float b, float a)
{
    if (!RenderShortcutOn(RenderShortcut::Fragments) || !clearsAsFilled(r, g, b, a) || !GLDrawState::currentWindow() ||
        !blendsAsOpaque(blendFactor(blendFactors().source), blendFactor(blendFactors().destination), a) ||
        GLDeviceRecord::enabled(GL_DEPTH_TEST))
        return false;
    const float flipHeight = GLDrawState::flipHeight();
    const std::optional<PixelBox> box =
        GLDeviceRecord::mapping().wholePixelsOf(x1, flipHeight - y1, x2, flipHeight - y2);
    if (!box)
        return false;
    GLDrawState::clearPixels(*box, r, g, b, a);
    return true;
}

void KGraphicGL::fillRect(float x1, float y1, float x2, float y2, float r, float g, float b, float a)
{
    if (clearInsteadOfFill(x1, y1, x2, y2, r, g, b, a))
        return;
    const float corners[] = {x1, y1, x2, y1, x1, y2, x2, y2};
    drawUntextured(GL_TRIANGLE_STRIP, corners, 4, r, g, b, a);
}

void KGraphicGL::drawQuad(
    float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, float r, float g, float b, float a)
{
    // Corners around the outline become the strip 1, 2, 4, 3.
    const float corners[] = {x1, y1, x2, y2, x4, y4, x3, y3};
    drawUntextured(GL_TRIANGLE_STRIP, corners, 4, r, g, b, a);
}

void KGraphicGL::blitMaskedRect(float sx1, float sy1, float sx2, float sy2, KGraphic* mask, float mx1, float my1,
    float mx2, float my2, float dx1, float dy1, float dx2, float dy2, bool flipX, bool flipY)
{
    KWindowGL* window = GLDrawState::currentWindow();
    auto* maskPicture = dynamic_cast<KGraphicGL*>(mask);
    if (!maskPicture || !window || !window->hasMultitexturing() || textureCount() == 0 ||
        maskPicture->textureCount() == 0)
        return;
    const GLExtensions& functions = GLExtensions::instance();
    GLDrawState::reclaimArrays();
    bindForBlendedDraw(this, 0, 1.0f);
    const float* color = textureColor();
    GLDrawState::setColour(color[0], color[1], color[2], color[3]);

    GLTexture& maskTexture = maskPicture->textures_[0];
    functions.activeTextureARB(GL_TEXTURE1_ARB);
    glEnable(maskTexture.target);
    glBindTexture(maskTexture.target, static_cast<GLuint>(maskTexture.name));
    glTexParameteri(maskTexture.target, GL_TEXTURE_MIN_FILTER, maskPicture->filter_);
    glTexParameteri(
        maskTexture.target, GL_TEXTURE_MAG_FILTER, maskPicture->filter_ == GL_NEAREST ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(maskTexture.target, GL_TEXTURE_WRAP_S, maskPicture->wrap());
    glTexParameteri(maskTexture.target, GL_TEXTURE_WRAP_T, maskPicture->wrap());
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
    glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB, GL_REPLACE);
    glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_RGB, GL_PREVIOUS);
    glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND0_RGB, GL_SRC_COLOR);
    glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_ALPHA, GL_MODULATE);
    glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_ALPHA, GL_TEXTURE);
    glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE1_ALPHA, GL_PREVIOUS);
    functions.clientActiveTextureARB(GL_TEXTURE1_ARB);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glTexCoordPointer(2, GL_FLOAT, 0, GLDrawState::maskTextureCoordinates());

    const KStripQuad quad = makeBlitQuad(sx1, sy1, sx2, sy2, dx1, dy1, dx2, dy2, flipX, flipY);
    const KStripQuad maskQuad = makeBlitQuad(mx1, my1, mx2, my2, dx1, dy1, dx2, dy2, flipX, flipY);
    const float maskScaleU = maskPicture->getTextureScaleU();
    const float maskScaleV = maskPicture->getTextureScaleV();
    const float flipHeight = GLDrawState::flipHeight();
    for (size_t i = 0; i < quad.size(); ++i) {
        GLDrawState::vertices()[2 * i] = quad[i].x;
        GLDrawState::vertices()[2 * i + 1] = flipHeight - quad[i].y;
        GLDrawState::textureCoordinates()[2 * i] = quad[i].u / getTextureScaleU();
        GLDrawState::textureCoordinates()[2 * i + 1] = quad[i].v / getTextureScaleV();
        GLDrawState::maskTextureCoordinates()[2 * i] = maskQuad[i].u / maskScaleU;
        GLDrawState::maskTextureCoordinates()[2 * i + 1] = maskQuad[i].v / maskScaleV;
    }
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);

    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisable(maskTexture.target);
    functions.clientActiveTextureARB(GL_TEXTURE0_ARB);
    functions.activeTextureARB(GL_TEXTURE0_ARB);
    glVertexPointer(2, GL_FLOAT, 0, GLDrawState::vertices());
    glTexCoordPointer(2, GL_FLOAT, 0, GLDrawState::textureCoordinates());
    GLDrawState::markColourChanged();
    GLDrawState::resetColour();
}

bool KGraphicGL::makeRenderTarget(int width, int height, bool, bool alpha, bool depthBuffer)
{
    KWindowGL* window = GLDrawState::currentWindow();
    if (!window || !window->hasRenderTargets() || width <= 0 || height <= 0)
        return false;
    GLSpriteBatch::flush();
    freePicture();
    const KTextureSize size = tiledTextureSize(width, height, nonSquareTextures());
    const GLenum target = targetFor(size.width, size.height);
    const GLint internalFormat = alpha ? GL_RGBA : GL_RGB;
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(target, name);
    glTexImage2D(target, 0, internalFormat, size.width, size.height, 0, GL_RGBA, GL_FLOAT, nullptr);
    GLTexture& texture = textures_[0];
    texture = GLTexture();
    texture.name = static_cast<GLint>(name);
    texture.internalFormat = internalFormat;
    texture.width = static_cast<float>(size.width);
    texture.height = static_cast<float>(size.height);
    texture.target = target;
    texture.filterDirty = true;
    texture.wrapDirty = true;
    GLDrawState::unbindTexture();
    if (!makePbuffer(texture, alpha, depthBuffer)) {
        freePicture();
        return false;
    }
    wglShareLists(window->getRenderingContext(), pbufferContext_);
    texture.width = static_cast<float>(pbufferWidth_);
    texture.height = static_cast<float>(pbufferHeight_);
    becomeRenderTarget(width, height, alpha, {pbufferWidth_, pbufferHeight_});
    return true;
}

bool KGraphicGL::makePbuffer(const GLTexture& texture, bool alpha, bool depthBuffer)
{
    const GLExtensions& functions = GLExtensions::instance();
    // clang-format off
    const int formatAttributes[] = {
        WGL_SUPPORT_OPENGL_ARB, 1,
        WGL_DRAW_TO_PBUFFER_ARB, 1,
        WGL_BIND_TO_TEXTURE_RGBA_ARB, 1,
        WGL_DOUBLE_BUFFER_ARB, 0,
        WGL_PIXEL_TYPE_ARB, WGL_TYPE_RGBA_ARB,
        WGL_RED_BITS_ARB, 8,
        WGL_GREEN_BITS_ARB, 8,
        WGL_BLUE_BITS_ARB, 8,
        WGL_ALPHA_BITS_ARB, alpha ? 8 : 0,
        WGL_DEPTH_BITS_ARB, depthBuffer ? 16 : 0,
        0};
    // clang-format on
    int formats[kPbufferFormatsAsked] = {};
    UINT count = 0;
    HDC deviceContext = wglGetCurrentDC();
    const auto choosePixelFormat = reinterpret_cast<WglChoosePixelFormatArb>(functions.choosePixelFormatARB);
    if (!choosePixelFormat(deviceContext, formatAttributes, nullptr, kPbufferFormatsAsked, formats, &count) ||
        count == 0) {
        logMessage("OpenGL: wglChoosePixelFormatARB ERROR");
        return false;
    }
    // clang-format off
    const int pbufferAttributes[] = {
        WGL_TEXTURE_FORMAT_ARB, alpha ? WGL_TEXTURE_RGBA_ARB : WGL_TEXTURE_RGB_ARB,
        WGL_TEXTURE_TARGET_ARB, texture.target == GL_TEXTURE_2D ? WGL_TEXTURE_2D_ARB : WGL_TEXTURE_RECTANGLE_NV,
        WGL_MIPMAP_TEXTURE_ARB, 0,
        0};
    // clang-format on
    pbuffer_ = reinterpret_cast<WglCreatePbufferArb>(functions.createPbufferARB)(deviceContext, formats[0],
        static_cast<int>(texture.width), static_cast<int>(texture.height), pbufferAttributes);
    if (!pbuffer_) {
        logMessage("OpenGL: wglCreatePbufferARB ERROR");
        return false;
    }
    pbufferDeviceContext_ = reinterpret_cast<WglGetPbufferDcArb>(functions.getPbufferDCARB)(pbuffer_);
    pbufferContext_ = wglCreateContext(pbufferDeviceContext_);
    const auto query = reinterpret_cast<WglQueryPbufferArb>(functions.queryPbufferARB);
    query(pbuffer_, WGL_PBUFFER_WIDTH_ARB, &pbufferWidth_);
    query(pbuffer_, WGL_PBUFFER_HEIGHT_ARB, &pbufferHeight_);
    return pbufferContext_ != nullptr;
}

bool KGraphicGL::isRenderTargetLost()
{
    if (!pbufferContext_)
        return false;
    int lost = 0;
    reinterpret_cast<WglQueryPbufferArb>(GLExtensions::instance().queryPbufferARB)(
        pbuffer_, WGL_PBUFFER_LOST_ARB, &lost);
    return lost != 0;
}

void KGraphicGL::enterTarget()
{
    KWindowGL* window = GLDrawState::currentWindow();
    if (!window || !pbufferContext_)
        return;
    // What is held belongs to the surface drawn into until now.
    GLSpriteBatch::flush();
    reinterpret_cast<WglReleaseTexImageArb>(GLExtensions::instance().releaseTexImageARB)(pbuffer_, WGL_FRONT_LEFT_ARB);
    wglMakeCurrent(pbufferDeviceContext_, pbufferContext_);
    window->setDrawingSize(pbufferWidth_, pbufferHeight_, true);
    window->setWorldView(0.0f, 0.0f, 0.0f, 1.0f, false);
    GLDeviceRecord::viewport(0, 0, pbufferWidth_, pbufferHeight_);
    GLDeviceRecord::disable(GL_SCISSOR_TEST);
    // Cleared to transparent black, whatever the window's clear colour.
    if (takeClearRequest()) {
        GLDeviceRecord::clearColor(0.0f, 0.0f, 0.0f, 0.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    GLDrawState::setFlipHeight(0.0f);
    GLDrawState::forgetCachedState();
    GLDrawState::applyFixedState();
}

void KGraphicGL::leaveTarget()
{
    KWindowGL* window = GLDrawState::currentWindow();
    if (!window || !pbufferContext_)
        return;
    GLSpriteBatch::flush();
    glFlush();
    wglMakeCurrent(window->getDeviceContext(), window->getRenderingContext());
    glBindTexture(textures_[0].target, static_cast<GLuint>(textures_[0].name));
    reinterpret_cast<WglBindTexImageArb>(GLExtensions::instance().bindTexImageARB)(pbuffer_, WGL_FRONT_LEFT_ARB);
    GLDrawState::forgetCachedState();
    GLDrawState::setFlipHeight(static_cast<float>(window->getHeight()));
    window->setDrawingSize(window->getWidth(), window->getHeight(), false);
    GLDeviceRecord::viewport(window->getAreaX(), window->getAreaY(), window->getViewWidth(), window->getViewHeight());
    if (window->isAspectCorrected()) {
        GLDeviceRecord::scissor(window->getAreaX(), window->getAreaY(), window->getViewWidth(), window->getViewHeight());
        GLDeviceRecord::enable(GL_SCISSOR_TEST);
    } else {
        GLDeviceRecord::disable(GL_SCISSOR_TEST);
    }
    window->setWorldView(0.0f, 0.0f, 0.0f, 1.0f, false);
    GLDrawState::applyFixedState();
}

bool KGraphicGL::copyBackBuffer(KGraphicPixelCallback callback, bool tiled, const KTileRecord* plan)
{
    KWindowGL* window = GLDrawState::currentWindow();
    if (!window)
        return false;
    freePicture();
    const int width = window->getViewWidth();
    const int height = window->getViewHeight();
    KImage copy;
    uint32_t* pixels = KImage::allocatePixels(width, height);
    if (!pixels)
        return false;
    copy.setPixels(width, height, false, pixels);
    if (!window->readGameArea(copy.pixels))
        return false;
    applyPixelCallback(copy.pixels, width, height, callback);
    if (window->isAspectCorrected())
        copy.resize(window->getWidth(), window->getHeight());
    return fillFromPixels(copy.pixels, nullptr, static_cast<float>(copy.width), static_cast<float>(copy.height), true,
        false, tiled, plan);
}

bool KGraphicGL::readTexture(int texture, std::vector<uint32_t>& pixels)
{
    GLTexture& record = textures_[texture];
    if (record.name == -1 || !GLDrawState::currentWindow())
        return false;
    pixels.assign(static_cast<size_t>(record.width) * static_cast<size_t>(record.height), 0u);
    GLSpriteBatch::flush();
    bindForOpaqueDraw(this, texture);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(record.target, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return true;
}
