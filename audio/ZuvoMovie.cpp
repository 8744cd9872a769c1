/*
 * Plays a video through a KVideo, optionally paired with a second KVideo that supplies alpha and
 * is handed to the main one when it opens. Both OpenFile overloads go through Open and record the
 * path only when opening succeeds. Update reads one frame per call until the video reports
 * finished, and Restart rewinds and clears that flag.
 */
#include "audio/ZuvoMovie.h"

#include "app/Log.h"
#include "audio/KVideo.h"
#include "platform/PathResolver.h"
#include "render/KGraphic.h"

namespace Zuvo {

ZuvoMovie::ZuvoMovie() : video_(std::make_unique<KVideo>()) {}

// The main video goes first: it reads its alpha companion's frames until it is closed.
ZuvoMovie::~ZuvoMovie()
{
    video_->closeVideo();
    CloseAlpha();
}

int ZuvoMovie::GetWidth() const
{
    KGraphic* picture = video_->getPicture();
    // Before the video has a picture, the size is ZuvoImage's.
    return picture ? static_cast<int>(picture->getWidth()) : ZuvoImage::GetWidth();
}

int ZuvoMovie::GetHeight() const
{
    KGraphic* picture = video_->getPicture();
    return picture ? static_cast<int>(picture->getHeight()) : ZuvoImage::GetHeight();
}

KGraphic* ZuvoMovie::GetTexture()
{
    // Null until the video has produced a frame, so callers draw nothing rather than an empty
    // picture.
    return video_->hasFrame() ? video_->getPicture() : nullptr;
}

void ZuvoMovie::CloseAlpha()
{
    if (alphaVideo_) {
        alphaVideo_->closeVideo();
        alphaVideo_.reset();
    }
}

bool ZuvoMovie::OpenFile(const std::string& path, bool preload, const std::string& alphaPath)
{
    if (!Open(path, preload, alphaPath))
        return false;
    SetColorPath(platform::WideFromPath(path));
    return true;
}

bool ZuvoMovie::OpenFile(const std::u16string& path, bool preload, const std::u16string& alphaPath)
{
    if (!Open(platform::PathFromWide(path), preload, platform::PathFromWide(alphaPath)))
        return false;
    SetColorPath(path);
    return true;
}

// The main video is closed before its old companion is: its thread and its frame reads use the
// companion while it is open.
bool ZuvoMovie::Open(const std::string& path, bool preload, const std::string& alphaPath)
{
    video_->closeVideo();
    CloseAlpha();
    if (!alphaPath.empty()) {
        alphaVideo_ = std::make_unique<KVideo>();
        // The companion is opened before the main video because the main video's open takes it.
        alphaVideo_->openVideo(alphaPath.c_str(), nullptr, preload);
    }
    if (!video_->openVideo(path.c_str(), alphaVideo_.get(), preload)) {
        logMessage("Zuvo::ZuvoMovie::OpenFile: Error opening Movie File: %s", path.c_str());
        return false;
    }
    return true;
}

void ZuvoMovie::Update()
{
    // Once finished, no more frames are read until Restart.
    if (finished_)
        return;
    video_->readFrame();
    finished_ = video_->isFinished();
}

void ZuvoMovie::Restart()
{
    video_->rewindVideo();
    finished_ = false;
}

void ZuvoMovie::Pause()
{
    video_->pauseVideo();
}

void ZuvoMovie::Resume()
{
    video_->resumeVideo();
}

} // namespace Zuvo
