#include "hud/monologue/CutSceneMonolog.h"

#include "app/Ease.h"
#include "app/StringManager.h"
#include "app/TolvarenApp.h"
#include "hud/GameMenuBtn.h"
#include "hud/hints/HintPanelBtn.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/journal/JournalBtn.h"
#include "scene/AmbientSound.h"
#include "scene/HoGameScene.h"
#include "scene/KeySceneBase.h"

#include <cstdio>

namespace Zuvo {
namespace {

constexpr int kLeftButton = 0;
constexpr int kBarEasing = 2;
constexpr float kInstantOpen = 0.01f;
constexpr float kTopBarHiddenY = -20.0f;
constexpr float kTopBarShownY = 20.0f;
constexpr float kBottomBarHiddenY = 850.5f;
constexpr float kBottomBarShownY = 685.5f;
constexpr float kBarWidthLimit = 950.0f;
constexpr float kPanelWidthLimit = 920.0f;
constexpr float kFontSize = 19.0f;
constexpr float kLetterSpacing = 0.5f;
constexpr char16_t kFont[] = u"FONT_VANI24";
const Color kPanelInk{43, 6, 0, 0};

bool ShowsNoText(const std::u16string& key)
{
    return key.empty() || key == u" ";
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
    Place(1, view.centreX + view.halfReferenceWidth - 68.0f, 26.0f, 136.0f, 58.0f);
    SetImage(imageId, 0);
    SetMouseListener(this);
    SetHoverPriority(true);
}

void CutSceneMonolog::SkipButton::OnMouseDown(BaseGameObj*, float, float, int button, int clickCount)
{
    if (button == kLeftButton && clickCount == 1)
        monolog_->Click();
}

// ---- the monologue ----

CutSceneMonolog::CutSceneMonolog(ZuvoScene* scene, int gui, int id, const std::vector<MonologLine>& lines,
                                 CutSceneMonologListener* listener, bool instantOpen, bool timed, bool hideHud,
                                 bool duckMusic, bool panelStyle, bool lockInventory)
    : AnimSpriteExt_mount(scene), timed_(timed), listener_(listener), lines_(lines), id_(id), hideHud_(hideHud),
      duckMusic_(duckMusic), panelStyle_(panelStyle), lockInventory_(lockInventory)
{
    for (MonologLine& line : lines_) {
        if (!timed_)
            line.duration = kUntimedDuration;
        spoken_ = spoken_ || !line.textKey.empty();
    }
    auto* game = dynamic_cast<TolvarenApp*>(scene->GetApplication());
    if (game && (duckMusic_ || spoken_))
        game->DuckMusicForVoice();
    savedGuiLayerCount_ = scene->GetGuiLayerCount();
    scene->SetGuiLayerCount(gui);
    AddToScene(gui);
    Place(layer, 640, 384, 1280, 768);

    textTemplate_ = new Text(scene);
    textTemplate_->AddToScene(gui);
    textTemplate_->SetFont(kFont, kFontSize);
    textTemplate_->SetColor(panelStyle_ ? kPanelInk : Color{255, 255, 255, 255});
    textTemplate_->AttachTo(this, false, true, false, true, -50.0f, 0.0f);

    const auto makeBar = [&](float height, float y) {
        auto* bar = new AnimSprite(scene);
        bar->AddToScene(gui);
        bar->SetImage(u"IMAGE_FG_BLACK", 0);
        bar->Place(0, 640, y, 1280, height);
        return bar;
    };
    topBar_ = makeBar(40, kTopBarHiddenY);
    bottomBar_ = makeBar(165, kBottomBarHiddenY);
    bottomBar_->SetAlpha(0);

    skipCaption_ = new Text(scene);
    skipCaption_->AddToScene(gui);
    skipCaption_->SetFont(kFont, kFontSize);
    skipCaption_->SetTextByKey(u"CUT_SCENE_SKIP");
    skipCaption_->alignment = Text::kAlignRight;
    const float captionWidth = 1.2f * skipCaption_->GetDrawnWidth();
    skipCaption_->SetSize(captionWidth, 60);
    if (!panelStyle_) {
        skipButton_ = new SkipButton(scene, gui, this, u"IMAGE_cut-scene-skip-button");
        skipCaption_->SetVisible(false);
        skipCaption_->SetPos(-1000, -1000);
    } else {
        bottomBar_->SetHoverPriority(true);
        bottomBar_->SetMouseListener(this);
        skipCaption_->SetColor(textTemplate_->color);
        skipCaption_->SetPos(1122.82f - captionWidth / 2, 730);
        skipCaption_->StartPulse(100, 255, 0.4f, 0);
        skipCaption_->SetVisible(false);
    }
    if (hideHud_)
        SlideHud(true);
    Open(instantOpen ? 0.0f : kSlideSeconds);
    SetTimer(instantOpen ? kInstantOpen : kSlideSeconds, kNextLineTimer);
}

void CutSceneMonolog::Open(float seconds)
{
    Tell([&](CutSceneMonologListener& l) { l.OnMonologOpening(id_); });
    if (auto* location = dynamic_cast<KeySceneBase*>(scene); location && lockInventory_ && location->GetInventory())
        location->GetInventory()->Disable();
    if (!panelStyle_) {
        if (seconds <= kInstantOpen) {
            topBar_->SetPos(topBar_->x, kTopBarShownY);
            bottomBar_->SetPos(bottomBar_->x, kBottomBarShownY);
            topBar_->SetAlpha(255);
            bottomBar_->SetAlpha(255);
            return;
        }
        topBar_->MoveTo(kBarEasing, seconds, topBar_->x, kTopBarShownY);
        bottomBar_->MoveTo(kBarEasing, seconds, bottomBar_->x, kBottomBarShownY);
        topBar_->FadeTo(255, seconds, EaseLinear);
        bottomBar_->FadeTo(255, seconds, EaseLinear);
        return;
    }
    topBar_->FadeTo(0, seconds, EaseLinear);
    bottomBar_->SetImage(u"IMAGE_cut-scene-down", 0);
    bottomBar_->Place(0, 641, 691, 1016, 154);
    bottomBar_->EnableMouse(true);
    bottomBar_->FadeTo(255, seconds, EaseLinear);
}

std::u16string CutSceneMonolog::GetCurrentLineText() const
{
    return currentLine_ < lines_.size() ? lines_[currentLine_].textKey : std::u16string();
}

void CutSceneMonolog::Finish()
{
    RequestSkip();
    while (currentLine_ < lines_.size())
        lines_.pop_back();
}

void CutSceneMonolog::Click()
{
    OnMouseDown(this, 0, 0, kLeftButton, 1);
}

void CutSceneMonolog::UpdateEffects(float frame)
{
    AnimSpriteExt_mount::UpdateEffects(frame);
    if (skipRequested_ && lineActive_) {
        skipRequested_ = false;
        clickable_ = true;
        Click();
    }
}

void CutSceneMonolog::OnTimer(int timerId)
{
    switch (timerId) {
    case kNextLineTimer:
        StartLine();
        break;
    case kLineEndTimer:
        EndLine();
        break;
    case kCueTimer:
        SendCue();
        break;
    case kEndTimer:
        End();
        break;
    default:
        break;
    }
}

void CutSceneMonolog::OnTimerEvent(int timerId, const std::string& name)
{
    AnimSpriteExt_mount::OnTimerEvent(timerId, name);
    int line = -1;
    if (timerId == kTypeTimer && std::sscanf(name.c_str(), "%d", &line) == 1 && line >= 0)
        TypeLine(static_cast<size_t>(line));
}

void CutSceneMonolog::StartLine()
{
    if (currentLine_ >= lines_.size()) {
        Close();
        SetTimer(kSlideSeconds, kEndTimer);
        return;
    }
    const MonologLine& line = lines_[currentLine_];
    lineActive_ = true;
    clickable_ = line.clickable;
    started_ = true;
    const int index = static_cast<int>(currentLine_);
    if (!beginTold_) {
        beginTold_ = true;
        Tell([&](CutSceneMonologListener& l) { l.OnMonologBegin(id_); });
    }
    Tell([&](CutSceneMonologListener& l) { l.OnLineBegin(id_, index); });
    if (!firstLineTold_) {
        firstLineTold_ = true;
        Tell([&](CutSceneMonologListener& l) { l.OnFirstLine(id_); });
    }
    // The listener may have finished the monologue meanwhile: the line's record is then gone.
    if (currentLine_ >= lines_.size())
        return;
    const MonologLine& current = lines_[currentLine_];
    if (!timed_ || skipAllOnClick_)
        skipCaption_->SetVisible(true);
    cuePassed_ = false;
    SetTimer(current.cueTime < 0 ? current.duration - 0.01f : current.cueTime, kCueTimer);
    SetTimer(current.duration, kLineEndTimer);
    const std::string name = std::to_string(index);
    if (current.textDelay < 0)
        OnTimerEvent(kTypeTimer, name);
    else
        SetTimer(current.textDelay, name);
}

void CutSceneMonolog::TypeLine(size_t line)
{
    if (line >= lines_.size() || ShowsNoText(lines_[line].textKey))
        return;
    auto* application = dynamic_cast<ZuvoApp*>(scene->GetApplication());
    const StringManager* strings = application ? application->GetStringManager() : nullptr;
    const std::u16string text = strings ? strings->GetString(lines_[line].textKey) : lines_[line].textKey;
    MonologLetters::Layout layout{panelStyle_ ? kPanelWidthLimit : kBarWidthLimit, kFontSize, kLetterSpacing};
    layout.ownColour = panelStyle_;
    layout.colour = textTemplate_->color;
    letters_.Type(this, this, textTemplate_, text, layout);
}

Text* CutSceneMonolog::CreateText(ZuvoScene* owner, const std::string&)
{
    auto* letter = new Letter(owner);
    letters_.Add(letter);
    return letter;
}

void CutSceneMonolog::SendCue()
{
    Tell([&](CutSceneMonologListener& l) { l.OnLineCue(id_, static_cast<int>(currentLine_)); });
    cuePassed_ = true;
}

void CutSceneMonolog::EndLine()
{
    clickable_ = false;
    lineActive_ = false;
    if (dynamic_cast<HoGameScene*>(scene))
        StopVoiceOver();
    Tell([&](CutSceneMonologListener& l) { l.OnLineEnd(id_, static_cast<int>(currentLine_)); });
    if (hideHud_ && currentLine_ + 1 >= lines_.size())
        SlideHud(false);
    KillTimer(kTypeTimer);
    letters_.FadeOutAll();
    SetTimer(kLineGap, kNextLineTimer);
    ++currentLine_;
}

void CutSceneMonolog::OnMouseDown(BaseGameObj*, float, float, int button, int clickCount)
{
    if (button != kLeftButton || clickCount != 1 || !started_ || closing_)
        return;
    if (skipAllOnClick_) {
        SkipAll();
        return;
    }
    if (!clickable_)
        return;
    if (!letters_.AllRevealed()) {
        letters_.RevealAll();
        return;
    }
    KillTimer(kCueTimer);
    KillTimer(kLineEndTimer);
    if (!cuePassed_)
        SendCue();
    EndLine();
}

void CutSceneMonolog::SkipAll()
{
    if (closing_)
        return;
    KillAllTimers();
    letters_.FadeOutAll();
    Close();
    SetTimer(kSlideSeconds, kEndTimer);
    if (hideHud_)
        SlideHud(false);
}

void CutSceneMonolog::Close()
{
    closing_ = true;
    lineActive_ = false;
    Tell([&](CutSceneMonologListener& l) { l.OnMonologClosing(id_); });
    skipCaption_->SetVisible(false);
    if (!panelStyle_) {
        topBar_->MoveTo(kBarEasing, kSlideSeconds, topBar_->x, kTopBarHiddenY);
        topBar_->FadeTo(0, kSlideSeconds, EaseLinear);
        bottomBar_->MoveTo(kBarEasing, kSlideSeconds, bottomBar_->x, kBottomBarHiddenY);
    }
    bottomBar_->FadeTo(0, kSlideSeconds, EaseLinear);
    bottomBar_->EnableMouse(false);
}

void CutSceneMonolog::End()
{
    scene->SetGuiLayerCount(savedGuiLayerCount_);
    Remove();
    topBar_->Remove();
    bottomBar_->Remove();
    skipCaption_->Remove();
    if (skipButton_)
        skipButton_->Remove();
    auto* game = dynamic_cast<TolvarenApp*>(scene->GetApplication());
    if (game && (spoken_ || duckMusic_))
        game->RestoreMusicVolume();
    StopVoiceOver();
    // A monologue that closed before any line ended has not brought the heads-up buttons back yet.
    if (hudOut_)
        SlideHud(false);
    Tell([&](CutSceneMonologListener& l) { l.OnMonologEnd(id_); });
    if (auto* location = dynamic_cast<KeySceneBase*>(scene); location && lockInventory_ && location->GetInventory())
        location->GetInventory()->Enable();
}

void CutSceneMonolog::SlideHud(bool out)
{
    hudOut_ = out;
    if (auto* game = dynamic_cast<HoGameScene*>(scene)) {
        if (JournalBtn* journal = game->GetJournalButton())
            out ? journal->SlideOut() : journal->SlideIn();
        if (GameMenuBtn* menu = game->GetGameMenuButton())
            out ? menu->SlideOut() : menu->SlideIn();
    }
    if (dynamic_cast<KeySceneBase*>(scene))
        if (HintPanelBtn* hint = FindSceneHintButton(scene))
            out ? hint->SlideOut() : hint->SlideIn();
}

} // namespace Zuvo
