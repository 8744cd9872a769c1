/*
 * Builds the arrow and points it from its from point to its to point; while a follow target is
 * set, every effects update aims it again at that object.
 */
#include "hud/tutorial/TutorialArrow.h"

#include "objects/VectorMath.h"
#include "scene/ZuvoScene.h"

#include <cmath>
#include <numbers>

namespace Zuvo {
namespace {

constexpr char16_t kAnimation[] = u"arrow";

} // namespace

Tutorial::TutorialArrow::TutorialArrow(ZuvoScene* scene, float tipOffset, int guiLayer, int layer, float fromX,
                                       float fromY, float toX, float toY)
    : VertexAnimObj(scene), fromX(fromX), fromY(fromY), toX(toX), toY(toY), tipOffset(tipOffset)
{
    AddToScene(guiLayer);
    SetLayer(layer);
    looped = true;
    PlayAnimation(kAnimation, 0.0f);
    SetSize(kWidth, kHeight);
    SetAlpha(255);
    Aim();
}

void Tutorial::TutorialArrow::Aim()
{
    // Coinciding points give no direction: the arrow then stands upright on the point.
    const FPoint d = NormalizeVector({toX - fromX, toY - fromY});
    // The acos of the unit x gives 0 to 180 degrees and the y comparison picks the sign: (0,0) to
    // (0,10) gives 90, (0,10) to (0,0) gives -90.
    float degrees = std::acos(d.x) * 180.0f / std::numbers::pi_v<float>;
    if (fromY > toY)
        degrees = -degrees;
    SetRotation(degrees);
    // The centre sits this far back along the line, so the tip, half a width ahead of it, stops
    // tipOffset short; a tipOffset of 10 gives 79.75.
    const float back = tipOffset + width / 2.0f;
    SetPos(toX - d.x * back, toY - d.y * back);
}

void Tutorial::TutorialArrow::UpdateEffects(float frame)
{
    VertexAnimObj::UpdateEffects(frame);
    if (!followTarget)
        return;
    // Only the target point moves; the from point stays as given.
    toX = followTarget->x;
    toY = followTarget->y;
    Aim();
}

void Tutorial::TutorialArrow::SetFollowTarget(TutorialArrow* arrow, BaseGameObj* object)
{
    arrow->followTarget = object;
}

} // namespace Zuvo
