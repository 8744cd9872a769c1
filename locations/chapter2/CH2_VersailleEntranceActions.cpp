// What the Versailles entrance's catchers do with the item in the player's hand, in the scene and in
// its close-ups.

#include "locations/chapter2/CH2_VersailleEntrance.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/journal/JournalSystem.h"
#include "locations/chapter1/CloseUpItemGift.h"
#include "locations/chapter1/StoryVideo.h"
#include "locations/chapter2/CH2_VersailleEntranceKeys.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

constexpr char16_t kRing[] = u"CH2-RING";
constexpr char16_t kSword[] = u"CH1-SWORD";
constexpr float kVersailleEntranceActionsStep = 0.25f;
constexpr float kSwordFade = 1.0f;
constexpr float kVersailleEntranceActionsSwordSettle = 1.0f;
constexpr int kVersailleEntranceActionsDiaryNote = 30;

// A thing taken from behind the cut window: the key it sets and its hint objective.
struct WindowGift {
    // Close-up catcher id that hands this item over.
    const char* catcher;
    const char16_t* item;
    const char16_t* takenKey;
    int objective;
};
constexpr WindowGift kWindowGifts[] = {
    {"CATHCER_CLICK_TAKE_MUSKETEERS", u"CH1-CLOAK-MUSKETEERS", versailles::kCloakTaken, 171},
    {"CATHCER_CLICK_TAKE_SWORD", u"CH1-SWORD", versailles::kSwordPieceTaken, 172},
};

} // namespace

// The destruction cut-scene starts from the fake teleport only with an empty hand and while
// monolog_ is null, so clicks during the cut-scene do not start a second one.
void CH2_VersailleEntrance::OnCatcherAction(const std::string& id, bool)
{
    if (id != "CATHCER_CLICK_FAKE_TELEPORT" || GetInventory()->GetHeldItem() != InventoryPanel::kNothing || monolog_)
        return;
    monolog_ = StartStoryVideoCutScene(*this, kDestructionCutScene, true);
}

// The ring and sword catchers take any held item and answer it themselves; every other catcher
// acts only on an empty hand.
void CH2_VersailleEntrance::OnCloseUpCatcherAction(const std::string& id, bool)
{
    using namespace versailles;
    CloseUpLoaderBase* closeUp = GetCurrentCloseUp();
    if (!closeUp)
        return;
    InventoryPanel* inventory = GetInventory();
    const std::u16string held = inventory->GetHeldItem();
    const bool empty = held == InventoryPanel::kNothing;
    if (id == "CATHCER_CLICK_APPLY_RING") {
        OnRingAction(held);
        return;
    }
    if (id == "CATHCER_CLICK_APPLY_SWORD") {
        OnSwordAction(held);
        return;
    }
    if (!empty)
        return;
    if (id == "CATHCER_CLICK_ADD_TO_JOURNAL") {
        JournalSystem::AddNote(kVersailleEntranceActionsDiaryNote, this, true);
        CompleteHint(168);
        ShowRemark(u"CH2_VERSAILLE_ENTRANCE_DIARY_CU_OPEN", 0.0f);
        SetSceneBool(kDiaryNoted, true);
        ApplyDiaryState(0.0f);
    } else if (id == "CATHCER_CLICK_LOCK_INFO") {
        ShowRemark(u"CH2_VERSAILLE_ENTRANCE_IS_LOCK_DOOR_CU", 0.0f);
    } else if (id == "CATHCER_CLICK_CLOSE_HINT") {
        CloseUpLoaderBase::Close(closeUp);
    }
    // Runs after the chain above. A catcher id that matches a gift hands over that item, blocks
    // input until kVersailleEntranceActionsStep has passed, sets its key and redraws the window.
    for (const WindowGift& gift : kWindowGifts) {
        if (id != gift.catcher)
            continue;
        GiveItemFromCloseUp(*inventory, closeUp, id, gift.item);
        BlockInput();
        SetGuiLayerCountLater(0, kVersailleEntranceActionsStep);
        SetSceneBool(gift.takenKey, true);
        ApplyWindowState(kVersailleEntranceActionsStep);
        CompleteHint(gift.objective);
    }
    // Code catchers are numbered from 1, so "CATHCER_CLICK_CODE_3" turns wheel 2.
    for (int wheel = 0; wheel < kWheelCount; ++wheel)
        if (id == "CATHCER_CLICK_CODE_" + std::to_string(wheel + 1)) {
            TurnWheel(wheel);
            break;
        }
}

// Only the ring held in the open window close-up starts the cut; OnVaoFinished consumes the ring
// when RingGlass ends. An empty hand gets the ring remark, and any other item gets the wrong-item
// line.
void CH2_VersailleEntrance::OnRingAction(const std::u16string& held)
{
    CloseUpLoaderBase* window = OpenCloseUp(kWindowCloseUp);
    if (held == kRing && window) {
        // The ring leaves the hand when the glass is cut through.
        BlockInput();
        GetInventory()->HideHeldItem(kVersailleEntranceActionsStep);
        window->PlayVertexAnimation("RingGlass", 0.0f);
        PlaySfx("CH2-VersailleEntrance/glass_cut");
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"CH2_VERSAILLE_ENTRANCE_WINDOW_CU_APP_RING", 0.0f);
    } else {
        SayWrongItem();
    }
}

// The sword is taken only when it is whole and the statue close-up is open. A held but incomplete
// sword is not an empty hand, so it gets SayWrongItem.
void CH2_VersailleEntrance::OnSwordAction(const std::u16string& held)
{
    using namespace versailles;
    CloseUpLoaderBase* statue = OpenCloseUp(kMusketeerCloseUp);
    InventoryPanel* inventory = GetInventory();
    if (held == kSword && inventory->HasCompleteItem(kSword) && statue) {
        inventory->ConsumeHeldItem();
        BlockInput();
        statue->HideObject("CH2-VersailleEntrance-MusketeerCU_without-sword-01_f", kSwordFade);
        statue->HideObject("CH2-VersailleEntrance-MusketeerCU_without-sword-02_f", kSwordFade);
        SetSceneBool(kSwordGiven, true);
        CompleteHint(173);
        // Example: the sword fades over 1.0 and the timer fires after 1.0. OnTimer then gives
        // input back 0.5 later.
        AddTimer(kSwordGivenTimer, kVersailleEntranceActionsSwordSettle);
        PlaySfx("CH2-VersailleEntrance/insert_sword");
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"CH2_VERSAILLE_ENTRANCE_MUSHKETER_CU_APP_SWORD", 0.0f);
    } else {
        SayWrongItem();
    }
}

} // namespace Zuvo
