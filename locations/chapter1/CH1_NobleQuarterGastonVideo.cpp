// The stranger at the gate: the video that the first visit plays full screen inside a cut-scene, and
// what its end leaves behind (the figurine, the journal's note).

#include "locations/chapter1/CH1_NobleQuarter.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/journal/JournalSystem.h"
#include "hud/monologue/CutSceneMonolog.h"
#include "locations/chapter1/CH1_NobleQuarterKeys.h"
#include "locations/chapter1/StoryVideo.h"
#include "objects/MovieObj.h"

namespace Zuvo {
namespace {

using namespace noble;

constexpr char kMovie[] = "GASTON_MOVIE";
constexpr char kSound[] = "ch1_noble_quarter/gate_stranger";
constexpr float kMovieFadeOut = 0.3f;
constexpr int kStrangerNote = 23;

} // namespace

void CH1_NobleQuarter::StartGastonCutScene()
{
    hideObjects = true;
    cutScene_ = StartStoryVideoCutScene(*this, kGastonCutScene, false);
}

void CH1_NobleQuarter::OnMonologBegin(int id)
{
    KeySceneBase::OnMonologBegin(id);
    if (id != kGastonCutScene)
        return;
    PlayStoryVideo(*this, kMovie);
    PlaySfx(kSound);
}

void CH1_NobleQuarter::OnMovieFinished(MovieObj* movie)
{
    if (cutScene_ && GetObjectId(movie) == kMovie)
        cutScene_->Finish();
}

void CH1_NobleQuarter::OnMonologClosing(int id)
{
    if (id != kGastonCutScene)
        return;
    cutScene_ = nullptr;
    if (MovieObj* movie = FindMovieObj(kMovie)) {
        movie->FadeTo(0, kMovieFadeOut, 0);
        movie->ReleaseMovie(kMovieFadeOut);
    }
    SetSceneBool(kVideoPlayed, true);
    ApplyFigureState();
    StopSfx(kSound);
    JournalSystem::AddNote(kStrangerNote, this, true);
    hideObjects = false;
}

} // namespace Zuvo
