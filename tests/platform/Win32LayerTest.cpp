/*
 * Exercises the Win32 layer the program runs on against a private X display, with input driven by
 * xdotool: windows, the message queue, keys and buttons, cursors, icons, display modes, the
 * screensaver, power notices, signals, WGL contexts and pbuffers, and the end of the display
 * session. Every window is registered with recordingProcedure, which appends each message it is
 * handed to the shared received() list. Tests clear that list, drive the system, pump the queue
 * and then inspect what arrived. The fixture makes windows through makeWindowOf, which waits for
 * each one to reach the foreground before clearing the list, and TearDown destroys the windows
 * before it unregisters their classes.
 */
#include "gfx/KImage.h"
#include "platform/DisplaySession.h"
#include "platform/SleepNotices.h"
#include "platform/WindowDressing.h"
#include "platform/win32/ModalBoxOwner.h"
#include "platform/win32/Win32Api.h"
#include "platform/win32/Win32Resources.h"
#include "platform/win32/Wgl.h"
#include "platform/win32/Win32Session.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/PointerGrab.h"
#include "tests/support/PrivateDisplay.h"
#include "tests/support/ThreadCount.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <GL/gl.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

using namespace platform::win32;

namespace {

// Shared by recordingProcedure and every query helper; the fixture clears it in SetUp and after
// creating a window, so it holds only the messages of the current step.
std::vector<MSG>& received()
{
    static std::vector<MSG> messages;
    return messages;
}

// Matches the 1920 x 1080 private display, as DisplayModesAndModeChanges checks.
constexpr RECT kWholeDisplay{0, 0, 1920, 1080};

// Records every message. Like the game's window in full screen, it keeps the screensaver off while it
// covers the display by taking the request to start it.
LRESULT recordingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    MSG record;
    record.hwnd = window;
    record.message = message;
    record.wParam = wParam;
    record.lParam = lParam;
    received().push_back(record);
    // Zeroed so that a failed GetWindowRect leaves a rectangle that cannot match the display.
    RECT outer{};
    // The mask drops the low four bits of the system command before comparing with SC_SCREENSAVE.
    // Answering 0 instead of passing the request on is what takes it; with any other outer
    // rectangle DefWindowProcW handles it.
    if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_SCREENSAVE && GetWindowRect(window, &outer) &&
        outer.left == kWholeDisplay.left && outer.top == kWholeDisplay.top && outer.right == kWholeDisplay.right &&
        outer.bottom == kWholeDisplay.bottom)
        return 0;
    return DefWindowProcW(window, message, wParam, lParam);
}

bool isInput(UINT message)
{
    // Key and character messages from WM_KEYDOWN through WM_SYSCHAR and mouse messages up to the
    // wheel count as input, plus the commands and context menus they lead to; focus, activation
    // and paint messages do not.
    return (message >= WM_KEYDOWN && message <= WM_SYSCHAR) || message == WM_COMMAND ||
           (message >= WM_LBUTTONDOWN && message <= WM_MOUSEWHEEL) || message == WM_CONTEXTMENU;
}

std::vector<UINT> inputMessages()
{
    std::vector<UINT> messages;
    for (const MSG& message : received())
        if (isInput(message.message))
            messages.push_back(message.message);
    return messages;
}

// The power notices received, by window and notice, in the order they came.
std::vector<std::pair<HWND, WPARAM>> powerNotices()
{
    std::vector<std::pair<HWND, WPARAM>> notices;
    for (const MSG& message : received())
        if (message.message == WM_POWERBROADCAST)
            notices.emplace_back(message.hwnd, message.wParam);
    return notices;
}

// The button messages heard, each with the client point it carries.
std::vector<std::tuple<UINT, int, int>> buttonsHeard()
{
    std::vector<std::tuple<UINT, int, int>> heard;
    for (const MSG& message : received())
        if (message.message >= WM_LBUTTONDOWN && message.message <= WM_MBUTTONDBLCLK)
            heard.emplace_back(message.message, GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam));
    return heard;
}

// Returns a pointer into received(), valid only until the list is next changed.
const MSG* firstOf(UINT number)
{
    for (const MSG& message : received())
        if (message.message == number)
            return &message;
    return nullptr;
}

// An icon as the display server holds it: width, height, then alpha, red, green, blue per word.
std::vector<uint32_t> displayWordsOf(HICON icon)
{
    const EmbeddedPicture* picture = PictureOfIcon(icon);
    // An icon without an embedded picture yields an empty list.
    if (!picture)
        return {};
    std::vector<uint32_t> words{static_cast<uint32_t>(picture->width), static_cast<uint32_t>(picture->height)};
    // Example: a pixel stored as red 0x11, green 0x22, blue 0x33, alpha 0xFF becomes the word
    // 0xFF112233.
    for (int i = 0; i < picture->width * picture->height; ++i) {
        const uint8_t* rgba = picture->pixels + 4 * i;
        words.push_back(static_cast<uint32_t>(rgba[3]) << 24 | static_cast<uint32_t>(rgba[0]) << 16 |
                        static_cast<uint32_t>(rgba[1]) << 8 | rgba[2]);
    }
    return words;
}

TEST(Win32ModuleIconsTest, TheProgramCarriesItsIconByNumber)
{
    const HINSTANCE module = GetModuleHandleW(nullptr);
    HICON icon = LoadIconW(module, MAKEINTRESOURCEW(platform::kProgramIconResource));
    ASSERT_NE(icon, nullptr);
    // The handle for number 160 must equal the one just loaded: the module hands out shared icon
    // handles rather than a new one for each call.
    EXPECT_EQ(LoadIconW(module, MAKEINTRESOURCEW(160)), icon) << "the module's icons are shared";

    struct Absent {
        HINSTANCE instance;
        const char16_t* name;
        const char* what;
    };
    const Absent absent[] = {
        {module, MAKEINTRESOURCEW(161), "a number the module has no icon of"},
        {module, MAKEINTRESOURCEW(0), "number 0"},
        {module, u"160", "a name given as text"},
        {nullptr, MAKEINTRESOURCEW(160), "the system's icons"},
    };
    // Every row must fail: an unknown number, zero, a number written as text, and a null instance,
    // which asks for the system's icons instead of the module's.
    for (const Absent& c : absent)
        EXPECT_EQ(LoadIconW(c.instance, c.name), nullptr) << c.what;

    // The program carries the committed picture, pixel for pixel.
    const std::filesystem::path source =
        std::filesystem::path(testsupport::SourceDir()) / "platform/win32/resources/ProgramIcon.png";
    std::ifstream file(source, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    KImage committed;
    ASSERT_TRUE(KImage::decode(K_IMAGE_PNG, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                               &committed)) << source;
    const EmbeddedPicture* picture = PictureOfIcon(icon);
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->width, 32);
    ASSERT_EQ(picture->height, 32);
    ASSERT_EQ(committed.width, 32);
    ASSERT_EQ(committed.height, 32);
    // Both pictures are 32 x 32 with four bytes per pixel, so all 4096 bytes are compared in the
    // RGBA order both keep.
    EXPECT_EQ(std::memcmp(picture->pixels, committed.pixels, 32 * 32 * 4), 0);
}

class Win32LayerTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Every fixture test runs against the private display, and the messages of the previous
        // test are dropped.
        testsupport::UsePrivateDisplay();
        received().clear();
    }

    void TearDown() override
    {
        // Windows go first: a class stays registered while a window of it exists, so unregistering
        // first would leave classes behind.
        for (HWND window : windows_)
            DestroyWindow(window);
        for (const std::u16string& name : classes_)
            UnregisterClassW(name.c_str(), nullptr);
        if (accelerators_)
            DestroyAcceleratorTable(accelerators_);
    }

    HWND makeWindow(UINT classStyle, DWORD style = WS_CAPTION | WS_SYSMENU | WS_VISIBLE, int x = 200, int y = 100)
    {
        // Only the style is set here; makeWindowOf fills in the procedure and the name.
        WNDCLASSEXW windowClass;
        windowClass.style = classStyle;
        return makeWindowOf(windowClass, style, x, y);
    }

    // A window of a class of its own, registered from the record with our procedure and a name.
    HWND makeWindowOf(WNDCLASSEXW windowClass, DWORD style = WS_CAPTION | WS_SYSMENU | WS_VISIBLE, int x = 200,
                      int y = 100)
    {
        // The suffix letter counts the classes registered so far, so the first class is
        // layer_test_class_a, the next _b, and each window gets a class of its own.
        const std::u16string name = u"layer_test_class_" + std::u16string(1, static_cast<char16_t>(u'a' + classes_.size()));
        windowClass.lpfnWndProc = &recordingProcedure;
        windowClass.lpszClassName = name.c_str();
        // A failed registration returns null without recording the name, so TearDown never tries
        // to unregister it.
        if (!RegisterClassExW(&windowClass))
            return nullptr;
        classes_.push_back(name);
        // The 406 x 329 outer size leaves a 400 x 300 client area in the default framed style.
        HWND window = CreateWindowExW(0, name.c_str(), u"Layer test", style, x, y, 406, 329, nullptr, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
        if (window) {
            windows_.push_back(window);
            SetFocus(window);
            // Waiting for the foreground and then clearing means tests start with the activation
            // and focus messages of creation gone; after two seconds the wait gives up without
            // failing.
            pumpUntil([window] { return GetForegroundWindow() == window; });
            received().clear();
        }
        return window;
    }

    // A GL context made current on the window, in the layer's one pixel format; null on failure.
    static HGLRC makeCurrentContext(HWND window)
    {
        HDC deviceContext = GetDC(window);
        PIXELFORMATDESCRIPTOR format;
        format.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
        // The same flags every time, so each window gets the one format the layer offers.
        if (!SetPixelFormat(deviceContext, ChoosePixelFormat(deviceContext, &format), &format))
            return nullptr;
        HGLRC context = wglCreateContext(deviceContext);
        // A context that was made but could not be made current is reported as null.
        return context && wglMakeCurrent(deviceContext, context) ? context : nullptr;
    }

    // Two windows side by side, the second in the foreground, with nothing left to hear.
    std::pair<HWND, HWND> makeTwoWindows()
    {
        HWND first = makeWindow(0);
        // Made second, at x = 700, this window ends up in the foreground, so the first one starts
        // inactive.
        HWND second = makeWindow(0, WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 700, 100);
        pump();
        received().clear();
        return {first, second};
    }

    // The message loop of a window, with the accelerators when a table is set.
    void pump()
    {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            // A key that the table turns into a command is neither translated nor dispatched
            // again, so its character and system-key messages do not also arrive.
            if (accelerators_ && TranslateAcceleratorW(message.hwnd, accelerators_, &message))
                continue;
            // TranslateMessage is what turns key presses into WM_CHAR; without it the key tests
            // would see no characters.
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }

    bool pumpUntil(const std::function<bool()>& condition)
    {
        // Two seconds of pumping, with 10 ms sleeps between rounds so that input from other
        // processes can arrive.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (std::chrono::steady_clock::now() < deadline) {
            pump();
            if (condition())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // One last check after the deadline, so a condition met during the final sleep still
        // counts.
        return condition();
    }

    bool pumpUntilInput(size_t count)
    {
        return pumpUntil([count] { return inputMessages().size() >= count; });
    }

    static std::string clickAt(HWND window, int x, int y, const std::string& click)
    {
        POINT point{x, y};
        // xdotool moves the pointer in screen coordinates. For a window at 200, 100 whose client
        // origin is 203, 126, clickAt(window, 50, 60, "click 1") gives "mousemove 253 186 click
        // 1".
        ClientToScreen(window, &point);
        return "mousemove " + std::to_string(point.x) + " " + std::to_string(point.y) + " " + click;
    }

    std::vector<HWND> windows_;
    std::vector<std::u16string> classes_;
    HACCEL accelerators_ = nullptr;
};

TEST_F(Win32LayerTest, WindowsHaveTheFrameOfTheirStyle)
{
    HWND window = makeWindow(0);
    ASSERT_TRUE(window);
    RECT client;
    ASSERT_TRUE(GetClientRect(window, &client));
    // 406 x 329 outside, less a 3-pixel border on the left, right and bottom and 26 pixels above
    // the client area, leaves 400 x 300.
    EXPECT_EQ(client.right, 400);
    EXPECT_EQ(client.bottom, 300);
    RECT outer;
    ASSERT_TRUE(GetWindowRect(window, &outer));
    EXPECT_EQ(outer.left, 200);
    EXPECT_EQ(outer.top, 100);
    EXPECT_EQ(outer.right - outer.left, 406);
    POINT origin{0, 0};
    ASSERT_TRUE(ClientToScreen(window, &origin));
    EXPECT_EQ(origin.x, 203);
    EXPECT_EQ(origin.y, 126);
    ASSERT_TRUE(ScreenToClient(window, &origin));
    EXPECT_EQ(origin.x, 0);
    EXPECT_EQ(origin.y, 0);

    RECT popup{0, 0, 640, 480};
    // A pop-up has no frame, so adjusting leaves the rectangle as it was.
    AdjustWindowRectEx(&popup, WS_POPUP, 0, 0);
    EXPECT_EQ(popup.right, 640);
    EXPECT_EQ(popup.top, 0);

    // Window user data starts at 0 and keeps whatever is stored in it.
    EXPECT_EQ(GetWindowLongPtrW(window, GWLP_USERDATA), 0);
    SetWindowLongPtrW(window, GWLP_USERDATA, 1234);
    EXPECT_EQ(GetWindowLongPtrW(window, GWLP_USERDATA), 1234);
    EXPECT_TRUE(GetWindowLongPtrW(window, GWL_STYLE) & WS_VISIBLE);
    EXPECT_FALSE(UnregisterClassW(classes_.front().c_str(), nullptr)) << "a class in use stays registered";
}

TEST_F(Win32LayerTest, TheQueueKeepsThreadMessagesFromWindowFilteredPeeks)
{
    HWND window = makeWindow(0);
    ASSERT_TRUE(window);
    PostQuitMessage(3);
    PostMessageW(window, WM_USER + 1, 11, 12);
    PostMessageW(window, WM_USER + 2, 21, 22);
    MSG message;
    // A peek filtered to one message number finds the second posted message without removing it,
    // so the first is still at the front for the next peek.
    ASSERT_TRUE(PeekMessageW(&message, window, WM_USER + 2, WM_USER + 2, PM_NOREMOVE));
    EXPECT_EQ(message.wParam, 21u);
    ASSERT_TRUE(PeekMessageW(&message, window, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, WM_USER + 1);
    ASSERT_TRUE(PeekMessageW(&message, window, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, WM_USER + 2);
    EXPECT_EQ(message.lParam, 22);
    // The quit message was posted to the thread before the window's messages, yet window-filtered
    // peeks pass it by; only the unfiltered GetMessageW returns it, with 0 and the exit code in
    // wParam.
    EXPECT_FALSE(PeekMessageW(&message, window, 0, 0, PM_REMOVE)) << "WM_QUIT belongs to no window";
    EXPECT_EQ(GetMessageW(&message, nullptr, 0, 0), 0);
    EXPECT_EQ(message.message, WM_QUIT);
    EXPECT_EQ(message.wParam, 3u);

    PostMessageW(window, WM_USER + 3, 0, 0);
    ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
    // The dispatched message reaches recordingProcedure, whose default handling of a user message
    // answers 0.
    EXPECT_EQ(DispatchMessageW(&message), 0);
    ASSERT_EQ(received().size(), 1u);
    EXPECT_EQ(received().front().message, WM_USER + 3);
}

TEST_F(Win32LayerTest, DoubleClicksFollowTheClassStyle)
{
    HWND plain = makeWindow(0);
    ASSERT_TRUE(plain);
    // Two left clicks 40 ms apart, on a class without CS_DBLCLKS, arrive as two separate presses
    // and releases.
    ASSERT_TRUE(testsupport::RunXdotool(clickAt(plain, 50, 60, "click --repeat 2 --delay 40 1")));
    ASSERT_TRUE(pumpUntilInput(4));
    EXPECT_EQ(inputMessages(), (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP}));
    const MSG* press = firstOf(WM_LBUTTONDOWN);
    ASSERT_TRUE(press);
    EXPECT_EQ(GET_X_LPARAM(press->lParam), 50);
    EXPECT_EQ(GET_Y_LPARAM(press->lParam), 60);
    // The key-state word carried by the press includes the pressed button itself.
    EXPECT_TRUE(press->wParam & MK_LBUTTON);

    HWND doubled = makeWindow(CS_DBLCLKS, WS_CAPTION | WS_VISIBLE, 700, 100);
    ASSERT_TRUE(doubled);
    ASSERT_TRUE(testsupport::RunXdotool(clickAt(doubled, 50, 60, "click --repeat 3 --delay 40 1")));
    ASSERT_TRUE(pumpUntilInput(6));
    // With CS_DBLCLKS the second quick press becomes WM_LBUTTONDBLCLK, and the third starts a new
    // pair as a plain press.
    EXPECT_EQ(inputMessages(), (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP,
                                                  WM_LBUTTONDOWN, WM_LBUTTONUP}));

    // Presses further apart than the double-click rectangle, or slower than the double-click time,
    // are two single clicks.
    received().clear();
    // Waiting out the double-click time keeps the clicks above from pairing with the next press.
    std::this_thread::sleep_for(std::chrono::milliseconds(GetDoubleClickTime() + 50));
    // The right clicks are 10 pixels apart, outside the double-click rectangle, and each release
    // is followed by a WM_CONTEXTMENU.
    ASSERT_TRUE(testsupport::RunXdotool(clickAt(doubled, 100, 100, "click 3") + " " + clickAt(doubled, 110, 100, "click 3")));
    ASSERT_TRUE(pumpUntilInput(6));
    EXPECT_EQ(inputMessages(), (std::vector<UINT>{WM_RBUTTONDOWN, WM_RBUTTONUP, WM_CONTEXTMENU, WM_RBUTTONDOWN,
                                                  WM_RBUTTONUP, WM_CONTEXTMENU}));
    received().clear();
    // The two middle clicks are at the same point but 0.6 s apart, which the test expects to
    // exceed the double-click time.
    ASSERT_TRUE(testsupport::RunXdotool(clickAt(doubled, 100, 100, "click 2 sleep 0.6 click 2")));
    ASSERT_TRUE(pumpUntilInput(4));
    EXPECT_EQ(inputMessages(), (std::vector<UINT>{WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDOWN, WM_MBUTTONUP}));
}

// A box that another process shows over the windows takes the pointer from them as a modal box takes
// it from its owner. A press held in a window when the box comes up no longer keeps the pointer for
// it, so that the box can take it; what the pointer did to the window while the box was up is
// dropped, and the window hears its press end where it was made, however the button was let go
// meanwhile; the next press is the window's again where it is made, also after a release that SDL
// never saw. A press still held when the box goes holds on.
TEST_F(Win32LayerTest, ABoxOfAnotherProcessTakesThePointerAsFromItsOwner)
{
    HWND window = makeWindow(0);
    ASSERT_TRUE(window);
    using Heard = std::vector<std::tuple<UINT, int, int>>;
    // Where the held button is let go: over the box near the far corner of the display, over the
    // window while the box is up, or only after the box is gone.
    enum class Release { OverTheBox, OverTheWindow, AfterTheBox };
    const struct {
        const char* name;
        Release release;
        // A click on the window beside the box while it is up.
        bool clickBeside;
        Heard afterTheBox;
    } rows[] = {
        {"let go over the box", Release::OverTheBox, false, {{WM_LBUTTONUP, 30, 30}}},
        {"let go over the window, then a click beside the box", Release::OverTheWindow, true, {{WM_LBUTTONUP, 30, 30}}},
        {"held through the box", Release::AfterTheBox, false, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        received().clear();
        // The press at 30, 30 is where every released row expects its release to be reported.
        ASSERT_TRUE(testsupport::RunXdotool(clickAt(window, 30, 30, "mousedown 1")));
        ASSERT_TRUE(pumpUntilInput(1));
        // While a button is held in the window the layer keeps the pointer grabbed, so another
        // program's grab fails.
        EXPECT_FALSE(testsupport::AnotherProgramCanGrabThePointer()) << "the press holds the pointer";
        received().clear();
        {
            // The box lives only for this block, and what the rows expect is what the window hears
            // once the block ends.
            const ModalBoxOwner owner;
            EXPECT_TRUE(testsupport::AnotherProgramCanGrabThePointer()) << "the box cannot take the pointer";
            if (row.release == Release::OverTheBox)
                ASSERT_TRUE(testsupport::RunXdotool("mousemove 1800 1000 mouseup 1"));
            if (row.release == Release::OverTheWindow)
                ASSERT_TRUE(testsupport::RunXdotool(clickAt(window, 50, 50, "mouseup 1")));
            if (row.clickBeside)
                ASSERT_TRUE(testsupport::RunXdotool(clickAt(window, 60, 60, "click 1")));
        }
        pump();
        // Released rows hear only the release at the press point 30, 30; the held row hears
        // nothing until its real release.
        EXPECT_EQ(buttonsHeard(), row.afterTheBox);
        if (row.release == Release::AfterTheBox) {
            EXPECT_FALSE(testsupport::AnotherProgramCanGrabThePointer()) << "the press holds the pointer again";
            ASSERT_TRUE(testsupport::RunXdotool(clickAt(window, 40, 40, "mouseup 1")));
            ASSERT_TRUE(pumpUntilInput(1));
            EXPECT_EQ(buttonsHeard(), (Heard{{WM_LBUTTONUP, 40, 40}}));
        }
        // In every row the left button reads as up afterwards, also where SDL never saw the
        // release.
        EXPECT_EQ(GetKeyState(VK_LBUTTON), 0);

        received().clear();
        ASSERT_TRUE(testsupport::RunXdotool(clickAt(window, 90, 90, "click 1")));
        ASSERT_TRUE(pumpUntilInput(2));
        // The next click is reported where it is made, and once it ends the pointer is free.
        EXPECT_EQ(buttonsHeard(), (Heard{{WM_LBUTTONDOWN, 90, 90}, {WM_LBUTTONUP, 90, 90}}));
        EXPECT_TRUE(testsupport::AnotherProgramCanGrabThePointer());
    }
}

TEST_F(Win32LayerTest, WheelNotchesAreWorth120)
{
    HWND window = makeWindow(0);
    ASSERT_TRUE(window);
    // X buttons 4 and 5 are the wheel turned up and down, and each notch becomes plus or minus
    // 120.
    ASSERT_TRUE(testsupport::RunXdotool(clickAt(window, 20, 20, "click 4 click 5")));
    ASSERT_TRUE(pumpUntilInput(2));
    std::vector<int> deltas;
    for (const MSG& message : received())
        if (message.message == WM_MOUSEWHEEL)
            deltas.push_back(GET_WHEEL_DELTA_WPARAM(message.wParam));
    EXPECT_EQ(deltas, (std::vector<int>{120, -120}));
}

TEST_F(Win32LayerTest, KeysCarryVirtualKeysScanCodesAndTheirCharacters)
{
    HWND window = makeWindow(0);
    ASSERT_TRUE(window);
    ASSERT_TRUE(testsupport::RunXdotool("key BackSpace"));
    ASSERT_TRUE(pumpUntilInput(3));
    // The character made from a key comes before the key's release.
    EXPECT_EQ(inputMessages(), (std::vector<UINT>{WM_KEYDOWN, WM_CHAR, WM_KEYUP}));
    // The last message is the key's release, which carries the same virtual key.
    EXPECT_EQ(received().back().wParam, static_cast<WPARAM>(VK_BACK));
    const MSG* down = firstOf(WM_KEYDOWN);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->wParam, static_cast<WPARAM>(VK_BACK));
    // Bits 16 to 23 of lParam hold the scan code, and the low 16 bits hold the repeat count, 1 for
    // a single press.
    EXPECT_EQ((static_cast<uintptr_t>(down->lParam) >> 16) & 0xFF, 0x0Eu);
    EXPECT_EQ(static_cast<uintptr_t>(down->lParam) & 0xFFFF, 1u);
    // Backspace produces the character 8.
    EXPECT_EQ(firstOf(WM_CHAR)->wParam, 8u);
    const MSG* up = firstOf(WM_KEYUP);
    // Bit 31 marks a release, and bit 30 that the key was down before.
    EXPECT_TRUE(static_cast<uint32_t>(up->lParam) & (1u << 31));
    EXPECT_TRUE(static_cast<uint32_t>(up->lParam) & (1u << 30));

    received().clear();
    ASSERT_TRUE(testsupport::RunXdotool("key Left"));
    ASSERT_TRUE(pumpUntilInput(2));
    down = firstOf(WM_KEYDOWN);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->wParam, static_cast<WPARAM>(VK_LEFT));
    // An arrow key carries the extended-key flag in bit 24 and produces no character.
    EXPECT_EQ((static_cast<uintptr_t>(down->lParam) >> 16) & 0xFF, 0x4Bu);
    EXPECT_TRUE(static_cast<uint32_t>(down->lParam) & (1u << 24)) << "arrow keys are extended keys";
    EXPECT_EQ(firstOf(WM_CHAR), nullptr);

    received().clear();
    ASSERT_TRUE(testsupport::RunXdotool("key ctrl+c"));
    ASSERT_TRUE(pumpUntil([] { return firstOf(WM_CHAR) != nullptr; }));
    // Control with c yields the control character 3, not the letter.
    EXPECT_EQ(firstOf(WM_CHAR)->wParam, 3u);

    received().clear();
    ASSERT_TRUE(testsupport::RunXdotool("key F10"));
    ASSERT_TRUE(pumpUntilInput(2));
    // F10 arrives as a system key, as WM_SYSKEYDOWN and WM_SYSKEYUP, and makes no character.
    EXPECT_EQ(inputMessages(), (std::vector<UINT>{WM_SYSKEYDOWN, WM_SYSKEYUP}));
}

TEST_F(Win32LayerTest, HeldKeysAndButtonsAnswerTheAsynchronousQuery)
{
    HWND window = makeWindow(0);
    ASSERT_TRUE(window);
    // The high bit 0x8000 is set while a key or button is held; with nothing held the whole value
    // is 0.
    EXPECT_EQ(GetAsyncKeyState(VK_SHIFT), 0);
    ASSERT_TRUE(testsupport::RunXdotool("keydown shift"));
    EXPECT_TRUE(pumpUntil([] { return (GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0; }));
    // The generic shift resolves to the left key here: VK_LSHIFT reads as held and VK_RSHIFT does
    // not.
    EXPECT_NE(GetAsyncKeyState(VK_LSHIFT), 0);
    EXPECT_EQ(GetAsyncKeyState(VK_RSHIFT), 0);
    ASSERT_TRUE(testsupport::RunXdotool("keyup shift"));
    EXPECT_TRUE(pumpUntil([] { return GetAsyncKeyState(VK_SHIFT) == 0; }));

    ASSERT_TRUE(testsupport::RunXdotool(clickAt(window, 30, 30, "mousedown 1")));
    // Mouse buttons answer the same query as keys.
    EXPECT_TRUE(pumpUntil([] { return (GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0; }));
    ASSERT_TRUE(testsupport::RunXdotool("mouseup 1"));
    EXPECT_TRUE(pumpUntil([] { return GetAsyncKeyState(VK_LBUTTON) == 0; }));
}

TEST_F(Win32LayerTest, TheAcceleratorTurnsAltEnterIntoItsCommand)
{
    HWND window = makeWindow(0);
    ASSERT_TRUE(window);
    // A single entry: Alt with the Return virtual key sends command 1024.
    const ACCEL toggle{static_cast<BYTE>(FVIRTKEY | FNOINVERT | FALT), static_cast<WORD>(VK_RETURN), 1024};
    accelerators_ = CreateAcceleratorTableW(&toggle, 1);
    ASSERT_TRUE(accelerators_);
    ASSERT_TRUE(testsupport::RunXdotool("key Return"));
    ASSERT_TRUE(pumpUntilInput(3));
    // Without Alt the table does not match, so Return comes through as an ordinary key with
    // character 13.
    EXPECT_EQ(firstOf(WM_COMMAND), nullptr);
    EXPECT_EQ(firstOf(WM_CHAR)->wParam, 13u);

    received().clear();
    ASSERT_TRUE(testsupport::RunXdotool("key alt+Return"));
    ASSERT_TRUE(pumpUntil([] { return firstOf(WM_COMMAND) != nullptr; }));
    // The high word 1 of wParam marks the command as coming from an accelerator.
    EXPECT_EQ(firstOf(WM_COMMAND)->wParam, MAKEWPARAM(1024, 1));
    // Alt itself still arrives as a system key press; only the Return press is taken.
    EXPECT_EQ(firstOf(WM_SYSKEYDOWN)->wParam, static_cast<WPARAM>(VK_MENU));
    EXPECT_EQ(firstOf(WM_CHAR), nullptr);
    for (const MSG& message : received())
        EXPECT_FALSE(message.message == WM_SYSKEYDOWN && message.wParam == static_cast<WPARAM>(VK_RETURN))
            << "the accelerator takes the key";
}

TEST_F(Win32LayerTest, FocusMakesTheForegroundWindowAndActivation)
{
    HWND first = makeWindow(0);
    ASSERT_TRUE(first);
    HWND second = makeWindow(0, WS_CAPTION | WS_VISIBLE, 700, 100);
    ASSERT_TRUE(second);
    EXPECT_EQ(GetForegroundWindow(), second);
    received().clear();
    SetFocus(first);
    ASSERT_TRUE(pumpUntil([first] { return GetForegroundWindow() == first; }));
    // Waits, without failing, until the activation and the closing WM_SETFOCUS have been
    // dispatched.
    pumpUntil([] { return firstOf(WM_ACTIVATE) && received().back().message == WM_SETFOCUS; });
    std::vector<std::pair<HWND, WORD>> activations;
    for (const MSG& message : received())
        if (message.message == WM_ACTIVATE)
            activations.emplace_back(message.hwnd, LOWORD(message.wParam));
    // The window losing the foreground is told first, then the one gaining it.
    EXPECT_EQ(activations, (std::vector<std::pair<HWND, WORD>>{{second, WA_INACTIVE}, {first, WA_ACTIVE}}));

    ShowWindow(first, SW_MINIMIZE);
    EXPECT_TRUE(IsIconic(first));
    // A minimized window leaves no window in the foreground; restoring it brings it back.
    EXPECT_EQ(GetForegroundWindow(), nullptr) << "a minimised window is not in the foreground";
    ShowWindow(first, SW_RESTORE);
    EXPECT_FALSE(IsIconic(first));
    EXPECT_EQ(GetForegroundWindow(), first);

    received().clear();
    EXPECT_EQ(SendMessageW(first, WM_CLOSE, 0, 0), 0);
    // recordingProcedure hands WM_CLOSE to DefWindowProcW, which destroys the window, so
    // SendMessageW answers 0 and WM_DESTROY is heard.
    EXPECT_FALSE(IsWindow(first)) << "closing without a handler of its own destroys the window";
    EXPECT_NE(firstOf(WM_DESTROY), nullptr);
    // The handle is dropped from windows_ so that TearDown does not destroy it again.
    windows_.erase(windows_.begin());
}

TEST_F(Win32LayerTest, TheCursorCounterAndConfinement)
{
    HWND window = makeWindow(0);
    ASSERT_TRUE(window);
    // ShowCursor returns the counter after its change, so the count before the first call is one
    // less than that answer; each hide then lowers it by one and each show raises it.
    const int start = ShowCursor(1) - 1;
    EXPECT_EQ(ShowCursor(0), start);
    EXPECT_EQ(ShowCursor(0), start - 1);
    EXPECT_EQ(ShowCursor(0), start - 2);
    EXPECT_EQ(ShowCursor(1), start - 1);
    EXPECT_EQ(ShowCursor(1), start);
    HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
    EXPECT_TRUE(arrow);
    SetCursor(arrow);
    // SetCursor returns the cursor it replaced, here the arrow set on the line before.
    EXPECT_EQ(SetCursor(arrow), arrow);

    // A made cursor: 8 x 2 pixels, the first row black and white halves, the second transparent.
    const uint8_t andMask[2] = {0x00, 0xFF};
    // In the first row the AND bits are 0, so the XOR bits decide: the high four are 0 for the
    // black half and the low four are 1 for the white half. In the second row AND is all 1 and XOR
    // 0, which leaves the screen as it is.
    const uint8_t xorMask[2] = {0x0F, 0x00};
    HCURSOR made = CreateCursor(nullptr, 1, 1, 8, 2, andMask, xorMask);
    ASSERT_TRUE(made);
    // Each row is given as one byte per 8 pixels, so a width of 7 is refused.
    EXPECT_EQ(CreateCursor(nullptr, 1, 1, 7, 2, andMask, xorMask), nullptr) << "widths are whole bytes";
    SetCursor(made);
    EXPECT_TRUE(DestroyCursor(made));
    // A shape loaded from the system cannot be destroyed; only the cursor made above can.
    EXPECT_FALSE(DestroyCursor(arrow)) << "system shapes are shared";
    EXPECT_NE(LoadCursorW(nullptr, IDC_SIZEWE), nullptr);
    // Resource number 1 is not one of the system cursors, so loading it fails.
    EXPECT_EQ(LoadCursorW(nullptr, reinterpret_cast<const char16_t*>(static_cast<uintptr_t>(1))), nullptr);

    const RECT clip{300, 200, 400, 260};
    ClipCursor(&clip);
    RECT read;
    ASSERT_TRUE(GetClipCursor(&read));
    EXPECT_EQ(read.right, 400);
    ASSERT_TRUE(SetCursorPos(900, 10));
    POINT at;
    ASSERT_TRUE(GetCursorPos(&at));
    // The confining rectangle excludes its right and bottom edges, so 900 is held at 399 and 10 is
    // raised to the top edge, 200.
    EXPECT_EQ(at.x, 399);
    EXPECT_EQ(at.y, 200);
    ClipCursor(nullptr);
    ASSERT_TRUE(SetCursorPos(900, 10));
    ASSERT_TRUE(GetCursorPos(&at));
    EXPECT_EQ(at.x, 900);
    EXPECT_EQ(at.y, 10);
    ASSERT_TRUE(GetClipCursor(&read));
    // With no confinement, the rectangle reported is the whole screen.
    EXPECT_EQ(read.right, GetSystemMetrics(SM_CXSCREEN));
}

TEST_F(Win32LayerTest, WindowsShowTheirClassIconOrTheOneTheyAreGiven)
{
    HICON icon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(platform::kProgramIconResource));
    ASSERT_TRUE(icon);
    // What the server is expected to hold for this icon, built from its embedded picture.
    const std::vector<uint32_t> shown = displayWordsOf(icon);

    WNDCLASSEXW withIcon;
    withIcon.hIcon = icon;
    // Only hIcon is set in the record; makeWindowOf adds the procedure and the name.
    HWND classIcon = makeWindowOf(withIcon);
    ASSERT_TRUE(classIcon);
    // The title is how ReadWindowIcon is told which window to read.
    SetWindowTextW(classIcon, u"Class icon");
    EXPECT_EQ(GetClassLongPtrW(classIcon, GCLP_HICON), reinterpret_cast<ULONG_PTR>(icon));
    EXPECT_EQ(testsupport::ReadWindowIcon("Class icon"), shown);

    HWND plain = makeWindow(0);
    ASSERT_TRUE(plain);
    SetWindowTextW(plain, u"Given icon");
    // A window whose class has no icon shows none until it is given one.
    EXPECT_TRUE(testsupport::ReadWindowIcon("Given icon").empty());
    EXPECT_EQ(SendMessageW(plain, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon)), 0);
    EXPECT_EQ(testsupport::ReadWindowIcon("Given icon"), shown);
    // A second WM_SETICON of the same kind answers with the icon it replaces; the first answered 0
    // because there was none.
    EXPECT_EQ(SendMessageW(plain, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon)), reinterpret_cast<LRESULT>(icon))
        << "the answer is the icon replaced";
    // No big icon was ever set, so clearing it answers 0.
    EXPECT_EQ(SendMessageW(plain, WM_SETICON, ICON_BIG, 0), 0);
    EXPECT_EQ(SendMessageW(plain, WM_SETICON, 7, reinterpret_cast<LPARAM>(icon)), 0) << "no such kind";
    EXPECT_EQ(GetClassLongPtrW(plain, GCLP_HICON), 0u) << "the window's own icon leaves its class alone";
}

TEST_F(Win32LayerTest, TheClassCursorShowsOverTheClientUntilTheClassLosesIt)
{
    HCURSOR hand = LoadCursorW(nullptr, IDC_HAND);
    HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
    ASSERT_TRUE(hand && arrow);
    WNDCLASSEXW withCursor;
    withCursor.hCursor = hand;
    HWND window = makeWindowOf(withCursor);
    ASSERT_TRUE(window);
    // The hit-test code goes in the low word and the mouse message in the high word, as they come
    // while the pointer moves over the client area.
    const LPARAM overClient = MAKELPARAM(HTCLIENT, WM_MOUSEMOVE);

    SetCursor(arrow);
    // Over the client, the default handling sets the class cursor and answers 1, so SetCursor then
    // returns the hand it replaces.
    EXPECT_EQ(SendMessageW(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window), overClient), 1);
    EXPECT_EQ(SetCursor(arrow), hand);

    // SetClassLongPtrW answers with the value it replaced.
    EXPECT_EQ(SetClassLongPtrW(window, GCLP_HCURSOR, 0), reinterpret_cast<ULONG_PTR>(hand));
    EXPECT_EQ(GetClassLongPtrW(window, GCLP_HCURSOR), 0u);
    // Without a class cursor the message is not handled, and it answers 0.
    EXPECT_EQ(SendMessageW(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window), overClient), 0);
    EXPECT_EQ(SetCursor(arrow), arrow) << "without a class cursor the pointer stays as the program set it";
    WNDCLASSEXW registered;
    // The change reaches the registered class itself, as a fresh lookup by name shows.
    ASSERT_TRUE(GetClassInfoExW(nullptr, classes_.back().c_str(), &registered));
    EXPECT_EQ(registered.hCursor, nullptr);
    // A null window has no class, so the call answers 0.
    EXPECT_EQ(SetClassLongPtrW(nullptr, GCLP_HCURSOR, 0), 0u);
}

TEST_F(Win32LayerTest, DisplayModesAndModeChanges)
{
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1920);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 1080);
    DISPLAY_DEVICEW device;
    ASSERT_TRUE(EnumDisplayDevicesW(nullptr, 0, &device, 0));
    EXPECT_TRUE(device.StateFlags & DISPLAY_DEVICE_PRIMARY_DEVICE);
    // The private display has exactly one device.
    EXPECT_FALSE(EnumDisplayDevicesW(nullptr, 1, &device, 0));
    DEVMODEW mode;
    ASSERT_TRUE(EnumDisplaySettingsW(device.DeviceName, ENUM_CURRENT_SETTINGS, &mode));
    EXPECT_EQ(mode.dmPelsWidth, 1920u);
    EXPECT_EQ(mode.dmBitsPerPel, 32u);
    EXPECT_GT(mode.dmDisplayFrequency, 0u);
    // Mode 0 in the list is the current 1920 x 1080 mode.
    ASSERT_TRUE(EnumDisplaySettingsW(device.DeviceName, 0, &mode));
    EXPECT_EQ(mode.dmPelsHeight, 1080u);

    DEVMODEW wanted;
    wanted.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT | DM_BITSPERPEL;
    wanted.dmPelsWidth = 1024;
    wanted.dmPelsHeight = 768;
    wanted.dmBitsPerPel = 32;
    // A size the display does not offer is refused, while asking for the current size succeeds and
    // changes nothing.
    EXPECT_EQ(ChangeDisplaySettingsW(&wanted, CDS_FULLSCREEN), DISP_CHANGE_BADMODE);
    wanted.dmPelsWidth = 1920;
    wanted.dmPelsHeight = 1080;
    EXPECT_EQ(ChangeDisplaySettingsW(&wanted, CDS_FULLSCREEN), DISP_CHANGE_SUCCESSFUL);
    // A null mode restores the default mode, which is the same size.
    EXPECT_EQ(ChangeDisplaySettingsW(nullptr, 0), DISP_CHANGE_SUCCESSFUL);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1920);
}

TEST_F(Win32LayerTest, ThePopUpCoveringTheDisplayIsFullScreen)
{
    HWND window = makeWindow(0);
    ASSERT_TRUE(window);
    SetWindowLongPtrW(window, GWL_STYLE, static_cast<LONG_PTR>(WS_POPUP | WS_VISIBLE));
    // SWP_FRAMECHANGED makes the new pop-up style's frame apply, so the client area covers the
    // whole window.
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 1920, 1080, SWP_SHOWWINDOW | SWP_FRAMECHANGED);
    RECT client;
    ASSERT_TRUE(GetClientRect(window, &client));
    EXPECT_EQ(client.right, 1920);
    EXPECT_EQ(client.bottom, 1080);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    EXPECT_EQ(origin.x, 0);
    EXPECT_EQ(origin.y, 0);
    // Clicks land where the picture is.
    ASSERT_TRUE(testsupport::RunXdotool("mousemove 1900 1000 click 1"));
    ASSERT_TRUE(pumpUntilInput(2));
    const MSG* press = firstOf(WM_LBUTTONDOWN);
    ASSERT_TRUE(press);
    // The client origin is the display's origin, so screen 1900, 1000 is client 1900, 1000.
    EXPECT_EQ(GET_X_LPARAM(press->lParam), 1900);
    EXPECT_EQ(GET_Y_LPARAM(press->lParam), 1000);
}

// The screensaver runs unless the foreground window takes the request to start it; the window is
// asked again whenever it starts or stops covering the display or another window comes to the
// foreground, and its answer holds until then.
TEST_F(Win32LayerTest, TheForegroundWindowDecidesWhetherTheScreensaverRuns)
{
    // Counts the screensaver requests heard since the last call and clears the list, so each call
    // reports only what happened since.
    const auto asked = [] {
        int requests = 0;
        for (const MSG& message : received())
            requests += message.message == WM_SYSCOMMAND && (message.wParam & 0xFFF0) == SC_SCREENSAVE;
        received().clear();
        return requests;
    };
    // Changes the style, then moves the window with SWP_FRAMECHANGED so the new style's frame
    // applies; SWP_NOZORDER keeps its place in the stack.
    const auto place = [](HWND window, DWORD style, const RECT& outer) {
        SetWindowLongPtrW(window, GWL_STYLE, static_cast<LONG_PTR>(style));
        SetWindowPos(window, nullptr, outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top,
                     SWP_SHOWWINDOW | SWP_FRAMECHANGED | SWP_NOZORDER);
    };
    HWND window = makeWindow(0);
    ASSERT_TRUE(window);
    pump();
    // A framed window at 200, 100 passes the request to DefWindowProcW, so SDL sees the
    // screensaver as allowed.
    EXPECT_TRUE(SDL_IsScreenSaverEnabled()) << "a window that passes the request on";

    place(window, WS_POPUP | WS_VISIBLE, kWholeDisplay);
    pump();
    // Covering the display asks once, and recordingProcedure takes the request.
    EXPECT_EQ(asked(), 1);
    EXPECT_FALSE(SDL_IsScreenSaverEnabled()) << "the window over the whole display keeps it off";
    pump();
    pump();
    // Pumping again with no change in covering or foreground asks nothing more.
    EXPECT_EQ(asked(), 0) << "nothing changed";

    // The framed window's own outer rectangle: 406 x 329 at 200, 100.
    place(window, WS_CAPTION | WS_SYSMENU | WS_VISIBLE, RECT{200, 100, 606, 429});
    pump();
    EXPECT_EQ(asked(), 1);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());

    place(window, WS_POPUP | WS_VISIBLE, kWholeDisplay);
    pump();
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    ShowWindow(window, SW_MINIMIZE);
    pump();
    EXPECT_EQ(GetForegroundWindow(), nullptr);
    // With the foreground empty no window is asked, so the screensaver runs.
    EXPECT_TRUE(SDL_IsScreenSaverEnabled()) << "with no window in the foreground";
    EXPECT_EQ(asked(), 1) << "asked while it covered the display, not after";
}

// Where SDL tells of the session being suspended and resumed, every window hears the system's power
// notices.
TEST_F(Win32LayerTest, ASuspendAndAResumeReachEveryWindowAsPowerNotices)
{
    const auto [first, second] = makeTwoWindows();
    ASSERT_TRUE(first && second);
    for (const Uint32 type : {SDL_APP_WILLENTERBACKGROUND, SDL_APP_DIDENTERFOREGROUND}) {
        SDL_Event event{};
        event.type = type;
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }
    pump();
    // Each notice goes to every window in the order they were made, and the whole suspend round
    // comes before the resume begins.
    EXPECT_EQ(powerNotices(), (std::vector<std::pair<HWND, WPARAM>>{{first, PBT_APMSUSPEND},
                                                                     {second, PBT_APMSUSPEND},
                                                                     {first, PBT_APMRESUMESUSPEND},
                                                                     {second, PBT_APMRESUMESUSPEND}}));
}

// The session manager's notices of the machine going to sleep and waking up reach every window as the
// same power notices, from whatever source the session reads them.
class ScriptedSleepNotices final : public platform::SleepNoticeSource {
public:
    explicit ScriptedSleepNotices(std::vector<platform::SleepNotice> notices) : notices_(std::move(notices)) {}
    // Hands over everything queued and leaves the list empty, so a second take returns nothing and
    // each notice is delivered once.
    std::vector<platform::SleepNotice> take() override { return std::exchange(notices_, {}); }

private:
    std::vector<platform::SleepNotice> notices_;
};

TEST_F(Win32LayerTest, TheSessionsSleepNoticesReachEveryWindowAsPowerNotices)
{
    const auto [first, second] = makeTwoWindows();
    ASSERT_TRUE(first && second);
    platform::win32::Win32Session& session = platform::win32::Win32Session::instance();
    // The source is in place for this one pump and then cleared, so no later test reads it.
    session.setSleepNotices(std::make_unique<ScriptedSleepNotices>(
        std::vector{platform::SleepNotice::GoingToSleep, platform::SleepNotice::WokeUp}));
    pump();
    session.setSleepNotices(nullptr);
    EXPECT_EQ(powerNotices(), (std::vector<std::pair<HWND, WPARAM>>{{first, PBT_APMSUSPEND},
                                                                     {second, PBT_APMSUSPEND},
                                                                     {first, PBT_APMRESUMESUSPEND},
                                                                     {second, PBT_APMRESUMESUSPEND}}));
}

TEST_F(Win32LayerTest, TheGLBindingMakesContextsOnWindows)
{
    HWND window = makeWindow(0);
    ASSERT_TRUE(window);
    HDC deviceContext = GetDC(window);
    ASSERT_TRUE(deviceContext);
    PIXELFORMATDESCRIPTOR format;
    format.dwFlags = PFD_DRAW_TO_WINDOW;
    // Without PFD_SUPPORT_OPENGL no format matches.
    EXPECT_EQ(ChoosePixelFormat(deviceContext, &format), 0) << "a format without GL is refused";
    EXPECT_EQ(wglCreateContext(deviceContext), nullptr) << "no context before a pixel format";
    format.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    format.iPixelType = PFD_TYPE_RGBA;
    format.cColorBits = 32;
    format.cDepthBits = 16;
    const int chosen = ChoosePixelFormat(deviceContext, &format);
    ASSERT_NE(chosen, 0);
    ASSERT_TRUE(SetPixelFormat(deviceContext, chosen, &format));
    // Function lookups need a current context; before wglMakeCurrent even a core name yields null.
    EXPECT_EQ(wglGetProcAddress("glClear"), nullptr) << "no lookups without a current context";
    HGLRC context = wglCreateContext(deviceContext);
    ASSERT_TRUE(context);
    EXPECT_EQ(wglGetCurrentContext(), nullptr);
    ASSERT_TRUE(wglMakeCurrent(deviceContext, context));
    EXPECT_EQ(wglGetCurrentContext(), context);
    EXPECT_EQ(wglGetCurrentDC(), deviceContext);
    EXPECT_NE(wglGetProcAddress("glClear"), nullptr);
    EXPECT_NE(wglGetProcAddress("wglSwapIntervalEXT"), nullptr);
    using ExtensionsString = const char* (*)(HDC);
    // The extensions-string function is found through the lookup like any other extension function
    // and takes the device context.
    auto extensions = reinterpret_cast<ExtensionsString>(wglGetProcAddress("wglGetExtensionsStringARB"));
    ASSERT_NE(extensions, nullptr);
    EXPECT_NE(std::strstr(extensions(deviceContext), "WGL_EXT_swap_control"), nullptr);
    EXPECT_NE(std::strstr(extensions(deviceContext), "WGL_ARB_pbuffer"), nullptr);
    EXPECT_NE(std::strstr(extensions(deviceContext), "WGL_ARB_render_texture"), nullptr);
    EXPECT_NE(wglGetProcAddress("wglCreatePbufferARB"), nullptr);
    EXPECT_EQ(wglGetProcAddress("wglNoSuchFunction"), nullptr);
    // GetDriverExtensionsString lists the same swap-control extension under its GL name.
    EXPECT_NE(std::strstr(GetDriverExtensionsString(), "GL_EXT_swap_control"), nullptr);
    EXPECT_TRUE(SwapBuffers(deviceContext));
    EXPECT_TRUE(wglDeleteContext(context));
    // Deleting the current context leaves none current.
    EXPECT_EQ(wglGetCurrentContext(), nullptr);
    // ReleaseDC answers 1 when the device context was released.
    EXPECT_EQ(ReleaseDC(window, deviceContext), 1);
}

TEST_F(Win32LayerTest, PbuffersRenderIntoTextures)
{
    HWND window = makeWindow(0);
    ASSERT_TRUE(window);
    HDC windowDc = GetDC(window);
    HGLRC windowContext = makeCurrentContext(window);
    ASSERT_TRUE(windowContext);

    auto choose = reinterpret_cast<WglChoosePixelFormatArb>(wglGetProcAddress("wglChoosePixelFormatARB"));
    auto create = reinterpret_cast<WglCreatePbufferArb>(wglGetProcAddress("wglCreatePbufferARB"));
    auto getDc = reinterpret_cast<WglGetPbufferDcArb>(wglGetProcAddress("wglGetPbufferDCARB"));
    auto releaseDc = reinterpret_cast<WglReleasePbufferDcArb>(wglGetProcAddress("wglReleasePbufferDCARB"));
    auto destroy = reinterpret_cast<WglDestroyPbufferArb>(wglGetProcAddress("wglDestroyPbufferARB"));
    auto bind = reinterpret_cast<WglBindTexImageArb>(wglGetProcAddress("wglBindTexImageARB"));
    auto release = reinterpret_cast<WglReleaseTexImageArb>(wglGetProcAddress("wglReleaseTexImageARB"));
    auto query = reinterpret_cast<WglQueryPbufferArb>(wglGetProcAddress("wglQueryPbufferARB"));
    ASSERT_TRUE(choose && create && getDc && releaseDc && destroy && bind && release && query);

    // Name and value pairs ending in 0: a single-buffered RGBA format with 8 bits per channel and
    // 16 bits of depth, drawable as a pbuffer and bindable as a texture.
    const int pixelAttributes[] = {WGL_SUPPORT_OPENGL_ARB, 1, WGL_DRAW_TO_PBUFFER_ARB, 1,
                                   WGL_BIND_TO_TEXTURE_RGBA_ARB, 1, WGL_DOUBLE_BUFFER_ARB, 0,
                                   WGL_PIXEL_TYPE_ARB, WGL_TYPE_RGBA_ARB, WGL_RED_BITS_ARB, 8,
                                   WGL_GREEN_BITS_ARB, 8, WGL_BLUE_BITS_ARB, 8, WGL_ALPHA_BITS_ARB, 8,
                                   WGL_DEPTH_BITS_ARB, 16, 0};
    int formats[2] = {};
    UINT count = 0;
    // Room for two formats is offered, and exactly one must come back.
    ASSERT_TRUE(choose(windowDc, pixelAttributes, nullptr, 2, formats, &count));
    ASSERT_EQ(count, 1u);
    // A 2D RGBA texture without mipmaps; the final 0 ends the list.
    const int bufferAttributes[] = {WGL_TEXTURE_FORMAT_ARB, WGL_TEXTURE_RGBA_ARB, WGL_TEXTURE_TARGET_ARB,
                                    WGL_TEXTURE_2D_ARB, WGL_MIPMAP_TEXTURE_ARB, 0, 0};
    HPBUFFERARB pbuffer = create(windowDc, formats[0], 64, 32, bufferAttributes);
    ASSERT_TRUE(pbuffer);
    int width = 0;
    int height = 0;
    // Starts at 1, so a query that left it untouched would fail the check below.
    int lost = 1;
    EXPECT_TRUE(query(pbuffer, WGL_PBUFFER_WIDTH_ARB, &width));
    EXPECT_TRUE(query(pbuffer, WGL_PBUFFER_HEIGHT_ARB, &height));
    EXPECT_TRUE(query(pbuffer, WGL_PBUFFER_LOST_ARB, &lost));
    EXPECT_EQ(width, 64);
    EXPECT_EQ(height, 32);
    EXPECT_EQ(lost, 0);
    HDC pbufferDc = getDc(pbuffer);
    HGLRC pbufferContext = wglCreateContext(pbufferDc);
    ASSERT_TRUE(pbufferContext);
    // The two contexts share objects, while the checks below show that each keeps its own state.
    EXPECT_TRUE(wglShareLists(windowContext, pbufferContext));

    // The window context's state is its own; the pbuffer's starts fresh.
    glEnable(GL_ALPHA_TEST);
    glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    ASSERT_TRUE(wglMakeCurrent(pbufferDc, pbufferContext));
    // Alpha test was enabled on the window context just before, and the pbuffer context does not
    // see it.
    EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));
    glViewport(0, 0, 64, 32);
    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    // The pbuffer is cleared to red, and the window context keeps its blue clear colour, as the
    // check after the switch shows.
    glClear(GL_COLOR_BUFFER_BIT);
    glFlush();
    ASSERT_TRUE(wglMakeCurrent(windowDc, windowContext));
    EXPECT_TRUE(glIsEnabled(GL_ALPHA_TEST));
    GLfloat clearColour[4] = {};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColour);
    EXPECT_EQ(clearColour[2], 1.0f);
    glDisable(GL_ALPHA_TEST);

    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 64, 32, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Binding the pbuffer's front buffer to the texture replaces the empty image made above with
    // the pbuffer's red pixels.
    ASSERT_TRUE(bind(pbuffer, WGL_FRONT_LEFT_ARB));
    std::vector<uint8_t> texels(64 * 32 * 4);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    // The first texel must read red 255 and green 0; the last texel is checked the same way, size
    // - 4 being its red and size - 2 its blue.
    EXPECT_EQ(texels[0], 255);
    EXPECT_EQ(texels[1], 0);
    EXPECT_EQ(texels[texels.size() - 4], 255);
    EXPECT_EQ(texels[texels.size() - 2], 0);
    EXPECT_TRUE(release(pbuffer, WGL_FRONT_LEFT_ARB));

    // The window itself was not drawn into.
    glViewport(0, 0, 400, 300);
    // Cleared with the window context's blue; the sample at 10, 10 must read blue, so the red
    // never reached the window.
    glClear(GL_COLOR_BUFFER_BIT);
    uint8_t pixel[4] = {};
    glReadPixels(10, 10, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    EXPECT_EQ(pixel[0], 0);
    EXPECT_EQ(pixel[2], 255);

    glDeleteTextures(1, &texture);
    // The pbuffer's context is not current, so deleting it and the pbuffer leaves the window
    // context current.
    EXPECT_TRUE(wglDeleteContext(pbufferContext));
    EXPECT_EQ(releaseDc(pbuffer, pbufferDc), 1);
    EXPECT_TRUE(destroy(pbuffer));
    EXPECT_EQ(wglGetCurrentContext(), windowContext);
    wglDeleteContext(windowContext);
}

// Ctrl+C in the terminal and SIGTERM reach the program as SDL's quit request: every window gets the
// close message its close button would send, once.
TEST_F(Win32LayerTest, TheProcessAskedToEndClosesEveryWindow)
{
    const auto [first, second] = makeTwoWindows();
    ASSERT_TRUE(first && second);
    struct sigaction current {};
    ASSERT_EQ(sigaction(SIGTERM, nullptr, &current), 0);
    // The handler is checked first, so raising SIGTERM cannot end the test process.
    ASSERT_NE(current.sa_handler, SIG_DFL) << "the display layer takes the signal over";
    ASSERT_EQ(std::raise(SIGTERM), 0);
    // Waits for the first WM_DESTROY, then pumps once more so that the second window's close and
    // destroy arrive as well.
    pumpUntil([] { return firstOf(WM_DESTROY) != nullptr; });
    pump();
    std::vector<HWND> closed;
    for (const MSG& message : received())
        if (message.message == WM_CLOSE)
            closed.push_back(message.hwnd);
    // Exactly one WM_CLOSE per window, in the order they were made.
    EXPECT_EQ(closed, (std::vector<HWND>{first, second}));
    EXPECT_FALSE(IsWindow(first));
    EXPECT_FALSE(IsWindow(second));
}

// Any program on the X server may destroy our window there. The window closes as its close button
// would close it and shows nothing more; drawing into it goes on unharmed until the program lets it
// go. The program waits as the game waits in the background, where the video layer wakes itself with
// messages to the window that is gone: the refusals of those, and of the requests that take the window
// down, come only when the display session ends, and must not end the process.
TEST_F(Win32LayerTest, AWindowDestroyedByAnotherProgramClosesAndShowsNothing)
{
    HWND window = makeWindow(0);
    ASSERT_TRUE(window);
    HGLRC context = makeCurrentContext(window);
    ASSERT_TRUE(context);
    glClear(GL_COLOR_BUFFER_BIT);
    // The window has been drawn into and shown once before it is taken away.
    ASSERT_TRUE(SwapBuffers(GetDC(window)));

    // serverId is the window's id on the X server, which xdotool needs to destroy it from another
    // process.
    testsupport::ChildProcess destroyer({{"xdotool", "windowclose", std::to_string(window->serverId())}, {}, "", ""});
    ASSERT_TRUE(destroyer.started());
    MSG closing{};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // PM_NOREMOVE leaves the close in the queue for the pump below; MsgWaitForMultipleObjects
    // sleeps up to 100 ms at a time until something arrives, for at most 10 s.
    while (!PeekMessageW(&closing, window, WM_CLOSE, WM_CLOSE, PM_NOREMOVE) && std::chrono::steady_clock::now() < deadline)
        MsgWaitForMultipleObjects(0, nullptr, 0, 100, QS_ALLINPUT);
    // The other process must have finished its request with exit code 0.
    ASSERT_EQ(destroyer.waitForExit(std::chrono::seconds(10)), 0);
    ASSERT_EQ(closing.message, static_cast<UINT>(WM_CLOSE)) << "no close for a window that is gone";
    // Presenting into the destroyed window fails, yet clearing and finishing GL work on its
    // context must still go on.
    EXPECT_FALSE(SwapBuffers(GetDC(window))) << "a window that is gone shows nothing";
    glClear(GL_COLOR_BUFFER_BIT);
    glFinish();

    pump();
    // Dispatching the queued close destroys the window, and exactly one close is heard.
    EXPECT_EQ(std::count_if(received().begin(), received().end(), [](const MSG& m) { return m.message == WM_CLOSE; }), 1);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_TRUE(wglDeleteContext(context));
    // The refusals arrive when the session ends, and ending it must succeed with the process still
    // running.
    EXPECT_TRUE(platform::EndDisplaySession());
}

// The display connection ends before the program exits, and with it the threads the GL driver
// keeps for it; windows, GL and cursors come back after it.
TEST_F(Win32LayerTest, EndingTheDisplaySessionJoinsTheDriversThreads)
{
    // Ending the session first means the baseline count holds no driver threads left from earlier
    // tests.
    EXPECT_TRUE(platform::EndDisplaySession());
    const int before = testsupport::ThreadCount();
    // Two rounds show that windows, GL and cursors work again after a session has ended.
    for (int round = 0; round < 2; ++round) {
        HWND window = makeWindow(0);
        ASSERT_TRUE(window);
        HGLRC context = makeCurrentContext(window);
        ASSERT_TRUE(context);
        glClear(GL_COLOR_BUFFER_BIT);
        EXPECT_TRUE(SwapBuffers(GetDC(window)));
        EXPECT_GT(testsupport::ThreadCount(), before) << "the software GL driver draws on threads of its own";
        EXPECT_NE(LoadCursorW(nullptr, IDC_ARROW), nullptr);
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        // An open window keeps the session from ending, and the call answers false.
        EXPECT_FALSE(platform::EndDisplaySession()) << "not while a window is open";

        EXPECT_TRUE(wglDeleteContext(context));
        EXPECT_TRUE(DestroyWindow(window));
        // The destroyed handle is dropped so that TearDown does not destroy it again.
        windows_.clear();
        EXPECT_TRUE(platform::EndDisplaySession());
        // WaitForThreadCount returns the count it reached, which must fall back to the baseline in
        // each round.
        EXPECT_EQ(testsupport::WaitForThreadCount(before), before) << "round " << round;
    }
}

} // namespace
