/*
 * Runs the Ardenne forest location. Loading rebuilds the bow, resin, hive, boar, chest and smell
 * from their keys at zero fade, completes the arrival objective, calls Map::SetSecondMap, adds the
 * arrival note and awards kLeftParisAchievement. Opening a close-up re-applies its element with
 * the close-up flag set, and closing the hive's close-up re-applies the hive without it.
 * Animations that end in the open close-up set the torch and bee keys and release the GUI layer
 * after one step. Taken items set their keys, complete their hints and re-apply their element.
 */
#include "locations/chapter3/CH3_ArdenneForest.h"

#include "app/ProfileVariables.h"
#include "hud/journal/JournalSystem.h"
#include "hud/map/Map.h"
#include "hud/smell/SmellCatcher.h"
#include "locations/chapter1/MiniGameStateLog.h"
#include "locations/chapter3/CH3_ArdenneForestKeys.h"
#include "menus/AchievementsViewSistem.h"
#include "objects/ImagePlayer.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/MotionCatcher.h"

namespace Zuvo {
namespace {

constexpr char16_t kArdenneForestAmbient[] = u"Res/Sounds/Music/ambients/small_city.ogg";
constexpr int kArrivalObjective = 294;
constexpr int kArdenneForestArrivalNote = 49;
constexpr int kLeftParisAchievement = 12;
// Where a player's click on the chest opens its close-up.
constexpr float kChestClickX = 392.0f;
constexpr float kChestClickY = 331.0f;
constexpr float kArdenneForestStep = 0.5f;

} // namespace

CH3_ArdenneForest::CH3_ArdenneForest(ZuvoAppBase* app, std::string backScene)
    : KeySceneBase(app, std::move(backScene), true)
{
}

CloseUpLoaderBase* CH3_ArdenneForest::OpenCloseUp(const char* closeUpId) const
{
    // The result is null when another close-up or none is open; callers test it before touching
    // close-up objects.
    return GetOpenCloseUpId() == closeUpId ? GetCurrentCloseUp() : nullptr;
}

void CH3_ArdenneForest::OnSceneLoaded()
{
    using namespace ardenneforest;
    KeySceneBase::OnSceneLoaded();
    PlayAmbient(this, kArdenneForestAmbient, true);
    CompleteHint(kArrivalObjective);
    Map::SetSecondMap();

    ApplyBowState(0.0f, false);
    ApplyResinState(0.0f, false);
    ApplyHiveState(false);
    ApplyBoarState(0.0f);
    ApplyChestState(0.0f, false);
    ApplySmellState();
    JournalSystem::AddNote(kArdenneForestArrivalNote, this, true);

    // The first return after the chest's game was won shows the open chest at once.
    if (LogMiniGameState(kChestGameKey))
        OpenChestByItself();
    // The achievement award is attempted on every load, whenever the popup view exists.
    if (AchievementsViewSistem* achievements = GetPopupView())
        achievements->Award(kLeftParisAchievement, AchievementsViewSistem::kMomentScene);
}

void CH3_ArdenneForest::OpenChestByItself()
{
    // The chest's close-up is opened by a left press delivered to the scene catcher's own handler
    // at the chest's point. With no catcher or no listener, nothing happens.
    MotionCatcher* opener = FindMotionCatcher("CATCHER_CHEST_CU");
    if (opener && opener->mouseListener)
        opener->mouseListener->OnMouseDown(opener, kChestClickX, kChestClickY, 0, 1);
}

void CH3_ArdenneForest::OnCloseUpOpened(const std::string& closeUpId)
{
    // The second argument is true only here, right after that element's close-up opened; loads and
    // item updates pass false.
    if (closeUpId == kBowCloseUp)
        ApplyBowState(0.0f, true);
    else if (closeUpId == kResinCloseUp)
        ApplyResinState(0.0f, true);
    else if (closeUpId == kHiveCloseUp)
        ApplyHiveState(true);
    else if (closeUpId == kChestCloseUp)
        ApplyChestState(0.0f, true);
}

void CH3_ArdenneForest::OnCloseUpClosed(const std::string& closeUpId)
{
    // The bees over the hive's close-up leave with it.
    if (closeUpId == kHiveCloseUp)
        ApplyHiveState(false);
}

void CH3_ArdenneForest::OnTimer(int timerId)
{
    // Only the second-smell timer is handled; it marks the smell present when a smell catcher
    // exists.
    if (timerId != kSecondSmellTimer)
        return;
    if (SmellCatcher* catcher = GetSmellCatcher())
        catcher->SetSmellPresent();
}

void CH3_ArdenneForest::OnVaoFinished(VertexAnimObj* animation)
{
    using namespace ardenneforest;
    // Both animations live in close-ups, so with none open the event is ignored. Each animation is
    // matched by pointer against the current close-up's object.
    CloseUpLoaderBase* closeUp = GetCurrentCloseUp();
    if (!closeUp)
        return;
    if (animation == closeUp->FindVertexAnimObj("VAO_TORCH")) {
        // The GUI layer count returns to 0 after one step of 0.5 seconds, while the resin is
        // re-applied with that same fade.
        SetGuiLayerCountLater(0, kArdenneForestStep);
        SetSceneBool(kTorchBurnt, true);
        ApplyResinState(kArdenneForestStep, false);
    } else if (animation == closeUp->FindVertexAnimObj("VAO_GO_AWAY_BEES")) {
        SetGuiLayerCountLater(0, kArdenneForestStep);
        SetSceneBool(kBeesGone, true);
        ApplyHiveState(false);
    }
}

void CH3_ArdenneForest::OnImagePlayerFinished(ImagePlayer* player)
{
    // When the boar's click animation ends, input is returned and the idle boar image is shown in
    // its place.
    if (GetObjectId(player) != "IA_BOAR_CLICK")
        return;
    ReleaseInput();
    ShowObject("IA_BOAR", 0.0f, 0.0f);
    HideObject("IA_BOAR_CLICK", 0.0f, 0.0f);
}

void CH3_ArdenneForest::OnItemTaken(BaseGameObj*, const std::u16string& item)
{
    using namespace ardenneforest;
    // Each item sets its key, completes its hint and re-applies the element it came from at zero
    // fade.
    if (item == u"CH3-BOW") {
        SetSceneBool(kBowTaken, true);
        CompleteHint(306);
        ApplyBowState(0.0f, false);
    } else if (item == u"CH3-ALTAR-KEY") {
        SetSceneBool(kAltarKeyTaken, true);
        CompleteHint(310);
        ApplyHiveState(false);
    } else if (item == u"CH3-CROWN") {
        SetSceneBool(kCrownTaken, true);
        CompleteHint(312);
        ApplyChestState(0.0f, false);
    }
}

} // namespace Zuvo
