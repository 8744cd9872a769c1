/*
 * Reads a wide part of the fixed-function OpenGL state into a GLStateSnapshot, and writes it back.
 * read() zeroes the snapshot and then fills in the matrices, viewport, scissor, switches,
 * blending, tests, masks, current values and client arrays. It also reads the texture state of
 * each unit and, on request, the lights and materials. apply() writes the same values back in a
 * set order: lights first, since they reset the model-view matrix, and the active units last,
 * since every unit is visited. Passing forDraw keeps the texture parameters and skips the array
 * pointers. A clip box narrows the scissor. GLTexelStamps keeps one shared table from texture name
 * to an increasing stamp.
 */
#include "render/gl/GLStateSnapshot.h"

#include "render/gl/GLExtensions.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace {

// The entries pair up by index with switches[]: read() and apply() walk both in step. The
// static_assert checks only the count, not the order.
constexpr GLenum kSwitches[] = {GL_SCISSOR_TEST, GL_BLEND,          GL_ALPHA_TEST, GL_DEPTH_TEST, GL_CULL_FACE,
                                GL_LIGHTING,     GL_COLOR_MATERIAL, GL_NORMALIZE,  GL_FOG,        GL_DITHER};
static_assert(std::size(kSwitches) == std::size(GLStateSnapshot{}.switches));

// Pairs up by index with environment[]. Each entry is read with glGetTexEnviv and written back
// with glTexEnvi.
constexpr GLenum kEnvironment[] = {GL_TEXTURE_ENV_MODE, GL_COMBINE_RGB,    GL_COMBINE_ALPHA,  GL_SOURCE0_RGB,
                                   GL_SOURCE1_RGB,      GL_SOURCE2_RGB,    GL_SOURCE0_ALPHA,  GL_SOURCE1_ALPHA,
                                   GL_SOURCE2_ALPHA,    GL_OPERAND0_RGB,   GL_OPERAND1_RGB,   GL_OPERAND2_RGB,
                                   GL_OPERAND0_ALPHA,   GL_OPERAND1_ALPHA, GL_OPERAND2_ALPHA};
static_assert(std::size(kEnvironment) == std::size(GLUnitState{}.environment));

// Material kinds in the order of the second index of material[face][kind]. Shininess is one value
// per face and is handled on its own.
constexpr GLenum kMaterials[] = {GL_AMBIENT, GL_DIFFUSE, GL_SPECULAR, GL_EMISSION};
constexpr GLenum kFaces[] = {GL_FRONT, GL_BACK};

// Shared by every snapshot and not tied to a context. A name keeps its last stamp until it is
// marked changed again.
std::unordered_map<GLint, uint64_t>& stamps()
{
    static std::unordered_map<GLint, uint64_t> table;
    return table;
}

uint64_t& nextStamp()
{
    // Pre-incremented in changed(), so the first stamp handed out is 1. That keeps 0 as "never
    // marked changed", which is what of() returns.
    static uint64_t stamp = 0;
    return stamp;
}

GLint integer(GLenum name)
{
    // Room for a single value only, so any name that returns more than one integer must not be
    // queried through this.
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

GLboolean enabled(GLenum name)
{
    return glIsEnabled(name);
}

void setSwitch(GLenum name, GLboolean on)
{
    if (on)
        glEnable(name);
    else
        glDisable(name);
}

// A size query of 0 means the array has none (normals). Their size is stored as 3 instead.
void readArray(GLClientArray& array, GLenum on, GLenum size, GLenum type, GLenum stride, GLenum buffer, GLenum pointer)
{
    array.enabled = enabled(on);
    array.size = size ? integer(size) : 3;
    array.type = integer(type);
    array.stride = integer(stride);
    array.buffer = integer(buffer);
    void* where = nullptr;
    // When a buffer is bound to the array, this value is an offset into that buffer rather than an
    // address.
    glGetPointerv(pointer, &where);
    array.pointer = where;
}

// Needs both selectors. Without them, only the unit that is current is read and applied, into
// units[0].
bool multitexturing()
{
    const GLExtensions& functions = GLExtensions::instance();
    return functions.activeTextureARB && functions.clientActiveTextureARB;
}

// Sets both the server-side and the client-side active unit. That way the texture switches,
// bindings and environment, and also the coordinate array, all address that unit.
void selectUnit(int unit)
{
    GLExtensions::instance().activeTextureARB(static_cast<GLenum>(GL_TEXTURE0_ARB + unit));
    GLExtensions::instance().clientActiveTextureARB(static_cast<GLenum>(GL_TEXTURE0_ARB + unit));
}

void readUnit(GLUnitState& unit)
{
    unit.enabled2D = enabled(GL_TEXTURE_2D);
    unit.enabledRectangle = enabled(GL_TEXTURE_RECTANGLE_ARB);
    unit.bound2D = integer(GL_TEXTURE_BINDING_2D);
    unit.boundRectangle = integer(GL_TEXTURE_BINDING_RECTANGLE_ARB);
    // Rectangle textures take precedence over 2-D ones when both are on.
    const GLenum target = unit.enabledRectangle ? GL_TEXTURE_RECTANGLE_ARB : GL_TEXTURE_2D;
    const GLint bound = unit.enabledRectangle ? unit.boundRectangle : unit.bound2D;
    // Filters and wraps are read only when a target is on. Otherwise they keep the zeros left by
    // read()'s memset.
    if (unit.enabled2D || unit.enabledRectangle) {
        // The bound texture's stamp, so a later comparison can tell whether its texels changed
        // since this snapshot.
        unit.texels = GLTexelStamps::of(bound);
        glGetTexParameteriv(target, GL_TEXTURE_MIN_FILTER, &unit.minFilter);
        glGetTexParameteriv(target, GL_TEXTURE_MAG_FILTER, &unit.magFilter);
        glGetTexParameteriv(target, GL_TEXTURE_WRAP_S, &unit.wrapS);
        glGetTexParameteriv(target, GL_TEXTURE_WRAP_T, &unit.wrapT);
    }
    // The environment is per unit, not per texture, so it is read even when no target is on.
    for (size_t i = 0; i < std::size(kEnvironment); ++i)
        glGetTexEnviv(GL_TEXTURE_ENV, kEnvironment[i], &unit.environment[i]);
    glGetTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, unit.environmentColour);
    readArray(unit.coordinates, GL_TEXTURE_COORD_ARRAY, GL_TEXTURE_COORD_ARRAY_SIZE, GL_TEXTURE_COORD_ARRAY_TYPE,
              GL_TEXTURE_COORD_ARRAY_STRIDE, GL_TEXTURE_COORD_ARRAY_BUFFER_BINDING, GL_TEXTURE_COORD_ARRAY_POINTER);
}

void applyUnit(const GLUnitState& unit, bool forDraw)
{
    setSwitch(GL_TEXTURE_2D, static_cast<GLboolean>(unit.enabled2D));
    setSwitch(GL_TEXTURE_RECTANGLE_ARB, static_cast<GLboolean>(unit.enabledRectangle));
    // Both targets get their saved bindings back, whether or not they are enabled.
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(unit.bound2D));
    glBindTexture(GL_TEXTURE_RECTANGLE_ARB, static_cast<GLuint>(unit.boundRectangle));
    // Texture parameters belong to the texture object now bound to the chosen target. They are
    // written back only for a draw, and only when a target is on.
    if (forDraw && (unit.enabled2D || unit.enabledRectangle)) {
        const GLenum target = unit.enabledRectangle ? GL_TEXTURE_RECTANGLE_ARB : GL_TEXTURE_2D;
        glTexParameteri(target, GL_TEXTURE_MIN_FILTER, unit.minFilter);
        glTexParameteri(target, GL_TEXTURE_MAG_FILTER, unit.magFilter);
        glTexParameteri(target, GL_TEXTURE_WRAP_S, unit.wrapS);
        glTexParameteri(target, GL_TEXTURE_WRAP_T, unit.wrapT);
    }
    for (size_t i = 0; i < std::size(kEnvironment); ++i)
        glTexEnvi(GL_TEXTURE_ENV, kEnvironment[i], unit.environment[i]);
    glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, unit.environmentColour);
    // Only the switch of the coordinate array is set here. Its pointer is restored in apply() when
    // forDraw is false.
    setSwitch(GL_TEXTURE_COORD_ARRAY, static_cast<GLboolean>(unit.coordinates.enabled));
}

void readLights(GLStateSnapshot& state)
{
    for (int i = 0; i < GLStateSnapshot::kLights; ++i) {
        const auto id = static_cast<GLenum>(GL_LIGHT0 + i);
        state.lightOn[i] = enabled(id);
        GLLightState& light = state.lights[i];
        glGetLightfv(id, GL_AMBIENT, light.ambient);
        glGetLightfv(id, GL_DIFFUSE, light.diffuse);
        glGetLightfv(id, GL_SPECULAR, light.specular);
        glGetLightfv(id, GL_POSITION, light.position);
        glGetLightfv(id, GL_SPOT_DIRECTION, light.spotDirection);
        // spot[0] holds the exponent and spot[1] the cutoff. attenuation[] holds the constant,
        // linear and quadratic factors, in that order.
        glGetLightfv(id, GL_SPOT_EXPONENT, &light.spot[0]);
        glGetLightfv(id, GL_SPOT_CUTOFF, &light.spot[1]);
        glGetLightfv(id, GL_CONSTANT_ATTENUATION, &light.attenuation[0]);
        glGetLightfv(id, GL_LINEAR_ATTENUATION, &light.attenuation[1]);
        glGetLightfv(id, GL_QUADRATIC_ATTENUATION, &light.attenuation[2]);
    }
    glGetFloatv(GL_LIGHT_MODEL_AMBIENT, state.lightModelAmbient);
    glGetIntegerv(GL_LIGHT_MODEL_TWO_SIDE, &state.lightModelTwoSide);
    for (int face = 0; face < 2; ++face) {
        for (int kind = 0; kind < 4; ++kind)
            glGetMaterialfv(kFaces[face], kMaterials[kind], state.material[face][kind]);
        glGetMaterialfv(kFaces[face], GL_SHININESS, &state.shininess[face]);
    }
    // Index 0 is the face and index 1 the parameter that follows the colour. glColorMaterial
    // restores them at the end of applyLights.
    state.colourMaterial[0] = integer(GL_COLOR_MATERIAL_FACE);
    state.colourMaterial[1] = integer(GL_COLOR_MATERIAL_PARAMETER);
}

// Light positions and directions were read in eye space: they go back with no model-view matrix.
void applyLights(const GLStateSnapshot& state)
{
    // apply() calls this before loading the saved model-view matrix, so the identity here is
    // replaced afterwards. Calling it after the matrices would leave the identity in place.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    for (int i = 0; i < GLStateSnapshot::kLights; ++i) {
        const auto id = static_cast<GLenum>(GL_LIGHT0 + i);
        setSwitch(id, state.lightOn[i]);
        const GLLightState& light = state.lights[i];
        glLightfv(id, GL_AMBIENT, light.ambient);
        glLightfv(id, GL_DIFFUSE, light.diffuse);
        glLightfv(id, GL_SPECULAR, light.specular);
        glLightfv(id, GL_POSITION, light.position);
        glLightfv(id, GL_SPOT_DIRECTION, light.spotDirection);
        glLightf(id, GL_SPOT_EXPONENT, light.spot[0]);
        glLightf(id, GL_SPOT_CUTOFF, light.spot[1]);
        glLightf(id, GL_CONSTANT_ATTENUATION, light.attenuation[0]);
        glLightf(id, GL_LINEAR_ATTENUATION, light.attenuation[1]);
        glLightf(id, GL_QUADRATIC_ATTENUATION, light.attenuation[2]);
    }
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, state.lightModelAmbient);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, state.lightModelTwoSide);
    // With colour tracking on, a material parameter would follow the colour instead.
    glDisable(GL_COLOR_MATERIAL);
    for (int face = 0; face < 2; ++face) {
        for (int kind = 0; kind < 4; ++kind)
            glMaterialfv(kFaces[face], kMaterials[kind], state.material[face][kind]);
        glMaterialf(kFaces[face], GL_SHININESS, state.shininess[face]);
    }
    // Only the face and parameter are set here. The GL_COLOR_MATERIAL switch itself comes back
    // through kSwitches, which apply() sets after the lights.
    glColorMaterial(static_cast<GLenum>(state.colourMaterial[0]), static_cast<GLenum>(state.colourMaterial[1]));
}

} // namespace

uint64_t GLTexelStamps::of(GLint name)
{
    const auto found = stamps().find(name);
    // Gives 0 for a name that was never marked changed, without adding it to the table.
    return found == stamps().end() ? 0 : found->second;
}

void GLTexelStamps::changed(GLint name)
{
    // Each call gives a new and larger stamp, even for the same name. operator[] adds names not
    // yet seen.
    stamps()[name] = ++nextStamp();
}

void GLStateSnapshot::read(Lights lights, GLStateSnapshot& state)
{
    // Clears every field, so fields not read stay zero: lights left unread, and filters of units
    // with no target on.
    std::memset(static_cast<void*>(&state), 0, sizeof(state));
    glGetFloatv(GL_MODELVIEW_MATRIX, state.modelView);
    glGetFloatv(GL_PROJECTION_MATRIX, state.projection);
    glGetIntegerv(GL_VIEWPORT, state.viewport);
    glGetIntegerv(GL_SCISSOR_BOX, state.scissor);
    state.matrixMode = integer(GL_MATRIX_MODE);
    state.arrayBuffer = integer(GL_ARRAY_BUFFER_BINDING);
    for (size_t i = 0; i < std::size(kSwitches); ++i)
        state.switches[i] = enabled(kSwitches[i]);
    // Both the colour pair and the alpha pair are read, but apply() writes back only the first
    // two.
    state.blend[0] = integer(GL_BLEND_SRC_RGB);
    state.blend[1] = integer(GL_BLEND_DST_RGB);
    state.blend[2] = integer(GL_BLEND_SRC_ALPHA);
    state.blend[3] = integer(GL_BLEND_DST_ALPHA);
    state.alphaFunction = integer(GL_ALPHA_TEST_FUNC);
    glGetFloatv(GL_ALPHA_TEST_REF, &state.alphaReference);
    state.depthFunction = integer(GL_DEPTH_FUNC);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &state.depthMask);
    glGetBooleanv(GL_COLOR_WRITEMASK, state.colourMask);
    state.cullFace = integer(GL_CULL_FACE_MODE);
    state.frontFace = integer(GL_FRONT_FACE);
    state.shadeModel = integer(GL_SHADE_MODEL);
    glGetFloatv(GL_CURRENT_COLOR, state.colour);
    glGetFloatv(GL_CURRENT_NORMAL, state.normal);
    glGetFloatv(GL_COLOR_CLEAR_VALUE, state.clearColour);
    glGetFloatv(GL_DEPTH_CLEAR_VALUE, &state.clearDepth);
    readArray(state.vertices, GL_VERTEX_ARRAY, GL_VERTEX_ARRAY_SIZE, GL_VERTEX_ARRAY_TYPE, GL_VERTEX_ARRAY_STRIDE,
              GL_VERTEX_ARRAY_BUFFER_BINDING, GL_VERTEX_ARRAY_POINTER);
    readArray(state.colours, GL_COLOR_ARRAY, GL_COLOR_ARRAY_SIZE, GL_COLOR_ARRAY_TYPE, GL_COLOR_ARRAY_STRIDE,
              GL_COLOR_ARRAY_BUFFER_BINDING, GL_COLOR_ARRAY_POINTER);
    readArray(state.normals, GL_NORMAL_ARRAY, 0, GL_NORMAL_ARRAY_TYPE, GL_NORMAL_ARRAY_STRIDE,
              GL_NORMAL_ARRAY_BUFFER_BINDING, GL_NORMAL_ARRAY_POINTER);
    // Visits each unit, then puts back the selection found. That way read() leaves the active
    // units as they were.
    if (multitexturing()) {
        state.activeUnit = integer(GL_ACTIVE_TEXTURE_ARB);
        state.clientActiveUnit = integer(GL_CLIENT_ACTIVE_TEXTURE_ARB);
        for (int unit = 0; unit < kUnits; ++unit) {
            selectUnit(unit);
            readUnit(state.units[unit]);
        }
        GLExtensions::instance().activeTextureARB(static_cast<GLenum>(state.activeUnit));
        GLExtensions::instance().clientActiveTextureARB(static_cast<GLenum>(state.clientActiveUnit));
    } else {
        readUnit(state.units[0]);
    }
    // With any other choice and lit() false, the light fields stay zero from the memset.
    if (lights == Lights::Always || state.lit())
        readLights(state);
}

// Both boxes are x, y, width and height, as glScissor takes them. For example, clip {10,10,100,50}
// with scissor {50,0,200,40} gives x1=50, y1=10, x2=min(110,250)=110 and y2=min(60,40)=40, so the
// box becomes {50,10,60,30}.
void GLStateSnapshot::clipScissor(const GLint* clip) const
{
    GLint box[4] = {clip[0], clip[1], clip[2], clip[3]};
    if (scissored()) {
        const GLint x1 = std::max(box[0], scissor[0]), y1 = std::max(box[1], scissor[1]);
        const GLint x2 = std::min(box[0] + box[2], scissor[0] + scissor[2]);
        const GLint y2 = std::min(box[1] + box[3], scissor[1] + scissor[3]);
        box[0] = x1;
        box[1] = y1;
        // Boxes that do not overlap give a width or height of 0 rather than a negative one.
        box[2] = std::max(0, x2 - x1);
        box[3] = std::max(0, y2 - y1);
    }
    // The test is turned on whatever the saved switch was, so the clip always applies.
    glEnable(GL_SCISSOR_TEST);
    glScissor(box[0], box[1], box[2], box[3]);
}

void GLStateSnapshot::apply(bool forDraw, const GLint* clip) const
{
    // Goes first: applyLights loads the identity into the model-view matrix, and the saved matrix
    // is loaded just below.
    if (!forDraw || lit())
        applyLights(*this);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(projection);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(modelView);
    // The saved mode goes back last, because the two loads above leave GL_MODELVIEW selected.
    glMatrixMode(static_cast<GLenum>(matrixMode));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    // The scissor switch is set here with the others. clipScissor then turns it on again when a
    // clip is given.
    for (size_t i = 0; i < std::size(kSwitches); ++i)
        setSwitch(kSwitches[i], switches[i]);
    if (clip) {
        clipScissor(clip);
    } else {
        // Without a clip, the saved box comes back and the saved switch decides whether it
        // applies.
        glScissor(scissor[0], scissor[1], scissor[2], scissor[3]);
    }
    // The back end sets one pair of factors for colour and alpha.
    glBlendFunc(static_cast<GLenum>(blend[0]), static_cast<GLenum>(blend[1]));
    glAlphaFunc(static_cast<GLenum>(alphaFunction), alphaReference);
    glDepthFunc(static_cast<GLenum>(depthFunction));
    glDepthMask(depthMask);
    glColorMask(colourMask[0], colourMask[1], colourMask[2], colourMask[3]);
    glCullFace(static_cast<GLenum>(cullFace));
    glFrontFace(static_cast<GLenum>(frontFace));
    glShadeModel(static_cast<GLenum>(shadeModel));
    glColor4fv(colour);
    glNormal3fv(normal);
    glClearColor(clearColour[0], clearColour[1], clearColour[2], clearColour[3]);
    glClearDepth(clearDepth);
    // Only the switches of the arrays are set. Their pointers are restored below when forDraw is
    // false.
    setSwitch(GL_VERTEX_ARRAY, static_cast<GLboolean>(vertices.enabled));
    setSwitch(GL_COLOR_ARRAY, static_cast<GLboolean>(colours.enabled));
    setSwitch(GL_NORMAL_ARRAY, static_cast<GLboolean>(normals.enabled));
    if (multitexturing()) {
        for (int unit = 0; unit < kUnits; ++unit) {
            selectUnit(unit);
            applyUnit(units[unit], forDraw);
        }
    } else {
        applyUnit(units[0], forDraw);
    }
    if (!forDraw) {
        const GLExtensions& functions = GLExtensions::instance();
        // Binds the array's saved buffer before setting its pointer, since a gl*Pointer call
        // records the buffer bound at that moment.
        const auto point = [&](const GLClientArray& array, auto set) {
            if (functions.bindBufferARB)
                functions.bindBufferARB(GL_ARRAY_BUFFER_ARB, static_cast<GLuint>(array.buffer));
            set(array);
        };
        {
            point(vertices, [](const GLClientArray& a) { glVertexPointer(a.size, static_cast<GLenum>(a.type), a.stride, a.pointer); });
            point(colours, [](const GLClientArray& a) { glColorPointer(a.size, static_cast<GLenum>(a.type), a.stride, a.pointer); });
            point(normals, [](const GLClientArray& a) { glNormalPointer(static_cast<GLenum>(a.type), a.stride, a.pointer); });
            // Each unit's coordinate array is selected through the client-side unit. The saved
            // selection goes back at the end of apply().
            for (int unit = 0; unit < (multitexturing() ? kUnits : 1); ++unit) {
                if (multitexturing())
                    functions.clientActiveTextureARB(static_cast<GLenum>(GL_TEXTURE0_ARB + unit));
                point(units[unit].coordinates, [](const GLClientArray& a) {
                    glTexCoordPointer(a.size, static_cast<GLenum>(a.type), a.stride, a.pointer);
                });
            }
            // The saved array-buffer binding goes back after all the pointers, because point()
            // left the last array's buffer bound.
            if (functions.bindBufferARB)
                functions.bindBufferARB(GL_ARRAY_BUFFER_ARB, static_cast<GLuint>(arrayBuffer));
        }
    }
    // The active units come back last, because selectUnit and the coordinate loop changed them.
    if (multitexturing()) {
        GLExtensions::instance().activeTextureARB(static_cast<GLenum>(activeUnit));
        GLExtensions::instance().clientActiveTextureARB(static_cast<GLenum>(clientActiveUnit));
    }
}
