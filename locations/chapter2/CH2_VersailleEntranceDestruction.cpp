// The destruction at the palace door: the video that the first step through the open door plays full
// screen, and what it leaves behind (the broken statue, the halberd, the way into the palace hall).

#include "locations/chapter2/CH2_VersailleEntrance.h"

#include "app/ProfileVariables.h"
#include "hud/HoMsg.h"
#include "hud/journal/JournalSystem.h"
#include "hud/monologue/CutSceneMonolog.h"
#include "locations/chapter1/StoryVideo.h"
#include "locations/chapter2/CH2_VersailleEntranceKeys.h"
#include "objects/MovieObj.h"
#include "scene/AmbientSound.h"

namespace Zuvo {
namespace {

constexpr char kVersailleEntranceDestructionMovie[] = "destroy";
constexpr char16_t kDestructionMusic[] = u"Res/Sounds/Music/destroy.ogg";
constexpr char16_t kVersailleEntranceDestructionAmbient[] = u"Res/Sounds/Music/ambients/sick_town_amb.ogg";
constexpr float kVersailleEntranceDestructionMovieFadeOut = 0.25f;
constexpr int kAfterDestructionNote = 31;

} // namespace

void CH2_VersailleEntrance::OnMonologBegin(int id)
{
    KeySceneBase::OnMonologBegin(id);
    if (id != kDestructionCutScene)
        return;
    PlayStoryVideo(*this, kVersailleEntranceDestructionMovie);
    PlayAmbient(this, kDestructionMusic, true);
}

void CH2_VersailleEntrance::OnMovieFinished(MovieObj* movie)
{
    if (monolog_ && GetObjectId(movie) == kVersailleEntranceDestructionMovie)
        monolog_->Finish();
}

void CH2_VersailleEntrance::OnMonologClosing(int id)
{
    using namespace versailles;
    if (id != kDestructionCutScene)
        return;
    monolog_ = nullptr;
    StopAmbient();
    PlayAmbient(this, kVersailleEntranceDestructionAmbient, true);
    EndStoryVideo(*this, kVersailleEntranceDestructionMovie, kVersailleEntranceDestructionMovieFadeOut);
    SetSceneBool(kDestroyed, true);
    ApplyDoorState(0.0f);
    CompleteHint(kDoorObjective);
    ShowRemark(u"CH2_VERSAILLE_ENTRANCE_AFTER_DESTROY", 0.0f);
    JournalSystem::AddNote(kAfterDestructionNote, this, true);
}

} // namespace Zuvo
