// The wardrobe costumes game's pieces: a costume part, the reset button and the place where the
// postcard goes.

#include "minigames/CH2_Wardrobe_CostumesMG.h"
#include "minigames/CH2_Wardrobe_CostumesMGKeys.h"
#include "minigames/common/MiniGameBlocks.h"

namespace Zuvo {

using namespace costumes;

using Game = CH2_Wardrobe_CostumesMG;

Game::CostumeParts::CostumeParts(const ObjectDescription& description, Game* scene, int category, int number, bool worn)
    : AnimSprite(scene), scene(scene), category(category), number(number), worn(worn)
{
    ApplySpriteDesc(this, description);
    SetMouseListener(this);
    EnableMouse(true);
    SetHoverPriority(true);
}

void Game::CostumeParts::OnMouseDown(BaseGameObj*, float, float, int button, int clickCount)
{
    if (button != 0 || clickCount != 1)
        return;
    if (worn)
        scene->TakeOff(this);
    else
        scene->TakeFromRack(this);
}

void Game::CostumeParts::OnMouseEnter(BaseGameObj*)
{
    if (!worn)
        SetGlow(true);
}

void Game::CostumeParts::OnMouseLeave(BaseGameObj*)
{
    if (!worn)
        SetGlow(false);
}

Game::ResetButton::ResetButton(const ObjectDescription& description, Game* game) : AnimSprite(game), game_(game)
{
    ApplySpriteDesc(this, description);
    SetMouseListener(this);
    EnableMouse(true);
    SetHoverPriority(true);
}

void Game::ResetButton::OnMouseDown(BaseGameObj*, float, float, int, int)
{
    game_->PressReset(this);
}

void Game::ResetButton::OnMouseEnter(BaseGameObj*)
{
    SetGlow(true);
}

void Game::ResetButton::OnMouseLeave(BaseGameObj*)
{
    SetGlow(false);
}

CH2_Wardrobe_CostumesMG::ApplyObj::ApplyObj(CH2_Wardrobe_CostumesMG* game)
    : StartItemDropArea(game, kStartItem, kNeedPostcardRemark), game_(game)
{
}

void CH2_Wardrobe_CostumesMG::ApplyObj::OnStartItem()
{
    game_->HideObject(kInactiveOverlay, 0.0f, 0.0f);
    StartGame(kPostcardSound, kPostcardObjective);
}

} // namespace Zuvo
