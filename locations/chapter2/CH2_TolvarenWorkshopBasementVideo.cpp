// The first way down to the basement: its video, full screen inside a cut-scene. Seen to its end or
// skipped, it counts as seen and leads down with the workshop still out of sight; later ways down go
// at once.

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

constexpr char kTolvarenWorkshopBasementVideoMovie[] = "BASE_MOVIE";
constexpr char16_t kTolvarenWorkshopBasementVideoVideoMusic[] = u"Res/Sounds/Music/Deadlock.ogg";
constexpr char kBasement[] = "CH2-Basement";
constexpr float kTolvarenWorkshopBasementVideoMovieRelease = 0.3f;
constexpr float kPassageDelay = 0.35f;

} // namespace

void CH2_TolvarenWorkshop::TakeBasementPassage()
{
    using namespace tolvarenWorkshop;
    if (GetSceneBool(kVideoSeen, false)) {
        GoToScene(kBasement, kPassageDelay);
        return;
    }
    if (videoCutScene_)
        return;
    // The workshop goes out of sight with the click; the video starts when the cut-scene begins.
    hideObjects = true;
    videoCutScene_ = StartStoryVideoCutScene(*this, kBasementVideo, false);
}

void CH2_TolvarenWorkshop::OnMonologBegin(int id)
{
    KeySceneBase::OnMonologBegin(id);
    if (id != kBasementVideo)
        return;
    PlayStoryVideo(*this, kTolvarenWorkshopBasementVideoMovie);
    PlayAmbient(this, kTolvarenWorkshopBasementVideoVideoMusic, true);
}

void CH2_TolvarenWorkshop::OnMovieFinished(MovieObj* movie)
{
    if (videoCutScene_ && GetObjectId(movie) == kTolvarenWorkshopBasementVideoMovie)
        videoCutScene_->Finish();
}

void CH2_TolvarenWorkshop::OnMonologClosing(int id)
{
    if (id != kBasementVideo)
        return;
    videoCutScene_ = nullptr;
    // The basement follows the video: the workshop is not shown again, and the movie's last frame
    // stands until it lets its file go.
    if (MovieObj* movie = FindMovieObj(kTolvarenWorkshopBasementVideoMovie))
        movie->ReleaseMovie(kTolvarenWorkshopBasementVideoMovieRelease);
}

void CH2_TolvarenWorkshop::OnMonologEnd(int id)
{
    using namespace tolvarenWorkshop;
    KeySceneBase::OnMonologEnd(id);
    if (id != kBasementVideo)
        return;
    SetSceneBool(kVideoSeen, true);
    GoToScene(kBasement, kPassageDelay);
}

} // namespace Zuvo
