// What the craft quarter's catchers do with the item in the player's hand, in the scene and in its
// close-ups (the mask workbench's are in CH1_CraftQuarterNewMask.cpp).

#include "locations/chapter1/CH1_CraftQuarterNew.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "locations/chapter1/CH1_CraftQuarterNewKeys.h"
#include "locations/chapter1/LocationCommon.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/DreamInteractiveObjExt.h"

namespace Zuvo {
namespace {

// The van door fades over 1 s. The close-up closes and input is released after that same second,
// while the clef fades in 0.25 s.
constexpr float kVanOpening = 1.0f;
constexpr float kClefFade = 0.25f;

} // namespace

void CH1_CraftQuarterNew::OnCatcherAction(const std::string& id, bool)
{
    using namespace craftquarter;
    // Scene catchers respond only to an empty hand. Any held item is ignored without a remark.
    if (!IsHandEmpty())
        return;
    if (id == "CATHCER_CLICK_HOLE_EXP") {
        ShowRemark(u"BB_C1_CRAFTS_EXPLOSION_HOLE", 0.0f);
    } else if (id == "CATHCER_CLICK_BACK_TELEPORT") {
        ShowRemark(u"BB_C1_CRAFTS_EXIT", 0.0f);
    } else if (id == "CATHCER_SMELL") {
        // On failure, kSmellCaughtHere stays unset and the musk remark is shown. On success the
        // key is set and the van is redrawn.
        if (!CatchLocationSmell(*this, kSmell)) {
            ShowWrongItemRemark(u"BB_C1_CRAFTS2_MUSK_SMELL", 0.0f);
            return;
        }
        SetGlobalBool(kSmellCaughtHere, true);
        ApplyVanState();
    }
}

void CH1_CraftQuarterNew::OnCloseUpCatcherAction(const std::string& id, bool)
{
    using namespace craftquarter;
    CloseUpLoaderBase* closeUp = GetCurrentCloseUp();
    if (!closeUp)
        return;
    // The mask close-up has its own handler. Every other close-up shares the chain below.
    if (GetOpenCloseUpId() == kMaskCloseUp) {
        OnMaskCatcherAction(id);
        return;
    }
    InventoryPanel* inventory = GetInventory();
    const std::u16string held = inventory->GetHeldItem();
    const bool empty = held == InventoryPanel::kNothing;
    if (id == "CATHCER_CLICK_SKIN") {
        // Input stays blocked and the knife hidden until OnVaoFinished sees
        // CraftQuarterSkinKnife_VAO end.
        if (held == u"CH1-KNIFE") {
            BlockInput();
            inventory->HideHeldItem(kHeldItemFade);
            closeUp->PlayVertexAnimation("CraftQuarterSkinKnife_VAO", 0.0f);
            PlaySfx("ch1_craft_quarter/leather_cut");
        } else if (empty) {
            ShowWrongItemRemark(u"BB_C1_CRAFTS_SKIN_CU_CLICK", 0.0f);
            PlaySfx("ch1_craft_quarter/click_leather");
        } else {
            SayWrongItem();
        }
    } else if (id == "CATHCER_CLICK_VAN") {
        // The clef is consumed at once and kVanOpen is set before the redraw, so ApplyVanState
        // already sees the van as open.
        if (held == u"CH1-TREBLE-CLEF") {
            BlockInput();
            inventory->ConsumeHeldItem();
            SetSceneBool(kVanOpen, true);
            ApplyVanState();
            closeUp->HideObject("CH1-CraftQuarter-VanCU_without-treble-clef_f", kClefFade);
            closeUp->HideObject("CH1-CraftQuarter-VanCU_close-door_f", kVanOpening);
            CloseUpLoaderBase::CloseAfter(closeUp, kVanOpening);
            SetGuiLayerCountLater(0, kVanOpening);
            CompleteHint(59);
            PlaySfx("ch1_craft_quarter/insert_open_wood");
        } else if (empty) {
            ShowWrongItemRemark(u"BB_C1_CRAFTS_TELEGA_CLICK", 0.0f);
        } else {
            SayWrongItem();
        }
    } else if (id == "CATCHER_CU_AD_READ" && empty) {
        ShowRemark(u"BB_C1_CRAFTS_SKIN_CU_POSTER_INFO", 0.0f);
    } else if (id == "CATHCER_CLICK_note" && empty) {
        CloseUpLoaderBase::Close(closeUp);
    } else {
        // Any other id goes to the pottery handler. That includes the poster and note clicks made
        // with a held item.
        OnPotteryCatcherAction(id, *closeUp);
    }
}

void CH1_CraftQuarterNew::OnPotteryCatcherAction(const std::string& id, CloseUpLoaderBase& closeUp)
{
    using namespace craftquarter;
    InventoryPanel* inventory = GetInventory();
    const bool empty = IsHandEmpty();
    if (id == "CATHCER_WORKSHOP_CLICK" && empty) {
        ShowRemark(u"BB_C1_CRAFTS_WORKSHOP_CU_CLICK", 0.0f);
    } else if (id == "CATHCER_CLICK" && empty && GetSceneBool(kClayUsed, false)) {
        if (!GetSceneBool(kFirstClick, false)) {
            SetSceneBool(kFirstClick, true);
            ApplyPotteryState(0.25f);
            CompleteHint(75);
            PlaySfx("ch1_craft_quarter/pottery_clank");
        } else if (!GetSceneBool(kSecondClick, false)) {
            SetSceneBool(kSecondClick, true);
            ApplyPotteryState(0.25f);
            CompleteHint(76);
            PlaySfx("ch1_craft_quarter/pottery_remove");
        }
    } else if (id == "CATHCER_CLICK_INSERT_COIN") {
        // heldSomething is read before the inserts, because a successful insert empties the hand.
        // Each call comes before its || so that every slot is tried.
        const bool heldSomething = !empty;
        bool taken = InsertComponent(u"CH1-BOWL-CLAY", kClayUsed, 74, "ch1_craft_quarter/insert_clay");
        taken = InsertComponent(u"CH1-BRUSH", kBrushUsed, 72, "ch1_craft_quarter/set_brush") || taken;
        taken = InsertComponent(u"CH1-SILVER-PAINT", kSilverPaintUsed, 73, "ch1_craft_quarter/set_med_on_wood_2") ||
                taken;
        // An item the mould has no use for is refused rather than ignored.
        if (heldSomething && !taken)
            SayWrongItem();
    } else if (id == "CATCHER_GET_BUST" && empty) {
        // The bust flies out from its catcher's rectangle, and the catcher is disabled so the bust
        // can be taken only once.
        const BaseGameObj* bust = closeUp.FindObject(id);
        inventory->AddItem(u"CH1-BUST-LOUIS", bust->x, bust->y, bust->width, bust->height, false);
        closeUp.DisableCatcher(id);
        CompleteHint(77);
        SetSceneBool(kBustTaken, true);
        ApplyPotteryState(0.0f);
    }
}

bool CH1_CraftQuarterNew::InsertComponent(const char16_t* item, const char16_t* usedKey, int objective,
                                          const char* sound)
{
    // A filled slot returns false without a remark, which leaves the wrong-item decision to the
    // caller.
    if (GetSceneBool(usedKey, false))
        return false;
    InventoryPanel* inventory = GetInventory();
    const std::u16string held = inventory->GetHeldItem();
    if (held == item) {
        inventory->ConsumeHeldItem();
        SetSceneBool(usedKey, true);
        ApplyPotteryState(0.25f);
        CompleteHint(objective);
        PlaySfx(sound);
        return true;
    }
    // An empty hand gets the need-component remark. Any other item returns false silently, and the
    // caller refuses it.
    if (held == InventoryPanel::kNothing)
        ShowWrongItemRemark(u"BB_C1_CRAFTS_NEED_COMPONENT", 0.0f);
    return false;
}

void CH1_CraftQuarterNew::OnUsedOnTarget(DreamInteractiveObj* item)
{
    // Mask drops are handled first. Any drop that is not the brush draggable stops here.
    if (OnMaskItemDropped(item) || item != brush_)
        return;
    // Input stays blocked until OnVaoFinished sees VAO_BRUSH end.
    brush_->Hide(0.0f);
    PlayVertexAnimation("VAO_BRUSH", 0.0f);
    BlockInput();
    StartPaintPatches();
    PlaySfx("ch1_craft_quarter/paint_statue");
}

} // namespace Zuvo
