/*
 * Maps each Direct3D format the layers support to the OpenGL internal format, client format, type
 * and byte size used to upload and read it. Pitch, bit depth and stencil checks are derived from
 * that mapping. GLFormatOf is the table the others build on; a format it does not know yields all
 * zeros, so its pitch comes out 0.
 */
#include "platform/d3d/GLFormats.h"

#include <GL/glext.h>

namespace platform::d3d {

GLFormat GLFormatOf(D3DFORMAT format)
{
    switch (format) {
    case D3DFMT_A8R8G8B8:
        return {GL_RGBA8, GL_BGRA, GL_UNSIGNED_BYTE, 4};
    case D3DFMT_X8R8G8B8:
        return {GL_RGB8, GL_BGRA, GL_UNSIGNED_BYTE, 4};
    case D3DFMT_R8G8B8:
        return {GL_RGB8, GL_BGR, GL_UNSIGNED_BYTE, 3};
    case D3DFMT_R5G6B5:
        // Packed 5_6_5 with GL_RGB puts red in the high bits, the same order as R5G6B5, so no BGRA
        // swap is needed.
        return {GL_RGB8, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 2};
    case D3DFMT_X1R5G5B5:
        return {GL_RGB8, GL_BGRA, GL_UNSIGNED_SHORT_1_5_5_5_REV, 2};
    case D3DFMT_A1R5G5B5:
        return {GL_RGBA8, GL_BGRA, GL_UNSIGNED_SHORT_1_5_5_5_REV, 2};
    case D3DFMT_A4R4G4B4:
        return {GL_RGBA8, GL_BGRA, GL_UNSIGNED_SHORT_4_4_4_4_REV, 2};
    case D3DFMT_D16:
        return {GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, 2};
    case D3DFMT_D24X8:
        return {GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, 4};
    case D3DFMT_D32:
        return {GL_DEPTH_COMPONENT32, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, 4};
    // All three are stored as 24-bit depth with 8-bit stencil at 4 bytes per pixel, so D15S1 is
    // widened.
    case D3DFMT_D15S1:
    case D3DFMT_D24S8:
    case D3DFMT_D24X4S4:
        return {GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8, 4};
    default:
        return {};
    }
}

int PitchOf(D3DFORMAT format, int width)
{
    // Rounds up to a multiple of four to match the unpack alignment of 4 that surfaces and
    // textures set: R8G8B8 at width 5 is 15 bytes, padded to 16.
    return (GLFormatOf(format).bytesPerPixel * width + 3) & ~3;
}

// Counts Direct3D bits per pixel, not OpenGL storage: D15S1 gives 15 here although it is stored in
// 4 bytes.
int FormatBits(D3DFORMAT format)
{
    switch (format) {
    case D3DFMT_A8R8G8B8:
    case D3DFMT_X8R8G8B8:
    case D3DFMT_D32:
        return 32;
    case D3DFMT_R8G8B8:
    case D3DFMT_D24X8:
    case D3DFMT_D24S8:
    case D3DFMT_D24X4S4:
        return 24;
    case D3DFMT_R5G6B5:
    case D3DFMT_X1R5G5B5:
    case D3DFMT_A1R5G5B5:
    case D3DFMT_A4R4G4B4:
    case D3DFMT_D16:
        return 16;
    case D3DFMT_D15S1:
        return 15;
    default:
        return 0;
    }
}

bool IsDepthFormat(D3DFORMAT format)
{
    return format >= D3DFMT_D16 && format <= D3DFMT_D24X4S4;
}

bool HasStencil(D3DFORMAT format)
{
    return format == D3DFMT_D15S1 || format == D3DFMT_D24S8 || format == D3DFMT_D24X4S4;
}

} // namespace platform::d3d
