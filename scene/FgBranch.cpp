/*
 * Drives an endless sway. Adding the branch draws a swing amplitude and starts one rotation and
 * one resize. The finish of each starts the next of its kind, with freshly drawn targets and
 * durations. The pivot is kept in half sizes, and the rotation turns about it rather than about
 * the centre.
 */
#include "scene/FgBranch.h"

#include "app/CrtRandom.h"
#include "app/Ease.h"
#include "scene/ObjectDescription.h"

namespace Zuvo {
namespace {

// A fresh value in [0, 1] at each call.
float Unit()
{
    return static_cast<float>(CrtRand()) / static_cast<float>(kCrtRandMax);
}

float SwingSeconds()
{
    // Each swing or first breath lasts between 0.88 and 1.2 seconds.
    return 0.88f + 0.32f * Unit();
}

// Within a percent of the size it was added with.
float Breath()
{
    return 0.99f + 0.02f * Unit();
}

} // namespace

FgBranch::FgBranch(ZuvoScene* owner, float pivotXHalfSizes, float pivotYHalfSizes) : AnimSprite(owner)
{
    pivotX = pivotXHalfSizes;
    pivotY = pivotYHalfSizes;
    rotateAboutCentre = false;
}

FgBranch* FgBranch::FromDescription(ZuvoScene* owner, const ObjectDescription& description, float pivotXHalfSizes,
                                     float pivotYHalfSizes, float shift)
{
    auto* branch = new FgBranch(owner, pivotXHalfSizes, pivotYHalfSizes);
    branch->Place(description.layer, description.x - shift, description.y - shift, description.width,
                  description.height);
    branch->SetImage(description.image, 0);
    return branch;
}

FgBranch* FgBranch::CreateDescribed(ZuvoScene* owner, std::span<const Row> rows, const std::string& id,
                                    const ObjectDescription& description)
{
    for (const Row& row : rows) {
        if (id == row.id)
            return FromDescription(owner, description, row.pivotXHalfSizes, row.pivotYHalfSizes, 0.0f);
    }
    return nullptr;
}

void FgBranch::OnAddedToScene()
{
    // The amplitude, 0.25 to 0.35, is fixed for the branch's life. The size at the moment the
    // branch is added becomes the base that breathing stays around.
    swingAngle_ = 0.25f + 0.1f * Unit();
    baseWidth_ = width;
    baseHeight_ = height;
    const float angle = swingAngle_ + 0.1f * Unit() - 0.05f;
    RotateTo(angle, SwingSeconds(), EaseSineInOut);
    Breathe(SwingSeconds());
}

void FgBranch::OnRotateFinished()
{
    // A branch standing exactly upright swings to the negative side next.
    const float side = rotation < 0.0f ? 1.0f : -1.0f;
    // Each swing lands within 0.05 of the amplitude, on the side opposite the current rotation;
    // amplitude 0.3 gives 0.25 to 0.35 in size.
    const float angle = side * (swingAngle_ + 0.1f * Unit() - 0.05f);
    RotateTo(angle, SwingSeconds(), EaseSineInOut);
}

void FgBranch::OnResizeFinished()
{
    Breathe(0.8f + 0.4f * Unit());
}

void FgBranch::Breathe(float seconds)
{
    const float targetWidth = baseWidth_ * Breath();
    ResizeTo(seconds, EaseSineInOut, targetWidth, baseHeight_ * Breath());
}

} // namespace Zuvo
