#pragma once
// What every window back end shares beside its graphics device: the state of the window and of
// the logical screen on the display, the window class, the aspect rule and cursor confinement, the
// window procedure that turns messages into engine events, the message pump, the wait of an
// inactive window, and the operations that only read or set that state.

#include "render/KFrameTimer.h"
#include "render/KWindow.h"

#include <string>

class KWindowCommon : public KWindow {
public:
    void setAspectCorrection(bool enable) override;
    int getDesktopWidth() override;
    int getDesktopHeight() override;
    int getDesktopRefreshRate() override;
    bool canFitWindow(int width, int height) override;
    void setTitle(const char* title) override;
    void setBrightness(float brightness) override;
    void reservedA(uint32_t) override {}
    void reservedB(uint32_t) override {}
    bool isQuitting() override;
    void setQuitting(bool quitting) override;
    void terminate() override;
    bool isForeground() override;
    HWND getWindowHandle() override;
    bool isWidescreenDesktop() override;
    void minimize() override;
    int getWidth() override;
    int getHeight() override;
    int getViewWidth() override;
    int getViewHeight() override;
    int getDepth() override;
    char* getAdapterName(char* buffer, int length) override;
    bool supportsNonSquareTextures() override;
    void reservedC(uint32_t) override {}
    void resetFrameTiming() override;
    double getFrameTime() override;
    void processMessages() override;
    void setMessageHook(KWindowMessageHook hook) override;
    void setEventCallback(KWindowEventCallback callback) override;
    void setSoftwareCursor(bool enable) override;
    bool isPointerInside() override;
    void setCursor(HCURSOR cursor) override;
    bool enumerateDisplayModes(KDisplayModeCallback callback) override;
    bool isStoredPointerMode() override;
    void setStoredPointerMode(bool enable) override;
    void leaveFullScreen() override;
    float getScale() override;

    bool isFullScreen() const { return fullScreen_; }
    bool isAspectCorrected() const { return corrected_; }
    bool isRenderingToTarget() const { return renderingToTarget_; }
    int getAreaX() const { return areaX_; }
    int getAreaY() const { return areaY_; }
    int getDisplayWidth() const { return displayWidth_; }
    int getDisplayHeight() const { return displayHeight_; }

    // The window procedure every back end registers with its window class.
    static LRESULT windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

protected:
    static constexpr WORD kToggleCommand = 1024;
    // How often the inactive wait looks for a request to come forward.
    static constexpr DWORD kRaiseRequestPollMs = 50;

    explicit KWindowCommon(bool depthBufferWanted) : depthBufferWanted_(depthBufferWanted) {}

    // Each title byte becomes one UTF-16 unit, at most 255 of them.
    static std::u16string widenTitle(const char* title);
    // The class the single-instance check named, else the default one.
    static std::u16string preparedClassName();
    // The windowed style of a game window, without WS_VISIBLE.
    static DWORD windowedStyle();

    // Registers the window class (replacing one of the same name) with the program's icon and no
    // cursor, and loads the arrow cursor.
    bool registerWindowClass(const std::u16string& name);
    void unregisterWindowClass();
    // The accelerator table of the game window: Alt+Enter sends the toggle command.
    void createAccelerators();
    // Creates the game window of the registered class, centred on the desktop with the display
    // size as its client area, with the accelerator table and the title; false when the window
    // could not be made.
    bool createWindow(DWORD style, const char* title);
    // Lets the window procedure find this window through the window's user data.
    void attachToWindow();
    // Places the game on the desktop: the game area, scale and flags, and in a corrected full
    // screen the display size. logPrefix begins the rule's log lines.
    void applyAspectRule(const char* logPrefix, bool narrowNeedsWideDesktop);
    // In full screen, confines the cursor as the area asks and sets the mouse transform; true when
    // the transform changed.
    bool confineCursor();
    void releaseCursorConfinement();
    static void showSystemCursor();
    static void hideSystemCursor();
    // The pointer lies over the window's client area, not over its frame.
    bool isPointerOverClient();
    // Dispatches messages until the window is in the foreground again or the process is asked to
    // end, unless a deactivation in windowed mode asked to skip one wait.
    void waitWhileInactive();
    // A later start of the game ends at once and asks the running one to come forward: the window
    // is restored when minimised and brought to the foreground, as the later start itself does on
    // the system the engine was written for. Polled by the message pump and the inactive wait.
    void comeForwardWhenAsked();

    // The black strips along the game's right and bottom edges of a corrected screen, in drawing
    // coordinates: fill(x1, y1, x2, y2) for each.
    template <class Fill>
    void fillEdgeStrips(Fill fill) const
    {
        const float width = static_cast<float>(gameWidth_);
        const float height = static_cast<float>(gameHeight_);
        fill(width - 0.5f, -1.0f, width + 2.0f, height + 1.0f);
        fill(-1.0f, height - 0.5f, width + 1.0f, height + 2.0f);
    }
    // Whether the game area leaves bars on the display.
    bool hasBars() const { return areaX_ > 0 || areaY_ > 0; }
    // The black rectangles over the bars, in display pixels: above and below the area, or left and
    // right of it.
    template <class Fill>
    void fillBars(Fill fill) const
    {
        const float x = static_cast<float>(areaX_);
        const float y = static_cast<float>(areaY_);
        const float width = static_cast<float>(areaWidth_);
        const float height = static_cast<float>(areaHeight_);
        if (areaX_ < 1) {
            fill(-1.0f, -1.0f, width + 1.0f, y);
            fill(-1.0f, y + height, width + 1.0f, 2.0f * y + height + 1.0f);
        } else {
            fill(-1.0f, -1.0f, x, height + 1.0f);
            fill(x + width, -1.0f, 2.0f * x + width + 1.0f, height + 1.0f);
        }
    }

    // Direct3D 9 ends the window procedure once an activation change has been delivered.
    virtual bool endsProcedureAfterActivation() const { return false; }
    // Direct3D 9 logs a resume from suspend.
    virtual bool logsResumeFromSuspend() const { return false; }

    bool depthBufferWanted_;
    bool aspectCorrection_ = false;
    int minimumTextureSize_ = 512;
    int requirementFlags_ = 0;
    HWND window_ = nullptr;
    HCURSOR arrowCursor_ = nullptr;
    HACCEL accelerators_ = nullptr;
    std::u16string className_;
    bool classRegistered_ = false;
    int gameWidth_ = 0;
    int gameHeight_ = 0;
    int areaWidth_ = 0;
    int areaHeight_ = 0;
    int areaX_ = 0;
    int areaY_ = 0;
    int displayWidth_ = 0;
    int displayHeight_ = 0;
    int drawingWidth_ = 0;
    int drawingHeight_ = 0;
    int surfaceWidth_ = 0;
    int surfaceHeight_ = 0;
    int requestedDepth_ = -1;
    int depth_ = -1;
    int refreshRate_ = 60;
    bool widescreen_ = false;
    bool corrected_ = false;
    float scale_ = 1.0f;
    bool fullScreen_ = false;
    bool fullScreenReturnPending_ = false;
    bool skipNextInactiveWait_ = false;
    KFrameTimer frameTimer_;
    bool renderingToTarget_ = false;
    bool quitting_ = false;
    float brightness_ = 1.0f;
    bool clipActive_ = false;
    KWindowMessageHook messageHook_ = nullptr;
    KWindowEventCallback eventCallback_ = nullptr;
    std::u16string title_;
    std::string adapterName_;
    bool nonSquareTextures_ = false;
    bool softwareCursor_ = false;
    bool pointerOverFrame_ = false;
    KPixelShader* pixelShader_ = nullptr;
    bool storedPointerMode_ = false;
    bool alphaTestEnabled_ = false;
    uint8_t alphaReference_ = 0;

private:
    LRESULT handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // Delivers the event of a message; true when the window procedure is to end with 0.
    bool deliverEvent(UINT message, WPARAM wParam, LPARAM lParam);
    void applyActivation(WPARAM wParam);
};
