// Jacomo's death: once his workshop has been emptied, the port shows the video of the explosion on
// every visit until it has been seen to its end or skipped; the workshop's door then lies destroyed
// and the map closes the workshop.

#include "locations/chapter1/CH1_Port.h"

#include "app/ProfileVariables.h"
#include "hud/HoMsg.h"
#include "hud/journal/JournalSystem.h"
#include "hud/map/Map.h"
#include "hud/monologue/CutSceneMonolog.h"
#include "locations/chapter1/CH1_PortKeys.h"
#include "locations/chapter1/StoryVideo.h"
#include "objects/MovieObj.h"
#include "scene/AmbientSound.h"

namespace Zuvo {
namespace {

constexpr char kPortDeathVideoMovie[] = "SMERT_JAKOMO";
constexpr char16_t kExplosion[] = u"Res/Sounds/Sfx/ch1_workshop/explosion_house.ogg";
constexpr char16_t kPortDeathVideoAmbient[] = u"Res/Sounds/Music/ambients_ch1/dock.ogg";
constexpr float kPortDeathVideoMovieFadeOut = 0.5f;
constexpr int kDeathNote = 18;

} // namespace

void CH1_Port::StartDeathCutScene()
{
    cutScene_ = StartStoryVideoCutScene(*this, kDeathCutScene, false);
}

void CH1_Port::OnMonologBegin(int id)
{
    KeySceneBase::OnMonologBegin(id);
    if (id != kDeathCutScene)
        return;
    PlayAmbient(this, kExplosion, true);
    PlayStoryVideo(*this, kPortDeathVideoMovie);
}

void CH1_Port::OnMovieFinished(MovieObj* movie)
{
    if (cutScene_ && GetObjectId(movie) == kPortDeathVideoMovie)
        cutScene_->Finish();
}

void CH1_Port::OnMonologClosing(int id)
{
    using namespace port;
    if (id != kDeathCutScene)
        return;
    cutScene_ = nullptr;
    PlayAmbient(this, kPortDeathVideoAmbient, true);
    EndStoryVideo(*this, kPortDeathVideoMovie, kPortDeathVideoMovieFadeOut);
    SetSceneBool(kDeathVideoSeen, true);
    SetGlobalBool(kDeathMovieSeen, true);
    JournalSystem::AddNote(kDeathNote, this, true);
    ApplyDoorState(false);
    ShowRemark(u"BB_CH1_PORT_WHY_KILL_JACOMO", 0.0f);
    Map::SuperBlockingJacomo();
}

} // namespace Zuvo
