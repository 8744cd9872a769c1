/*
 * Applies a binding through the GLDrawState cache and gives the divisors that turn texel
 * coordinates into the texture's own. A flat binding unbinds the texture and sends its one texel,
 * tinted, as the colour instead.
 */
#include "render/gl/GLTexturedBinding.h"

void GLTexturedBinding::apply() const
{
    if (flat)
        GLDrawState::unbindTexture();
    else
        GLDrawState::bindTexture(*texture, filter, wrap, atTexelCentres);
    if (blended)
        GLDrawState::enableBlending(source, destination);
    else
        GLDrawState::disableBlending();
    if (flat) {
        const auto channel = [this](int index) {
            // Byte index of the packed texel (red lowest), scaled to 0..1 and tinted by the
            // binding's colour; byte 0x80 with colour 0.5 gives about 0.251.
            return static_cast<float>((flatTexel >> (8 * index)) & 0xffu) / 255.0f * colour[index];
        };
        GLDrawState::setColour(channel(0), channel(1), channel(2), channel(3));
        return;
    }
    if (white)
        GLDrawState::resetColour();
    else
        GLDrawState::setColour(colour[0], colour[1], colour[2], colour[3]);
    GLDrawState::setTexelsReplaceColour(white && !GLDrawState::lighting());
}

float GLTexturedBinding::scaleU() const
{
    return texture->target == GL_TEXTURE_2D ? texture->width : 1.0f;
}

float GLTexturedBinding::scaleV() const
{
    return texture->target == GL_TEXTURE_2D ? texture->height : 1.0f;
}
