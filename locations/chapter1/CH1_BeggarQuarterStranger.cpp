// The stranger on the bridge: on the first way towards the port the video plays full screen inside a
// cut-scene without text; its end, its skip and the end of the line all close it the same way, and
// from then on the port is reached directly.

#include "locations/chapter1/CH1_BeggarQuarter.h"

#include "app/ProfileVariables.h"
#include "hud/journal/JournalSystem.h"
#include "hud/monologue/CutSceneMonolog.h"
#include "locations/chapter1/ActionMusic.h"
#include "locations/chapter1/CH1_BeggarQuarterKeys.h"
#include "locations/chapter1/StoryVideo.h"
#include "objects/MovieObj.h"
#include "scene/AmbientSound.h"

namespace Zuvo {
namespace {

constexpr char kBeggarQuarterStrangerMovie[] = "POKUSH_MOVIE";
constexpr float kBeggarQuarterStrangerMovieFadeOut = 0.9f;
constexpr int kBeggarQuarterStrangerStrangerNote = 17;
constexpr char16_t kBridgeSound[] = u"Res/Sounds/Sfx/ch1_beggar_quarter/stranger_bridge.ogg";

} // namespace

void CH1_BeggarQuarter::StartPortVideo()
{
    cutScene_ = StartStoryVideoCutScene(*this, kPortVideoMonolog, true);
}

void CH1_BeggarQuarter::OnFirstLine(int id)
{
    if (id != kPortVideoMonolog)
        return;
    PlayStoryVideo(*this, kBeggarQuarterStrangerMovie);
    PlayAmbient(this, kBridgeSound, true);
    StartActionMusic(*this);
}

void CH1_BeggarQuarter::OnMovieFinished(MovieObj* movie)
{
    if (GetObjectId(movie) == kBeggarQuarterStrangerMovie && cutScene_)
        cutScene_->Finish();
}

void CH1_BeggarQuarter::OnMonologClosing(int id)
{
    using namespace beggar;
    if (id != kPortVideoMonolog)
        return;
    EndStoryVideo(*this, kBeggarQuarterStrangerMovie, kBeggarQuarterStrangerMovieFadeOut);
    DisableCatcher("CATHCER_CLICK_FOR_TELEPORTATION_TO_PORT");
    EnableCatcher("CATHCER_T_PORT");
    SetSceneBool(kPortVideoSeen, true);
    JournalSystem::AddNote(kBeggarQuarterStrangerStrangerNote, this, true);
    PlayAmbient(this, kAmbient, true);
}

void CH1_BeggarQuarter::OnMonologEnd(int id)
{
    KeySceneBase::OnMonologEnd(id);
    if (id == kPortVideoMonolog)
        cutScene_ = nullptr;
}

} // namespace Zuvo
