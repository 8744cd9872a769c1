#include "audio/ZuvoMovie.h"

#include "app/Log.h"
#include "audio/KVideo.h"
#include "platform/PathResolver.h"

namespace Zuvo {

ZuvoMovie::ZuvoMovie() : video_(std::make_unique<KVideo>()) {}

// The main video is closed first: it holds the alpha video as its companion.
ZuvoMovie::~ZuvoMovie()
{
    video_->closeVideo();
    CloseAlpha();
}

void ZuvoMovie::CloseAlpha()
{
    if (alphaVideo_) {
        alphaVideo_->closeVideo();
        alphaVideo_.reset();
    }
}

bool ZuvoMovie::OpenFile(const std::u16string& path, bool preload, const std::u16string& alphaPath)
{
    video_->closeVideo();
    CloseAlpha();
    if (!alphaPath.empty()) {
        alphaVideo_ = std::make_unique<KVideo>();
        alphaVideo_->openVideo(platform::PathFromWide(alphaPath).c_str(), nullptr, preload);
    }
    const std::string narrow = platform::PathFromWide(path);
    if (!video_->openVideo(narrow.c_str(), alphaVideo_.get(), preload)) {
        logMessage("Zuvo::ZuvoMovie::OpenFile: Error opening Movie File: %s", narrow.c_str());
        return false;
    }
    return true;
}

} // namespace Zuvo
