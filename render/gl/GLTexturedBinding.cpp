#include "render/gl/GLTexturedBinding.h"

void GLTexturedBinding::apply() const
{
    GLDrawState::bindTexture(*texture, filter, wrap, atTexelCentres);
    if (blended)
        GLDrawState::enableBlending(source, destination);
    else
        GLDrawState::disableBlending();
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
