// The ride to the Ardenne forest: a while after the horse is bridled a cut-scene of one spoken line
// frames the video of the road; the end of the video or of the line takes the player to the forest.

#include "locations/chapter3/CH3_Stable.h"

#include "hud/monologue/CutSceneMonolog.h"
#include "locations/chapter1/LocationCommon.h"
#include "locations/chapter1/MonologLine.h"
#include "locations/chapter1/StoryVideo.h"
#include "objects/MovieObj.h"
#include "scene/AmbientSound.h"
#include "scene/SceneManager.h"

#include <vector>

namespace Zuvo {
namespace {

constexpr char kStableRideMovie[] = "GRASS_ROAD_MOV";
constexpr char16_t kStableRideLine[] = u"BB_CH3_STABLE_CUT_SCENE";
constexpr char16_t kStableRideVoice[] = u"Res/Sounds/voices/MC_8.ogg";
constexpr char16_t kRoadMusic[] = u"Res/Sounds/Music/Doroga_v_Grass-01.ogg";
constexpr char kForest[] = "CH3-ArdenneForest";
// The one line stands until the video's end skips it, or a click does.
constexpr float kStableRideLineSeconds = 1000.0f;
constexpr float kStableRideLeaveDelay = 0.35f;

} // namespace

void CH3_Stable::StartRide()
{
    const std::vector<MonologLine> lines{MonologLine(kStableRideLine, kStableRideLineSeconds, -1.0f, true, -1.0f)};
    monolog_ = new CutSceneMonolog(this, kCutSceneGui, kRideCutScene, lines, this, false, true, true, true, false,
                                   true);
    PlayStoryVideo(*this, kStableRideMovie);
    PlayAmbient(this, kRoadMusic, true);
}

void CH3_Stable::LeaveForTheForest()
{
    GoToScene(kForest, kStableRideLeaveDelay);
}

void CH3_Stable::OnMovieFinished(MovieObj* movie)
{
    if (GetObjectId(movie) != kStableRideMovie)
        return;
    if (monolog_)
        monolog_->RequestSkip();
    LeaveForTheForest();
}

void CH3_Stable::OnLineBegin(int id, int line)
{
    KeySceneBase::OnLineBegin(id, line);
    if (id == kRideCutScene && monolog_ && monolog_->GetCurrentLineText() == kStableRideLine)
        PlayVoiceOver(kStableRideVoice);
}

void CH3_Stable::OnLineEnd(int id, int line)
{
    KeySceneBase::OnLineEnd(id, line);
    if (id != kRideCutScene)
        return;
    // The one line ends the cut-scene, which then goes by itself.
    monolog_ = nullptr;
    StopAmbient();
    PlayAmbient(this, kAmbient, true);
    if (MovieObj* movie = FindMovieObj(kStableRideMovie))
        movie->ReleaseMovie(-1.0f);
    LeaveForTheForest();
}

} // namespace Zuvo
