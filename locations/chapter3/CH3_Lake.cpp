/*
 * Runs the lake scene's life and its event hooks. On load it starts the ambient, the shore clouds,
 * the butterfly zone and the lake loop, then rebuilds the shore from its profile keys through
 * Refresh. Opening a close-up shows its remark and applies that close-up's state; the shoal also
 * starts its own water loop, which fades out again when it closes. Every close refreshes the
 * shore. The raft's movie plays under a cut-scene monolog held in monolog_: the movie's end asks
 * the monolog to skip, the line's end releases the movie and restores the shore and ambient, and
 * the monolog's end clears the pointer.
 */
#include "locations/chapter3/CH3_Lake.h"

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/monologue/CutSceneMonolog.h"
#include "locations/chapter1/CloseUpItemGift.h"
#include "locations/chapter1/LocationCommon.h"
#include "locations/chapter3/CH3_LakeButterfly.h"
#include "locations/chapter3/CH3_LakeKeys.h"
#include "locations/SkyClouds.h"
#include "objects/MovieObj.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

constexpr char16_t kLakeAmbient[] = u"Res/Sounds/Music/ambients/interior_ambience.ogg";
constexpr char kLakeLoop[] = "ch3-lake/lake_loop";
constexpr char kShoalLoop[] = "ch3-lake/water_loop_closeup";
constexpr float kLoopFade = 5.0f;
// Object id of the raft movie, matched in OnMovieFinished and released and hidden in OnLineEnd.
constexpr char kRaftMovie[] = "RAFT_MOV";
constexpr float kRaftMovieFade = 0.5f;

constexpr int kLakeCloudLayer = 27;

// Fade the frog close-up is reapplied with when its mouth timer fires; the same value is that
// timer's delay in the actions.
constexpr float kLakeStep = 0.5f;
constexpr float kRodFade = 0.3f;

} // namespace

CH3_Lake::CH3_Lake(ZuvoAppBase* app, std::string backScene)
    : KeySceneBase(app, std::move(backScene), true)
{
}

// Yields the current close-up only when its id equals the one asked for, and null for any other
// close-up or none, so callers can test "is this one open" and get it in one call.
CloseUpLoaderBase* CH3_Lake::OpenCloseUp(const char* closeUpId) const
{
    return GetOpenCloseUpId() == closeUpId ? GetCurrentCloseUp() : nullptr;
}

void CH3_Lake::OnSceneLoaded()
{
    KeySceneBase::OnSceneLoaded();
    PlayAmbient(this, kLakeAmbient, true);
    StartShoreClouds(*this, "CH3-Island", kLakeCloudLayer);
    // The listener is not kept here; its constructor adds it to this scene.
    new ButterflyListener(this);
    LoopSfx(kLakeLoop, kLoopFade);
    // Runs after the base load so the keys read by Refresh decide the shore's first look.
    Refresh();
}

void CH3_Lake::OnCloseUpOpened(const std::string& closeUpId)
{
    if (closeUpId == kFrogCloseUp) {
        ShowWrongItemRemark(u"BB_CH3_LAKE_FROG_CU_OPEN", 0.0f);
        ApplyFrogCloseUpState(0.0f);
    } else if (closeUpId == kRaftCloseUp) {
        ShowWrongItemRemark(u"BB_CH3_LAKE_RAFT_CU_OPEN", 0.0f);
        ApplyRaftCloseUpState(0.0f);
    } else if (closeUpId == kShoalCloseUp) {
        ApplyShoalCloseUpState();
        ShowWrongItemRemark(u"BB_CH3_LAKE_SHOAL_CU_OPEN", 0.0f);
        LoopSfx(kShoalLoop, kLoopFade);
    }
}

void CH3_Lake::OnCloseUpClosed(const std::string& closeUpId)
{
    // Refresh runs on every close, so whatever a close-up changed in the keys shows on the shore
    // at once.
    if (closeUpId == kShoalCloseUp)
        FadeOutSfx(kShoalLoop, kLoopFade);
    Refresh();
}

void CH3_Lake::OnTimer(int timerId)
{
    // The second apply with a 0.5 fade finds the mouth key set and hides the closed mouth.
    if (timerId == kFrogMouthTimer)
        ApplyFrogCloseUpState(kLakeStep);
    else if (timerId == kPlankSettledTimer)
        ReleaseInput();
}

void CH3_Lake::OnVaoFinished(VertexAnimObj* animation)
{
    using namespace lake;
    CloseUpLoaderBase* shoal = OpenCloseUp(kShoalCloseUp);
    // Only the end of the rod animation in an open shoal close-up counts; any other finished
    // animation is ignored.
    if (!shoal || animation != shoal->FindVertexAnimObj("ShoalRod_VAO"))
        return;
    // The rod fades out, the held rod is shown and then consumed, and the weight is given from the
    // rod's object before the key is set and the close-up closes.
    animation->FadeTo(0, kRodFade, 0);
    InventoryPanel* inventory = GetInventory();
    inventory->ShowHeldItem(kHeldItemFade);
    inventory->ConsumeHeldItem();
    GiveItemFromCloseUp(*inventory, shoal, "ShoalRod_VAO", u"CH3-WEIGHT");
    SetSceneBool(kWeightFished, true);
    CompleteHint(277);
    CloseUpLoaderBase::Close(shoal);
    // Returns the input blocked when the rod was used on the shoal.
    ReleaseInput();
    Refresh();
}

void CH3_Lake::OnMovieFinished(MovieObj* movie)
{
    // monolog_ is tested because OnMonologEnd sets it to null, so a movie ending after the
    // cut-scene has gone does nothing here.
    if (monolog_ && GetObjectId(movie) == kRaftMovie)
        monolog_->RequestSkip();
}

// The ids are unused: the single line of the raft cut-scene is the only one that can end.
void CH3_Lake::OnLineEnd(int, int)
{
    if (MovieObj* movie = FindMovieObj(kRaftMovie))
        movie->ReleaseMovie(0.0f);
    HideObject(kRaftMovie, kRaftMovieFade, 0.0f);
    Refresh();
    // Stopping and restarting the ambient replaces the bow music started when the bow was used.
    StopAmbient();
    PlayAmbient(this, kLakeAmbient, true);
}

void CH3_Lake::OnMonologEnd(int id)
{
    // The base handler runs first, and only then is the pointer dropped.
    KeySceneBase::OnMonologEnd(id);
    // The cut-scene has removed itself: a late end of the movie must not reach it.
    monolog_ = nullptr;
}

} // namespace Zuvo
