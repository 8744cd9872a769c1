/*
 * Draws the street's tutorial steps from a static table of rows, each holding a step number, text
 * key, target catcher, close-up id and coordinates, and later takes them down. OnStepShown finds
 * the row, builds its layout, adds a strip arrow for step 3 and redirects step 6's arrow to the
 * HUD, then draws everything into pieces_. OnStepClosed removes the same pieces_, marks the step
 * disabled, and for step 6 advances the owner's tutorial before clearing the owner's
 * inventory-step flag. The hint button takes no clicks between the two calls.
 */
#include "locations/chapter1/CH1_Street_NewTutorialListener.h"

#include "hud/hints/HintPanelBtn.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/inventory/InventorySpider.h"
#include "hud/tutorial/TutorialArrow.h"
#include "locations/chapter1/LocationTutorialStep.h"

namespace Zuvo {
namespace {

// The hand step enables FAKE_LOADER_CU only while it is shown.
constexpr int kHandStep = 1;
constexpr int kPutKeyStep = 3;
// Fade time used both to show and to close the inventory step's pieces.
constexpr float kInventoryFade = 0.25f;
// Gui layer for the step 3 strip arrow and the step 6 arrow.
constexpr int kStreetTutorialListenerHudGui = 4;
// The second arrow of step 3 points down at the key in the strip.
constexpr float kStripArrowTop = 625.0f;
// With equal x values the arrow is vertical, running from y 625 down to y 725 at the key's
// position in the strip.
constexpr float kStripArrowBottom = 725.0f;

// Built once, on the first call. Step 6 has no catcher and no close-up; its arrow follows the
// inventory spider.
const std::vector<LocationTutorialStep>& StreetTutorialSteps()
{
    static const std::vector<LocationTutorialStep> steps = {
        {0, u"TT_TUTORIAL_PERS", "CATHCER_CHARACTER", "", 469.65f, 219.0f, 860.24f, 383.0f},
        {1, u"TT_TUTORIAL_KEY_CU", "FAKE_LOADER_CU", "", 431.06f, 228.0f, 819.76f, 365.0f},
        {2, u"TT_TUTORIAL_BEDSHEET_GET", "CATHCER_TAKE_KEY", CH1_Street_New::kHandCloseUp, 432.94f, 190.0f, 780.24f,
         408.0f},
        {3, u"TT_TUTORIAL_INV_OBJ_USE", "CATHCER_PUT_KEY", CH1_Street_New::kDoorCloseUp, 434.82f, 292.0f, 734.12f,
         311.0f},
        {4, u"TT_TUTORIAL_CLICK", "CATHCER_OPEN", CH1_Street_New::kDoorCloseUp, 434.82f, 292.0f, 734.12f, 311.0f},
        {5, u"TT_TUTORIAL_GO_TO_ANOTHER_LOCATION", "CATHCER_TELEPORT_VALERY_HAUSE", "", 898.0f, 199.0f, 570.86f,
         361.5f},
        {6, u"TT_TUTORIAL_INVENTORY_BTN", "", "", 640.29f, 300.0f, 592.0f, 641.0f},
    };
    return steps;
}

} // namespace

CH1_Street_New::TutorialListener::TutorialListener(CH1_Street_New* owner) : TutorialListenerObj(owner), owner_(owner) {}

void CH1_Street_New::TutorialListener::OnStepShown(int step, std::string)
{
    if (HintPanelBtn* hint = owner_->GetHintButton())
        hint->EnableMouse(false);
    const LocationTutorialStep* row = FindLocationTutorialStep(StreetTutorialSteps(), step);
    if (!row)
        return;
    if (step == kHandStep)
        owner_->EnableCatcher("FAKE_LOADER_CU");
    TutorialStepLayout layout = LocationTutorialStepLayout(*row);
    InventoryPanel* inventory = owner_->GetInventory();
    if (step == kPutKeyStep) {
        // The key's x is read each time the step is shown, so the arrow follows the key's current
        // slot.
        const float x = inventory->GetItemX(kHouseKey);
        layout.arrows.push_back({x, kStripArrowTop, x, kStripArrowBottom, kStreetTutorialListenerHudGui, 1});
    } else if (step == kInventoryStep) {
        // This relies on step 6's layout having at least one arrow.
        layout.arrows.front().guiLayer = kStreetTutorialListenerHudGui;
        layout.arrows.front().layer = 0;
    }
    LocationTutorialStepShow(*owner_, *row, layout, pieces_);
    if (step == kInventoryStep) {
        // The arrow tracks the spider, and the owner's flag makes OnHintButton send the hint arrow
        // away and show a remark instead.
        Tutorial::TutorialArrow::SetFollowTarget(pieces_.GetArrows().front(), inventory->GetSpider());
        pieces_.FadeIn(kInventoryFade);
        owner_->SetTutorialInventoryStepActive(true);
    }
}

void CH1_Street_New::TutorialListener::OnStepClosed(int step)
{
    if (HintPanelBtn* hint = owner_->GetHintButton())
        hint->EnableMouse(true);
    const LocationTutorialStep* row = FindLocationTutorialStep(StreetTutorialSteps(), step);
    if (!row)
        return;
    if (step == kHandStep)
        owner_->DisableCatcher("FAKE_LOADER_CU");
    LocationTutorialStepClose(*owner_, *row, pieces_, step == kInventoryStep ? kInventoryFade : 0.0f);
    // A step closed before it was drawn here (its close-up was shut) is still done.
    Tutorial::DisableStep(step);
    if (step == kInventoryStep) {
        // kTurns places step 3 after step 6, so the next step shows only if the door close-up is
        // open.
        owner_->AdvanceTutorial();
        owner_->SetTutorialInventoryStepActive(false);
    }
}

} // namespace Zuvo
