/*
 * The application core: start-up, the frame loop, window events, settings, fades, the cursor, the
 * off-screen frame and shutdown. Init makes the window by trying each renderer kind in turn, then
 * the managers, the widget manager and its draw context; Start runs PreLoop, repeats ProcessFrame
 * until a quit, and ends with Shutdown. The window callback only queues input events; each frame
 * replays them into the widget manager, runs fixed Update steps from banked time, then UpdateF,
 * and either draws and presents or only prepares the screen. Widgets queued through DeferDelete
 * are deleted between frames, never inside one. The static callbacks reach the live application
 * through gApp.
 */
#include "app/ZuvoAppBase.h"

#include "app/CrashReporter.h"
#include "app/Folders.h"
#include "app/InstanceCheck.h"
#include "app/KInput.h"
#include "app/KMiscTools.h"
#include "app/KSysThread.h"
#include "app/Log.h"
#include "app/OpenHandCursor.h"
#include "app/Profiler.h"
#include "app/TextTools.h"
#include "app/Widget.h"
#include "app/WidgetDrawContext.h"
#include "app/WidgetManager.h"
#include "app/ZuvoFadeListener.h"
#include "audio/KSound.h"
#include "audio/KVideo.h"
#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "gfx/FontManager.h"
#include "gfx/KImage.h"
#include "gfx/Graphics.h"
#include "gfx/GraphicsDrawContext.h"
#include "gfx/ImageManager.h"
#include "gfx/ZuvoImage.h"
#include "gfx/text/KText.h"
#include "gfx/text/KTrueText.h"
#include "platform/AtomicFile.h"
#include "platform/Clock.h"
#include "platform/DisplaySession.h"
#include "platform/EndRequestSignals.h"
#include "platform/FileSystem.h"
#include "platform/HeapThresholds.h"
#include "platform/PathResolver.h"
#include "platform/StockCursors.h"
#include "platform/UserFileCopy.h"
#include "platform/SystemInfo.h"
#include "platform/WindowDressing.h"
#include "platform/WindowSystemErrors.h"
#include "render/Factories.h"
#include "render/KGraphic.h"
#include "render/KWindow.h"
#include "render/RenderShortcuts.h"
#include "resources/Profile.h"
#include "resources/ResourceManager.h"
#include "resources/ZuvoProperties.h"
#include "resources/ZuvoPropertiesParser.h"
#include "resources/ZuvoPropertiesWriter.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

namespace Zuvo {

// Set by the constructor and cleared by the destructor only while it still names that instance.
ZuvoAppBase* gApp = nullptr;

namespace {

const char16_t* const kDefaultVersion = u"1.0";
const char16_t* const kDefaultTitle = u"GameX";
const char16_t* const kDefaultPropertiesPath = u"Res/resdb/default.xml";

constexpr UINT kMessageSysKeyDown = 260;
constexpr UINT kMessageCommand = 273;
// The accelerator command of Alt+Enter.
constexpr unsigned kCommandToggleFullScreen = 1024;
// Example: a wheel delta of 240 gives 2 notches, -120 gives -1, and 60 gives 0 by integer
// division.
constexpr int kWheelDeltaPerNotch = 120;

void LogWindowSystemError(const char* text)
{
    logMessage("System: %s", text);
}

// Inside the X library's handler, on the thread that found the connection gone; the library ends
// the process after it.
void SaveBeforeLostDisplayEnds()
{
    logMessage("System: the connection to the display is lost; the game saves and ends");
    // The handler may run before start-up or after teardown, when there is no application to save.
    if (gApp)
        gApp->SaveBeforeAbruptEnd();
}

// The renderers the window is tried with, best first.
constexpr int kRendererKindsInOrder[] = {kRendererDirect3D9, kRendererDirect3D8, kRendererOpenGL};

const char16_t* const kShippedSettingsPath = u"Res/resdb/settings.xml";
const char16_t* const kUserSettingsFileName = u"settings.xml";
const char16_t* const kLogFileName = u"log.txt";

// The settings the framework reads at start-up and writes back.
const char16_t* const kWindowedKey = u"IsWindowed";
const char16_t* const kMusicVolumeKey = u"MusicVolume";
const char16_t* const kSfxVolumeKey = u"SfxVolume";
const char16_t* const kMutedKey = u"Muted";
const char16_t* const kWaitForVSyncKey = u"WaitForVSync";
const char16_t* const kBufferedRenderKey = u"IsBuferedRender";

// The characters whose glyphs the outline fonts prepare at once: printable ASCII.
constexpr char16_t kPrintableAscii[] = u" !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";
// The off-screen frame is copied to the window with this wrap mode.
constexpr int kOffscreenWrapMode = 2;
// Text operations given no encoding of their own read wide text.
constexpr TextEncoding kWideTextEncoding = 2;
// The framework's debug key that starts and stops the profiler (F2).
constexpr int kProfilerKey = 11;
// The screenshot's file, in the per-user folder and, numbered when taken, on the desktop.
constexpr char kScreenshotFileName[] = "screenshot.png";

// Copied from every mouse move, press and release before they reach the widget manager; double
// clicks do not update it.
LastMouseEvent lastMouseEvent;
// Set by LostFocus and cleared by GotFocus; IsFocusLost reads it too.
bool appInactive = false;

// The system shapes of the cursor kinds 3 to 10, in kind order.
constexpr platform::StockCursor kSizingAndWaitCursors[] = {
    platform::StockCursor::TextBeam,
    platform::StockCursor::No,
    platform::StockCursor::SizeAll,
    platform::StockCursor::SizeNorthEastSouthWest,
    platform::StockCursor::SizeNorthSouth,
    platform::StockCursor::SizeNorthWestSouthEast,
    platform::StockCursor::SizeWestEast,
    platform::StockCursor::Wait,
};
// Example: cursor kind 3 reads entry 0 (the text beam), kind 10 the last entry (wait).
constexpr int kFirstSizingAndWaitCursor = 3;

bool IsCursorKind(int kind)
{
    // Kinds run from 0 to kCursorKindCount - 1; anything else is ignored by the cursor setters.
    return kind >= 0 && kind < ZuvoAppBase::kCursorKindCount;
}

uint32_t RawMilliseconds()
{
    return platform::CurrentClock().milliseconds();
}

// Mouse codes of the widget manager: 1 left, -1 right, 3 middle.
int MouseCode(int button)
{
    // The window's button index 2 is the right button and 3 the middle; every other index is taken
    // as left.
    if (button == 2)
        return -1;
    if (button == 3)
        return 3;
    return 1;
}

void CopyLastMouseEvent(const KWindowEvent& event)
{
    lastMouseEvent.pointerWord1 = event.pointerWord1;
    lastMouseEvent.pointerWord2 = event.pointerWord2;
    lastMouseEvent.pointerId = event.pointerId;
    lastMouseEvent.pointerWord4 = event.pointerWord4;
}

} // namespace

const LastMouseEvent& GetLastMouseEvent()
{
    return lastMouseEvent;
}

bool IsAppInactive()
{
    return appInactive;
}

ZuvoAppBase::ZuvoAppBase()
    : version_(kDefaultVersion), companyName_(kCompanyFolderName), title_(kDefaultTitle),
      propertiesPath_(kDefaultPropertiesPath)
{
    platform::FixHeapThresholds();
    // From here on the static window callbacks deliver to this instance.
    gApp = this;
    SetSoundHost(this);
}

ZuvoAppBase::~ZuvoAppBase()
{
    // The error reports go first, so a display error during teardown no longer calls
    // SaveBeforeAbruptEnd on this half-destroyed object.
    platform::SetWindowSystemErrorReports({});
    // The sound host is cleared only when it still names this application.
    if (GetSoundHost() == this)
        SetSoundHost(nullptr);
    // The loading thread may still use the managers. A layer above that gives it work must wait for
    // it in its own destructor: by now that layer's part of the object is gone.
    WaitForLoadingThread();
    // Widgets still queued were removed from the tree already; the manager goes after them.
    FlushDeferredDeletes();
    ReleaseFadePicture();
    // The window goes before the screen Graphics, the off-screen image and the managers; the
    // widget manager goes last, after the deferred widgets.
    window_.reset();
    delete screenGraphics_;
    // The image is removed from Graphics' target bookkeeping before it is deleted.
    Graphics::ForgetTargetImage(offscreenImage_);
    delete offscreenImage_;
    delete resourceManager_;
    delete fontManager_;
    delete imageManager_;
    platform::ReleaseMaskCursor(openHandCursor_);
    DestroySoundManagers();
    widgetManager_.reset();
    // A dangling gApp would let a late window event reach a dead object.
    if (gApp == this)
        gApp = nullptr;
}

std::vector<Widget*> ZuvoAppBase::TopLevelWidgets() const
{
    if (!widgetManager_)
        return {};
    // A copy, so a handler called for each widget may add or remove top-level widgets without
    // breaking the caller's loop.
    return {widgetManager_->GetChildren().begin(), widgetManager_->GetChildren().end()};
}

bool ZuvoAppBase::EventCallback(KWindowEvent* event)
{
    // Events are dropped while there is no application or when their type is K_EVENT_NONE; the
    // callback returns true in every case.
    if (gApp && event && event->type != K_EVENT_NONE)
        gApp->HandleWindowEvent(event);
    return true;
}

bool ZuvoAppBase::MessageHook(HWND, UINT message, WPARAM wParam, LPARAM)
{
    if (message == kMessageSysKeyDown)
        return false;
    // A high word of 1 marks a command sent by an accelerator; only the full-screen accelerator
    // toggles the mode.
    if (message == kMessageCommand && ((wParam >> 16) & 0xFFFF) == 1 && (wParam & 0xFFFF) == kCommandToggleFullScreen &&
        gApp)
        gApp->ToggleWindowed();
    return true;
}

void ZuvoAppBase::HandleWindowEvent(KWindowEvent* event)
{
    if (!event)
        return;
    switch (event->type) {
    case K_EVENT_MOUSEMOVE:
    case K_EVENT_MOUSEUP:
    case K_EVENT_MOUSEDOWN:
    case K_EVENT_KEYDOWN:
    case K_EVENT_KEYUP:
    case K_EVENT_DBLCLICK:
    case K_EVENT_WHEEL:
    case K_EVENT_CONTEXTMENU:
    case K_EVENT_UNICHAR:
    case K_EVENT_POINTER:
    case K_EVENT_POINTER_MOVE:
    case K_EVENT_POINTER_UP:
        // Input is copied into the queue and handled at the next ProcessEvents, not inside the
        // window's message processing; pointer and context-menu events are queued but
        // DispatchEvent drops them.
        eventQueue_.push_back(*event);
        break;
    case K_EVENT_ACTIVATED:
        // In full screen an activation marks every widget dirty, so the next drawn frame repaints
        // the whole screen.
        if (!windowed_ && widgetManager_)
            widgetManager_->MarkAllDirty();
        GotFocus();
        break;
    case K_EVENT_DEACTIVATED:
        LostFocus();
        break;
    case K_EVENT_CLOSE:
        if (event->closeReason == 1 || event->closeReason == 3)
            CloseRequested();
        break;
    default:
        break;
    }
}

bool ZuvoAppBase::ProcessEvents()
{
    // Returns whether any event was handled.
    if (eventQueue_.empty())
        return false;
    while (!eventQueue_.empty()) {
        // The event is copied before the pop; events queued during a dispatch are handled in this
        // same loop.
        const KWindowEvent event = eventQueue_.front();
        eventQueue_.pop_front();
        DispatchEvent(event);
    }
    return true;
}

void ZuvoAppBase::DispatchEvent(const KWindowEvent& event)
{
    WidgetManager* manager = widgetManager_.get();
    if (!manager)
        return;
    switch (event.type) {
    case K_EVENT_MOUSEMOVE:
        CopyLastMouseEvent(event);
        manager->MouseMove(event.mouseX, event.mouseY);
        break;
    case K_EVENT_MOUSEUP:
        CopyLastMouseEvent(event);
        // MouseUp takes the code first and the position after, unlike MouseDown.
        manager->MouseUp(MouseCode(event.buttonIndex), event.mouseX, event.mouseY);
        break;
    case K_EVENT_MOUSEDOWN:
        CopyLastMouseEvent(event);
        manager->MouseDown(event.mouseX, event.mouseY, MouseCode(event.buttonIndex));
        break;
    case K_EVENT_DBLCLICK:
        // Double clicks count for the left and right buttons only.
        if (event.buttonIndex != 3)
            manager->MouseDown(event.mouseX, event.mouseY, 2 * MouseCode(event.buttonIndex));
        break;
    case K_EVENT_KEYDOWN:
        // A debug key that is used does not reach the widgets, though its release still does.
        if (!HandleDebugKey(event.key))
            manager->KeyDown(event.key);
        break;
    case K_EVENT_KEYUP:
        manager->KeyUp(event.key);
        break;
    case K_EVENT_WHEEL:
        manager->MouseWheel(event.wheel / kWheelDeltaPerNotch);
        break;
    case K_EVENT_UNICHAR:
        manager->KeyChar(static_cast<char16_t>(event.character));
        break;
    default:
        // The window's own messages: nothing the player did.
        return;
    }
    // Only input that reached the widget manager is reported to the idle pacing; the window's own
    // events return before this.
    idlePacing_.noteInput(RawMilliseconds());
}

bool ZuvoAppBase::HandleDebugKey(int key)
{
    // The framework's debug keys belong to the debug overlay.
    if (!debugOverlay_ || key != kProfilerKey)
        return false;
    Profiler& profiler = Profiler::Instance();
    // The first press starts the profiler; the next stops it and shows the report, leaving full
    // screen first so the box can be seen.
    if (!profiler.IsActive()) {
        profiler.Start();
        return true;
    }
    profiler.Stop();
    LeaveFullScreen();
    KMiscTools::messageBox("Perf Results", profiler.Report().c_str());
    AfterMessageBox();
    return true;
}

void ZuvoAppBase::GotFocus()
{
    for (Widget* widget : TopLevelWidgets())
        widget->OnAppActivated();
    KSound::resumeAll();
    appInactive = false;
    // The player has come back to the game.
    idlePacing_.noteInput(RawMilliseconds());
}

void ZuvoAppBase::LostFocus()
{
    for (Widget* widget : TopLevelWidgets())
        widget->OnAppDeactivated();
    appInactive = true;
    KSound::pauseAll();
    // Losing focus also saves the settings.
    WriteSettings();
}

bool ZuvoAppBase::Init()
{
    // Another running instance with the same title and suffix ends start-up before anything is
    // made.
    const std::string instanceName = NarrowString(title_) + "-" + kInstanceNameSuffix;
    if (findRunningInstance(instanceName.c_str()))
        return false;

    // Every relative path of the program starts in the program folder.
    std::error_code error;
    // A folder that cannot be entered is passed over: the error is caught and not checked.
    std::filesystem::current_path(platform::PathFromWide(ProgramFolder()), error);

    BeforeInit();
    OpenLog();
    platform::SetWindowSystemErrorReports({&LogWindowSystemError, &SaveBeforeLostDisplayEnds, &LogWindowSystemError});
    // A process asked to end (its session gone, SIGTERM, Ctrl+C) ends as a quit does, also while
    // the window is being made: in place of the video layer's handlers, set before it starts.
    platform::InstallEndRequestSignals();
    KeepUnreadableUserFolderUnchanged();
    RemoveUnfinishedWrites();
    // Settings are read before the window is made because windowed_, waitForVSync_ and
    // bufferedRenderOn_ shape it below.
    ReadSettings();
    ReadProperties();

    const std::string narrowTitle = NarrowString(title_);
    for (const int kind : kRendererKindsInOrder) {
        // The first kind that makes a window ends the search; rendererKind_ keeps the kind tried
        // last, which is the one in use when a window was made.
        if (window_)
            break;
        std::unique_ptr<KWindow> window(CreateWindowObject(kind));
        rendererKind_ = kind;
        if (!window)
            continue;
        // A size the window cannot fit forces full screen and locks it, so ToggleWindowed does
        // nothing afterwards.
        if (!window->canFitWindow(width_, height_)) {
            windowed_ = false;
            windowedLocked_ = true;
        }
        window->setAspectCorrection(aspectCorrection_);
        // A window whose creation failed is destroyed with its unique_ptr and the next kind is
        // tried.
        if (window->createGameWindow(width_, height_, colorDepth_, windowed_, narrowTitle.c_str(), 0))
            window_ = std::move(window);
    }
    if (!window_) {
        logMessage("Zuvo:ZuvoAppBase::Init :Error: Creating Render Device!");
        const std::string displayProblem = platform::DisplayProblem();
        ReportStartupFailure(displayProblem.empty() ? "no renderer could make the game window" : displayProblem);
        // With quitting_ set, Start's PreLoop returns at once and the frame loop never runs.
        Quit();
        return false;
    }

    window_->setAlphaTest(true, alphaTestReference_);
    platform::SetWindowSmallIcon(window_->getWindowHandle(), platform::kProgramIconResource);
    platform::ClearWindowClassCursor(window_->getWindowHandle());
    SetCursor(kCursorArrow);
    openHandCursor_ = CreateOpenHandCursor();
    window_->setMaxFrameRate(waitForVSync_ ? 0 : -1);
    presentPacer_.reset();
    // The pacer follows the desktop refresh rate only without vsync and with display pacing on; a
    // negative rate becomes 0, and 0 makes PresentsAt draw every frame.
    presentPacer_.setMaxFrameRate(!waitForVSync_ && paceToDisplay_ ? std::max(0, window_->getDesktopRefreshRate()) : 0);
    window_->setEventCallback(&ZuvoAppBase::EventCallback);
    window_->setMessageHook(&ZuvoAppBase::MessageHook);
    if (bufferedRenderOn_)
        MakeOffscreenImage();

    resourceManager_ = new ResourceManager();
    ManagerCreated("ResourceManager");
    imageManager_ = new ImageManager();
    ManagerCreated("ImageManager");
    fontManager_ = new FontManager();
    ManagerCreated("FontManager");
    CreateSoundManagers();
    screenGraphics_ = new Graphics(offscreenImage_);
    ManagerCreated("Graphics");
    widgetManager_ = std::make_unique<WidgetManager>(this);
    ManagerCreated("WidgetManager");
    drawContext_ = std::make_unique<GraphicsDrawContext>();
    widgetManager_->SetDrawContext(drawContext_.get());
    // The volumes read from the settings are applied again now that the sound managers exist.
    SetGlobalMusicVolume(GetMusicVolume());
    SetGlobalSoundVolume(GetSoundVolume());
    const Rect screen{0, 0, window_->getWidth(), window_->getHeight()};
    // The widget manager's view is the window's actual size at the origin, so its size equals the
    // window's.
    widgetManager_->SetRects(screen, screen);

    KText::setDefaultEncoding(kWideTextEncoding);
    KText::setGlyphMetrics(true);
    KTrueText::buildGlyphSet(kPrintableAscii);

    // The derived start-up hook runs last, with every manager in place.
    AfterInit();
    return true;
}

void ZuvoAppBase::ReportStartupFailure(const std::string& reason)
{
    startupFailed_ = true;
    TellFailure("cannot start", reason);
}

void ZuvoAppBase::QuitWithError(const std::string& reason)
{
    endedWithError_ = true;
    TellFailure("cannot go on", reason);
    Quit();
}

void ZuvoAppBase::TellFailure(const char* what, const std::string& reason) const
{
    // Example: a title "GameX" and reason "no renderer could make the game window" give "GameX
    // cannot start: no renderer could make the game window."
    const std::string text = NarrowString(title_) + " " + what + ": " + reason + ".";
    logMessage("%s", text.c_str());
    std::fprintf(stderr, "%s\n", text.c_str());
}

void ZuvoAppBase::MakeOffscreenImage()
{
    auto* image = new ZuvoImage();
    image->Create(width_, height_);
    image->Clear();
    KGraphic* picture = image->GetTexture();
    // A texture that cannot become a render target turns buffered rendering off; offscreenImage_
    // stays as it was.
    if (!picture || !picture->makeRenderTarget(width_, height_, true, false, true)) {
        bufferedRenderOn_ = false;
        delete image;
        return;
    }
    renderTargetMade_ = true;
    picture->clearRenderTarget();
    offscreenImage_ = image;
}

void ZuvoAppBase::DeleteOffscreenImage()
{
    if (!offscreenImage_)
        return;
    // The image is closed as the current target and taken from the screen Graphics before it is
    // forgotten and deleted.
    if (Graphics::GetCurrentTargetImage() == offscreenImage_)
        Graphics::EndCurrentTarget();
    if (screenGraphics_ && screenGraphics_->GetTargetImage() == offscreenImage_)
        screenGraphics_->SetTargetImage(nullptr);
    Graphics::ForgetTargetImage(offscreenImage_);
    delete offscreenImage_;
    offscreenImage_ = nullptr;
    renderTargetMade_ = false;
}

void ZuvoAppBase::EnableBufferedRender()
{
    bufferedRenderOn_ = true;
    // Before start-up the flag is all there is to set: start-up makes the image.
    if (!window_ || offscreenImage_)
        return;
    MakeOffscreenImage();
    // MakeOffscreenImage has cleared the flag again when it failed.
    if (!offscreenImage_)
        return;
    // When an image exists already it is kept as it is.
    if (screenGraphics_)
        screenGraphics_->SetTargetImage(offscreenImage_);
    // The new target starts cleared: every widget draws into it again.
    if (widgetManager_)
        widgetManager_->MarkAllDirty();
}

void ZuvoAppBase::DisableBufferedRender()
{
    bufferedRenderOn_ = false;
    if (!offscreenImage_)
        return;
    DeleteOffscreenImage();
    // The window holds the last copy of the off-screen frame, not what the widgets would draw now.
    if (widgetManager_)
        widgetManager_->MarkAllDirty();
}

void ZuvoAppBase::CaptureScreenForFade(float alpha)
{
    ReleaseFadePicture();
    // A fade alpha of 0 or less leaves no picture, so DrawFadePicture draws nothing.
    if (alpha <= 0 || !window_)
        return;
    // A frame drawn into the off-screen target is still open there; the window shows the last
    // presented frame, which the back buffer keeps.
    Graphics::EndCurrentTarget();
    auto* picture = new ZuvoImage();
    picture->Create(width_, height_);
    picture->Clear();
    KGraphic* texture = picture->GetTexture();
    if (!texture || !texture->copyBackBuffer(nullptr, false, nullptr)) {
        logMessage("Zuvo: the screen could not be captured for a fade");
        delete picture;
        return;
    }
    fadePicture_ = picture;
    // The picture is kept until the next capture or teardown, drawn by each Present at this alpha.
    fadePictureAlpha_ = alpha;
    // The off-screen target closed above is opened again for the frame's drawing.
    if (screenGraphics_ && bufferedRenderOn_)
        screenGraphics_->PrepareTarget();
}

void ZuvoAppBase::ReleaseFadePicture()
{
    delete fadePicture_;
    fadePicture_ = nullptr;
}

void ZuvoAppBase::DrawFadePicture()
{
    KGraphic* picture = fadePicture_ ? fadePicture_->GetPicture() : nullptr;
    if (!picture)
        return;
    picture->endRenderToTarget();
    picture->setTextureQuality(true);
    picture->setTextureWrap(kOffscreenWrapMode);
    // The captured frame covers the whole logical screen, above the copied off-screen frame.
    picture->blitAlphaRectFx(0, 0, static_cast<float>(width_), static_cast<float>(height_), 0, 0, 0, 1,
                             fadePictureAlpha_, false, false, 0, 0);
}

void ZuvoAppBase::CopyToClipboard(const std::u16string& text)
{
    ClipboardSetText(text, window_ ? window_->getWindowHandle() : nullptr);
}

std::u16string ZuvoAppBase::GetClipboardText() const
{
    return ClipboardGetText(window_ ? window_->getWindowHandle() : nullptr);
}

void ZuvoAppBase::TakeScreenshot()
{
    // Only a request: Present saves the back buffer after the fade and before the cursor picture,
    // so the drawn cursor is not in the shot.
    screenshotAsked_ = true;
}

void ZuvoAppBase::SaveScreenshot()
{
    screenshotAsked_ = false;
    // The per-user copy always has the same name, so each screenshot replaces the last there.
    const std::string kept = platform::PathFromWide(GetAppDataFolder()) + kScreenshotFileName;
    if (!window_ || !window_->saveBackBuffer(kept.c_str(), K_IMAGE_PNG, 0, 0)) {
        logMessage("Zuvo: the screenshot could not be saved to %s", kept.c_str());
        return;
    }
    // The desktop is the player's: a picture of theirs is never replaced.
    const std::string shown =
        platform::CopyIntoUserFolder(kept, platform::PathFromWide(GetDesktopFolder()), kScreenshotFileName);
    if (shown.empty())
        logMessage("Zuvo: the screenshot %s could not be copied to the desktop", kept.c_str());
    else
        logMessage("Zuvo: screenshot saved to %s", shown.c_str());
}

namespace {

void RunLoadingThread(void* app, void*)
{
    static_cast<ZuvoAppBase*>(app)->LoadingThreadProc();
}

} // namespace

void ZuvoAppBase::StartLoadingThread()
{
    // Only one loading thread runs; a second start while it exists does nothing.
    if (loadingThread_)
        return;
    loadingStepsDone_ = 0;
    loadingStepsTotal_ = 0;
    loadingThreadFinished_ = false;
    loadingThread_ = std::make_unique<KSysThread>(&RunLoadingThread, this);
}

void ZuvoAppBase::SetLoadingProgress(int stepsDone, int stepsTotal)
{
    // Example: 3 steps of 12 give a progress of 0.25.
    loadingStepsTotal_ = stepsTotal;
    loadingStepsDone_ = stepsDone;
}

float ZuvoAppBase::GetLoadingProgress() const
{
    // A finished thread reports 1 whatever steps were last set.
    if (loadingThreadFinished_ || (loadingThread_ && loadingThread_->isDone()))
        return 1.0f;
    const int total = loadingStepsTotal_;
    // Without a step total the progress is 0.
    if (total <= 0)
        return 0.0f;
    return std::clamp(static_cast<float>(loadingStepsDone_) / static_cast<float>(total), 0.0f, 1.0f);
}

void ZuvoAppBase::WaitForLoadingThread()
{
    if (!loadingThread_)
        return;
    loadingThread_.reset();
    // From here on GetLoadingProgress reports 1 even though the thread object is gone.
    loadingThreadFinished_ = true;
}

void ZuvoAppBase::OpenLog()
{
    // Nothing is opened unless logging is on.
    if (loggingOn_)
        openLogFile(GetAppDataFolder() + kLogFileName, NarrowString(title_).c_str(), NarrowString(version_).c_str());
}

void ZuvoAppBase::KeepUnreadableUserFolderUnchanged()
{
    const std::u16string folder = GetAppDataFolder();
    if (folder.empty())
        return;
    // The user folder is checked first, then every player folder; the first refusal freezes the
    // whole user folder, is reported and ends the check.
    std::vector<std::u16string> looked{folder};
    for (const std::u16string& below : Profile::PlayerFolders())
        looked.push_back(below);
    const std::string kept = platform::PathFromWide(RemoveTrailingSlashW(folder));
    for (const std::u16string& each : looked) {
        const std::string path = platform::PathFromWide(RemoveTrailingSlashW(each));
        if (const int error = platform::FolderReadRefusal(path)) {
            platform::KeepFolderUnchanged(kept);
            saveFailureNotice_.TellUnreadableFolder(path, kept, error);
            return;
        }
    }
}

void ZuvoAppBase::RemoveUnfinishedWrites()
{
    // This is the only instance, and nothing has been written yet: every temporary file in the
    // per-user folder is what a write killed before its commit left behind.
    std::u16string folder = GetAppDataFolder();
    if (folder.empty())
        return;
    if (int removed = platform::RemoveLeftoverTemporaryFiles(platform::PathFromWide(folder)))
        logMessage("System: removed %d temporary files of unfinished writes", removed);
}

KWindow* ZuvoAppBase::CreateWindowObject(int kind)
{
    // A back end the system does not offer is passed over before it logs its attempt: a player's log
    // tells of the renderer the game runs on, not of device libraries the system never had.
    if (!isRendererOffered(kind))
        return nullptr;
    return createKWindow(kind);
}

std::u16string ZuvoAppBase::ProgramFolder() const
{
    return KMiscTools::getProgramFolderW();
}

void ZuvoAppBase::InstallCrashHandling()
{
    InstallCrashReporter();
}

double ZuvoAppBase::ProcessorMillisecondsUsed() const
{
    return platform::ProcessorMillisecondsUsed();
}

std::u16string ZuvoAppBase::UserSettingsPath()
{
    return GetAppDataFolder() + kUserSettingsFileName;
}

bool ZuvoAppBase::ReadSettings()
{
    if (!settings_)
        settings_ = std::make_unique<ZuvoProperties>();
    ZuvoPropertiesParser(settings_.get()).ParsePropertiesFile(kShippedSettingsPath);
    // The user's file is parsed after the shipped one, over the same properties.
    ZuvoPropertiesParser(settings_.get()).ParsePropertiesFile(UserSettingsPath());

    // A key that is missing leaves the member at its current value, as the read helpers write
    // nothing then.
    ReadSettingBoolean(kWindowedKey, &windowed_);
    int volume = 0;
    if (ReadSettingInteger(kMusicVolumeKey, &volume))
        sound_.SetGlobalMusicVolume(volume);
    if (ReadSettingInteger(kSfxVolumeKey, &volume))
        sound_.SetGlobalSoundVolume(volume);
    bool muted = false;
    // The stored flag stands for a mute count of 1.
    if (ReadSettingBoolean(kMutedKey, &muted) && muted && !sound_.IsMuted())
        sound_.Mute(false);
    ReadSettingBoolean(kWaitForVSyncKey, &waitForVSync_);
    ReadSettingBoolean(kBufferedRenderKey, &bufferedRenderOn_);
    return true;
}

bool ZuvoAppBase::ReadProperties()
{
    if (!properties_)
        properties_ = std::make_unique<ZuvoProperties>();
    return ZuvoPropertiesParser(properties_.get()).ParsePropertiesFile(propertiesPath_);
}

bool ZuvoAppBase::WriteSettings()
{
    if (!settings_)
        return false;
    settings_->SetBoolean(kWindowedKey, windowed_);
    settings_->SetInteger(kMusicVolumeKey, GetMusicVolume());
    // The user's choice, not the 0 that muting leaves in the sound volume: a game quit while muted
    // would otherwise come back silent after unmuting.
    settings_->SetInteger(kSfxVolumeKey, sound_.GetChosenSoundVolume());
    // Only the player's own mutes are stored: a count of 2 with 1 automatic stores true, 1 with 1
    // automatic stores false.
    settings_->SetBoolean(kMutedKey, sound_.GetMuteCount() - sound_.GetAutomaticMuteCount() > 0);
    settings_->SetBoolean(kWaitForVSyncKey, IsVSyncOn());
    settings_->SetBoolean(kBufferedRenderKey, bufferedRenderOn_);
    return ZuvoPropertiesWriter(settings_.get()).WritePropertiesFile(UserSettingsPath());
}

bool ZuvoAppBase::ReadSettingStringVector(const std::u16string& key, std::vector<std::u16string>* value) const
{
    if (!settings_ || !value || !settings_->HasStringVector(key))
        return false;
    *value = settings_->GetStringVector(key);
    return true;
}

bool ZuvoAppBase::ReadSettingString(const std::u16string& key, std::u16string* value) const
{
    if (!settings_ || !value || !settings_->HasString(key))
        return false;
    *value = settings_->GetString(key, u"");
    return true;
}

bool ZuvoAppBase::ReadSettingInteger(const std::u16string& key, int* value) const
{
    if (!settings_ || !value || !settings_->HasInteger(key))
        return false;
    *value = settings_->GetInteger(key, 0);
    return true;
}

bool ZuvoAppBase::ReadSettingBoolean(const std::u16string& key, bool* value) const
{
    if (!settings_ || !value || !settings_->HasBoolean(key))
        return false;
    *value = settings_->GetBoolean(key, false);
    return true;
}

bool ZuvoAppBase::WriteSettingString(const std::u16string& key, const std::u16string& value, bool saveNow)
{
    if (!settings_)
        return false;
    settings_->SetString(key, value);
    // Without saveNow the value waits for WriteSettings (on losing focus or at shutdown).
    SaveSettingsIfAsked(saveNow);
    return true;
}

bool ZuvoAppBase::WriteSettingInteger(const std::u16string& key, int value, bool saveNow)
{
    if (!settings_)
        return false;
    settings_->SetInteger(key, value);
    SaveSettingsIfAsked(saveNow);
    return true;
}

bool ZuvoAppBase::WriteSettingBoolean(const std::u16string& key, bool value, bool saveNow)
{
    if (!settings_)
        return false;
    settings_->SetBoolean(key, value);
    SaveSettingsIfAsked(saveNow);
    return true;
}

void ZuvoAppBase::SaveSettingsIfAsked(bool saveNow)
{
    if (saveNow)
        ZuvoPropertiesWriter(settings_.get()).WritePropertiesFile(UserSettingsPath());
}

void ZuvoAppBase::LeaveFullScreen()
{
    if (window_)
        window_->leaveFullScreen();
}

void ZuvoAppBase::MessageBox(const std::u16string& caption, const std::u16string& text)
{
    if (!window_)
        return;
    LeaveFullScreen();
    KMiscTools::messageBox(NarrowString(caption).c_str(), NarrowString(text).c_str());
    AfterMessageBox();
}

int ZuvoAppBase::Start()
{
    PreLoop();
    // The loop ends on a quit, on the window quitting, or on an end request from a signal.
    while (!quitting_ && window_ && !window_->isQuitting() && !platform::EndRequested())
        ProcessFrame();
    return Shutdown();
}

void ZuvoAppBase::SaveBeforeAbruptEnd()
{
    // Save failures from here are told as at the end of the game, not in a box.
    saveFailureNotice_.GameEnds();
    SaveProgress();
    WriteSettings();
}

void ZuvoAppBase::PreLoop()
{
    // After a failed start-up nothing runs.
    if (quitting_)
        return;
    InstallCrashHandling();
    running_ = true;
    // A zero frame clock makes the first frame measure no time.
    lastFrameClock_ = 0;
    bankedTime_ = 0;
    if (startLoadingThread_)
        StartLoadingThread();
}

uint32_t ZuvoAppBase::GetTime()
{
    const uint32_t reading = RawMilliseconds();
    // The first reading only anchors the raw clock; the returned clock does not move.
    if (lastRawReading_ == 0) {
        lastRawReading_ = reading;
        return clockValue_;
    }
    // The unsigned difference read as signed gives a small positive step across the 32-bit wrap
    // and a negative one when the clock went back.
    const auto step = static_cast<int32_t>(reading - lastRawReading_);
    if (step < 0) {
        // The system clock went back: count one ordinary step.
        clockValue_ += std::min(averageStep_, kMaxClockStepMs);
    } else if (step > static_cast<int32_t>(kMaxClockStepMs)) {
        // A stall longer than kMaxClockStepMs advances the clock by that much only.
        clockValue_ += kMaxClockStepMs;
    } else if (step > 0) {
        // A running average: 10 samples averaging 16 and a step of 27 give (160 + 27) / 11 = 17 in
        // integer division.
        averageStep_ = (averageStep_ * stepSamples_ + static_cast<uint32_t>(step)) / (stepSamples_ + 1);
        // Past 5000 samples the weight drops back to 1000, so the average keeps following changes.
        if (++stepSamples_ > 5000)
            stepSamples_ = 1000;
        // A step of 0 changes neither the average nor the clock.
        clockValue_ += static_cast<uint32_t>(step);
    }
    lastRawReading_ = reading;
    return clockValue_;
}

void ZuvoAppBase::ProcessFrame()
{
    RunFrame(true);
}

void ZuvoAppBase::UpdateFrame()
{
    RunFrame(false);
}

void ZuvoAppBase::RunFrame(bool draw)
{
    double now = GetTime();
    if (lastFrameClock_ != 0) {
        frameTime_ = std::min(now - lastFrameClock_, kMaxFrameTimeMs);
        // A limit of 0 or less sets no minimum frame time.
        const float minimum = frameRateLimit_ > 0 ? static_cast<float>(1000 / frameRateLimit_) : 0.0f;
        if (minimum > frameTime_) {
            const float remaining = minimum - static_cast<float>(frameTime_);
            const uint32_t before = GetTime();
            const uint32_t waitStart = RawMilliseconds();
            // The wait sleeps: a loop that only read the clock would keep a core busy for nothing.
            for (;;) {
                const auto waited = static_cast<int32_t>(RawMilliseconds() - waitStart);
                // A negative wait (the raw clock wrapped or went back) ends the wait at once.
                if (waited < 0 || waited >= static_cast<int32_t>(remaining))
                    break;
                platform::CurrentClock().sleep(static_cast<uint32_t>(static_cast<int32_t>(remaining) - waited));
            }
            // The wait is added as the smoothed clock measured it, so frame time and the next
            // frame's start agree.
            const uint32_t waitedMs = GetTime() - before;
            frameTime_ += waitedMs;
            now += waitedMs;
        }
        if (speedPercentage_ != 100)
            frameTime_ = frameTime_ * speedPercentage_ / 100;
        bankedTime_ += frameTime_;
    }
    lastFrameClock_ = now;
    // frameDepth_ is above 0 while the frame runs, so FlushDeferredDeletes deletes nothing until
    // the frame is over.
    ++frameDepth_;
    if (window_)
        window_->processMessages();
    ProcessEvents();
    if (widgetManager_) {
        const int mouseX = KInput::getMouseX();
        const int mouseY = KInput::getMouseY();
        // A pointer outside the logical screen counts as leaving the game area on every such
        // frame.
        if (mouseX < 0 || mouseX >= width_ || mouseY < 0 || mouseY >= height_) {
            widgetManager_->NoteInput();
            widgetManager_->MouseExit();
        }
    }
    // Whole fixed steps run while the bank exceeds one step; a bank of exactly one step waits for
    // the next frame.
    while (bankedTime_ > kFixedStepMs) {
        bankedTime_ -= kFixedStepMs;
        Update();
    }
    // The frame time in ms times 0.1: a 16 ms frame passes 1.6, which UpdateFade turns into 0.016
    // seconds.
    UpdateF(static_cast<float>(static_cast<float>(frameTime_) * 0.1));
    const uint32_t drawnAt = RawMilliseconds();
    // UpdateFrame never draws; ProcessFrame draws when the idle pacing allows.
    const bool drawn = draw && PresentsAt(drawnAt);
    if (drawn) {
        // A software renderer's threads draw while the present waits for them, so this counts them.
        const double processorBefore = ProcessorMillisecondsUsed();
        Draw(screenGraphics_);
        Present();
        idlePacing_.notePresented(drawnAt, ProcessorMillisecondsUsed() - processorBefore);
    } else if (!quitting_ && widgetManager_) {
        // An undrawn frame still runs the preparation pass, leaving the dirty marks for the next
        // drawn frame.
        widgetManager_->PrepareScreen();
    }
    // A frame the idle pacing left undrawn keeps the display's pace all the same, so that input is
    // still read at every refresh.
    if (draw)
        presentPacer_.endFrame(RawMilliseconds());
    --frameDepth_;
    // With the frame over, the queued widgets are deleted before unused resources are let go.
    FlushDeferredDeletes();
    ReleaseUnusedResources();
}

bool ZuvoAppBase::PresentsAt(uint32_t nowMs) const
{
    // Without the pacer nothing would hold back a loop that skips its flips.
    if (presentPacer_.maxFrameRate() <= 0 || !RenderShortcutOn(RenderShortcut::IdlePacing))
        return true;
    return idlePacing_.presents(nowMs, KVideo::anyPlaying());
}

void ZuvoAppBase::Update()
{
    // The loading thread's end is handled once, in a fixed step on this thread, since
    // WaitForLoadingThread clears loadingThread_.
    if (loadingThread_ && loadingThread_->isDone()) {
        WaitForLoadingThread();
        LoadingThreadDone();
    }
    // Sounds paused while the window was in the background come back once it is in front again.
    if (IsActive())
        KSound::resumeAll();
    if (soundManager_)
        soundManager_->Update();
    if (musicManager_)
        musicManager_->Update();
    if (widgetManager_)
        widgetManager_->UpdateAll();
}

void ZuvoAppBase::UpdateF(float frame)
{
    UpdateFade(frame);
    if (widgetManager_)
        widgetManager_->UpdateAllF(frame);
}

void ZuvoAppBase::Draw(Graphics* g)
{
    // Each frame starts from the plain world view.
    if (window_)
        window_->setWorldView(0, 0, 0, 1, false);
    WidgetDrawContext* context = widgetManager_ ? widgetManager_->GetDrawContext() : nullptr;
    if (context)
        context->PrepareTarget(g);
    // Once quitting, the target is still prepared but no widget draws.
    if (!quitting_ && widgetManager_)
        widgetManager_->DrawScreen(g);
}

void ZuvoAppBase::Present()
{
    // A render target left open by the frame's last drawing is closed here, not by the flip, so
    // that the drawing context's current target never names a target the back end already ended.
    Graphics::EndCurrentTarget();
    // With buffered rendering the frame was drawn off screen and is copied to the back buffer here
    // at the logical size.
    KGraphic* offscreen = bufferedRenderOn_ && offscreenImage_ ? offscreenImage_->GetPicture() : nullptr;
    if (offscreen) {
        offscreen->endRenderToTarget();
        offscreen->setTextureQuality(true);
        offscreen->setTextureWrap(kOffscreenWrapMode);
        offscreen->blitRect(0, 0, static_cast<float>(width_), static_cast<float>(height_), 0, 0, false, false);
    }
    // Layers go onto the back buffer in order: the off-screen frame, the fade picture, then the
    // cursor picture, before the flip.
    DrawFadePicture();
    if (screenshotAsked_)
        SaveScreenshot();
    DrawCursorPicture();
    if (window_)
        window_->flipBackBuffer(true);
    // The off-screen target is opened again for the next frame.
    if (offscreen && screenGraphics_)
        screenGraphics_->PrepareTarget();
}

void ZuvoAppBase::DrawCursorPicture()
{
    // Nothing is drawn with the pointer outside the window, no cursor, or custom cursors off.
    if (!window_ || !window_->isPointerInside() || cursorKind_ == kCursorNone || !customCursorsOn_)
        return;
    ZuvoImage* picture = cursorImages_[static_cast<size_t>(cursorKind_)];
    KGraphic* texture = picture ? picture->GetTexture() : nullptr;
    if (!texture)
        return;
    const float width = texture->getWidth();
    const float height = texture->getHeight();
    // The picture is centred on the pointer, one pixel up and left, as the system cursor's hot spot.
    const int x = static_cast<int>(static_cast<float>(KInput::getMouseX()) - 1.0f - width * 0.5f);
    const int y = static_cast<int>(static_cast<float>(KInput::getMouseY()) - 1.0f - height * 0.5f);
    texture->blitAlphaRect(0, 0, width, height, x, y, false, false);
}

void ZuvoAppBase::ReleaseUnusedResources()
{
    // Fonts first: a font let go now lets go of its page images, which then go in the same frame.
    if (fontManager_)
        fontManager_->ReleaseUnused(false);
    if (imageManager_)
        imageManager_->ReleaseUnused(false);
}

void ZuvoAppBase::DeferDelete(WidgetContainer* object)
{
    // An object already queued is not added again, so it is deleted once.
    if (std::find(deferredDeletions_.begin(), deferredDeletions_.end(), object) == deferredDeletions_.end())
        deferredDeletions_.push_back(object);
}

void ZuvoAppBase::FlushDeferredDeletes()
{
    // Inside a frame nothing is deleted; RunFrame flushes after the frame ends.
    if (frameDepth_ != 0)
        return;
    // By index: a destructor may queue more objects, which go in the same pass.
    for (size_t i = 0; i < deferredDeletions_.size(); ++i) {
        WidgetContainer* object = deferredDeletions_[i];
        // The slot is emptied before the delete, so the vector never holds the deleted pointer
        // while the destructor runs.
        deferredDeletions_[i] = nullptr;
        delete object;
    }
    deferredDeletions_.clear();
}

int ZuvoAppBase::Shutdown()
{
    // The player, the window system or a signal asked for the end: a save that fails from here is
    // told on standard error and in the log, not in a box that would hold the end (a logout, a
    // shutdown) until someone clicks it.
    saveFailureNotice_.GameEnds();
    FlushDeferredDeletes();
    running_ = false;
    WaitForLoadingThread();
    char line[64];
    // Example: a clock of 90500 ms logs 90.5 seconds.
    std::snprintf(line, sizeof line, "Seconds       = %g\r\n", GetTime() / 1000.0);
    logMessage("%s", line);
    OnShutdown();
    // Widgets queued by OnShutdown are deleted before the managers go.
    FlushDeferredDeletes();
    delete resourceManager_;
    resourceManager_ = nullptr;
    // Every font and image goes, referenced or not; the resource manager has let go of its handles by
    // now. The fonts hold page images, so they go first.
    delete fontManager_;
    fontManager_ = nullptr;
    delete imageManager_;
    imageManager_ = nullptr;
    DestroySoundManagers();
    // The settings are written after the sound managers are gone; the values come from sound_ and
    // the members.
    WriteSettings();
    properties_.reset();
    settings_.reset();
    if (!window_)
        return 0;
    window_->terminate();
    // Returns 0 with or without a window.
    return 0;
}

namespace {

// Where a fade stands: below 0 not yet begun, 1 or more finished. A fade without duration is over
// as soon as it has begun.
float FadeProgress(float elapsed, float duration)
{
    // Example: 0.5 s of a 2 s fade gives 0.25.
    if (duration > 0)
        return elapsed / duration;
    // With no duration, an elapsed -0.1 gives -1 (not begun) and 0 gives 1 (finished).
    return elapsed < 0 ? -1.0f : 1.0f;
}

} // namespace

void ZuvoAppBase::FinishFadeOut()
{
    fadeOut_.active = false;
    // A finished fade-out leaves the window black; the listener hears of it after the FadeOutDone
    // hook.
    if (window_)
        window_->setBrightness(0);
    FadeOutDone();
    if (fadeListener_)
        fadeListener_->OnFadeOutDone();
}

void ZuvoAppBase::FinishFadeIn()
{
    fadeIn_.active = false;
    if (window_)
        window_->setBrightness(1);
    FadeInDone();
    if (fadeListener_)
        fadeListener_->OnFadeInDone();
}

void ZuvoAppBase::UpdateFade(float frame)
{
    // Example: a frame of 1.6 adds 0.016 seconds.
    const float step = frame * 0.01f;
    if (fadeOut_.active) {
        const float t = FadeProgress(fadeOut_.elapsed, fadeOut_.duration);
        // Before a fade-out begins the window stays fully bright.
        if (t < 0) {
            if (window_)
                window_->setBrightness(1);
        } else if (t >= 1) {
            FinishFadeOut();
        } else if (window_) {
            window_->setBrightness(1 - t);
        }
        // The time advances after the check, so a fade finishes on the step after its progress
        // reaches 1.
        fadeOut_.elapsed += step;
    } else if (fadeIn_.active) {
        const float t = FadeProgress(fadeIn_.elapsed, fadeIn_.duration);
        if (t < 0) {
            if (window_)
                window_->setBrightness(0);
        } else if (t >= 1) {
            FinishFadeIn();
        } else if (window_) {
            window_->setBrightness(t);
        }
        fadeIn_.elapsed += step;
    }
}

void ZuvoAppBase::StartFadeOut(float seconds, ZuvoFadeListener* listener)
{
    // A running fade-in is finished first, telling its listener before the new one replaces it.
    if (fadeIn_.active)
        FinishFadeIn();
    fadeOut_.elapsed = 0;
    fadeOut_.active = true;
    fadeListener_ = listener;
    fadeOut_.duration = seconds;
}

void ZuvoAppBase::StartFadeIn(float seconds, ZuvoFadeListener* listener)
{
    if (fadeOut_.active)
        FinishFadeOut();
    // The fade-in begins a tenth of a second late.
    fadeIn_.elapsed = -0.1f;
    fadeIn_.active = true;
    fadeListener_ = listener;
    fadeIn_.duration = seconds;
}

void ZuvoAppBase::SetSaveFolderNameFromNarrow(const std::string& name)
{
    SetSaveFolderName(WidenString(name));
}

void ZuvoAppBase::SetSaveFolderName(const std::u16string& name)
{
    Zuvo::SetSaveFolderName(name);
}

std::u16string ZuvoAppBase::GetSaveFolderName() const
{
    return Zuvo::GetSaveFolderName();
}

void ZuvoAppBase::SetTitleFromNarrow(const std::string& title)
{
    SetTitle(WidenString(title));
}

void ZuvoAppBase::SetTitle(const std::u16string& title)
{
    title_ = title;
    // The title becomes the save folder name only when none has been set.
    if (Zuvo::GetSaveFolderName().empty())
        Zuvo::SetSaveFolderName(title);
}

std::u16string ZuvoAppBase::GetTitle() const
{
    return title_;
}

std::u16string ZuvoAppBase::GetVersion() const
{
    return version_;
}

void ZuvoAppBase::SetVersion(const std::u16string& version)
{
    version_ = version;
}

void ZuvoAppBase::SetSize(int width, int height)
{
    width_ = width;
    height_ = height;
}

void ZuvoAppBase::SetColorDepth(int bits)
{
    colorDepth_ = bits;
}

int ZuvoAppBase::GetWidth() const
{
    return width_;
}

int ZuvoAppBase::GetHeight() const
{
    return height_;
}

bool ZuvoAppBase::GetAspectCorrection() const
{
    return aspectCorrection_;
}

void ZuvoAppBase::SetAspectCorrection(bool enable)
{
    aspectCorrection_ = enable;
}

bool ZuvoAppBase::GetDebugOverlay() const
{
    return debugOverlay_;
}

void ZuvoAppBase::SetDebugOverlay(bool enable)
{
    debugOverlay_ = enable;
}

KWindow* ZuvoAppBase::GetWindow() const
{
    return window_.get();
}

bool ZuvoAppBase::IsActive() const
{
    return !window_ || window_->isForeground();
}

bool ZuvoAppBase::IsFocusLost() const
{
    return appInactive;
}

bool ZuvoAppBase::IsQuitting() const
{
    return quitting_;
}

void ZuvoAppBase::Quit()
{
    quitting_ = true;
}

bool ZuvoAppBase::IsVSyncOn() const
{
    return waitForVSync_;
}

void ZuvoAppBase::SetWaitForVSync(bool wait)
{
    waitForVSync_ = wait;
}

MusicManager* ZuvoAppBase::GetMusicManager() const
{
    return musicManager_.get();
}

SoundManager* ZuvoAppBase::GetSoundManager() const
{
    return soundManager_.get();
}

ImageManager* ZuvoAppBase::GetImageManager() const
{
    return imageManager_;
}

FontManager* ZuvoAppBase::GetFontManager() const
{
    return fontManager_;
}

WidgetManager* ZuvoAppBase::GetWidgetManager() const
{
    return widgetManager_.get();
}

ResourceManager* ZuvoAppBase::GetResourceManager() const
{
    return resourceManager_;
}

ZuvoProperties* ZuvoAppBase::GetSettings() const
{
    return settings_.get();
}

ZuvoProperties* ZuvoAppBase::GetProperties() const
{
    return properties_.get();
}

bool ZuvoAppBase::IsWindowed() const
{
    return windowed_;
}

bool ZuvoAppBase::IsWindowedLocked() const
{
    return windowedLocked_;
}

void ZuvoAppBase::SetWindowed(bool windowed)
{
    // The same mode or no window does nothing; windowed_ changes only when the toggle succeeds.
    if (windowed == windowed_ || !window_)
        return;
    if (window_->toggleFullScreen(!windowed))
        windowed_ = windowed;
}

void ZuvoAppBase::ToggleWindowed()
{
    // A locked mode (the window could not fit) ignores the toggle.
    if (windowedLocked_ || !window_)
        return;
    // The argument is the full-screen request: windowed now asks for full screen.
    if (window_->toggleFullScreen(windowed_))
        windowed_ = !windowed_;
}

void ZuvoAppBase::SwitchScreenMode(bool windowed)
{
    // Both routes go through the virtual SetScreenMode, so an override such as ZuvoApp's runs for
    // them too.
    SetScreenMode(windowed);
}

void ZuvoAppBase::SetScreenMode(bool windowed)
{
    SetWindowed(windowed);
}

void ZuvoAppBase::ToggleScreenMode()
{
    SetScreenMode(!windowed_);
}

void ZuvoAppBase::CreateSoundManagers()
{
    if (!musicManager_) {
        musicManager_ = std::make_unique<MusicManager>();
        ManagerCreated("MusicManager");
    }
    if (!soundManager_) {
        soundManager_ = std::make_unique<SoundManager>();
        ManagerCreated("SoundManager");
    }
    // The managers are attached to sound_ even when both existed already.
    sound_.AttachManagers(musicManager_.get(), soundManager_.get());
}

void ZuvoAppBase::DestroySoundManagers()
{
    sound_.AttachManagers(nullptr, nullptr);
    // With neither manager there is nothing to release, and the device is left alone.
    if (!soundManager_ && !musicManager_)
        return;
    if (soundManager_) {
        soundManager_->ReleaseAllSamples();
        soundManager_.reset();
    }
    if (musicManager_) {
        // Every stream id is unloaded before the manager goes.
        for (int id = 0; id < MusicManager::kStreamCount; ++id)
            musicManager_->UnloadStream(id);
        musicManager_.reset();
    }
    // The device came up with the managers and goes with them: its threads must be joined before
    // the process exits.
    KSound::releaseDevice();
}

void ZuvoAppBase::SetGlobalMusicVolume(int volume)
{
    sound_.SetGlobalMusicVolume(volume);
}

void ZuvoAppBase::SetGlobalSoundVolume(int volume)
{
    sound_.SetGlobalSoundVolume(volume);
}

int ZuvoAppBase::GetMusicVolume() const
{
    return sound_.GetMusicVolume();
}

int ZuvoAppBase::GetSoundVolume() const
{
    return sound_.GetSoundVolume();
}

bool ZuvoAppBase::IsMuted() const
{
    return sound_.IsMuted();
}

void ZuvoAppBase::Mute(bool automatic)
{
    sound_.Mute(automatic);
}

void ZuvoAppBase::Unmute(bool automatic)
{
    sound_.Unmute(automatic);
}

bool ZuvoAppBase::ToggleXYOverlay()
{
    positionOverlay_ = !positionOverlay_;
    return positionOverlay_;
}

void ZuvoAppBase::SetCursor(int kind)
{
    // An unknown kind keeps the current one, which is then applied again.
    if (IsCursorKind(kind))
        cursorKind_ = kind;
    // A custom picture for the kind hides the system cursor; DrawCursorPicture draws the picture
    // in Present.
    if (customCursorsOn_ && cursorImages_[cursorKind_]) {
        KInput::hideCursor();
        return;
    }
    KInput::showCursor();
    if (!window_)
        return;
    HCURSOR cursor = nullptr;
    if (cursorKind_ == kCursorArrow)
        cursor = platform::LoadStockCursor(platform::StockCursor::Arrow);
    else if (cursorKind_ == kCursorHand)
        cursor = platform::LoadStockCursor(platform::StockCursor::Hand);
    else if (cursorKind_ == kCursorOpenHand)
        cursor = openHandCursor_;
    else if (cursorKind_ < kCursorNone)
        cursor = platform::LoadStockCursor(kSizingAndWaitCursors[cursorKind_ - kFirstSizingAndWaitCursor]);
    window_->setCursor(cursor);
}

int ZuvoAppBase::GetCursor() const
{
    return cursorKind_;
}

void ZuvoAppBase::SetCursorImage(int kind, ZuvoImage* picture)
{
    // An unknown kind is ignored.
    if (IsCursorKind(kind))
        cursorImages_[kind] = picture;
}

void ZuvoAppBase::EnableCustomCursors(bool enable)
{
    customCursorsOn_ = enable;
    // The current kind is applied again, so the switch shows at once.
    SetCursor(cursorKind_);
}

bool ZuvoAppBase::AreCustomCursorsEnabled() const
{
    return customCursorsOn_;
}

} // namespace Zuvo
