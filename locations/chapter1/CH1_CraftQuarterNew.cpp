/*
 * Runs the craft quarter scene's life cycle. On each load it clears the draggable pointers and
 * rebuilds the hide, van, pottery and mask from their profile keys. It then decides whether the
 * explosion still waits, starts now, or has already closed the way back. The explosion is a
 * cut-scene monolog: its begin hook moves the BOOM movie into a GUI layer and plays it, and the
 * movie's end finishes the monolog. Closing the monolog restores the ambient, swaps the music and
 * sets kBoomShown; its end clears monolog_ and adds the journal note. Close-up events, taken items
 * and finished vertex animations move the hide and pottery steps forward.
 */
#include "locations/chapter1/CH1_CraftQuarterNew.h"

#include "app/ProfileVariables.h"
#include "app/ZuvoApp.h"
#include "audio/MusicManager.h"
#include "hiddenobject/device/TolvarenRecipes.h"
#include "hud/HoMsg.h"
#include "hud/hints/HintGraph.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/journal/JournalSystem.h"
#include "hud/map/Map.h"
#include "hud/monologue/CutSceneMonolog.h"
#include "hud/smell/SmellTypes.h"
#include "locations/chapter1/CH1_CraftQuarterNewKeys.h"
#include "locations/chapter1/CH1_CraftQuarterNewTutorialListener.h"
#include "locations/chapter1/LocationCommon.h"
#include "locations/chapter1/LocationDust.h"
#include "locations/chapter1/MonologLine.h"
#include "objects/MagicParticleEffect.h"
#include "objects/MagicParticleEffect_ext.h"
#include "objects/MovieObj.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/DreamInteractiveObjExt.h"
#include "scene/FgBranch.h"
#include "scene/MiniGameSceneBase.h"
#include "scene/MotionCatcherTeleport.h"
#include "scene/ObjectDescription.h"
#include "scene/VaoDoors.h"

#include <algorithm>
#include <vector>

namespace Zuvo {
namespace {

constexpr char16_t kCraftQuarterAmbient[] = u"Res/Sounds/Music/ambients_ch1/town_right.ogg";
constexpr char16_t kTalkAmbient[] = u"Res/Sounds/Music/TALK.ogg";
constexpr char16_t kBoomVoice[] = u"Res/Sounds/voices/Gaston_1.ogg";
constexpr char16_t kCraftQuarterDoorAnimation[] = u"Dver01";
// The layer the workshop door's animation is drawn in, and the seconds the door waits before it
// opens on its single opening.
constexpr int kCraftQuarterDoorLayer = 27;
constexpr float kCraftQuarterDoorDelay = 0.5f;
constexpr int kBoomNote = 44;
// The render layer the BOOM movie is moved into while the explosion monolog runs. The movie fades
// in and out over 0.25 s.
constexpr int kCraftQuarterMovieGui = 1;
constexpr float kCraftQuarterMovieFade = 0.25f;
// Music streams 3 through 14 inclusive fade out when the explosion closes. Stream 11 lies inside
// that range and is then started again as the action music.
constexpr int kCraftQuarterFirstFadedStream = 3;
constexpr int kCraftQuarterLastFadedStream = 14;
constexpr float kCraftQuarterMusicFadeSpeed = 0.3f;
constexpr int kCraftQuarterActionMusicStream = 11;
// Off screen: where the go-back catchers wait while they must not take clicks.
constexpr float kAway = -5000.0f;
// Where the closed way back lies once the explosion has happened.
constexpr float kClosedBackX = 600.0f;
constexpr float kClosedBackY = 758.0f;
constexpr float kClosedBackWidth = 470.0f;
constexpr float kClosedBackHeight = 250.0f;

// The swaying trees and their pivots.
constexpr FgBranch::Row kTrees[] = {
    {"CH1-CraftQuarter_left-tree-programmer-animation_f", -1.0f, -1.0f},
    {"CH1-CraftQuarter_right-tree-programmer-animation_f", 1.0f, -1.0f},
};

// The explosion shuts every way back into Paris, where the smells of the potion whose recipe sets it
// off are caught. It waits until the player holds all of them, as the other steps of the story wait
// for the smells that a later recipe needs: a smell walked past would leave chapter 3 unable to begin.
bool AntiRatsSmellsCaught()
{
    // Each ingredient of the anti-rats recipe is a smell type that must be enabled. An empty list
    // makes all_of return true, so the explosion would then not wait.
    const std::vector<int>& smells = RecipeTable()[kAntiRatsPotionRecipe].ingredients;
    return std::all_of(smells.begin(), smells.end(), [](int smell) { return IsSmellTypeEnabled(smell); });
}

} // namespace

// tutorialListener_ is created here, once, before OnSceneLoaded runs. No shown code assigns it
// anywhere else.
CH1_CraftQuarterNew::CH1_CraftQuarterNew(ZuvoAppBase* app, std::string backScene)
    : KeySceneBase(app, std::move(backScene), true), tutorialListener_(new TutorialListener(this))
{
}

CloseUpLoaderBase* CH1_CraftQuarterNew::OpenCloseUp(const char* closeUpId) const
{
    // Returns null both when no close-up is open and when a different one is open. Callers use it
    // to act only while their own close-up is showing.
    return GetOpenCloseUpId() == closeUpId ? GetCurrentCloseUp() : nullptr;
}

BaseGameObj* CH1_CraftQuarterNew::CreateObject(const std::string& id, const ObjectDescription& description)
{
    // An id that matches a kTrees row becomes a swaying FgBranch with that row's pivot. Every
    // other id falls through to the base factory.
    if (FgBranch* tree = FgBranch::CreateDescribed(this, kTrees, id, description))
        return tree;
    return KeySceneBase::CreateObject(id, description);
}

void CH1_CraftQuarterNew::OnSceneLoaded()
{
    using namespace craftquarter;
    KeySceneBase::OnSceneLoaded();
    // No brush draggable exists right after a load, since brush_ is cleared just below, so the
    // flag that marks one is cleared as well.
    SetSceneBool(kBrushDraggableExists, false);
    MotionCatcherTeleport* back = GetBackCatcher();
    // Once the explosion has been shown, the usual back catcher is parked at x = -5000. Only the
    // closed-back catcher placed at the end of this method then answers.
    if (back && GetSceneBool(kBoomShown, false))
        back->SetPos(kAway, 0.0f);
    PlayAmbient(this, kCraftQuarterAmbient, true);
    AddLocationDust(*this);
    // This is cleared before the Apply calls, so no draggable from an earlier visit is treated as
    // live. ApplyMaskState only shows or hides draggables that are non-null.
    glasses_ = frame_ = belt_ = brush_ = nullptr;

    // Each element is rebuilt from its keys with zero fade, so the scene appears already in its
    // stored state. announce false skips the mask close-up's remark and draggable creation.
    ApplySkinState(0.0f, false);
    ApplyVanState();
    ApplyPotteryState(0.0f);
    ApplyMaskState(0.0f, false);
    OfferLocationSmell(*this, kSmell);
    ShowVanTutorialStep();
    // The door animation is tied to the workshop catcher. ApplyWorkshopDoor dereferences
    // workshopDoor_, so the door must be created before that call.
    workshopDoor_ = new VaoDoors(this, kCraftQuarterDoorAnimation, kCraftQuarterDoorLayer, FindObject("CATHCER_TOLVARENWORK_SHOP"), nullptr);
    ApplyWorkshopDoor();
    // The closed-back catcher starts disabled. It is enabled only on the path where the explosion
    // has happened or starts now.
    DisableCatcher("CATHCER_CLICK_BACK_TELEPORT");

    const bool exploded = GetSceneBool(kBoomShown, false);
    // The explosion waits while the chapter 2 recipe has not been taken. Until the explosion has
    // been shown, it also waits while any anti-rats smell is missing. Example: the recipe is
    // taken, the boom has not been shown and one smell is missing, so this branch hides the patch,
    // the half ring and the hole catcher, and stops the smoke.
    if (GetGlobalInt(kChapter2RecipeTaken, 0) == 0 || (!exploded && !AntiRatsSmellsCaught())) {
        HideObject("CH1-CraftQuarter_boom-patch_f", 0.0f, 0.0f);
        HideObject("inv_CH3-HALF-RING-DOOR_o", 0.0f, 0.0f);
        DisableCatcher("CATHCER_CLICK_HOLE_EXP");
        if (MagicParticleEffect_ext* smoke = FindParticleEffect("EXPL_SMOKE"))
            smoke->Stop(true);
        return;
    }
    // When the conditions are first met, the monolog starts now. The code below still places the
    // closed back at once, so the scene is already set up for after the explosion while the
    // cut-scene plays.
    if (!exploded)
        StartExplosion();
    EnableCatcher("CATHCER_CLICK_BACK_TELEPORT");
    // Moves the catcher over the closed way back: its corner at (600, 758), its size 470 by 250.
    if (BaseGameObj* closedBack = FindObject("CATHCER_CLICK_BACK_TELEPORT")) {
        closedBack->SetPos(kClosedBackX, kClosedBackY);
        closedBack->SetSize(kClosedBackWidth, kClosedBackHeight);
        // Not yet in its layer while the load's queues wait: then it goes there with them.
        if (!SetObjectLayer(closedBack, 0))
            closedBack->layer = 0;
    }
    // Parks the usual back catcher off screen, so only the closed back takes clicks.
    if (back)
        back->SetPos(0.0f, kAway);
}

// The door into the perfume maker's workshop opens, once, after the house's mini-game is solved.
void CH1_CraftQuarterNew::ApplyWorkshopDoor()
{
    using namespace craftquarter;
    // Until the mini-game's stored state equals kMiniGameSolved, the workshop catcher stays
    // disabled and the house mini-game catcher is left as it is.
    if (MiniGameSceneBase::StoredState(kMiniGameState) != kMiniGameSolved) {
        DisableCatcher("CATHCER_TOLVARENWORK_SHOP");
        return;
    }
    // kWorkshopDoorOpened is global, so the opening animation plays only on the first load after
    // the mini-game is solved. Later loads only make the door clickable.
    if (!GetGlobalBool(kWorkshopDoorOpened, false)) {
        workshopDoor_->StartDelayed(kCraftQuarterDoorDelay);
        SetGlobalBool(kWorkshopDoorOpened, true);
    }
    workshopDoor_->SetClickable(true);
    EnableCatcher("CATHCER_TOLVARENWORK_SHOP");
    // With the mini-game solved, the workshop catcher takes the place of the house mini-game
    // catcher.
    DisableCatcher("CATHCER_HOUSE_MG");
}

void CH1_CraftQuarterNew::StartExplosion()
{
    // Set for the length of the cut-scene and cleared again in OnMonologClosing.
    hideObjects = true;
    const std::vector<MonologLine> lines = {MonologLine(u"TT_CH1-CRAFTS_GASTON_BOOM", 1000.0f, -1.0f, false, -1.0f)};
    // The scene passes itself in, and the begin, closing and end hooks act only for the id
    // kBoomMonolog given here.
    monolog_ = new CutSceneMonolog(this, kCutSceneGui, kBoomMonolog, lines, this, true, true, true, true, false, true);
    monolog_->ShowSkipText();
}

void CH1_CraftQuarterNew::OnMonologBegin(int id)
{
    KeySceneBase::OnMonologBegin(id);
    // Other monologs get only the base behaviour.
    if (id != kBoomMonolog)
        return;
    // A missing BOOM object, or one that is not a movie, skips the layer move, but PlayMovie still
    // runs.
    if (auto* movie = dynamic_cast<MovieObj*>(FindObject("BOOM"))) {
        RemoveFromRender(movie);
        AddToRender(movie, kCraftQuarterMovieGui);
    }
    PlayMovie("BOOM", kCraftQuarterMovieFade);
    PlayVoiceOver(kBoomVoice);
    // The talk ambient replaces the quarter's ambient for the cut-scene, and OnMonologClosing puts
    // the quarter's ambient back.
    PlayAmbient(this, kTalkAmbient, true);
}

void CH1_CraftQuarterNew::OnMovieFinished(MovieObj* movie)
{
    // monolog_ is null after OnMonologEnd, so a movie that ends late does nothing.
    if (GetObjectId(movie) == "BOOM" && monolog_)
        monolog_->Finish();
}

void CH1_CraftQuarterNew::OnMonologClosing(int)
{
    using namespace craftquarter;
    StopVoiceOver();
    PlayAmbient(this, kCraftQuarterAmbient, true);
    if (auto* movie = dynamic_cast<MovieObj*>(FindObject("BOOM"))) {
        // The movie fades out over 0.25 s and is released after the same delay.
        movie->FadeTo(0, kCraftQuarterMovieFade, 0);
        movie->ReleaseMovie(kCraftQuarterMovieFade);
    }
    hideObjects = false;
    // The hint graph no longer leads from here to the fair square. kBoomShown makes later loads
    // take the closed-back path without starting the explosion again.
    CloseHintGraphEdge(u"CH1-CraftQuarterNew", u"CH1-FairSquareNew");
    SetSceneBool(kBoomShown, true);
    Map::SuperBlockingGastonBoom();
    if (MotionCatcherTeleport* back = GetBackCatcher())
        back->SetPos(kAway, 0.0f);
    // The manager may be null, in which case only PlayMusic runs. Example: streams 3 to 14 each
    // fade at speed 0.3, then stream 11 plays at that same speed.
    if (MusicManager* music = GetApplication()->GetMusicManager())
        for (int stream = kCraftQuarterFirstFadedStream; stream <= kCraftQuarterLastFadedStream; ++stream)
            music->FadeOutStream(stream, kCraftQuarterMusicFadeSpeed);
    if (auto* app = dynamic_cast<ZuvoApp*>(GetApplication()))
        app->PlayMusic(kCraftQuarterActionMusicStream, kCraftQuarterMusicFadeSpeed, true, false);
}

void CH1_CraftQuarterNew::OnMonologEnd(int id)
{
    KeySceneBase::OnMonologEnd(id);
    if (id != kBoomMonolog)
        return;
    // The monolog removes itself, so only the pointer is dropped here. OnMovieFinished checks it
    // for null.
    monolog_ = nullptr;
    JournalSystem::AddNote(kBoomNote, this, true);
}

void CH1_CraftQuarterNew::OnCloseUpOpened(const std::string& closeUpId)
{
    // Opening a close-up redraws its element with zero fade. For the mask, announce true gives the
    // casual-mode remark and builds the draggables.
    if (closeUpId == kSkinCloseUp)
        ApplySkinState(0.0f, true);
    else if (closeUpId == kPotteryCloseUp)
        ApplyPotteryState(0.0f);
    else if (closeUpId == kMaskCloseUp)
        ApplyMaskState(0.0f, true);
    else if (closeUpId == kPotteryNoteCloseUp)
        ShowWrongItemRemark(u"BB_C1_CRAFTS_NOTE_BUSTS", 0.0f);
}

void CH1_CraftQuarterNew::OnCloseUpClosed(const std::string& closeUpId)
{
    using namespace craftquarter;
    ShowVanTutorialStep();
    if (closeUpId == kMaskCloseUp) {
        // The mask draggables belong to the closing close-up, so they are removed with it.
        RemoveMaskDraggables();
    } else if (closeUpId == kPotteryCloseUp) {
        // The brush draggable lives in the pottery close-up. Its cover and the draggable itself
        // are removed, and the flag that marks it is cleared.
        if (brush_) {
            brush_->GetCover()->Remove();
            brush_->Remove();
            brush_ = nullptr;
        }
        SetSceneBool(kBrushDraggableExists, false);
    }
}

void CH1_CraftQuarterNew::OnItemTaken(BaseGameObj*, const std::u16string& item)
{
    using namespace craftquarter;
    // Taking the glasses may finish the hide, so CloseWhenSkinDone closes the skin close-up if the
    // leather is already cut.
    if (item == u"CH1-GLASSES") {
        SetSceneBool(kGlassesTaken, true);
        ApplySkinState(0.0f, false);
        CompleteHint(57);
        CloseWhenSkinDone();
    } else if (item == u"CH1-RIVETS") {
        CompleteHint(58);
        // Unlike the glasses key, this one is global. The workshop is redrawn without fade.
        SetGlobalBool(kRivetsTaken, true);
        ApplyPotteryState(0.0f);
    } else if (item == u"CH3-HALF-RING-DOOR") {
        CompleteHint(363);
    }
}

// Nothing is left in the skin close-up once the leather is cut and the glasses are taken.
void CH1_CraftQuarterNew::CloseWhenSkinDone()
{
    using namespace craftquarter;
    // Both steps are needed, in either order. OnItemTaken and OnVaoFinished each call this method,
    // and whichever finishes second closes the close-up.
    if (!GetSceneBool(kGlassesTaken, false) || !GetSceneBool(kSkinTorn, false))
        return;
    if (CloseUpLoaderBase* closeUp = OpenCloseUp(kSkinCloseUp))
        CloseUpLoaderBase::Close(closeUp);
}

void CH1_CraftQuarterNew::OnVaoFinished(VertexAnimObj* animation)
{
    using namespace craftquarter;
    // The knife animation belongs to the skin close-up, so it is matched only while that close-up
    // is open.
    CloseUpLoaderBase* skin = OpenCloseUp(kSkinCloseUp);
    if (skin && animation == skin->FindVertexAnimObj("CraftQuarterSkinKnife_VAO")) {
        SetSceneBool(kSkinTorn, true);
        InventoryPanel* inventory = GetInventory();
        inventory->ShowHeldItem(kHeldItemFade);
        CompleteHint(56);
        SetGlobalBool(kKnifeUsedHere, true);
        // The knife is consumed only once it has also been used in the street and in the room.
        // Example: street done, room not done, so the knife goes back to the hand.
        if (GetGlobalBool(kKnifeUsedInStreet, false) && GetGlobalBool(kKnifeUsedInRoom, false))
            inventory->ConsumeHeldItem();
        else
            inventory->ReturnHeldItemNow();
        // Undoes the BlockInput made when the knife was applied to the hide.
        ReleaseInput();
        const BaseGameObj* hide = skin->FindObject("CATHCER_CLICK_SKIN");
        // The belt flies out from the hide catcher's rectangle. Without that catcher it starts
        // from a zero rectangle at (0, 0).
        if (hide)
            inventory->AddItem(u"CH1-BELT", hide->x, hide->y, hide->width, hide->height, false);
        else
            inventory->AddItem(u"CH1-BELT", 0.0f, 0.0f, 0.0f, 0.0f, false);
        ApplySkinState(0.0f, false);
        CloseWhenSkinDone();
        return;
    }
    // Ends the brush drop started in OnUsedOnTarget. Both brush keys are set, the blocked input is
    // released, and the pottery is redrawn with a 0.25 s fade.
    if (GetObjectId(animation) == "VAO_BRUSH") {
        SetSceneBool(kBrushAnimationEnded, true);
        SetSceneBool(kInteractiveBrushUsed, true);
        ReleaseInput();
        HideObject("VAO_BRUSH", 0.0f, 0.0f);
        ApplyPotteryState(0.25f);
    }
}

} // namespace Zuvo
