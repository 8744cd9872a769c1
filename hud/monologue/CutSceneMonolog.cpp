/*
 * Builds a cut-scene monologue on MonologFrame and fills in its hooks. The constructor picks the
 * bar or panel style and ducks the music when any line has a voice key or ducking was asked for.
 * It may slide the heads-up buttons away, then opens and arms the timer for the first line. The
 * skip button and the Click call both pass a single left click into the frame's own mouse
 * handling; RequestSkip delays such a click until a line is on screen. OnClosed undoes the music
 * ducking, the heads-up slide and the inventory lock, and removes the skip button.
 */
#include "hud/monologue/CutSceneMonolog.h"

#include "app/Ease.h"
#include "app/TolvarenApp.h"
#include "hud/GameMenuBtn.h"
#include "hud/hints/HintPanelBtn.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/journal/JournalBtn.h"
#include "objects/MouseButtons.h"
#include "scene/AmbientSound.h"
#include "scene/HoGameScene.h"
#include "scene/KeySceneBase.h"

namespace Zuvo {
namespace {

// This is the height of the lower bar given to MonologFrame.
constexpr float kBottomBarHeight = 165.0f;
// Text width limits for the bar style and the narrower panel style.
constexpr float kBarWidthLimit = 950.0f;
constexpr float kPanelWidthLimit = 920.0f;
constexpr float kFontSize = 19.0f;
constexpr float kLetterSpacing = 0.5f;
const Color kPanelInk{43, 6, 0, 0};
const Color kWhite{255, 255, 255, 255};

// Works on a copy, so the caller's lines keep their durations. Each line here lasts
// kUntimedDuration and so ends only by a click or a skip.
std::vector<MonologLine> Untimed(std::vector<MonologLine> lines)
{
    for (MonologLine& line : lines)
        line.duration = CutSceneMonolog::kUntimedDuration;
    return lines;
}

MonologLetters::Layout LettersLayout(bool panelStyle)
{
    MonologLetters::Layout layout{panelStyle ? kPanelWidthLimit : kBarWidthLimit, kFontSize, kLetterSpacing};
    // Only the panel style uses its own ink colour.
    layout.ownColour = panelStyle;
    layout.colour = panelStyle ? kPanelInk : kWhite;
    return layout;
}

} // namespace

// ---- SkipButton ----

CutSceneMonolog::SkipButton::SkipButton(ZuvoScene* scene, int gui, CutSceneMonolog* monolog,
                                        const std::u16string& imageId)
    : AnimSprite(scene), monolog_(monolog)
{
    SetId("monolog_skip");
    AddToScene(gui);
    const SceneCamera& view = scene->GetCamera(gui > 0);
    // x sits 68 left of the view's right edge, half the 136 width of the button.
    Place(1, view.centreX + view.halfReferenceWidth - 68.0f, 26.0f, 136.0f, 58.0f);
    SetImage(imageId, 0);
    SetMouseListener(this);
    SetHoverPriority(true);
}

void CutSceneMonolog::SkipButton::OnMouseDown(BaseGameObj*, float, float, int button, int clickCount)
{
    // Only a single left click counts, so a double click is ignored.
    if (button == kMouseLeftButton && clickCount == 1)
        monolog_->Click();
}

// ---- the monologue ----

CutSceneMonolog::CutSceneMonolog(ZuvoScene* scene, int gui, int id, const std::vector<MonologLine>& lines,
                                 CutSceneMonologListener* listener, bool instantOpen, bool timed, bool hideHud,
                                 bool duckMusic, bool panelStyle, bool lockInventory)
    : MonologFrame(scene, gui, id, timed ? lines : Untimed(lines), listener, kFontSize, kBottomBarHeight,
                   LettersLayout(panelStyle)),
      timed_(timed), hideHud_(hideHud), duckMusic_(duckMusic), panelStyle_(panelStyle), lockInventory_(lockInventory)
{
    // spoken_ is true if any line has a text key; an empty list leaves it false.
    for (const MonologLine& line : lines)
        spoken_ = spoken_ || !line.textKey.empty();
    auto* game = dynamic_cast<TolvarenApp*>(scene->GetApplication());
    // OnClosed tests the same condition to restore the volume, so each duck is paired with a
    // restore.
    if (game && (duckMusic_ || spoken_))
        game->DuckMusicForVoice();

    Text* measure = GetMeasuringText();
    measure->SetColor(panelStyle_ ? kPanelInk : kWhite);
    measure->AttachTo(this, false, true, false, true, -50.0f, 0.0f);
    // The game's top bar slides in opaque; only the lower one fades in with it.
    GetTopBar()->SetAlpha(255);

    Text* caption = GetSkipCaption();
    const float captionWidth = 1.2f * caption->GetDrawnWidth();
    caption->SetSize(captionWidth, 60);
    // The bar style uses its own skip button and parks the caption off screen. The panel style
    // keeps the bars still, lets the panel take clicks, and pulses a caption centred near x
    // 1122.82.
    if (!panelStyle_) {
        skipButton_ = new SkipButton(scene, gui, this, u"IMAGE_cut-scene-skip-button");
        caption->SetPos(-1000, -1000);
    } else {
        SetBarsSlide(false);
        GetBottomBar()->SetHoverPriority(true);
        GetBottomBar()->SetMouseListener(this);
        caption->SetColor(measure->color);
        caption->SetPos(1122.82f - captionWidth / 2, 730);
        caption->StartPulse(100, 255, 0.4f, 0);
    }
    if (hideHud_)
        SlideHud(true);
    Open(instantOpen ? 0.0f : kSlideSeconds);
    // The first line waits out the opening slide; an instant open waits only 0.01 seconds.
    SetTimer(instantOpen ? 0.01f : kSlideSeconds, kNextLineTimer);
}

void CutSceneMonolog::Open(float seconds)
{
    Tell([&](MonologListener& l) { l.OnMonologOpening(GetId()); });
    // The inventory is locked only in key scenes that have one, and OnClosed makes the same check
    // before enabling it again.
    if (auto* location = dynamic_cast<KeySceneBase*>(scene); location && lockInventory_ && location->GetInventory())
        location->GetInventory()->Disable();
    if (!panelStyle_) {
        SlideBarsIn(seconds);
        return;
    }
    // In the panel style, the top bar fades out while the bottom bar takes the panel image, size
    // and mouse and fades in.
    GetTopBar()->FadeTo(0, seconds, EaseLinear);
    AnimSprite* panel = GetBottomBar();
    panel->SetImage(u"IMAGE_cut-scene-down", 0);
    panel->Place(0, 641, 691, 1016, 154);
    panel->EnableMouse(true);
    panel->FadeTo(255, seconds, EaseLinear);
}

void CutSceneMonolog::Finish()
{
    // The current line is hurried at the next frame with a line on screen, and dropping the rest
    // ends the monologue after it.
    RequestSkip();
    DropRemainingLines();
}

void CutSceneMonolog::Click()
{
    // Feeds the frame's own mouse handling as a single left click at the origin.
    OnMouseDown(this, 0, 0, kMouseLeftButton, 1);
}

void CutSceneMonolog::UpdateEffects(float frame)
{
    MonologFrame::UpdateEffects(frame);
    // The request waits until a line is running, and MakeLineClickable lets the click act on it.
    if (skipRequested_ && IsLineRunning()) {
        skipRequested_ = false;
        MakeLineClickable();
        Click();
    }
}

void CutSceneMonolog::OnLineStarted(int)
{
    // The listener hears only of the first line of the monologue.
    if (firstLineTold_)
        return;
    firstLineTold_ = true;
    if (auto* listener = static_cast<CutSceneMonologListener*>(GetListener()))
        listener->OnFirstLine(GetId());
}

bool CutSceneMonolog::ShowsSkipCaption() const
{
    // Untimed monologues always show the skip caption, and timed ones only when skipping is
    // forced.
    return !timed_ || IsSkipForced();
}

void CutSceneMonolog::OnLineEnding(bool last)
{
    // The voice-over stops at each line's end only in hidden object scenes.
    if (dynamic_cast<HoGameScene*>(scene))
        StopVoiceOver();
    // The heads-up buttons return as the last line ends.
    if (hideHud_ && last)
        SlideHud(false);
}

void CutSceneMonolog::Skip()
{
    // A skip during closing is ignored, so closing starts only once.
    if (IsClosing())
        return;
    MonologFrame::Skip();
    if (hideHud_)
        SlideHud(false);
}

void CutSceneMonolog::OnClosed()
{
    RemoveFrame();
    if (skipButton_)
        skipButton_->Remove();
    auto* game = dynamic_cast<TolvarenApp*>(scene->GetApplication());
    if (game && (spoken_ || duckMusic_))
        game->RestoreMusicVolume();
    StopVoiceOver();
    // A monologue that closed before any line ended has not brought the heads-up buttons back yet.
    if (hudOut_)
        SlideHud(false);
    Tell([&](MonologListener& l) { l.OnMonologEnd(GetId()); });
    if (auto* location = dynamic_cast<KeySceneBase*>(scene); location && lockInventory_ && location->GetInventory())
        location->GetInventory()->Enable();
}

void CutSceneMonolog::SlideHud(bool out)
{
    // OnClosed checks hudOut_ to bring the buttons back if they are still out.
    hudOut_ = out;
    if (auto* game = dynamic_cast<HoGameScene*>(scene)) {
        if (JournalBtn* journal = game->GetJournalButton())
            out ? journal->SlideOut() : journal->SlideIn();
        if (GameMenuBtn* menu = game->GetGameMenuButton())
            out ? menu->SlideOut() : menu->SlideIn();
    }
    // The hint button slides in any key scene; the journal and menu buttons slide only in hidden
    // object scenes.
    if (dynamic_cast<KeySceneBase*>(scene))
        if (HintPanelBtn* hint = FindSceneHintButton(scene))
            out ? hint->SlideOut() : hint->SlideIn();
}

} // namespace Zuvo
