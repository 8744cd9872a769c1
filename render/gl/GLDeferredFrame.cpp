#include "render/gl/GLDeferredFrame.h"

#include "render/FrameDamage.h"
#include "render/gl/GLExtensions.h"
#include "render/gl/GLFilteredCopies.h"
#include "render/gl/GLStateSnapshot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

namespace {

// One held draw or clear: the state it was made in, its vertices packed array after array; or a
// copy of pixels put back, which no state touches.
struct Step {
    GLStateSnapshot state;
    GLenum mode = 0;
    GLsizei count = 0;
    GLbitfield clearBits = 0;
    std::vector<uint8_t> vertices;
    std::optional<GLFrameCopy> copy;
    PixelBox copyAt;
    DrawnStep drawn;
};

struct Frame {
    bool holding = false;
    bool spareAlpha = false;
    // Steps go straight to the device: after sendHeld, or while nothing is held.
    bool direct = true;
    bool inTarget = false;
    PixelBox surface;
    std::vector<Step> held;
    std::vector<DrawnStep> steps;
    std::vector<DrawnStep> lastSteps;
    bool lastComplete = false;
    // Steps of this frame drawn from a copy of what they sample.
    uint64_t filtered = 0;
    GLDeferredFrame::Counts counts;
};

Frame& frame()
{
    static Frame state;
    return state;
}

uint64_t mix(uint64_t hash, const void* data, size_t size)
{
    const auto* bytes = static_cast<const uint8_t*>(data);
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        hash = (hash ^ word) * 0x100000001b3ull;
        hash ^= hash >> 29;
    }
    for (; i < size; ++i)
        hash = (hash ^ bytes[i]) * 0x100000001b3ull;
    return hash;
}

size_t typeSize(GLint type)
{
    switch (type) {
    case GL_UNSIGNED_BYTE:
    case GL_BYTE:
        return 1;
    case GL_SHORT:
    case GL_UNSIGNED_SHORT:
        return 2;
    case GL_DOUBLE:
        return 8;
    default:
        return 4;
    }
}

// The arrays a draw reads, in the order they are packed.
template <typename Visit>
void forEachArray(GLStateSnapshot& state, Visit visit)
{
    visit(state.vertices, static_cast<GLint>(state.vertices.size));
    visit(state.colours, static_cast<GLint>(state.colours.size));
    visit(state.normals, 3);
    for (GLUnitState& unit : state.units)
        visit(unit.coordinates, unit.coordinates.size);
}

// Copies `count` elements from `first` of each enabled array, and leaves the snapshot pointing at
// nothing: the packed copy stands in for the caller's memory and buffers.
void captureVertices(Step& step, GLint first)
{
    const GLExtensions& functions = GLExtensions::instance();
    forEachArray(step.state, [&](GLClientArray& array, GLint size) {
        if (!array.enabled)
            return;
        const size_t element = static_cast<size_t>(size) * typeSize(array.type);
        const size_t stride = array.stride ? static_cast<size_t>(array.stride) : element;
        const size_t start = step.vertices.size();
        step.vertices.resize(start + element * static_cast<size_t>(step.count));
        uint8_t* out = step.vertices.data() + start;
        const auto offset = reinterpret_cast<uintptr_t>(array.pointer) + static_cast<size_t>(first) * stride;
        const size_t span = stride * static_cast<size_t>(step.count - 1) + element;
        std::vector<uint8_t> fromBuffer;
        const uint8_t* source = reinterpret_cast<const uint8_t*>(offset);
        if (array.buffer != 0 && functions.getBufferSubDataARB) {
            fromBuffer.resize(span);
            GLint bound = 0;
            glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &bound);
            functions.bindBufferARB(GL_ARRAY_BUFFER_ARB, static_cast<GLuint>(array.buffer));
            functions.getBufferSubDataARB(GL_ARRAY_BUFFER_ARB, static_cast<GLintptrARB>(offset),
                                          static_cast<GLsizeiptrARB>(span), fromBuffer.data());
            functions.bindBufferARB(GL_ARRAY_BUFFER_ARB, static_cast<GLuint>(bound));
            source = fromBuffer.data();
        }
        for (GLsizei i = 0; i < step.count; ++i)
            std::memcpy(out + static_cast<size_t>(i) * element, source + static_cast<size_t>(i) * stride, element);
        array.pointer = nullptr;
        array.buffer = 0;
        array.stride = 0;
    });
}

void multiply(const GLfloat* a, const GLfloat* b, double* out)
{
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row) {
            double sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += static_cast<double>(a[k * 4 + row]) * b[column * 4 + k];
            out[column * 4 + row] = sum;
        }
}

// The window positions of a draw's corners, when they are plain floats in front of the eye.
std::optional<std::vector<std::array<double, 2>>> windowCorners(const Step& step)
{
    const GLStateSnapshot& state = step.state;
    if (!state.vertices.enabled || state.vertices.type != GL_FLOAT || step.count <= 0)
        return std::nullopt;
    double matrix[16];
    multiply(state.projection, state.modelView, matrix);
    const GLint* v = state.viewport;
    const int size = state.vertices.size;
    std::vector<std::array<double, 2>> corners;
    for (GLsizei i = 0; i < step.count; ++i) {
        float position[4] = {0, 0, 0, 1};
        std::memcpy(position, step.vertices.data() + static_cast<size_t>(i) * size * sizeof(float), size * sizeof(float));
        double clip[4];
        for (int row = 0; row < 4; ++row)
            clip[row] = matrix[row] * position[0] + matrix[4 + row] * position[1] + matrix[8 + row] * position[2] +
                matrix[12 + row] * position[3];
        if (!(clip[3] > 1e-6))
            return std::nullopt;
        corners.push_back({v[0] + (clip[0] / clip[3] + 1.0) * 0.5 * v[2], v[1] + (clip[1] / clip[3] + 1.0) * 0.5 * v[3]});
    }
    return corners;
}

PixelBox scissorOf(const GLStateSnapshot& state, const PixelBox& surface)
{
    if (!state.scissored())
        return surface;
    const GLint* s = state.scissor;
    return surface.intersection({s[0], s[1], s[0] + s[2], s[1] + s[3]});
}

uint64_t keyOf(const Step& step)
{
    uint64_t hash = 0xcbf29ce484222325ull;
    hash = mix(hash, &step.state, sizeof(step.state));
    const uint32_t shape[3] = {step.mode, static_cast<uint32_t>(step.count), step.clearBits};
    hash = mix(hash, shape, sizeof(shape));
    return mix(hash, step.vertices.data(), step.vertices.size());
}

// A copy put back is the same step as another of the same texture, texels and place.
uint64_t keyOfCopy(const GLFrameCopy& copy, const PixelBox& at)
{
    const uint64_t shape[4] = {copy.texture(), GLTexelStamps::of(static_cast<GLint>(copy.texture())),
        static_cast<uint64_t>(copy.width()) << 32 | static_cast<uint32_t>(copy.height()),
        static_cast<uint64_t>(static_cast<uint32_t>(at.x1)) << 32 | static_cast<uint32_t>(at.y1)};
    return mix(0x6a09e667f3bcc908ull, shape, sizeof(shape));
}

PixelBox placedBox(const GLFrameCopy& copy, const PixelBox& at)
{
    return {at.x1, at.y1, at.x1 + copy.width(), at.y1 + copy.height()};
}

// The window positions' extent of a run of corners.
struct Extent {
    double left = 1e30, right = -1e30, bottom = 1e30, top = -1e30;
};

Extent extentOf(const std::array<double, 2>* corners, size_t count)
{
    Extent e;
    for (size_t i = 0; i < count; ++i) {
        e.left = std::min(e.left, corners[i][0]);
        e.right = std::max(e.right, corners[i][0]);
        e.bottom = std::min(e.bottom, corners[i][1]);
        e.top = std::max(e.top, corners[i][1]);
    }
    return e;
}

// The pixels a run of corners may touch: their window positions widened by `margin`, cut to `limit`.
PixelBox boxAround(const std::array<double, 2>* corners, size_t count, double margin, const PixelBox& limit)
{
    const auto [left, right, bottom, top] = extentOf(corners, count);
    const auto clamp = [](double value) { return static_cast<int>(std::clamp(value, -1e8, 1e8)); };
    return limit.intersection({clamp(std::floor(left - margin)), clamp(std::floor(bottom - margin)),
                               clamp(std::ceil(right + margin)), clamp(std::ceil(top + margin))});
}

// Boxes of a step's separate shapes are kept up to this many.
constexpr size_t kMostParts = 512;

// The pixels a draw may touch: its corners' window positions, widened by a pixel (and the width of
// a point or line), cut to the viewport for triangles, and to the scissor box; with the boxes of
// its separate triangles or quads when it has many, as a batch of particles does. The whole
// viewport when a corner lies behind the eye or its positions are not plain floats.
DrawnStep drawnOf(const Step& step, const PixelBox& surface)
{
    const GLStateSnapshot& state = step.state;
    const GLint* v = state.viewport;
    const PixelBox viewport = surface.intersection({v[0], v[1], v[0] + v[2], v[1] + v[3]});
    const bool lines = step.mode == GL_POINTS || step.mode == GL_LINES || step.mode == GL_LINE_STRIP ||
                       step.mode == GL_LINE_LOOP;
    const PixelBox limit = scissorOf(state, lines ? surface : viewport);
    DrawnStep drawn;
    drawn.key = keyOf(step);
    const auto corners = windowCorners(step);
    if (!corners) {
        drawn.box = limit;
        return drawn;
    }
    double margin = 1.0;
    if (lines) {
        GLfloat width = 1.0f;
        glGetFloatv(step.mode == GL_POINTS ? GL_POINT_SIZE : GL_LINE_WIDTH, &width);
        margin += width;
    }
    drawn.box = boxAround(corners->data(), corners->size(), margin, limit);
    const size_t shape = step.mode == GL_TRIANGLES ? 3 : step.mode == GL_QUADS ? 4 : 0;
    if (shape != 0 && corners->size() >= shape * 2) {
        for (size_t first = 0; first + shape <= corners->size(); first += shape) {
            const PixelBox part = boxAround(corners->data() + first, shape, margin, limit);
            if (!part.empty())
                drawn.parts.push_back(part);
        }
        if (drawn.parts.size() <= 1 || drawn.parts.size() > kMostParts)
            drawn.parts.clear();
    }
    return drawn;
}

// Whether the two triangles share an edge and lie on either side of it, so that no pixel is in both.
bool besideEachOther(const std::array<double, 2>* a, const std::array<double, 2>* b)
{
    std::array<int, 3> sharedA{};
    size_t shared = 0;
    int apartB = -1;
    for (int j = 0; j < 3; ++j) {
        const auto in = std::find(a, a + 3, b[j]);
        if (in == a + 3)
            apartB = j;
        else
            sharedA[shared++] = static_cast<int>(in - a);
    }
    if (shared != 2 || apartB < 0)
        return false;
    const std::array<double, 2>& p = a[sharedA[0]];
    const std::array<double, 2>& q = a[sharedA[1]];
    const std::array<double, 2>& apartA = a[3 - sharedA[0] - sharedA[1]];
    const auto side = [&](const std::array<double, 2>& r) {
        return (q[0] - p[0]) * (r[1] - p[1]) - (q[1] - p[1]) * (r[0] - p[0]);
    };
    return side(apartA) * side(b[apartB]) < 0;
}

// The window positions of a step drawn as one triangle or two side by side: a picture's quad. A
// step whose triangles overlap would sample two texels at one pixel, which one copy cannot hold.
std::optional<std::vector<std::array<double, 2>>> singleQuadCorners(const Step& step)
{
    const bool triangles = step.mode == GL_TRIANGLES && (step.count == 3 || step.count == 6);
    const bool fourCorners = (step.mode == GL_TRIANGLE_STRIP || step.mode == GL_QUADS) && step.count == 4;
    if (!triangles && !fourCorners)
        return std::nullopt;
    auto corners = windowCorners(step);
    if (!corners || step.count == 3)
        return corners;
    const auto& c = *corners;
    // The first triangle is the first three corners; a quad is cut along its first diagonal.
    const std::array<std::array<double, 2>, 3> second = step.mode == GL_TRIANGLES ? std::array{c[3], c[4], c[5]}
        : step.mode == GL_QUADS                                                  ? std::array{c[0], c[2], c[3]}
                                                                                 : std::array{c[1], c[2], c[3]};
    if (!besideEachOther(c.data(), second.data()))
        return std::nullopt;
    return corners;
}

// The bytes of the first unit's coordinates among the step's packed vertices.
std::span<const uint8_t> firstUnitCoordinates(const Step& step)
{
    size_t offset = 0;
    GLStateSnapshot state = step.state;
    std::span<const uint8_t> found;
    forEachArray(state, [&](GLClientArray& array, GLint size) {
        if (!array.enabled)
            return;
        const size_t bytes = static_cast<size_t>(size) * typeSize(array.type) * static_cast<size_t>(step.count);
        if (&array == &state.units[0].coordinates)
            found = std::span<const uint8_t>(step.vertices).subspan(offset, bytes);
        offset += bytes;
    });
    return found;
}

// A large draw sampled linearly on the first unit alone: what it samples at each pixel is worth a
// copy when it stays (GLFilteredCopies.h), if it draws one picture's quad.
bool samplesWorthACopy(const Step& step, const PixelBox& surface)
{
    const GLUnitState& unit = step.state.units[0];
    const GLUnitState& second = step.state.units[1];
    return !step.clearBits && (unit.enabled2D || unit.enabledRectangle) && unit.coordinates.enabled &&
        !second.enabled2D && !second.enabledRectangle &&
        (unit.minFilter != GL_NEAREST || unit.magFilter != GL_NEAREST) &&
        step.drawn.box.area() * 16 >= surface.area();
}

// The key of a step that samplesWorthACopy: it stands for the picture's texels, how they are sampled
// and where: its corners, their coordinates, the pixels drawn and the surface they lie on.
uint64_t filteredKey(const Step& step, const std::vector<std::array<double, 2>>& corners, const PixelBox& surface)
{
    const GLUnitState& unit = step.state.units[0];
    const PixelBox& box = step.drawn.box;
    const int64_t sampling[] = {unit.enabled2D, unit.enabledRectangle, unit.bound2D, unit.boundRectangle,
                                static_cast<int64_t>(unit.texels), unit.minFilter, unit.magFilter, unit.wrapS,
                                unit.wrapT, unit.coordinates.size, unit.coordinates.type, step.mode,
                                step.count, box.x1, box.y1, box.x2, box.y2, surface.x2, surface.y2};
    uint64_t key = mix(0xcbf29ce484222325ull, sampling, sizeof(sampling));
    key = mix(key, corners.data(), corners.size() * sizeof(corners[0]));
    const std::span<const uint8_t> coordinates = firstUnitCoordinates(step);
    return mix(key, coordinates.data(), coordinates.size());
}

// Points the first unit at the copy of what the step samples, its coordinates at the window
// positions of the step's corners (kept in `coordinates` while the step is drawn); false, with the
// step as it was, when it has no copy.
bool drawFromFilteredCopy(const Step& step, const PixelBox& surface, std::vector<float>& coordinates)
{
    if (!samplesWorthACopy(step, surface))
        return false;
    const auto corners = singleQuadCorners(step);
    if (!corners)
        return false;
    const GLUnitState& unit = step.state.units[0];
    const GLenum target = unit.enabledRectangle ? GL_TEXTURE_RECTANGLE_ARB : GL_TEXTURE_2D;
    const GLFilteredCopies::Copy copy =
        GLFilteredCopies::find(filteredKey(step, *corners, surface), target, surface, [&] { glDrawArrays(step.mode, 0, step.count); });
    if (!copy.texture)
        return false;
    coordinates.clear();
    for (const auto& corner : *corners) {
        coordinates.push_back(static_cast<float>(corner[0]));
        coordinates.push_back(static_cast<float>(copy.flipped ? surface.y2 - corner[1] : corner[1]));
    }
    const GLExtensions& functions = GLExtensions::instance();
    GLint buffer = 0;
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &buffer);
    if (functions.bindBufferARB)
        functions.bindBufferARB(GL_ARRAY_BUFFER_ARB, 0);
    if (functions.clientActiveTextureARB)
        functions.clientActiveTextureARB(GL_TEXTURE0_ARB);
    glTexCoordPointer(2, GL_FLOAT, 0, coordinates.data());
    if (functions.bindBufferARB)
        functions.bindBufferARB(GL_ARRAY_BUFFER_ARB, static_cast<GLuint>(buffer));
    if (functions.activeTextureARB)
        functions.activeTextureARB(GL_TEXTURE0_ARB);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_TEXTURE_RECTANGLE_ARB);
    glBindTexture(GL_TEXTURE_RECTANGLE_ARB, copy.texture);
    return true;
}

// Points the arrays at the step's vertices: `at` is their offset in the bound buffer, or the
// step's own copy when no buffer holds them.
void pointAt(const Step& step, uintptr_t at)
{
    const GLExtensions& functions = GLExtensions::instance();
    // Counted as a number: an offset into a buffer is not a pointer to step through.
    const auto advance = [&](const GLClientArray& array, GLint size) {
        const uintptr_t here = at;
        at += static_cast<size_t>(size) * typeSize(array.type) * static_cast<size_t>(step.count);
        return reinterpret_cast<const void*>(here);
    };
    const GLStateSnapshot& state = step.state;
    if (state.vertices.enabled)
        glVertexPointer(state.vertices.size, static_cast<GLenum>(state.vertices.type), 0, advance(state.vertices, state.vertices.size));
    if (state.colours.enabled)
        glColorPointer(state.colours.size, static_cast<GLenum>(state.colours.type), 0, advance(state.colours, state.colours.size));
    if (state.normals.enabled)
        glNormalPointer(static_cast<GLenum>(state.normals.type), 0, advance(state.normals, 3));
    const bool units = functions.clientActiveTextureARB != nullptr;
    for (int unit = 0; unit < (units ? GLStateSnapshot::kUnits : 1); ++unit) {
        const GLClientArray& coordinates = state.units[unit].coordinates;
        if (!coordinates.enabled)
            continue;
        if (units)
            functions.clientActiveTextureARB(static_cast<GLenum>(GL_TEXTURE0_ARB + unit));
        glTexCoordPointer(coordinates.size, static_cast<GLenum>(coordinates.type), 0, advance(coordinates, coordinates.size));
    }
}

std::vector<uint8_t>& vertexRoom()
{
    static std::vector<uint8_t> room;
    return room;
}

// The textures held steps sample, with their parameters as they stand, to be put back after the
// steps set their own.
struct TextureParameters {
    GLenum target;
    GLint name;
    GLint values[4];
};

constexpr GLenum kParameters[4] = {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER, GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T};

std::vector<TextureParameters> sampledTextures(const std::vector<Step>& steps)
{
    std::vector<TextureParameters> textures;
    for (const Step& step : steps) {
        for (const GLUnitState& unit : step.state.units) {
            if (!unit.enabled2D && !unit.enabledRectangle)
                continue;
            const GLenum target = unit.enabledRectangle ? GL_TEXTURE_RECTANGLE_ARB : GL_TEXTURE_2D;
            const GLint name = unit.enabledRectangle ? unit.boundRectangle : unit.bound2D;
            if (std::none_of(textures.begin(), textures.end(),
                             [&](const TextureParameters& t) { return t.target == target && t.name == name; }))
                textures.push_back({target, name, {}});
        }
    }
    return textures;
}

// Whether the corners make one upright rectangle over the whole surface, filled: a strip or a pair
// of triangles or a quad whose corners are the rectangle's four, in an order that covers it.
bool fillsSurface(const Step& step, const std::vector<std::array<double, 2>>& corners, const PixelBox& surface)
{
    const auto [left, right, bottom, top] = extentOf(corners.data(), corners.size());
    if (left > surface.x1 || bottom > surface.y1 || right < surface.x2 || top < surface.y2)
        return false;
    // Each corner as 0..3: bit 0 right, bit 1 top; -1 when it is not a corner of the rectangle.
    std::vector<int> at;
    for (const auto& c : corners) {
        const bool l = c[0] == left, r = c[0] == right, b = c[1] == bottom, t = c[1] == top;
        if (!(l || r) || !(b || t))
            return false;
        at.push_back((r ? 1 : 0) | (t ? 2 : 0));
    }
    const auto opposite = [&](size_t i, size_t j) { return (at[i] ^ at[j]) == 3; };
    if ((step.mode == GL_TRIANGLE_STRIP || step.mode == GL_QUADS) && at.size() == 4) {
        // A strip's first and last corners are opposite, as are its middle two; a quad goes round.
        return step.mode == GL_TRIANGLE_STRIP ? opposite(0, 3) && opposite(1, 2) : opposite(0, 2) && opposite(1, 3);
    }
    if (step.mode == GL_TRIANGLES && at.size() == 6) {
        // Each triangle leaves out one corner; the two left out must be opposite.
        int missing[2];
        for (int t = 0; t < 2; ++t) {
            const int seen = (1 << at[t * 3]) | (1 << at[t * 3 + 1]) | (1 << at[t * 3 + 2]);
            if (__builtin_popcount(static_cast<unsigned>(seen)) != 3)
                return false;
            missing[t] = __builtin_ctz(static_cast<unsigned>(~seen & 0xF));
        }
        return (missing[0] ^ missing[1]) == 3;
    }
    return false;
}

// Whether the step writes every pixel of the surface whatever was there: a clear of it all, or an
// unblended, untested quad over it all. Only a frame with such a step is drawn in part over the last
// one's pixels: a pixel that no step writes outright would take the frame's blending a second time.
bool coversSurface(const Step& step, const PixelBox& surface)
{
    if (step.copy)
        return step.drawn.box == surface;
    const GLStateSnapshot& state = step.state;
    const bool allColours = state.colourMask[0] && state.colourMask[1] && state.colourMask[2] && state.colourMask[3];
    if (!allColours || !(scissorOf(state, surface) == surface))
        return false;
    if (step.clearBits)
        return (step.clearBits & GL_COLOR_BUFFER_BIT) != 0;
    if (state.blended() || state.alphaTested() || state.depthTested() || state.lit())
        return false;
    const GLint* v = state.viewport;
    if (!(PixelBox{v[0], v[1], v[0] + v[2], v[1] + v[3]}.intersection(surface) == surface))
        return false;
    const auto corners = windowCorners(step);
    return corners && fillsSurface(step, *corners, surface);
}

bool writesDepth(const Step& step)
{
    if (step.clearBits)
        return (step.clearBits & GL_DEPTH_BUFFER_BIT) != 0;
    return step.state.depthTested() && step.state.depthMask;
}

// A blend factor as it works where the destination's alpha is one.
GLint atDestinationAlphaOne(GLint factor)
{
    switch (factor) {
    case GL_DST_ALPHA:
        return GL_ONE;
    case GL_ONE_MINUS_DST_ALPHA:
    case GL_SRC_ALPHA_SATURATE:
        return GL_ZERO;
    default:
        return factor;
    }
}

// Sets the blend function of the step's state as it works with a destination alpha of one; true
// when that differs from the step's own.
bool blendAtDestinationAlphaOne(const GLStateSnapshot& state)
{
    const GLint source = atDestinationAlphaOne(state.blend[0]);
    const GLint destination = atDestinationAlphaOne(state.blend[1]);
    if (!state.blended() || (source == state.blend[0] && destination == state.blend[1]))
        return false;
    glBlendFunc(static_cast<GLenum>(source), static_cast<GLenum>(destination));
    return true;
}

// Which steps a box needs drawn: none before the last one that writes every pixel outright, unless
// it writes depth; a clear of depth alone only where a later step tests depth.
class NeededSteps {
public:
    NeededSteps(const std::vector<Step>& steps, const PixelBox& surface) : steps_(steps)
    {
        for (size_t i = 0; i < steps.size(); ++i) {
            if (coversSurface(steps[i], surface)) {
                first_ = i;
                covered_ = true;
            }
        }
        for (size_t i = steps.size(); i-- > 0;)
            if (steps[i].state.depthTested() && !steps[i].clearBits)
                depthTests_.push_back(i);
    }

    // Whether some step writes every pixel of the surface outright.
    bool covered() const { return covered_; }

    bool needed(size_t i, const PixelBox& box) const
    {
        const Step& step = steps_[i];
        if (i < first_ && !writesDepth(step))
            return false;
        if (step.clearBits != GL_DEPTH_BUFFER_BIT)
            return true;
        return std::any_of(depthTests_.begin(), depthTests_.end(),
                           [&](size_t j) { return j > i && steps_[j].drawn.touches(box); });
    }

private:
    const std::vector<Step>& steps_;
    size_t first_ = 0;
    bool covered_ = false;
    std::vector<size_t> depthTests_;
};

void send(const std::vector<Step>& steps, const NeededSteps& needed, const std::vector<PixelBox>* boxes,
          const PixelBox& surface, bool spareAlpha)
{
    // A frame like the last one draws nothing, and has no state to put back.
    if (steps.empty() || (boxes && boxes->empty()))
        return;
    GLStateSnapshot live;
    GLStateSnapshot::read(GLStateSnapshot::Lights::Always, live);
    const GLExtensions& functions = GLExtensions::instance();
    if (functions.activeTextureARB)
        functions.activeTextureARB(GL_TEXTURE0_ARB);
    std::vector<TextureParameters> textures = sampledTextures(steps);
    for (TextureParameters& texture : textures) {
        glBindTexture(texture.target, static_cast<GLuint>(texture.name));
        for (int i = 0; i < 4; ++i)
            glGetTexParameteriv(texture.target, kParameters[i], &texture.values[i]);
    }
    // Every step's vertices in one buffer, sent to the device once: a draw from the caller's memory
    // would send its vertices again for each box it is drawn into.
    std::vector<uintptr_t> bases(steps.size());
    for (size_t i = 0; i < steps.size(); ++i)
        bases[i] = reinterpret_cast<uintptr_t>(steps[i].vertices.data());
    if (functions.bufferDataARB) {
        static GLuint buffer = 0;
        if (buffer == 0)
            functions.genBuffersARB(1, &buffer);
        std::vector<uint8_t>& all = vertexRoom();
        all.clear();
        std::vector<size_t> offsets(steps.size());
        for (size_t i = 0; i < steps.size(); ++i) {
            offsets[i] = all.size();
            all.insert(all.end(), steps[i].vertices.begin(), steps[i].vertices.end());
        }
        functions.bindBufferARB(GL_ARRAY_BUFFER_ARB, buffer);
        functions.bufferDataARB(GL_ARRAY_BUFFER_ARB, static_cast<GLsizeiptrARB>(all.size()), all.data(), GL_STREAM_DRAW_ARB);
        for (size_t i = 0; i < steps.size(); ++i)
            bases[i] = offsets[i];
    } else if (functions.bindBufferARB) {
        functions.bindBufferARB(GL_ARRAY_BUFFER_ARB, 0);
    }
    // The coordinates into a copy of what the step being drawn samples, for each box it is drawn into.
    std::vector<float> copyCoordinates;
    const auto sendStep = [&](size_t i, const GLint* clip) {
        const Step& step = steps[i];
        if (step.copy) {
            const PixelBox within = clip ? PixelBox{clip[0], clip[1], clip[0] + clip[2], clip[1] + clip[3]} : surface;
            step.copy->putBack(step.copyAt, within);
            return;
        }
        step.state.apply(true, clip);
        if (spareAlpha)
            blendAtDestinationAlphaOne(step.state);
        if (step.clearBits) {
            glClear(step.clearBits);
            return;
        }
        pointAt(step, bases[i]);
        if (drawFromFilteredCopy(step, surface, copyCoordinates))
            ++frame().filtered;
        glDrawArrays(step.mode, 0, step.count);
    };
    if (!boxes) {
        for (size_t i = 0; i < steps.size(); ++i)
            if (needed.needed(i, surface))
                sendStep(i, nullptr);
    } else {
        // The boxes do not overlap: each pixel still takes the steps in their order when each step
        // is drawn into every box it touches before the next step.
        for (size_t i = 0; i < steps.size(); ++i) {
            const Step& step = steps[i];
            bool applied = false;
            for (const PixelBox& box : *boxes) {
                if (!step.drawn.touches(box) || !needed.needed(i, box))
                    continue;
                const GLint clip[4] = {box.x1, box.y1, box.x2 - box.x1, box.y2 - box.y1};
                if (!applied || step.copy) {
                    sendStep(i, clip);
                    applied = true;
                    continue;
                }
                step.state.clipScissor(clip);
                if (step.clearBits)
                    glClear(step.clearBits);
                else
                    glDrawArrays(step.mode, 0, step.count);
            }
        }
    }
    if (functions.activeTextureARB)
        functions.activeTextureARB(GL_TEXTURE0_ARB);
    for (const TextureParameters& texture : textures) {
        glBindTexture(texture.target, static_cast<GLuint>(texture.name));
        for (int i = 0; i < 4; ++i)
            glTexParameteri(texture.target, kParameters[i], texture.values[i]);
    }
    live.apply(false, nullptr);
}

// The state a step is made in, read into the step itself (a copy would not keep the zeroed padding
// its key hashes), without what only says how the caller left the device (the selected matrix and
// units, the bound buffer), which would tell equal steps apart.
void readStepState(GLStateSnapshot& state)
{
    GLStateSnapshot::read(GLStateSnapshot::Lights::WhenLit, state);
    state.matrixMode = GL_MODELVIEW;
    state.activeUnit = GL_TEXTURE0_ARB;
    state.clientActiveUnit = GL_TEXTURE0_ARB;
    state.arrayBuffer = 0;
}

} // namespace

void GLDeferredFrame::setHolding(bool holding)
{
    sendHeld();
    frame().holding = holding;
    frame().lastComplete = false;
}

void GLDeferredFrame::setSpareAlpha(bool spare)
{
    frame().spareAlpha = spare;
}

bool GLDeferredFrame::holding()
{
    return frame().holding;
}

void GLDeferredFrame::start(int width, int height)
{
    Frame& state = frame();
    state.surface = {0, 0, width, height};
    state.direct = !state.holding;
    state.held.clear();
    state.steps.clear();
}

void GLDeferredFrame::drawArrays(GLenum mode, GLint first, GLsizei count)
{
    Frame& state = frame();
    if (state.inTarget || !state.holding || state.surface.empty()) {
        glDrawArrays(mode, first, count);
        return;
    }
    Step step;
    readStepState(step.state);
    step.mode = mode;
    step.count = count;
    captureVertices(step, first);
    step.drawn = drawnOf(step, state.surface);
    state.steps.push_back(step.drawn);
    if (state.direct) {
        const bool blendChanged = state.spareAlpha && blendAtDestinationAlphaOne(step.state);
        glDrawArrays(mode, first, count);
        if (blendChanged)
            glBlendFunc(static_cast<GLenum>(step.state.blend[0]), static_cast<GLenum>(step.state.blend[1]));
        return;
    }
    state.held.push_back(std::move(step));
}

void GLDeferredFrame::clear(GLbitfield bits)
{
    Frame& state = frame();
    if (state.inTarget || !state.holding || state.surface.empty()) {
        glClear(bits);
        return;
    }
    Step step;
    readStepState(step.state);
    step.clearBits = bits;
    step.drawn.key = keyOf(step);
    step.drawn.box = scissorOf(step.state, state.surface);
    state.steps.push_back(step.drawn);
    if (state.direct) {
        glClear(bits);
        return;
    }
    state.held.push_back(std::move(step));
}

void GLDeferredFrame::putBack(const GLFrameCopy& copy, const PixelBox& at)
{
    Frame& state = frame();
    if (state.inTarget || !state.holding || state.surface.empty()) {
        copy.putBack(at, placedBox(copy, at));
        return;
    }
    Step step;
    step.copy = copy;
    step.copyAt = at;
    step.drawn.key = keyOfCopy(copy, at);
    step.drawn.box = placedBox(copy, at).intersection(state.surface);
    state.steps.push_back(step.drawn);
    if (state.direct) {
        copy.putBack(at, state.surface);
        return;
    }
    state.held.push_back(std::move(step));
}

void GLDeferredFrame::sendHeld()
{
    Frame& state = frame();
    if (state.held.empty()) {
        state.direct = true;
        return;
    }
    std::vector<Step> held = std::move(state.held);
    state.held.clear();
    state.direct = true;
    send(held, NeededSteps(held, state.surface), nullptr, state.surface, state.spareAlpha);
}

void GLDeferredFrame::enterTarget()
{
    sendHeld();
    frame().inTarget = true;
}

void GLDeferredFrame::leaveTarget()
{
    frame().inTarget = false;
}

void GLDeferredFrame::texelsChanged(GLint name)
{
    Frame& state = frame();
    const bool sampled = std::any_of(state.held.begin(), state.held.end(), [&](const Step& step) {
        if (step.copy)
            return static_cast<GLint>(step.copy->texture()) == name;
        return std::any_of(std::begin(step.state.units), std::end(step.state.units), [&](const GLUnitState& unit) {
            return (unit.enabled2D && unit.bound2D == name) || (unit.enabledRectangle && unit.boundRectangle == name);
        });
    });
    if (sampled)
        sendHeld();
    GLTexelStamps::changed(name);
}

std::optional<std::vector<PixelBox>> GLDeferredFrame::finish(bool kept)
{
    Frame& state = frame();
    Counts counts;
    std::optional<std::vector<PixelBox>> boxes;
    counts.steps = state.steps.size();
    counts.pixels = static_cast<uint64_t>(state.surface.x2) * static_cast<uint64_t>(state.surface.y2);
    if (!state.direct) {
        const NeededSteps needed(state.held, state.surface);
        if (kept && state.lastComplete && needed.covered())
            boxes = frameDamage(state.lastSteps, state.steps, state.surface);
        if (boxes) {
            counts.whole = false;
            counts.pixels = 0;
            for (const PixelBox& box : *boxes)
                counts.pixels += static_cast<uint64_t>(box.x2 - box.x1) * static_cast<uint64_t>(box.y2 - box.y1);
            for (const Step& step : state.held)
                for (const PixelBox& box : *boxes)
                    if (step.drawn.touches(box)) {
                        ++counts.redrawn;
                        break;
                    }
        } else {
            counts.redrawn = state.held.size();
        }
        send(state.held, needed, boxes ? &*boxes : nullptr, state.surface, state.spareAlpha);
        state.held.clear();
    } else {
        counts.redrawn = counts.steps;
    }
    counts.filtered = state.filtered;
    state.filtered = 0;
    state.counts = counts;
    GLFilteredCopies::endFrame();
    state.lastSteps.swap(state.steps);
    state.steps.clear();
    state.lastComplete = state.holding;
    state.direct = !state.holding;
    return boxes;
}

void GLDeferredFrame::forget()
{
    Frame& state = frame();
    state.held.clear();
    state.steps.clear();
    state.lastSteps.clear();
    state.lastComplete = false;
    state.inTarget = false;
    state.direct = !state.holding;
}

GLDeferredFrame::Counts GLDeferredFrame::lastFrame()
{
    return frame().counts;
}
