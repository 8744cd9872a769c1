/*
 * Keeps an outside picture, its wrap and an opacity per frame, and draws the chosen frame of the
 * model through KModel::DrawFrame with them.
 */
#include "objects/KModel_ext.h"

void KModel_ext::SetTexture(KGraphic* texture, int wrap)
{
    texture_ = texture;
    textureWrap_ = wrap;
}

void KModel_ext::SetAlphas(const float* alphas, int count)
{
    // A null pointer or a count of zero or less leaves the list empty, so every frame draws
    // opaque.
    alphas_.assign(alphas, alphas + (alphas && count > 0 ? count : 0));
}

void KModel_ext::Draw(KWindow* window, float frame)
{
    // Without a picture the frame is skipped.
    if (!texture_)
        return;
    const int frameIndex = FrameIndex(frame);
    // A frame without an opacity of its own is opaque.
    const float frameAlpha = static_cast<size_t>(frameIndex) < alphas_.size() ? alphas_[static_cast<size_t>(frameIndex)] : 1.0f;
    DrawFrame(window, frameIndex, {texture_, alphaMultiplier_ * frameAlpha, cullMode_, textureWrap_});
}
