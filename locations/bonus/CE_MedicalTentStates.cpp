// The tent's looks as functions of its profile keys, all without fade: the tent itself, and the
// crate's and the table's close-ups when they are the open one.

#include "locations/bonus/CE_MedicalTent.h"

#include "app/ProfileVariables.h"
#include "locations/bonus/CE_MedicalTentKeys.h"
#include "locations/bonus/ShownObjects.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

// Nothing is left on the table to take. The recipe counts too: it is the only way to the healing
// elixir, so a table shut with the recipe still on it would leave the story stuck.
bool IsTableEmptied()
{
    using namespace medicaltent;
    return GetSceneBool(kLemonTaken, false) && GetSceneBool(kMermaidTaken, false) &&
           GetSceneBool(kRecipeTaken, false);
}

} // namespace

void CE_MedicalTent::UpdateScene()
{
    using namespace medicaltent;
    if (GetSceneBool(kMedalUsed, false)) {
        HideObject("CE-MedicalTent_close-box-patch_f", 0.0f, 0.0f);
        ShowAll(*this, {"CE-MedicalTent_open-box-patch_f", "CE-MedicalTent_pistole-patch_f"}, true, 0.0f);
    } else {
        HideObject("CE-MedicalTent_open-box-patch_f", 0.0f, 0.0f);
    }
    if (GetSceneBool(kPistolTaken, false)) {
        HideObject("CE-MedicalTent_pistole-patch_f", 0.0f, 0.0f);
        DisableCatcher("CATCHER_ARMORCRATECU");
    }

    if (GetSceneBool(kNoteRead, false))
        HideObject("CE-MedicalTent_medical-reports_f", 0.0f, 0.0f);
    if (GetSceneBool(kRecipeTaken, false))
        HideObject("CE-MedicalTent_healing-elixir_f", 0.0f, 0.0f);
    if (GetSceneBool(kMermaidTaken, false))
        HideObject("CE-MedicalTent_mermaid-01_f", 0.0f, 0.0f);
    if (GetSceneBool(kLemonTaken, false))
        HideObject("CE-MedicalTent_lemon_o", 0.0f, 0.0f);
    if (IsTableEmptied())
        DisableCatcher("CATCHER_TABLECU");
}

void CE_MedicalTent::UpdateArmorCrateCloseUp()
{
    using namespace medicaltent;
    if (GetOpenCloseUpId() != kCrateCloseUp)
        return;
    CloseUpLoaderBase& crate = *GetCurrentCloseUp();
    if (!GetSceneBool(kMedalUsed, false)) {
        crate.HideObject("CE-MedicalTent-ArmorCrateCU_medal_f", 0.0f);
        return;
    }
    crate.DisableCatcher("CATHCER_USE_STAR");
    ShowAll(crate,
            {"CE-MedicalTent-ArmorCrateCU_medal_f", "CE-MedicalTent-ArmorCrateCU_close-cover-patch_f",
             "CE-MedicalTent-ArmorCrateCU_cover-patch_f"},
            false, 0.0f);
}

void CE_MedicalTent::UpdateTableCloseUp()
{
    using namespace medicaltent;
    if (GetOpenCloseUpId() != kTableCloseUp)
        return;
    CloseUpLoaderBase* table = GetCurrentCloseUp();
    const bool noteRead = GetSceneBool(kNoteRead, false);
    ShowAll(*table, {"CE-MedicalTent-TableCU_medical-reports_f", "CE-MedicalTent-TableCU_medical-reports_s"},
            !noteRead, 0.0f);
    if (noteRead)
        table->DisableCatcher("CATCHER_NOTE");
    // The recipe lies under the reports until they have been read.
    EnableIn(*table, "CATHCER_TAKE_RECHEPT", noteRead);

    if (GetSceneBool(kRecipeTaken, false)) {
        ShowAll(*table, {"CE-MedicalTent-TableCU_healing-elixir_f", "CE-MedicalTent-TableCU_healing-elixir_s"},
                false, 0.0f);
        table->DisableCatcher("CATHCER_TAKE_RECHEPT");
    }
    if (GetSceneBool(kLemonTaken, false))
        ShowAll(*table, {"inv_lemon_o", "CE-MedicalTent-TableCU_lemon_s"}, false, 0.0f);
    if (GetSceneBool(kMermaidTaken, false))
        ShowAll(*table, {"inv_mermaid_o", "CE-MedicalTent-TableCU_mermaid_s"}, false, 0.0f);
    if (IsTableEmptied())
        CloseUpLoaderBase::Close(table);
}

} // namespace Zuvo
