/*
 * Keeps the stage's matrices, ambient colour and light slots between frames and hands them to the
 * window again on each Begin. Calls run Begin, any number of DrawModel, then End. Every call does
 * nothing when the stage has no window.
 */
#include "objects/KStage.h"

#include "objects/KModel.h"

namespace {

constexpr KMatrix4 kIdentity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// The slot numbers the window's setTransform takes for each matrix.
enum TransformKind { kProjection = 0, kView = 1, kWorld = 2 };

} // namespace

KStage::KStage(KWindow* window) : window_(window), projection_(kIdentity), view_(kIdentity) {}

void KStage::EnableLighting(float r, float g, float b)
{
    ambient_[0] = r;
    ambient_[1] = g;
    ambient_[2] = b;
    lighting_ = true;
    if (window_)
        window_->enableLighting(r, g, b, 0.0f);
}

void KStage::DisableLighting()
{
    // The window is not told here; the next Begin simply skips enableLighting.
    ambient_[0] = ambient_[1] = ambient_[2] = 0.0f;
    lighting_ = false;
}

void KStage::SetLight(int index, const KLight* light)
{
    // An index outside the slots is ignored.
    if (index < 0 || index >= kLightSlots)
        return;
    LightSlot& slot = lights_[static_cast<size_t>(index)];
    slot.enabled = light != nullptr;
    if (light)
        slot.light = *light;
}

void KStage::Begin()
{
    if (!window_)
        return;
    window_->begin3D(true, true, KModel::kCullCounterClockwise);
    // All three transforms are identity while the ambient colour and lights are handed over. The
    // stage's own projection and view follow only afterwards.
    window_->setTransform(kWorld, kIdentity.data());
    window_->setTransform(kView, kIdentity.data());
    window_->setTransform(kProjection, kIdentity.data());
    if (lighting_)
        window_->enableLighting(ambient_[0], ambient_[1], ambient_[2], 0.0f);
    for (int index = 0; index < kLightSlots; ++index)
        if (lights_[static_cast<size_t>(index)].enabled)
            window_->setLight(index, &lights_[static_cast<size_t>(index)].light);
    window_->setTransform(kProjection, projection_.data());
    window_->setTransform(kView, view_.data());
}

void KStage::DrawModel(float frame, const KMatrix4& world, KModel* model)
{
    if (!window_ || !model)
        return;
    // Each model's world matrix replaces the previous one, so models do not inherit each other's
    // placement.
    window_->setTransform(kWorld, world.data());
    model->Draw(window_, frame);
}

void KStage::End()
{
    if (!window_)
        return;
    window_->end3D();
    window_->setWorldView(0.0f, 0.0f, 0.0f, 1.0f, false);
}
