#pragma once
// Everything a textured draw of an OpenGL picture sets before it draws: the texture with its filter
// and wrap, blending on or off with its factors, and the constant colour. Held back draws keep the
// binding they were made with, so that a picture changed afterwards does not change them.

#include "render/gl/GLDrawState.h"

#include <cstdint>

struct GLTexturedBinding {
    GLTexture* texture = nullptr;
    // The stamp of the texels the texture held when the draw was made, new at every upload of its
    // picture; 0 for texels that may change without one (a render target's).
    uint64_t contents = 0;
    GLint filter = GL_NEAREST;
    GLint wrap = GL_CLAMP_TO_EDGE;
    bool blended = false;
    // Every sample falls on a texel's centre: a linear filter reads what the nearest one does.
    bool atTexelCentres = false;
    // Every sample is opaque: the alpha test could discard none.
    bool opaqueSamples = false;
    // Every sample reads one value and nothing else colours the texels: drawn as that colour (red
    // in the lowest byte), without sampling.
    bool flat = false;
    uint32_t flatTexel = 0;
    GLenum source = GL_SRC_ALPHA;
    GLenum destination = GL_ONE_MINUS_SRC_ALPHA;
    // Drawn only within this box of surface pixels, where not empty (GLClipBox).
    PixelBox clip{};
    // White leaves the GL colour at rest rather than setting it.
    bool white = true;
    float colour[4] = {1.0f, 1.0f, 1.0f, 1.0f};

    bool operator==(const GLTexturedBinding&) const = default;

    // Binds the texture, sets blending and the colour, through the drawing-state cache; a white
    // colour lets the texels stand alone while nothing lights the vertices.
    void apply() const;
    // What texel coordinates are divided by for this texture: its size for a 2-D texture, 1 for a
    // rectangle texture addressed in texels.
    float scaleU() const;
    float scaleV() const;
};
