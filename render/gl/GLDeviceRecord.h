#pragma once
// What the OpenGL back end put in place on its context, kept as it set it: the matrices, the
// viewport, the scissor box, the clear colour and the capabilities its drawing decisions look at.
// Every such change of the back end goes through here (the call to OpenGL and the note of it), so
// that no draw has to ask the driver for state the game set itself, which on a graphics processor
// can wait for all the drawing before it. The record starts as OpenGL's initial state when a
// context is made (reset).

#include "render/PixelMapping.h"

#include <GL/gl.h>

#include <array>

class GLDeviceRecord {
public:
    using Matrix = std::array<float, 16>; // column-major, as OpenGL keeps it

    // A context of this surface size was just made current: OpenGL's initial state.
    static void reset(int surfaceWidth, int surfaceHeight);

    // GL_SCISSOR_TEST, GL_ALPHA_TEST, GL_DEPTH_TEST and GL_LIGHTING are followed; any other
    // capability goes to the device unrecorded and reads as off.
    static void enable(GLenum capability);
    static void disable(GLenum capability);
    static bool enabled(GLenum capability);

    static void alphaFunc(GLenum function, GLfloat reference);
    static GLenum alphaFunction();
    static GLfloat alphaReference();

    static void viewport(GLint x, GLint y, GLsizei width, GLsizei height);
    static void scissor(GLint x, GLint y, GLsizei width, GLsizei height);
    static const std::array<GLint, 4>& viewportBox();
    static const std::array<GLint, 4>& scissorBox();
    // The pixels a draw may touch for the scissor test: the whole surface while it is off.
    static bool scissorHolds(const PixelBox& box);

    static void clearColor(GLfloat r, GLfloat g, GLfloat b, GLfloat a);
    static const std::array<GLfloat, 4>& clearColour();

    // The matrix calls of the same names, on the matrix of the current mode (GL_MODELVIEW or
    // GL_PROJECTION; the texture matrix is never set).
    static void matrixMode(GLenum mode);
    static void loadIdentity();
    static void loadMatrix(const GLfloat* matrix);
    static void multMatrix(const GLfloat* matrix);
    static void ortho(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble zNear, GLdouble zFar);
    static void translate(GLfloat x, GLfloat y, GLfloat z);
    static void rotate(GLfloat degrees, GLfloat x, GLfloat y, GLfloat z);
    static void scale(GLfloat x, GLfloat y, GLfloat z);
    static void pushMatrix();
    static void popMatrix();
    static const Matrix& modelView();
    static const Matrix& projection();

    // Where the next draw's positions land on the surface's pixels.
    static PixelMapping mapping();
};
