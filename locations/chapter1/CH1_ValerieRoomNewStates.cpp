// Valerie's room's story elements as functions of its profile keys: each routine shows every step
// done or not done, in the room and, when its close-up is open, in the close-up.

#include "locations/chapter1/CH1_ValerieRoomNew.h"

#include "app/ProfileVariables.h"
#include "app/SceneStep.h"
#include "hud/HoMsg.h"
#include "locations/chapter1/CH1_ValerieRoomNewKeys.h"
#include "objects/VertexAnimObj.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

// One jewel of the patent's frame: its key, the empty socket as the room shows it, and the socket's
// patch in the patent close-up.
struct Jewel {
    const char16_t* setKey;
    const char* roomSocket;
    const char* closeUpSocket;
};
constexpr Jewel kJewels[] = {
    {valerieroom::kGreenJewelSet, "CH1-ValerieRoom_without-green-jewel_f",
     "CH1-ValerieRoom-NoblesPatentCU_without-green-jewel-patch_f"},
    {valerieroom::kRedJewelSet, "CH1-ValerieRoom_without-red-jewel_f", "CH1-ValerieRoom-NoblesPatentCU_without-red-jewel-patch_f"},
    {valerieroom::kBlueJewelSet, "CH1-ValerieRoom_without-blue-jewel_f",
     "CH1-ValerieRoom-NoblesPatentCU_without-blue-jewel-patch_f"},
};
constexpr char kOpenGlassPatch[] = "CH1-ValerieRoom-NoblesPatentCU_open-door-patch_f";

} // namespace

// Returns true only when all three jewel keys read true. A key that was never written counts as
// false, so on a fresh profile the loop returns false at the green jewel.
bool CH1_ValerieRoomNew::AllJewelsInserted()
{
    for (const Jewel& jewel : kJewels)
        if (!GetSceneBool(jewel.setKey, false))
            return false;
    return true;
}

// Holds the pillow at the last frame of its animation and turns its catcher off once it has been
// moved. Otherwise the pillow goes back to the first frame and the catcher comes back on, so the
// click can move it.
void CH1_ValerieRoomNew::ApplyPillowState()
{
    using namespace valerieroom;
    if (GetSceneBool(kPillowMoved, false)) {
        ShowVertexAnimationLastFrame("PILLOW_MOVE_VAO", 0.0f);
        DisableCatcher("CATHCER_PILLOW_MOVE");
    } else {
        ShowVertexAnimationFirstFrame("PILLOW_MOVE_VAO", 0.0f);
        EnableCatcher("CATHCER_PILLOW_MOVE");
    }
}

// Gives three looks from two keys: rope not cut, cut but not taken, and taken. kRopeTaken is read
// only after kRopeCut is true, so a taken rope without the cut key still shows the uncut look.
void CH1_ValerieRoomNew::ApplyRopeState(float fade)
{
    using namespace valerieroom;
    if (!GetSceneBool(kRopeCut, false)) {
        ShowVertexAnimationFirstFrame("LAMP_KN_VAO", 0.0f);
        ShowVertexAnimationFirstFrame("LUSTRA_TEN_VAO", 0.0f);
        EnableCatcher("CATHCER_ROPE_CUT");
        // While the rope is uncut, the rope item stays hidden and its take catcher stays off, so
        // the rope cannot be picked up before it is cut.
        HideObject("inv_CH1-ROPE_o", fade, 0.0f);
        DisableCatcher("CATHCER_TAKE_ROPE");
        return;
    }
    ShowVertexAnimationLastFrame("LAMP_KN_VAO", 0.0f);
    ShowVertexAnimationLastFrame("LUSTRA_TEN_VAO", 0.0f);
    DisableCatcher("CATHCER_ROPE_CUT");
    // Once the rope is cut, the lamp's idle object is hidden at once, whatever fade the caller
    // passed.
    HideObject("LAMP_IDLE_VAO", 0.0f, 0.0f);
    if (GetSceneBool(kRopeTaken, false)) {
        HideObject("inv_CH1-ROPE_o", fade, 0.0f);
        DisableCatcher("CATHCER_TAKE_ROPE");
    } else {
        ShowObject("inv_CH1-ROPE_o", fade, 0.0f);
        EnableCatcher("CATHCER_TAKE_ROPE");
    }
}

// The room patches follow the note and casket keys whether or not the table close-up is open. The
// close-up's catchers and objects change only when closeUp is not null.
void CH1_ValerieRoomNew::ApplyRoomTableState(float fade, bool announce)
{
    using namespace valerieroom;
    if (announce)
        ShowRemark(u"BB_C1_VALERY_ROOM_NOTE_CU_OPEN", 0.0f);
    // closeUp may be null. In that case only the room's own objects below are changed.
    CloseUpLoaderBase* closeUp = OpenCloseUp(kTableCloseUp);
    const bool noteRead = GetSceneBool(kNoteRead, false);
    const bool casketOpen = GetSceneBool(kCasketOpen, false);
    const bool letterRead = GetSceneBool(kLetterRead, false);
    const bool jewelTaken = GetSceneBool(kBlueJewelTaken, false);
    const bool sealTaken = GetSceneBool(kSealTaken, false);
    const bool recipeTaken = GetSceneBool(kRecipeTaken, false);

    if (noteRead)
        HideObject("CH1-ValerieRoom_note-in-table-patch_f", fade, 0.0f);
    if (casketOpen)
        HideObject("CH1-ValerieRoom_casket-close-patch_f", fade, 0.0f);
    if (closeUp) {
        if (noteRead) {
            closeUp->DisableCatcher("CATCHER_CU_NOTE");
            closeUp->HideObject("CH1-ValerieRoom-TableCU_note-in-table_f", fade);
        } else {
            closeUp->EnableCatcher("CATCHER_CU_NOTE");
            closeUp->ShowObject("CH1-ValerieRoom-TableCU_note-in-table_f", fade);
        }
        // The letter catcher is turned on here once the casket is open. The letterRead block below
        // must come after this one, or an open casket would turn a letter that was already read
        // back on.
        if (casketOpen) {
            closeUp->DisableCatcher("CATHCER_CASKET");
            closeUp->HideObject("CH1-ValerieRoom-TableCU_casket-close_f", fade);
            closeUp->HideObject("CH1-ValerieRoom-TableCU_particles-patch_f", fade);
            closeUp->ShowVertexAnimationLastFrame("PERFUME_VAO", 0.0f);
            closeUp->EnableCatcher("CATCHER_CU_LETTER");
        } else {
            closeUp->DisableCatcher("CATCHER_CU_LETTER");
        }
        if (letterRead) {
            closeUp->DisableCatcher("CATCHER_CU_LETTER");
            closeUp->HideObject("CH1-ValerieRoom-TableCU_note-in-casket_f", fade);
        }
        // The recipe is offered only when the casket is open and both the blue jewel and the seal
        // are taken. A taken recipe stays hidden. The recipe object is always shown or hidden with
        // no fade.
        if (recipeTaken) {
            closeUp->DisableCatcher("CATCHER_CU_RECIPE");
            closeUp->HideObject("CH1-ValerieRoom-TableCU_recipe_f", 0.0f);
        } else if (casketOpen && jewelTaken && sealTaken) {
            closeUp->EnableCatcher("CATCHER_CU_RECIPE");
            closeUp->ShowObject("CH1-ValerieRoom-TableCU_recipe_f", 0.0f);
        } else {
            closeUp->DisableCatcher("CATCHER_CU_RECIPE");
        }
    }
    // When all five flags are true, the table catcher goes off for good and an open table close-up
    // is closed. The casket key is not checked here.
    if (letterRead && sealTaken && jewelTaken && noteRead && recipeTaken) {
        DisableCatcher("CATCHER_CU_TABLE");
        if (closeUp)
            CloseUpLoaderBase::Close(closeUp);
    }
}

// Does nothing unless the recipe close-up is open. A taken recipe closes the close-up; otherwise
// the recipe's click catcher is turned on.
void CH1_ValerieRoomNew::ApplyRecipeState()
{
    using namespace valerieroom;
    CloseUpLoaderBase* closeUp = OpenCloseUp(kRecipeCloseUp);
    if (!closeUp)
        return;
    if (GetSceneBool(kRecipeTaken, false))
        CloseUpLoaderBase::Close(closeUp);
    else
        closeUp->EnableCatcher("CATHCER_CLICK_RECIPE");
}

// Reads the patent state through GetSceneStep, passing kGlassShut and the range kGlassShut to
// kPatentTaken. The remark and the glass's depth change happen only when announce is set.
void CH1_ValerieRoomNew::ApplyPatentState(float fade, bool announce)
{
    using namespace valerieroom;
    CloseUpLoaderBase* closeUp = OpenCloseUp(kPatentCloseUp);
    if (announce) {
        ShowRemark(u"BB_C1_VALERY_ROOM_PATENT_CU_OPEN", 0.0f);
        // The open glass draws above everything else of the close-up.
        if (closeUp)
            if (BaseGameObj* glass = closeUp->FindObject(kOpenGlassPatch))
                glass->depthKey = CloseUpLoaderBase::kContentDepthBase - 1;
    }
    const int state = GetSceneStep(kPatentState, kGlassShut, kGlassShut, kPatentTaken);
    // While the glass is shut, only the sockets of jewels already set are hidden, both in the
    // close-up and in the room. The patent catcher stays on.
    if (state == kGlassShut) {
        if (closeUp)
            closeUp->HideObject(kOpenGlassPatch, fade);
        for (const Jewel& jewel : kJewels) {
            if (!GetSceneBool(jewel.setKey, false))
                continue;
            if (closeUp)
                closeUp->HideObject(jewel.closeUpSocket, fade);
            HideObject(jewel.roomSocket, fade, 0.0f);
        }
        EnableCatcher("CATCHER_CU_PATENT");
        return;
    }
    if (closeUp) {
        if (state == kGlassOpen)
            closeUp->ShowObject(kOpenGlassPatch, fade);
        else
            closeUp->HideObject(kOpenGlassPatch, fade);
    }
    // Once the glass is open or the patent is taken, every socket is hidden without checking its
    // jewel key.
    for (const Jewel& jewel : kJewels) {
        if (closeUp)
            closeUp->HideObject(jewel.closeUpSocket, fade);
        HideObject(jewel.roomSocket, fade, 0.0f);
    }
    // The closed-patent picture goes in both later states. The open-patent picture goes, and the
    // catcher turns off, only when the patent has been taken.
    HideObject("CH1-ValerieRoom_close-patent_f", fade, 0.0f);
    if (state == kGlassOpen) {
        EnableCatcher("CATCHER_CU_PATENT");
    } else {
        HideObject("CH1-ValerieRoom_open-patent_f", fade, 0.0f);
        DisableCatcher("CATCHER_CU_PATENT");
    }
}

} // namespace Zuvo
