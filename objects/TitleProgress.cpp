/*
 * Start remembers the title, marks the display open and asks for windowed mode when full screen;
 * Step and Finish rewrite the window title, and the destructor finishes a display still open.
 */
#include "objects/TitleProgress.h"

#include "app/TextTools.h"
#include "app/ZuvoAppBase.h"
#include "render/KWindow.h"

namespace Zuvo {

TitleProgress::~TitleProgress()
{
    if (!finished_)
        Finish();
}

void TitleProgress::Start(const std::string& title)
{
    title_ = title;
    finished_ = false;
    ShowText(title_ + " starting...");
    if (gApp && !gApp->IsWindowed() && !gApp->IsWindowedLocked())
        gApp->SetScreenMode(true);
}

void TitleProgress::Step(const std::string& item, int index, int count)
{
    // Index 3 of 8 is 37.5, shown as 37%; a count of 0 shows 0%.
    const float share = count != 0 ? static_cast<float>(index) / static_cast<float>(count) * 100.0f : 0.0f;
    ShowText(StrFormat("%s %d%% (%d/%d) %s", title_.c_str(), static_cast<int>(share), index, count, item.c_str()));
}

void TitleProgress::Finish()
{
    finished_ = true;
    ShowText(title_ + " complete!");
}

void TitleProgress::ShowText(const std::string& text)
{
    if (KWindow* window = gApp ? gApp->GetWindow() : nullptr)
        window->setTitle(text.c_str());
}

} // namespace Zuvo
