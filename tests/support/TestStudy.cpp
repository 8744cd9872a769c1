/*
 * Builds the test study's lever as a pull catcher and writes each catcher action, close-up action,
 * taken item and closed close-up into profile scene values that a walkthrough then reads. On the
 * lock, the held item is acted on before the action is counted.
 */
#include "tests/support/TestStudy.h"

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "hud/inventory/InventoryPanel.h"
#include "scene/MotionCatcher.h"

namespace testsupport {

void CountSceneValue(const std::string& key)
{
    // An unset scene int reads as 0, so the first count of a key stores 1.
    const std::u16string wide = Zuvo::WidenString(key);
    Zuvo::SetSceneInt(wide, Zuvo::GetSceneInt(wide, 0) + 1);
}

Zuvo::BaseGameObj* TestStudy::CreateObject(const std::string& id, const Zuvo::ObjectDescription& description)
{
    // Every id but the lever gets the base class's object; the lever alone is built here and
    // placed by the description's layer and rectangle.
    if (id != kLeverId)
        return KeySceneBase::CreateObject(id, description);
    auto* lever = new Zuvo::MotionCatcher(this, u"", this, id, Zuvo::MotionCatcher::kPull, 0.0f, true);
    lever->Place(description.layer, description.x, description.y, description.width, description.height);
    return lever;
}

void TestStudy::OnCatcherAction(const std::string& id, bool success)
{
    Zuvo::InventoryPanel* strip = GetInventory();
    // The key is taken from the hand and the lock marked unlocked; any other held item only draws
    // the remark, and an empty hand does nothing more here.
    if (id == kLockId && strip->GetHeldItem() == kLockKey) {
        strip->ClaimClick();
        strip->ConsumeHeldItem();
        Zuvo::SetSceneBool(u"UNLOCKED", true);
    } else if (id == kLockId && !IsHandEmpty()) {
        SayWrongItem();
    }
    // Counted whatever the lock did: a failed action on the lock counts ACTIONS_TEST_lock_c_false.
    CountSceneValue("ACTIONS_" + id + (success ? "_true" : "_false"));
}

void TestStudy::OnCloseUpCatcherAction(const std::string& id, bool success)
{
    CountSceneValue("CLOSEUP_ACTIONS_" + id + (success ? "_true" : "_false"));
}

void TestStudy::OnItemTaken(Zuvo::BaseGameObj*, const std::u16string& item)
{
    Zuvo::SetSceneBool(u"TAKEN_" + item, true);
}

void TestStudy::OnCloseUpClosed(const std::string& closeUpId)
{
    CountSceneValue("CLOSED_" + closeUpId);
}

} // namespace testsupport
