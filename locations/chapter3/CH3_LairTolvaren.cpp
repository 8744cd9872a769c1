/*
 * Sets the lair up at each load and routes the frame's callbacks to its parts. OnSceneLoaded plays
 * the ambience, closes the hidden-object catcher once that scene is done, and awards the visit
 * achievement. It puts the special marker on both standing poses, then rebuilds the curtains,
 * sisters, pots and tackle from their keys. It starts the first-visit movie if that movie never
 * started, then applies the release game. Marker entries on those poses bring in the talking
 * overlays, tackle animations play their sound and release input as they end, and each movie's end
 * finishes or skips the monologue over it.
 */
#include "locations/chapter3/CH3_LairTolvaren.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/monologue/CutSceneMonolog.h"
#include "locations/chapter3/CH3_LairTolvarenKeys.h"
#include "menus/AchievementsViewSistem.h"
#include "objects/MovieObj.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

constexpr char16_t kLairTolvarenAmbient[] = u"Res/Sounds/Music/ambients/interior_ambience.ogg";
constexpr int kVisitAchievement = 14;
constexpr int kLairTolvarenHiddenObjectObjective = 265;
constexpr float kNoteTextDegrees = 321.5f;

// The pot and its broken patch, which the lair only ever keeps out of sight.
constexpr const char* kPots[] = {"CH3-LairTolvaren_broken-pot-patch_f", "CH3-LairTolvaren_pot_f"};

// The sound each tackle animation makes as it ends.
struct TackleSound {
    const char* animation;
    const char* sound;
};
constexpr TackleSound kTackleSounds[] = {
    {"Shipci", "CH3_LairTolvaren/remove_pliers"},
    {"ListOfPaper", "CH3_LairTolvaren/remove_paper"},
    {"Bottle", "CH3_LairTolvaren/remove_pottery"},
};

// Each standing sister's talking overlay rides on the marker of her pose.
struct TalkingOverlay {
    const char* pose;
    const char* overlay;
};
constexpr TalkingOverlay kTalkingOverlays[] = {
    {"StoiachaAntunaettaIdle", "Govorit"},
    {"ValeryIdle", "Razgovor"},
};

} // namespace

CH3_LairTolvaren::CH3_LairTolvaren(ZuvoAppBase* app, std::string backScene)
    : KeySceneBase(app, std::move(backScene), true)
{
}

CloseUpLoaderBase* CH3_LairTolvaren::OpenCloseUp(const char* closeUpId) const
{
    // Null unless the open close-up's id matches, so callers act on a close-up only while it is
    // the one shown.
    return GetOpenCloseUpId() == closeUpId ? GetCurrentCloseUp() : nullptr;
}

void CH3_LairTolvaren::OnSceneLoaded()
{
    using namespace lair;
    KeySceneBase::OnSceneLoaded();
    PlayAmbient(this, kLairTolvarenAmbient, true);
    if (GetGlobalInt(kHiddenObjectDone, 0) != 0) {
        DisableCatcher("CATCHER_HO");
        CompleteHint(kLairTolvarenHiddenObjectObjective);
    }
    // The popup view may be missing, in which case the award is skipped.
    if (AchievementsViewSistem* achievements = GetPopupView())
        achievements->Award(kVisitAchievement, AchievementsViewSistem::kMomentScene);
    // OnVaoMarkerEnter waits for these markers to attach each talking overlay.
    for (const TalkingOverlay& talking : kTalkingOverlays)
        if (VertexAnimObj* pose = FindVertexAnimObj(talking.pose))
            pose->AddMarker(VertexAnimObj::kSpecialMarkerId, nullptr);

    ApplyCurtainState();
    ApplySistersState();
    for (const char* pot : kPots)
        HideObject(pot, 0.0f, 0.0f);
    UpdateTackle(false);
    // Either key blocks a restart. The scene key is set once the movie starts, and the global one
    // once its monologue closes.
    if (!GetSceneBool(kTolvarenMovieStarted, false) && GetGlobalInt(kTolvarenMoviePlayed, 0) == 0)
        StartFirstVisitMovie();
    ApplyReleaseGameState();
}

void CH3_LairTolvaren::OnCloseUpOpened(const std::string& closeUpId)
{
    using namespace lair;
    if (closeUpId != kTackleCloseUp)
        return;
    CloseUpLoaderBase* tackle = GetCurrentCloseUp();
    if (!tackle)
        return;
    // Read before UpdateTackle runs, so RestoreTackleLook gets the steps as they stood when the
    // close-up opened.
    const int firstLift = GetSceneInt(kFirstLift, 0);
    const int pliersOut = GetSceneInt(kPliersOut, 0);
    const int potteryOut = GetSceneInt(kPotteryOut, 0);
    const int coilTaken = GetSceneInt(kCoilTaken, 0);
    if (BaseGameObj* note = tackle->FindObject("TEXT_CU_NOTE_SMALL"))
        note->SetRotation(kNoteTextDegrees);
    UpdateTackle(true);
    RestoreTackleLook(*tackle, firstLift, pliersOut, potteryOut, coilTaken);
}

void CH3_LairTolvaren::OnVaoFinished(VertexAnimObj* animation)
{
    const std::string id = animation->GetId();
    for (const TackleSound& tackle : kTackleSounds) {
        if (id == tackle.animation) {
            PlaySfx(tackle.sound);
            // Sets the GUI layer count back to zero after each tackle animation.
            ReleaseInput();
        }
    }
}

void CH3_LairTolvaren::OnVaoMarkerEnter(VertexAnimObj* animation, VertexAnimObj::Marker* marker, int markerId, int)
{
    if (markerId != VertexAnimObj::kSpecialMarkerId || !marker)
        return;
    const std::string id = animation->GetId();
    for (const TalkingOverlay& talking : kTalkingOverlays)
        if (id == talking.pose)
            AttachToMarker(talking.overlay, marker);
}

void CH3_LairTolvaren::AttachToMarker(const char* overlayId, VertexAnimObj::Marker* marker)
{
    BaseGameObj* overlay = FindObject(overlayId);
    // An overlay that already has a parent is left as it is, so repeated marker entries attach it
    // only once.
    if (!overlay || overlay->parent)
        return;
    // Converting its world position into the marker's space keeps the overlay where it stands as
    // it is attached.
    const FPoint local = marker->WorldToLocal(overlay->x, overlay->y);
    overlay->AttachTo(marker, false, false, false, false, local.x, local.y);
}

void CH3_LairTolvaren::OnMovieFinished(MovieObj* movie)
{
    if (!monolog_)
        return;
    const std::string id = movie->GetId();
    // The first-visit monologue finishes with its movie, while the timed reunion monologue is told
    // to skip.
    if (id == "TOLVAREN_MOVIE")
        monolog_->Finish();
    else if (id == "VOSS_MOVIE")
        monolog_->RequestSkip();
}

} // namespace Zuvo
