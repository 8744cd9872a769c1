/*
 * Sorts each left single click on the area by the item held in the inventory: the start item, an
 * empty hand, or any other item. Each case goes to a virtual hook that a game can override.
 * StartGame is the common ending for the start item. It consumes the item, puts the game into its
 * playing state and removes the area.
 */
#include "minigames/common/StartItemDropArea.h"

#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "scene/MiniGameSceneBase.h"

namespace Zuvo {

StartItemDropArea::StartItemDropArea(MiniGameSceneBase* owner, std::u16string startItem, std::u16string emptyHandKey)
    : BaseGameObj(owner), game_(owner), startItem_(std::move(startItem)), emptyHandKey_(std::move(emptyHandKey))
{
    // The way back stays above the area: the zone's band above a strip pinned open reaches into it.
    game_->AddBelowBackZone(this);
    // The rectangle is centred at (640, 300) and is 1280 by 645, so it spans x 0..1280 and y
    // -22.5..622.5.
    SetPos(640.0f, 300.0f);
    SetSize(1280.0f, 645.0f);
    SetLayer(0);
    SetMouseListener(this);
    SetId(kId);
    SetHoverPriority(true);
}

void StartItemDropArea::OnMouseDown(BaseGameObj*, float, float, int button, int clickCount)
{
    // Other buttons and double clicks are ignored.
    if (button != 0 || clickCount != 1)
        return;
    const std::u16string held = game_->GetInventory()->GetHeldItem();
    // The start-item test runs first, so an override of IsStartItem decides before the empty-hand
    // check does.
    if (IsStartItem(held))
        OnStartItem();
    else if (held == InventoryPanel::kNothing)
        OnEmptyHand();
    else
        OnOtherItem(held);
}

void StartItemDropArea::OnMouseEnter(BaseGameObj*)
{
    game_->ChangeCursor(u"ANIM_CURSOR_WORK", 28.0f, 29.0f);
}

void StartItemDropArea::OnMouseLeave(BaseGameObj*)
{
    game_->ChangeCursor(u"ANIM_CURSOR_ARROW", 28.0f, 29.0f);
}

void StartItemDropArea::OnEmptyHand()
{
    ShowWrongItemRemark(emptyHandKey_, 0.0f);
}

void StartItemDropArea::OnOtherItem(const std::u16string&)
{
    ShowRemark(u"bb_you_must_try_something_else", 0.0f);
}

void StartItemDropArea::StartGame(const std::string& sound, int hintObjective)
{
    PlaySfx(sound);
    game_->CompleteHint(hintObjective);
    game_->GetInventory()->ConsumeHeldItem();
    game_->SetGameState(MiniGameSceneBase::kPlaying);
    // Remove comes last because it hands the area to the scene's DeleteObject. Nothing of this
    // object should be touched after StartGame.
    Remove();
}

} // namespace Zuvo
