// What the deck's catchers do with the item in the player's hand, in the scene and in its close-ups.

#include "locations/chapter1/CH1_Ship.h"

#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

constexpr char16_t kFigurines[] = u"CH1-NEPTUNE-FIGURINES";
constexpr char16_t kCane[] = u"CH1-CANE";
constexpr float kFigurinesFade = 0.4f;
constexpr float kFigurinesSettle = 0.5f;

} // namespace

void CH1_Ship::OnCatcherAction(const std::string& id, bool)
{
    if (id == "CATCHER_SHIP_HOLD")
        ShowWrongItemRemark(u"BB_CH1_SHIP_HOLD_CLICK", 0.0f);
    else if (id == "CATCHER_GRATE")
        ShowWrongItemRemark(u"BB_CH1_SHIP_GRATE_CLICK", 0.0f);
}

void CH1_Ship::OnCloseUpCatcherAction(const std::string& id, bool)
{
    CloseUpLoaderBase* closeUp = GetCurrentCloseUp();
    if (!closeUp)
        return;
    const std::u16string held = GetInventory()->GetHeldItem();
    if (id == "CATHCER_FLAG_CU")
        OnFlagSlotAction(held, *closeUp);
    else if (id == "CATHCER_CLICK_CANE_APP")
        OnCaneHookAction(held, *closeUp);
}

// The figurines go into the flag slot; timer 2 takes them from the strip and opens the door.
void CH1_Ship::OnFlagSlotAction(const std::u16string& held, CloseUpLoaderBase& closeUp)
{
    if (held == kFigurines) {
        LockInput();
        GetInventory()->HideHeldItem(kHeldItemFade);
        ShowArrowCursor();
        closeUp.ShowObject("CH1-Ship-doorCU_neptun_f", kFigurinesFade);
        PlaySfx("ch1_ship/glass_insert_wood");
        AddTimer(kFigurinesTimer, kFigurinesSettle);
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_CH1_SHIP_CAPTAIN_DOOR_CLIC", 0.0f);
        PlaySfx("ch1_street/closed_door");
    } else {
        SayWrongItem();
    }
}

// The cane hooks the ladder and lowers it; the animation's end uses the cane up.
void CH1_Ship::OnCaneHookAction(const std::u16string& held, CloseUpLoaderBase& closeUp)
{
    if (held == kCane) {
        LockInput();
        PlaySfx("ch1_ship/wood_movement");
        closeUp.PlayVertexAnimation("CANE_TAKE_LADDER_VAO", 0.0f);
        GetInventory()->HideHeldItem(kHeldItemFade);
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_CH1_SHIP_HEAD_CANE", 0.0f);
    } else {
        SayWrongItem();
    }
}

} // namespace Zuvo
