#include "objects/MovieObj.h"

#include "audio/ZuvoMovie.h"
#include "gfx/Graphics.h"
#include "objects/MovieObjListener.h"
#include "render/KGraphic.h"
#include "scene/ZuvoScene.h"

namespace Zuvo {

MovieObj::MovieObj(ZuvoScene* owner) : BaseGameObj(owner)
{
    // Subscribing lets the object receive OnAppPause and OnAppResume.
    SubscribeAppActivation();
}

MovieObj::~MovieObj()
{
    // The scene drops its registration first. A negative delay cancels any pending release timer
    // and deletes the movie at once.
    scene->UnregisterMovieObj(this);
    ReleaseMovie(-1.0f);
}

void MovieObj::SetMovieFileName(const std::u16string& fileName)
{
    ReleaseMovie(-1.0f);
    movieFileName = fileName;
}

void MovieObj::PlayMovie(const std::u16string& fileName)
{
    // A different name drops the open movie so Play opens the new file. The same name keeps it and
    // Play restarts it.
    if (!movieFileName.empty() && movieFileName != fileName)
        ReleaseMovie(-1.0f);
    movieFileName = fileName;
    Play();
}

void MovieObj::Play()
{
    if (movieFileName.empty()) {
        ShowError("No movie path set, silly. Use PlayMovie(fileName) or SetMovieFileName(fileName) before!");
        return;
    }
    if (movie) {
        // Cancelled so the release timer cannot delete the movie that is playing again.
        CancelPendingRelease();
        movie->Restart();
    } else {
        movie = std::make_unique<ZuvoMovie>();
        // A movie that does not open never shows a frame; the movie has logged why.
        movie->OpenFile(movieFileName, false, u"");
    }
    // Cleared so that the end of this play is reported again.
    endReported = false;
}

void MovieObj::CancelPendingRelease()
{
    // KillTimer runs only when a release timer was set.
    if (!releasePending)
        return;
    releasePending = false;
    KillTimer(kReleaseTimerId);
}

void MovieObj::ReleaseMovie(float delay)
{
    if (!movie)
        return;
    CancelPendingRelease();
    // With a delay of 2, the last frame stays frozen for 2 seconds, because PrepareDraw skips
    // advancing while the release is pending, and then the movie is deleted.
    if (delay > 0.0f) {
        releasePending = true;
        SetTimer(delay, kReleaseTimerId);
    } else {
        movie.reset();
    }
}

void MovieObj::OnTimer(int timerId)
{
    if (timerId != kReleaseTimerId)
        return;
    releasePending = false;
    movie.reset();
}

void MovieObj::OnAppPause()
{
    if (movie)
        movie->Pause();
}

void MovieObj::OnAppResume()
{
    if (movie)
        movie->Resume();
}

void MovieObj::PrepareDraw()
{
    // The movie moves forward only while the object is drawn.
    if (movie && !releasePending)
        AdvanceMovie();
}

void MovieObj::Draw(Graphics* g)
{
    PrepareDraw();
    // The end's listener may have released the movie.
    if (movie && visible && color.alpha != 0)
        DrawFrame(g);
}

void MovieObj::AdvanceMovie()
{
    movie->Update();
    if (!movie->IsFinished())
        return;
    // A looped movie restarts without ever reporting. endReported keeps a finished movie from
    // being reported on every later draw.
    if (looped) {
        movie->Restart();
    } else if (!endReported) {
        endReported = true;
        // The object's own hook runs before the listener.
        OnMovieEnd();
        if (listener)
            listener->OnMovieFinished(this);
    }
}

void MovieObj::DrawFrame(Graphics* g)
{
    g->PushState();
    g->PrepareTarget();
    if (KGraphic* picture = movie->GetTexture()) {
        // screenX and screenY are the centre: x 400 with width 200 spans 300 to 500.
        const float left = screenX - screenWidth / 2.0f;
        const float top = screenY - screenHeight / 2.0f;
        // The whole movie frame is stretched over the object's screen rectangle, and alpha 0..255
        // becomes a 0..1 factor.
        picture->blitRotated(0.0f, 0.0f, static_cast<float>(movie->GetWidth()), static_cast<float>(movie->GetHeight()),
                             left, top, left + screenWidth, top + screenHeight,
                             static_cast<float>(color.alpha) / 255.0f, 0.0f, false, false, 0.0f, 0.0f);
    }
    g->PopState();
}

} // namespace Zuvo
