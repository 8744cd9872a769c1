/*
 * Drives the town scene's events. Loading starts the ambient, the clouds and the rose-oil smell,
 * rebuilds the street from the profile keys and, while kFirstVisit holds, starts Gaston's video.
 * Opening or closing a close-up, a timer, the taken board, the end of an animation or a movie, and
 * the pour marker each call back into the Apply routines, which read the keys and set pictures and
 * catchers. Animated steps hold input by setting the GUI layer count to 1, and the handlers here
 * set it back to 0 once the hammer animation, the well movie or the door's close-up ends.
 */
#include "locations/chapter3/CH3_Grass.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "locations/SkyClouds.h"
#include "locations/chapter3/CH3_GrassKeys.h"
#include "objects/MagicParticleEffect_ext.h"
#include "objects/MovieObj.h"
#include "scene/AmbientSound.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

constexpr char16_t kGrassAmbient[] = u"Res/Sounds/Music/ambients/small_city.ogg";
// Fade for rebuilds that follow a step just taken, so new pictures fade in over half a second
// instead of snapping; loads and openings pass 0.
constexpr float kGrassStep = 0.5f;

// The town's two kinds of cloud.
const CloudKind kCloudKinds[] = {
    {"IMAGE_CH3-Grasse_cloud-02_f", 172, 86},
    {"IMAGE_CH3-Grasse_cloud-01_f", 336, 94},
};
const CloudDrift kGrassCloudDrift{8, 20.0f, 30.0f, 27, 80.0f, 70.0f, 0.01f, 0.05f};

} // namespace

CH3_Grass::CH3_Grass(ZuvoAppBase* app, std::string backScene) : KeySceneBase(app, std::move(backScene), true)
{
}

CloseUpLoaderBase* CH3_Grass::OpenCloseUp(const char* closeUpId) const
{
    // Lets every Apply routine be called at any time. It returns the current close-up only when
    // the ids match, so a routine aimed at another close-up does nothing.
    return GetOpenCloseUpId() == closeUpId ? GetCurrentCloseUp() : nullptr;
}

void CH3_Grass::OnSceneLoaded()
{
    using namespace grass;
    KeySceneBase::OnSceneLoaded();
    PlayAmbient(this, kGrassAmbient, true);
    StartSkyClouds(*this, kCloudKinds, kGrassCloudDrift);
    ApplySmellState();
    ApplyTownState(0.0f);
    // kFirstVisit defaults to true, so a profile without the key plays the video;
    // FinishGastonVideo writes false.
    if (GetSceneBool(kFirstVisit, true))
        StartGastonVideo();
}

void CH3_Grass::OnCloseUpOpened(const std::string& closeUpId)
{
    CloseUpLoaderBase* closeUp = GetCurrentCloseUp();
    if (!closeUp)
        return;
    // Each opening shows the remark tied to its close-up, then rebuilds that close-up at zero
    // fade.
    if (closeUpId == kFenceCloseUp) {
        ShowWrongItemRemark(u"BB_CH3_GRASS_FENCE_OPEN_CU", 0.0f);
        ApplyFenceState(0.0f);
    } else if (closeUpId == kRecipeCloseUp) {
        // The recipe has no key-driven state; its text boxes 27 to 31, five in all, are hidden at
        // each opening.
        for (int box = 27; box <= 31; ++box)
            closeUp->HideObject("CH3-Grass-ReceptCU_textbox-" + std::to_string(box) + "_f", 0.0f);
    } else if (closeUpId == kWellCloseUp) {
        ShowWrongItemRemark(u"BB_CH3_GRASS_WELL_OPEN_CU", 0.0f);
        ApplyWellState(0.0f);
    } else if (closeUpId == kDoorCloseUp) {
        ShowWrongItemRemark(u"BB_CH3_GRASS_DOOR_OPEN_CU", 0.0f);
        ApplyDoorState(0.0f);
    }
}

void CH3_Grass::OnCloseUpClosed(const std::string& closeUpId)
{
    // Closing the door's close-up after the lock dissolved fades the open-door patch into the
    // street and releases the input held since the pour. Every other close-up rebuilds the town at
    // once.
    if (closeUpId == kDoorCloseUp) {
        ApplyTownState(kGrassStep);
        // The pouring held the input until the door's close-up went.
        SetGuiLayerCount(0);
        return;
    }
    ApplyTownState(0.0f);
}

void CH3_Grass::OnTimer(int timerId)
{
    switch (timerId) {
    // Fires kWellMovieDelay after the bowl is clicked. The movie plays only if the well's close-up
    // is still the open one; the sound plays either way.
    case kWellMovieTimer:
        SetGuiLayerCount(1);
        if (CloseUpLoaderBase* well = OpenCloseUp(kWellCloseUp))
            well->PlayMovie("Well_MOV", 0.0f);
        PlaySfx("ch3-grass/water_well");
        break;
    // Ten seconds after the smell was caught, it is offered again through the same call as at
    // load.
    case kSmellGoneTimer:
        ApplySmellState();
        break;
    default:
        break;
    }
}

void CH3_Grass::OnItemTaken(BaseGameObj*, const std::u16string& item)
{
    if (item == u"CH3-BOARD")
        OnBoardTaken();
}

void CH3_Grass::OnBoardTaken()
{
    using namespace grass;
    // Reached both from the board's catcher and from taking the item; it closes whichever close-up
    // is current.
    SetSceneBool(kBoardTaken, true);
    CompleteHint(321);
    if (CloseUpLoaderBase* closeUp = GetCurrentCloseUp())
        CloseUpLoaderBase::Close(closeUp);
}

void CH3_Grass::OnVaoFinished(VertexAnimObj* animation)
{
    CloseUpLoaderBase* closeUp = GetCurrentCloseUp();
    if (!closeUp || !animation)
        return;
    // At the hammer's end, the broken fence fades into the street, the close-up is set to its last
    // frame with the board catcher, and input is released.
    if (animation == closeUp->FindVertexAnimObj("MolotokLomatZabor_VAO")) {
        ApplyTownState(kGrassStep);
        ApplyFenceState(0.0f);
        SetGuiLayerCount(0);
    } else if (animation == closeUp->FindVertexAnimObj("PourLiquid_VAO")) {
        ApplyDoorState(kGrassStep);
    }
}

void CH3_Grass::OnVaoMarkerEnter(VertexAnimObj* animation, VertexAnimObj::Marker*, int markerId, int)
{
    CloseUpLoaderBase* door = OpenCloseUp(kDoorCloseUp);
    // Only the pour marker of the door's pouring animation starts the liquid particles, and each
    // effect is skipped when not found.
    if (!door || markerId != kPourMarker || animation != door->FindVertexAnimObj("PourLiquid_VAO"))
        return;
    for (const char* effect : {"ParticlePourLiquid01_PART", "ParticlePourLiquid02_PART"})
        if (MagicParticleEffect_ext* particles = door->FindParticleEffect(effect))
            particles->Start();
}

void CH3_Grass::OnMovieFinished(MovieObj* movie)
{
    // At the well movie's end, input is released and the well fades to its worked state. Any other
    // movie goes to the Gaston handler, which checks its own id.
    if (CloseUpLoaderBase* well = OpenCloseUp(kWellCloseUp); well && movie == well->FindMovieObj("Well_MOV")) {
        SetGuiLayerCount(0);
        ApplyWellState(kGrassStep);
        return;
    }
    OnGastonVideoFinished(movie);
}

} // namespace Zuvo
