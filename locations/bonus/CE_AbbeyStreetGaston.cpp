// Gaston's video on the first visit: it plays between the cut-scene's bars over a scene drawn only on
// its GUI layers, with its own music in place of the street's; the video's end finishes the cut-scene,
// and its closing gives the street back and records the video as seen, so that a visit left before
// the end offers it again.

#include "locations/bonus/CE_AbbeyStreet.h"

#include "app/ProfileVariables.h"
#include "hud/journal/JournalSystem.h"
#include "hud/monologue/CutSceneMonolog.h"
#include "locations/bonus/CE_AbbeyStreetKeys.h"
#include "locations/chapter1/StoryVideo.h"
#include "objects/MovieObj.h"
#include "scene/AmbientSound.h"

namespace Zuvo {
namespace {

constexpr char kAbbeyStreetGastonMovie[] = "GASTON_MOVIE";
constexpr float kAbbeyStreetGastonMovieFadeOut = 0.3f;
constexpr int kAbbeyStreetGastonGastonNote = 66;

} // namespace

void CE_AbbeyStreet::StartGastonCutScene()
{
    hideObjects = true;
    gastonCutScene_ = StartStoryVideoCutScene(*this, kGastonCutScene, true);
}

void CE_AbbeyStreet::OnLineBegin(int id, int line)
{
    using namespace abbeystreet;
    if (id != kGastonCutScene || line != 0)
        return;
    StopAmbient();
    PlayAmbient(this, kGastonMusic, true);
    PlayStoryVideo(*this, kAbbeyStreetGastonMovie);
}

void CE_AbbeyStreet::OnMovieFinished(MovieObj* movie)
{
    if (gastonCutScene_ && GetObjectId(movie) == kAbbeyStreetGastonMovie)
        gastonCutScene_->Finish();
}

void CE_AbbeyStreet::OnMonologClosing(int id)
{
    using namespace abbeystreet;
    if (id != kGastonCutScene)
        return;
    gastonCutScene_ = nullptr;
    EndStoryVideo(*this, kAbbeyStreetGastonMovie, kAbbeyStreetGastonMovieFadeOut);
    SetSceneBool(kGastonSeen, true);
    JournalSystem::AddNote(kAbbeyStreetGastonGastonNote, this, true);
    PlayAmbient(this, kStreetAmbient, true);
}

} // namespace Zuvo
