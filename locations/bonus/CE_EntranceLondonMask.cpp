// The mask put on: a video between the cut-scene's bars, with the sound of the mask in place of the
// street's ambience; its end opens the way on and leaves the view through the mask for the rest of
// the visit.

#include "locations/bonus/CE_EntranceLondon.h"

#include "hud/monologue/CutSceneMonolog.h"
#include "locations/chapter1/StoryVideo.h"
#include "objects/MovieObj.h"
#include "scene/AmbientSound.h"

namespace Zuvo {
namespace {

constexpr char kEntranceLondonMaskMovie[] = "MASK_MOVIE";
constexpr char16_t kMaskSound[] = u"Res/Sounds/Sfx/CE-EntranceLondon/mask_wear.ogg";
constexpr float kEntranceLondonMaskMovieFadeOut = 0.2f;

} // namespace

void CE_EntranceLondon::StartMaskCutScene()
{
    maskCutScene_ = StartStoryVideoCutScene(*this, kMaskCutScene, false);
    PlayStoryVideo(*this, kEntranceLondonMaskMovie);
    PlayAmbient(this, kMaskSound, false);
}

void CE_EntranceLondon::OnMovieFinished(MovieObj* movie)
{
    if (maskCutScene_ && GetObjectId(movie) == kEntranceLondonMaskMovie)
        maskCutScene_->Finish();
}

void CE_EntranceLondon::OnMonologClosing(int id)
{
    using namespace london;
    if (id != kMaskCutScene)
        return;
    maskCutScene_ = nullptr;
    UpdateWay();
    EndStoryVideo(*this, kEntranceLondonMaskMovie, kEntranceLondonMaskMovieFadeOut);
    StopAmbient();
    PlayAmbient(this, kStreetAmbient, true);
    if (BaseGameObj* maskView = FindObject("InTheMask"))
        maskView->FadeTo(255, 0.0f, 0);
}

} // namespace Zuvo
