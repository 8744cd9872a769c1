// The fair square's monologues: the frames of its three videos (the mask being worn, the
// abduction, the stranger running across the square) and the spoken lines of the doctor and the
// musketeer, with the voices, talking head and story keys that follow their lines and their end.

#include "locations/chapter1/CH1_FairSquareNew.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/hints/HintGraph.h"
#include "hud/journal/JournalSystem.h"
#include "hud/map/Map.h"
#include "hud/monologue/CutSceneMonolog.h"
#include "locations/chapter1/CH1_FairSquareNewKeys.h"
#include "locations/chapter1/LocationCommon.h"
#include "locations/chapter1/MonologLine.h"
#include "menus/AchievementsViewSistem.h"
#include "objects/MovieObj.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"

#include <vector>

namespace Zuvo {
namespace {

// The GUI layer the abduction and stranger videos are moved to, so they draw in front of the
// scene.
constexpr int kVideoGui = 1;
constexpr float kVideoFade = 0.3f;
constexpr int kMaskAchievement = 7;
constexpr char16_t kNeedLicense[] = u"BB_C1_FAIR_SQUARE_MUSHKETEER_NEAD_LICENSE";
constexpr char16_t kAfterLicense[] = u"BB_C1_FAIR_SQUARE_MUSHKETEER_AFTER_GIVE_LICENSE";
constexpr char16_t kDoctorLine[] = u"BB_C1_FAIR_SQUARE_CATHCER_TELEPORT_TO_BEGGARSQUARTER_CLICK";

// Each monologue's one line and how it runs. The video frames last until their video ends; the
// spoken lines wait for a click.
struct FairSquareMonologShape {
    const char16_t* textKey;
    float duration;
    float cueTime;
    bool clickable;
    float textDelay;
    bool showAtOnce;
    bool timed;
    bool decoratedPanel;
};
// Long enough that a video's frame never times out first; OnMovieFinished-style ends or a skip
// close it.
constexpr float kVideoFrameSeconds = 1000.0f;
// Indexed directly by the Monolog id in StartMonolog, so the rows must stay in the order of the
// ids and no id may go past the last row.
constexpr FairSquareMonologShape kFairSquareMonologsShapes[] = {
    {u"", kVideoFrameSeconds, -1.0f, false, -1.0f, false, true, false}, // the mask video
    {u"", kVideoFrameSeconds, -1.0f, false, -1.0f, true, true, false},  // the abduction video
    {u"", kVideoFrameSeconds, -1.0f, false, -1.0f, true, true, false},  // the stranger's video
    {kNeedLicense, 10000.0f, 6.8f, true, -1.0f, false, false, true},
    {kDoctorLine, 5.0f, 2.5f, true, 1.0f, false, false, true},
    {kAfterLicense, 10000.0f, 7.5f, true, 1.0f, false, false, true},
};

bool IsVideoFrame(int id)
{
    return id == CH1_FairSquareNew::kMaskVideo || id == CH1_FairSquareNew::kAbductionVideo ||
           id == CH1_FairSquareNew::kStrangerVideo;
}

} // namespace

void CH1_FairSquareNew::StartMonolog(Monolog id)
{
    // No range check: an id outside the table reads past its end.
    const FairSquareMonologShape& shape = kFairSquareMonologsShapes[id];
    const std::vector<MonologLine> lines{
        MonologLine(shape.textKey, shape.duration, shape.cueTime, shape.clickable, shape.textDelay)};
    // The monolog object is kept in monolog_ until OnMonologEnd clears the pointer; OnLineBegin
    // relies on it being set.
    monolog_ = new CutSceneMonolog(this, kCutSceneGui, id, lines, this, shape.showAtOnce, shape.timed, true, true,
                                   shape.decoratedPanel, true);
    // The panel takes the clicks that hurry and end the lines.
    monolog_->GetBottomBar()->SetId("FAIR_SQUARE_MONOLOG_PANEL");
    // Only the three video frames show the skip text; the spoken lines end by click instead.
    if (IsVideoFrame(id))
        monolog_->ShowSkipText();
    // The skip button may be absent, so it is renamed only when the monolog made one.
    if (CutSceneMonolog::SkipButton* skip = monolog_->GetSkipButton())
        skip->SetId("FAIR_SQUARE_MONOLOG_SKIP");
}

void CH1_FairSquareNew::StartVideo(Monolog id)
{
    // Set before the monolog starts, so the scene objects are hidden for the whole video;
    // CloseVideo clears it again.
    hideObjects = true;
    StartMonolog(id);
}

void CH1_FairSquareNew::PlayVideoOnTop(const char* movieId)
{
    // The movie is taken out of rendering and added back at kVideoGui so it draws once, on that
    // layer. If it is not found it still plays, at its loaded layer.
    if (MovieObj* movie = FindMovieObj(movieId)) {
        RemoveFromRender(movie);
        AddToRender(movie, kVideoGui);
    }
    PlayMovie(movieId, kVideoFade);
}

void CH1_FairSquareNew::CloseVideo(const char* movieId)
{
    hideObjects = false;
    if (MovieObj* movie = FindMovieObj(movieId)) {
        // Both release and fade use kVideoFade, so the picture fades out over the same 0.3 s it
        // faded in.
        movie->ReleaseMovie(kVideoFade);
        movie->FadeTo(0, kVideoFade, 0);
    }
}

void CH1_FairSquareNew::OnFirstLine(int id)
{
    // Runs as a monolog's first line appears: each video frame starts its movie and sound here, so
    // the movie begins together with the frame that will close it.
    switch (id) {
    case kMaskVideo:
        // The mask movie plays where it was loaded; only the other two are moved in front.
        PlayMovie("MASKAANIM_MOVIE", kVideoFade);
        PlaySfx("ch1_fair_square/mask_wear");
        break;
    case kAbductionVideo:
        PlayVideoOnTop("ABDUCTION_MOVIE");
        PlaySfx("ch1_fair_square/abduction");
        break;
    case kStrangerVideo:
        PlayVideoOnTop("GASTON_PLASH_MOVIE");
        PlaySfx("ch1_fair_square/stranger_run");
        break;
    case kMusketeerAgrees:
        PlaySfx("ch1_fair_square/open_road");
        break;
    default:
        break;
    }
}

void CH1_FairSquareNew::OnLineBegin(int id, int)
{
    if (!monolog_)
        return;
    // The voice is chosen by the line's text, not by the id: for example, with id kMusketeerAgrees
    // and the text kAfterLicense, mussket_2.ogg plays and the talking head appears.
    const std::u16string text = monolog_->GetCurrentLineText();
    if (id == kMusketeerAsks || id == kMusketeerAgrees) {
        const char16_t* voice = text == kNeedLicense    ? u"Res/Sounds/voices/FairSquare/mussket_1.ogg"
                                : text == kAfterLicense ? u"Res/Sounds/voices/FairSquare/mussket_2.ogg"
                                                        : nullptr;
        if (voice) {
            ShowObject("FairSquareMusketeerTalk_VAO", 0.0f, 0.0f);
            // The voice playing is stopped first, so two voices never overlap.
            StopVoiceOver();
            PlayVoiceOver(voice);
        }
    }
    // Checked for any id, so the doctor's voice follows its line wherever that line is used.
    if (text == kDoctorLine) {
        StopVoiceOver();
        PlayVoiceOver(u"Res/Sounds/voices/FairSquare/doc1.ogg");
    }
}

void CH1_FairSquareNew::OnLineCue(int, int)
{
    // Runs at each line's cue time, 6.8 s or 7.5 s into the musketeer's lines, and hides the
    // talking head whatever the monolog.
    HideObject("FairSquareMusketeerTalk_VAO", 0.0f, 0.0f);
}

void CH1_FairSquareNew::OnLineEnd(int, int)
{
    // Ends the voice together with its line, also when a click cuts the line short.
    StopVoiceOver();
}

void CH1_FairSquareNew::OnMonologClosing(int id)
{
    using namespace fairsquare;
    switch (id) {
    case kMaskVideo:
        CloseVideo("MASKAANIM_MOVIE");
        // The doctor key is set before ApplyDoctorState below, so that call switches his click
        // catcher off and the catcher towards the beggars on.
        SetSceneBool(kDoctorOpen, true);
        JournalSystem::AddNote(20, this, true);
        CompleteHint(31);
        ShowWrongItemRemark(u"BB_C1_FAIR_SQUARE_AFTER_GAVE_MASK", 0.0f);
        SetGlobalBool(kMaskUsed, true);
        ConsumeHeldItem();
        OpenHintGraphEdgeBothWays(u"CH1-ValerieHouseNew", u"CH1-StreetNew");
        ApplyDoctorState(0.0f);
        ShowObject("InTheMask", 0.0f, 0.0f);
        Map::SuperBlockingValery(true);
        if (AchievementsViewSistem* achievements = GetPopupView())
            achievements->Award(kMaskAchievement, AchievementsViewSistem::kMomentMonologueEnd);
        break;
    case kAbductionVideo:
        CloseVideo("ABDUCTION_MOVIE");
        SetSceneBool(kAbductionSeen, true);
        StopSfx("ch1_fair_square/abduction");
        // The musketeer now guards the barrier; ApplyMusketeerState shows him and makes him
        // clickable.
        SetSceneInt(kMusketeerState, kBarrierGuarded);
        ApplyMusketeerState(0.0f);
        JournalSystem::AddNote(22, this, true);
        break;
    case kStrangerVideo:
        CloseVideo("GASTON_PLASH_MOVIE");
        StopSfx("ch1_fair_square/stranger_run");
        SetSceneBool(kStrangerSeen, true);
        JournalSystem::AddNote(3, this, true);
        break;
    case kMusketeerAsks:
        // A line closed before the hand reached its hold: the hand must not stop there for good.
        KillTimer(kMusketeerHoldTimer);
        if (VertexAnimObj* click = FindVertexAnimObj("MUSKETEER_CLICK_VAO"))
            click->PlayAnimation(click->frame);
        HideObject("FairSquareMusketeerTalk_VAO", 0.0f, 0.0f);
        break;
    case kDoctorSpeaks:
        StopVoiceOver();
        JournalSystem::AddNote(10, this, true);
        break;
    default:
        break;
    }
}

void CH1_FairSquareNew::OnMonologEnd(int id)
{
    // The base class is told first; monolog_ is cleared after, since the monolog is finished and
    // must not be read by OnLineBegin.
    KeySceneBase::OnMonologEnd(id);
    StopVoiceOver();
    monolog_ = nullptr;
    if (id == kMaskVideo) {
        // The achievement awarded at closing with the moment kMomentMonologueEnd is shown here,
        // once the monolog has ended.
        if (AchievementsViewSistem* achievements = GetPopupView())
            achievements->ShowPending(AchievementsViewSistem::kMomentMonologueEnd);
        PlayVoiceOver(u"Res/Sounds/voices/FairSquare/doc2.ogg");
    } else if (id == kMusketeerAgrees) {
        // One GUI layer blocks input while kPatchShowTimer, started with no delay, does its work.
        SetGuiLayerCount(1);
        AddTimer(kPatchShowTimer, 0.0f);
    }
}

} // namespace Zuvo
