// The mask workbench of the craft quarter: the carnival mask, the glasses, their frame and the belt
// put on the bench, then the glasses, the frame and the belt carried onto the mask, frame before
// glasses, until a click takes the finished plague-doctor mask.

#include "locations/chapter1/CH1_CraftQuarterNew.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HardMode.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "locations/chapter1/CH1_CraftQuarterNewKeys.h"
#include "locations/chapter1/ShowOrHide.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/DreamInteractiveObjExt.h"
#include "scene/MotionCatcher.h"

#include <array>

namespace Zuvo {
namespace {

constexpr float kCraftQuarterMaskStepFade = 0.25f;
// The cursor kind given to the make catcher once the mask is complete.
constexpr int kTakeCursor = 4;

// The pieces carried onto the mask, in the order glasses, frame, belt.
enum Piece { kGlasses = 0, kFrame = 1, kBelt = 2 };
// kPieces is indexed by Piece, so its rows must keep the order glasses, frame, belt.
constexpr int kPieceCount = 3;

struct PieceIds {
    const char* onMask;     // the scene's picture of it on the mask
    const char* loose;      // the scene's picture of it lying on the bench
    const char* draggable;  // the close-up's sprite the draggable stands in for
    const char* shadow;     // and its shadow
    const char* maskCover;  // the close-up's cover over it drawn on the mask
};
constexpr std::array<PieceIds, kPieceCount> kPieces = {{
    {"CH1-CraftQuarter_glasses-on-carnival-mask_f", "CH1-CraftQuarter_glasses-patch_f",
     "CH1-CraftQuarter-MaskCU_glasses_a", "CH1-CraftQuarter-MaskCU_glasses_s",
     "CH1-CraftQuarter-MaskCU_glasses-in-the-mask-patch_f"},
    {"CH1-CraftQuarter_frame-on-carnival-mask_f", "CH1-CraftQuarter_glasses-frame-patch_f",
     "CH1-CraftQuarter-MaskCU_glasses-frame_a", "CH1-CraftQuarter-MaskCU_glasses-frame_s",
     "CH1-CraftQuarter-MaskCU_glasses-frame-in-the-mask-patch_f"},
    {"CH1-CraftQuarter_belt-on-carnival-mask_f", "CH1-CraftQuarter_belt-patch_f", "CH1-CraftQuarter-MaskCU_belt_a",
     "CH1-CraftQuarter-MaskCU_belt_s", "CH1-CraftQuarter-MaskCU_belt-in-the-mask-patch_f"},
}};
constexpr char kLooseMask[] = "CH1-CraftQuarter_carnival-mask-patch_f";

// Which pieces each "maskState" up to the complete mask has on the mask.
std::array<bool, kPieceCount> PiecesOnMask(int state)
{
    using namespace craftquarter;
    // The frame is on in states 2 to 5, the glasses only in 4 and 5, and the belt in 1, 3 and 5.
    // States 0 and 6 report nothing. Example: state 3 gives {false, true, true}.
    const bool frameOn = state == kMaskFrame || state == kMaskFrameBelt || state == kMaskFrameGlasses ||
                         state == kMaskComplete;
    const bool glassesOn = state == kMaskFrameGlasses || state == kMaskComplete;
    const bool beltOn = state == kMaskBelt || state == kMaskFrameBelt || state == kMaskComplete;
    return {glassesOn, frameOn, beltOn};
}

// The mask's state. One the workbench never writes (a damaged save) would refuse every piece for good:
// the mask is bare again instead, its pieces back among those laid on the bench.
int StoredMaskState()
{
    using namespace craftquarter;
    const int state = GetSceneInt(kMaskState, kMaskBare);
    // Example: a stored 9 or -2 reads as kMaskBare.
    return state >= kMaskBare && state <= kMaskTaken ? state : kMaskBare;
}

// The state a piece carried onto the mask leads to; -1 when the mask does not take it now.
int StateAfterDrop(Piece piece, int state)
{
    using namespace craftquarter;
    // The frame must come before the glasses, and the belt may come at any point before the mask
    // is complete. Example: from kMaskBelt, the glasses give -1 and the frame gives
    // kMaskFrameBelt.
    switch (piece) {
    case kGlasses:
        return state == kMaskFrame ? kMaskFrameGlasses : state == kMaskFrameBelt ? kMaskComplete : -1;
    case kFrame:
        return state == kMaskBare ? kMaskFrame : state == kMaskBelt ? kMaskFrameBelt : -1;
    case kBelt:
        return state == kMaskBare         ? kMaskBelt
               : state == kMaskFrame      ? kMaskFrameBelt
               : state == kMaskFrameGlasses ? kMaskComplete
                                          : -1;
    }
    // Reached only for a value outside the Piece enum.
    return -1;
}

void ShowOrHide(DreamInteractiveObj* item, bool show, float fade)
{
    // Draggables that have not been made yet are null and are skipped.
    if (!item)
        return;
    if (show)
        item->Show(fade);
    else
        item->Hide(fade);
}

} // namespace

void CH1_CraftQuarterNew::ApplyMaskState(float fade, bool announce)
{
    using namespace craftquarter;
    if (announce && GetHardMode() == kCasualMode)
        ShowRemark(u"BB_C1_CRAFTS_MASK_CU_OPEN", 0.0f);
    // The placed keys in Piece order, so placed[kGlasses] is the lens key.
    const std::array<bool, kPieceCount> placed = {GetSceneBool(kLensPlaced, false), GetSceneBool(kFramePlaced, false),
                                                  GetSceneBool(kLeatherPlaced, false)};
    const bool maskPlaced = GetSceneBool(kMaskPlaced, false);
    // The hint paper counts as seen only when the global int is exactly 1.
    const bool hintSeen = GetGlobalInt(kMaskHintSeen, 0) == 1;
    // The mask state is used only after the mask and all three pieces have been laid on the bench.
    // Until then this branch shows the bench phase.
    const bool allPlaced = maskPlaced && placed[kGlasses] && placed[kFrame] && placed[kBelt];
    const int state = StoredMaskState();
    CloseUpLoaderBase* closeUp = OpenCloseUp(kMaskCloseUp);
    if (announce && closeUp)
        CreateMaskDraggables(*closeUp);
    // Read after CreateMaskDraggables, so draggables made just now are included.
    const std::array<DreamInteractiveObjExt*, kPieceCount> draggables = {glasses_, frame_, belt_};

    ShowOrHide(*this, "CH1-CraftQuarter_hint-paper-patch_f", hintSeen, fade);
    if (closeUp && hintSeen)
        closeUp->HideObject("CH1-CraftQuarter-MaskCU_hint-paper-patch_f", fade);

    // Bench phase: nothing shows on the mask, and each loose item shows once it has been laid. In
    // the close-up every cover shows, and each draggable follows its placed key.
    if (!allPlaced) {
        for (int piece = 0; piece < kPieceCount; ++piece) {
            HideObject(kPieces[piece].onMask, fade, 0.0f);
            ShowOrHide(*this, kPieces[piece].loose, placed[piece], fade);
        }
        ShowOrHide(*this, kLooseMask, maskPlaced, fade);
        if (!closeUp)
            return;
        // The hint catcher is disabled until the paper has been seen. This branch never enables
        // it.
        if (!hintSeen)
            closeUp->DisableCatcher("CATHCER_MASK_HINT");
        for (int piece = 0; piece < kPieceCount; ++piece) {
            closeUp->ShowObject(kPieces[piece].maskCover, fade);
            ShowOrHide(draggables[piece], placed[piece], fade);
        }
        ShowOrHide(*closeUp, "CH1-CraftQuarter-MaskCU_carnival-mask-patch_f", !maskPlaced, fade);
        return;
    }

    // With all four laid, the put catcher has nothing left to take, and the hint catcher opens.
    if (closeUp) {
        closeUp->EnableCatcher("CATHCER_MASK_HINT");
        closeUp->DisableCatcher("CATHCER_MASK_PUT_ITEMS");
    }
    // Once the mask is taken, everything is hidden, the scene's close-up catcher is disabled and
    // an open close-up is closed.
    if (state == kMaskTaken) {
        for (const PieceIds& piece : kPieces) {
            HideObject(piece.onMask, fade, 0.0f);
            HideObject(piece.loose, fade, 0.0f);
        }
        HideObject(kLooseMask, fade, 0.0f);
        DisableCatcher("CATCHER_MaskCU");
        if (closeUp)
            CloseUpLoaderBase::Close(closeUp);
        return;
    }
    if (state < kMaskBare || state > kMaskComplete)
        return;
    // Each piece shows either on the mask or loose, never both. In the close-up, its cover and
    // draggable show only while the piece is not yet on the mask.
    const std::array<bool, kPieceCount> onMask = PiecesOnMask(state);
    for (int piece = 0; piece < kPieceCount; ++piece) {
        ShowOrHide(*this, kPieces[piece].onMask, onMask[piece], fade);
        ShowOrHide(*this, kPieces[piece].loose, !onMask[piece], fade);
    }
    ShowObject(kLooseMask, fade, 0.0f);
    if (!closeUp)
        return;
    for (int piece = 0; piece < kPieceCount; ++piece) {
        ShowOrHide(*closeUp, kPieces[piece].maskCover, !onMask[piece], fade);
        ShowOrHide(draggables[piece], !onMask[piece], fade);
    }
    closeUp->HideObject("CH1-CraftQuarter-MaskCU_carnival-mask-patch_f", fade);
    // The complete mask waits to be taken, so the make catcher gets the take cursor and the hint
    // catcher is closed.
    if (state == kMaskComplete) {
        if (MotionCatcher* make = closeUp->FindMotionCatcher("CATHCER_MASK_MAKE"))
            make->SetCursorKind(kTakeCursor);
        closeUp->DisableCatcher("CATHCER_MASK_HINT");
    }
}

void CH1_CraftQuarterNew::CreateMaskDraggables(CloseUpLoaderBase& closeUp)
{
    // Old draggables are removed first, so building again leaves no duplicates.
    RemoveMaskDraggables();
    BaseGameObj* target = closeUp.FindObject("CATHCER_MASK_MAKE");
    DreamInteractiveObjExt** members[kPieceCount] = {&glasses_, &frame_, &belt_};
    for (int piece = 0; piece < kPieceCount; ++piece) {
        // Each draggable stands in for its close-up sprite and has the make catcher as its target.
        // A sprite that has no shadow is left without a companion.
        auto* item = new DreamInteractiveObjExt(closeUp.FindObject(kPieces[piece].draggable), this, target, this);
        if (BaseGameObj* shadow = closeUp.FindObject(kPieces[piece].shadow))
            item->SetCompanionObject(shadow);
        *members[piece] = item;
    }
}

void CH1_CraftQuarterNew::RemoveMaskDraggables()
{
    // Removes each live draggable's cover, then the draggable itself, and nulls the member. Null
    // members are skipped.
    for (DreamInteractiveObjExt** item : {&glasses_, &frame_, &belt_}) {
        if (!*item)
            continue;
        (*item)->GetCover()->Remove();
        (*item)->Remove();
        *item = nullptr;
    }
}

void CH1_CraftQuarterNew::OnMaskCatcherAction(const std::string& id)
{
    using namespace craftquarter;
    InventoryPanel* inventory = GetInventory();
    const std::u16string held = inventory->GetHeldItem();
    const bool empty = held == InventoryPanel::kNothing;
    if (id == "CATHCER_MASK_HINT") {
        ShowRemark(u"BB_C1_CRAFTS_MASK_HINT_CLICK", 0.0f);
    } else if (id == "CATHCER_MASK_MAKE") {
        // A held item is refused. With an empty hand, only kMaskComplete lets the mask be taken.
        if (!empty) {
            SayWrongItem();
        } else if (StoredMaskState() != kMaskComplete) {
            ShowWrongItemRemark(u"BB_C1_CRAFTS_MASK_CU_CLICK", 0.0f);
        } else {
            const BaseGameObj* mask = GetCurrentCloseUp()->FindObject(id);
            inventory->AddItem(u"CH1-MASK-CHOLERA", mask->x, mask->y, mask->width, mask->height, false);
            // kMaskTaken makes ApplyMaskState hide the whole mask and close this close-up.
            SetSceneInt(kMaskState, kMaskTaken);
            ApplyMaskState(kCraftQuarterMaskStepFade, false);
            CompleteHint(70);
        }
    } else if (id == "CATHCER_MASK_PUT_ITEMS") {
        struct Put {
            const char16_t* item;
            const char16_t* placedKey;
            int objective;
            const char* sound;
        };
        // The hand's item picks the row, and that row's placed key is set.
        static constexpr Put kPuts[] = {
            {u"CH1-GLASSES", kLensPlaced, 63, "ch1_craft_quarter/lens"},
            {u"CH1-FRAME", kFramePlaced, 64, "ch1_craft_quarter/glasses_insert"},
            {u"CH1-CARNIVAL-MASK", kMaskPlaced, 66, "ch1_craft_quarter/mask"},
            {u"CH1-BELT", kLeatherPlaced, 65, "ch1_craft_quarter/leather"},
        };
        // Nothing can be laid until the hint paper has been seen. An empty hand is told so, and
        // any item is refused.
        if (GetGlobalInt(kMaskHintSeen, 0) != 1) {
            if (empty)
                ShowWrongItemRemark(u"BB_C1_CRAFTS_NEED_HINT_NOTE", 0.0f);
            else
                SayWrongItem();
            return;
        }
        if (empty) {
            ShowWrongItemRemark(u"BB_C1_CRAFTS_MASK_CU_CLICK_NEED_MORE", 0.0f);
            return;
        }
        for (const Put& put : kPuts) {
            if (held != put.item)
                continue;
            // Laying the glasses needs at least two in the inventory. With a count of 1 the remark
            // shows and nothing is consumed.
            if (held == u"CH1-GLASSES" && inventory->GetItemCount(held) <= 1) {
                ShowRemark(u"BB_C1_CRAFTS_NEED_TWO_GLASS", 0.0f);
                return;
            }
            inventory->ConsumeHeldItem();
            SetSceneBool(put.placedKey, true);
            ApplyMaskState(kCraftQuarterMaskStepFade, false);
            CompleteHint(put.objective);
            PlaySfx(put.sound);
            return;
        }
        // The hand holds an item that matches no row.
        SayWrongItem();
    }
}

bool CH1_CraftQuarterNew::OnMaskItemDropped(DreamInteractiveObj* item)
{
    using namespace craftquarter;
    const std::array<DreamInteractiveObjExt*, kPieceCount> draggables = {glasses_, frame_, belt_};
    // Objectives and sounds in Piece order: glasses, frame, belt.
    static constexpr int kObjectives[kPieceCount] = {67, 69, 68};
    static constexpr const char* kSounds[kPieceCount] = {"ch1_craft_quarter/lens", "ch1_craft_quarter/glasses_insert",
                                                         "ch1_craft_quarter/leather"};
    for (int piece = 0; piece < kPieceCount; ++piece) {
        if (!item || item != draggables[piece])
            continue;
        const int next = StateAfterDrop(static_cast<Piece>(piece), StoredMaskState());
        // A refused drop sends the draggable back and still returns true, so OnUsedOnTarget stops
        // there.
        if (next < 0) {
            item->ReturnHome();
            ShowRemark(u"bb_here_need_else_first", 0.0f);
            return true;
        }
        // The new state is stored before the redraw, which reads it back through StoredMaskState.
        SetSceneInt(kMaskState, next);
        ApplyMaskState(kCraftQuarterMaskStepFade, false);
        CompleteHint(kObjectives[piece]);
        PlaySfx(kSounds[piece]);
        return true;
    }
    return false;
}

} // namespace Zuvo
