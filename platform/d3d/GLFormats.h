#pragma once
// How each Direct3D pixel format of our layers is stored and moved in OpenGL: the internal format
// of the texture or renderbuffer that holds it, and the format and type that describe its texels in
// memory, so that locked bytes go to the device and back without a conversion of our own.

#include "platform/d3d/D3DTypes.h"

#include <GL/gl.h>

namespace platform::d3d {

struct GLFormat {
    GLenum internalFormat = 0;
    GLenum format = 0;
    GLenum type = 0;
    int bytesPerPixel = 0;
};

// Colour formats and depth formats; internalFormat 0 for a format the layers do not know.
GLFormat GLFormatOf(D3DFORMAT format);
// Rows of locked memory are padded to a multiple of four bytes.
int PitchOf(D3DFORMAT format, int width);

} // namespace platform::d3d
