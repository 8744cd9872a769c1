// What Valerie's room's catchers do with the item in the player's hand, in the room and in its
// close-ups.

#include "locations/chapter1/CH1_ValerieRoomNew.h"

#include "app/ProfileVariables.h"
#include "app/SceneStep.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/journal/JournalSystem.h"
#include "locations/chapter1/CH1_ValerieRoomNewKeys.h"
#include "locations/chapter1/LocationCommon.h"
#include "locations/chapter1/LocationSmell.h"
#include "objects/VertexAnimObj.h"
#include "scene/CloseUpLoaderBase.h"

#include <iterator>

namespace Zuvo {
namespace {

constexpr float kValerieRoomActionsActionStep = 0.5f;
constexpr int kLittleNoteJournalNote = 2;
// The pouring animation's markers that start and stop the casket's water.
constexpr int kPourMarkers[] = {-200, -210};

// A jewel for the patent's frame: the item, the key that records it set, its hint objective.
struct FrameJewel {
    const char16_t* item;
    const char16_t* setKey;
    int objective;
};
constexpr FrameJewel kFrameJewels[] = {
    {u"CH1-GREEN-JEWEL", valerieroom::kGreenJewelSet, 23},
    {u"CH1-RED-JEWEL", valerieroom::kRedJewelSet, 24},
    {u"CH1-BLUE-JEWEL", valerieroom::kBlueJewelSet, 25},
};
// The empty-hand remark on the shut glass by the number of jewels already set.
constexpr const char16_t* kMissingJewelRemarks[] = {
    u"BB_C1_VALERY_ROOM_PATENT_CLICK_JEWEL_THREE",
    u"BB_C1_VALERY_ROOM_PATENT_CLICK_JEWEL_TWO",
    u"BB_C1_VALERY_ROOM_PATENT_CLICK_JEWEL_ONE",
};

} // namespace

// Room catchers: the pillow, the flowers and the rope pick-up act only for an empty hand, so with
// an item held they do nothing at all. The rope cut wants the knife.
void CH1_ValerieRoomNew::OnCatcherAction(const std::string& id, bool)
{
    using namespace valerieroom;
    InventoryPanel* inventory = GetInventory();
    const std::u16string held = inventory->GetHeldItem();
    const bool empty = held == InventoryPanel::kNothing;
    if (id == "CATHCER_PILLOW_MOVE" && empty) {
        // Input is blocked for the pillow animation; its end in OnVaoFinished gives input back.
        BlockInput();
        PlayVertexAnimation("PILLOW_MOVE_VAO", 0.0f);
        PlaySfx("ch1_valery_room/pillow_move");
    } else if (id == "CATHCER_ROPE_CUT") {
        if (held == u"CH1-KNIFE") {
            BlockInput();
            inventory->HideHeldItem(kHeldItemFade);
            // LAMP_KN_VAO and LUSTRA_TEN_VAO play together while the lamp's idle loop fades out.
            // Input returns when LAMP_KN_VAO ends.
            PlayVertexAnimation("LAMP_KN_VAO", 0.0f);
            PlayVertexAnimation("LUSTRA_TEN_VAO", 0.0f);
            HideObject("LAMP_IDLE_VAO", kHeldItemFade, 0.0f);
            PlaySfx("ch1_valery_room/rope_cut");
        } else if (empty) {
            ShowWrongItemRemark(u"BB_C1_VALERY_ROOM_KNIFE_CLICK", 0.0f);
            PlaySfx("ch1_valery_room/rope_click");
        } else {
            SayWrongItem();
        }
    } else if (id == "CATHCER_FLOWER" && empty) {
        // When the smell is not caught, a remark is shown instead.
        if (!CatchLocationSmell(*this, kRoomSmell))
            ShowWrongItemRemark(u"BB_C1_VALERY_ROOM_FLOWERS", 0.0f);
    } else if (id == "CATHCER_TAKE_ROPE" && empty) {
        const BaseGameObj* rope = FindObject(id);
        // The rope enters the inventory from its catcher's rectangle. The scene key redraws the
        // rope, and a global record is also set.
        inventory->AddItem(u"CH1-ROPE", rope->x, rope->y, rope->width, rope->height, false);
        SetSceneBool(kRopeTaken, true);
        ApplyRopeState(kValerieRoomActionsActionStep);
        SetGlobalInt(kRopeTakenRecord, 1);
        CompleteHint(17);
    }
}

// Close-up catchers: closing and the little note need an empty hand, the casket wants the perfume,
// the patent goes to OnPatentCatcher, and the recipe is taken whatever is held.
void CH1_ValerieRoomNew::OnCloseUpCatcherAction(const std::string& id, bool)
{
    CloseUpLoaderBase* closeUp = GetCurrentCloseUp();
    if (!closeUp)
        return;
    InventoryPanel* inventory = GetInventory();
    const std::u16string held = inventory->GetHeldItem();
    const bool empty = held == InventoryPanel::kNothing;
    if ((id == "CATHCER_CLOSE_NOTE" || id == "CATHCER_CLICK_CLOSE_LETTER") && empty) {
        CloseUpLoaderBase::Close(closeUp);
    } else if (id == "CATHCER_READ_LITTLE_NOTE" && empty) {
        // Clicking the little note adds it to the journal and shows a remark.
        JournalSystem::AddNote(kLittleNoteJournalNote, this, true);
        ShowRemark(u"BB_C1_VALERY_ROOM_NOTE_LITTLE_READ", 0.0f);
    } else if (id == "CATHCER_CASKET") {
        if (held == u"CH1-PERFUME") {
            inventory->HideHeldItem(kHeldItemFade);
            BlockInput();
            closeUp->PlayVertexAnimation("PERFUME_VAO", 0.0f);
            // The two markers are added right after the pour starts, so OnVaoMarkerEnter can start
            // and stop the water. They match the room's marker values.
            if (VertexAnimObj* pouring = closeUp->FindVertexAnimObj("PERFUME_VAO"))
                for (int marker : kPourMarkers)
                    pouring->AddMarker(marker, nullptr);
            PlaySfx("ch1_valery_room/pour_liquid");
        } else if (empty) {
            ShowWrongItemRemark(u"BB_C1_VALERY_ROOM_NOTE_CASKET", 0.0f);
        } else {
            SayWrongItem();
        }
    } else if (id == "CATHCER_PATENT") {
        OnPatentCatcher(held);
    } else if (id == "CATHCER_CLICK_RECIPE") {
        TakeRecipe();
    }
}

// The patent takes jewels while its glass is shut and the elixir once the glass is open; after the
// patent is taken, the catcher does nothing.
void CH1_ValerieRoomNew::OnPatentCatcher(const std::u16string& held)
{
    using namespace valerieroom;
    // Read as a step from shut to taken, with shut as the default.
    const int state = GetSceneStep(kPatentState, kGlassShut, kGlassShut, kPatentTaken);
    InventoryPanel* inventory = GetInventory();
    const bool empty = held == InventoryPanel::kNothing;
    if (state == kGlassShut) {
        for (const FrameJewel& jewel : kFrameJewels) {
            // A held frame jewel is set: it is consumed, recorded and hinted. When
            // AllJewelsInserted then holds, the glass is recorded as open before the patent is
            // redrawn.
            if (held != jewel.item)
                continue;
            PlaySfx("ch1_valery_room/insert_jewel");
            CompleteHint(jewel.objective);
            inventory->ConsumeHeldItem();
            SetSceneBool(jewel.setKey, true);
            if (AllJewelsInserted()) {
                SetSceneInt(kPatentState, kGlassOpen);
                PlaySfx("ch1_valery_room/open_glass");
            }
            ApplyPatentState(kHeldItemFade, false);
            return;
        }
        if (empty) {
            // With an empty hand, the remark follows the count of set jewels: none gives the THREE
            // line, one the TWO line, and two the ONE line. A count of three shows no remark.
            int set = 0;
            for (const FrameJewel& jewel : kFrameJewels)
                set += GetSceneBool(jewel.setKey, false) ? 1 : 0;
            if (set < static_cast<int>(std::size(kMissingJewelRemarks)))
                ShowWrongItemRemark(kMissingJewelRemarks[set], 0.0f);
            PlaySfx("ch1_valery_room/closed_glass");
        } else {
            SayWrongItem();
        }
    } else if (state == kGlassOpen) {
        if (held == u"CH1-SOLVENT-ELIXIR") {
            PlaySfx("ch1_valery_room/solvent_use");
            inventory->HideHeldItem(kHeldItemFade);
            // The elixir movie plays only in the open patent close-up; its end in OnMovieFinished
            // adds the patent and gives input back.
            if (CloseUpLoaderBase* patent = OpenCloseUp(kPatentCloseUp)) {
                BlockInput();
                patent->PlayMovie("ELIXIR_MOVIE", 0.0f);
            }
        } else if (empty) {
            ShowWrongItemRemark(u"BB_C1_VALERY_ROOM_PATENT_CLICK_AFTER_ADDED_JEWEL", 0.0f);
        } else {
            SayWrongItem();
        }
    }
}

} // namespace Zuvo
