#pragma once
// The tutorial's pointing arrow: a looping vertex animation turned along the line from where it comes
// from to the step's target, its tip stopping a given distance short of the target; it can follow a
// moving object.

#include "hud/tutorial/Tutorial.h"
#include "objects/VertexAnimObj.h"

namespace Zuvo {

class Tutorial::TutorialArrow : public VertexAnimObj {
public:
    static constexpr float kWidth = 139.5f;
    static constexpr float kHeight = 65.25f;

    // Added to the scene on the GUI layer (0: the drawing layers) and layer, playing "arrow" looped,
    // and aimed at once.
    TutorialArrow(ZuvoScene* scene, float tipOffset, int guiLayer, int layer, float fromX, float fromY, float toX,
                  float toY);

    // Turns the arrow along the line and places it so that its tip stops short of the target.
    void Aim();
    // The tweens first; then, with a follow target, the arrow points at where that object is now.
    void UpdateEffects(float frame) override;
    // Null stops following.
    static void SetFollowTarget(TutorialArrow* arrow, BaseGameObj* object);

    float fromX;
    float fromY;
    float toX;
    float toY;
    float tipOffset;
    BaseGameObj* followTarget = nullptr; // not owned
};

} // namespace Zuvo
