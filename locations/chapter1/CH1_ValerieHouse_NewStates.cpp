// The table as a function of its profile keys, in the hall and, when it is open, in its close-up.

#include "locations/chapter1/CH1_ValerieHouse_New.h"

#include "app/ProfileVariables.h"
#include "app/SceneStep.h"
#include "hud/HoMsg.h"
#include "locations/chapter1/CH1_ValerieHouse_NewKeys.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
void CH1_ValerieHouse_New::ApplyTableState(float fade, bool announce)
{
    using namespace valeriehouse;
    if (announce)
        ShowRemark(u"BB_C1_VALERIE_HOUSE_TABLE_CU_OPEN", 0.0f);
    // The table's step is read between shut and emptied, with shut as the default; the three item
    // keys default to false.
    const int state = GetSceneStep(kTableState, kTableShut, kTableShut, kTableEmptied);
    const bool knifeTaken = GetSceneBool(kKnifeTaken, false);
    const bool jewelTaken = GetSceneBool(kJewelTaken, false);
    const bool letterRead = GetSceneBool(kLetterRead, false);
    CloseUpLoaderBase* table = OpenCloseUp(kTableCloseUp);

    // Shut: the hall's catcher opens the close-up. There, the lock catcher is live, the letter
    // catcher is off, and the knife and the pattern part stay hidden.
    if (state == kTableShut) {
        EnableCatcher("CATCHER_CU_TABLE");
        if (!table)
            return;
        table->EnableCatcher("CATHCER_CLICK_PASTE_PATTERNxPART");
        table->DisableCatcher("CATCHER_CU_LETTER");
        table->HideObject("inv_CH1-KNIFE_o", fade);
        table->HideObject("CH1-ValerieHouse-TableCU_PATTERNxPART_f", fade);
        return;
    }

    // Once the table is emptied, the hall's catcher is off, so the table close-up can no longer be
    // opened.
    if (state == kTableEmptied)
        DisableCatcher("CATCHER_CU_TABLE");
    else
        EnableCatcher("CATCHER_CU_TABLE");
    HideObject("CH1-ValerieHouse_table-close-patch_f", fade, 0.0f);
    if (knifeTaken)
        HideObject("CH1-ValerieHouse_knife_f", fade, 0.0f);
    if (letterRead)
        HideObject("CH1-ValerieHouse_letter_f", fade, 0.0f);
    // The close-up is laid out only while the table is open; in the emptied state it is left as it
    // stands.
    if (state != kTableOpen || !table)
        return;

    table->DisableCatcher("CATHCER_CLICK_PASTE_PATTERNxPART");
    for (const char* id : {"CH1-ValerieHouse-TableCU_PATTERNxPART_f", "CH1-ValerieHouse-TableCU_close-cover_f",
                           "CH1-ValerieHouse-TableCU_pin-patch_f"})
        table->HideObject(id, fade);
    if (knifeTaken)
        table->HideObject("inv_CH1-KNIFE_o", fade);
    else
        table->ShowObject("inv_CH1-KNIFE_o", fade);
    if (jewelTaken)
        table->HideObject("inv_CH1-RED-JEWEL_o", fade);
    else
        table->ShowObject("inv_CH1-RED-JEWEL_o", fade);
    // The letter becomes clickable only after the jewel is taken and until it is read. With the
    // knife taken but not the jewel, the letter shows but cannot be clicked.
    if (letterRead) {
        table->DisableCatcher("CATCHER_CU_LETTER");
        table->HideObject("CH1-ValerieHouse-TableCU_letter_f", fade);
    } else if (jewelTaken) {
        table->EnableCatcher("CATCHER_CU_LETTER");
    } else {
        table->DisableCatcher("CATCHER_CU_LETTER");
    }
}

} // namespace Zuvo
