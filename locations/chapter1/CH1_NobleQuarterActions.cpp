// What the nobles' quarter's catchers do with the item in the player's hand, in the scene and in its
// close-ups.

#include "locations/chapter1/CH1_NobleQuarter.h"

#include "app/Ease.h"
#include "app/ProfileVariables.h"
#include "app/SceneStep.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "locations/chapter1/CH1_NobleQuarterKeys.h"
#include "locations/chapter1/CloseUpItemGift.h"
#include "scene/CloseUpLoaderBase.h"

#include <string>

namespace Zuvo {
namespace {

constexpr char16_t kHorseshoe[] = u"CH1-HORSESHOE";
constexpr char16_t kRivets[] = u"CH1-RIVETS";
constexpr char16_t kCloak[] = u"CH1-CLOAK-MUSKETEERS";
constexpr float kNobleQuarterActionsActionFade = 0.25f;
constexpr float kRivetsDelay = 0.3f;
constexpr float kSwordLowering = 0.7f;

} // namespace

// Scene catchers that open the two statue close-ups only give their remark here.
void CH1_NobleQuarter::OnCatcherAction(const std::string& id, bool)
{
    if (id == "CATHCER_STATUE_CU")
        ShowWrongItemRemark(u"BB_CH1_NOBLEQUARTER_STATUE_CU", 0.0f);
    else if (id == "CATHCER_SWORD_CU")
        ShowWrongItemRemark(u"BB_CH1_NOBLEQUARTER_SWORD_CU", 0.0f);
}

void CH1_NobleQuarter::OnCloseUpCatcherAction(const std::string& id, bool)
{
    using namespace noble;
    // Close-up catchers do nothing when no close-up is open.
    CloseUpLoaderBase* closeUp = GetCurrentCloseUp();
    if (!closeUp)
        return;
    InventoryPanel* inventory = GetInventory();
    // The held item is read once and passed on; an empty hand is InventoryPanel::kNothing.
    const std::u16string held = inventory->GetHeldItem();
    if (id == "CATHCER_STATUE") {
        OnStatueAction(held);
    } else if (id == "CATHCER_STATUE_WINDER_TAKE") {
        CompleteHint(122);
        GiveItemFromCloseUp(*inventory, closeUp, id, u"CH1-WINDER");
        SetSceneInt(kStatueState, kWinderTaken);
        // With the state kWinderTaken, ApplyStatueState closes the close-up and disables its
        // opener in the scene.
        ApplyStatueState(kNobleQuarterActionsActionFade, false);
    } else if (id == "CATHCER_SWORD") {
        OnSwordAction(held);
    } else if (id == "CATHCER_SWORD_TAKE") {
        CompleteHint(124);
        GiveItemFromCloseUp(*inventory, closeUp, id, u"CH1-SWORD");
        SetSceneInt(kSwordState, kSwordTaken);
        // With the state kSwordTaken, ApplySwordState closes the close-up and hides the sword in
        // the scene.
        ApplySwordState(kNobleQuarterActionsActionFade, false);
    } else if (id == "CATHCER_CLICK_CLOSE_HINT_WND" && held == InventoryPanel::kNothing) {
        CloseUpLoaderBase::Close(closeUp);
    }
}

void CH1_NobleQuarter::OnStatueAction(const std::u16string& held)
{
    using namespace noble;
    const int state = GetSceneStep(kStatueState, kHorseshoeMissing, kHorseshoeMissing, kWinderTaken);
    // Once the lid is open, the statue catcher takes no more items.
    if (state != kHorseshoeMissing && state != kHorseshoeOn)
        return;
    const bool empty = held == InventoryPanel::kNothing;
    // Each item fits only its own step: holding the horseshoe once it is already on falls through
    // to SayWrongItem.
    if (state == kHorseshoeMissing && held == kHorseshoe) {
        PlaySfx("ch1_noble_quarter/insert_metal_detail");
        CompleteHint(120);
        GetInventory()->ConsumeHeldItem();
        SetSceneInt(kStatueState, kHorseshoeOn);
        ApplyStatueState(kNobleQuarterActionsActionFade, false);
    } else if (state == kHorseshoeOn && held == kRivets) {
        PlaySfx("ch1_noble_quarter/insert_nails_podkova");
        CompleteHint(121);
        GetInventory()->ConsumeHeldItem();
        SetSceneInt(kStatueState, kLidOpen);
        // Input stays blocked from here until the lid animation ends in OnVaoFinished, or
        // OnRivetsTimer finds no lid.
        BlockInput();
        if (CloseUpLoaderBase* statue = OpenCloseUp(kStatueCloseUp))
            HideRivetHoles(*statue, kNobleQuarterActionsActionFade);
        AddTimer(kRivetsTimer, kRivetsDelay);
    } else if (empty) {
        ShowWrongItemRemark(state == kHorseshoeMissing ? u"BB_CH1_NOBLEQUARTER_STATUE_CLICK"
                                                       : u"BB_CH1_NOBLEQUARTER_STATUE_CLICK_AFTER_USE_SHOE",
                            0.0f);
    } else {
        SayWrongItem();
    }
}

void CH1_NobleQuarter::OnSwordAction(const std::u16string& held)
{
    using namespace noble;
    // No state check here: once the cloak is on, ApplySwordState disables the CATHCER_SWORD
    // catcher.
    if (held == kCloak) {
        PlaySfx("ch1_noble_quarter/cloth_statue");
        CompleteHint(123);
        GetInventory()->ConsumeHeldItem();
        SetSceneInt(kSwordState, kCloakOn);
        BlockInput();
        if (CloseUpLoaderBase* sword = OpenCloseUp(kSwordCloseUp))
            sword->HideObject("CH1-NobleQuarter-SwordCU_without-cloak-musketeers_f", kNobleQuarterActionsActionFade);
        if (swordHand_)
            swordHand_->RotateTo(kLoweredSwordAngle, kSwordLowering, EaseLogistic);
        // The timer runs as long as the lowering, 0.7 s, so kCloakTimer fires as the hand arrives
        // and gives input back.
        AddTimer(kCloakTimer, kSwordLowering);
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_CH1_NOBLEQUARTER_SWORD_CLICK", 0.0f);
    } else {
        SayWrongItem();
    }
}

} // namespace Zuvo
