/*
 * Gates the machete on two ToolSteps flags. Finding the dragon marks kDragonFound, and a click on
 * the box catcher marks kGirlsHouseBoxOpen. After each event ApplyMacheteState derives the catcher
 * and the box from both flags, and it runs on load too.
 */
#include "hiddenobject/scenes/CH3_GirlsHouse_HO.h"

#include "audio/SoundEffectList.h"
#include "hiddenobject/HidenObj.h"
#include "hiddenobject/toolsteps/ToolSteps.h"

#include <array>

namespace Zuvo {
namespace {

constexpr char kGirlsHouseBoxCatcher[] = "CATCHER_OPEN_MACHETE";
constexpr char kBoxDoor[] = "CH3-GirlsHouse-HO_door_f";
constexpr char kDragon[] = "CH3-GirlsHouse-HO_dragon_o";
constexpr char kMachete[] = "inv_CH3-MACHETE_o";

constexpr char16_t kDragonFound[] = u"isDragonPickUp";
constexpr char16_t kGirlsHouseBoxOpen[] = u"isMacheteOpen";

constexpr float kBoxFade = 0.3f;

// The hint points at the box while it is shut, whether or not the dragon has unlocked it.
const std::array<ToolHintRule, 1> kGirlsHouseHints{{
    {{kMachete}, kGirlsHouseBoxOpen, HintSpot::At(652.24f, 383.0f), HintSpot::None()},
}};

} // namespace

void CH3_GirlsHouse_HO::OnSceneLoaded()
{
    HidenSceneBase::OnSceneLoaded();
    // Starts disabled; ApplyMacheteState enables it only once kDragonFound is set.
    DisableCatcher(kGirlsHouseBoxCatcher);
    ApplyMacheteState(0.0f);
}

void CH3_GirlsHouse_HO::ApplyMacheteState(float fade)
{
    if (ToolSteps::IsDone(kDragonFound))
        EnableCatcher(kGirlsHouseBoxCatcher);
    // Checked after the dragon: an open box disables the catcher again even when the line above
    // has just enabled it, and it sets the machete's container state to false.
    if (ToolSteps::IsDone(kGirlsHouseBoxOpen)) {
        HideObject(kBoxDoor, fade, 0.0f);
        DisableCatcher(kGirlsHouseBoxCatcher);
        SetObjectInContainer(kMachete, false);
    }
}

void CH3_GirlsHouse_HO::OnCatcherAction(const std::string& id, bool)
{
    if (id != kGirlsHouseBoxCatcher)
        return;
    ToolSteps::MarkDone(kGirlsHouseBoxOpen);
    PlaySfx("ch3-island/click_wood");
    ApplyMacheteState(kBoxFade);
}

void CH3_GirlsHouse_HO::OnHiddenObjectFound(HidenObj* object)
{
    if (object->GetId() != kDragon)
        return;
    ToolSteps::MarkDone(kDragonFound);
    ApplyMacheteState(kBoxFade);
}

bool CH3_GirlsHouse_HO::OnHintButton(bool& found, float point[2])
{
    const bool shown = HidenSceneBase::OnHintButton(found, point);
    // Runs after the base so the redirect can change the point the base chose.
    ToolSteps(*this).RedirectHint(GetHintTargetId(), point, kGirlsHouseHints);
    return shown;
}

} // namespace Zuvo
