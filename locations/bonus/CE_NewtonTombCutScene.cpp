// The first visit's cut-scene: the video of the stolen stone plays between the cut-scene's bars over
// a scene drawn only on its GUI layers, with Gaston's voice over it and the chapter's music quieted.
// The video's end finishes the cut-scene; its closing gives the tomb back with the lid falling shut,
// the journal's note, the remark, and the action theme, and records the video as seen.

#include "locations/bonus/CE_NewtonTomb.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/journal/JournalSystem.h"
#include "hud/monologue/CutSceneMonolog.h"
#include "locations/bonus/CE_NewtonTombKeys.h"
#include "locations/chapter1/ActionMusic.h"
#include "locations/chapter1/MonologLine.h"
#include "locations/chapter1/StoryVideo.h"
#include "objects/MovieObj.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"

namespace Zuvo {
namespace {

constexpr char kNewtonTombCutSceneMovie[] = "MORGANAJUMP_MOVIE";
constexpr char16_t kNewtonTombCutSceneLine[] = u"BB_CE_NEWTON_TOMB_CS";
constexpr char16_t kNewtonTombCutSceneVoice[] = u"Res/Sounds/voices/CE_NewtonTomb/Gaston_CE_1.ogg";
// Gaston's words appear when he begins to speak in the video.
constexpr float kLineTextDelay = 7.91f;
constexpr float kMusicFadeDelay = 0.01f;
constexpr float kNewtonTombCutSceneMovieFadeOut = 0.5f;
constexpr float kClosedRemarkDelay = 0.7f;
constexpr int kStolenStoneNote = 74;

} // namespace

void CE_NewtonTomb::StartCutScene()
{
    using namespace newtontomb;
    hideObjects = true;
    SetSceneBool(kCutSceneStarted, true);
    cutScene_ = StartStoryVideoCutScene(*this, kCutSceneMonolog, false,
                                        MonologLine(kNewtonTombCutSceneLine, kStoryVideoLineSeconds, -1.0f, false, kLineTextDelay));
    AddTimer(kCutSceneMusicTimer, kMusicFadeDelay);
}

void CE_NewtonTomb::OnLineBegin(int id, int line)
{
    KeySceneBase::OnLineBegin(id, line);
    if (id != kCutSceneMonolog || !cutScene_ || cutScene_->GetCurrentLineText() != kNewtonTombCutSceneLine)
        return;
    PlayVoiceOver(kNewtonTombCutSceneVoice);
    if (line == 0)
        PlayStoryVideo(*this, kNewtonTombCutSceneMovie);
}

void CE_NewtonTomb::OnMovieFinished(MovieObj* movie)
{
    if (cutScene_ && GetObjectId(movie) == kNewtonTombCutSceneMovie)
        cutScene_->Finish();
}

void CE_NewtonTomb::OnMonologClosing(int id)
{
    using namespace newtontomb;
    KeySceneBase::OnMonologClosing(id);
    if (id != kCutSceneMonolog || !cutScene_)
        return;
    cutScene_ = nullptr;
    PlaySfx("CE_NewtonTomb/click_tomb");
    // The lid, open in the video, falls shut.
    ShowVertexAnimationLastFrame("LidOfTheSarcophagus", 0.0f);
    if (VertexAnimObj* lid = FindVertexAnimObj("LidOfTheSarcophagus")) {
        lid->reverse = true;
        lid->PlayAnimation(lid->frame);
    }
    EndStoryVideo(*this, kNewtonTombCutSceneMovie, kNewtonTombCutSceneMovieFadeOut);
    StopVoiceOver();
    JournalSystem::AddNote(kStolenStoneNote, this, true);
    ShowRemark(u"BB_CE_NEWTON_TOMB_IS_CLOSE", kClosedRemarkDelay);
    SetGlobalInt(kVideoPlayed, 1);
    PlayActionTheme(*this);
}

} // namespace Zuvo
