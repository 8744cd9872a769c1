/*
 * Steps a monologue through its lines on timers: StartLine arms the cue, line-end and typing
 * timers, and EndLine fades the letters and arms the next line after a short gap. Once no line is
 * left, Close sends the bars away and the end timer hands over to the subclass's OnClosed. Presses
 * come in through OnMouseDown, which reveals the letters, ends the line or skips everything. Tell
 * passes each stage to the listener and does nothing without one. current_ indexes lines_ and only
 * EndLine advances it, while DropRemainingLines may shrink lines_ under it, so every read of a
 * line checks the bounds first.
 */
#include "hud/monologue/MonologFrame.h"

#include "app/Ease.h"
#include "app/StringManager.h"
#include "app/ZuvoApp.h"
#include "hud/monologue/MonologListener.h"
#include "objects/MouseButtons.h"
#include "scene/SceneScreen.h"
#include "scene/ZuvoScene.h"

#include <cstddef>
#include <cstdio>
#include <utility>

namespace Zuvo {
namespace {

// The easing kind handed to the bars' MoveTo, used alike for sliding in and sliding out.
constexpr int kBarEasing = 2;
// A slide this short or shorter snaps the bars into place instead of tweening them.
constexpr float kInstantSeconds = 0.01f;
// Centred at minus half this height, the top bar starts just above the screen's top edge.
constexpr float kTopBarHeight = 40.0f;

// Keys that give TypeLine nothing to type; such a line still runs its cue and end timers.
bool ShowsNoText(const std::u16string& key)
{
    return key.empty() || key == u" ";
}

} // namespace

MonologFrame::MonologFrame(ZuvoScene* owner, int gui, int id, std::vector<MonologLine> lines,
                           MonologListener* listener, float fontSize, float bottomBarHeight,
                           const MonologLetters::Layout& layout)
    : AnimSpriteExt_mount(owner), listener_(listener), lines_(std::move(lines)), id_(id), layout_(layout),
      bottomBarHeight_(bottomBarHeight)
{
    // Saved before this frame's layer is set as the count, so RemoveFrame can give the old value
    // back.
    savedGuiLayerCount_ = owner->GetGuiLayerCount();
    owner->SetGuiLayerCount(gui);
    AddToScene(gui);
    Place(0, kScreenWidth / 2, kScreenHeight / 2, kScreenWidth, kScreenHeight);

    // Never placed on screen: it only serves TypeLine as the template whose font and size measure
    // the rows.
    measure_ = new Text(owner);
    measure_->AddToScene(gui);
    measure_->SetFont(kFont, fontSize);

    // Each bar is black, spans the screen's width and starts fully transparent; SlideBarsIn later
    // moves it and fades it in.
    const auto makeBar = [&](float height, float y) {
        auto* bar = new AnimSprite(owner);
        bar->AddToScene(gui);
        bar->SetImage(u"IMAGE_FG_BLACK", 0);
        bar->Place(0, kScreenWidth / 2, y, kScreenWidth, height);
        bar->SetAlpha(0);
        return bar;
    };
    topBar_ = makeBar(kTopBarHeight, -kTopBarHeight / 2);
    // Centred half its height below the screen, so its top edge sits on the screen's bottom edge.
    bottomBar_ = makeBar(bottomBarHeight_, kScreenHeight + bottomBarHeight_ / 2);

    skipCaption_ = new Text(owner);
    skipCaption_->AddToScene(gui);
    skipCaption_->SetFont(kFont, fontSize);
    skipCaption_->alignment = Text::kAlignRight;
    // Right aligned and hidden; StartLine shows it at a line's start when ShowsSkipCaption says
    // so.
    skipCaption_->SetTextByKey(u"CUT_SCENE_SKIP");
    skipCaption_->SetVisible(false);
}

void MonologFrame::SlideBarsIn(float seconds)
{
    // Targets: the top bar spans 0..40, and the bottom bar's lower edge rests on the screen's
    // bottom.
    const float topY = kTopBarHeight / 2;
    const float bottomY = kScreenHeight - bottomBarHeight_ / 2;
    // For example, 0 seconds places both bars and makes them opaque at once, with no tween.
    if (seconds <= kInstantSeconds) {
        topBar_->SetPos(topBar_->x, topY);
        bottomBar_->SetPos(bottomBar_->x, bottomY);
        topBar_->SetAlpha(255);
        bottomBar_->SetAlpha(255);
        return;
    }
    topBar_->MoveTo(kBarEasing, seconds, topBar_->x, topY);
    bottomBar_->MoveTo(kBarEasing, seconds, bottomBar_->x, bottomY);
    topBar_->FadeTo(255, seconds, EaseLinear);
    bottomBar_->FadeTo(255, seconds, EaseLinear);
}

std::u16string MonologFrame::CurrentLineKey() const
{
    return current_ < lines_.size() ? lines_[current_].textKey : std::u16string();
}

void MonologFrame::DropRemainingLines()
{
    // The current line goes as well, so size becomes current_; EndLine then reports it as the last
    // line, and the next StartLine closes.
    if (current_ < lines_.size())
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(current_), lines_.end());
}

// The typing timer is not handled here; it arrives through OnTimerEvent together with its name.
void MonologFrame::OnTimer(int timerId)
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
        OnClosed();
        break;
    default:
        break;
    }
}

// A typing timer's name carries the line index in decimal, for example "3". A name that does not
// parse, or parses as negative, types nothing, and TypeLine checks the range again.
void MonologFrame::OnTimerEvent(int timerId, const std::string& name)
{
    AnimSpriteExt_mount::OnTimerEvent(timerId, name);
    int line = -1;
    if (timerId == kTypeTimer && std::sscanf(name.c_str(), "%d", &line) == 1 && line >= 0)
        TypeLine(static_cast<size_t>(line));
}

void MonologFrame::StartLine()
{
    // No line left: Close sends the bars away, and after their slide time the end timer calls
    // OnClosed.
    if (current_ >= lines_.size()) {
        Close();
        SetTimer(kSlideSeconds, kEndTimer);
        return;
    }
    lineRunning_ = true;
    clickable_ = lines_[current_].clickable;
    started_ = true;
    // Taken before any listener call, because the listener may drop lines and change lines_.
    const int index = static_cast<int>(current_);
    // OnMonologBegin goes out once, ahead of the first line's OnLineBegin.
    if (!beginSent_) {
        beginSent_ = true;
        Tell([&](MonologListener& l) { l.OnMonologBegin(id_); });
    }
    Tell([&](MonologListener& l) { l.OnLineBegin(id_, index); });
    OnLineStarted(index);
    // The listener may have cut the lines short meanwhile: the line's record is then gone.
    if (current_ >= lines_.size())
        return;
    const MonologLine& line = lines_[current_];
    if (ShowsSkipCaption())
        skipCaption_->SetVisible(true);
    cueSent_ = false;
    // With no cue time, the cue comes a hundredth of a second before the end: a 3 s line cues at
    // 2.99 s, so OnLineCue precedes OnLineEnd.
    SetTimer(line.cueTime < 0 ? line.duration - 0.01f : line.cueTime, kCueTimer);
    SetTimer(line.duration, kLineEndTimer);
    const std::string name = std::to_string(index);
    const float delay = TextDelay(line);
    // A negative delay types the letters now, by the same path a fired typing timer takes.
    if (delay < 0)
        OnTimerEvent(kTypeTimer, name);
    else
        SetTimer(delay, name);
}

// The key is looked up through the application's StringManager; without a ZuvoApp or a manager,
// the key itself is typed.
void MonologFrame::TypeLine(size_t line)
{
    if (line >= lines_.size() || ShowsNoText(lines_[line].textKey))
        return;
    const std::u16string& key = lines_[line].textKey;
    auto* application = dynamic_cast<ZuvoApp*>(scene->GetApplication());
    const StringManager* strings = application ? application->GetStringManager() : nullptr;
    // This frame acts as the factory, so each letter MountRow builds comes back through CreateText
    // into letters_.
    letters_.Type(this, this, measure_, strings ? strings->GetString(key) : key, layout_);
}

// Every letter is registered with letters_, so that RevealAll, AllRevealed and FadeOutAll can
// reach it; the name is ignored.
Text* MonologFrame::CreateText(ZuvoScene* owner, const std::string&)
{
    auto* letter = new Letter(owner);
    letters_.Add(letter);
    return letter;
}

void MonologFrame::SendCue()
{
    // Lets OnMouseDown tell whether this line's cue still has to be sent before it ends the line
    // early.
    cueSent_ = true;
    Tell([&](MonologListener& l) { l.OnLineCue(id_, static_cast<int>(current_)); });
}

void MonologFrame::EndLine()
{
    clickable_ = false;
    lineRunning_ = false;
    // Example: with 4 lines and current_ 3, 3 + 1 >= 4, so this is the last line.
    OnLineEnding(current_ + 1 >= lines_.size());
    Tell([&](MonologListener& l) { l.OnLineEnd(id_, static_cast<int>(current_)); });
    // Stops any typing still to come, so no letters appear for a line that has just faded out.
    KillTimer(kTypeTimer);
    letters_.FadeOutAll();
    SetTimer(kLineGapSeconds, kNextLineTimer);
    // Advanced only after the listener hears OnLineEnd, so that call carries the index of the line
    // that is ending.
    ++current_;
}

void MonologFrame::OnMouseDown(BaseGameObj*, float, float, int button, int clickCount)
{
    // Only single left presses count, and only after the first line has started and before closing
    // begins.
    if (button != kMouseLeftButton || clickCount != 1 || !started_ || closing_)
        return;
    if (skipForced_) {
        Skip();
        return;
    }
    if (!clickable_)
        return;
    // On a line still typing, the first press reveals the rest of the letters and a second press
    // ends the line.
    if (!letters_.AllRevealed()) {
        letters_.RevealAll();
        return;
    }
    // The pending cue and end timers are killed so they cannot fire again for this line after
    // EndLine moves on.
    KillTimer(kCueTimer);
    KillTimer(kLineEndTimer);
    if (!cueSent_)
        SendCue();
    EndLine();
}

void MonologFrame::Skip()
{
    // Guards against arming a second end timer and calling OnClosed twice.
    if (closing_)
        return;
    // Removes every pending line, cue and typing timer, so nothing from the running line fires
    // after the skip.
    KillAllTimers();
    letters_.FadeOutAll();
    Close();
    SetTimer(kSlideSeconds, kEndTimer);
}

void MonologFrame::Close()
{
    // Set first, so presses during the slide-out are ignored.
    closing_ = true;
    lineRunning_ = false;
    Tell([&](MonologListener& l) { l.OnMonologClosing(id_); });
    skipCaption_->SetVisible(false);
    // With sliding off, the top bar stays where it is and the bottom bar only fades.
    if (barsSlide_) {
        topBar_->MoveTo(kBarEasing, kSlideSeconds, topBar_->x, -kTopBarHeight / 2);
        topBar_->FadeTo(0, kSlideSeconds, EaseLinear);
        bottomBar_->MoveTo(kBarEasing, kSlideSeconds, bottomBar_->x, kScreenHeight + bottomBarHeight_ / 2);
    }
    bottomBar_->FadeTo(0, kSlideSeconds, EaseLinear);
    bottomBar_->EnableMouse(false);
}

void MonologFrame::RemoveFrame()
{
    // Gives back the layer count saved in the constructor before the frame and its parts are
    // removed.
    scene->SetGuiLayerCount(savedGuiLayerCount_);
    Remove();
    topBar_->Remove();
    bottomBar_->Remove();
    skipCaption_->Remove();
}

} // namespace Zuvo
