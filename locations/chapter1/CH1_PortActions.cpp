// What the port's catchers do with the item in the player's hand, in the scene and in its close-ups.

#include "locations/chapter1/CH1_Port.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/journal/JournalSystem.h"
#include "locations/chapter1/CH1_PortKeys.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/SceneScreen.h"

#include <string>

namespace Zuvo {
namespace {

constexpr char16_t kBoardingHook[] = u"CH1-BOARDING-HOOK";
constexpr int kPortActionsHookObjective = 37;
constexpr int kChestNote = 8;
constexpr float kNoteFade = 0.25f;
constexpr float kPortActionsCursorSize = 64.0f;

} // namespace

void CH1_Port::OnCatcherAction(const std::string& id, bool)
{
    using namespace port;
    // An empty hand is compared below as InventoryPanel::kNothing.
    const std::u16string held = GetInventory()->GetHeldItem();
    if (id == "CATHCER_SHIP") {
        OnShipAction(held);
    } else if (id == kCorpseSmell.sourceCatcher) {
        // The flies are caught only with an empty hand. A failed catch brings the remark, and
        // holding any item does nothing.
        if (held == InventoryPanel::kNothing && !CatchLocationSmell(*this, kCorpseSmell))
            ShowWrongItemRemark(u"BB_C1_PORT_CORPSE_SMEL", 0.0f);
    } else if (id == "CATCHER_DOOR_AFTER_BOOM") {
        ShowRemark(u"BB_C1_PORT_DOOR_AFTER_BOOM", 0.0f);
    }
}

void CH1_Port::ShowArrowCursor()
{
    // Resets the pointer to the arrow at 64 by 64, with the shared offsets.
    ChangeCursor(kArrowCursor, kCursorOffsetX, kCursorOffsetY, kPortActionsCursorSize, kPortActionsCursorSize);
}

void CH1_Port::OnShipAction(const std::u16string& held)
{
    using namespace port;
    // Input stays locked until OnVaoFinished sees KRUK_VAO end. kHookUsed lets ApplyShipState show
    // the rocking hook on later visits.
    if (held == kBoardingHook) {
        PlaySfx("ch1_port/hook");
        PlayVertexAnimation("KRUK_VAO", 0.0f);
        LockInput();
        GetInventory()->ConsumeHeldItem();
        CompleteHint(kPortActionsHookObjective);
        ShowArrowCursor();
        SetSceneBool(kHookUsed, true);
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_CH1_PORT_SHIP_CLIC", 0.0f);
    } else {
        // Any other item gets the general wrong-item line.
        SayWrongItem();
    }
}

void CH1_Port::OnCloseUpCatcherAction(const std::string& id, bool)
{
    using namespace port;
    if (id == "CATCHER_NOTE") {
        // The key is set before ApplyChestState so that the paper fades out over 0.25 s in the
        // close-up.
        SetSceneBool(kChestNoteRead, true);
        ApplyChestState(kNoteFade, false);
        JournalSystem::AddNote(kChestNote, this, true);
    } else if (id == "CATHCER_CORPSE_NOTE") {
        // This only closes the close-up; the note's keys are set in OnCloseUpClosed for the note
        // close-up.
        if (CloseUpLoaderBase* note = GetCurrentCloseUp())
            CloseUpLoaderBase::Close(note);
    } else if (id.find("POSITION") != std::string::npos) {
        TurnRing(id);
    } else if (id == "CATCHER_PORT_DOOR_WITHOUT_CLUE") {
        ShowRemark(u"BB_CH1_PORT_DOOR_WITHOUT_CLUE", 0.0f);
    }
}

} // namespace Zuvo
