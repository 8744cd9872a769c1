// What the caves' catchers do with the item in the player's hand: Valery and the labyrinth's mouth in
// the scene, the letter and the door in their close-ups.

#include "locations/chapter3/CH3_Caves.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/journal/JournalSystem.h"
#include "locations/chapter3/CH3_CavesKeys.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

// The burning torch's item key. Both the door's fuse and the labyrinth's mouth test the held item
// against it.
constexpr char16_t kBurningTorch[] = u"CH3-TORCH-FIRE";
constexpr char kKnock[] = "ch3_caves/click_wood.ogg";
constexpr int kCavesActionsLetterNote = 51;

} // namespace

// Reads the held item once and passes it on by catcher id. The success flag is ignored, and an
// unknown id does nothing. The after-coins catcher replays Valery's word whatever is held.
void CH3_Caves::OnCatcherAction(const std::string& id, bool)
{
    const std::u16string held = GetInventory()->GetHeldItem();
    if (id == "CATCHER_VALERY")
        OnValeryClick(held);
    else if (id == "CATCHER_VALERY_BB")
        StartMonolog(kValeryAfterCoins);
    else if (id == "CATCHER_PRE_LABYRINTH")
        OnLabyrinthMouth(held);
}

// The checks run in order. Any held item is refused first. After the talk, a click asks for the
// coins, which UpdateValery then hands over. Before the talk, only the first click counts, and
// UpdateValery starts the talk from it. Clicks while the talk runs change nothing.
void CH3_Caves::OnValeryClick(const std::u16string& held)
{
    using namespace caves;
    if (held != InventoryPanel::kNothing) {
        SayWrongItem();
    } else if (GetSceneBool(kValeryTalkOver, false)) {
        SetSceneBool(kCoinsAsked, true);
        UpdateValery();
    } else if (!GetSceneBool(kValeryClicked, false)) {
        SetSceneBool(kValeryClicked, true);
        UpdateValery();
    }
}

void CH3_Caves::OnLabyrinthMouth(const std::u16string& held)
{
    using namespace caves;
    // Unlike at the door, the torch is used up here. UpdateDoor then shuts the mouth and enters
    // the labyrinth for the player.
    if (held == kBurningTorch) {
        SetSceneBool(kTorchAtMouth, true);
        CompleteHint(332);
        GetInventory()->ConsumeHeldItem();
        UpdateDoor();
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_CH3_CAVES_USE_TORCH_FIRE_MG", 0.0f);
    } else {
        SayWrongItem();
    }
}

void CH3_Caves::OnCloseUpCatcherAction(const std::string& id, bool)
{
    using namespace caves;
    const std::u16string held = GetInventory()->GetHeldItem();
    if (id == "CU2_CATCHER_DOOR") {
        OnDoorCatcher(held);
    } else if (id == "CU1_CATCHER_LETTER_TAKE") {
        // Null unless the notes close-up is the open one, so the letter can be read only from
        // there.
        CloseUpLoaderBase* notes = OpenCloseUp(kNotesCloseUp);
        if (held != InventoryPanel::kNothing) {
            SayWrongItem();
        } else if (notes) {
            SetSceneBool(kLetterRead, true);
            // The close-up closes before UpdateNotes runs, so UpdateNotes finds none open and
            // changes only the scene.
            CloseUpLoaderBase::Close(notes);
            JournalSystem::AddNote(kCavesActionsLetterNote, this, true);
            UpdateNotes();
        }
    }
}

void CH3_Caves::OnDoorCatcher(const std::u16string& held)
{
    using namespace caves;
    const bool bombPlaced = GetSceneBool(kBombPlaced, false);
    const bool fuseLit = GetSceneBool(kFuseLit, false);
    // Once the bomb is in and the fuse is lit, the door takes no item at all. A burning torch
    // offered before the bomb is refused as a wrong item.
    if (bombPlaced && fuseLit)
        return;
    InventoryPanel* inventory = GetInventory();
    if (!bombPlaced && held == u"CH3-BOMB") {
        SetSceneBool(kBombPlaced, true);
        CompleteHint(330);
        PlaySfx("ch3_caves/insert_bomb.ogg");
        inventory->ConsumeHeldItem();
        UpdateDoor();
    } else if (bombPlaced && held == kBurningTorch) {
        SetSceneBool(kFuseLit, true);
        CompleteHint(331);
        // The torch burns on: it is needed again at the labyrinth's mouth.
        inventory->ReturnHeldItemNow();
        UpdateDoor();
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(bombPlaced ? u"BB_CH3_CAVES_USE_TORCH_FIRE" : u"BB_CH3_CAVES_USE_BOMB", 0.0f);
        PlaySfx(kKnock);
    } else {
        SayWrongItem();
    }
}

} // namespace Zuvo
