/*
 * Passes fixed-function OpenGL state calls through to the device while keeping its own copy of
 * what they set. Other code can then read the scissor, viewport, clear colour, alpha test, four
 * capabilities and the two matrix stacks without querying the device. All of it lives in one
 * function-local static record. reset replaces that record with defaults, plus a viewport and
 * scissor over the whole surface. The record matches the device only while every such call goes
 * through these methods and reset is called whenever the device's state starts over.
 */
#include "render/gl/GLDeviceRecord.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Matrices are column-major as OpenGL keeps them: the entry at row r, column c is at index c * 4 +
// r, so a translation sits in entries 12 to 14.
constexpr GLDeviceRecord::Matrix kIdentityMatrix = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// Each default mirrors OpenGL's starting state, except the viewport and scissor, which are zero
// until reset sets them to the surface.
struct DeviceRecord {
    bool scissorTest = false;
    bool alphaTest = false;
    bool depthTest = false;
    bool lighting = false;
    GLenum alphaFunction = GL_ALWAYS;
    GLfloat alphaReference = 0.0f;
    std::array<GLint, 4> viewport{};
    std::array<GLint, 4> scissor{};
    std::array<GLfloat, 4> clearColour{};
    GLenum mode = GL_MODELVIEW;
    // The top of each stack is its last entry.
    std::vector<GLDeviceRecord::Matrix> modelView{kIdentityMatrix};
    std::vector<GLDeviceRecord::Matrix> projection{kIdentityMatrix};
};

DeviceRecord& deviceRecord()
{
    static DeviceRecord state;
    return state;
}

// Only these four capabilities are recorded. For any other, enable and disable still reach the
// device, but enabled reports false.
bool* recordedFlag(GLenum capability)
{
    DeviceRecord& state = deviceRecord();
    switch (capability) {
    case GL_SCISSOR_TEST:
        return &state.scissorTest;
    case GL_ALPHA_TEST:
        return &state.alphaTest;
    case GL_DEPTH_TEST:
        return &state.depthTest;
    case GL_LIGHTING:
        return &state.lighting;
    default:
        return nullptr;
    }
}

// Every mode but GL_PROJECTION picks the model-view stack.
std::vector<GLDeviceRecord::Matrix>& matrixStack()
{
    DeviceRecord& state = deviceRecord();
    return state.mode == GL_PROJECTION ? state.projection : state.modelView;
}

GLDeviceRecord::Matrix& currentMatrix()
{
    return matrixStack().back();
}

// The current matrix times the given one, as OpenGL multiplies (the given one applies first).
void multiplyCurrentMatrix(const GLDeviceRecord::Matrix& by)
{
    // The copy is needed because product is the same matrix as left. Without it, later sums would
    // read entries this loop has already overwritten.
    const GLDeviceRecord::Matrix left = currentMatrix();
    GLDeviceRecord::Matrix& product = currentMatrix();
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += left[k * 4 + row] * by[column * 4 + k];
            product[column * 4 + row] = sum;
        }
}

} // namespace

void GLDeviceRecord::reset(int surfaceWidth, int surfaceHeight)
{
    // Assigning a fresh record also shrinks both stacks back to a single identity.
    deviceRecord() = DeviceRecord();
    deviceRecord().viewport = {0, 0, surfaceWidth, surfaceHeight};
    deviceRecord().scissor = {0, 0, surfaceWidth, surfaceHeight};
}

void GLDeviceRecord::enable(GLenum capability)
{
    glEnable(capability);
    if (bool* flag = recordedFlag(capability))
        *flag = true;
}

void GLDeviceRecord::disable(GLenum capability)
{
    glDisable(capability);
    if (bool* flag = recordedFlag(capability))
        *flag = false;
}

bool GLDeviceRecord::enabled(GLenum capability)
{
    const bool* flag = recordedFlag(capability);
    return flag && *flag;
}

void GLDeviceRecord::alphaFunc(GLenum function, GLfloat reference)
{
    glAlphaFunc(function, reference);
    deviceRecord().alphaFunction = function;
    deviceRecord().alphaReference = reference;
}

GLenum GLDeviceRecord::alphaFunction()
{
    return deviceRecord().alphaFunction;
}

GLfloat GLDeviceRecord::alphaReference()
{
    return deviceRecord().alphaReference;
}

void GLDeviceRecord::viewport(GLint x, GLint y, GLsizei width, GLsizei height)
{
    glViewport(x, y, width, height);
    deviceRecord().viewport = {x, y, width, height};
}

void GLDeviceRecord::scissor(GLint x, GLint y, GLsizei width, GLsizei height)
{
    glScissor(x, y, width, height);
    deviceRecord().scissor = {x, y, width, height};
}

const std::array<GLint, 4>& GLDeviceRecord::viewportBox()
{
    return deviceRecord().viewport;
}

const std::array<GLint, 4>& GLDeviceRecord::scissorBox()
{
    return deviceRecord().scissor;
}

bool GLDeviceRecord::scissorHolds(const PixelBox& box)
{
    if (!deviceRecord().scissorTest)
        return true;
    const std::array<GLint, 4>& s = deviceRecord().scissor;
    // The scissor's x, y, width and height become corners. Example: {10, 10, 100, 50} gives 10,10
    // to 110,60, so a box from 20,20 to 30,30 is unchanged by the intersection and is held.
    return box.intersection({s[0], s[1], s[0] + s[2], s[1] + s[3]}) == box;
}

void GLDeviceRecord::clearColor(GLfloat r, GLfloat g, GLfloat b, GLfloat a)
{
    glClearColor(r, g, b, a);
    // OpenGL clamps the colour it keeps.
    const auto clamped = [](GLfloat value) { return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value); };
    deviceRecord().clearColour = {clamped(r), clamped(g), clamped(b), clamped(a)};
}

const std::array<GLfloat, 4>& GLDeviceRecord::clearColour()
{
    return deviceRecord().clearColour;
}

void GLDeviceRecord::matrixMode(GLenum mode)
{
    glMatrixMode(mode);
    deviceRecord().mode = mode;
}

void GLDeviceRecord::loadIdentity()
{
    glLoadIdentity();
    currentMatrix() = kIdentityMatrix;
}

void GLDeviceRecord::loadMatrix(const GLfloat* matrix)
{
    glLoadMatrixf(matrix);
    // Reads 16 floats, column-major, the same layout glLoadMatrixf takes.
    std::copy(matrix, matrix + 16, currentMatrix().begin());
}

void GLDeviceRecord::multMatrix(const GLfloat* matrix)
{
    glMultMatrixf(matrix);
    Matrix by;
    std::copy(matrix, matrix + 16, by.begin());
    multiplyCurrentMatrix(by);
}

void GLDeviceRecord::ortho(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble zNear, GLdouble zFar)
{
    glOrtho(left, right, bottom, top, zNear, zFar);
    // Example: ortho(0, 800, 0, 600, -1, 1) gives by[0] = 0.0025, by[5] = 2/600, by[10] = -1,
    // by[12] = -1, by[13] = -1 and by[14] = 0. This maps 0..800 by 0..600 onto -1..1.
    Matrix by = kIdentityMatrix;
    by[0] = static_cast<float>(2.0 / (right - left));
    by[5] = static_cast<float>(2.0 / (top - bottom));
    by[10] = static_cast<float>(-2.0 / (zFar - zNear));
    by[12] = static_cast<float>(-(right + left) / (right - left));
    by[13] = static_cast<float>(-(top + bottom) / (top - bottom));
    by[14] = static_cast<float>(-(zFar + zNear) / (zFar - zNear));
    multiplyCurrentMatrix(by);
}

void GLDeviceRecord::translate(GLfloat x, GLfloat y, GLfloat z)
{
    glTranslatef(x, y, z);
    Matrix by = kIdentityMatrix;
    by[12] = x;
    by[13] = y;
    by[14] = z;
    multiplyCurrentMatrix(by);
}

void GLDeviceRecord::rotate(GLfloat degrees, GLfloat x, GLfloat y, GLfloat z)
{
    glRotatef(degrees, x, y, z);
    // A zero-length axis leaves the recorded matrix unchanged.
    const double length = std::sqrt(double(x) * x + double(y) * y + double(z) * z);
    if (length == 0.0)
        return;
    const double ux = x / length;
    const double uy = y / length;
    const double uz = z / length;
    // The axis-angle rotation, written column by column. Example: 90 degrees about z gives c = 0,
    // s = 1, t = 1, so by[1] = 1 and by[4] = -1: x turns into y, and y into minus x.
    const double radians = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    const double t = 1.0 - c;
    const Matrix by = {static_cast<float>(t * ux * ux + c), static_cast<float>(t * ux * uy + s * uz),
        static_cast<float>(t * ux * uz - s * uy), 0.0f, static_cast<float>(t * ux * uy - s * uz),
        static_cast<float>(t * uy * uy + c), static_cast<float>(t * uy * uz + s * ux), 0.0f,
        static_cast<float>(t * ux * uz + s * uy), static_cast<float>(t * uy * uz - s * ux),
        static_cast<float>(t * uz * uz + c), 0.0f, 0.0f, 0.0f, 0.0f, 1.0f};
    multiplyCurrentMatrix(by);
}

void GLDeviceRecord::scale(GLfloat x, GLfloat y, GLfloat z)
{
    glScalef(x, y, z);
    Matrix by = kIdentityMatrix;
    by[0] = x;
    by[5] = y;
    by[10] = z;
    multiplyCurrentMatrix(by);
}

void GLDeviceRecord::pushMatrix()
{
    glPushMatrix();
    // The new top starts as a copy of the old one. The two stay equal until the next change, and
    // popMatrix then brings the old one back.
    matrixStack().push_back(currentMatrix());
}

void GLDeviceRecord::popMatrix()
{
    glPopMatrix();
    // OpenGL leaves a stack of one entry as it is (a stack underflow).
    if (matrixStack().size() > 1)
        matrixStack().pop_back();
}

const GLDeviceRecord::Matrix& GLDeviceRecord::modelView()
{
    return deviceRecord().modelView.back();
}

const GLDeviceRecord::Matrix& GLDeviceRecord::projection()
{
    return deviceRecord().projection.back();
}

PixelMapping GLDeviceRecord::mapping()
{
    const DeviceRecord& state = deviceRecord();
    // PixelMapping is given the tops of both stacks and the recorded viewport. Its result follows
    // the record, not the device.
    return PixelMapping(state.modelView.back().data(), state.projection.back().data(), state.viewport.data());
}
