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

constexpr char kShipCargoMovie[] = "CARGO_MOVIE";
constexpr char kShipCargoSound[] = "ch1_ship/block_fall";
constexpr float kShipCargoMovieFadeOut = 0.5f;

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
    PlaySfx(kShipCargoSound);
    PlayStoryVideo(*this, kShipCargoMovie);
}

void CH1_Ship::OnMovieFinished(MovieObj* movie)
{
    if (cargoCutScene_ && movie->GetId() == kShipCargoMovie)
        cargoCutScene_->Finish();
}

void CH1_Ship::OnMonologClosing(int id)
{
    using namespace ship;
    if (id != kCargoCutScene)
        return;
    cargoCutScene_ = nullptr;
    EndStoryVideo(*this, kShipCargoMovie, kShipCargoMovieFadeOut);
    SetSceneBool(kCargoVideoSeen, true);
    StopSfx(kShipCargoSound);
    UpdateCargoState(0.0f);
}

} // namespace Zuvo
