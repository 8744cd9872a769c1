// What the lair's catchers do: the window and the flask answer an empty hand, Antoinette pleads,
// Valerie talks and then gives up the pistol, the curtains open; in the close-ups, the tackle box and
// the note under it. No catcher of the lair takes an item.

#include "locations/chapter3/CH3_LairTolvaren.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "locations/chapter3/CH3_LairTolvarenKeys.h"
#include "scene/MotionCatcher.h"

namespace Zuvo {
namespace {

constexpr int kValerieObjective = 272;
constexpr int kLairTolvarenActionsPistolObjective = 273;

} // namespace

void CH3_LairTolvaren::OnCatcherAction(const std::string& id, bool)
{
    using namespace lair;
    const bool emptyHand = IsHandEmpty();
    // The window and the flask have a remark of their own in every mode.
    if (id == "CATCHER_CLICK_WINDOW" && emptyHand) {
        ShowRemark(u"BB_CH3_LAIR_TOLVAREN_WINDOW", 0.0f);
    } else if (id == "CATCHER_CLICK_COLBA" && emptyHand) {
        ShowRemark(u"TT_CH3_LAIR_TOLVAREN_COLBA", 0.0f);
    } else if (id == "CATCHER_CLICK_ANTOINETTE" && emptyHand) {
        StartMonolog(kPlea);
        SetGlobalBool(kPleaStarted, true);
    } else if (id == "CATCHER_CLICK_VALERIE") {
        TalkToValerie();
    } else if (id == "CATCHER_CLICK_GUN" && !GetGlobalBool(kPistolTaken, false)) {
        TakePistol();
    } else if (id == "CATCHER_CLICK_SHTORA") {
        PlaySfx("CH3_LairTolvaren/put_cloth_02");
        PlayVertexAnimation("ShtorkiMG", 0.0f);
        DisableCatcher("CATCHER_CLICK_SHTORA");
        SetSceneBool(kCurtainsOpen, true);
    }
}

void CH3_LairTolvaren::TalkToValerie()
{
    CompleteHint(kValerieObjective);
    StartMonolog(kSistersTalk);
    DisableCatcher("CATCHER_CLICK_VALERIE");
    EnableCatcher("CATCHER_CLICK_GUN");
    if (MotionCatcher* gun = FindMotionCatcher("CATCHER_CLICK_GUN"))
        gun->SetCursorKind(MotionCatcher::kCursorTake);
}

void CH3_LairTolvaren::TakePistol()
{
    using namespace lair;
    CompleteHint(kLairTolvarenActionsPistolObjective);
    HideObject("RukaDaiotPistolIdle", 0.0f, 0.0f);
    PlayVertexAnimation("RukaBezPistola", 0.0f);
    const BaseGameObj* gun = FindMotionCatcher("CATCHER_CLICK_GUN");
    if (gun)
        GetInventory()->AddItem(u"CH3-GUN", gun->x, gun->y, gun->width, gun->height, false);
    else
        GetInventory()->AddItem(u"CH3-GUN", 0.0f, 0.0f, 0.0f, 0.0f, false);
    SetGlobalBool(kPistolTaken, true);
    DisableCatcher("CATCHER_CLICK_GUN");
}

void CH3_LairTolvaren::OnCloseUpCatcherAction(const std::string& id, bool)
{
    if (id == "CATCHER_CLICK_TACKLE")
        OnTackleClick(OpenCloseUp(kTackleCloseUp));
    else if (id == "CATCHER_CLICK_TACKLE_CU_NOTE" && IsHandEmpty())
        OnNoteRead();
}

} // namespace Zuvo
