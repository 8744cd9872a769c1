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

constexpr char kNobleQuarterGastonVideoMovie[] = "GASTON_MOVIE";
constexpr char kNobleQuarterGastonVideoSound[] = "ch1_noble_quarter/gate_stranger";
constexpr float kNobleQuarterGastonVideoMovieFadeOut = 0.3f;
constexpr int kNobleQuarterGastonVideoStrangerNote = 23;

} // namespace

void CH1_NobleQuarter::StartGastonCutScene()
{
    // Hides the scene objects for the whole video.
    hideObjects = true;
    // The cut-scene is kept so that the movie's end can finish it.
    cutScene_ = StartStoryVideoCutScene(*this, kGastonCutScene, false);
}

void CH1_NobleQuarter::OnMonologBegin(int id)
{
    // The base class handles every monolog first; only the stranger's cut-scene starts its sound
    // and video.
    KeySceneBase::OnMonologBegin(id);
    if (id != kGastonCutScene)
        return;
    PlaySfx(kNobleQuarterGastonVideoSound);
    PlayStoryVideo(*this, kNobleQuarterGastonVideoMovie);
}

void CH1_NobleQuarter::OnMovieFinished(MovieObj* movie)
{
    // Only the stranger's movie counts, and only while its cut-scene is still running; closing
    // clears cutScene_.
    if (cutScene_ && GetObjectId(movie) == kNobleQuarterGastonVideoMovie)
        cutScene_->Finish();
}

void CH1_NobleQuarter::OnMonologClosing(int id)
{
    using namespace noble;
    if (id != kGastonCutScene)
        return;
    // Cleared first, so a late movie end cannot finish a cut-scene that is already closing.
    cutScene_ = nullptr;
    EndStoryVideo(*this, kNobleQuarterGastonVideoMovie, kNobleQuarterGastonVideoMovieFadeOut);
    // The key is set before ApplyFigureState, so the figurine the stranger leaves is shown unless
    // it is already taken.
    SetSceneBool(kVideoPlayed, true);
    ApplyFigureState();
    StopSfx(kNobleQuarterGastonVideoSound);
    JournalSystem::AddNote(kNobleQuarterGastonVideoStrangerNote, this, true);
}

} // namespace Zuvo
