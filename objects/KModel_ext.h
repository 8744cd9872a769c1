#pragma once
// The mesh of a vertex animation: a KModel drawn with one picture from outside, an opacity per
// frame times an overall opacity, and a cull mode that a mirrored object turns around.

#include "objects/KModel.h"

#include <vector>

class KModel_ext : public KModel {
public:
    // Nothing is drawn without a picture; the model does not own it.
    void SetTexture(KGraphic* texture, int wrap);
    void SetCullMode(int mode) { cullMode_ = mode; }
    void SetAlphaMultiplier(float multiplier) { alphaMultiplier_ = multiplier; }
    // A copy of count opacities, one per frame.
    void SetAlphas(const float* alphas, int count);

    KGraphic* GetTexture() const { return texture_; }
    int GetTextureWrap() const { return textureWrap_; }
    int GetCullMode() const { return cullMode_; }
    float GetAlphaMultiplier() const { return alphaMultiplier_; }
    const std::vector<float>& GetAlphas() const { return alphas_; }

    void Draw(KWindow* window, float frame) override;

private:
    KGraphic* texture_ = nullptr;
    float alphaMultiplier_ = 1.0f;
    int cullMode_ = kCullCounterClockwise;
    int textureWrap_ = 0;
    std::vector<float> alphas_;
};
