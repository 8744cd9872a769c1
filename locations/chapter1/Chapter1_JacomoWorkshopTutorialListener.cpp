/*
 * Puts the workshop's smell and box tutorial steps up and takes them down; any other step is
 * ignored. OnStepShown builds the step's layout without a target, turns off the hint button's
 * mouse and limits input to GUI layer kStepGui, lifting the smell catcher onto it. OnStepClosed
 * reverses this, returning the catcher to layer kJacomoWorkshopTutorialListenerHudGui, disabling
 * the step and closing the pieces. The layer count is kept after the smell step while the smell is
 * still present.
 */
#include "locations/chapter1/Chapter1_JacomoWorkshopTutorialListener.h"

#include "hud/hints/HintPanelBtn.h"
#include "hud/smell/SmellCatcher.h"

namespace Zuvo {
namespace {

// Both the GUI layer count while a step is open and the layer the catcher is lifted to.
constexpr int kStepGui = 1;
constexpr int kJacomoWorkshopTutorialListenerHudGui = 4;
constexpr int kJacomoWorkshopTutorialListenerPieceLayer = 1;

// The text box stands at (784, 243), with two arrows from it: one to (937.41, 573), one to
// (253.18, 406).
TutorialStepLayout SmellStepLayout()
{
    constexpr float kBoxX = 784.0f;
    constexpr float kBoxY = 243.0f;
    TutorialStepLayout layout{Chapter1_JacomoWorkshop::kSmellStep, 0, kJacomoWorkshopTutorialListenerPieceLayer, kBoxX, kBoxY, 0, kJacomoWorkshopTutorialListenerPieceLayer,
                              u"TT_TUTORIAL_CLICK_ON_SMELL_CATCHER", {}};
    layout.arrows.push_back({kBoxX, kBoxY, 937.41f, 573.0f, 0, kJacomoWorkshopTutorialListenerPieceLayer});
    layout.arrows.push_back({kBoxX, kBoxY, 253.18f, 406.0f, 0, kJacomoWorkshopTutorialListenerPieceLayer});
    return layout;
}

// One arrow from (449.88, 261) to (939.29, 688), drawn on GUI layer kStepGui rather than 0.
TutorialStepLayout BoxStepLayout()
{
    constexpr float kBoxX = 449.88f;
    constexpr float kBoxY = 261.0f;
    TutorialStepLayout layout{Chapter1_JacomoWorkshop::kBoxStep, 0, kJacomoWorkshopTutorialListenerPieceLayer, kBoxX, kBoxY, 0, kJacomoWorkshopTutorialListenerPieceLayer,
                              u"TT_TUTORIAL_CLICK_GO_PAR_BOX", {}};
    layout.arrows.push_back({kBoxX, kBoxY, 939.29f, 688.0f, kStepGui, kJacomoWorkshopTutorialListenerPieceLayer});
    return layout;
}

} // namespace

Chapter1_JacomoWorkshop::TutorialListener::TutorialListener(Chapter1_JacomoWorkshop* owner)
    : TutorialListenerObj(owner), owner_(owner)
{
}

void Chapter1_JacomoWorkshop::TutorialListener::OnStepShown(int step, std::string)
{
    if (step != kSmellStep && step != kBoxStep)
        return;
    HintPanelBtn* hint = owner_->GetHintButton();
    if (hint)
        hint->EnableMouse(false);
    pieces_.Show(owner_, step == kSmellStep ? SmellStepLayout() : BoxStepLayout(), nullptr, hint);
    // Only the catcher, raised above the cover, takes clicks while the step is open.
    owner_->SetGuiLayerCount(kStepGui);
    if (SmellCatcher* catcher = owner_->GetSmellCatcher())
        catcher->SetGuiLayer(kStepGui);
}

void Chapter1_JacomoWorkshop::TutorialListener::OnStepClosed(int step)
{
    if (step != kSmellStep && step != kBoxStep)
        return;
    if (HintPanelBtn* hint = owner_->GetHintButton())
        hint->EnableMouse(true);
    SmellCatcher* catcher = owner_->GetSmellCatcher();
    if (catcher)
        catcher->SetGuiLayer(kJacomoWorkshopTutorialListenerHudGui);
    // Marks the step disabled, as Tutorial::IsStepDisabled reports, before the pieces fade.
    Tutorial::DisableStep(step);
    pieces_.Close();
    // While the smell is still present its catching sequence gives the input back.
    if (step == kBoxStep || !catcher || !catcher->IsSmellPresent())
        owner_->SetGuiLayerCount(0);
}

} // namespace Zuvo
