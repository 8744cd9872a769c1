// The first way down to the basement: its video, full screen inside a cut-scene. Seen to its end or
// skipped, it counts as seen and leads down; later ways down go at once.

#include "locations/chapter2/CH2_TolvarenWorkshop.h"

#include "app/ProfileVariables.h"
#include "hud/monologue/CutSceneMonolog.h"
#include "locations/chapter1/StoryVideo.h"
#include "locations/chapter2/CH2_TolvarenWorkshopKeys.h"
#include "objects/MovieObj.h"
#include "scene/AmbientSound.h"
#include "scene/SceneManager.h"

namespace Zuvo {
namespace {

using namespace tolvarenWorkshop;

constexpr char kMovie[] = "BASE_MOVIE";
constexpr char16_t kVideoMusic[] = u"Res/Sounds/Music/Deadlock.ogg";
constexpr char kBasement[] = "CH2-Basement";
constexpr float kMovieFadeOut = 0.3f;
constexpr float kPassageDelay = 0.35f;

} // namespace

void CH2_TolvarenWorkshop::TakeBasementPassage()
{
    if (GetSceneBool(kVideoSeen, false)) {
        GoToScene(kBasement, kPassageDelay);
        return;
    }
    if (!videoCutScene_)
        videoCutScene_ = StartStoryVideoCutScene(*this, kBasementVideo, false);
}

void CH2_TolvarenWorkshop::OnMonologBegin(int id)
{
    KeySceneBase::OnMonologBegin(id);
    if (id != kBasementVideo)
        return;
    PlayStoryVideo(*this, kMovie);
    PlayAmbient(this, kVideoMusic, true);
}

void CH2_TolvarenWorkshop::OnMovieFinished(MovieObj* movie)
{
    if (videoCutScene_ && GetObjectId(movie) == kMovie)
        videoCutScene_->Finish();
}

void CH2_TolvarenWorkshop::OnMonologClosing(int id)
{
    if (id != kBasementVideo)
        return;
    videoCutScene_ = nullptr;
    EndStoryVideo(*this, kMovie, kMovieFadeOut);
}

void CH2_TolvarenWorkshop::OnMonologEnd(int id)
{
    KeySceneBase::OnMonologEnd(id);
    if (id != kBasementVideo)
        return;
    SetSceneBool(kVideoSeen, true);
    GoToScene(kBasement, kPassageDelay);
}

} // namespace Zuvo
