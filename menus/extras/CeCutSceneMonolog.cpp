#include "menus/extras/CeCutSceneMonolog.h"

#include "app/Ease.h"
#include "app/StringManager.h"
#include "app/TolvarenApp.h"
#include "menus/AttachInPlace.h"
#include "menus/extras/CeCutSceneMonologListener.h"
#include "objects/EmptyMouseListener.h"
#include "scene/ZuvoScene.h"

#include <initializer_list>
#include <string>

namespace Zuvo {
namespace {

constexpr int kStartLineTimer = 1;
constexpr int kEndLineTimer = 2;
constexpr int kCueTimer = 800;
constexpr int kClosedTimer = 801;
constexpr int kNamedTimer = 0;
constexpr int kLeftButton = 0;
constexpr int kSlideEasing = 2;
constexpr float kTopBarHeight = 40.0f;
constexpr float kCaptionHeight = 50.0f;
constexpr float kOwnFontSize = -1.0f;
constexpr MonologLetters::Layout kLayout{950.0f, kOwnFontSize, 0.5f};
const char16_t* const kFont = u"FONT_VANI24";

bool ShowsNoText(const std::u16string& key)
{
    return key.empty() || key == u" ";
}

TolvarenApp* Game(ZuvoScene* scene)
{
    return static_cast<TolvarenApp*>(scene->GetApplication());
}

} // namespace

// ---- the frame ----

CeCutSceneMonolog::CeCutSceneMonolog(ZuvoScene* owner, int gui, const std::vector<MonologLine>& lines,
                                     CeCutSceneMonologListener* listener)
    : AnimSpriteExt_mount(owner), listener_(listener), lines_(lines)
{
    for (const MonologLine& line : lines_)
        anyText_ = anyText_ || !line.textKey.empty();
    bottomHeight_ = anyText_ ? kTextBarHeight : kBareBarHeight;
    Game(owner)->DuckMusicForVoice();
    savedGuiCount_ = owner->GetGuiLayerCount();
    owner->SetGuiLayerCount(gui);

    SetId("replay_frame");
    Place(0, 640, 384, 1280, 768);
    AddToScene(gui);
    SetMouseListener(this);

    measure_ = new Text(owner);
    measure_->AddToScene(gui);
    measure_->SetFont(kFont, -1);
    measure_->Place(0, 640 - 50 * 1280, 384, 1280, 40);
    AttachInPlace(measure_, this, FollowColour::None);

    const auto makeBar = [&](float height, float y) {
        auto* bar = new AnimSprite(owner);
        bar->SetImage(u"IMAGE_FG_BLACK", 0);
        bar->Place(0, 640, y, 1280, height);
        bar->SetAlpha(0);
        bar->AddToScene(gui);
        return bar;
    };
    topBar_ = makeBar(kTopBarHeight, -kTopBarHeight / 2);
    bottomBar_ = makeBar(bottomHeight_, 768 + bottomHeight_ / 2);

    skipCaption_ = new Text(owner);
    skipCaption_->AddToScene(gui);
    skipCaption_->SetFont(kFont, -1);
    skipCaption_->alignment = Text::kAlignRight;
    skipCaption_->SetTextByKey(u"CUT_SCENE_SKIP");
    const float captionWidth = skipCaption_->GetDrawnWidth();
    // The caption's box touches the bottom-right corner of its layer's view.
    const SceneCamera& view = owner->GetCamera(gui != 0);
    skipCaption_->Place(0, view.centreX + view.halfReferenceWidth - captionWidth / 2,
                        view.centreY + view.halfReferenceHeight - kCaptionHeight / 2, captionWidth, kCaptionHeight);
    skipCaption_->StartPulse(100, 255, 0.4f, 0);
    skipCaption_->SetVisible(false);

    if (listener_)
        listener_->OnMonologOpening(kId);
    topBar_->MoveTo(kSlideEasing, kSlideSeconds, 640, kTopBarHeight / 2);
    bottomBar_->MoveTo(kSlideEasing, kSlideSeconds, 640, 768 - bottomHeight_ / 2);
    topBar_->FadeTo(255, kSlideSeconds, EaseLinear);
    bottomBar_->FadeTo(255, kSlideSeconds, EaseLinear);
    SetTimer(kSlideSeconds, kStartLineTimer);
}

void CeCutSceneMonolog::ShowSkipText()
{
    skipForced_ = true;
}

void CeCutSceneMonolog::GetCurrentLineText(std::u16string& key) const
{
    key = current_ >= 0 && current_ < static_cast<int>(lines_.size()) ? lines_[static_cast<size_t>(current_)].textKey
                                                                      : std::u16string();
}

void CeCutSceneMonolog::OnTimer(int timerId)
{
    switch (timerId) {
    case kStartLineTimer:
        StartLine();
        break;
    case kCueTimer:
        SendCue();
        break;
    case kEndLineTimer:
        EndLine();
        break;
    case kClosedTimer:
        Finish();
        break;
    default:
        break;
    }
}

void CeCutSceneMonolog::OnTimerEvent(int timerId, const std::string& name)
{
    AnimSpriteExt_mount::OnTimerEvent(timerId, name);
    if (timerId != kNamedTimer || name.empty())
        return;
    ShowLineText(std::stoi(name));
}

void CeCutSceneMonolog::StartLine()
{
    if (current_ >= static_cast<int>(lines_.size())) {
        StartClosing();
        SetTimer(kSlideSeconds, kClosedTimer);
        return;
    }
    const MonologLine& line = lines_[static_cast<size_t>(current_)];
    lineRunning_ = true;
    lineClickable_ = line.clickable;
    started_ = true;
    if (!beginSent_) {
        beginSent_ = true;
        if (listener_)
            listener_->OnMonologBegin(kId);
    }
    if (listener_)
        listener_->OnLineBegin(kId, current_);
    if (skipForced_)
        skipCaption_->SetVisible(true);
    cueSent_ = false;
    SetTimer(line.cueTime >= 0 ? line.cueTime : line.duration - 0.01f, kCueTimer);
    SetTimer(line.duration, kEndLineTimer);
    SetTimer(0.0f, std::to_string(current_));
}

void CeCutSceneMonolog::ShowLineText(int index)
{
    if (index < 0 || index >= static_cast<int>(lines_.size()))
        return;
    const std::u16string& key = lines_[static_cast<size_t>(index)].textKey;
    if (ShowsNoText(key))
        return;
    const StringManager* strings = Game(scene)->GetStringManager();
    letters_.Type(this, this, measure_, strings ? strings->GetString(key) : key, kLayout);
}

Text* CeCutSceneMonolog::CreateText(ZuvoScene* owner, const std::string&)
{
    auto* letter = new Letter(owner);
    letters_.Add(letter);
    return letter;
}

void CeCutSceneMonolog::SendCue()
{
    cueSent_ = true;
    if (listener_)
        listener_->OnLineCue(kId, current_);
}

void CeCutSceneMonolog::EndLine()
{
    lineClickable_ = false;
    lineRunning_ = false;
    if (listener_)
        listener_->OnLineEnd(kId, current_);
    KillTimer(kNamedTimer);
    letters_.FadeOutAll();
    SetTimer(kLineGapSeconds, kStartLineTimer);
    ++current_;
}

void CeCutSceneMonolog::StartClosing()
{
    closing_ = true;
    if (listener_)
        listener_->OnMonologClosing(kId);
    skipCaption_->SetVisible(false);
    topBar_->MoveTo(kSlideEasing, kSlideSeconds, 640, -kTopBarHeight / 2);
    bottomBar_->MoveTo(kSlideEasing, kSlideSeconds, 640, 768 + bottomHeight_ / 2);
    topBar_->FadeTo(0, kSlideSeconds, EaseLinear);
    bottomBar_->FadeTo(0, kSlideSeconds, EaseLinear);
}

void CeCutSceneMonolog::Finish()
{
    scene->SetGuiLayerCount(savedGuiCount_);
    for (BaseGameObj* part : std::initializer_list<BaseGameObj*>{topBar_, bottomBar_, skipCaption_})
        part->Remove();
    Remove();
    Game(scene)->RestoreMusicVolume();
    if (listener_)
        listener_->OnMonologEnd(kId);
}

void CeCutSceneMonolog::Skip()
{
    if (closing_)
        return;
    SetMouseListener(EmptyMouseListener::Instance());
    KillAllTimers();
    letters_.FadeOutAll();
    StartClosing();
    SetTimer(kSlideSeconds, kClosedTimer);
}

void CeCutSceneMonolog::OnMouseDown(BaseGameObj*, float, float, int button, int clickCount)
{
    if (button != kLeftButton || clickCount != 1 || !started_)
        return;
    if (skipForced_) {
        Skip();
        return;
    }
    if (!lineClickable_)
        return;
    if (!letters_.AllRevealed()) {
        letters_.RevealAll();
        return;
    }
    KillTimer(kCueTimer);
    KillTimer(kEndLineTimer);
    if (!cueSent_)
        SendCue();
    EndLine();
}

} // namespace Zuvo
