/*
 * Runs the pier's scene. On load it takes in the boat mini-game's stored state and then refreshes
 * each part of the pier. Opening a close-up gives that close-up's remark and refreshes its part.
 * Item pickups, finished vertex animations and finished movies write scene or global keys,
 * complete hint objectives and refresh what they changed. Item uses that play an animation keep
 * the GUI layer count at 1 until the animation ends. EndItemUse or a delayed SetGuiLayerCountLater
 * then brings the count back to 0.
 */
#include "locations/bonus/CE_Pier.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HardMode.h"
#include "hud/HoMsg.h"
#include "hud/hints/HintObj.h"
#include "hud/hints/HintSystem.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/monologue/CutSceneMonolog.h"
#include "locations/bonus/CE_PierKeys.h"
#include "locations/chapter1/CloseUpItemGift.h"
#include "locations/chapter1/LocationCommon.h"
#include "locations/chapter1/MiniGameStateLog.h"
#include "objects/MagicParticleEffect_ext.h"
#include "objects/MovieObj.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/MiniGameSceneBase.h"

namespace Zuvo {
namespace {

// Used both as the delay before the GUI layer count returns to 0 and as the fade of the refresh
// that follows.
constexpr float kPierRelease = 0.25f;
constexpr float kPickUpFade = 0.2f;
// The ladder comes down and its close-up goes while the shot's smoke clears.
constexpr float kLadderSeconds = 1.0f;

constexpr int kBoxObjective = 527;
constexpr int kPierTarpaulinObjective = 525;
constexpr int kSecateursObjective = 526;
constexpr int kPineappleObjective = 528;
constexpr int kPierNoteObjective = 531;
constexpr int kGunObjective = 535;
constexpr int kBananaObjective = 536;
constexpr int kBellTongueObjective = 537;
constexpr int kCoinObjective = 538;
constexpr int kPierHookObjective = 541;
constexpr int kPierLadderObjective = 542;
// The boat game's own objectives: its start item set in, and the game won.
constexpr int kBoatGameObjectives[] = {387, 388};

// An animation drawn only inside the picture of its close-up, not over the frame.
void ClipToPicture(const CloseUpLoaderBase& closeUp, const char* animation, const char* picture)
{
    // If either object is missing, no clip is set and the animation draws unclipped.
    BaseGameObj* clipped = closeUp.FindObject(animation);
    const BaseGameObj* frame = closeUp.FindObject(picture);
    if (clipped && frame)
        clipped->SetClipRect(frame->x, frame->y, frame->width, frame->height);
}

} // namespace

CE_Pier::CE_Pier(ZuvoAppBase* app, std::string backScene)
    : KeySceneBase(app, std::move(backScene), true)
{
}

// Null unless the given close-up is the open one.
CloseUpLoaderBase* CE_Pier::OpenCloseUp(const char* closeUpId) const
{
    return GetOpenCloseUpId() == closeUpId ? GetCurrentCloseUp() : nullptr;
}

void CE_Pier::OnSceneLoaded()
{
    using namespace pier;
    KeySceneBase::OnSceneLoaded();
    PlayAmbient(this, kAmbient, true);
    // Runs before the refreshes, so they run after the boat keys it writes.
    TakeBoatGameResult();
    RefreshFruitMachine(0.0f);
    RefreshChest(0.0f);
    RefreshLadder(0.0f);
    RefreshShoal();
    RefreshWhalingGun(0.0f);
    RefreshBridge(0.0f);
    RefreshBoat(0.0f);
    OfferLocationSmell(*this, kIodineSmell);
}

void CE_Pier::TakeBoatGameResult()
{
    using namespace pier;
    LogMiniGameState(kBoatGame);
    const int state = MiniGameSceneBase::StoredGameState(kBoatGame);
    if (state == MiniGameSceneBase::kPlaying)
        SetSceneBool(kBoatGameActive, true);
    // The sail-off plays on every visit after the win until LodkaUplivaet finishes and writes
    // kBoatSailedOff, so leaving before it ends replays it.
    if (state != MiniGameSceneBase::kSolved || GetSceneBool(kBoatSailedOff, false))
        return;
    // The first visit after the win: the boat sails off, and the scene waits for it.
    PlayVertexAnimation("LodkaUplivaet", 0.0f);
    ShowRemark(u"CE_PIER_AFTER_MG_COMPLATE", 0.0f);
    PlaySfx("CE-Pier/holy_effect");
    // Held at 1 until LodkaUplivaet finishes and sets it back to 0.
    SetGuiLayerCount(1);
}

void CE_Pier::OnTimer(int timerId)
{
    if (timerId != kChestOpensTimer)
        return;
    // Input comes back 0.25 s later, and the chest's refresh uses the same 0.25 s fade.
    SetGuiLayerCountLater(0, kPierRelease);
    PlaySfx("CE-Pier/open_old_chest");
    RefreshChest(kPierRelease);
}

void CE_Pier::OnCloseUpOpened(const std::string& closeUpId)
{
    CloseUpLoaderBase* closeUp = GetCurrentCloseUp();
    // With no close-up open there is nothing to refresh or clip, and the remark is skipped as
    // well.
    if (!closeUp)
        return;
    if (closeUpId == kBoatCloseUp) {
        ShowWrongItemRemark(u"CE_PIER_BOAT_CU_OPEN", 0.0f);
        RefreshBoat(0.0f);
        ClipToPicture(*closeUp, "CrowBarOpenTheLid", "CE-Pier-boatCU_background_f");
    } else if (closeUpId == kChestCloseUp) {
        ShowRemark(u"CE_PIER_CHEST_CU_OPEN", 0.0f);
        RefreshChest(0.0f);
    } else if (closeUpId == kFruitMachineCloseUp) {
        ShowRemark(u"CE_PIER_FRUTI_MACHINE_CU_OPEN", 0.0f);
        RefreshFruitMachine(0.0f);
    } else if (closeUpId == kLadderCloseUp) {
        ShowRemark(u"CE_PIER_LADDER_CU_OPEN", 0.0f);
        RefreshLadder(0.0f);
        ClipToPicture(*closeUp, "PistolShotOfTheMechanism", "CE-Pier-LadderCU_background_f");
    } else if (closeUpId == kShoalCloseUp) {
        ShowRemark(u"CE_PIER_SHOAL_CU_OPEN", 0.0f);
        RefreshShoal();
        ClipToPicture(*closeUp, "WeGetABell", "CE-Pier-ShoalCU_background_f");
    } else if (closeUpId == kWhalingGunCloseUp) {
        // The whaling gun's opening remark is given only when hard mode reads 0.
        if (GetHardMode() == 0)
            ShowRemark(u"CE_PIER_WHALING_GUN_CU_OPEN", 0.0f);
        RefreshWhalingGun(0.0f);
    } else if (closeUpId == kNoteCloseUp) {
        ShowRemark(u"CE_PIER_CHEST_NOTE_CU_OPEN", 0.0f);
    }
}

void CE_Pier::OnCloseUpClosed(const std::string& closeUpId)
{
    using namespace pier;
    // Only the note's closing matters: it holds input for 0.25 s, records the note as read and
    // refreshes the chest with that fade.
    if (closeUpId != kNoteCloseUp)
        return;
    CompleteHint(kPierNoteObjective);
    SetGuiLayerCount(1);
    SetGuiLayerCountLater(0, kPierRelease);
    SetSceneBool(kNoteRead, true);
    RefreshChest(kPierRelease);
}

void CE_Pier::OnItemTaken(BaseGameObj*, const std::u16string& item)
{
    using namespace pier;
    // Each pickup records its own key and refreshes the part it came from. The hook only completes
    // its objective.
    if (item == u"CE-TARP") {
        SetSceneBool(kTarpaulinTaken, true);
        RefreshBoat(kPickUpFade);
        CompleteHint(kPierTarpaulinObjective);
        PlaySfx("CE-Pier/put_cloth");
    } else if (item == u"CE-SECATEURS") {
        SetSceneBool(kSecateursTaken, true);
        RefreshBoat(kPickUpFade);
        CompleteHint(kSecateursObjective);
    } else if (item == u"CE-PINEAPPLE") {
        SetSceneBool(kPineappleTaken, true);
        RefreshBoat(kPickUpFade);
        CompleteHint(kPineappleObjective);
    } else if (item == u"CE-BANANA") {
        SetSceneBool(kBananaTaken, true);
        RefreshWhalingGun(0.0f);
        CompleteHint(kBananaObjective);
    } else if (item == u"CE-HOOK-LAMPLIGHTER") {
        CompleteHint(kPierHookObjective);
    }
}

// Shows the held item again and returns input 0.25 s later.
void CE_Pier::EndItemUse()
{
    GetInventory()->ShowHeldItem(kHeldItemFade);
    SetGuiLayerCountLater(0, kPierRelease);
}

void CE_Pier::OnVaoFinished(VertexAnimObj* animation)
{
    using namespace pier;
    const std::string id = animation->GetId();
    InventoryPanel& inventory = *GetInventory();
    if (id == "ThrowBadge") {
        EndItemUse();
        inventory.ConsumeHeldItem();
        SetSceneBool(kCoinInserted, true);
        RefreshFruitMachine(kPierRelease);
        CompleteHint(kCoinObjective);
    } else if (id == "WeGetABell") {
        // The net comes back to the strip with the bell tongue.
        EndItemUse();
        // The held net is returned before the bell tongue is given from the close-up, the
        // animation's id serving as the gift's object.
        inventory.ReturnHeldItemNow();
        GiveItemFromCloseUp(inventory, OpenCloseUp(kShoalCloseUp), id, u"CE-TONGUE-BELL");
        SetSceneBool(kBellTongueTaken, true);
        RefreshShoal();
        CompleteHint(kBellTongueObjective);
    } else if (id == "CrowBarOpenTheLid") {
        EndItemUse();
        inventory.ConsumeHeldItem();
        SetSceneBool(kBoxOpened, true);
        RefreshBoat(0.0f);
        CompleteHint(kBoxObjective);
    } else if (id == "PistolShotOfTheMechanism") {
        // Should the shot's track point have been passed over, the ladder still comes down.
        LowerLadder();
    } else if (id == "LodkaUplivaet") {
        // Releases the GUI layer count held since TakeBoatGameResult started the sail-off.
        SetSceneBool(kBoatSailedOff, true);
        SetGuiLayerCount(0);
        RefreshBoat(0.0f);
    }
}

void CE_Pier::OnVaoMarkerEnter(VertexAnimObj* animation, VertexAnimObj::Marker*, int markerId, int)
{
    if (markerId == kShotMarker && animation->GetId() == "PistolShotOfTheMechanism")
        LowerLadder();
}

// Reached from both the shot marker and the animation's end. The kLadderDown guard makes the
// second call do nothing, so the held item is consumed only once.
void CE_Pier::LowerLadder()
{
    using namespace pier;
    if (GetSceneBool(kLadderDown, false))
        return;
    if (MagicParticleEffect_ext* smoke = FindParticleEffect("ShotOfTheMechanism"))
        smoke->Start();
    InventoryPanel& inventory = *GetInventory();
    inventory.ShowHeldItem(kHeldItemFade);
    inventory.ConsumeHeldItem();
    // The input release, the ladder's refresh fade and the close-up's closing all use the same 1
    // s.
    SetGuiLayerCountLater(0, kLadderSeconds);
    SetSceneBool(kLadderDown, true);
    RefreshLadder(kLadderSeconds);
    if (CloseUpLoaderBase* ladder = OpenCloseUp(kLadderCloseUp))
        CloseUpLoaderBase::CloseAfter(ladder, kLadderSeconds);
    CompleteHint(kPierLadderObjective);
}

void CE_Pier::OnMovieFinished(MovieObj* movie)
{
    using namespace pier;
    const std::string id = movie->GetId();
    if (id == kBridgeMovie) {
        if (bridgeCutScene_)
            bridgeCutScene_->Finish();
    } else if (id == "Gun") {
        // The gun's movie fades to 0 over 0.25 s while input returns after the same delay.
        movie->FadeTo(0, kPierRelease, 0);
        SetGuiLayerCountLater(0, kPierRelease);
        SetGlobalInt(kHarpoonShot, 1);
        RefreshWhalingGun(0.0f);
        ShowRemark(u"CE_PIER_WHALING_GUN_CU_AFTER_GUN_ACTION", 0.0f);
        CompleteHint(kGunObjective);
    }
}

bool CE_Pier::OnHintButton(bool& handled, float point[2])
{
    using namespace pier;
    const HintSystem* hints = GetHintSystem();
    bool boatGameOpen = false;
    // With no hint system, boatGameOpen stays false and the base handles the button.
    if (hints)
        for (int objective : kBoatGameObjectives)
            if (const HintObj* hint = hints->Find(objective); hint && hint->IsAvailable(GetInventory()))
                boatGameOpen = true;
    // The redirect applies only when a boat-game objective is available and the tarpaulin has been
    // taken.
    if (!boatGameOpen || !GetSceneBool(kTarpaulinTaken, false))
        return KeySceneBase::OnHintButton(handled, point);
    // The game's objectives belong to the game's own scene: the hint points at its entry, and the
    // meter is kept for the game itself.
    const float* target = GetOpenCloseUpId() == kBoatCloseUp ? kBoatHintInCloseUp : kBoatHintOnPier;
    point[0] = target[0];
    point[1] = target[1];
    handled = true;
    return false;
}

} // namespace Zuvo
