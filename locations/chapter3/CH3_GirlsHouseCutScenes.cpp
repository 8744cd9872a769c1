// The girls' house's two cut-scenes. The start: Gaston's two spoken lines, each its own cut-scene,
// then his video full screen, after which the house burns and he is gone. The talk: Françoise's two
// spoken lines. Each line moves on by itself once its time is over, or at the player's clicks.

#include "locations/chapter3/CH3_GirlsHouse.h"

#include "app/ProfileVariables.h"
#include "hud/journal/JournalSystem.h"
#include "hud/monologue/CutSceneMonolog.h"
#include "locations/chapter1/LocationCommon.h"
#include "locations/chapter1/MonologLine.h"
#include "locations/chapter1/StoryVideo.h"
#include "locations/chapter3/CH3_GirlsHouseKeys.h"
#include "objects/AnimSprite.h"
#include "objects/MovieObj.h"
#include "scene/AmbientSound.h"

#include <vector>

namespace Zuvo {
namespace {

constexpr char kStartMovie[] = "START_VIDOS";
constexpr char kTalkMovie[] = "TALK";
constexpr float kGirlsHouseCutScenesMovieFadeOut = 0.2f;
constexpr float kTalkMovieRelease = 1.0f;
constexpr int kGirlsHouseCutScenesTalkNote = 57;

constexpr char16_t kGastonFirstVoice[] = u"Res/Sounds/Sfx/CH3_GirlHouse/Gaston_3_a.ogg";
constexpr char16_t kGastonSecondVoice[] = u"Res/Sounds/Sfx/CH3_GirlHouse/Gaston_3_b.ogg";
constexpr char16_t kStartVideoSound[] = u"Res/Sounds/Sfx/CH3_GirlHouse/START.ogg";
constexpr char16_t kFrancoiseFirstVoice[] = u"Res/Sounds/Sfx/CH3_GirlHouse/Francoise_1_a.ogg";
constexpr char16_t kFrancoiseSecondVoice[] = u"Res/Sounds/Sfx/CH3_GirlHouse/Francoise_1_b.ogg";

} // namespace

void CH3_GirlsHouse::StartCutScene(int id, std::initializer_list<std::pair<const char16_t*, float>> lines)
{
    std::vector<MonologLine> monologLines;
    for (const auto& [key, seconds] : lines)
        monologLines.emplace_back(key, seconds, -1.0f, true, -1.0f);
    cutScene_ = new CutSceneMonolog(this, kCutSceneGui, id, monologLines, this, false, true, true, true, true, true);
    if (monologLines.empty())
        return;
    cutScene_->ShowSkipText();
    // The panel takes the clicks that hurry and end the lines.
    cutScene_->GetBottomBar()->SetId("GIRLSHOUSE_CUTSCENE_PANEL");
    if (id == kStartFirstLine)
        PlayVoiceOver(kGastonFirstVoice);
    else if (id == kStartSecondLine)
        PlayVoiceOver(kGastonSecondVoice);
}

void CH3_GirlsHouse::SkipCutSceneLine()
{
    if (cutScene_)
        cutScene_->RequestSkip();
}

void CH3_GirlsHouse::OnMonologBegin(int id)
{
    KeySceneBase::OnMonologBegin(id);
    if (id == kStartVideo)
        PlayStoryVideo(*this, kStartMovie);
}

void CH3_GirlsHouse::OnLineBegin(int id, int line)
{
    if (id != kTalk)
        return;
    // Each line stands for its voice's time, or until the player clicks it away; a skip asked for
    // here would find the line's letters not yet laid out and end it before a word was shown.
    PlayVoiceOver(line == 0 ? kFrancoiseFirstVoice : kFrancoiseSecondVoice);
}

void CH3_GirlsHouse::OnLineEnd(int id, int)
{
    if (id == kTalk)
        StopVoiceOver();
    // A skip left pending would end the talk's next line as soon as it begins.
    else if (id == kStartFirstLine || id == kStartSecondLine)
        SkipCutSceneLine();
}

void CH3_GirlsHouse::OnMovieFinished(MovieObj* movie)
{
    const std::string id = GetObjectId(movie);
    if (id == kStartMovie || id == kTalkMovie)
        SkipCutSceneLine();
}

void CH3_GirlsHouse::OnMonologClosing(int id)
{
    using namespace girlsHouse;
    switch (id) {
    case kStartFirstLine:
        StopVoiceOver();
        break;
    case kStartSecondLine:
        StopVoiceOver();
        SetSceneBool(kStartCutSeen, true);
        break;
    case kStartVideo:
        EndStoryVideo(*this, kStartMovie, kGirlsHouseCutScenesMovieFadeOut);
        ApplyRoomState();
        BurnHouse();
        StopVoiceOver();
        break;
    case kTalk:
        if (MovieObj* talk = FindMovieObj(kTalkMovie)) {
            talk->FadeTo(0, kGirlsHouseCutScenesMovieFadeOut, 0);
            talk->ReleaseMovie(kTalkMovieRelease);
        }
        SetSceneBool(kTalkCutSeen, true);
        ApplyRoomState();
        JournalSystem::AddNote(kGirlsHouseCutScenesTalkNote, this, true);
        break;
    default:
        break;
    }
}

void CH3_GirlsHouse::OnMonologEnd(int id)
{
    KeySceneBase::OnMonologEnd(id);
    // The cut-scene removes itself now; the next one, if any, takes its place.
    cutScene_ = nullptr;
    if (id == kStartFirstLine) {
        StartCutScene(kStartSecondLine, {{u"CH3_GIRLSHOUSE_START_CUT_2", 8.7f}});
    } else if (id == kStartSecondLine) {
        cutScene_ = StartStoryVideoCutScene(*this, kStartVideo, false);
        PlayVoiceOver(kStartVideoSound);
    }
}

} // namespace Zuvo
