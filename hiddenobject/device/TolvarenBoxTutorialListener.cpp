/*
 * Runs the box's tutorial pour step and exit step. When either step is shown, it lays out the
 * step's text and arrows through pieces_, moves the objects the step points at onto other layers,
 * and marks the owner busy. When either step closes, it undoes those changes and disables the
 * step. Both callbacks ignore every other step number, and a close assumes the matching show
 * already changed the layers and the catcher.
 */
#include "hiddenobject/device/TolvarenBoxTutorialListener.h"

#include "app/ProfileVariables.h"
#include "scene/DreamInteractiveObjExt.h"
#include "scene/MotionCatcher.h"
#include "scene/MotionCatcherTeleport.h"

namespace Zuvo {
namespace {

constexpr int kExitGuiLayer = 1;
constexpr float kExitTextX = 640.0f;
constexpr float kExitTextY = 300.0f;
constexpr float kExitArrowRise = 165.0f;

} // namespace

// The owner goes to the base and is also kept here as a TolvarenBox, for the box-specific calls
// below.
TolvarenBox::TutorialListener::TutorialListener(TolvarenBox* owner) : TutorialListenerObj(owner), owner_(owner) {}

// The text argument is unused; each step names its own text key in the Show call.
void TolvarenBox::TutorialListener::OnStepShown(int step, std::string)
{
    if (step == kPourStep)
        ShowPourStep();
    else if (step == kExitStep)
        ShowExitStep();
}

void TolvarenBox::TutorialListener::ShowPourStep()
{
    // OnStepClosed puts the bottles back on kBottleLayer.
    MoveBottlesTo(kRaisedBottleLayer);
    // The first arrow starts at the text box's own point (855.53, 412); both arrows are given as
    // start and end points.
    pieces_.Show(owner_,
                 {kPourStep, 0, 1, 855.53f, 412.0f, 0, 1, u"TT_TUTORIAL_CLICK_USE_BUTTLE",
                  {{855.53f, 412.0f, 413.18f, 444.0f, 0, 1}, {812.24f, 153.0f, 604.24f, 160.0f, 0, 1}}},
                 nullptr, nullptr);
    // Stays set until OnStepClosed clears it.
    owner_->SetTutorialBusy(true);
}

void TolvarenBox::TutorialListener::ShowExitStep()
{
    const MotionCatcherTeleport* exit = owner_->GetExit();
    // With no exit the arrow is aimed from y 0. With an exit at y 500, the arrow runs from (640,
    // 300) to (640, 335), since 500 - 165 = 335.
    const float exitY = exit ? exit->y : 0.0f;
    pieces_.Show(owner_,
                 {kExitStep, kHudLayer, 1, kExitTextX, kExitTextY, kHudLayer, 1, u"TT_TUTORIAL_PERFUME_BOX_EXIT",
                  {{kExitTextX, kExitTextY, kExitTextX, exitY - kExitArrowRise, kHudLayer, 1}}},
                 nullptr, nullptr);
    // OnStepClosed resets this to 0.
    owner_->SetGuiLayerCount(1);
    // Without a kFakeExit catcher only the pieces show. With no exit, the catcher keeps its own
    // position and size.
    if (MotionCatcher* fakeExit = owner_->FindMotionCatcher(kFakeExit)) {
        owner_->EnableCatcher(kFakeExit);
        if (exit) {
            fakeExit->SetPos(exit->x, exit->y);
            fakeExit->SetSize(exit->width, exit->height);
        }
        // Taking it out of render and adding it back puts the catcher on kExitGuiLayer rather than
        // its earlier layer.
        owner_->RemoveFromRender(fakeExit);
        owner_->AddToRender(fakeExit, kExitGuiLayer);
    }
    owner_->SetTutorialBusy(true);
}

void TolvarenBox::TutorialListener::OnStepClosed(int step)
{
    // Steps other than the two shown here change nothing.
    if (step != kPourStep && step != kExitStep)
        return;
    // Taking the pieces down disables the step for good.
    pieces_.Close();
    Tutorial::DisableStep(step);
    if (step == kPourStep) {
        MoveBottlesTo(kBottleLayer);
    } else {
        owner_->SetGuiLayerCount(0);
        // This flag is set only when the exit step closes.
        SetSceneBool(kExitTutorialWorked, true);
        owner_->DisableCatcher(kFakeExit);
    }
    owner_->SetTutorialBusy(false);
}

void TolvarenBox::TutorialListener::MoveBottlesTo(int newLayer)
{
    // Bottles without an object, or not in render, keep their layer.
    for (const Bottle& bottle : owner_->GetBottles())
        if (bottle.object && bottle.object->inRender)
            bottle.object->SetLayer(newLayer);
}

} // namespace Zuvo
