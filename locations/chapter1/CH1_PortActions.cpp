// What the port's catchers do with the item in the player's hand, in the scene and in its close-ups.

#include "locations/chapter1/CH1_Port.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/journal/JournalSystem.h"
#include "locations/chapter1/CH1_PortKeys.h"
#include "scene/CloseUpLoaderBase.h"

#include <string>

namespace Zuvo {
namespace {

using namespace port;

constexpr char16_t kNothing[] = u"NOTHING";
constexpr char16_t kBoardingHook[] = u"CH1-BOARDING-HOOK";
constexpr int kHookObjective = 37;
constexpr int kChestNote = 8;
constexpr float kNoteFade = 0.25f;
constexpr char16_t kArrowCursor[] = u"ANIM_CURSOR_ARROW";
constexpr float kCursorHotX = 28.0f;
constexpr float kCursorHotY = 29.0f;
constexpr float kCursorSize = 64.0f;

} // namespace

void CH1_Port::OnCatcherAction(const std::string& id, bool)
{
    const std::u16string held = GetInventory()->GetHeldItem();
    if (id == "CATHCER_SHIP") {
        OnShipAction(held);
    } else if (id == kCorpseSmell.sourceCatcher) {
        if (held == kNothing && !CatchLocationSmell(*this, kCorpseSmell))
            ShowWrongItemRemark(u"BB_C1_PORT_CORPSE_SMEL", 0.0f);
    } else if (id == "CATCHER_DOOR_AFTER_BOOM") {
        ShowRemark(u"BB_C1_PORT_DOOR_AFTER_BOOM", 0.0f);
    }
}

void CH1_Port::ShowArrowCursor()
{
    ChangeCursor(kArrowCursor, kCursorHotX, kCursorHotY, kCursorSize, kCursorSize);
}

void CH1_Port::OnShipAction(const std::u16string& held)
{
    if (held == kBoardingHook) {
        PlaySfx("ch1_port/hook");
        PlayVertexAnimation("KRUK_VAO", 0.0f);
        LockInput();
        GetInventory()->ConsumeHeldItem();
        CompleteHint(kHookObjective);
        ShowArrowCursor();
        SetSceneBool(kHookUsed, true);
    } else if (held == kNothing) {
        ShowWrongItemRemark(u"BB_CH1_PORT_SHIP_CLIC", 0.0f);
    } else {
        SayWrongItem();
    }
}

void CH1_Port::OnCloseUpCatcherAction(const std::string& id, bool)
{
    if (id == "CATCHER_NOTE") {
        SetSceneBool(kChestNoteRead, true);
        ApplyChestState(kNoteFade, false);
        JournalSystem::AddNote(kChestNote, this, true);
    } else if (id == "CATHCER_CORPSE_NOTE") {
        if (CloseUpLoaderBase* note = GetCurrentCloseUp())
            CloseUpLoaderBase::Close(note);
    } else if (id.find("POSITION") != std::string::npos) {
        TurnRing(id);
    } else if (id == "CATCHER_PORT_DOOR_WITHOUT_CLUE") {
        ShowRemark(u"BB_CH1_PORT_DOOR_WITHOUT_CLUE", 0.0f);
    }
}

} // namespace Zuvo
