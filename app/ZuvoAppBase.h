#pragma once
// The framework layer of the one application object: it owns the window, the managers, the event
// queue and the deferred-deletion list, and runs the fixed-step frame loop with its smoothed clock.
// Every part of the program reaches it through gApp.

#include "app/IdlePresentPacing.h"
#include "app/KWindowEvent.h"
#include "app/SaveFailureNotice.h"
#include "audio/AppSound.h"
#include "audio/SoundHost.h"
#include "platform/win32/Win32Types.h"
#include "render/KFrameTimer.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

class KSysThread;
class KWindow;

namespace Zuvo {

class FontManager;
class Graphics;
class ImageManager;
class MusicManager;
class ResourceManager;
class SoundManager;
class Widget;
class WidgetContainer;
class WidgetDrawContext;
class WidgetManager;
class ZuvoFadeListener;
class ZuvoImage;
class ZuvoProperties;

// The pointer words of the latest mouse event (kinds 1 to 3), copied before the widget manager sees
// it; the scene engine compares the pointer id with the one it recorded at a press.
struct LastMouseEvent {
    int32_t pointerWord1 = 0;
    int32_t pointerWord2 = 0;
    int32_t pointerId = 0;
    int32_t pointerWord4 = 0;
};

const LastMouseEvent& GetLastMouseEvent();
// True between the window losing and regaining the focus.
bool IsAppInactive();

// The application is the sound layer's host: the managers ask it for the window state and the
// user's music volume and tell it when a music stream has ended.
class ZuvoAppBase : public SoundHost {
public:
    // Cursor kinds of SetCursor; 3 to 10 are the system's text, "no", sizing and wait shapes.
    static constexpr int kCursorArrow = 0;
    static constexpr int kCursorHand = 1;
    static constexpr int kCursorOpenHand = 2;
    static constexpr int kCursorNone = 11;
    static constexpr int kCursorKindCount = 13;

    ZuvoAppBase();
    virtual ~ZuvoAppBase();
    ZuvoAppBase(const ZuvoAppBase&) = delete;
    ZuvoAppBase& operator=(const ZuvoAppBase&) = delete;

    // Activation and close requests act at once; input is queued for the next ProcessEvents.
    virtual void HandleWindowEvent(KWindowEvent* event);
    virtual void BeforeInit() {}
    // Takes the constructed application to the point where the frame loop can run: one instance,
    // the program folder as working folder, the log, settings and properties, a window, the
    // managers. False when the program is to end at once (another instance runs, no renderer).
    virtual bool Init();
    // Init ended the program because it could not start, not because another copy runs; the
    // reason has been told on standard error and in the log.
    bool StartupFailed() const { return startupFailed_; }
    // The program cannot go on (a resource every scene needs is missing): the reason is told on
    // standard error and in the log, and the frame loop ends after this frame.
    void QuitWithError(const std::string& reason);
    // QuitWithError was called: the program is to end with a non-zero exit code.
    bool EndedWithError() const { return endedWithError_; }
    // Runs frames until a quit is asked for or the window goes, then shuts down.
    virtual int Start();
    virtual void PreLoop();
    // One frame of the loop: the window's messages, the queued input, the fixed steps, the per-frame
    // step, the drawing and the flip, then the deferred deletions.
    virtual void ProcessFrame();
    // The same frame without the pixels and the flip, for a caller that lets game time pass and looks
    // at the screen only afterwards: what drawing changes besides pixels (screen places, movies)
    // still happens, and the window keeps the picture of the last drawn frame.
    void UpdateFrame();
    virtual int Shutdown();
    // "log.txt" in the per-user folder, while logging is on.
    virtual void OpenLog();
    virtual void AfterInit() {}
    virtual void OnShutdown() {}
    // The player's progress, as a quit saves it; the game knows where it lives.
    virtual void SaveProgress() {}
    // What a quit writes (the progress and the settings), for an end that leaves no shut-down: the
    // display server's connection is gone.
    void SaveBeforeAbruptEnd();
    virtual void CloseRequested() {}
    void OnMusicStreamEnded(int streamId) override {}
    virtual void FadeOutDone() {}
    virtual void FadeInDone() {}
    virtual void GotFocus();
    virtual void LostFocus();
    // The fixed 10 ms step.
    virtual void Update();
    // The per-frame step; frame is the frame time in units of 10 ms.
    virtual void UpdateF(float frame);
    virtual void UpdateFade(float frame);
    virtual void Draw(Graphics* g);
    // True consumes the key press before any widget sees it.
    virtual bool HandleDebugKey(int key);
    virtual void StartFadeOut(float seconds, ZuvoFadeListener* listener);
    virtual void StartFadeIn(float seconds, ZuvoFadeListener* listener);

    // The process-wide name of the per-user folder.
    virtual void SetSaveFolderNameFromNarrow(const std::string& name);
    virtual void SetSaveFolderName(const std::u16string& name);
    virtual void SetTitleFromNarrow(const std::string& title);
    // Also names the per-user folder while that name is empty.
    virtual void SetTitle(const std::u16string& title);
    virtual std::u16string GetTitle() const;
    virtual std::u16string GetSaveFolderName() const;
    virtual std::u16string GetVersion() const;
    virtual void SetVersion(const std::u16string& version);
    virtual void SetSize(int width, int height);
    virtual void SetColorDepth(int bits);
    virtual int GetWidth() const;
    virtual int GetHeight() const;
    virtual bool GetAspectCorrection() const;
    virtual void SetAspectCorrection(bool enable);
    virtual bool GetDebugOverlay() const;
    virtual void SetDebugOverlay(bool enable);
    virtual KWindow* GetWindow() const;
    // The renderer kind of the window start-up made (render/Factories.h); -1 before.
    int GetRendererKind() const { return rendererKind_; }
    // The window is in the foreground (true without a window).
    bool IsActive() const override;
    // Between the window losing and regaining the focus.
    bool IsFocusLost() const override;
    virtual bool IsQuitting() const;
    virtual void Quit();
    virtual bool IsVSyncOn() const;
    virtual void SetWaitForVSync(bool wait);
    // The smoothed millisecond clock.
    virtual uint32_t GetTime();

    MusicManager* GetMusicManager() const override;
    SoundManager* GetSoundManager() const override;
    virtual ImageManager* GetImageManager() const;
    virtual FontManager* GetFontManager() const;
    virtual WidgetManager* GetWidgetManager() const;
    virtual ResourceManager* GetResourceManager() const;
    virtual ZuvoProperties* GetSettings() const;
    virtual ZuvoProperties* GetProperties() const;

    // Deletes the object at the end of the current frame (or at once between frames at the next
    // flush); queuing the same object twice deletes it once.
    virtual void DeferDelete(WidgetContainer* object);

    // Runs LoadingThreadProc on a thread of its own (nothing while one runs). The first fixed step
    // after it returned joins it and runs LoadingThreadDone on the main thread.
    virtual void StartLoadingThread();
    // The share of the loading done, 0 to 1, from the counts the loading thread reports; 1 once the
    // thread has returned.
    virtual float GetLoadingProgress() const;
    // Waits for the loading thread, when there is one, without running LoadingThreadDone.
    virtual void WaitForLoadingThread();
    virtual void LoadingThreadProc() {}
    virtual void LoadingThreadDone() {}
    bool IsLoadingThreadRunning() const { return loadingThread_ != nullptr; }

    // The desktop clipboard's text, through the game window.
    virtual void CopyToClipboard(const std::u16string& text);
    virtual std::u16string GetClipboardText() const;
    // The next presented frame is saved as a PNG picture: as "screenshot.png" in the per-user folder
    // and, never over a file of the player's, on the desktop.
    virtual void TakeScreenshot();

    virtual bool IsWindowed() const;
    virtual bool IsWindowedLocked() const;
    virtual void SetWindowed(bool windowed);
    virtual void ToggleWindowed();
    virtual void SwitchScreenMode(bool windowed);
    virtual void SetScreenMode(bool windowed);
    virtual void ToggleScreenMode();
    // The frame is drawn into an off-screen render target of the logical size and copied to the
    // window when presented; on a window that cannot make the target the frame stays direct.
    virtual void EnableBufferedRender();
    virtual void DisableBufferedRender();
    bool IsBufferedRender() const { return bufferedRenderOn_; }
    // Keeps what the screen shows now as the fade picture, which every presented frame then shows
    // over itself with that alpha, for a cross-fade from this screen to the next. An alpha of 0 or
    // less lets the picture go.
    virtual void CaptureScreenForFade(float alpha);
    bool HasFadePicture() const { return fadePicture_ != nullptr; }

    // Start-up makes the music manager and then the sound manager (the first one brings the sound
    // device up); shut-down releases every sample, unloads all 256 streams and then takes the sound
    // device down with its streaming thread.
    void CreateSoundManagers();
    void DestroySoundManagers();

    // Volumes 0..100. While muted the engine's scales are 0 and the stored effect volume reads 0;
    // the music volume keeps the user's choice. Mutes nest.
    virtual void SetGlobalMusicVolume(int volume);
    virtual void SetGlobalSoundVolume(int volume);
    int GetMusicVolume() const override;
    virtual int GetSoundVolume() const;
    virtual bool IsMuted() const;
    virtual void Mute(bool automatic);
    virtual void Unmute(bool automatic);

    // Flips the position overlay and gives its new state.
    virtual bool ToggleXYOverlay();
    // Kinds 0..12 (others keep the current kind). With custom cursors on and a picture for the kind
    // the system cursor is hidden in favour of the picture; otherwise the system cursor of the kind
    // is shown (none for 11 and 12).
    virtual void SetCursor(int kind);
    virtual int GetCursor() const;
    // The picture is not owned; the resource manager keeps it alive.
    virtual void SetCursorImage(int kind, ZuvoImage* picture);
    virtual void EnableCustomCursors(bool enable);
    virtual bool AreCustomCursorsEnabled() const;

    // The settings store: each read is false, with the output untouched, when the store is missing,
    // the output is null or the store holds no value of that type under the key. Each write stores
    // the value and, with saveNow, writes the whole store to the per-user "settings.xml" at once;
    // false only without a store.
    virtual bool ReadSettingStringVector(const std::u16string& key, std::vector<std::u16string>* value) const;
    virtual bool ReadSettingString(const std::u16string& key, std::u16string* value) const;
    virtual bool ReadSettingInteger(const std::u16string& key, int* value) const;
    virtual bool ReadSettingBoolean(const std::u16string& key, bool* value) const;
    virtual bool WriteSettingString(const std::u16string& key, const std::u16string& value, bool saveNow);
    virtual bool WriteSettingInteger(const std::u16string& key, int value, bool saveNow);
    virtual bool WriteSettingBoolean(const std::u16string& key, bool value, bool saveNow);
    // Parses the properties file into the properties store (made when missing).
    virtual bool ReadProperties();
    // Stores the window mode, volumes, mute state, vertical sync and buffered render in the settings
    // and writes the whole store to the per-user "settings.xml"; false without a store or when the
    // file could not be written.
    virtual bool WriteSettings();
    // Reads the shipped defaults and then the player's settings into the store (made when missing)
    // and applies the framework's six keys.
    virtual bool ReadSettings();

    // The window leaves full screen until its next flip, so that a message box can be seen.
    virtual void LeaveFullScreen();
    virtual void AfterMessageBox() {}
    // Nothing without a window.
    virtual void MessageBox(const std::u16string& caption, const std::u16string& text);

    // Hands every queued event to the widget manager in arrival order; false when none was queued.
    virtual bool ProcessEvents();
    virtual void FlushDeferredDeletes();
    virtual void Present();
    // The custom cursor's picture over the frame, while the pointer is inside the window.
    void DrawCursorPicture();

    // Installed on the window by start-up.
    static bool EventCallback(KWindowEvent* event);
    static bool MessageHook(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    // Limits of the game clock and the frame steps.
    static constexpr uint32_t kMaxClockStepMs = 250;
    static constexpr double kMaxFrameTimeMs = 100.0;
    static constexpr double kFixedStepMs = 10.0;
    // Appended to the title to name the running instance.
    static constexpr char kInstanceNameSuffix[] = "88d106b0-1fc6-11df";

protected:
    // The window object of a renderer kind (only constructed); null when the kind has no back end.
    virtual KWindow* CreateWindowObject(int kind);
    // The folder of the program, which start-up makes the working folder.
    virtual std::u16string ProgramFolder() const;
    // Routes fatal signals to the crash report; the frame loop starts with it.
    virtual void InstallCrashHandling();
    // The processor time the process has used so far, in ms, which paces a game left alone.
    virtual double ProcessorMillisecondsUsed() const;
    // Told by start-up after it made each manager, by class name ("ResourceManager", "ImageManager",
    // "FontManager", "MusicManager", "SoundManager", "Graphics", "WidgetManager"), for tests of the
    // order the managers depend on.
    virtual void ManagerCreated(const char* name) {}
    // The per-user "settings.xml".
    static std::u16string UserSettingsPath();
    // The off-screen image the frame is drawn into while buffered render is on: a render target of
    // the logical size. Buffered render goes off when it cannot be made.
    void MakeOffscreenImage();
    void DeleteOffscreenImage();
    // The loading thread reports how far it is; GetLoadingProgress reads the counts on any thread.
    void SetLoadingProgress(int stepsDone, int stepsTotal);
    // Saves the back buffer as the screenshot asked for, before the frame is shown.
    void SaveScreenshot();
    void DrawFadePicture();
    void ReleaseFadePicture();
    // A per-user folder whose players cannot be read (it or a folder of the profiles cannot be
    // listed or entered) is no fresh one: nothing in it is changed for the rest of the run, and the
    // player is told once. Start-up runs it before it changes anything there.
    void KeepUnreadableUserFolderUnchanged();
    // Removes from the per-user folder the temporary files of writes that a crash or a kill cut
    // short; start-up runs it before it writes anything.
    void RemoveUnfinishedWrites();
    // Writes the settings store to the per-user file when saveNow is set.
    void SaveSettingsIfAsked(bool saveNow);
    // Tells the player on standard error, and the log, why the program cannot start.
    void ReportStartupFailure(const std::string& reason);
    // "<title> <what>: <reason>." on standard error and in the log.
    void TellFailure(const char* what, const std::string& reason) const;

    // Runs at the end of every frame, after the deferred deletions: the image and font caches drop
    // what nothing references any more.
    virtual void ReleaseUnusedResources();
    // A running fade ends as if it had completed.
    void FinishFadeOut();
    void FinishFadeIn();
    void DispatchEvent(const KWindowEvent& event);
    // A frame of the loop, drawn or not.
    void RunFrame(bool draw);
    // Whether a frame the loop would draw is drawn and presented at nowMs.
    bool PresentsAt(uint32_t nowMs) const;
    // The top-level widgets as they are now, so that handlers may add or remove some meanwhile.
    std::vector<Widget*> TopLevelWidgets() const;

    struct WindowFade {
        float elapsed = 0;
        float duration = 0;
        bool active = false;
    };

    int frameRateLimit_ = 500;
    // Without vertical sync nothing else holds the loop back: a still menu would otherwise be drawn
    // as often as the machine can, keeping a core or more busy for pictures nobody sees. Init sets
    // its rate to the display's refresh rate when the game does not wait for the vertical sync and
    // paceToDisplay_ is on; the pacer sleeps, it does not spin.
    KFrameTimer presentPacer_;
    bool paceToDisplay_ = true;
    // While the pacer sets the loop's rate, a game left alone presents only some of its frames.
    IdlePresentPacing idlePacing_;
    // A save of the player's files that fails is told once a run.
    SaveFailureNotice saveFailureNotice_;
    bool loggingOn_ = true;
    std::unique_ptr<KWindow> window_;
    bool aspectCorrection_ = true;
    bool windowed_ = true;
    bool windowedLocked_ = false;
    bool bufferedRenderOn_ = false;
    bool renderTargetMade_ = false;
    uint32_t clockValue_ = 0;
    uint32_t lastRawReading_ = 0;
    uint32_t averageStep_ = 0;
    uint32_t stepSamples_ = 0;
    std::vector<WidgetContainer*> deferredDeletions_;
    int frameDepth_ = 0;
    int speedPercentage_ = 100;
    double frameTime_ = 0;
    double lastFrameClock_ = 0;
    double bankedTime_ = 0;
    bool waitForVSync_ = true;
    bool debugOverlay_ = false;
    bool positionOverlay_ = false;
    int rendererKind_ = -1;
    // Owned; made by start-up. The classes come with their subsystems.
    ResourceManager* resourceManager_ = nullptr;
    std::unique_ptr<SoundManager> soundManager_;
    std::unique_ptr<MusicManager> musicManager_;
    ImageManager* imageManager_ = nullptr;
    FontManager* fontManager_ = nullptr;
    std::unique_ptr<WidgetManager> widgetManager_;
    // How the widget tree moves and clips the screen context for each widget it draws.
    std::unique_ptr<WidgetDrawContext> drawContext_;
    std::unique_ptr<ZuvoProperties> properties_;
    std::unique_ptr<ZuvoProperties> settings_;
    std::u16string version_;
    // The volumes with muting, the music table, the music fade and the replay of ended music.
    AppSound sound_{nullptr, nullptr};
    std::u16string companyName_;
    std::u16string title_;
    int width_ = 800;
    int height_ = 600;
    int colorDepth_ = 32;
    uint8_t alphaTestReference_ = 2;
    bool quitting_ = false;
    bool running_ = false;
    bool startupFailed_ = false;
    bool endedWithError_ = false;
    std::u16string propertiesPath_;
    int cursorKind_ = kCursorArrow;
    std::array<ZuvoImage*, kCursorKindCount> cursorImages_{};
    bool customCursorsOn_ = false;
    // Made by start-up; the cursor of kind 2.
    HCURSOR openHandCursor_ = nullptr;
    Graphics* screenGraphics_ = nullptr;
    // Owned; made by start-up while buffered render is on.
    ZuvoImage* offscreenImage_ = nullptr;
    // Owned; made by CaptureScreenForFade.
    ZuvoImage* fadePicture_ = nullptr;
    float fadePictureAlpha_ = 0.5f;
    bool screenshotAsked_ = false;
    // PreLoop starts the loading thread when set.
    bool startLoadingThread_ = false;
    std::unique_ptr<KSysThread> loadingThread_;
    std::atomic<int> loadingStepsDone_{0};
    std::atomic<int> loadingStepsTotal_{0};
    // The last loading thread has returned and was joined.
    bool loadingThreadFinished_ = false;
    std::deque<KWindowEvent> eventQueue_;
    WindowFade fadeOut_;
    WindowFade fadeIn_;
    ZuvoFadeListener* fadeListener_ = nullptr;
};

// The one application object; set by its constructor, cleared by its destructor.
extern ZuvoAppBase* gApp;

} // namespace Zuvo
