// What the abbey roof's catchers do with the item in the player's hand: the stone on the roof, and
// the bag's lock, its note and its crystal in the close-ups.

#include "locations/bonus/CE_AbbeyRoof.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "locations/bonus/CE_AbbeyRoofKeys.h"
#include "locations/chapter1/CloseUpItemGift.h"
#include "locations/chapter1/LocationCommon.h"
#include "locations/chapter1/StoryVideo.h"
#include "scene/AmbientSound.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

// Fade for the roof and bag changes after each step.
constexpr float kAbbeyRoofActionsStepFade = 0.5f;

} // namespace

// Only the stone's catcher on the roof is handled; the success flag is ignored.
void CE_AbbeyRoof::OnCatcherAction(const std::string& id, bool)
{
    if (id == "CATCHER_CLICK_SONE")
        OnStone(GetInventory()->GetHeldItem());
}

void CE_AbbeyRoof::OnStone(const std::u16string& held)
{
    if (held == u"CE-DEACTIVATOR-OF-PHILOSOPHERS-STONE") {
        // The deactivator stays in the hand, out of sight, until the video's cut-scene closes.
        GetInventory()->HideHeldItem(kHeldItemFade);
        // The deactivator is consumed in OnMonologClosing of this cut-scene.
        cutScene_ = StartStoryVideoCutScene(*this, kStoneVideo, true);
        cutSceneId_ = kStoneVideo;
        PlayAmbient(this, u"Res/Sounds/Music/Abby_Roof_Part_2.ogg", true);
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_CE_ABBEYROOF_STONE_EMPTY_CLICK", 0.0f);
    } else {
        SayWrongItem();
    }
}

void CE_AbbeyRoof::OnCloseUpCatcherAction(const std::string& id, bool)
{
    using namespace abbeyroof;
    // With no close-up open the click is dropped.
    CloseUpLoaderBase* closeUp = GetCurrentCloseUp();
    if (!closeUp)
        return;
    const std::u16string held = GetInventory()->GetHeldItem();
    // The lock takes any item; the note and the stone react only to an empty hand, and other items
    // do nothing there.
    if (id == "CATCHER_CLICK_USE_CLEVER") {
        OnBagLock(held);
    } else if (id == "CATCHER_CLICK_NOTE" && held == InventoryPanel::kNothing) {
        SetSceneBool(kNoteRead, true);
        CloseUpLoaderBase::Close(closeUp);
        UpdateRoof(kAbbeyRoofActionsStepFade);
        UpdateBagCloseUp(kAbbeyRoofActionsStepFade);
    } else if (id == "CATCHER_CLICK_TAKE_STONE" && held == InventoryPanel::kNothing) {
        // The flag is set before UpdateRoof so that the crystal is hidden and the bag catcher
        // disabled. The item is given while closeUp is still open, before Close.
        SetSceneBool(kCrystalTaken, true);
        CompleteHint(kCrystalObjective);
        GiveItemFromCloseUp(*GetInventory(), closeUp, "CATCHER_CLICK_TAKE_STONE", u"CE-CRYSTAL");
        UpdateRoof(kAbbeyRoofActionsStepFade);
        CloseUpLoaderBase::Close(closeUp);
    }
}

void CE_AbbeyRoof::OnBagLock(const std::u16string& held)
{
    using namespace abbeyroof;
    // The clover is used up opening the bag; an empty hand only hears the closed bag.
    if (held == u"CE-CLOVER") {
        PlaySfx("CE_AbbeyRoof/open_bag");
        SetSceneBool(kBagOpened, true);
        CompleteHint(kBagObjective);
        GetInventory()->ConsumeHeldItem();
        UpdateRoof(kAbbeyRoofActionsStepFade);
        UpdateBagCloseUp(kAbbeyRoofActionsStepFade);
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_CE_ABBEYROOF_BAG_EMPTY_CLICK", 0.0f);
        PlaySfx("CE_AbbeyRoof/closed_bag");
    } else {
        SayWrongItem();
    }
}

} // namespace Zuvo
