/*
 * Creates and runs an OpenGL game window on Win32 through WGL. Creation follows a fixed order:
 * register the class, size the game and display, optionally change the display mode, create the
 * window, set the pixel format, make the context current, read GL and WGL capabilities into flags
 * and the shared GLExtensions table, then check minimum requirements. While the game runs, the
 * view, matrix, clip and 3-D methods change GL state mostly through GLDeviceRecord and flush
 * GLSpriteBatch first. flipBackBuffer finishes each frame by drawing the cursor, bars and
 * brightness overlay, swapping buffers, pumping messages and timing. A quiet test instance runs
 * the same creation path to detect acceleration, and loadedWorldMatrix_ and appliedClip_ cache
 * state that forgetLoadedState drops.
 */
#include "render/gl/KWindowGL.h"

#include "app/InstanceCheck.h"
#include "app/KInput.h"
#include "app/KWindowEvent.h"
#include "app/Log.h"
#include "app/TextTools.h"
#include "gfx/KImage.h"
#include "gfx/text/TextBatch.h"
#include "platform/Clock.h"
#include "platform/PathResolver.h"
#include "platform/win32/Wgl.h"
#include "platform/win32/Win32Api.h"
#include "platform/win32/WindowLayerServices.h"
#include "render/KAspectRule.h"
#include "render/KGraphicBase.h"
#include "render/KStoredPointer.h"
#include "render/KWindowEventMap.h"
#include "render/gl/GLDeviceRecord.h"
#include "render/gl/GLDrawState.h"
#include "render/gl/GLExtensions.h"
#include "render/gl/GLSpriteBatch.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace platform::win32;

namespace {

// readCapabilities cuts the renderer string to this many bytes before storing it as the adapter
// name.
constexpr size_t kMaxAdapterNameBytes = 255;
// Used when the GL_MAX_TEXTURE_SIZE query leaves its output at 0.
constexpr int kDefaultTextureSize = 1024;
// Bit of requirementFlags_; when set, meetsRequirements fails unless render targets were found.
constexpr int kRenderTargetRequired = 1;
// Depth range passed to every orthographic projection, so 2-D drawing near z 0 is never cut by the
// near or far plane.
constexpr double kNearPlane = -100.0;
constexpr double kFarPlane = 100.0;
// Registered instead of preparedClassName() when testWindow_ is set, so the test window's class is
// separate from the game window's class.
constexpr char16_t kTestClassName[] = u"__dovuv_opengl_acceltest_class_";
constexpr char kTestTitle[] = "_dovuv_test_opengl_acceleration";
// Size of the window hasHardwareAcceleration creates; test windows are never shown.
constexpr int kTestWidth = 800;
constexpr int kTestHeight = 600;

// Matches only whole space-separated tokens. Example: in "GL_EXT_abc_x GL_EXT_abc", the hit at 0
// is followed by '_' and is rejected; the search restarts at at + 1, finds index 13 preceded by a
// space and ending the string, and returns true.
bool hasExtension(const std::string& list, const char* name)
{
    const size_t length = std::strlen(name);
    for (size_t at = list.find(name); at != std::string::npos; at = list.find(name, at + 1)) {
        const bool startsWord = at == 0 || list[at - 1] == ' ';
        const bool endsWord = at + length == list.size() || list[at + length] == ' ';
        if (startsWord && endsWord)
            return true;
    }
    return false;
}

// ASCII-only lower-casing; a null pointer gives an empty string, so callers can search the result
// without checking for null.
std::string lowerCase(const char* text)
{
    std::string out = text ? text : "";
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// glGetString hands back unsigned bytes; callers treat a null result as an absent string.
const char* glString(GLenum name)
{
    return reinterpret_cast<const char*>(glGetString(name));
}

// wglGetProcAddress needs a current context and returns null for a missing entry point, so every
// lookup here runs after wglMakeCurrent.
template <class Function>
Function lookUp(const char* name)
{
    return reinterpret_cast<Function>(wglGetProcAddress(name));
}

// Fold over &&: true only when every pointer passed is non-null.
template <class... Pointers>
bool allFound(Pointers... pointers)
{
    return ((pointers != nullptr) && ...);
}

const char* supported(bool flag)
{
    return flag ? "supported" : "NOT supported";
}

} // namespace

// Nothing is acquired here; all handles come from createGameWindow.
KWindowGL::KWindowGL(bool depthBufferWanted) : KWindowCommon(depthBufferWanted) {}

// The hooks are cleared before teardown, so cleanUp runs with no callback attached.
KWindowGL::~KWindowGL()
{
    messageHook_ = nullptr;
    eventCallback_ = nullptr;
    cleanUp();
    // cleanUp skips this step for test windows, and this check covers them too.
    if (getCurrentKWindow() == this)
        setCurrentKWindow(nullptr);
}

// The second parameter is accepted and ignored; only the texture size and flags reach
// meetsRequirements.
void KWindowGL::setMinimumRequirements(int textureSize, uint32_t, int flags)
{
    minimumTextureSize_ = textureSize;
    requirementFlags_ = flags;
}

// Tears down whatever creation has acquired so far and returns false, so each failure site can
// simply return its result; test windows stay silent.
bool KWindowGL::failCreation(const char* line)
{
    if (!testWindow_ && line)
        logMessage("%s", line);
    cleanUp();
    return false;
}

// Fallback when the display mode cannot change: the display equals the game size with no scaling,
// offset or bar correction.
void KWindowGL::useGameSizeAsDisplay()
{
    fullScreen_ = false;
    scale_ = 1.0f;
    corrected_ = false;
    areaX_ = areaY_ = 0;
    areaWidth_ = displayWidth_ = gameWidth_;
    areaHeight_ = displayHeight_ = gameHeight_;
}

// Asks only for depth and resolution, leaving the refresh rate to the system; CDS_FULLSCREEN makes
// the change temporary, and cleanUp and toggleFullScreen undo it with
// ChangeDisplaySettingsW(nullptr, 0).
bool KWindowGL::changeDisplayMode()
{
    DEVMODEW mode;
    mode.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT;
    mode.dmBitsPerPel = static_cast<DWORD>(depth_);
    mode.dmPelsWidth = static_cast<DWORD>(displayWidth_);
    mode.dmPelsHeight = static_cast<DWORD>(displayHeight_);
    return ChangeDisplaySettingsW(&mode, CDS_FULLSCREEN) == DISP_CHANGE_SUCCESSFUL;
}

// The last parameter is unused. Test windows stop after readCapabilities, so they never install
// input, draw state or the current-window registration.
bool KWindowGL::createGameWindow(int width, int height, int depth, bool windowed, const char* title, int)
{
    // Starts from nothing, so calling this again on a live window first releases the old context,
    // window and display mode.
    cleanUp();
    if (!testWindow_)
        logMessage("OpenGL: creating %dx%d game window (%s mode)", width, height, windowed ? "windowed" : "fullscreen");
    if (!registerWindowClass(testWindow_ ? std::u16string(kTestClassName) : preparedClassName()))
        return failCreation("OpenGL: RegisterClassEx ERROR");

    gameWidth_ = width;
    gameHeight_ = height;
    fullScreen_ = !windowed;
    fullScreenReturnPending_ = false;
    skipNextInactiveWait_ = false;
    // A depth of -1 means the desktop's depth; it is resolved below only if the current mode can
    // be enumerated.
    requestedDepth_ = depth_ = depth;
    // Runs before changeDisplayMode, which reads displayWidth_ and displayHeight_.
    applyAspectRule("OpenGL:", true);
    DEVMODEW current;
    if (EnumDisplaySettingsW(nullptr, ENUM_CURRENT_SETTINGS, &current)) {
        if (depth_ == -1)
            depth_ = static_cast<int>(current.dmBitsPerPel);
        refreshRate_ = static_cast<int>(current.dmDisplayFrequency);
    }

    // A refused mode change does not fail creation: fullScreen_ becomes false, so the window below
    // gets the windowed style.
    if (fullScreen_) {
        if (!changeDisplayMode()) {
            if (!testWindow_)
                logMessage("OpenGL: failed to switch to fullscreen, continuing in windowed mode");
            useGameSizeAsDisplay();
        } else if (!testWindow_) {
            logMessage("OpenGL: switched to fullscreen mode, %dx%dx%d", displayWidth_, displayHeight_, depth_);
        }
    }

    if (!createWindow(fullScreen_ ? WS_POPUP : windowedStyle(), title))
        return failCreation("OpenGL: CreateWindowEx ERROR");
    if (!testWindow_)
        attachToWindow();
    // The popup is stretched to the whole display rather than the game size.
    if (fullScreen_)
        SetWindowPos(window_, nullptr, 0, 0, displayWidth_, displayHeight_, SWP_NOZORDER | SWP_NOREDRAW);
    if (!testWindow_) {
        ShowWindow(window_, SW_SHOWNORMAL);
        UpdateWindow(window_);
        SetFocus(window_);
    }

    PIXELFORMATDESCRIPTOR format;
    format.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    format.iPixelType = PFD_TYPE_RGBA;
    format.cColorBits = static_cast<BYTE>(depth_);
    // A 16-bit depth buffer is asked for only when the constructor wanted one; colour bits follow
    // depth_.
    format.cDepthBits = depthBufferWanted_ ? 16 : 0;
    deviceContext_ = GetDC(window_);
    // From here each failure goes through failCreation, which releases the context, device context
    // and window already made.
    const int chosen = ChoosePixelFormat(deviceContext_, &format);
    if (!chosen)
        return failCreation("OpenGL: ChoosePixelFormat ERROR");
    if (!SetPixelFormat(deviceContext_, chosen, &format))
        return failCreation("OpenGL: SetPixelFormat ERROR");
    renderingContext_ = wglCreateContext(deviceContext_);
    if (!renderingContext_)
        return failCreation("OpenGL: wglCreateContext ERROR");
    if (!wglMakeCurrent(deviceContext_, renderingContext_))
        return failCreation("OpenGL: wglMakeCurrent ERROR");
    // The state the drawing decisions look at is what the back end set from here on.
    GLDeviceRecord::reset(displayWidth_, displayHeight_);

    // The game surface starts as the drawing surface, and nothing is a render target yet.
    drawingWidth_ = surfaceWidth_ = gameWidth_;
    drawingHeight_ = surfaceHeight_ = gameHeight_;
    renderingToTarget_ = false;
    if (!testWindow_) {
        glShadeModel(GL_SMOOTH);
        GLDeviceRecord::disable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        GLDeviceRecord::disable(GL_LIGHTING);
        glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
        GLDeviceRecord::matrixMode(GL_PROJECTION);
        GLDeviceRecord::loadIdentity();
        // Bottom 0 and top gameHeight_: game y grows upward in the window, as in setWorldView's
        // window branch.
        GLDeviceRecord::ortho(0, gameWidth_, 0, gameHeight_, kNearPlane, kFarPlane);
        GLDeviceRecord::matrixMode(GL_MODELVIEW);
        GLDeviceRecord::loadIdentity();
        setGameAreaViewport();
        // Two clear-and-swap rounds leave both the front and the back buffer black before the
        // first frame.
        for (int i = 0; i < 2; ++i) {
            clearToBlack();
            flipBackBuffer(true);
        }
        logMessage("OpenGL: game window successfully created, actual size is %dx%d", areaWidth_, areaHeight_);
    }

    readCapabilities();
    // Fragment programs start off; setPixelShader with no shader turns them off again.
    if (pixelShaders_)
        glDisable(GL_FRAGMENT_PROGRAM_ARB);
    if (!testWindow_)
        confineCursor();

    // A test window needs only the capability flags and accelerated_ that readCapabilities set.
    if (testWindow_) {
        resetFrameTiming();
        processMessages();
        return true;
    }

    GLDrawState::resetDrawState(this);
    platform::win32::InstallWindowLayerServices();
    KInput::initialize(this);
    if (fullScreen_)
        confineCursor();
    setCurrentKWindow(this);
    // A window that falls short of the requirements is torn down completely before returning
    // false.
    if (!meetsRequirements()) {
        cleanUp();
        return false;
    }
    // Vertical sync follows the frame rate limit set before the window existed.
    applySwapInterval();
    resetFrameTiming();
    processMessages();
    return true;
}

// Fills the capability flags and the process-wide GLExtensions table; it must run with this
// window's context current because every lookup depends on it.
void KWindowGL::readCapabilities()
{
    const char* versionText = glString(GL_VERSION);
    // atof reads only the leading number: "1.5.0 build" gives 1.5, while a missing string counts
    // as 1.0.
    const double version = versionText ? std::atof(versionText) : 1.0;
    version11_ = version >= 1.1;
    if (!testWindow_)
        logMessage("OpenGL: system supports version %g", version);

    const char* vendor = glString(GL_VENDOR);
    const char* renderer = glString(GL_RENDERER);
    adapterName_ = renderer ? std::string(renderer).substr(0, kMaxAdapterNameBytes) : std::string();
    if (!testWindow_)
        logMessage("OpenGL: display adapter is '%s' '%s'", vendor ? vendor : "", renderer ? renderer : "");

    const DriverKind driver = classifyDriver(vendor, renderer);
    accelerated_ = driver.accelerated;
    if (driver.looksLikeSoftware && !testWindow_)
        logMessage("OpenGL: driver seems to do software rendering");

    GLint maxTexture = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTexture);
    // A query that leaves 0 falls back to 1024 x 1024.
    maxTextureSize_ = maxTexture == 0 ? kDefaultTextureSize : maxTexture;
    if (!testWindow_)
        logMessage("OpenGL: display adapter supports %dx%d textures", maxTextureSize_, maxTextureSize_);

    GLExtensions& functions = GLExtensions::instance();
    const char* extensionText = GetDriverExtensionsString();
    extensions_ = extensionText ? extensionText : "";
    // When the driver gives no extension string, this whole block is skipped and the flags it sets
    // keep the values they already held.
    if (extensionText) {
        nonSquareTextures_ = hasExtension(extensions_, "GL_NV_texture_rectangle") ||
                             hasExtension(extensions_, "GL_EXT_texture_rectangle");
        functions.swapIntervalEXT = lookUp<decltype(functions.swapIntervalEXT)>("wglSwapIntervalEXT");
        // Vertical sync control needs both the extension name and a found entry point.
        swapControl_ = hasExtension(extensions_, "GL_EXT_swap_control") && functions.swapIntervalEXT;
        functions.bindFramebuffer = lookUp<PFNGLBINDFRAMEBUFFERPROC>("glBindFramebuffer");
        functions.genFramebuffers = lookUp<PFNGLGENFRAMEBUFFERSPROC>("glGenFramebuffers");
        functions.deleteFramebuffers = lookUp<PFNGLDELETEFRAMEBUFFERSPROC>("glDeleteFramebuffers");
        functions.framebufferTexture2D = lookUp<PFNGLFRAMEBUFFERTEXTURE2DPROC>("glFramebufferTexture2D");
        functions.checkFramebufferStatus = lookUp<PFNGLCHECKFRAMEBUFFERSTATUSPROC>("glCheckFramebufferStatus");
        functions.blitFramebuffer = lookUp<PFNGLBLITFRAMEBUFFERPROC>("glBlitFramebuffer");
        // Through the core entry point: the extension's own is a stub in a compatibility context.
        functions.framebufferParameteri = hasExtension(extensions_, "GL_MESA_framebuffer_flip_y")
            ? lookUp<PFNGLFRAMEBUFFERPARAMETERIPROC>("glFramebufferParameteri")
            : nullptr;
        functions.multiTexCoord2fARB = lookUp<PFNGLMULTITEXCOORD2FARBPROC>("glMultiTexCoord2fARB");
        functions.activeTextureARB = lookUp<PFNGLACTIVETEXTUREARBPROC>("glActiveTextureARB");
        functions.clientActiveTextureARB = lookUp<PFNGLCLIENTACTIVETEXTUREARBPROC>("glClientActiveTextureARB");
        // Each feature counts only when its extension is listed and every entry point it uses was
        // found.
        multitexturing_ = hasExtension(extensions_, "GL_ARB_multitexture") &&
                          allFound(functions.multiTexCoord2fARB, functions.activeTextureARB,
                                   functions.clientActiveTextureARB);
        // edgeClamp_ becomes 2 for core 1.2 or the EXT extension and 1 for the SGIS one; otherwise
        // it keeps its earlier value. Version 1.2 sets 2 without looking at the list.
        if (version >= 1.2 || hasExtension(extensions_, "GL_EXT_texture_edge_clamp"))
            edgeClamp_ = 2;
        else if (hasExtension(extensions_, "GL_SGIS_texture_edge_clamp"))
            edgeClamp_ = 1;
        functions.genBuffersARB = lookUp<PFNGLGENBUFFERSARBPROC>("glGenBuffersARB");
        functions.bindBufferARB = lookUp<PFNGLBINDBUFFERARBPROC>("glBindBufferARB");
        functions.bufferDataARB = lookUp<PFNGLBUFFERDATAARBPROC>("glBufferDataARB");
        functions.deleteBuffersARB = lookUp<PFNGLDELETEBUFFERSARBPROC>("glDeleteBuffersARB");
        vertexBuffers_ = hasExtension(extensions_, "GL_ARB_vertex_buffer_object") &&
                         allFound(functions.genBuffersARB, functions.bindBufferARB, functions.bufferDataARB,
                                  functions.deleteBuffersARB);
        // A partly found buffer API is cleared, so the shared table never holds only some of its
        // entry points.
        if (!vertexBuffers_) {
            functions.genBuffersARB = nullptr;
            functions.bindBufferARB = nullptr;
            functions.bufferDataARB = nullptr;
            functions.deleteBuffersARB = nullptr;
        }
        functions.programStringARB = lookUp<PFNGLPROGRAMSTRINGARBPROC>("glProgramStringARB");
        functions.bindProgramARB = lookUp<PFNGLBINDPROGRAMARBPROC>("glBindProgramARB");
        functions.genProgramsARB = lookUp<PFNGLGENPROGRAMSARBPROC>("glGenProgramsARB");
        functions.deleteProgramsARB = lookUp<PFNGLDELETEPROGRAMSARBPROC>("glDeleteProgramsARB");
        functions.programLocalParameter4fARB =
            lookUp<PFNGLPROGRAMLOCALPARAMETER4FARBPROC>("glProgramLocalParameter4fARB");
        pixelShaders_ = hasExtension(extensions_, "GL_ARB_shading_language_100") &&
                        hasExtension(extensions_, "GL_ARB_shader_objects") &&
                        allFound(functions.programStringARB, functions.bindProgramARB, functions.genProgramsARB,
                                 functions.deleteProgramsARB, functions.programLocalParameter4fARB);
    }

    // Runs even without a GL extension string: the WGL list is queried separately, preferring the
    // ARB query, which takes the device context, over the EXT one, which takes none.
    functions.getExtensionsStringARB = lookUp<decltype(functions.getExtensionsStringARB)>("wglGetExtensionsStringARB");
    functions.getExtensionsStringEXT = lookUp<decltype(functions.getExtensionsStringEXT)>("wglGetExtensionsStringEXT");
    windowSystemQueryFound_ = functions.getExtensionsStringARB || functions.getExtensionsStringEXT;
    const char* windowSystemText = functions.getExtensionsStringARB ? functions.getExtensionsStringARB(deviceContext_)
                                   : functions.getExtensionsStringEXT ? functions.getExtensionsStringEXT()
                                                                      : nullptr;
    windowSystemExtensions_ = windowSystemText ? windowSystemText : "";
    // These entry points are stored untyped, straight from wglGetProcAddress.
    functions.choosePixelFormatARB = wglGetProcAddress("wglChoosePixelFormatARB");
    functions.createPbufferARB = wglGetProcAddress("wglCreatePbufferARB");
    functions.getPbufferDCARB = wglGetProcAddress("wglGetPbufferDCARB");
    functions.releasePbufferDCARB = wglGetProcAddress("wglReleasePbufferDCARB");
    functions.destroyPbufferARB = wglGetProcAddress("wglDestroyPbufferARB");
    functions.bindTexImageARB = wglGetProcAddress("wglBindTexImageARB");
    functions.releaseTexImageARB = wglGetProcAddress("wglReleaseTexImageARB");
    functions.queryPbufferARB = wglGetProcAddress("wglQueryPbufferARB");
    // Render targets need all three WGL extensions and all eight pbuffer entry points.
    renderTargets_ = hasExtension(windowSystemExtensions_, "WGL_ARB_pbuffer") &&
                     hasExtension(windowSystemExtensions_, "WGL_ARB_render_texture") &&
                     hasExtension(windowSystemExtensions_, "WGL_ARB_pixel_format") &&
                     allFound(functions.choosePixelFormatARB, functions.createPbufferARB, functions.getPbufferDCARB,
                              functions.releasePbufferDCARB, functions.destroyPbufferARB, functions.bindTexImageARB,
                              functions.releaseTexImageARB, functions.queryPbufferARB);

    if (!testWindow_) {
        logMessage("OpenGL: non-square textures are %s", supported(nonSquareTextures_));
        logMessage("OpenGL: wait for vertical blank is %s", supported(swapControl_));
        logMessage("OpenGL: multitexturing is %s", supported(multitexturing_));
        logMessage("OpenGL: clamp to edge is %s", supported(edgeClamp_ != 0));
        logMessage("OpenGL: render targets are %s", supported(renderTargets_));
        logMessage("OpenGL: VBOs are %s", supported(vertexBuffers_));
        logMessage("OpenGL: pixel shaders are %s", supported(pixelShaders_));
    }
}

// The renderer check decides first and can return early; both checks compare lower-cased text, so
// the driver's letter case does not matter and a null string never matches.
KWindowGL::DriverKind KWindowGL::classifyDriver(const char* vendor, const char* renderer)
{
    // The system's own generic renderer draws in software; its vendor's name alone is only a hint.
    if (lowerCase(renderer).find("gdi generic") != std::string::npos)
        return DriverKind{false, true};
    return DriverKind{true, lowerCase(vendor).find("microsoft corporation") != std::string::npos};
}

// Called only for real windows, after capabilities are read.
bool KWindowGL::meetsRequirements()
{
    // A limit of 0 or less is not held against the game; for example, a 2048 minimum against a
    // 1024 limit fails.
    if (maxTextureSize_ > 0 && maxTextureSize_ < minimumTextureSize_) {
        logMessage("OpenGL: minimum requirement of %dx%d textures not met, ERROR", minimumTextureSize_,
                   minimumTextureSize_);
        return false;
    }
    // A picture can become a render target exactly when the window found the pbuffer extensions.
    if ((requirementFlags_ & kRenderTargetRequired) && !renderTargets_) {
        // The extension lists are logged so a failed render-target check can be examined from the
        // log.
        logMessage("OpenGL: render target test failed");
        logMessage("OpenGL: GL extensions: %s", extensions_.c_str());
        if (windowSystemQueryFound_)
            logMessage("OpenGL: WGL extensions: %s", windowSystemExtensions_.c_str());
        logMessage("OpenGL: minimum requirement of render targets support not met, ERROR");
        return false;
    }
    return true;
}

// Drops both caches, so the next setWorldMatrix and setClipRect reissue their GL state instead of
// trusting state the window may no longer hold.
void KWindowGL::forgetLoadedState()
{
    loadedWorldMatrix_.reset();
    appliedClip_.reset();
}

// Each step checks its handle and clears it, so a partly created or already cleaned window only
// undoes what remains. The context is released before its device context, and both before the
// window is destroyed.
void KWindowGL::cleanUp()
{
    forgetLoadedState();
    if (!testWindow_) {
        releaseCursorConfinement();
        DeleteSharedTextBatch();
        // Input is shut down only when a window exists, matching KInput::initialize, which runs
        // only after creation succeeds.
        if (window_)
            KInput::shutdown();
        GLDrawState::windowDestroyed(this);
        if (getCurrentKWindow() == this)
            setCurrentKWindow(nullptr);
    }
    if (renderingContext_) {
        wglMakeCurrent(nullptr, nullptr);
        wglDeleteContext(renderingContext_);
        renderingContext_ = nullptr;
    }
    if (deviceContext_) {
        ReleaseDC(window_, deviceContext_);
        deviceContext_ = nullptr;
    }
    // The display mode is restored only for a fullscreen window; a failed switch already cleared
    // fullScreen_.
    if (fullScreen_ && window_) {
        ChangeDisplaySettingsW(nullptr, 0);
        if (!testWindow_)
            logMessage("OpenGL: switched back to windowed mode");
    }
    if (accelerators_) {
        DestroyAcceleratorTable(accelerators_);
        accelerators_ = nullptr;
    }
    if (window_) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
        window_ = nullptr;
        if (!testWindow_)
            logMessage("OpenGL: cleaned up");
    }
    unregisterWindowClass();
}

// The answer is cached in accelerated_ after the first call, so later calls create no window.
bool KWindowGL::hasHardwareAcceleration()
{
    if (!accelerationTested_) {
        KWindowGL test(false);
        test.testWindow_ = true;
        DEVMODEW current;
        const int depth = EnumDisplaySettingsW(nullptr, ENUM_CURRENT_SETTINGS, &current)
                              ? static_cast<int>(current.dmBitsPerPel)
                              : -1;
        // The window counts as accelerated only if the test window was created and its driver was
        // classed as accelerated; the test uses the desktop's current depth.
        accelerated_ = test.createGameWindow(kTestWidth, kTestHeight, depth, true, kTestTitle) && test.accelerated_;
        accelerationTested_ = true;
        // The test window's context was current; this window's comes back.
        if (deviceContext_ && renderingContext_)
            wglMakeCurrent(deviceContext_, renderingContext_);
    }
    return accelerated_;
}

// The game area is the part of the display the game is scaled into; bars, if any, lie outside it.
void KWindowGL::setGameAreaViewport()
{
    GLDeviceRecord::viewport(areaX_, areaY_, areaWidth_, areaHeight_);
}

// The clear colour goes through GLDeviceRecord so its record matches GL; depth is cleared to the
// far value 1.0.
void KWindowGL::clearToBlack()
{
    GLDeviceRecord::clearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// A limit of 0 or more turns vertical sync on (interval 1) and a negative limit turns it off;
// without swap control nothing changes.
void KWindowGL::applySwapInterval()
{
    if (swapControl_)
        GLExtensions::instance().swapIntervalEXT(frameTimer_.maxFrameRate() >= 0 ? 1 : 0);
}

// A borderless top-most popup covering the whole display at the new mode's resolution.
void KWindowGL::placeFullScreen()
{
    SetWindowLongPtrW(window_, GWL_STYLE, static_cast<LONG_PTR>(WS_POPUP | WS_VISIBLE));
    SetWindowPos(window_, HWND_TOPMOST, 0, 0, displayWidth_, displayHeight_, SWP_SHOWWINDOW | SWP_FRAMECHANGED);
}

// The frame is sized so the client area equals the game size and then centred. For example, if the
// frame adds 16 x 39 to 800 x 600, a 1920 x 1080 desktop places the 816 x 639 window at (552,
// 220).
void KWindowGL::placeWindowed()
{
    RECT outer{0, 0, gameWidth_, gameHeight_};
    AdjustWindowRectEx(&outer, windowedStyle() | WS_VISIBLE, 0, 0);
    const int outerWidth = outer.right - outer.left;
    const int outerHeight = outer.bottom - outer.top;
    SetWindowLongPtrW(window_, GWL_STYLE, static_cast<LONG_PTR>(windowedStyle() | WS_VISIBLE));
    SetWindowPos(window_, HWND_NOTOPMOST, (getDesktopWidth() - outerWidth) / 2, (getDesktopHeight() - outerHeight) / 2,
                 outerWidth, outerHeight, SWP_SHOWWINDOW | SWP_FRAMECHANGED);
    SetForegroundWindow(window_);
    ShowWindow(window_, SW_SHOWNORMAL);
    UpdateWindow(window_);
    SetFocus(window_);
}

// Returns true at once when already in the wanted mode, and false when there is no window or
// fullscreen could not be entered; in that case the window ends up windowed.
bool KWindowGL::toggleFullScreen(bool fullScreen)
{
    if (fullScreen == fullScreen_)
        return true;
    if (!window_)
        return false;
    // A switch asked for while a render target is open (Alt+Enter arrives between frames, while
    // buffered render keeps its target open) must not leave that target half closed: the display
    // changes with drawing on the window, and the target is drawn into again afterwards.
    GLSpriteBatch::flush();
    // Pending sprites are flushed and open targets suspended before the display changes; they are
    // resumed at the end, after draw state has been rebuilt.
    const std::vector<KGraphicBase*> openTargets = KGraphicBase::suspendOpenTargets(GLDrawState::renderTargets());
    forgetLoadedState();
    bool result = true;
    // The pointer position is saved before input is reinitialised and put back afterwards.
    const int pointerX = KInput::getMouseX();
    const int pointerY = KInput::getMouseY();
    releaseCursorConfinement();
    fullScreen_ = fullScreen;
    if (fullScreen_) {
        applyAspectRule("OpenGL:", true);
        DEVMODEW current;
        if (EnumDisplaySettingsW(nullptr, ENUM_CURRENT_SETTINGS, &current)) {
            // Fullscreen takes the depth and refresh rate of the current desktop mode.
            depth_ = static_cast<int>(current.dmBitsPerPel);
            refreshRate_ = static_cast<int>(current.dmDisplayFrequency);
        }
        logMessage("OpenGL: toggling display mode to fullscreen");
        if (!changeDisplayMode()) {
            if (!testWindow_)
                logMessage("OpenGL: failed to switch to fullscreen, continuing in windowed mode");
            useGameSizeAsDisplay();
            result = false;
        } else {
            logMessage("OpenGL: toggled to fullscreen mode, %dx%dx%d", displayWidth_, displayHeight_, depth_);
            placeFullScreen();
            setGameAreaViewport();
            confineCursor();
        }
    } else {
        logMessage("OpenGL: toggling to windowed mode");
        ChangeDisplaySettingsW(nullptr, 0);
        useGameSizeAsDisplay();
        DEVMODEW restored;
        // The registry settings hold the desktop mode that was just restored, so depth_ follows
        // it.
        if (EnumDisplaySettingsW(nullptr, ENUM_REGISTRY_SETTINGS, &restored))
            depth_ = static_cast<int>(restored.dmBitsPerPel);
        placeWindowed();
        setGameAreaViewport();
    }

    // The window is the drawing surface again and both caches are dropped.
    setDrawingSize(gameWidth_, gameHeight_, false);
    GLDrawState::resetDrawState(this);
    KInput::initialize(this);
    if (fullScreen_)
        confineCursor();
    KInput::setMousePosition(pointerX, pointerY);
    setCurrentKWindow(this);

    // The scissor is turned off so the clears cover bar areas too. Clear, swap, clear leaves both
    // buffers black, and the scissor then returns to the game area when bars are in use.
    GLDeviceRecord::disable(GL_SCISSOR_TEST);
    clearToBlack();
    flipBackBuffer(true);
    clearToBlack();
    if (corrected_) {
        GLDeviceRecord::scissor(areaX_, areaY_, areaWidth_, areaHeight_);
        GLDeviceRecord::enable(GL_SCISSOR_TEST);
    }
    if (pointerOverFrame_) {
        if (KInput::isCursorHidden())
            hideSystemCursor();
        pointerOverFrame_ = false;
    }
    applySwapInterval();
    resetFrameTiming();
    processMessages();
    // After a successful switch the alpha test is switched on with the stored reference; a
    // reference of 128 gives GEQUAL 128/255, about 0.502.
    if (result) {
        version11_ = true;
        alphaTestEnabled_ = true;
        GLDeviceRecord::enable(GL_ALPHA_TEST);
        GLDeviceRecord::alphaFunc(GL_GEQUAL, static_cast<float>(alphaReference_) / 255.0f);
    }
    KGraphicBase::resumeTargets(openTargets);
    return result;
}

// Drawing size and surface size always change together, and the caches are dropped because the
// projection they were built under changes with them.
void KWindowGL::setDrawingSize(int width, int height, bool renderingToTarget)
{
    forgetLoadedState();
    drawingWidth_ = surfaceWidth_ = width;
    drawingHeight_ = surfaceHeight_ = height;
    renderingToTarget_ = renderingToTarget;
}

void KWindowGL::restore()
{
    if (window_)
        ShowWindow(window_, SW_SHOWNORMAL);
}

int KWindowGL::getVideoMemoryKB()
{
    return -1;
}

int KWindowGL::getDeviceVideoMemoryKB()
{
    return 0;
}

// The limit is square, so both outputs get the same value; the call always succeeds.
bool KWindowGL::getMaxTextureSize(int& width, int& height)
{
    width = height = maxTextureSize_;
    return true;
}

// A new limit takes effect on vertical sync at once.
void KWindowGL::setMaxFrameRate(int rate)
{
    frameTimer_.setMaxFrameRate(rate);
    applySwapInterval();
}

// Only stored; it is used when setWorldView is called with clear set.
void KWindowGL::setClearColor(float r, float g, float b, float a)
{
    clearColor_[0] = r;
    clearColor_[1] = g;
    clearColor_[2] = b;
    clearColor_[3] = a;
}

void KWindowGL::setWorldView(float dx, float dy, float angle, float zoom, bool clear)
{
    // Sprites already batched were meant for the old view and are drawn before it changes; an
    // active clip is removed because it was computed for the old projection.
    GLSpriteBatch::flush();
    loadedWorldMatrix_.reset();
    if (clipActive_)
        setClipRect(false, 0, 0, 0, 0, false);
    // Integer halves: a width of 801 rotates about x 400.
    const float halfWidth = static_cast<float>(drawingWidth_ / 2);
    const float halfHeight = static_cast<float>(drawingHeight_ / 2);
    GLDeviceRecord::matrixMode(GL_PROJECTION);
    GLDeviceRecord::loadIdentity();
    // A target's projection puts y 0 at the top row; the window's projection puts it at the
    // bottom.
    if (renderingToTarget_)
        GLDeviceRecord::ortho(0, drawingWidth_, drawingHeight_, 0, kNearPlane, kFarPlane);
    else
        GLDeviceRecord::ortho(0, drawingWidth_, 0, drawingHeight_, kNearPlane, kFarPlane);
    if (clear) {
        GLDeviceRecord::clearColor(clearColor_[0], clearColor_[1], clearColor_[2], clearColor_[3]);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    GLDeviceRecord::matrixMode(GL_MODELVIEW);
    GLDeviceRecord::loadIdentity();
    // With a 600-high game and target and an identity view, the steps net to a y shift of +600, so
    // game y 0 lands on row 600 of the target's y-down projection. Angles go to the standard
    // rotate call, which takes degrees.
    if (renderingToTarget_) {
        GLDeviceRecord::translate(0.0f, static_cast<float>(drawingHeight_ - gameHeight_), 0.0f);
        GLDeviceRecord::translate(dx, dy, 0.0f);
        GLDeviceRecord::translate(static_cast<float>(gameWidth_ / 2), static_cast<float>(gameHeight_ / 2), 0.0f);
        GLDeviceRecord::rotate(angle, 0.0f, 0.0f, 1.0f);
        GLDeviceRecord::scale(zoom, zoom, 1.0f);
        GLDeviceRecord::translate(-static_cast<float>(gameWidth_ / 2), -static_cast<float>(gameHeight_ / 2), 0.0f);
        GLDeviceRecord::translate(0.0f, static_cast<float>(gameHeight_), 0.0f);
    } else {
        // Rotation and zoom act about the drawing centre, and the dx, dy shift is applied after
        // them.
        GLDeviceRecord::translate(dx + halfWidth, dy + halfHeight, 0.0f);
        GLDeviceRecord::rotate(angle, 0.0f, 0.0f, 1.0f);
        GLDeviceRecord::scale(zoom, zoom, 1.0f);
        GLDeviceRecord::translate(-halfWidth, -halfHeight, 0.0f);
    }
}

void KWindowGL::resetWorldView()
{
    setWorldView(0.0f, 0.0f, 0.0f, 1.0f, false);
}

// The model-view becomes T(targetHeight) T(flipHeight) M T(-flipHeight), which applies M about the
// point (0, flipHeight) rather than the origin.
void KWindowGL::setWorldMatrix(const float matrix[16])
{
    const float flipHeight = GLDrawState::flipHeight();
    const float targetHeight = renderingToTarget_ ? static_cast<float>(drawingHeight_) : 0.0f;
    // An identical matrix with the same heights skips the flush and the reload, so repeated
    // sprites with one matrix keep batching.
    if (loadedWorldMatrix_ && loadedWorldMatrix_->holds(matrix, flipHeight, targetHeight))
        return;
    GLSpriteBatch::flush();
    LoadedWorldMatrix& loaded = loadedWorldMatrix_.emplace();
    std::copy_n(matrix, 16, loaded.matrix);
    loaded.flipHeight = flipHeight;
    loaded.targetHeight = targetHeight;
    GLDeviceRecord::matrixMode(GL_MODELVIEW);
    GLDeviceRecord::loadIdentity();
    if (renderingToTarget_)
        GLDeviceRecord::translate(0.0f, static_cast<float>(drawingHeight_), 0.0f);
    GLDeviceRecord::translate(0.0f, flipHeight, 0.0f);
    GLDeviceRecord::multMatrix(matrix);
    GLDeviceRecord::translate(0.0f, -flipHeight, 0.0f);
}

// The comparison is exact: any bit difference in the matrix or either height counts as a change.
bool KWindowGL::LoadedWorldMatrix::holds(const float wanted[16], float wantedFlipHeight, float wantedTargetHeight) const
{
    return flipHeight == wantedFlipHeight && targetHeight == wantedTargetHeight &&
           std::memcmp(matrix, wanted, sizeof(matrix)) == 0;
}

// Clip coordinates are in drawing units. On the window they are scaled into the game area and
// flipped upward; on a target they are used as they are.
void KWindowGL::setClipRect(bool enable, float x1, float y1, float x2, float y2, bool setViewport)
{
    if (!enable) {
        // Turning off a clip that is not active does nothing.
        if (!clipActive_)
            return;
        GLSpriteBatch::flush();
        appliedClip_.reset();
        if (renderingToTarget_) {
            // The whole target again: the game area's place and size belong to the window and
            // would stretch the target's projection over another rectangle, or cut it.
            GLDeviceRecord::viewport(0, 0, surfaceWidth_, surfaceHeight_);
            GLDeviceRecord::disable(GL_SCISSOR_TEST);
        } else {
            setGameAreaViewport();
            if (corrected_) {
                GLDeviceRecord::scissor(areaX_, areaY_, areaWidth_, areaHeight_);
                GLDeviceRecord::enable(GL_SCISSOR_TEST);
            } else {
                GLDeviceRecord::disable(GL_SCISSOR_TEST);
            }
        }
        clipActive_ = false;
        return;
    }
    const AppliedClip wanted{x1, y1, x2, y2, setViewport};
    // The same rectangle and viewport choice as the active clip skips the flush and state changes.
    if (clipActive_ && appliedClip_ == wanted)
        return;
    GLSpriteBatch::flush();
    appliedClip_ = wanted;
    // Coordinates are clamped to the drawing surface and then truncated toward zero.
    const auto clampX = [this](float x) { return static_cast<int>(std::clamp(x, 0.0f, static_cast<float>(drawingWidth_))); };
    const auto clampY = [this](float y) { return static_cast<int>(std::clamp(y, 0.0f, static_cast<float>(drawingHeight_))); };
    const int left = clampX(x1);
    const int right = clampX(x2);
    const int upper = clampY(y1);
    const int lower = clampY(y2);
    int px1 = left;
    int px2 = right;
    // A target's rows run with y, as its texture keeps its top row first; the window's rows run
    // upwards from the bottom of the display.
    int firstRow = upper;
    int lastRow = lower;
    if (!renderingToTarget_) {
        // Multiplying before dividing keeps integer precision. With an 800 x 600 drawing, a game
        // area at (0, 0) of 1600 x 1200 and a clip from (100, 50) to (300, 150), the scissor is
        // (200, 900, 400, 200).
        px1 = areaX_ + areaWidth_ * left / drawingWidth_;
        px2 = areaX_ + areaWidth_ * right / drawingWidth_;
        firstRow = areaY_ + areaHeight_ - areaHeight_ * lower / drawingHeight_;
        lastRow = areaY_ + areaHeight_ - areaHeight_ * upper / drawingHeight_;
    }
    // The viewport moves only on request; the scissor always follows the clip.
    if (setViewport)
        GLDeviceRecord::viewport(px1, firstRow, px2 - px1, lastRow - firstRow);
    GLDeviceRecord::scissor(px1, firstRow, px2 - px1, lastRow - firstRow);
    GLDeviceRecord::enable(GL_SCISSOR_TEST);
    clipActive_ = true;
}

// cullMode 0 turns culling off; 2 makes counter-clockwise faces the front, and any other value
// makes clockwise faces the front.
void KWindowGL::begin3D(bool clearDepth, bool depthWrite, int cullMode)
{
    GLSpriteBatch::flush();
    // The scissor test is turned off below, so the clip cache no longer matches GL and a later
    // setClipRect with the same rectangle must reissue it.
    appliedClip_.reset();
    GLDeviceRecord::enable(GL_DEPTH_TEST);
    glDepthMask(depthWrite ? GL_TRUE : GL_FALSE);
    // A target's rows are stored top first, which turns the projection upside down (setTransform)
    // and with it the winding of every triangle.
    const bool counterClockwiseFront = (cullMode == 2) != renderingToTarget_;
    // On a target the winding flips: cullMode 2 gives GL_CW there and GL_CCW on the window.
    if (cullMode == 0) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glFrontFace(counterClockwiseFront ? GL_CCW : GL_CW);
    }
    // The 2-D drawing of a target spans the whole surface and clips by the scissor box alone; the
    // 3-D projection spans the clip, as the Direct3D windows have it.
    if (renderingToTarget_ && clipActive_) {
        const std::array<GLint, 4> box = GLDeviceRecord::scissorBox();
        GLDeviceRecord::viewport(box[0], box[1], box[2], box[3]);
    }
    // The depth clear value is always reset to the far end; the buffer is cleared only when asked.
    glClearDepth(1.0);
    if (clearDepth)
        glClear(GL_DEPTH_BUFFER_BIT);
    GLDeviceRecord::disable(GL_SCISSOR_TEST);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
}

// Kinds 0 and 1 store the projection or view matrix and rebuild the projection stack as P times V,
// flipped in y on a target; kind 2 loads the model-view directly. Other kinds change nothing
// beyond the flush, and the result is always 0.
int KWindowGL::setTransform(int kind, const float matrix[16])
{
    GLSpriteBatch::flush();
    loadedWorldMatrix_.reset();
    if (kind == 0 || kind == 1) {
        std::memcpy(kind == 0 ? projectionMatrix_ : viewMatrix_, matrix, sizeof(projectionMatrix_));
        GLDeviceRecord::matrixMode(GL_PROJECTION);
        GLDeviceRecord::loadIdentity();
        if (renderingToTarget_)
            GLDeviceRecord::scale(1.0f, -1.0f, 1.0f);
        GLDeviceRecord::multMatrix(projectionMatrix_);
        GLDeviceRecord::multMatrix(viewMatrix_);
        GLDeviceRecord::matrixMode(GL_MODELVIEW);
    } else if (kind == 2) {
        GLDeviceRecord::matrixMode(GL_MODELVIEW);
        GLDeviceRecord::loadMatrix(matrix);
    }
    return 0;
}

// Sets the scene-wide ambient colour; end3D resets it to zero.
void KWindowGL::enableLighting(float r, float g, float b, float a)
{
    GLSpriteBatch::flush();
    GLDeviceRecord::enable(GL_LIGHTING);
    GLDrawState::setLighting(true);
    const float ambient[4] = {r, g, b, a};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
}

// index is an offset from GL_LIGHT0. A null light only disables that light.
void KWindowGL::setLight(int index, const KLight* light)
{
    const GLenum id = static_cast<GLenum>(GL_LIGHT0 + index);
    GLSpriteBatch::flush();
    if (!light) {
        glDisable(id);
        return;
    }
    const float black[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    const float white[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    // Type 1 is directional: its direction goes into the position with w 0. Any other type is
    // positional with w 1.
    const float* source = light->type == 1 ? light->direction : light->position;
    const float position[4] = {source[0], source[1], source[2], light->type == 1 ? 0.0f : 1.0f};
    // GL transforms a light's position by the model-view in force when it is set, so identity is
    // loaded between push and pop to keep the position as given.
    GLDeviceRecord::matrixMode(GL_MODELVIEW);
    GLDeviceRecord::pushMatrix();
    GLDeviceRecord::loadIdentity();
    glLightfv(id, GL_AMBIENT, black);
    glLightfv(id, GL_DIFFUSE, light->diffuse);
    glLightfv(id, GL_SPECULAR, white);
    glLightfv(id, GL_POSITION, position);
    glLightf(id, GL_CONSTANT_ATTENUATION, light->attenuation[0]);
    glLightf(id, GL_LINEAR_ATTENUATION, light->attenuation[1]);
    glLightf(id, GL_QUADRATIC_ATTENUATION, light->attenuation[2]);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, white);
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, white);
    glEnable(id);
    GLDeviceRecord::enable(GL_LIGHTING);
    GLDrawState::setLighting(true);
    GLDeviceRecord::popMatrix();
}

// Only the diffuse colour varies; emission stays black and specular and ambient stay white.
void KWindowGL::setMaterial(float r, float g, float b, float a)
{
    const float black[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    const float white[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    const float diffuse[4] = {r, g, b, a};
    GLSpriteBatch::flush();
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, black);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, white);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, white);
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, diffuse);
}

// Undoes what begin3D and the lighting calls turned on, including depth writes and the ambient
// colour.
void KWindowGL::end3D()
{
    GLSpriteBatch::flush();
    GLDeviceRecord::disable(GL_LIGHTING);
    GLDrawState::setLighting(false);
    glDisable(GL_COLOR_MATERIAL);
    GLDeviceRecord::disable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    const float none[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, none);
}

// Called from flipBackBuffer only when the game area is corrected. It leaves the game's view in
// place through resetWorldView.
void KWindowGL::drawBars()
{
    // The viewport and scissor change here, so the clip cache no longer matches GL.
    appliedClip_.reset();
    const auto black = [](float x1, float y1, float x2, float y2) {
        GLDrawState::fillScreenRect(x1, y1, x2, y2, 0, 0, 0, 1);
    };
    // The strips are placed by Direct3D's rule, which puts pixel centres on whole display coordinates;
    // OpenGL's lie half a display pixel further right and down. Moved by that half pixel, in game
    // units, the strips leave the game's last column and bottom row as the Direct3D back ends do.
    const float shiftX = 0.5f * static_cast<float>(gameWidth_) / static_cast<float>(areaWidth_);
    const float shiftY = 0.5f * static_cast<float>(gameHeight_) / static_cast<float>(areaHeight_);
    fillEdgeStrips([&](float x1, float y1, float x2, float y2) {
        black(x1 + shiftX, y1 + shiftY, x2 + shiftX, y2 + shiftY);
    });
    // Bars are drawn in display coordinates, with the flip height set to the display's for their
    // duration and set back to the game height after.
    if (hasBars()) {
        GLDeviceRecord::viewport(0, 0, displayWidth_, displayHeight_);
        GLDeviceRecord::disable(GL_SCISSOR_TEST);
        GLDeviceRecord::matrixMode(GL_PROJECTION);
        GLDeviceRecord::loadIdentity();
        GLDeviceRecord::ortho(0, displayWidth_, 0, displayHeight_, kNearPlane, kFarPlane);
        GLDeviceRecord::matrixMode(GL_MODELVIEW);
        GLDeviceRecord::loadIdentity();
        GLDrawState::setFlipHeight(static_cast<float>(displayHeight_));
        fillBars(black);
        setGameAreaViewport();
        GLDeviceRecord::enable(GL_SCISSOR_TEST);
        GLDrawState::setFlipHeight(static_cast<float>(gameHeight_));
    }
    resetWorldView();
}

// Order matters: the clip is removed, the cursor drawn, the view reset, and bars and brightness
// drawn before the final flush and swap, so each overlay lands on this frame. Nothing happens
// without a window and device context.
void KWindowGL::flipBackBuffer(bool waitWhileInactive)
{
    if (!window_ || !deviceContext_)
        return;
    // In fullscreen the pointer is put back where it was whenever confineCursor reports success.
    if (fullScreen_) {
        const int pointerX = KInput::getMouseX();
        const int pointerY = KInput::getMouseY();
        if (confineCursor())
            KInput::setMousePosition(pointerX, pointerY);
    }
    if (clipActive_)
        setClipRect(false, 0, 0, 0, 0, false);
    if (softwareCursor_ && !pointerOverFrame_ && isForeground())
        KInput::drawCursor();
    resetWorldView();
    if (corrected_)
        drawBars();
    // Brightness below 1 darkens with black at alpha 1 - brightness, so 0.75 draws alpha 0.25,
    // over a rectangle one unit larger than the game on every side.
    if (brightness_ < 1.0f)
        GLDrawState::fillScreenRect(-1.0f, -1.0f, static_cast<float>(gameWidth_ + 1), static_cast<float>(gameHeight_ + 1),
                                    0, 0, 0, 1.0f - brightness_);
    // The frame's last held draws (the software cursor's among them) belong to this frame.
    GLSpriteBatch::flush();
    SwapBuffers(deviceContext_);
    // Render-target bookkeeping for the frame ends only after the swap.
    GLDrawState::endFrameTargets();
    processMessages();
    if (waitWhileInactive)
        this->waitWhileInactive();
    // The pointer repeat gets the milliseconds since the last frame before endFrame records this
    // one.
    const uint32_t now = platform::CurrentClock().milliseconds();
    if (storedPointerMode_ && eventCallback_)
        repeatPointerEvent(frameTimer_.millisecondsSinceLastFrame(now), eventCallback_);
    frameTimer_.endFrame(now);
    // A pending return to fullscreen runs after the frame is complete, and the flag is cleared
    // only afterwards.
    if (fullScreenReturnPending_) {
        toggleFullScreen(true);
        fullScreenReturnPending_ = false;
    }
}

// y counts from the top of the display. The output is top row first, with red in the low byte,
// then green and blue, and alpha always 0xFF.
bool KWindowGL::readDisplayPixels(int x, int y, int width, int height, bool frontBuffer, uint32_t* pixels)
{
    if (!pixels || !renderingContext_ || width <= 0 || height <= 0)
        return false;
    GLSpriteBatch::flush();
    std::vector<uint8_t> rows(static_cast<size_t>(width) * height * 3);
    // Alignment 1 packs rows tightly at width * 3 bytes, matching the buffer size.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(frontBuffer ? GL_FRONT : GL_BACK);
    // GL counts rows from the bottom: with a 600-high display, y 0 and height 100 read GL rows 500
    // to 599, the top 100 rows.
    glReadPixels(x, displayHeight_ - y - height, width, height, GL_RGB, GL_UNSIGNED_BYTE, rows.data());
    glReadBuffer(GL_BACK);
    // GL returns the bottom row first, so rows are copied in reverse.
    for (int row = 0; row < height; ++row) {
        const uint8_t* source = rows.data() + static_cast<size_t>(height - 1 - row) * width * 3;
        uint32_t* target = pixels + static_cast<size_t>(row) * width;
        for (int column = 0; column < width; ++column, source += 3)
            target[column] = source[0] | (source[1] << 8) | (source[2] << 16) | 0xFF000000u;
    }
    return true;
}

// areaY_ counts from the bottom; it is turned into a top-based y here, and readDisplayPixels turns
// it back, so exactly the game area's rows are read.
bool KWindowGL::readGameArea(uint32_t* pixels)
{
    return readDisplayPixels(areaX_, displayHeight_ - areaY_ - areaHeight_, areaWidth_, areaHeight_, false, pixels);
}

// A null path fails; a wide path is converted before saving.
bool KWindowGL::saveBackBuffer(const char16_t* path, int imageType, int width, int height)
{
    return path && saveGameArea(platform::PathFromWide(path), imageType, width, height);
}

bool KWindowGL::saveBackBuffer(const char* path, int imageType, int width, int height)
{
    return path && saveGameArea(path, imageType, width, height);
}

// The capture is taken at display resolution and resized to the requested size, where 0 means the
// game's width or height.
bool KWindowGL::saveGameArea(const std::string& path, int imageType, int width, int height)
{
    uint32_t* pixels = KImage::allocatePixels(areaWidth_, areaHeight_);
    if (!pixels)
        return false;
    // When the read fails, the pixel buffer is freed here.
    if (!readGameArea(pixels)) {
        std::free(pixels);
        return false;
    }
    KImage image;
    image.setPixels(areaWidth_, areaHeight_, false, pixels);
    image.resize(width == 0 ? gameWidth_ : width, height == 0 ? gameHeight_ : height);
    unsigned char* encoded = nullptr;
    size_t size = 0;
    if (!KImage::encode(imageType, &encoded, &size, image)) {
        logMessage("OpenGL: failed to encode image in format %d for saveBackBuffer", imageType);
        return false;
    }
    // A file that cannot be written is a failed save, not a saved one.
    FILE* file = platform::OpenFile(path, "wb");
    // The save succeeds only if every byte is written and the file then closes without error.
    bool written = false;
    if (file) {
        written = std::fwrite(encoded, 1, size, file) == size;
        written = std::fclose(file) == 0 && written;
    }
    std::free(encoded);
    return written;
}

// The shader pointer is stored even when pixel shaders are unsupported.
void KWindowGL::setPixelShader(KPixelShader* shader)
{
    GLSpriteBatch::flush();
    pixelShader_ = shader;
    // No shader object exists in this program; with none, fragment programs go off.
    if (!shader && pixelShaders_ && GLDrawState::currentWindow() == this)
        glDisable(GL_FRAGMENT_PROGRAM_ARB);
}

// Parameters are accepted and ignored.
void KWindowGL::setPixelShaderParameter(int, const float*)
{
}

// Without version 1.1 the call is ignored entirely and the reference is not stored. Otherwise a
// fragment passes when its alpha is at least reference / 255.
void KWindowGL::setAlphaTest(bool enable, uint8_t reference)
{
    if (!version11_)
        return;
    GLSpriteBatch::flush();
    alphaTestEnabled_ = enable;
    alphaReference_ = reference;
    if (enable) {
        GLDeviceRecord::enable(GL_ALPHA_TEST);
        GLDeviceRecord::alphaFunc(GL_GEQUAL, static_cast<float>(reference) / 255.0f);
    } else {
        GLDeviceRecord::disable(GL_ALPHA_TEST);
    }
}

