#pragma once
// Brackets one 3-D drawing between 2-D drawing: holds the projection, the view, the ambient light
// and eight light slots, hands them to the window at the start, draws models with their world
// transforms, and gives the 2-D drawing its view back at the end.

#include "app/KObjectBase.h"
#include "render/KMatrix.h"
#include "render/KWindow.h"

#include <array>

class KModel;

class KStage : public KObjectBase {
public:
    static constexpr int kLightSlots = 8;

    explicit KStage(KWindow* window);

    void SetProjection(const KMatrix4& projection) { projection_ = projection; }
    void SetView(const KMatrix4& view) { view_ = view; }
    // The ambient colour goes to the window at once and again at each start.
    void EnableLighting(float r, float g, float b);
    void DisableLighting();
    // A light for the slot (0 to 7), or null to leave the slot dark.
    void SetLight(int index, const KLight* light);
    bool IsLit() const { return lighting_; }

    // Depth cleared and written, counter-clockwise triangles culled, the transforms, the light and
    // then the stage's projection and view.
    void Begin();
    void DrawModel(float frame, const KMatrix4& world, KModel* model);
    void End();

private:
    struct LightSlot {
        bool enabled = false;
        KLight light{};
    };

    KWindow* window_;
    KMatrix4 projection_;
    KMatrix4 view_;
    bool lighting_ = false;
    float ambient_[3] = {0.0f, 0.0f, 0.0f};
    std::array<LightSlot, kLightSlots> lights_{};
};
