/*
 * Shows a journal picture that, when clicked, replays a video with monologue lines over it and
 * then gives the scene its sound back. The constructor fades the picture in and prepares two extra
 * sprites: a hidden movie sprite one layer up and an arrow attached to the picture. A left click
 * starts a CutSceneMonolog. Its begin, line and end callbacks drive the movie, a voice-over and
 * the ambient sound, and the movie's end skips the monologue. The ambient that was playing when
 * the picture was made is kept so it can return after the replay.
 */
#include "app/Ease.h"
#include "app/ZuvoAppBase.h"
#include "audio/SoundEffectList.h"
#include "audio/SoundManager.h"
#include "hud/journal/AttachHere.h"
#include "hud/journal/Journal.h"
#include "hud/monologue/CutSceneMonolog.h"
#include "objects/MouseButtons.h"
#include "objects/MovieObj.h"
#include "scene/AmbientSound.h"
#include "scene/ZuvoScene.h"

namespace Zuvo {
namespace {

constexpr char16_t kGastonLine[] = u"TT_CH1-CRAFTS_GASTON_BOOM";
constexpr char16_t kGastonVoice[] = u"Res/Sounds/voices/Gaston_1.ogg";

// While a replay runs, the looping effects are muted, the others paused, and no new one plays.
void SilenceEffects(ZuvoScene* scene, bool silence)
{
    // The sound manager may be absent; then only the effect pausing and suspension change.
    if (SoundManager* sounds = scene->GetApplication()->GetSoundManager())
        sounds->MuteLoopingSamples(silence);
    PauseAllSfx(silence);
    SetSfxSuspended(silence);
}

} // namespace

Journal::JournalMovie::JournalMovie(ZuvoScene* scene, float fadeTime, int gui, const std::u16string& imageId,
                                    const std::u16string& videoPath, const std::u16string& soundPath, float x,
                                    float y, float w, float h, float videoX, float videoY, float videoW, float videoH,
                                    const std::vector<MonologLine>& lines)
    : AnimSprite(scene), videoX_(videoX), videoY_(videoY), videoW_(videoW), videoH_(videoH), videoPath_(videoPath),
      lines_(lines), soundPath_(soundPath), savedAmbient_(GetCurrentAmbient())
{
    SetId("journal_movie");
    AddToScene(gui);
    SetAlpha(0);
    SetImage(imageId, 0);
    Place(layer, x, y, w, h);
    // The picture starts at alpha 0, so this fades it in over fadeTime seconds.
    FadeTo(255, fadeTime, EaseLinear);
    SetMouseListener(this);
    SetHoverPriority(true);
    // The last line keeps the replay open until the video ends or the player ends it.
    lines_.emplace_back(u" ", CutSceneMonolog::kUntimedDuration, -1.0f, true, -1.0f);

    movie_ = new MovieObj(scene);
    movie_->AddToScene(gui + 1);
    movie_->Place(0, videoX_, videoY_, videoW_, videoH_);
    movie_->SetMovieFileName(videoPath_);
    movie_->SetListener(this);
    // The movie stays invisible until the monologue begins, when OnMonologBegin fades it in.
    movie_->SetAlpha(0);
    AttachHere(movie_, this, Inherit{}, true);

    auto* arrow = new AnimSprite(scene);
    arrow->AddToScene(gui);
    arrow->SetImage(u"IMAGE_journal_arrow_a", 0);
    arrow->Place(0, x, y, 110, 114);
    arrow->AttachTo(this, true, true, true, true, 0.0f, 0.0f);
}

void Journal::JournalMovie::OnMouseDown(BaseGameObj*, float, float, int button, int clickCount)
{
    // Only a left single click starts a replay, and only while none is running. monolog_ is
    // cleared only in OnMonologEnd, so a click during a replay cannot start a second one.
    if (button != kMouseLeftButton || clickCount != 1 || monolog_)
        return;
    if (!soundPath_.empty())
        PlayAmbient(scene, soundPath_, true);
    SilenceEffects(scene, true);
    monolog_ = new CutSceneMonolog(scene, guiLayer + 1, kMonologId, lines_, this, false, true, false, true, false,
                                   false);
    monolog_->ShowSkipText();
}

void Journal::JournalMovie::OnMouseEnter(BaseGameObj*)
{
    SetGlow(true);
}

void Journal::JournalMovie::OnMouseLeave(BaseGameObj*)
{
    SetGlow(false);
}

void Journal::JournalMovie::OnMonologBegin(int)
{
    // Position and alpha are reset on every start, so a second replay begins hidden in the video
    // box just like the first.
    movie_->SetPos(videoX_, videoY_);
    movie_->SetAlpha(0);
    movie_->Play();
    movie_->FadeTo(255, kMovieFade, EaseLinear);
}

void Journal::JournalMovie::OnMonologClosing(int)
{
    movie_->FadeTo(0, kMovieFade, EaseLinear);
}

void Journal::JournalMovie::OnMonologEnd(int)
{
    movie_->ReleaseMovie(-1.0f);
    monolog_ = nullptr;
    // The replay's own sound is stopped only if one was started. Then the ambient that was playing
    // when this picture was made comes back.
    if (!soundPath_.empty())
        StopAmbient();
    if (!savedAmbient_.empty())
        PlayAmbient(scene, savedAmbient_, true);
    SilenceEffects(scene, false);
}

void Journal::JournalMovie::OnLineBegin(int, int)
{
    // Only the line whose text equals kGastonLine has a recorded voice. OnLineEnd stops it when
    // that line ends.
    if (monolog_ && monolog_->GetCurrentLineText() == kGastonLine)
        PlayVoiceOver(kGastonVoice);
}

void Journal::JournalMovie::OnLineEnd(int, int)
{
    StopVoiceOver();
}

void Journal::JournalMovie::OnMovieFinished(MovieObj*)
{
    // The untimed last line would otherwise keep the replay open, so skipping it closes the
    // monologue when the video runs out.
    if (monolog_)
        monolog_->Skip();
}

} // namespace Zuvo
