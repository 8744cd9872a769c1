/*
 * Tests the OpenGL game window on a private display. It covers opening windowed and full screen,
 * clearing and presenting, saving the game area, brightness, and the letterbox with its cursor
 * clip. It also covers the window procedure, stored-pointer mode, mouse and keyboard input
 * injected with xdotool, Alt+Enter through an application hook, frame pacing, waiting in the
 * background, the software cursor and capability queries. Events reach a static vector through the
 * event callback; the fixture clears it and the hooked messages before each test, and open()
 * clears it again once the window is in the foreground. Pixel checks read the presented frame
 * after a flip.
 */
#include "render/gl/KWindowGL.h"

#include "app/KInput.h"
#include "app/KWindowEvent.h"
#include "platform/Clock.h"
#include "platform/StockCursors.h"
#include "platform/WindowDressing.h"
#include "gfx/KImage.h"
#include "platform/win32/Win32Api.h"
#include "render/Factories.h"
#include "tests/support/PrivateDisplay.h"
#include "tests/support/TempDir.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

using namespace platform::win32;

namespace {

// An opaque black pixel in the packed format below, the colour of the letterbox bars.
constexpr uint32_t kBlack = 0xFF000000u;

// A function-local static, so that callbacks passed as plain function pointers can reach it.
std::vector<KWindowEvent>& recorded()
{
    static std::vector<KWindowEvent> events;
    return events;
}

bool recordEvent(KWindowEvent* event)
{
    recorded().push_back(*event);
    return true;
}

std::vector<UINT>& hookedMessages()
{
    static std::vector<UINT> messages;
    return messages;
}

// A global because the hook is a plain function; TearDown resets it to null.
KWindowGL* hookWindow = nullptr;

// Plays the application's part for Alt+Enter: the accelerator's command switches the mode, and
// system keys make no event.
bool applicationHook(HWND, UINT message, WPARAM wParam, LPARAM)
{
    hookedMessages().push_back(message);
    if (message == WM_SYSKEYDOWN)
        return false;
    // Command 1024 with high word 1 toggles the mode, and only while hookWindow is set.
    if (message == WM_COMMAND && HIWORD(wParam) == 1 && LOWORD(wParam) == 1024 && hookWindow)
        hookWindow->toggleFullScreen(!hookWindow->isFullScreen());
    return true;
}

// Refuses everything, to show that a refused message makes no event.
bool refuseEveryMessage(HWND, UINT, WPARAM, LPARAM)
{
    return false;
}

// Red goes in the low byte, blue in the third byte and alpha is always set. For example, (51, 102,
// 153) packs to 0xFF996633.
uint32_t packColour(int r, int g, int b)
{
    return static_cast<uint32_t>(r) | (static_cast<uint32_t>(g) << 8) | (static_cast<uint32_t>(b) << 16) | kBlack;
}

// Moves are left out unless asked for, because real input also brings stray moves.
std::vector<int32_t> kindsOf(const std::vector<KWindowEvent>& events, bool withMoves = false)
{
    std::vector<int32_t> kinds;
    for (const KWindowEvent& event : events)
        if (withMoves || event.type != K_EVENT_MOUSEMOVE)
            kinds.push_back(event.type);
    return kinds;
}

TEST(KWindowGLDriverTest, TheGenericRendererIsSoftwareInAnyCase)
{
    struct Case {
        const char* vendor;
        const char* renderer;
        bool accelerated;
        bool looksLikeSoftware;
    };
    // The vendor and renderer strings are compared without regard to case. The generic renderer is
    // unaccelerated and software, a vendor alone only marks software, and null strings count as
    // accelerated hardware.
    const Case cases[] = {
        {"Microsoft Corporation", "GDI Generic", false, true},
        {"someone", "gdi GENERIC", false, true},
        {"MICROSOFT CORPORATION", "Direct3D wrapper", true, true},
        {"Mesa/X.org", "llvmpipe (LLVM 15.0.6, 256 bits)", true, false},
        {nullptr, nullptr, true, false},
    };
    for (const Case& c : cases) {
        const KWindowGL::DriverKind kind = KWindowGL::classifyDriver(c.vendor, c.renderer);
        EXPECT_EQ(kind.accelerated, c.accelerated) << (c.renderer ? c.renderer : "none");
        EXPECT_EQ(kind.looksLikeSoftware, c.looksLikeSoftware) << (c.renderer ? c.renderer : "none");
    }
}

class KWindowGLTest : public testing::Test {
protected:
    void SetUp() override
    {
        testsupport::UsePrivateDisplay();
        recorded().clear();
        hookedMessages().clear();
    }

    void TearDown() override { hookWindow = nullptr; }

    // Returns null when creation fails. The callback is set only after creation, and the recorded
    // events are cleared after pumping, so a test starts with none.
    std::unique_ptr<KWindowGL> open(int width, int height, bool windowed, bool aspectCorrection = true)
    {
        auto window = std::make_unique<KWindowGL>(true);
        window->setAspectCorrection(aspectCorrection);
        if (!window->createGameWindow(width, height, -1, windowed, "Window test"))
            return nullptr;
        window->setEventCallback(&recordEvent);
        window->setMaxFrameRate(-1);
        // The result is ignored; tests that need the foreground check it again.
        pumpUntil(*window, [&] { return window->isForeground(); });
        recorded().clear();
        return window;
    }

    // Pumps the window's messages until the condition holds or two seconds have passed.
    bool pumpUntil(KWindowGL& window, const std::function<bool()>& condition)
    {
        // Checks at most every 10 ms for two seconds, and once more after the deadline.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (std::chrono::steady_clock::now() < deadline) {
            window.processMessages();
            if (condition())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return condition();
    }

    // Counts only non-move events.
    bool pumpUntilKinds(KWindowGL& window, size_t count)
    {
        return pumpUntil(window, [count] { return kindsOf(recorded()).size() >= count; });
    }

    // Screen position of a point given in client pixels.
    static POINT onScreen(KWindowGL& window, int x, int y)
    {
        POINT point{x, y};
        ClientToScreen(window.getWindowHandle(), &point);
        return point;
    }

    // An xdotool command that moves the pointer to the given screen point.
    static std::string moveTo(const POINT& point)
    {
        return "mousemove " + std::to_string(point.x) + " " + std::to_string(point.y);
    }

    // A pixel of the frame the last flip presented. The software renderer copies the back buffer to
    // the window at a swap and keeps it, which lets the whole composed frame, bars included, be read.
    static uint32_t frontPixel(KWindowGL& window, int x, int y)
    {
        uint32_t pixel = 0;
        window.readDisplayPixels(x, y, 1, 1, false, &pixel);
        return pixel;
    }
};

TEST_F(KWindowGLTest, OpensWindowedClearsAndPresents)
{
    auto window = open(640, 480, true);
    ASSERT_TRUE(window);
    EXPECT_EQ(getCurrentKWindow(), window.get());
    EXPECT_FALSE(window->isFullScreen());
    EXPECT_EQ(window->getWidth(), 640);
    EXPECT_EQ(window->getViewWidth(), 640);
    EXPECT_EQ(window->getViewHeight(), 480);
    EXPECT_TRUE(window->isForeground());
    RECT client;
    ASSERT_TRUE(GetClientRect(window->getWindowHandle(), &client));
    EXPECT_EQ(client.right, 640);
    EXPECT_EQ(client.bottom, 480);
    char adapter[8];
    // The buffer holds 8 bytes, so the name handed back must fit in 7 characters plus its
    // terminator.
    EXPECT_LE(std::string(window->getAdapterName(adapter, sizeof(adapter))).size(), 7u);

    window->setClearColor(0.2f, 0.4f, 0.6f, 1.0f);
    window->setWorldView(0, 0, 0, 1, true);
    std::vector<uint32_t> pixels(640 * 480);
    ASSERT_TRUE(window->readGameArea(pixels.data()));
    // The clear colour 0.2, 0.4, 0.6 times 255 gives 51, 102, 153, which the back buffer holds
    // right after setWorldView.
    EXPECT_EQ(pixels.front(), packColour(51, 102, 153));
    EXPECT_EQ(pixels.back(), packColour(51, 102, 153));
    window->flipBackBuffer(true);
    EXPECT_EQ(frontPixel(*window, 320, 240), packColour(51, 102, 153));

    window->setClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    window->setWorldView(0, 0, 0, 1, true);
    window->flipBackBuffer(true);
    EXPECT_EQ(frontPixel(*window, 0, 0), packColour(255, 0, 0));
}

TEST_F(KWindowGLTest, SavesTheGameAreaAsAnImageFile)
{
    auto window = open(320, 240, true);
    ASSERT_TRUE(window);
    testsupport::TempDir dir;
    window->setClearColor(0.0f, 0.5f, 1.0f, 1.0f);
    window->setWorldView(0, 0, 0, 1, true);
    const auto full = dir.path() / "full.png";
    ASSERT_TRUE(window->saveBackBuffer(full.u16string().c_str(), K_IMAGE_PNG, 0, 0));
    const auto half = dir.path() / "half.bmp";
    ASSERT_TRUE(window->saveBackBuffer(half.string().c_str(), K_IMAGE_BMP, 160, 120));
    for (const auto& [path, type, width, height] :
         {std::tuple{full, K_IMAGE_PNG, 320, 240}, std::tuple{half, K_IMAGE_BMP, 160, 120}}) {
        const std::string bytes = testsupport::ReadFile(path);
        KImage image;
        ASSERT_TRUE(KImage::decode(type, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), &image));
        EXPECT_EQ(image.width, width);
        EXPECT_EQ(image.height, height);
        // Alpha is masked off; 0.5 of 255 comes out as 128.
        EXPECT_EQ(image.pixels[0] & 0xFFFFFFu, packColour(0, 128, 255) & 0xFFFFFFu);
    }
    // A path in a directory that does not exist makes saving fail.
    EXPECT_FALSE(window->saveBackBuffer((dir.path() / "missing" / "shot.png").string().c_str(), K_IMAGE_PNG, 0, 0));
    EXPECT_FALSE(window->saveBackBuffer((dir.path() / "shot.gif").string().c_str(), K_IMAGE_GIF, 0, 0))
        << "there is no GIF encoder";
}

TEST_F(KWindowGLTest, DimmedFramesAreDarkenedAtTheFlip)
{
    auto window = open(320, 240, true);
    ASSERT_TRUE(window);
    window->setClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    window->setBrightness(0.5f);
    window->setWorldView(0, 0, 0, 1, true);
    window->flipBackBuffer(false);
    const uint32_t pixel = frontPixel(*window, 160, 120);
    // White at brightness 0.5 gives about 128 in each channel, within 2.
    EXPECT_NEAR(static_cast<int>(pixel & 0xFF), 128, 2);
}

TEST_F(KWindowGLTest, TogglesToFullScreenWithTheLetterboxAndBack)
{
    auto window = open(1024, 768, true);
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->toggleFullScreen(true));
    EXPECT_TRUE(window->isFullScreen());
    // The display is 1920 x 1080. The 1024 x 768 game is scaled to the display height: 1024 * 1080
    // / 768 = 1440 wide, centred at (1920 - 1440) / 2 = 240.
    EXPECT_TRUE(window->isWidescreenDesktop());
    EXPECT_EQ(window->getDisplayWidth(), 1920);
    EXPECT_EQ(window->getDisplayHeight(), 1080);
    EXPECT_EQ(window->getViewWidth(), 1440);
    EXPECT_EQ(window->getViewHeight(), 1080);
    EXPECT_EQ(window->getAreaX(), 240);
    EXPECT_EQ(window->getWidth(), 1024);
    RECT client;
    ASSERT_TRUE(GetClientRect(window->getWindowHandle(), &client));
    EXPECT_EQ(client.right, 1920);
    EXPECT_EQ(client.bottom, 1080);
    RECT clip;
    ASSERT_TRUE(GetClipCursor(&clip));
    // The cursor is clipped to the view: from 240 to 240 + 1440 - 1 = 1679.
    EXPECT_EQ(clip.left, 240);
    EXPECT_EQ(clip.right, 240 + 1440 - 1);

    ASSERT_TRUE(pumpUntil(*window, [&] { return window->isForeground(); }));
    window->setClearColor(0.0f, 1.0f, 0.0f, 1.0f);
    window->setWorldView(0, 0, 0, 1, true);
    window->flipBackBuffer(true);
    // Columns 239 and below belong to the left bar and 241 to the game; 1678 lies inside the game
    // and 1681 in the right bar.
    EXPECT_EQ(frontPixel(*window, 100, 540), kBlack);
    EXPECT_EQ(frontPixel(*window, 239, 10), kBlack);
    EXPECT_EQ(frontPixel(*window, 241, 10), packColour(0, 255, 0));
    EXPECT_EQ(frontPixel(*window, 960, 540), packColour(0, 255, 0));
    EXPECT_EQ(frontPixel(*window, 1678, 1070), packColour(0, 255, 0));
    EXPECT_EQ(frontPixel(*window, 1681, 540), kBlack);
    EXPECT_EQ(frontPixel(*window, 1900, 540), kBlack);

    ASSERT_TRUE(window->toggleFullScreen(false));
    EXPECT_FALSE(window->isFullScreen());
    EXPECT_EQ(window->getViewWidth(), 1024);
    EXPECT_EQ(window->getAreaX(), 0);
    ASSERT_TRUE(GetClientRect(window->getWindowHandle(), &client));
    EXPECT_EQ(client.right, 1024);
    EXPECT_EQ(client.bottom, 768);
    ASSERT_TRUE(GetClipCursor(&clip));
    // Back in windowed mode the clip spans the whole display again.
    EXPECT_EQ(clip.right, 1920);
    window->setClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    window->setWorldView(0, 0, 0, 1, true);
    window->flipBackBuffer(true);
    EXPECT_EQ(frontPixel(*window, 0, 0), packColour(0, 0, 255));
    EXPECT_EQ(frontPixel(*window, 1023, 767), packColour(0, 0, 255));
}

// The screensaver may run while the game is windowed and is kept off while it is full screen; a
// suspend minimises the window in the foreground.
TEST_F(KWindowGLTest, TheScreensaverRunsOnlyWhileWindowedAndASuspendMinimisesTheWindow)
{
    auto window = open(1024, 768, true);
    ASSERT_TRUE(window);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    ASSERT_TRUE(window->toggleFullScreen(true));
    // The screensaver state changes as messages are handled, so the test pumps until it does.
    EXPECT_TRUE(pumpUntil(*window, [] { return !SDL_IsScreenSaverEnabled(); }));
    ASSERT_TRUE(window->toggleFullScreen(false));
    EXPECT_TRUE(pumpUntil(*window, [] { return SDL_IsScreenSaverEnabled(); }));

    ASSERT_TRUE(pumpUntil(*window, [&] { return window->isForeground(); }));
    // The suspend is pushed as an SDL event; handling it minimises the window, which is then
    // iconic.
    SDL_Event suspend{};
    suspend.type = SDL_APP_WILLENTERBACKGROUND;
    ASSERT_EQ(SDL_PushEvent(&suspend), 1);
    EXPECT_TRUE(pumpUntil(*window, [&] { return IsIconic(window->getWindowHandle()) != 0; }));
}

TEST_F(KWindowGLTest, OpensFullScreenWhenAsked)
{
    auto window = open(1360, 768, false);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isFullScreen());
    // 1360 * 1080 / 768 = 1912.5 gives a view 1912 wide, at x = (1920 - 1912) / 2 = 4.
    EXPECT_EQ(window->getViewWidth(), 1912);
    EXPECT_EQ(window->getAreaX(), 4);
    window->setClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    window->setWorldView(0, 0, 0, 1, true);
    window->flipBackBuffer(true);
    EXPECT_EQ(frontPixel(*window, 2, 500), kBlack);
    EXPECT_EQ(frontPixel(*window, 5, 500), packColour(255, 255, 255));
    // The game area is 1912 x 1080 at x 4: four black columns on each side, the game's last column
    // and its bottom row shown as the Direct3D back ends show them.
    const uint32_t white = packColour(255, 255, 255);
    EXPECT_EQ(frontPixel(*window, 3, 500), kBlack);
    EXPECT_EQ(frontPixel(*window, 4, 500), white);
    EXPECT_EQ(frontPixel(*window, 1915, 500), white);
    EXPECT_EQ(frontPixel(*window, 1916, 500), kBlack);
    EXPECT_EQ(frontPixel(*window, 960, 0), white);
    EXPECT_EQ(frontPixel(*window, 960, 1079), white);
}

TEST_F(KWindowGLTest, AFullScreenModeTheDisplayLacksLeavesTheGameWindowed)
{
    // Without aspect correction the display must switch to the game size, which this display lacks.
    auto window = open(1024, 768, true, false);
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->toggleFullScreen(true));
    EXPECT_FALSE(window->isFullScreen());
    EXPECT_EQ(window->getViewWidth(), 1024);
    EXPECT_TRUE(window->toggleFullScreen(false));

    // The first window is destroyed before the second is created. Asked for full screen in a mode
    // the display lacks, the second window opens windowed at the game's size.
    auto fullScreen = std::make_unique<KWindowGL>(true);
    window.reset();
    ASSERT_TRUE(fullScreen->createGameWindow(1024, 768, -1, false, "Window test"));
    EXPECT_FALSE(fullScreen->isFullScreen());
    EXPECT_EQ(fullScreen->getDisplayWidth(), 1024);
}

TEST_F(KWindowGLTest, RequirementsAreCheckedAtCreation)
{
    KWindowGL demanding(true);
    // A first requirement of 1 << 20 is not met, so creation fails without leaving a handle or a
    // current window. With 512 and a last argument of 1, creation succeeds.
    demanding.setMinimumRequirements(1 << 20, 0, 0);
    EXPECT_FALSE(demanding.createGameWindow(320, 240, -1, true, "Window test"));
    EXPECT_EQ(demanding.getWindowHandle(), nullptr);
    EXPECT_EQ(getCurrentKWindow(), nullptr);

    KWindowGL withTargets(true);
    withTargets.setMinimumRequirements(512, 0, 1);
    EXPECT_TRUE(withTargets.createGameWindow(320, 240, -1, true, "Window test"));
    EXPECT_EQ(getCurrentKWindow(), &withTargets);
}

TEST_F(KWindowGLTest, SyntheticMessagesGoThroughTheWindowProcedure)
{
    auto window = open(640, 480, true);
    ASSERT_TRUE(window);
    HWND handle = window->getWindowHandle();
    struct Case {
        const char* name;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        std::vector<int32_t> kinds;
    };
    // Double click gives a mouse down, then a double click. A right release adds a context menu. A
    // character below 256 gives a raw character, then a Unicode one. An unknown message gives
    // nothing. Moves are included in the comparison.
    const Case cases[] = {
        {"double click", WM_LBUTTONDBLCLK, MK_LBUTTON, 0, {K_EVENT_MOUSEDOWN, K_EVENT_DBLCLICK}},
        {"right release", WM_RBUTTONUP, 0, 0, {K_EVENT_MOUSEUP, K_EVENT_CONTEXTMENU}},
        {"latin character", WM_CHAR, 0xE9, 1, {K_EVENT_RAWCHAR, K_EVENT_UNICHAR}},
        {"wide character", WM_CHAR, 0x3A9, 1, {K_EVENT_UNICHAR}},
        {"key", WM_KEYDOWN, VK_SPACE, 0x00390001, {K_EVENT_KEYDOWN}},
        {"deactivation", WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), 0, {K_EVENT_DEACTIVATED}},
        {"activation", WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, 0), 0, {K_EVENT_ACTIVATED}},
        {"unknown", WM_USER + 7, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorded().clear();
        SendMessageW(handle, c.message, c.wParam, c.lParam);
        EXPECT_EQ(kindsOf(recorded(), true), c.kinds);
    }
    recorded().clear();
    // The button index comes from the message, so even with wParam 0 both events have button 1.
    SendMessageW(handle, WM_LBUTTONDBLCLK, 0, 0);
    ASSERT_EQ(recorded().size(), 2u);
    EXPECT_EQ(recorded()[0].buttonIndex, 1);
    EXPECT_EQ(recorded()[0].message, WM_LBUTTONDBLCLK);
    EXPECT_EQ(recorded()[1].buttonIndex, 1);

    // Expected results of these three messages through the window procedure: 0 for SC_KEYMENU, 1
    // for WM_SETCURSOR and 1 for resuming from suspend.
    EXPECT_EQ(SendMessageW(handle, WM_SYSCOMMAND, SC_KEYMENU, 0), 0);
    EXPECT_EQ(SendMessageW(handle, WM_SETCURSOR, reinterpret_cast<WPARAM>(handle), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)), 1);
    EXPECT_EQ(SendMessageW(handle, WM_POWERBROADCAST, PBT_APMRESUMESUSPEND, 0), 1);

    // With every message refused, a press makes no event. WM_CLOSE still returns 1 and marks the
    // window as quitting without destroying it.
    window->setMessageHook(&refuseEveryMessage);
    recorded().clear();
    SendMessageW(handle, WM_LBUTTONDOWN, 0, 0);
    EXPECT_TRUE(recorded().empty());
    EXPECT_FALSE(window->isQuitting());
    EXPECT_EQ(SendMessageW(handle, WM_CLOSE, 0, 0), 1);
    EXPECT_TRUE(window->isQuitting());
    EXPECT_TRUE(IsWindow(handle));
}

TEST_F(KWindowGLTest, TheGameWindowShowsTheProgramIconAndItsClassHasNoCursor)
{
    auto window = open(640, 480, true);
    ASSERT_TRUE(window);
    HWND handle = window->getWindowHandle();
    HICON programIcon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(platform::kProgramIconResource));
    ASSERT_TRUE(programIcon);
    // The class carries the program icon and no cursor.
    EXPECT_EQ(GetClassLongPtrW(handle, GCLP_HICON), reinterpret_cast<ULONG_PTR>(programIcon));
    EXPECT_EQ(GetClassLongPtrW(handle, GCLP_HCURSOR), 0u);
    const std::vector<uint32_t> shown = testsupport::ReadWindowIcon("Window test");
    // The helper returns the width, the height, then the pixels: 2 + 32 * 32 values.
    ASSERT_EQ(shown.size(), 2u + 32 * 32);
    EXPECT_EQ(shown[0], 32u);
    EXPECT_EQ(shown[1], 32u);

    // What start-up asks of the window layer, which the window installed when it came up.
    EXPECT_TRUE(platform::SetWindowSmallIcon(handle, platform::kProgramIconResource));
    // A resource number the program lacks fails, and so does one above 16 bits.
    EXPECT_FALSE(platform::SetWindowSmallIcon(handle, platform::kProgramIconResource + 1));
    EXPECT_FALSE(platform::SetWindowSmallIcon(handle, platform::kProgramIconResource + 0x10000))
        << "resource numbers have 16 bits";
    // Setting a null small icon returns the previous one, the program icon installed at start-up.
    EXPECT_EQ(SendMessageW(handle, WM_SETICON, ICON_SMALL, 0), reinterpret_cast<LRESULT>(programIcon));
    // A cursor is put on the class first, so that the clearing below has something to remove.
    SetClassLongPtrW(handle, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(LoadCursorW(nullptr, IDC_HAND)));
    EXPECT_TRUE(platform::ClearWindowClassCursor(handle));
    EXPECT_EQ(GetClassLongPtrW(handle, GCLP_HCURSOR), 0u);
    EXPECT_FALSE(platform::ClearWindowClassCursor(nullptr));
}

TEST_F(KWindowGLTest, InStoredPointerModeTheMouseBecomesPointerEvents)
{
    auto window = open(640, 480, true);
    ASSERT_TRUE(window);
    // The stepped clock is installed after opening, so only the timing in this test runs on it.
    platform::SteppedClock clock(5000);
    platform::ScopedClock installed(clock);
    window->setStoredPointerMode(true);
    EXPECT_TRUE(KInput::isStoredPointerMode());
    HWND handle = window->getWindowHandle();
    // In this mode the right button makes no event at all.
    SendMessageW(handle, WM_RBUTTONDOWN, 0, 0);
    EXPECT_TRUE(recorded().empty()) << "only the left button makes pointer events";
    SendMessageW(handle, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    ASSERT_EQ(kindsOf(recorded(), true), (std::vector<int32_t>{K_EVENT_POINTER, K_EVENT_MOUSEDOWN, K_EVENT_MOUSEMOVE}));
    EXPECT_EQ(recorded()[0].pointerPhase, 0);
    // The mouse down and KInput's mouse position take the pointer position.
    EXPECT_EQ(recorded()[1].mouseX, recorded()[0].pointerX);
    EXPECT_EQ(KInput::getMouseX(), recorded()[0].pointerX);

    recorded().clear();
    SendMessageW(handle, WM_LBUTTONUP, 0, 0);
    ASSERT_EQ(kindsOf(recorded(), true), (std::vector<int32_t>{K_EVENT_POINTER}));
    EXPECT_EQ(recorded()[0].pointerPhase, 2);
    // The released pointer leaves the screen once 20 ms have passed between flips.
    recorded().clear();
    // The first flip starts the timing; after 25 ms, at least the 20 needed, the second flip ends
    // the contact and sends the off-screen move.
    window->flipBackBuffer(false);
    clock.advance(25);
    window->flipBackBuffer(false);
    ASSERT_EQ(kindsOf(recorded(), true), (std::vector<int32_t>{K_EVENT_MOUSEUP, K_EVENT_MOUSEMOVE}));
    EXPECT_EQ(recorded()[1].mouseX, -1000);
    // The mode is turned off again because KInput reports it process-wide.
    window->setStoredPointerMode(false);
}

TEST_F(KWindowGLTest, RealPointerInputArrivesAsEvents)
{
    auto window = open(640, 480, true);
    ASSERT_TRUE(window);
    // Positions in the events are client coordinates, so the click at client (100, 50) is reported
    // as (100, 50).
    ASSERT_TRUE(testsupport::RunXdotool(moveTo(onScreen(*window, 100, 50)) + " click 1"));
    ASSERT_TRUE(pumpUntilKinds(*window, 2));
    EXPECT_EQ(kindsOf(recorded()), (std::vector<int32_t>{K_EVENT_MOUSEDOWN, K_EVENT_MOUSEUP}));
    const KWindowEvent& press = recorded()[recorded().size() - 2];
    EXPECT_EQ(press.buttonIndex, 1);
    EXPECT_EQ(press.mouseX, 100);
    EXPECT_EQ(press.mouseY, 50);

    recorded().clear();
    // Away from the first click, so that the next press does not pair with it.
    ASSERT_TRUE(testsupport::RunXdotool(moveTo(onScreen(*window, 200, 150)) + " click --repeat 2 --delay 60 1"));
    ASSERT_TRUE(pumpUntilKinds(*window, 5));
    // Two clicks 60 ms apart give the second press a double click after its mouse down.
    EXPECT_EQ(kindsOf(recorded()), (std::vector<int32_t>{K_EVENT_MOUSEDOWN, K_EVENT_MOUSEUP, K_EVENT_MOUSEDOWN,
                                                         K_EVENT_DBLCLICK, K_EVENT_MOUSEUP}));

    recorded().clear();
    ASSERT_TRUE(testsupport::RunXdotool("click 3"));
    ASSERT_TRUE(pumpUntilKinds(*window, 3));
    // The right click adds a context menu after the release, with button index 2.
    EXPECT_EQ(kindsOf(recorded()), (std::vector<int32_t>{K_EVENT_MOUSEDOWN, K_EVENT_MOUSEUP, K_EVENT_CONTEXTMENU}));
    EXPECT_EQ(recorded().front().buttonIndex, 2);

    recorded().clear();
    // X buttons 4 and 5 turn the wheel one notch each way: +120 and -120.
    ASSERT_TRUE(testsupport::RunXdotool("click 4 click 5 click 5"));
    ASSERT_TRUE(pumpUntilKinds(*window, 3));
    std::vector<int> wheel;
    for (const KWindowEvent& event : recorded())
        if (event.type == K_EVENT_WHEEL)
            wheel.push_back(event.wheel);
    EXPECT_EQ(wheel, (std::vector<int>{120, -120, -120}));

    recorded().clear();
    ASSERT_TRUE(testsupport::RunXdotool(moveTo(onScreen(*window, 300, 200))));
    // Waits until a move reports x = 300, since earlier moves may arrive first.
    ASSERT_TRUE(pumpUntil(*window, [] { return !recorded().empty() && recorded().back().mouseX == 300; }));
    EXPECT_EQ(recorded().back().type, K_EVENT_MOUSEMOVE);
    EXPECT_EQ(recorded().back().mouseY, 200);
}

TEST_F(KWindowGLTest, RealKeysAndTextArriveAsEvents)
{
    auto window = open(640, 480, true);
    ASSERT_TRUE(window);
    ASSERT_TRUE(testsupport::RunXdotool("key a"));
    ASSERT_TRUE(pumpUntilKinds(*window, 4));
    // A key gives key down, raw character, Unicode character and key up.
    ASSERT_EQ(kindsOf(recorded()),
              (std::vector<int32_t>{K_EVENT_KEYDOWN, K_EVENT_RAWCHAR, K_EVENT_UNICHAR, K_EVENT_KEYUP}));
    EXPECT_EQ(recorded()[0].virtualKey, 'A');
    EXPECT_EQ(recorded()[0].key, 25);
    // The key down's byte is the scan code 0x1E, while the key up below holds 'A'.
    EXPECT_EQ(recorded()[0].keyByte, 0x1E);
    EXPECT_EQ(recorded()[1].keyByte, 'a');
    EXPECT_EQ(recorded()[2].character, 'a');
    EXPECT_EQ(recorded()[3].keyByte, 'A');

    recorded().clear();
    ASSERT_TRUE(testsupport::RunXdotool("key Return"));
    ASSERT_TRUE(pumpUntilKinds(*window, 4));
    EXPECT_EQ(recorded()[0].key, 7);
    EXPECT_EQ(recorded()[0].keyByte, 0x1C);
    EXPECT_EQ(recorded()[2].character, '\r');

    // Characters beyond the US layout come from layouts that have them.
    ASSERT_EQ(std::system("setxkbmap -layout us,gr,fr"), 0);
    recorded().clear();
    ASSERT_TRUE(testsupport::RunXdotool("key eacute"));
    ASSERT_TRUE(pumpUntilKinds(*window, 4));
    std::vector<KWindowEvent> characters;
    for (const KWindowEvent& event : recorded())
        if (event.type == K_EVENT_RAWCHAR || event.type == K_EVENT_UNICHAR)
            characters.push_back(event);
    ASSERT_EQ(characters.size(), 2u);
    EXPECT_EQ(characters[0].type, K_EVENT_RAWCHAR);
    // é is 0xE9, below 256, so it comes both raw and as Unicode.
    EXPECT_EQ(characters[0].keyByte, 0xE9);
    EXPECT_EQ(characters[1].type, K_EVENT_UNICHAR);
    EXPECT_EQ(characters[1].character, 0xE9);

    recorded().clear();
    ASSERT_TRUE(testsupport::RunXdotool("key Greek_OMEGA"));
    ASSERT_TRUE(pumpUntil(*window, [] {
        for (const KWindowEvent& event : recorded())
            if (event.type == K_EVENT_UNICHAR)
                return true;
        return false;
    }));
    characters.clear();
    for (const KWindowEvent& event : recorded())
        if (event.type == K_EVENT_RAWCHAR || event.type == K_EVENT_UNICHAR)
            characters.push_back(event);
    ASSERT_EQ(characters.size(), 1u);
    EXPECT_EQ(characters[0].type, K_EVENT_UNICHAR);
    // Ω is 0x3A9, above 255, so it comes only as Unicode.
    EXPECT_EQ(characters[0].character, 0x3A9);
}

TEST_F(KWindowGLTest, AltEnterSendsTheToggleCommand)
{
    auto window = open(1024, 768, true);
    ASSERT_TRUE(window);
    hookWindow = window.get();
    window->setMessageHook(&applicationHook);
    ASSERT_TRUE(testsupport::RunXdotool("key alt+Return"));
    // The hook sees the accelerator's WM_COMMAND and toggles full screen; the view then has the
    // letterbox width 1440 found earlier.
    ASSERT_TRUE(pumpUntil(*window, [&] { return window->isFullScreen(); }));
    EXPECT_EQ(window->getViewWidth(), 1440);
    bool commandSeen = false;
    for (UINT message : hookedMessages())
        commandSeen = commandSeen || message == WM_COMMAND;
    EXPECT_TRUE(commandSeen);
    for (const KWindowEvent& event : recorded())
        EXPECT_NE(event.type, K_EVENT_UNICHAR) << "Alt+Enter typed a character";

    // The toggle may take the foreground away, so the test waits for it before the second key
    // press.
    ASSERT_TRUE(pumpUntil(*window, [&] { return window->isForeground(); }));
    ASSERT_TRUE(testsupport::RunXdotool("key alt+Return"));
    ASSERT_TRUE(pumpUntil(*window, [&] { return !window->isFullScreen(); }));
    EXPECT_EQ(window->getViewWidth(), 1024);
}

TEST_F(KWindowGLTest, TheFlipPacesFramesAtTheMaximumRate)
{
    auto window = open(320, 240, true);
    ASSERT_TRUE(window);
    platform::SteppedClock clock(10000);
    platform::ScopedClock installed(clock);
    // 50 frames per second gives 20 ms a frame, so 8 flips after the first take exactly 8 * 20 =
    // 160 ms on the stepped clock. Resetting the timing brings the frame time back to 1000/60.
    window->setMaxFrameRate(50);
    window->resetFrameTiming();
    window->flipBackBuffer(true);
    const uint32_t start = clock.milliseconds();
    for (int i = 0; i < 8; ++i)
        window->flipBackBuffer(true);
    EXPECT_EQ(clock.milliseconds() - start, 8u * 20u);
    EXPECT_DOUBLE_EQ(window->getFrameTime(), 20.0);
    window->resetFrameTiming();
    EXPECT_DOUBLE_EQ(window->getFrameTime(), 1000.0 / 60.0);
}

TEST_F(KWindowGLTest, AWindowInTheBackgroundWaitsAtTheFlipUntilItIsActivatedAgain)
{
    auto window = open(320, 240, true);
    ASSERT_TRUE(window);
    // Another window takes the focus: the first flip after the deactivation goes on at once, the
    // next one waits until the game window is in the foreground again.
    WNDCLASSEXW other;
    other.lpfnWndProc = &DefWindowProcW;
    other.lpszClassName = u"other_window_class";
    ASSERT_TRUE(RegisterClassExW(&other));
    HWND otherWindow = CreateWindowExW(0, u"other_window_class", u"Other", WS_VISIBLE | WS_POPUP, 0, 0, 100, 100,
                                       nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(otherWindow);
    SetFocus(otherWindow);
    // Giving another window the focus records a deactivation, and the next flip returns at once.
    ASSERT_TRUE(pumpUntil(*window, [&] { return !window->isForeground(); }));
    EXPECT_EQ(kindsOf(recorded()).back(), K_EVENT_DEACTIVATED);
    window->flipBackBuffer(true);
    EXPECT_FALSE(window->isForeground());

    // Refocuses the game window after 300 ms, while the flip below is waiting; the check allows
    // 250 ms for slack.
    std::thread refocus([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        testsupport::RunXdotool("search --name '^Window test$' windowfocus");
    });
    const auto before = std::chrono::steady_clock::now();
    window->flipBackBuffer(true);
    const auto waited = std::chrono::steady_clock::now() - before;
    refocus.join();
    EXPECT_TRUE(window->isForeground());
    // Handles the queued messages so that the activation event is recorded; the frame time is
    // reset to 1000/60 after the wait.
    window->processMessages();
    EXPECT_GE(waited, std::chrono::milliseconds(250));
    EXPECT_EQ(kindsOf(recorded()).back(), K_EVENT_ACTIVATED);
    EXPECT_DOUBLE_EQ(window->getFrameTime(), 1000.0 / 60.0);
    DestroyWindow(otherWindow);
    UnregisterClassW(u"other_window_class", nullptr);
}

// With the software cursor on, every flip draws the built-in arrow, a picture of the window's own
// renderer, with its tip (the picture's pixel (1, 1)) on the pointer.
TEST_F(KWindowGLTest, TheSoftwareCursorDrawsTheBuiltInArrowWithItsTipOnThePointer)
{
    // The game makes its window object through the factory, which sets the renderer kind that the
    // cursor's picture takes.
    struct RendererKind {
        // Builds and deletes a window through the factory only to set the renderer kind; the
        // destructor resets it so that other tests do not see it.
        RendererKind() { delete createKWindow(kRendererOpenGL); }
        ~RendererKind() { renderdetail::ResetRendererKindForTests(); }
    } kind;
    auto window = open(320, 240, true);
    ASSERT_TRUE(window);
    ASSERT_TRUE(testsupport::RunXdotool(moveTo(onScreen(*window, 100, 80))));
    ASSERT_TRUE(pumpUntil(*window, [] { return KInput::getCursorX() == 100 && KInput::getCursorY() == 80; }));
    const auto png = KInput::builtInCursorPng();
    KImage arrow;
    ASSERT_TRUE(KImage::decode(K_IMAGE_PNG, png.data(), png.size(), &arrow));
    // An opaque white pixel inside the outline.
    int insideX = -1;
    int insideY = -1;
    for (int y = 0; y < arrow.height && insideX < 0; ++y)
        for (int x = 0; x < arrow.width && insideX < 0; ++x)
            if (arrow.pixels[static_cast<size_t>(y * arrow.width + x)] == KImage::pixel(255, 255, 255, 255)) {
                insideX = x;
                insideY = y;
            }
    ASSERT_GE(insideX, 0);

    const uint32_t blue = packColour(0, 0, 255);
    window->setClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    window->setWorldView(0, 0, 0, 1, true);
    window->flipBackBuffer(false);
    EXPECT_EQ(frontPixel(*window, 100, 80), blue) << "no cursor drawn while it is off";

    window->setSoftwareCursor(true);
    window->setWorldView(0, 0, 0, 1, true);
    window->flipBackBuffer(false);
    // The arrow's pixel (1, 1) sits on the pointer, so its pixel (x, y) lands on (100 - 1 + x, 80
    // - 1 + y). The point (98, 78) is the arrow's (-1, -1), outside the picture.
    EXPECT_EQ(frontPixel(*window, 100, 80), kBlack) << "the tip's outline";
    EXPECT_EQ(frontPixel(*window, 100 - 1 + insideX, 80 - 1 + insideY), packColour(255, 255, 255));
    EXPECT_EQ(frontPixel(*window, 98, 78), blue) << "above and left of the tip";
    window->setSoftwareCursor(false);
}

TEST_F(KWindowGLTest, ReportsItsCapabilities)
{
    auto window = open(320, 240, true);
    ASSERT_TRUE(window);
    int width = 0;
    int height = 0;
    EXPECT_TRUE(window->getMaxTextureSize(width, height));
    EXPECT_GE(width, 1024);
    EXPECT_EQ(width, height);
    // The values this renderer is expected to report.
    EXPECT_EQ(window->getVideoMemoryKB(), -1);
    EXPECT_EQ(window->getDeviceVideoMemoryKB(), 0);
    EXPECT_EQ(window->getEdgeClamp(), 2);
    EXPECT_TRUE(window->hasRenderTargets());
    EXPECT_TRUE(window->hasMultitexturing());
    EXPECT_TRUE(window->hasVertexBuffers());
    EXPECT_TRUE(window->hasHardwareAcceleration());
    EXPECT_GT(window->getDesktopRefreshRate(), 0);
    EXPECT_TRUE(window->canFitWindow(1024, 768));
    // A window of the full display size does not fit, while 1024 x 768 does.
    EXPECT_FALSE(window->canFitWindow(1920, 1080));
    std::vector<KDisplayMode> modes;
    // A lambda without captures cannot reach the local vector, so a static pointer hands it over.
    static std::vector<KDisplayMode>* sink = nullptr;
    sink = &modes;
    EXPECT_FALSE(window->enumerateDisplayModes([](const KDisplayMode& mode) {
        sink->push_back(mode);
        return true;
    }));
    ASSERT_FALSE(modes.empty());
    EXPECT_EQ(modes.front().width, 1920);
    EXPECT_GE(modes.front().bitsPerPixel, 15);
    // The window layer hands out the system's pointer shapes once a window is up.
    EXPECT_NE(platform::LoadStockCursor(platform::StockCursor::Hand), nullptr);
    EXPECT_NE(platform::LoadStockCursor(platform::StockCursor::Wait), nullptr);
}

} // namespace
