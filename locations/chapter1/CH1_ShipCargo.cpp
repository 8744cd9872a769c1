// The cargo cut-scene: the block falls through the hatch in a video played on the first visit after
// the weight game is won; only its closing records it as seen.

#include "locations/chapter1/CH1_Ship.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/monologue/CutSceneMonolog.h"
#include "locations/chapter1/CH1_ShipKeys.h"
#include "locations/chapter1/StoryVideo.h"
#include "objects/MovieObj.h"

namespace Zuvo {
namespace {

using namespace ship;

constexpr char kMovie[] = "CARGO_MOVIE";
constexpr char kSound[] = "ch1_ship/block_fall";
constexpr float kMovieFadeOut = 0.5f;

} // namespace

void CH1_Ship::StartCargoCutScene()
{
    cargoCutScene_ = StartStoryVideoCutScene(*this, kCargoCutScene, false);
}

void CH1_Ship::OnMonologBegin(int id)
{
    KeySceneBase::OnMonologBegin(id);
    if (id != kCargoCutScene)
        return;
    PlaySfx(kSound);
    PlayStoryVideo(*this, kMovie);
}

void CH1_Ship::OnMovieFinished(MovieObj* movie)
{
    if (cargoCutScene_ && movie->GetId() == kMovie)
        cargoCutScene_->Finish();
}

void CH1_Ship::OnMonologClosing(int id)
{
    if (id != kCargoCutScene)
        return;
    cargoCutScene_ = nullptr;
    EndStoryVideo(*this, kMovie, kMovieFadeOut);
    SetSceneBool(kCargoVideoSeen, true);
    StopSfx(kSound);
    UpdateCargoState(0.0f);
}

} // namespace Zuvo
