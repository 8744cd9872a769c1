#include "app/ZuvoApp.h"

#include "app/Widget.h"
#include "render/KWindow.h"

namespace Zuvo {

ZuvoApp::ZuvoApp() = default;

bool ZuvoApp::IsWindowedMode() const
{
    return IsWindowed();
}

void ZuvoApp::SetScreenMode(bool windowed)
{
    // Only a request for the windowed mode while windowed is a no-op for the window; a request for
    // full screen goes to the window even when it is full screen already.
    if (!(windowed && windowed_) && window_ && window_->toggleFullScreen(!windowed))
        windowed_ = windowed;
    for (Widget* widget : TopLevelWidgets())
        widget->OnScreenResized(width_, height_);
}

void ZuvoApp::PlayMusic(int streamId, float fadeInSpeed, bool loop, bool useSoundVolume)
{
    sound_.PlayMusic(streamId, fadeInSpeed, loop, useSoundVolume);
}

} // namespace Zuvo
