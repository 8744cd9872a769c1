// What the cliff's catchers do with the item in the player's hand, on the cliff and in its close-ups.

#include "locations/chapter3/CH3_Cliff.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/smell/SmellCatcher.h"
#include "locations/chapter1/CloseUpItemGift.h"
#include "locations/chapter1/LocationCommon.h"
#include "locations/chapter1/LocationSmell.h"
#include "locations/chapter3/CH3_CliffKeys.h"
#include "objects/VertexAnimObj.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

// Passed to ShowRecipeUnlocked when the lute's recipe catcher is clicked.
constexpr int kFireRecipe = 5;

// A peg of the lute: its key, its objective and its catcher.
struct PegTurn {
    const char* catcher;
    const char16_t* key;
    int objective;
};
// OnLuteClick scans this table in order and stops at the first entry whose catcher matches. The
// peg's objective is completed and its key set; ApplyLuteState then disables that catcher.
constexpr PegTurn kPegTurns[] = {
    {"CATHCER_KILKI_TOP", cliff::kTopPegTurned, 295},
    {"CATHCER_KILKI_BOOTOM", cliff::kBottomPegTurned, 293},
};

} // namespace

// The smell catcher ignores a click made with an item in hand. A failed catch shows a remark and
// leaves the state alone, while a caught smell lets ApplySmellState open the fireplace catcher.
// The city remark shows whatever is held; the stone face speaks only to an empty hand.
void CH3_Cliff::OnCatcherAction(const std::string& id, bool)
{
    using namespace cliff;
    const std::u16string held = GetInventory()->GetHeldItem();
    if (id == kSmokeSmell.sourceCatcher) {
        if (held != InventoryPanel::kNothing)
            return;
        if (!CatchLocationSmell(*this, kSmokeSmell)) {
            ShowWrongItemRemark(u"BB_CH3_CLIFF_SMELL_SMOKE", 0.0f);
            return;
        }
        ApplySmellState();
    } else if (id == "CATHCER_BB_CITY") {
        ShowRemark(u"BB_CH3_CLIFF_BB_CITY", 0.0f);
    } else if (id == "CATHCER_STONE_FACE" && held == InventoryPanel::kNothing) {
        ShowRemark(u"BB_CH3_CLIFF_STONE_FACE", 0.0f);
    }
}

// Each branch goes ahead only when OpenCloseUp yields that close-up. Any other id, with the lute
// close-up open and an empty hand, reaches OnLuteClick, which ignores ids it does not know.
void CH3_Cliff::OnCloseUpCatcherAction(const std::string& id, bool)
{
    const std::u16string held = GetInventory()->GetHeldItem();
    if (id == "CATHCER_FAKEL" && OpenCloseUp(kFirePlaceCloseUp)) {
        OnFireplaceClick(held);
    } else if (id == "CATHCER_USE_ROPE_LANDDER" && OpenCloseUp(kLadderCloseUp)) {
        OnLadderClick(held);
    } else if (OpenCloseUp(kLuteCloseUp) && held == InventoryPanel::kNothing) {
        // The pegs, the cord and the recipe are handled bare-handed; an item in the hand does nothing.
        OnLuteClick(id);
    }
}

// Called only after OpenCloseUp found the fireplace close-up, which is why fireplace is used here
// without a null check.
void CH3_Cliff::OnFireplaceClick(const std::u16string& held)
{
    if (held == u"CH3-TORCH-RESIN") {
        PlaySfx("CH3_Cliff/ignite_torch");
        GetInventory()->HideHeldItem(kHeldItemFade);
        BlockInput();
        CloseUpLoaderBase* fireplace = OpenCloseUp(kFirePlaceCloseUp);
        // The fire marker is added before playback starts, so it is in place for the whole
        // animation.
        if (VertexAnimObj* torch = fireplace->FindVertexAnimObj(kTorchAnimation))
            torch->AddMarker(kTorchFireMarker, nullptr);
        // Without its animation the torch would never be lit and the cliff would stay deaf.
        if (fireplace->PlayVertexAnimation(kTorchAnimation, 0.0f) < 0.0f) {
            // A negative result is taken to mean the animation did not play. The torch comes back
            // to the hand and input is freed, or the scene would stay blocked with the item
            // hidden.
            GetInventory()->ShowHeldItem(kHeldItemFade);
            ReleaseInput();
        }
        return;
    }
    // Any other hand, including an empty one, gets the click sound; the unlit torch gets a varied
    // remark and everything else a plain one.
    PlaySfx("CH3_Cliff/click_fireplace");
    if (held == u"CH3-TORCH")
        ShowWrongItemRemarkVaried(u"BB_CH3_CLIFF_USE_FAKEL_UNICAL", 0.0f);
    else
        ShowWrongItemRemark(u"BB_CH3_CLIFF_USE_FAKEL", 0.0f);
}

void CH3_Cliff::OnLadderClick(const std::u16string& held)
{
    using namespace cliff;
    if (held == u"CH3-ROPE-LADDER") {
        // The ladder close-up is known to be open, since OnCloseUpCatcherAction checked it before
        // calling.
        CloseUpLoaderBase* ladder = OpenCloseUp(kLadderCloseUp);
        GetInventory()->ConsumeHeldItem();
        ladder->DisableCatcher("CATHCER_USE_ROPE_LANDDER");
        ladder->EnableCatcher("CATHCER_TELEPORT_CAVE");
        CompleteHint(299);
        // The key is set before both Apply calls, which read it to show the rope and switch the
        // cave teleport on.
        SetSceneBool(kLadderHung, true);
        ApplyLadderState();
        ApplyCliffState();
        PlaySfx("CH3_Cliff/put_ladder");
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_CH3_CLIFF_USE_ROPE-LADDER", 0.0f);
    } else {
        SayWrongItem();
    }
}

// The pegs can be turned in either order. The cord needs both of them: with only the top peg
// turned, the cord click shows a remark and gives nothing. The recipe has no precondition.
void CH3_Cliff::OnLuteClick(const std::string& id)
{
    using namespace cliff;
    for (const PegTurn& peg : kPegTurns)
        if (id == peg.catcher) {
            CompleteHint(peg.objective);
            SetSceneBool(peg.key, true);
            ApplyLuteState();
            PlaySfx("CH3_Cliff/click_guitar");
            return;
        }
    if (id == "CATHCER_CORD") {
        if (!GetSceneBool(kTopPegTurned, false) || !GetSceneBool(kBottomPegTurned, false)) {
            ShowWrongItemRemark(u"BB_CH3_CLIFF_TAKE_GORD", 0.0f);
            return;
        }
        // The close-up's object inv_CH3-CORD_o goes into the inventory as CH3-CORD.
        GiveItemFromCloseUp(*GetInventory(), OpenCloseUp(kLuteCloseUp), "inv_CH3-CORD_o", u"CH3-CORD");
        CompleteHint(296);
        SetSceneBool(kCordTaken, true);
        // The cord seen from the cliff goes at once, not only at the next arrival.
        ApplyCliffState();
        // Once the recipe, the cord and the acorns are all taken, ApplyLuteState closes the
        // close-up and reapplies the cliff.
        ApplyLuteState();
    } else if (id == "CATHCER_TAKE_RECIPE_FIRE") {
        // Without a smell catcher the recipe is still recorded as taken.
        if (SmellCatcher* catcher = GetSmellCatcher())
            catcher->ShowRecipeUnlocked(kFireRecipe);
        CompleteHint(297);
        SetSceneBool(kRecipeTaken, true);
        ApplyCliffState();
        ApplyLuteState();
    }
}

} // namespace Zuvo
