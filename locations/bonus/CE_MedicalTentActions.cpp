// The tent's answers to clicks: the mint smell in the tent, and the crate's lock, the recipe and the
// note in their close-ups. The lock answers the empty hand with its own remark and any other item
// with a refusal; the smell and the recipe want the empty hand and ignore a held item.

#include "locations/bonus/CE_MedicalTent.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/smell/SmellCatcher.h"
#include "locations/bonus/CE_MedicalTentKeys.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {


constexpr float kMedalFade = 0.2f;
constexpr float kCrateOpensAfter = 0.6f;

constexpr int kMedicalTentActionsMedalObjective = 468;
constexpr int kMedicalTentActionsRecipeObjective = 472;

} // namespace

void CE_MedicalTent::OnCatcherAction(const std::string& id, bool)
{
    using namespace medicaltent;
    if (id == kMintSmell.sourceCatcher)
        OnSmell(GetInventory()->GetHeldItem());
}

void CE_MedicalTent::OnCloseUpCatcherAction(const std::string& id, bool)
{
    if (!GetCurrentCloseUp())
        return;
    const std::u16string held = GetInventory()->GetHeldItem();
    if (id == "CATHCER_USE_STAR")
        OnMedalLock(held);
    else if (id == "CATHCER_TAKE_RECHEPT")
        OnTakeRecipe(held);
    else if (id == "CATHCER_CLOSE_NOTE")
        CloseUpLoaderBase::Close(GetCurrentCloseUp());
}

void CE_MedicalTent::OnSmell(const std::u16string& held)
{
    using namespace medicaltent;
    if (held != InventoryPanel::kNothing)
        return;
    // Only the smell catcher in the hand takes the smell; a bare click would use it up unrecorded.
    if (!CatchLocationSmell(*this, kMintSmell))
        ShowWrongItemRemark(u"BB_CE_MEDICAL_TENT_SMELL_MINT", 0.0f);
}

void CE_MedicalTent::OnMedalLock(const std::u16string& held)
{
    using namespace medicaltent;
    if (held == u"CE-MEDAL") {
        // Held until the crate has opened.
        SetGuiLayerCount(1);
        GetInventory()->ConsumeHeldItem();
        SetSceneBool(kMedalUsed, true);
        CloseUpLoaderBase& crate = *GetCurrentCloseUp();
        crate.DisableCatcher("CATHCER_USE_STAR");
        crate.ShowObject("CE-MedicalTent-ArmorCrateCU_medal_f", kMedalFade);
        AddTimer(kCrateOpensTimer, kCrateOpensAfter);
        PlaySfx("CE_MedicalTent/insert_medal");
        CompleteHint(kMedicalTentActionsMedalObjective);
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_CE_MEDICAL_TENT_USE_MEDAL", 0.0f);
    } else {
        SayWrongItem();
    }
}

void CE_MedicalTent::OnTakeRecipe(const std::u16string& held)
{
    using namespace medicaltent;
    if (held != InventoryPanel::kNothing)
        return;
    if (SmellCatcher* catcher = GetSmellCatcher())
        catcher->ShowRecipeUnlocked(kElixirRecipe);
    CompleteHint(kMedicalTentActionsRecipeObjective);
    SetSceneBool(kRecipeTaken, true);
    UpdateTableCloseUp();
    UpdateScene();
}

} // namespace Zuvo
