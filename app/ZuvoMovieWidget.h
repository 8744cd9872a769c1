#pragma once
// A full-screen scene that plays one movie over black with a fade in and out, optional timed
// subtitles over an optional black band, and a skip button, and tells its callbacks when the movie
// ends and when the screen has closed itself. Its drawing keeps to one frame per 34 ms.

#include "app/SubtitleLine.h"
#include "scene/ZuvoScene.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Zuvo {

class ZuvoApp;
class ZuvoMovie;
class ZuvoMovieWidget_Callbacks;

class ZuvoMovieWidget : public ZuvoScene {
public:
    // Where the video is drawn, in widget pixels.
    struct VideoRect {
        int left = 0;
        int right = 0;
        int top = 0;
        int bottom = 0;
        bool operator==(const VideoRect&) const = default;
    };

    // Opens the movie, adds itself to the widget manager with the focus and, for a music stream that
    // is not negative, fades out the playing music and starts that stream. subtitles and callbacks
    // may be null. skipFont names the font of a skip hint that is never shown.
    ZuvoMovieWidget(ZuvoAppBase* app, const std::u16string& file, int musicStream,
                    const std::vector<SubtitleLine>* subtitles, ZuvoMovieWidget_Callbacks* callbacks, float fadeInMs,
                    float fadeOutMs, float endWaitSeconds, bool subtitleBand, const std::string& skipFont);
    ~ZuvoMovieWidget() override;

    // Presses go to the skip button, which is made here in the HUD reference space of 1280 x 768
    // (wide) or 1024 x 768.
    void SetReferenceSpace(bool wide);
    // The video fills the widget instead of keeping its aspect ratio.
    void SetFullFrame() { fullFrame_ = true; }
    // The ending leaves the music alone.
    void SetKeepMusic(bool keep) { keepMusic_ = keep; }

    void Update() override;
    void UpdateF(float frame) override;
    void Draw(Graphics* g) override;
    // The movie's progress, the subtitles' and the drawing's pace, as Draw moves them.
    void PrepareDraw() override;
    void Resize(int newX, int newY, int newWidth, int newHeight) override;
    void MouseDownCount(int mx, int my, int code) override;
    void OnAppActivated() override;
    void OnAppDeactivated() override;

    // The ending: the fade-out starts (and, unless kept, the music fades out).
    void BeginClose();
    // Tells the callbacks, deletes the movie and leaves the widget tree, queued for deletion.
    void Close();

    const VideoRect& GetVideoRect() const { return videoRect_; }
    ZuvoMovie* GetMovie() const { return movie_.get(); }
    BaseGameObj* GetSkipButton() const { return skipButton_; }
    bool IsClosed() const { return closed_; }
    bool IsEnding() const { return closing_; }
    bool IsFullFrame() const { return fullFrame_; }
    bool IsSkipButtonMode() const { return skipButtonMode_; }

private:
    class SkipButton;

    // Black's opacity over the movie: above 1 once faded in.
    float FadeFactor() const;
    void FitVideo(int w, int h);
    // The movie's next picture; the video is fitted again once its size is known.
    void AdvanceMovie();
    // At most one drawing per kDrawIntervalMs.
    void PaceDrawing();
    // Moves on to the subtitle line of the moment, whose voice starts the first time it shows; the
    // line on the screen, or null.
    const SubtitleLine* AdvanceSubtitle();
    void DrawSubtitle(Graphics* g, const SubtitleLine& line, float fade, int textTop, int maxWidth, float lineExtra);
    void DrawWrapped(Graphics* g, ZuvoFont* font, const std::u16string& text, int textTop, int maxWidth,
                     float lineExtra);
    ZuvoApp* App() const;

    bool fullFrame_ = false;
    bool skipButtonMode_ = false;
    int musicStream_;
    ZuvoMovieWidget_Callbacks* callbacks_;
    float endWait_;
    float timeAfterEnd_ = 0.0f;
    std::vector<SubtitleLine> subtitles_;
    size_t subtitleIndex_ = 0;
    std::unique_ptr<ZuvoMovie> movie_;
    VideoRect videoRect_;
    int fittedMovieWidth_ = -1;
    int fittedMovieHeight_ = -1;
    bool closed_ = false;
    // The file gives nothing to play (told when the widget was made): it ends as a movie that played.
    bool unplayable_ = false;
    float fadeOutMs_;
    bool fadingOut_ = false;
    float fadeOutElapsed_ = 0.0f;
    float elapsed_ = 0.0f;
    float fadeInMs_;
    bool closing_ = false;
    uint32_t lastDrawTime_ = 0;
    bool cjkText_ = false;
    std::u16string language_;
    bool keepMusic_ = false;
    bool subtitleBand_;
    BaseGameObj* skipButton_ = nullptr; // owned by the scene
};

} // namespace Zuvo
