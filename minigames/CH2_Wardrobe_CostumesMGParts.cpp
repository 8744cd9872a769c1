// The wardrobe costumes game's pieces: a costume part, the reset button and the place where the
// postcard goes.

#include "minigames/CH2_Wardrobe_CostumesMG.h"
#include "minigames/CH2_Wardrobe_CostumesMGKeys.h"
#include "minigames/common/MiniGameBlocks.h"

namespace Zuvo {

using WardrobeCostumesGame = CH2_Wardrobe_CostumesMG;

// Takes its picture from the description and listens to its own clicks. It starts clickable, and
// the scene decides later which parts stay clickable.
WardrobeCostumesGame::CostumeParts::CostumeParts(const ObjectDescription& description, WardrobeCostumesGame* scene, int category, int number, bool worn)
    : AnimSprite(scene), scene(scene), category(category), number(number), worn(worn)
{
    ApplySpriteDesc(this, description);
    SetMouseListener(this);
    EnableMouse(true);
    SetHoverPriority(true);
}

void WardrobeCostumesGame::CostumeParts::OnMouseDown(BaseGameObj*, float, float, int button, int clickCount)
{
    // Only a single click of button 0 counts; double clicks and other buttons are ignored.
    if (button != 0 || clickCount != 1)
        return;
    // A figure part is taken off and a rack part is put on. Whether the part can be clicked at all
    // is up to the scene's mouse settings.
    if (worn)
        scene->TakeOff(this);
    else
        scene->TakeFromRack(this);
}

// Only rack parts glow under the pointer.
void WardrobeCostumesGame::CostumeParts::OnMouseEnter(BaseGameObj*)
{
    if (!worn)
        SetGlow(true);
}

void WardrobeCostumesGame::CostumeParts::OnMouseLeave(BaseGameObj*)
{
    if (!worn)
        SetGlow(false);
}

WardrobeCostumesGame::ResetButton::ResetButton(const ObjectDescription& description, WardrobeCostumesGame* game) : AnimSprite(game), game_(game)
{
    ApplySpriteDesc(this, description);
    SetMouseListener(this);
    EnableMouse(true);
    SetHoverPriority(true);
}

// Any button and click count presses the reset.
void WardrobeCostumesGame::ResetButton::OnMouseDown(BaseGameObj*, float, float, int, int)
{
    game_->PressReset(this);
}

void WardrobeCostumesGame::ResetButton::OnMouseEnter(BaseGameObj*)
{
    SetGlow(true);
}

void WardrobeCostumesGame::ResetButton::OnMouseLeave(BaseGameObj*)
{
    SetGlow(false);
}

CH2_Wardrobe_CostumesMG::ApplyObj::ApplyObj(CH2_Wardrobe_CostumesMG* game)
    : StartItemDropArea(game, costumes::kStartItem, costumes::kNeedPostcardRemark), game_(game)
{
}

void CH2_Wardrobe_CostumesMG::ApplyObj::OnStartItem()
{
    using namespace costumes;
    // The overlay that covered the game until the postcard came goes at once, before the game
    // starts with the postcard sound and objective.
    game_->HideObject(kInactiveOverlay, 0.0f, 0.0f);
    StartGame(kPostcardSound, kPostcardObjective);
}

} // namespace Zuvo
