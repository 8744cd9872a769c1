// The pier's answers to clicks: the abbey, the bridge and the flower on the pier, and the fruit
// machine, the shoal, the chest, the boat, the ladder and the whaling gun in their close-ups. A
// catcher that needs an item answers the empty hand with its own remark and any other item with a
// refusal; those that want the empty hand ignore a held item.

#include "locations/bonus/CE_Pier.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "locations/bonus/CE_PierKeys.h"
#include "locations/chapter1/CloseUpItemGift.h"
#include "locations/chapter1/LocationCommon.h"
#include "objects/VertexAnimObj.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

// Seconds before the input comes back after a step; the refresh that shows the step also fades
// over this time.
constexpr float kPierActionsRelease = 0.25f;
// The second rose shows in its hole a moment before the chest opens.
constexpr float kChestOpensAfter = 0.7f;

// Hint objectives that CompleteHint marks done: the orange, each rose, the paw, the harpoon and
// the tarpaulin.
constexpr int kOrangeObjective = 539;
constexpr int kRedRoseObjective = 529;
constexpr int kWhiteRoseObjective = 530;
constexpr int kPierActionsPawObjective = 532;
constexpr int kPierActionsHarpoonObjective = 533;
constexpr int kCanvasObjective = 534;

} // namespace

// The abbey remark answers whatever is held. Every other pier catcher answers only the empty hand
// and ignores a held item, so OnFlower is always called with the empty hand.
void CE_Pier::OnCatcherAction(const std::string& id, bool)
{
    using namespace pier;
    const std::u16string held = GetInventory()->GetHeldItem();
    if (id == "CATHCER_CLICK_ABATSTVO_INFO") {
        ShowRemark(u"CATHCER_CLICK_ABATSTVO_INFO", 0.0f);
        return;
    }
    if (held != InventoryPanel::kNothing)
        return;
    // A second click while the cut-scene runs does nothing, since StartBridgeCutScene returns
    // while bridgeCutScene_ is set.
    if (id == "CATHCER_CLICK_TELEPORT_FORWARD")
        StartBridgeCutScene();
    else if (id == "CATHCER_CLICK_DESTROY_INFO")
        ShowRemark(u"CE_PIER_DESTROY_BRIDGE_INFO", 0.0f);
    else if (id == kIodineSmell.sourceCatcher)
        OnFlower(held);
}

// The result rests on CatchLocationSmell alone. When it reports the smell not taken, the iodine
// remark shows as a wrong-item remark.
void CE_Pier::OnFlower(const std::u16string&)
{
    using namespace pier;
    // Only the smell catcher in the hand takes the smell; a bare click would use it up unrecorded.
    if (!CatchLocationSmell(*this, kIodineSmell))
        ShowWrongItemRemark(u"CE_PIER_IODINE_SMELL", 0.0f);
}

// Nothing happens without an open close-up, so the handlers below can call GetCurrentCloseUp
// without a null check. Closing the window and the banana remark need the empty hand; the other
// handlers sort the held item themselves.
void CE_Pier::OnCloseUpCatcherAction(const std::string& id, bool)
{
    CloseUpLoaderBase* closeUp = GetCurrentCloseUp();
    if (!closeUp)
        return;
    const std::u16string held = GetInventory()->GetHeldItem();
    if (id == "CATHCER_CLICK_INS_COIN")
        OnCoin(held);
    else if (id == "CATHCER_CLICK_TAKE_ORANGE")
        OnTakeOrange(held);
    else if (id == "CATHCER_CLICK_APP_LIFT_NET")
        OnLiftNet(held);
    else if (id == "CATHCER_CLICK_INS_FIGURES")
        OnChestLock(held);
    else if (id == "CATHCER_CLICK_TAKE_LION")
        OnTakePaw(held);
    else if (id == "CATHCER_CLICK_CLOSE_WND" && held == InventoryPanel::kNothing)
        CloseUpLoaderBase::Close(closeUp);
    else if (id == "CATHCER_CLICK_OPEN_BOX")
        OnOpenBox(held);
    else if (id == "CATHCER_CLICK_INSERT_PISTOLE")
        OnPistol(held);
    else if (id == "CATHCER_USE_CANVAS_HARPOON")
        OnWhalingGunLoad(held);
    else if (id == "CATHCER_GUN")
        OnFireGun(held);
    else if (id == "CATHCER_I_DONT_TAKE_BANANA" && held == InventoryPanel::kNothing)
        ShowRemark(u"CE_PIER_WHALING_GUN_CU_I_DONT_TAKE_THIS_BANANA", 0.0f);
}

// Holds the input, hides the held item and plays the named animation in the open close-up. Nothing
// here schedules the input's return; EndItemUse does that once the use has played.
void CE_Pier::PlayItemUse(const char* animation, const char* sound)
{
    SetGuiLayerCount(1);
    GetInventory()->HideHeldItem(kHeldItemFade);
    GetCurrentCloseUp()->PlayVertexAnimation(animation, 0.0f);
    PlaySfx(sound);
}

// The token starts the ThrowBadge use. kCoinInserted, which RefreshFruitMachine reads, is not set
// here.
void CE_Pier::OnCoin(const std::u16string& held)
{
    if (held == u"CE-TOKEN")
        PlayItemUse("ThrowBadge", "CE-Pier/insert_coin");
    else if (held == InventoryPanel::kNothing)
        ShowWrongItemRemark(u"CE_PIER_FRUTI_MACHINE_CU_INS_COIN", 0.0f);
    else
        SayWrongItem();
}

// Empty hand only. The flag is set before RefreshFruitMachine runs, so that call already sees the
// orange taken: it turns the machine's opener off and closes this close-up.
void CE_Pier::OnTakeOrange(const std::u16string& held)
{
    using namespace pier;
    if (held != InventoryPanel::kNothing)
        return;
    SetGuiLayerCount(1);
    SetGuiLayerCountLater(0, kPierActionsRelease);
    SetSceneBool(kOrangeTaken, true);
    // The orange flies from the machine before its close-up goes.
    GiveItemFromCloseUp(*GetInventory(), GetCurrentCloseUp(), "CE-Pier-FrutiMachine_orange-patch_f", u"CE-ORANGE");
    RefreshFruitMachine(0.0f);
    CompleteHint(kOrangeObjective);
}

// The lamplighter's hook gets its own remark instead of the plain refusal.
void CE_Pier::OnLiftNet(const std::u16string& held)
{
    if (held == u"CE-LIFT-NET")
        PlayItemUse("WeGetABell", "CE-Pier/water_action");
    else if (held == u"CE-HOOK-LAMPLIGHTER")
        ShowRemark(u"CE_PIER_SHOAL_CU_INS_HOOK_LAMP", 0.0f);
    else if (held == InventoryPanel::kNothing)
        ShowWrongItemRemark(u"CE_PIER_SHOAL_CU_LIFT_NET", 0.0f);
    else
        SayWrongItem();
}

// Both flags are read before any rose goes in, so the other rose's flag tells InsertRose whether
// this rose completes the pair. With the empty hand, the remark names what is missing; the last
// branch is reached with the red rose in.
void CE_Pier::OnChestLock(const std::u16string& held)
{
    using namespace pier;
    const bool red = IsSceneFlagSet(kRedRoseIn);
    const bool white = IsSceneFlagSet(kWhiteRoseIn);
    if (held == u"CE-RED-ROSE") {
        InsertRose(kRedRoseIn, kRedRoseObjective, "CE-Pier-ChestCU_red-rose_f", white);
    } else if (held == u"CE-WHITE-ROSE") {
        InsertRose(kWhiteRoseIn, kWhiteRoseObjective, "CE-Pier-ChestCU_white-rose_f", red);
    } else if (held == InventoryPanel::kNothing) {
        PlaySfx("ch3-island/click_wood");
        if (!red && !white)
            ShowWrongItemRemark(u"CE_PIER_CHEST_CU_INS_RED_WHITE_ROSE", 0.0f);
        else if (!red)
            ShowWrongItemRemark(u"CE_PIER_CHEST_CU_INS_RED_ROSE", 0.0f);
        else
            ShowWrongItemRemark(u"CE_PIER_CHEST_CU_INS_WHITE_ROSE", 0.0f);
    } else {
        SayWrongItem();
    }
}

// Example: red goes in first, with white not in, so the input returns after 0.25 s and
// RefreshChest fades the red rose in. Then white goes in, with red in: only the close-up's white
// rose fades in, and kChestOpensTimer fires 0.7 s later with no release scheduled here.
void CE_Pier::InsertRose(const char16_t* key, int objective, const char* closeUpRose, bool otherRoseIn)
{
    SetGuiLayerCount(1);
    GetInventory()->ConsumeHeldItem();
    SetSceneBool(key, true);
    CompleteHint(objective);
    PlaySfx("CE-Pier/insert_metal");
    if (otherRoseIn) {
        // The input stays held until the chest has opened.
        GetCurrentCloseUp()->ShowObject(closeUpRose, kPierActionsRelease);
        AddTimer(kChestOpensTimer, kChestOpensAfter);
        return;
    }
    SetGuiLayerCountLater(0, kPierActionsRelease);
    RefreshChest(kPierActionsRelease);
}

// With kPawTaken set, RefreshChest hides the paw and turns its catcher off. If the waybill has
// been read as well, it also turns the chest's opener off and closes this close-up.
void CE_Pier::OnTakePaw(const std::u16string& held)
{
    using namespace pier;
    if (held != InventoryPanel::kNothing)
        return;
    SetGuiLayerCount(1);
    SetGuiLayerCountLater(0, kPierActionsRelease);
    SetSceneBool(kPawTaken, true);
    GiveItemFromCloseUp(*GetInventory(), GetCurrentCloseUp(), "CE-Pier-ChestCU_paw--lion_o", u"CE-PAW-OF-LION");
    RefreshChest(kPierActionsRelease);
    CompleteHint(kPierActionsPawObjective);
}

// The crowbar starts the CrowBarOpenTheLid use. kBoxOpened, which RefreshBoat reads, is not set
// here.
void CE_Pier::OnOpenBox(const std::u16string& held)
{
    if (held == u"CE-CROWBAR")
        PlayItemUse("CrowBarOpenTheLid", "CE-Pier/nail_remove");
    else if (held == InventoryPanel::kNothing)
        ShowWrongItemRemark(u"CE_PIER_BOAT_CU_CROWBAR_INSERT", 0.0f);
    else
        SayWrongItem();
}

// The marker goes onto the shot animation before it plays, so the marker callback fires at the
// moment of the hit. If no such animation is found, no marker is added.
void CE_Pier::OnPistol(const std::u16string& held)
{
    if (held == u"CE-PISTOL") {
        if (VertexAnimObj* shot = GetCurrentCloseUp()->FindVertexAnimObj("PistolShotOfTheMechanism"))
            shot->AddMarker(kShotMarker, nullptr);
        PlayItemUse("PistolShotOfTheMechanism", "CE-Pier/musket_fire");
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"CE_PIER_LADDER_CU_INS_PISTOLE", 0.0f);
        PlaySfx("CE-Pier/click_wood");
    } else {
        SayWrongItem();
    }
}

// Harpoon and tarpaulin go on in either order. With the empty hand, the remark asks for the
// tarpaulin once the harpoon is on, and for the harpoon otherwise.
void CE_Pier::OnWhalingGunLoad(const std::u16string& held)
{
    using namespace pier;
    if (held == u"CE-HARPOON")
        LoadWhalingGun(kHarpoonOn, kPierActionsHarpoonObjective, "CE-Pier/harpoon_load");
    else if (held == u"CE-TARP")
        LoadWhalingGun(kCanvasOn, kCanvasObjective, "CE-Pier/cloth_01");
    else if (held == InventoryPanel::kNothing)
        ShowWrongItemRemark(IsSceneFlagSet(kHarpoonOn) ? u"CE_PIER_WHALING_GUN_CU_INS_CANVAS" : u"CE_PIER_WHALING_GUN_CU_INS_GARPUN",
                            0.0f);
    else
        SayWrongItem();
}

// Once both flags are set, the refresh turns the loading catcher off and the firing one on, unless
// the global harpoon shot is already recorded.
void CE_Pier::LoadWhalingGun(const char16_t* key, int objective, const char* sound)
{
    SetGuiLayerCount(1);
    SetGuiLayerCountLater(0, kPierActionsRelease);
    GetInventory()->ConsumeHeldItem();
    SetSceneBool(key, true);
    RefreshWhalingGun(kPierActionsRelease);
    CompleteHint(objective);
    PlaySfx(sound);
}

// Empty hand only. The input stays held, and the shot is not recorded here; RefreshWhalingGun
// reads it from the global kHarpoonShot.
void CE_Pier::OnFireGun(const std::u16string& held)
{
    if (held != InventoryPanel::kNothing)
        return;
    SetGuiLayerCount(1);
    GetCurrentCloseUp()->PlayMovie("Gun", 0.0f);
    PlaySfx("CE-Pier/harpoon_shot");
}

} // namespace Zuvo
