/*
 * Sets up the Notre-Dame square each time it loads and passes close-up and timer events to the
 * state routines, which redraw each story element from its profile keys. Loading starts the
 * ambient and dust, builds the cathedral door, marks the book step done, and then applies the
 * grimoire, square and smell states. Opening a close-up applies that element's state with its
 * announcement. Closing any close-up re-applies the square, so steps done inside it show outside.
 * Timers started by the catcher actions come back through OnTimer.
 */
#include "locations/chapter2/CH2_NotreDammeSquare.h"

#include "app/ProfileVariables.h"
#include "locations/chapter1/LocationDust.h"
#include "locations/chapter2/CH2_NotreDammeSquareKeys.h"
#include "scene/AmbientSound.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/VaoDoors.h"

namespace Zuvo {
namespace {

constexpr char16_t kNotreDammeSquareAmbient[] = u"Res/Sounds/Music/ambients/sick_town_amb.ogg";
constexpr char16_t kNotreDammeSquareDoorAnimation[] = u"NotreDammeSquareDoor";
constexpr int kNotreDammeSquareDoorLayer = 15;
constexpr char kCathedralPassage[] = "CATHCER_TP_NOTREDAMECATHEDRAL";
constexpr int kNotreDammeSquareBookObjective = 160;
constexpr float kNotreDammeSquareStep = 0.5f;

} // namespace

CH2_NotreDammeSquare::CH2_NotreDammeSquare(ZuvoAppBase* app, std::string backScene)
    : KeySceneBase(app, std::move(backScene), true)
{
}

CloseUpLoaderBase* CH2_NotreDammeSquare::OpenCloseUp(const char* closeUpId) const
{
    // Gives the Apply routines one null check: when no close-up is open, or a different one is
    // open, they get null and skip their close-up work.
    return GetOpenCloseUpId() == closeUpId ? GetCurrentCloseUp() : nullptr;
}

void CH2_NotreDammeSquare::OnSceneLoaded()
{
    using namespace notredammesquare;
    // The base loading runs before this scene looks up its objects and sets its keys.
    KeySceneBase::OnSceneLoaded();
    PlayAmbient(this, kNotreDammeSquareAmbient, true);
    AddLocationDust(*this);
    // The cathedral stands open from the first visit: its door swings with the pointer.
    door_ = new VaoDoors(this, kNotreDammeSquareDoorAnimation, kNotreDammeSquareDoorLayer, FindObject(kCathedralPassage), nullptr);
    door_->SetClickable(true);
    // The book's step has no place of its own in the square any more; every visit counts it done.
    SetSceneBool(kBookDone, true);
    // Objective 160 is completed together with the book key, so its hint is settled at every
    // visit.
    CompleteHint(kNotreDammeSquareBookObjective);

    // With zero fade and no announcement, the square's grimoire patches jump straight to their
    // stored look.
    ApplyGrimoireState(0.0f, false);
    ApplySquareState();
    ApplySmellState();
}

void CH2_NotreDammeSquare::OnCloseUpOpened(const std::string& closeUpId)
{
    // The announce flag is true only on this path, so each element's opening remark appears only
    // when its close-up opens.
    if (closeUpId == kBagCloseUp)
        ApplyBagState(0.0f, true);
    else if (closeUpId == kStatueCloseUp)
        ApplyStatueState(0.0f, true);
    else if (closeUpId == kGrimoireCloseUp)
        ApplyGrimoireState(0.0f, true);
}

void CH2_NotreDammeSquare::OnCloseUpClosed(const std::string& closeUpId)
{
    using namespace notredammesquare;
    if (closeUpId == kStatueCloseUp) {
        // The rosary's smoke held the input until the statue's close-up went.
        SetGuiLayerCount(0);
        // Before the rosary is laid, closing the statue offers no smell.
        if (GetSceneBool(kRosaryLaid, false))
            ApplySmellState();
    }
    // Runs for every close-up id, including ones this scene does not otherwise handle.
    ApplySquareState();
}

void CH2_NotreDammeSquare::OnTimer(int timerId)
{
    using namespace notredammesquare;
    switch (timerId) {
    // Started by OnStatueCatcher 0.5 s after the rosary is laid. It records the burnt paper, then
    // hides the paper with a 0.5 s fade if the statue close-up is the open one.
    case kPaperBurntTimer:
        SetSceneBool(kPaperBurnt, true);
        ApplyStatueState(kNotreDammeSquareStep, false);
        break;
    // Started 0.9 s after the chicken is given. Re-applying turns the tower catcher on and sets
    // the chicken and door pictures to zero alpha.
    case kGrimoireOpenTimer:
        ApplyGrimoireState(0.0f, false);
        break;
    // Other timer ids are ignored.
    default:
        break;
    }
}

} // namespace Zuvo
