// What the cargo hold's catchers do with the item in the player's hand, in the hold and in the
// barrel's close-ups.

#include "locations/chapter1/CH1_CargoHold.h"

#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "locations/chapter1/CH1_CargoHoldKeys.h"
#include "locations/chapter1/LocationSmell.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

constexpr float kLayFade = 0.25f;
constexpr float kUnlockAfterPatent = 0.3f;
constexpr int kWaxObjective = 102;
constexpr int kSealObjective = 103;
constexpr int kCargoHoldActionsPatentObjective = 104;
constexpr int kRibbonObjective = 105;
constexpr int kNoblesPatentObjective = 108;

} // namespace

void CH1_CargoHold::OnCatcherAction(const std::string& id, bool)
{
    using namespace hold;
    // Every catcher in the hold itself needs an empty hand; with any item held the click does
    // nothing at all, not even a wrong-item remark.
    if (GetInventory()->GetHeldItem() != InventoryPanel::kNothing)
        return;
    if (id == "CATCHER_SMELL_ALGAE") {
        if (!CatchLocationSmell(*this, kAlgaeSmell))
            ShowWrongItemRemark(u"BB_CH1_CARGOHOLD_SMELL_ALGAE", 0.0f);
    } else if (id == "CATCHER_MAP") {
        ShowRemark(u"BB_CH1_CARGOHOLD_TREASURE_MAP", 0.0f);
    }
}

void CH1_CargoHold::OnCloseUpCatcherAction(const std::string& id, bool)
{
    // The close-up catchers do not check the hand here: the barrel weighs the held item itself,
    // and the patent takes no item.
    if (id == "CATCHER_BARREL")
        OnBarrelAction(GetInventory()->GetHeldItem());
    else if (id == "CATCHER_PATENT_NOBLES")
        TakeNoblesPatent();
}

// The caller stores the thing's new state first, so UpdateBarrelState sees the full set before the
// item is consumed and the barrel is redrawn.
void CH1_CargoHold::LayOnBarrel(const char* sound, int objective)
{
    PlaySfx(sound);
    CompleteHint(objective);
    UpdateBarrelState();
    GetInventory()->ConsumeHeldItem();
    ApplyBarrelState(kLayFade, false);
}

// The first row that matches the three things already laid and the held item applies.
void CH1_CargoHold::OnBarrelAction(const std::u16string& held)
{
    using namespace hold;
    const int wax = GetWaxState();
    const int seal = GetSealState();
    const int patent = GetPatentState();
    // For example, with the wax already laid and the seal held, the second row applies. A ribbon
    // held before the patent is laid only draws a remark. A wax stick held after the wax is
    // already laid matches no row and falls through to SayWrongItem.
    if (wax == kNotLaid && held == u"CH1-SEALING-WAX") {
        SetWaxState(kLaid);
        LayOnBarrel("ch1_cargo_hold/put_wood_soft", kWaxObjective);
    } else if (seal == kNotLaid && held == u"CH1-SEAL") {
        SetSealState(kLaid);
        LayOnBarrel("ch1_cargo_hold/put_metal", kSealObjective);
    } else if (patent == kNotLaid && held == u"CH1-PATENT") {
        SetPatentState(kPatentLaid);
        LayOnBarrel("ch1_cargo_hold/list_put", kCargoHoldActionsPatentObjective);
    } else if (patent == kNotLaid && held == u"CH1-RIBBON") {
        ShowWrongItemRemark(u"BB_CH1_CARGOHOLD_BARREL_CU_ADDED_RIBBON_BEFORE_PATENT", 0.0f);
    } else if (patent == kPatentLaid && held == u"CH1-RIBBON") {
        SetPatentState(kRibbonTied);
        LayOnBarrel("ch1_cargo_hold/put_lent", kRibbonObjective);
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_CH1_CARGOHOLD_BARREL_CU_CLICK", 0.0f);
    } else {
        SayWrongItem();
    }
}

// The sealed patent gives the noble's patent once: both close-ups close and the barrel is done.
void CH1_CargoHold::TakeNoblesPatent()
{
    using namespace hold;
    // Once the noble's patent has been taken, later clicks do nothing, so it is never given twice.
    if (GetPatentState() == kNoblesPatentTaken)
        return;
    GetInventory()->AddItem(u"CH1-NOBLES-PATENT", 0.0f, 0.0f, 0.0f, 0.0f, false);
    CompleteHint(kNoblesPatentObjective);
    // Input stays locked for 0.3 seconds while the patent close-up closes.
    LockInput();
    SetGuiLayerCountLater(0, kUnlockAfterPatent);
    if (CloseUpLoaderBase* patent = OpenCloseUp(kPatentCloseUp))
        CloseUpLoaderBase::CloseAfter(patent, 0.0f);
    // The patent's state is stored before the barrel's state is derived from it, and the barrel is
    // then redrawn at once.
    SetPatentState(kNoblesPatentTaken);
    UpdateBarrelState();
    ApplyBarrelState(0.0f, false);
}

} // namespace Zuvo
