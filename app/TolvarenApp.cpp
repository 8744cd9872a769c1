#include "app/TolvarenApp.h"

namespace Zuvo {

TolvarenApp::TolvarenApp() : TolvarenApp(platform::QueryDesktopSize()) {}

TolvarenApp::TolvarenApp(platform::DesktopSize desktop)
{
    SetVersion(u"1.0");
    SetTitle(u"Quintarra: Lumbrisk Collector's Edition");
    SetSaveFolderName(u"Quintarra_Lumbrisk_ce");
    const LogicalScreen screen = ChooseLogicalScreen(desktop.width, desktop.height);
    wideScreen = screen.wide;
    SetSize(screen.width, screen.height);
    SetColorDepth(32);
    SetWaitForVSync(false);
    alphaTestReference_ = 1;
}

LogicalScreen TolvarenApp::ChooseLogicalScreen(int desktopWidth, int desktopHeight)
{
    if (desktopWidth <= 0 || desktopHeight <= 0)
        return {1024, 768, false};
    // The ratio is single precision on purpose: 1.7f lies above the double 1.7.
    const float ratio = static_cast<float>(desktopWidth) / static_cast<float>(desktopHeight);
    if (ratio <= 1.4)
        return {1024, 768, false};
    if (ratio <= 1.7)
        return desktopWidth > 1280 ? LogicalScreen{1280, 768, true} : LogicalScreen{1024, 640, true};
    if (desktopWidth >= 1600)
        return {1360, 768, true};
    if (desktopWidth > 1360)
        return {1280, 720, true};
    return {1024, 600, true};
}

bool TolvarenApp::HandleDebugKey(int)
{
    return true;
}

} // namespace Zuvo
