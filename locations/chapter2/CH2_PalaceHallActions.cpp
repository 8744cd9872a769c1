// What the palace hall's catchers do with the item in the player's hand, in the hall and in its
// close-ups.

#include "locations/chapter2/CH2_PalaceHall.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/journal/JournalSystem.h"
#include "locations/chapter2/CH2_PalaceHallKeys.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

// Input is blocked for the same 0.25 s as the fades it covers.
constexpr float kPalaceHallActionsStep = 0.25f;
constexpr float kTurnStep = 0.5f;
// Journal note id for the royal edict.
constexpr int kEdictNote = 34;

} // namespace

void CH2_PalaceHall::OnCatcherAction(const std::string& id, bool)
{
    using namespace palace;
    if (id == "CATCHER_BLUE_PICTURE") {
        // The picture moves at most twice. The first click sets the once key, the second sets the
        // twice key, and later clicks return without sound or a state change.
        const char16_t* step = !GetSceneBool(kPictureMovedOnce, false)    ? kPictureMovedOnce
                               : !GetSceneBool(kPictureMovedTwice, false) ? kPictureMovedTwice
                                                                          : nullptr;
        if (!step)
            return;
        SetSceneBool(step, true);
        PlaySfx("CH2_PalaceHall/open_picture");
        BlockInput();
        SetGuiLayerCountLater(0, kPalaceHallActionsStep);
        ApplySafeState(kPalaceHallActionsStep, false);
    } else if (id == "TELEPORT_CH2_LIBRARY_INFO") {
        ShowRemark(u"BB_C2_PALACE_HALL_LIBRARY_INFO", 0.0f);
    }
}

void CH2_PalaceHall::OnCloseUpCatcherAction(const std::string& id, bool)
{
    using namespace palace;
    const std::u16string held = GetInventory()->GetHeldItem();
    // Each catcher acts only while its own close-up is the open one, so a catcher id reaching the
    // wrong close-up does nothing.
    if (id == "CATCHER_OPEN_SAFE" && OpenCloseUp(kSafeCloseUp)) {
        OnSafeCatcher(held);
    } else if (id == "CATCHER_ADD_ITEMS" && OpenCloseUp(kCannonCloseUp)) {
        OnCannonItems(held);
    } else if (id == "CATCHER_TURN_CANNON" && OpenCloseUp(kCannonCloseUp)) {
        OnTurnCannon(held);
    } else if (id == "CATCHER_ADD_NOTE" && OpenCloseUp(kEdictCloseUp)) {
        // The note is added and the key set on every click that reaches here; ApplyEdictState then
        // redraws the edict from the key.
        JournalSystem::AddNote(kEdictNote, this, true);
        SetSceneBool(kEdictInJournal, true);
        ApplyEdictState(false);
    }
}

void CH2_PalaceHall::OnSafeCatcher(const std::u16string& held)
{
    using namespace palace;
    // Input stays blocked until OpenSafe_VAO finishes, when OnVaoFinished releases it and redraws
    // the safe.
    if (held == u"CH2-TRUMPET") {
        GetInventory()->ConsumeHeldItem();
        SetSceneBool(kTrumpetOnSafe, true);
        CompleteHint(206);
        // The dispatcher has already confirmed that the safe close-up is open, so this lookup is
        // not null.
        OpenCloseUp(kSafeCloseUp)->PlayVertexAnimation("OpenSafe_VAO", 0.0f);
        PlaySfx("CH2_PalaceHall/set_statoskope");
        BlockInput();
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_C2_PALACE_HALL_SAFE_CU_ADD_TRUMPED", 0.0f);
        PlaySfx("CH2_PalaceHall/click_safe");
    } else {
        SayWrongItem();
    }
}

void CH2_PalaceHall::OnCannonItems(const std::u16string& held)
{
    using namespace palace;
    InventoryPanel* inventory = GetInventory();
    CloseUpLoaderBase* cannon = OpenCloseUp(kCannonCloseUp);
    // The flags are read before any change, so each branch sees the cannon as it was before this
    // click.
    const bool oiled = GetSceneBool(kCannonOiled, false);
    const bool fuse = GetSceneBool(kFuseInCannon, false);
    const bool gunpowder = GetSceneBool(kGunpowderInCannon, false);
    const bool head = GetSceneBool(kHeadInCannon, false);
    if (held == u"CH2-FUSE") {
        inventory->ConsumeHeldItem();
        PlaySfx("CH2_PalaceHall/fuse_insert");
        CompleteHint(202);
        SetSceneBool(kFuseInCannon, true);
        BlockInput();
        SetGuiLayerCountLater(0, kPalaceHallActionsStep);
        ApplyCannonState(kPalaceHallActionsStep, false);
    } else if (held == u"CH1-BARREL-GUNPOWDER") {
        inventory->ConsumeHeldItem();
        PlaySfx("CH2_PalaceHall/pour_powder");
        SetSceneBool(kGunpowderInCannon, true);
        CompleteHint(200);
        BlockInput();
        // The powder animation depends on oiling. OnVaoFinished redraws the cannon and releases
        // input when either one ends.
        cannon->PlayVertexAnimation(oiled ? "PowderCannon2_VAO" : "PowderCannon_VAO", 0.0f);
    } else if (held == u"CH2-HEADSTATUE" && gunpowder) {
        inventory->ConsumeHeldItem();
        PlaySfx("CH2_PalaceHall/insert_metal_in_rock");
        CompleteHint(201);
        SetSceneBool(kHeadInCannon, true);
        BlockInput();
        SetGuiLayerCountLater(0, kPalaceHallActionsStep);
        ApplyCannonState(kPalaceHallActionsStep, false);
    } else if (held == u"CH2-HEADSTATUE") {
        ShowWrongItemRemark(u"BB_C2_PALACE_HALL_CANNON_CU_HEADSTATUE_WITHOUT_GUNPOWDER", 0.0f);
    } else if (held == u"CH2-OILER") {
        inventory->ConsumeHeldItem();
        CompleteHint(203);
        SetSceneBool(kCannonOiled, true);
        BlockInput();
        cannon->PlayVertexAnimation("DropOil_VAO", 0.0f);
        PlaySfx("CH2_PalaceHall/dispencer_oil");
    } else if (held == u"CH2-SMOLDERINGPIPE" && fuse && oiled && gunpowder && head) {
        // The pipe stays in the hand, out of sight, until the fuse has caught.
        inventory->HideHeldItem(kPalaceHallActionsStep);
        BlockInput();
        cannon->PlayVertexAnimation("FireFuse_VAO", 0.0f);
        PlaySfx("CH2_PalaceHall/ignite_fuse");
    } else if (held == u"CH2-SMOLDERINGPIPE") {
        ShowWrongItemRemark(u"BB_C2_PALACE_HALL_CANNON_CU_ADD_SMOLDERINGPIPE_WITHOUT_ALL_ITEMS", 0.0f);
    } else if (held == InventoryPanel::kNothing && !oiled && fuse && head) {
        ShowWrongItemRemark(u"BB_C2_PALACE_HALL_CANNON_CU_ADD_ITEMS_OILER", 0.0f);
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_C2_PALACE_HALL_CANNON_CU_ADD_ITEMS", 0.0f);
    } else {
        SayWrongItem();
    }
}

void CH2_PalaceHall::OnTurnCannon(const std::u16string& held)
{
    using namespace palace;
    // Turning needs an empty hand; any held item gets the remark and nothing changes.
    if (held != InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_C2_PALACE_HALL_TURN_CANNON_AT_FIRST", 0.0f);
        return;
    }
    BlockInput();
    // Input returns after 0.5 s, when the turn's fade ends.
    SetGuiLayerCountLater(0, kTurnStep);
    SetSceneBool(kCannonTurned, true);
    CompleteHint(204);
    PlaySfx("CH2_PalaceHall/move_cannon");
    ApplyCannonState(kTurnStep, false);
}

} // namespace Zuvo
