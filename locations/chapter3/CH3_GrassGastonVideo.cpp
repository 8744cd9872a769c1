// Gaston at the town's door: the video that the first visit plays full screen inside a cut-scene with
// its own music, and what its end leaves behind (the journal's note, the sick town's ambient).

#include "locations/chapter3/CH3_Grass.h"

#include "app/ProfileVariables.h"
#include "hud/journal/JournalSystem.h"
#include "hud/monologue/CutSceneMonolog.h"
#include "locations/chapter1/StoryVideo.h"
#include "locations/chapter3/CH3_GrassKeys.h"
#include "objects/MovieObj.h"
#include "scene/AmbientSound.h"

namespace Zuvo {
namespace {

constexpr char kGrassGastonVideoMovie[] = "GRASS_GASTON_MOV";
constexpr char16_t kGrassGastonVideoVideoMusic[] = u"Res/Sounds/Music/Ch3-Grass_Gaston_Dveri.ogg";
constexpr char16_t kSickTown[] = u"Res/Sounds/Music/ambients/sick_town_amb.ogg";
constexpr float kGrassGastonVideoMovieFadeOut = 0.5f;
constexpr int kGrassGastonVideoGastonNote = 53;

} // namespace

void CH3_Grass::StartGastonVideo()
{
    hideObjects = true;
    cutScene_ = StartStoryVideoCutScene(*this, kGastonCutScene, false);
    PlayAmbient(this, kGrassGastonVideoVideoMusic, true);
}

void CH3_Grass::OnMonologBegin(int id)
{
    KeySceneBase::OnMonologBegin(id);
    if (id == kGastonCutScene)
        PlayStoryVideo(*this, kGrassGastonVideoMovie);
}

void CH3_Grass::OnGastonVideoFinished(MovieObj* movie)
{
    if (cutScene_ && GetObjectId(movie) == kGrassGastonVideoMovie)
        cutScene_->RequestSkip();
}

// The video's own end and the player's click end its one line; the skip button closes the cut-scene
// without one. Either way the video is over once.
void CH3_Grass::OnLineEnd(int id, int line)
{
    KeySceneBase::OnLineEnd(id, line);
    if (id == kGastonCutScene)
        FinishGastonVideo();
}

void CH3_Grass::OnMonologClosing(int id)
{
    KeySceneBase::OnMonologClosing(id);
    if (id == kGastonCutScene)
        FinishGastonVideo();
}

void CH3_Grass::FinishGastonVideo()
{
    using namespace grass;
    if (!cutScene_)
        return;
    cutScene_ = nullptr;
    SetSceneBool(kFirstVisit, false);
    JournalSystem::AddNote(kGrassGastonVideoGastonNote, this, true);
    EndStoryVideo(*this, kGrassGastonVideoMovie, kGrassGastonVideoMovieFadeOut);
    StopAmbient();
    PlayAmbient(this, kSickTown, true);
}

} // namespace Zuvo
