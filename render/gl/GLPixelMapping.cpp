/*
 * Builds the mapping for the next draw by reading the current model-view and projection matrices
 * and viewport back from the context.
 */
#include "render/gl/GLPixelMapping.h"

#include <GL/gl.h>

GLPixelMapping GLPixelMapping::current()
{
    float modelView[16];
    float projection[16];
    GLint viewport[4];
    glGetFloatv(GL_MODELVIEW_MATRIX, modelView);
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    return GLPixelMapping(modelView, projection, viewport);
}
