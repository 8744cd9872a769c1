/*
 * Plays a movie file over the whole window as a scene widget, with optional music, timed subtitles
 * with voice lines, and an optional skip button. The constructor opens the file, adds the widget
 * to the widget manager with the focus, and switches the music. The fixed step Update watches for
 * the end, and after endWait_ seconds it begins the fade-out. Close runs once that fade has passed
 * fadeOutMs_. Draw and PrepareDraw both advance the movie and the subtitle, and both hold the loop
 * to one pass per kDrawIntervalMs. After Close, movie_ is null and the per-frame methods return at
 * once on closed_.
 */
#include "app/ZuvoMovieWidget.h"

#include "app/DataFileError.h"
#include "app/KMiscTools.h"
#include "app/StringManager.h"
#include "app/WidgetManager.h"
#include "app/ZuvoApp.h"
#include "app/ZuvoMovieWidget_Callbacks.h"
#include "audio/KVideo.h"
#include "audio/MusicManager.h"
#include "audio/ZuvoMovie.h"
#include "gfx/Graphics.h"
#include "gfx/ZuvoFont.h"
#include "objects/AnimSprite.h"
#include "objects/ObjMouseListener.h"
#include "platform/Clock.h"
#include "platform/PathResolver.h"
#include "render/KGraphic.h"
#include "resources/ResourceManager.h"

#include <algorithm>

namespace Zuvo {

namespace {

// UpdateF's frame is counted in units of 10 ms, and each fixed Update step is 10 ms, here given in
// seconds for timeAfterEnd_.
constexpr float kMsPerStep = 10.0f;
constexpr float kSecondsPerStep = 0.01f;
constexpr double kMusicFadeOutForMovie = 0.6;
constexpr float kMusicFadeInAfterMovie = 0.3f;
// The last frame stays this long after the movie has ended.
constexpr float kLastFrameSeconds = 0.05f;
// Consecutive passes through PaceDrawing are held at least 34 ms apart, which is at most about 29
// draws a second.
constexpr uint32_t kDrawIntervalMs = 34;
constexpr float kSubtitleFadeMs = 200.0f;
constexpr int kBandHeight = 400;
// Below this width the subtitles take the smaller fonts.
constexpr int kLargeFontMinWidth = 801;

// The ASCII full stop, the ideographic full stop and the fullwidth exclamation mark.
bool IsFullStop(char16_t c)
{
    return c == u'.' || c == u'\u3002' || c == u'\uFF01';
}

// Lines of at most maxWidth, broken between words; a word wider than that stands on its own line.
std::vector<std::u16string> WrapWords(ZuvoFont* font, std::u16string text, int maxWidth)
{
    std::vector<std::u16string> lines;
    std::u16string line;
    std::u16string word;
    // The appended space ends the last word, so it is placed like every other word.
    text += u' ';
    for (char16_t c : text) {
        if (c != u' ') {
            word += c;
            continue;
        }
        // The line still carries its trailing space when measured. If adding the word would pass
        // maxWidth, the line is closed and the word starts the next one.
        if (font->StringWidth(line + word) > maxWidth) {
            if (!line.empty() && line.back() == u' ')
                line.pop_back();
            lines.push_back(line);
            line = word + u' ';
        } else {
            line += word + u' ';
        }
        word.clear();
    }
    if (!line.empty() && line.back() == u' ')
        line.pop_back();
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

// Lines broken between any two characters once wider than maxWidth, but never right before or after
// a full stop or exclamation mark; line feeds break too.
std::vector<std::u16string> WrapCharacters(ZuvoFont* font, std::u16string text, int maxWidth)
{
    std::vector<std::u16string> lines;
    std::u16string line;
    // Two spaces are appended so that text[i + 1] always exists. The loop stops before the last of
    // them.
    text += u"  ";
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == u'\n') {
            lines.push_back(line);
            line.clear();
        } else if (font->StringWidth(line) > maxWidth && !IsFullStop(c) && !IsFullStop(text[i + 1])) {
            lines.push_back(line);
            line.assign(1, c);
        } else {
            line += c;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

} // namespace

// Ends the movie on a single left click while it is neither ending nor closed.
class ZuvoMovieWidget::SkipButton : public AnimSprite, public ObjMouseListener {
public:
    explicit SkipButton(ZuvoMovieWidget* owner) : AnimSprite(owner), owner_(owner)
    {
        const SceneCamera& hud = owner->GetCamera(true);
        SetImage(u"IMAGE_cut-scene-skip-button", 0);
        // The button is 136 by 58, placed 26 down with its right edge on the right edge of the HUD
        // camera's reference width.
        Place(1, hud.centreX + hud.referenceWidth * 0.5f - 68.0f, 26.0f, 136.0f, 58.0f);
        EnableMouse(true);
        SetMouseListener(this);
        SetHoverPriority(true);
        AddToScene(kHudLayer);
    }

    void OnMouseDown(BaseGameObj*, float, float, int button, int clickCount) override
    {
        // The closing_ check makes OnMovieEnding and BeginClose run at most once, even if Update's
        // end timer also fires.
        if (button != 0 || clickCount != 1 || owner_->closed_ || owner_->closing_)
            return;
        if (owner_->callbacks_)
            owner_->callbacks_->OnMovieEnding();
        owner_->BeginClose();
    }

private:
    ZuvoMovieWidget* owner_;
};

ZuvoMovieWidget::ZuvoMovieWidget(ZuvoAppBase* app, const std::u16string& file, int musicStream,
                                 const std::vector<SubtitleLine>* subtitles, ZuvoMovieWidget_Callbacks* callbacks,
                                 float fadeInMs, float fadeOutMs, float endWaitSeconds, bool subtitleBand,
                                 const std::string&)
    : ZuvoScene(app), musicStream_(musicStream), callbacks_(callbacks), endWait_(endWaitSeconds),
      movie_(std::make_unique<ZuvoMovie>()), fadeOutMs_(fadeOutMs), fadeInMs_(fadeInMs), subtitleBand_(subtitleBand)
{
    // The black fill and the movie picture both become translucent as FadeFactor falls, so this
    // widget draws with alpha.
    hasAlpha = true;
    if (ZuvoApp* zuvoApp = App(); zuvoApp && zuvoApp->GetStringManager())
        language_ = zuvoApp->GetStringManager()->GetFileLanguage();
    // These three languages use character wrapping, wider margins and extra line spacing in Draw
    // and DrawSubtitle.
    cjkText_ = language_ == u"jap" || language_ == u"ko-kr" || language_ == u"zh-chs";

    movie_->OpenFile(file, false, u"");
    const std::string& problem = movie_->GetVideo()->getLoadProblem();
    // A movie that cannot be played counts as finished, so Update starts timing its end at once.
    unplayable_ = !problem.empty();
    if (unplayable_)
        ReportDataFileError(platform::PathFromWide(file), problem);

    app_->GetWidgetManager()->AddWidget(this);
    app_->GetWidgetManager()->SetFocus(this);

    // All running music is faded out, and then the movie's own stream is played. A negative stream
    // leaves the music untouched.
    if (musicStream_ >= 0) {
        if (MusicManager* music = app_->GetMusicManager())
            music->FadeOutAllStreams(kMusicFadeOutForMovie);
        if (ZuvoApp* zuvoApp = App())
            zuvoApp->PlayMusic(musicStream_, kMusicFadeInAfterMovie, false, false);
    }

    if (subtitles)
        subtitles_ = *subtitles;
    // Clearing shown makes each subtitle's voice stream play once during this movie.
    for (SubtitleLine& line : subtitles_)
        line.shown = false;

    Resize(0, 0, app_->GetWidth(), app_->GetHeight());
    // The first PaceDrawing measures its interval from construction.
    lastDrawTime_ = KMiscTools::getMilliseconds();
}

ZuvoMovieWidget::~ZuvoMovieWidget() = default;

// This is null when the application is not a ZuvoApp, and every caller checks for that.
ZuvoApp* ZuvoMovieWidget::App() const
{
    return dynamic_cast<ZuvoApp*>(app_);
}

void ZuvoMovieWidget::SetReferenceSpace(bool wide)
{
    // Mouse presses reach the scene only in this mode, see MouseDownCount. The button is made on
    // the first call only.
    skipButtonMode_ = true;
    SetGameReferenceSpace(wide);
    if (!skipButton_)
        skipButton_ = new SkipButton(this);
}

void ZuvoMovieWidget::Resize(int newX, int newY, int newWidth, int newHeight)
{
    ZuvoScene::Resize(newX, newY, newWidth, newHeight);
    FitVideo(width, height);
}

// This letterboxes or pillarboxes the video. For example, 1280x720 video in 800x600 gives a fitted
// height of 450 and top 75, so the rect is {0, 800, 75, 525}. 640x480 video in 1280x720 gives a
// fitted height of 960, which is too tall, so the fitted width is 960 and the rect is {160, 1120,
// 0, 720}.
void ZuvoMovieWidget::FitVideo(int w, int h)
{
    const int vw = movie_ ? movie_->GetWidth() : 0;
    const int vh = movie_ ? movie_->GetHeight() : 0;
    fittedMovieWidth_ = vw;
    fittedMovieHeight_ = vh;
    // Before the first frame the movie's size is 0, which gives an empty rect. The remembered 0
    // size makes AdvanceMovie refit once the real size is known.
    if (vw <= 0 || vh <= 0) {
        videoRect_ = {};
        return;
    }
    const float aspect = static_cast<float>(vw) / static_cast<float>(vh);
    const int fittedHeight = static_cast<int>(static_cast<float>(w) / aspect);
    if (h >= fittedHeight) {
        const int top = (h - fittedHeight) / 2;
        videoRect_ = {0, w, top, h - top};
    } else {
        const int fittedWidth = static_cast<int>(aspect * static_cast<float>(h));
        const int left = (w - fittedWidth) / 2;
        videoRect_ = {left, w - left, 0, h};
    }
}

void ZuvoMovieWidget::Update()
{
    ZuvoScene::Update();
    if (closed_)
        return;
    if (width != app_->GetWidth() || height != app_->GetHeight() || movie_->GetWidth() != fittedMovieWidth_ ||
        movie_->GetHeight() != fittedMovieHeight_)
        Resize(0, 0, app_->GetWidth(), app_->GetHeight());
    // The end timer counts 0.01 s per step. With endWait_ of 1.0 the close begins on about the
    // 101st step after the end.
    if (unplayable_ || movie_->IsFinished()) {
        timeAfterEnd_ += kSecondsPerStep;
        if (timeAfterEnd_ > endWait_) {
            if (!closing_ && callbacks_)
                callbacks_->OnMovieEnding();
            BeginClose();
        }
    }
    if (fadingOut_ && fadeOutElapsed_ > fadeOutMs_)
        Close();
}

void ZuvoMovieWidget::UpdateF(float frame)
{
    ZuvoScene::UpdateF(frame);
    MarkDirty();
    // elapsed_ drives both the fade-in and the subtitle timing.
    elapsed_ += frame * kMsPerStep;
    if (fadingOut_)
        fadeOutElapsed_ += frame * kMsPerStep;
}

void ZuvoMovieWidget::BeginClose()
{
    // BeginClose can be called from both the skip button and the end timer, and only the first
    // call has any effect.
    if (closing_)
        return;
    closing_ = true;
    if (!keepMusic_)
        if (MusicManager* music = app_->GetMusicManager())
            music->FadeOutAllStreams(kMusicFadeOutForMovie);
    fadingOut_ = true;
}

void ZuvoMovieWidget::Close()
{
    if (closed_)
        return;
    // Set first: the callback may run frames of its own.
    closed_ = true;
    if (callbacks_)
        callbacks_->OnMovieFinished();
    // After this, movie_ is null. Update, Draw and PrepareDraw return early on closed_ because
    // AdvanceMovie dereferences movie_.
    movie_.reset();
    if (WidgetContainer* owner = GetParent())
        owner->RemoveWidget(this);
    // The widget leaves its parent now, but it is deleted only at the end of the frame, since the
    // caller is still running inside it.
    app_->DeferDelete(this);
}

void ZuvoMovieWidget::MouseDownCount(int mx, int my, int code)
{
    // Without the skip button, clicks are swallowed and do not reach the scene's objects.
    if (skipButtonMode_)
        ZuvoScene::MouseDownCount(mx, my, code);
}

void ZuvoMovieWidget::OnAppActivated()
{
    ZuvoScene::OnAppActivated();
    if (movie_)
        movie_->Resume();
}

void ZuvoMovieWidget::OnAppDeactivated()
{
    ZuvoScene::OnAppDeactivated();
    if (movie_)
        movie_->Pause();
}

float ZuvoMovieWidget::FadeFactor() const
{
    // The value starts above 1, which Draw treats as fully opaque. A fadeInMs_ of 0 skips the
    // fade-in. During the fade-out, with fadeOutMs_ of 500 and 125 ms elapsed, the value is 0.75.
    float f = 1.1f;
    if (elapsed_ < fadeInMs_)
        f = elapsed_ / fadeInMs_;
    if (fadingOut_)
        f = fadeOutElapsed_ > fadeOutMs_ || fadeOutMs_ <= 0.0f ? 0.0f : 1.0f - fadeOutElapsed_ / fadeOutMs_;
    return f;
}

void ZuvoMovieWidget::Draw(Graphics* g)
{
    if (closed_)
        return;
    const int w = width;
    const int h = height;
    // At 800x600 the margin is 20, maxWidth is 759 and textTop is 529. For Korean or Chinese text
    // the margin is 30, lineExtra is 5 and textTop is 534.
    int margin = static_cast<int>(static_cast<float>(w) * 0.025f);
    float lineExtra = 0.0f;
    int textTop = static_cast<int>(529.0f / 600.0f * static_cast<float>(h));
    const bool smallCjk = language_ == u"ko-kr" || language_ == u"zh-chs";
    if (cjkText_) {
        margin = static_cast<int>(static_cast<float>(w) * 0.0375f);
        lineExtra = static_cast<float>(h) / 60.0f;
        if (smallCjk) {
            lineExtra = static_cast<float>(h) / 120.0f;
            textTop = static_cast<int>(534.0f / 600.0f * static_cast<float>(h));
        }
    }
    const int maxWidth = w - 2 * margin - 1;

    g->PushState();
    g->PrepareTarget();
    float fade = FadeFactor();
    g->SetColor(Color{0, 0, 0, fade >= 1.0f ? 255 : static_cast<int>(fade * 255.0f)});
    g->FillRect(0, 0, w, h);

    AdvanceMovie();
    KGraphic* picture = movie_->GetTexture();
    // The last frame stays on screen for at most 0.05 s after the end, which is five fixed steps.
    // fullFrame_ stretches it over the whole widget, ignoring the fitted rect.
    if (picture && timeAfterEnd_ <= kLastFrameSeconds) {
        const VideoRect target = fullFrame_ ? VideoRect{0, w, 0, h} : videoRect_;
        picture->blitRotated(0.0f, 0.0f, static_cast<float>(movie_->GetWidth()), static_cast<float>(movie_->GetHeight()),
                             static_cast<float>(target.left), static_cast<float>(target.top),
                             static_cast<float>(target.right), static_cast<float>(target.bottom),
                             std::min(fade, 1.0f), 0.0f, false, false, 0.0f, 0.0f);
    }

    // An opaque black band starts at textTop, behind the subtitle text.
    if (subtitleBand_) {
        g->SetColor(Color{0, 0, 0, 255});
        g->FillRect(0, textTop, w, kBandHeight);
    }

    // The clamp keeps the subtitle alpha between 0 and 1 even when FadeFactor returns its value
    // above 1.
    fade = std::clamp(fade, 0.0f, 1.0f);
    if (const SubtitleLine* line = AdvanceSubtitle())
        DrawSubtitle(g, *line, fade, textTop, maxWidth, lineExtra);

    PaceDrawing();

    g->PopState();
    ZuvoScene::Draw(g);
}

// In frames that are not drawn, the movie still decodes, subtitle voices still start and the
// pacing still applies, so the movie keeps its timing.
void ZuvoMovieWidget::PrepareDraw()
{
    if (closed_)
        return;
    AdvanceMovie();
    AdvanceSubtitle();
    PaceDrawing();
    ZuvoScene::PrepareDraw();
}

void ZuvoMovieWidget::AdvanceMovie()
{
    movie_->Update();
    // The movie's size is known from its first frame on.
    if (movie_->GetWidth() != fittedMovieWidth_ || movie_->GetHeight() != fittedMovieHeight_)
        FitVideo(width, height);
}

void ZuvoMovieWidget::PaceDrawing()
{
    // A busy loop would hold the processor for nothing: the wait sleeps what is left of it.
    for (uint32_t passed = KMiscTools::getMilliseconds() - lastDrawTime_; passed < kDrawIntervalMs;
         passed = KMiscTools::getMilliseconds() - lastDrawTime_)
        platform::CurrentClock().sleep(kDrawIntervalMs - passed);
    lastDrawTime_ = KMiscTools::getMilliseconds();
}

const SubtitleLine* ZuvoMovieWidget::AdvanceSubtitle()
{
    // Subtitles must be in time order. Each call steps past at most one ended line, and a line
    // skipped this way never plays its voice.
    if (subtitleIndex_ >= subtitles_.size())
        return nullptr;
    SubtitleLine& line = subtitles_[subtitleIndex_];
    const float t = elapsed_;
    if (t > line.endMs) {
        ++subtitleIndex_;
        return nullptr;
    }
    if (t <= line.startMs)
        return nullptr;
    // A line that comes on during the closing fade is shown without its voice.
    if (!line.shown && !closing_) {
        if (line.voiceStream != -1)
            if (ZuvoApp* zuvoApp = App())
                zuvoApp->PlayMusic(line.voiceStream, 0.0f, false, true);
        line.shown = true;
    }
    return &line;
}

void ZuvoMovieWidget::DrawSubtitle(Graphics* g, const SubtitleLine& line, float fade, int textTop, int maxWidth,
                                   float lineExtra)
{
    const float t = elapsed_;
    float alpha = fade;
    // The text fades in over the first 200 ms of a line and fades out over its last 200 ms. For a
    // line starting at 1000 ms, at 1050 ms the alpha is a quarter of fade.
    if (t - line.startMs < kSubtitleFadeMs)
        alpha = fade * (t - line.startMs) / kSubtitleFadeMs;
    else if (line.endMs - t < kSubtitleFadeMs)
        alpha = fade * (line.endMs - t) / kSubtitleFadeMs;
    g->SetColor(Color{255, 255, 255, alpha > 1.0f ? 255 : static_cast<int>(alpha * 255.0f)});

    // Widths of 801 or more use the 24-size font. Below that, Korean and Chinese switch to a
    // smaller font with their own kerning.
    const bool large = width >= kLargeFontMinWidth;
    std::u16string fontId = large ? u"FONT_VANI24" : u"FONT_VANI20";
    int kerning = 1;
    if (cjkText_) {
        fontId = u"FONT_VANI24";
        kerning = 3;
        if (!large && (language_ == u"ko-kr" || language_ == u"zh-chs")) {
            fontId = u"GRELLWICK_FONT14_2";
            kerning = language_ == u"ko-kr" ? 2 : 4;
        }
    }
    ResourceManager* resources = app_->GetResourceManager();
    SharedItemRef<ZuvoFont> font = resources ? resources->GetFont(fontId) : SharedItemRef<ZuvoFont>();
    // If the font cannot be found, that subtitle is simply not drawn.
    if (!font)
        return;
    font->SetKerning(kerning);
    g->SetFont(font.Get());
    DrawWrapped(g, font.Get(), line.text, textTop, maxWidth, lineExtra);
}

void ZuvoMovieWidget::DrawWrapped(Graphics* g, ZuvoFont* font, const std::u16string& text, int textTop, int maxWidth,
                                  float lineExtra)
{
    const std::vector<std::u16string> lines =
        cjkText_ ? WrapCharacters(font, text, maxWidth) : WrapWords(font, text, maxWidth);
    int y = textTop;
    for (const std::u16string& line : lines) {
        // Each line is centred horizontally, and lines are spaced by the font height plus
        // lineExtra.
        g->DrawString(line, width / 2 - font->StringWidth(line) / 2, y);
        y += font->GetHeight() + static_cast<int>(lineExtra);
    }
}

} // namespace Zuvo
