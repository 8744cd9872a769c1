// What the square's catchers do with the item in the player's hand, in the square and in its
// close-ups.

#include "locations/chapter2/CH2_NotreDammeSquare.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "locations/chapter1/CloseUpItemGift.h"
#include "locations/chapter1/LocationSmell.h"
#include "locations/chapter2/CH2_NotreDammeSquareKeys.h"
#include "objects/MagicParticleEffect_ext.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

constexpr float kNotreDammeSquareActionsStep = 0.5f;
// The same delay as the paper-burnt timer, so the paper's fade and its stored key change together.
constexpr float kPaperBurnDelay = 0.5f;
// Once the rosary is laid, every click on the statue's catcher closes the close-up this long
// afterwards.
constexpr float kStatueCloseDelay = 2.0f;
constexpr float kNotreDammeSquareActionsPatchFade = 0.2f;
// Timeline after the chicken: the chicken patch fades over 0.2 s, the door starts a 0.2 s fade at
// 0.8 s, the open timer re-applies the grimoire at 0.9 s, and input returns at 1.0 s.
constexpr float kDoorFadeDelay = 0.8f;
constexpr float kGrimoireInputDelay = 1.0f;
constexpr float kGrimoireOpenDelay = 0.9f;
constexpr char kStatuePaper[] = "CH2-NotreDammeSquare-StatueCU_without-stone-paper_f";

} // namespace

// Catchers in the square respond only to an empty hand; any held item returns here without a
// remark.
void CH2_NotreDammeSquare::OnCatcherAction(const std::string& id, bool)
{
    using namespace notredammesquare;
    if (GetInventory()->GetHeldItem() != InventoryPanel::kNothing)
        return;
    if (id == kStatueSmell.sourceCatcher) {
        // If catching the smell reports failure, the smell remark is shown instead.
        if (!CatchLocationSmell(*this, kStatueSmell))
            ShowWrongItemRemark(u"BB_CH2-NOTREDAMMESQUARE_INFO_SMELL", 0.0f);
    } else if (id == "CATCHER_CATHEDRAL") {
        ShowRemark(u"BB_CH2-NOTREDAMMESQUARE_CATHEDRAL", 0.0f);
    }
}

void CH2_NotreDammeSquare::OnCloseUpCatcherAction(const std::string& id, bool)
{
    // With no close-up on the stack, a close-up catcher does nothing.
    CloseUpLoaderBase* closeUp = GetCurrentCloseUp();
    if (!closeUp)
        return;
    // The open close-up's id picks the handler first, and the catcher id is checked inside it.
    const std::string open = GetOpenCloseUpId();
    const std::u16string held = GetInventory()->GetHeldItem();
    if (open == kBagCloseUp)
        OnBagCatcher(*closeUp, id, held);
    else if (open == kStatueCloseUp && id == "CATCHER_CLICK_BOOK_ROSARY")
        OnStatueCatcher(*closeUp, held);
    else if (open == kGrimoireCloseUp)
        OnGrimoireCatcher(*closeUp, id, held);
}

void CH2_NotreDammeSquare::OnBagCatcher(CloseUpLoaderBase& bag, const std::string& id, const std::u16string& held)
{
    using namespace notredammesquare;
    InventoryPanel& inventory = *GetInventory();
    // The caduceus catcher has three outcomes: the caduceus opens the bag, an empty hand gets the
    // closed-bag remark and sound, and any other item gets the wrong-item line.
    if (id == "CATCHER_CLICK_CADUCEUS") {
        if (held == u"CH1-CADUCEUS") {
            SetSceneBool(kBagOpened, true);
            PlaySfx("ch2-notredammesquare/open_bag");
            CompleteHint(157);
            inventory.ConsumeHeldItem();
            // The 0.5 s fade hides the closed bag and swaps the caduceus catcher for the trumpet
            // one.
            ApplyBagState(kNotreDammeSquareActionsStep, false);
        } else if (held == InventoryPanel::kNothing) {
            ShowWrongItemRemark(u"BB_CH2-NOTREDAMMESQUARE_BAG_EMPTY_CLICK", 0.0f);
            PlaySfx("CE_AbbeyRoof/closed_bag");
        } else {
            SayWrongItem();
        }
    } else if (id == "CATCHER_CLICK_TRUMPET" && held == InventoryPanel::kNothing) {
        SetSceneBool(kTrumpetTaken, true);
        CompleteHint(158);
        GiveItemFromCloseUp(inventory, &bag, id, u"CH2-TRUMPET");
        // The trumpet key is already set, so the square re-apply that follows the close hides the
        // trumpet patch and disables the bag catcher.
        CloseUpLoaderBase::Close(&bag);
    }
}

void CH2_NotreDammeSquare::OnStatueCatcher(CloseUpLoaderBase& statue, const std::u16string& held)
{
    using namespace notredammesquare;
    if (held == u"CH1-ROSARY") {
        SetSceneBool(kRosaryLaid, true);
        PlaySfx("ch2-notredammesquare/insert_statue_jewel");
        if (MagicParticleEffect_ext* smoke = statue.FindParticleEffect("PaperSmoke_PART"))
            smoke->Start();
        CompleteHint(159);
        GetInventory()->ConsumeHeldItem();
        // Input stays blocked until the statue close-up closes, because OnCloseUpClosed resets the
        // count to zero.
        SetGuiLayerCount(1);
        ApplyStatueState(kNotreDammeSquareActionsStep, false);
        // OnTimer records the burnt paper when this timer fires.
        AddTimer(kPaperBurntTimer, kPaperBurnDelay);
        // The close-up leaves the stack at once below, so the timer's routine no longer reaches it:
        // the paper burns away in the picture on its own clock, at the moment the timer records it.
        if (BaseGameObj* paper = statue.FindObject(kStatuePaper))
            paper->FadeToDelayed(kPaperBurnDelay, 0, kNotreDammeSquareActionsStep);
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_CH2-NOTREDAMMESQUARE_STATUE_EMPTY_CLICK", 0.0f);
    } else {
        SayWrongItem();
    }
    // Runs after every outcome. Example: with the rosary already laid, an empty-hand click shows
    // its remark and also schedules the close 2 s later.
    if (GetSceneBool(kRosaryLaid, false))
        CloseUpLoaderBase::CloseAfter(&statue, kStatueCloseDelay);
}

void CH2_NotreDammeSquare::OnGrimoireCatcher(CloseUpLoaderBase& grimoire, const std::string& id,
                                             const std::u16string& held)
{
    using namespace notredammesquare;
    InventoryPanel& inventory = *GetInventory();
    // The catcher ids are spelled as they appear in the scene's description.
    if (id == "CATHCER_CLICK_CHICKEN") {
        if (held == u"CH2-CHICKEN") {
            PlaySfx("ch2-notredammesquare/insert_coco");
            inventory.ConsumeHeldItem();
            CompleteHint(161);
            SetSceneBool(kChickenGiven, true);
            // Input is blocked now and released after 1.0 s, which covers the door fade and the
            // open timer.
            SetGuiLayerCount(1);
            SetGuiLayerCountLater(0, kGrimoireInputDelay);
            if (BaseGameObj* chicken = grimoire.FindObject("CH2-NotreDammeSquare-GrimoireCU_chicken-patch_f"))
                chicken->FadeTo(0, kNotreDammeSquareActionsPatchFade, 0);
            if (BaseGameObj* door = grimoire.FindObject("CH2-NotreDammeSquare-GrimoireCU_close-door_f"))
                door->FadeToDelayed(kDoorFadeDelay, 0, kNotreDammeSquareActionsPatchFade);
            // OnTimer applies the grimoire state when this fires, enabling the tower catcher.
            AddTimer(kGrimoireOpenTimer, kGrimoireOpenDelay);
        } else if (held == InventoryPanel::kNothing) {
            ShowWrongItemRemark(u"BB_CH2-NOTREDAMMESQUARE_GRIMOIRE_EMPTY_CLICK", 0.0f);
        } else {
            SayWrongItem();
        }
    } else if (id == "CATHCER_CLICK_TOWER" && held == InventoryPanel::kNothing) {
        CompleteHint(162);
        GiveItemFromCloseUp(inventory, &grimoire, id, u"CH2-TOWERS");
        CloseUpLoaderBase::Close(&grimoire);
        // The key is set after the close, and the grimoire state is applied right after it. That
        // apply fades the square's towers patch and disables the grimoire catcher.
        SetSceneBool(kTowersTaken, true);
        ApplyGrimoireState(0.0f, false);
    }
}

} // namespace Zuvo
