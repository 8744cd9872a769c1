// The Direct3D windows and their device: creation with its logs and requirements, the format
// choices, a device that is lost and reset, resets that fail, running out of video memory for a
// render target, and the frame-rate changes that reset the device.

#include "platform/Clock.h"
#include "platform/win32/Win32Api.h"
#include "render/VideoMemory.h"
#include "tests/render/D3DTestBackends.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>

using namespace d3dtest;
using namespace platform::d3d;
using namespace platform::win32;

namespace {

// Matches whole lines only, so a text that is just part of a longer log line is not found.
bool contains(const std::vector<std::string>& lines, const std::string& text)
{
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}

long countOf(const std::vector<std::string>& lines, const std::string& text)
{
    return std::count(lines.begin(), lines.end(), text);
}

// Prints uppercase hex with a 0x prefix and no padding, the way the log lines show results; the
// 16-byte buffer fits "0x", eight digits and the terminator.
std::string hex(HRESULT result)
{
    char text[16];
    std::snprintf(text, sizeof(text), "0x%X", static_cast<unsigned>(result));
    return text;
}

template <class Backend>
class D3DWindowTest : public D3DTest<Backend> {
protected:
    // Pumps the window's messages and polls about every 10 ms for up to 2 seconds, then checks
    // once more after the deadline, so a condition that became true during the last sleep still
    // counts.
    bool pumpUntil(const std::function<bool()>& condition)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (std::chrono::steady_clock::now() < deadline) {
            this->window->processMessages();
            if (condition())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return condition();
    }

    // A 256 x 256 opaque PNG of one colour, written into the test's folder.
    std::string writePicture(const std::string& name, uint32_t colour)
    {
        KImage image;
        uint32_t* pixels = KImage::allocatePixels(256, 256);
        std::fill(pixels, pixels + 256 * 256, colour);
        // The image is given the freshly allocated array of 256 x 256 pixels, each filled with the
        // one colour.
        image.setPixels(256, 256, false, pixels);
        unsigned char* data = nullptr;
        size_t size = 0;
        EXPECT_TRUE(KImage::encode(K_IMAGE_PNG, &data, &size, image));
        const std::string path = folder.str() + "/" + name;
        FILE* file = std::fopen(path.c_str(), "wb");
        std::fwrite(data, 1, size, file);
        std::fclose(file);
        // The encoded buffer is released with std::free once it is written out.
        std::free(data);
        return path;
    }

    testsupport::TempDir folder;
};

TYPED_TEST_SUITE(D3DWindowTest, Backends, BackendNames);

TYPED_TEST(D3DWindowTest, CreationLogsTheAdapterTheDeviceAndWhatItAccepts)
{
    testsupport::LogCapture log;
    this->window = this->open();
    ASSERT_TRUE(this->window);
    // A successful creation makes the new window the current one.
    EXPECT_EQ(getCurrentKWindow(), this->window.get());
    EXPECT_EQ(this->window->getDepth(), 32);
    EXPECT_EQ(this->window->getViewWidth(), 160);
    EXPECT_GT(this->window->getVideoMemoryKB(), 0);
    // The 12-byte buffer holds 11 characters and the terminator, so the adapter's longer
    // description comes back cut to that length.
    char adapter[12];
    EXPECT_STREQ(this->window->getAdapterName(adapter, sizeof(adapter)), "Zuvo OpenGL");
    const std::vector<std::string> lines = log.texts();
    for (const char* text : {"creating 160x120 game window (windowed mode)",
                             "display adapter is 'Zuvo OpenGL translation adapter': vendor 0x5A56, device 0x0001, "
                             "subsystem 0x00000000",
                             "display driver is 'zuvogl.drv'", "device created successfully",
                             "created 16 bits depth buffer", "display adapter uses hardware vertex processing",
                             "non-square textures are supported", "display adapter supports 4096x4096 textures",
                             "X8R8G8B8 textures are supported", "R8G8B8 textures are NOT supported",
                             "A4R4G4B4 render targets are supported", "R8G8B8 render targets are NOT supported",
                             "game window successfully created, actual size is 160x120"})
        EXPECT_TRUE(contains(lines, line<TypeParam>(text))) << text;
    // Checks order, not just presence: the device line must come before the final success line in
    // the log.
    EXPECT_LT(std::find(lines.begin(), lines.end(), line<TypeParam>("device created successfully")),
              std::find(lines.begin(), lines.end(), line<TypeParam>("game window successfully created, actual size is 160x120")));
}

// Without its library a back end fails at once and leaves nothing open, so that the factory goes
// on with the next one; a missing library is not logged as an error.
TYPED_TEST(D3DWindowTest, AMissingLibraryFailsCreationAndLeavesNothingBehind)
{
    // Withdraws the library that SetUp offered, so creation cannot load it.
    SetLibraryOffered(TypeParam::kLibrary, false);
    testsupport::LogCapture log;
    this->window = this->open();
    EXPECT_FALSE(this->window);
    EXPECT_TRUE(contains(log.texts(),
                         line<TypeParam>(std::string("couldn't open ") + TypeParam::kLibrary + ", trying the next back end")));
    for (const std::string& text : log.texts())
        EXPECT_EQ(text.find("ERROR"), std::string::npos) << text;
    // No library handle is left open after the failure.
    EXPECT_EQ(OpenLibraryCount(), 0);
    EXPECT_EQ(getCurrentKWindow(), nullptr);
}

TYPED_TEST(D3DWindowTest, VertexProcessingFollowsTheCapabilitiesAndTheAdapter)
{
    struct Case {
        const char* description;
        bool reportsHardware;
        bool hardwareWorks;
        const char* expected;
    };
    const Case cases[] = {
        {"Capable adapter", true, true, "display adapter uses hardware vertex processing"},
        {"Mobile Intel(R) 965 Express Chipset Family", true, true, "display adapter uses software vertex processing"},
        {"Adapter without hardware processing", false, true, "display adapter uses software vertex processing"},
        {"Adapter refusing hardware processing", true, false, "display adapter uses software vertex processing"},
    };
    for (const Case& c : cases) {
        // The profile is changed in place and not restored between cases, so each case sets all
        // three fields itself.
        AdapterProfile& profile = Simulation::adapter();
        // The chipset case reports hardware processing and creates a hardware device without
        // trouble, yet expects software processing, so the adapter's description alone decides it.
        profile.description = c.description;
        profile.reportsHardwareVertexProcessing = c.reportsHardware;
        profile.hardwareDeviceCreation = c.hardwareWorks;
        testsupport::LogCapture log;
        this->window = this->open();
        ASSERT_TRUE(this->window) << c.description;
        const std::vector<std::string> lines = log.texts();
        EXPECT_TRUE(contains(lines, line<TypeParam>(c.expected))) << c.description;
        // A refused hardware device is created again in software without a word.
        EXPECT_TRUE(std::none_of(lines.begin(), lines.end(),
                                 [](const std::string& text) { return text.find("CreateDevice") != std::string::npos; }))
            << c.description;
        // Destroyed before the next case, so each case's creation starts with no window open.
        this->window.reset();
    }
}

TYPED_TEST(D3DWindowTest, RequirementsThatAreNotMetFailCreation)
{
    struct Case {
        const char* name;
        // Runs on the window before createGameWindow, where minimum requirements are set; the
        // adapter function instead changes the simulation first.
        std::function<void(typename TypeParam::Window&)> require;
        std::function<void()> adapter;
        const char* expected; // null: creation succeeds
    };
    const Case cases[] = {
        {"texture size", nullptr, [] { Simulation::adapter().maxTextureWidth = 256; },
         "minimum requirement of 512x512 textures not met, ERROR"},
        {"sides reported as 0", nullptr,
         [] { Simulation::adapter().maxTextureWidth = Simulation::adapter().maxTextureHeight = 0; }, nullptr},
        // The video memory measured through the display server, more than the device's texture
        // memory here, is what the requirement asks of.
        {"video memory", [](typename TypeParam::Window& w) { w.setMinimumRequirements(512, 4194304, 0); },
         [] { Simulation::adapter().videoMemoryBytes = 3u << 20; }, nullptr},
        {"render targets", [](typename TypeParam::Window& w) { w.setMinimumRequirements(512, 4194304, 1); }, nullptr,
         nullptr},
        {"no render targets", [](typename TypeParam::Window& w) { w.setMinimumRequirements(512, 4194304, 1); },
         [] { Simulation::adapter().renderTargetFormats.clear(); },
         "minimum requirement of render targets support not met, ERROR"},
    };
    for (const Case& c : cases) {
        // Each case starts from the defaults, so only its own adapter change applies.
        Simulation::restoreDefaults();
        if (c.adapter)
            c.adapter();
        testsupport::LogCapture log;
        auto made = std::make_unique<typename TypeParam::Window>(true);
        if (c.require)
            c.require(*made);
        const bool created = made->createGameWindow(160, 120, -1, true, "Direct3D test");
        const std::vector<std::string> lines = log.texts();
        EXPECT_EQ(created, c.expected == nullptr) << c.name;
        if (c.expected) {
            EXPECT_TRUE(contains(lines, line<TypeParam>(c.expected))) << c.name;
        }
        // Only the two cases whose names contain "render targets" check the support line; which
        // line is expected follows from whether creation succeeded.
        if (std::string(c.name).find("render targets") != std::string::npos) {
            EXPECT_TRUE(contains(lines, line<TypeParam>(created ? "render targets are supported"
                                                                : "render targets are NOT supported")))
                << c.name;
        }
        // A failed creation leaves no current window; a successful one makes the new window
        // current.
        EXPECT_EQ(getCurrentKWindow(), created ? made.get() : nullptr) << c.name;
    }
}

// Both windows measure the video memory through the display server before they ask the device for
// its texture memory, and the requirement asks of the measured amount.
TYPED_TEST(D3DWindowTest, TheVideoMemoryIsMeasuredBeforeTheDeviceIsAsked)
{
    // The amount the display server reports must be above 4 MB for this test to tell the two
    // measures apart.
    const uint32_t measured = getAvailableVideoMemory();
    ASSERT_GT(measured, 4u << 20) << "the display server measures the renderer's memory";
    Simulation::adapter().videoMemoryBytes = 3u << 20;
    testsupport::LogCapture log;
    this->window = this->open();
    ASSERT_TRUE(this->window) << "the device's 3 MB are not what the default 4 MB requirement asks of";
    const std::string available = std::to_string(measured) + " bytes (" +
                                  std::to_string((uint64_t{measured} + (1u << 20) - 1) >> 20) + " MB) of VRAM available";
    EXPECT_TRUE(contains(log.texts(), line<TypeParam>(available))) << available;
}

// The full screen's back buffer: 32 bits only when asked for, and only in a format the display has.
TYPED_TEST(D3DWindowTest, FullScreenBackBufferFormatFollowsTheRequestedDepth)
{
    struct Case {
        int requestedDepth;
        std::vector<D3DFORMAT> displayFormats;
        int depth;
    };
    // A request for 32 bits gets 32 only where X8R8G8B8 is offered; a request for 16 stays 16 even
    // when X8R8G8B8 is offered; a display with only R5G6B5 turns a 32-bit request into 16.
    const Case cases[] = {
        {32, {D3DFMT_X8R8G8B8, D3DFMT_R5G6B5, D3DFMT_X1R5G5B5}, 32},
        {16, {D3DFMT_X8R8G8B8, D3DFMT_R5G6B5, D3DFMT_X1R5G5B5}, 16},
        {16, {D3DFMT_X8R8G8B8, D3DFMT_X1R5G5B5}, 16},
        {32, {D3DFMT_R5G6B5}, 16},
    };
    // A full-screen window takes the screen's whole size, which the expected log line shows.
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    for (const Case& c : cases) {
        Simulation::restoreDefaults();
        Simulation::adapter().displayFormats = c.displayFormats;
        testsupport::LogCapture log;
        // windowed false opens full screen at the case's requested depth.
        this->window = this->open(160, 120, false, c.requestedDepth);
        ASSERT_TRUE(this->window) << c.requestedDepth;
        EXPECT_TRUE(this->window->isFullScreen());
        EXPECT_EQ(this->window->getDepth(), c.depth) << c.requestedDepth;
        const std::string expected = "switched to fullscreen mode, " + std::to_string(width) + "x" +
                                     std::to_string(height) + "x" + std::to_string(c.depth);
        EXPECT_TRUE(contains(log.texts(), line<TypeParam>(expected))) << expected;
        // Closed before the next case, so each full-screen switch starts with no window.
        this->window.reset();
    }
}

TYPED_TEST(D3DWindowTest, PicturesTakeTheFirstTextureFormatTheDeviceAccepts)
{
    struct Case {
        bool trueColor;
        bool alpha;
        bool oneBitAlpha;
        std::vector<D3DFORMAT> accepted;
        D3DFORMAT expected;
    };
    // The window's preference decides, not the order of the accepted list: with the sixteen-bit
    // list, a true-colour picture without alpha takes R5G6B5 although X1R5G5B5 comes first.
    const std::vector<D3DFORMAT> all{D3DFMT_X1R5G5B5, D3DFMT_R5G6B5,   D3DFMT_A1R5G5B5, D3DFMT_A4R4G4B4,
                                     D3DFMT_R8G8B8,   D3DFMT_X8R8G8B8, D3DFMT_A8R8G8B8};
    const std::vector<D3DFORMAT> sixteen{D3DFMT_X1R5G5B5, D3DFMT_R5G6B5, D3DFMT_A1R5G5B5, D3DFMT_A4R4G4B4};
    const Case cases[] = {
        {true, false, false, all, D3DFMT_R8G8B8},
        {true, false, false, {D3DFMT_X8R8G8B8, D3DFMT_R5G6B5}, D3DFMT_X8R8G8B8},
        {true, false, false, sixteen, D3DFMT_R5G6B5},
        {true, false, false, {D3DFMT_X1R5G5B5}, D3DFMT_X1R5G5B5},
        {true, true, false, all, D3DFMT_A8R8G8B8},
        {true, true, true, sixteen, D3DFMT_A1R5G5B5},
        {true, true, false, sixteen, D3DFMT_A4R4G4B4},
        {false, true, true, all, D3DFMT_A1R5G5B5},
        {false, true, false, all, D3DFMT_A4R4G4B4},
        {false, false, false, all, D3DFMT_R5G6B5},
        {false, false, false, {D3DFMT_X1R5G5B5, D3DFMT_A4R4G4B4}, D3DFMT_X1R5G5B5},
    };
    // Sixteen opaque red pixels, enough for the 4 x 4 pictures below.
    const std::vector<uint32_t> pixels(16, KImage::pixel(255, 0, 0, 255));
    for (const Case& c : cases) {
        Simulation::restoreDefaults();
        // Set after the defaults and before the window opens, so the device is created with only
        // these formats.
        Simulation::adapter().textureFormats = c.accepted;
        this->window = this->open();
        ASSERT_TRUE(this->window);
        typename TypeParam::Picture made;
        // Set before the picture is made, since it chooses between A1R5G5B5 and A4R4G4B4 for
        // pictures with alpha.
        made.setOneBitAlpha(c.oneBitAlpha);
        ASSERT_TRUE(made.makePictureFromPixels(pixels.data(), 4, 4, c.trueColor, c.alpha, false, nullptr));
        EXPECT_EQ(made.textureFormat(0), c.expected) << c.trueColor << c.alpha << c.oneBitAlpha;
        // Whatever the format, the picture draws red.
        this->window->setClearColor(0, 0, 0, 1);
        this->window->setWorldView(0, 0, 0, 1, true);
        made.blitRect(0, 0, 4, 4, 10, 10, false, false);
        const testsupport::Frame frame = readGameArea(*this->window);
        EXPECT_TRUE(drawingscenes::PixelsAre(frame, {{11, 11, drawingscenes::kRed, 8}})) << c.expected;
        // The same size and format again keeps the texture.
        auto* texture = made.texture(0);
        ASSERT_TRUE(made.makePictureFromPixels(pixels.data(), 4, 4, c.trueColor, c.alpha, false, nullptr));
        // Comparing texture pointers shows the second make kept the old texture rather than
        // creating a new one.
        EXPECT_EQ(made.texture(0), texture);
        this->window.reset();
    }
}

// While the device is lost nothing is presented; a device that may be reset is reset in the flip,
// its render targets made again empty and reported once, its batches given new buffers, and the
// managed textures of ordinary pictures kept.
TYPED_TEST(D3DWindowTest, ALostDeviceIsResetAndItsRenderTargetsAndBuffersAreRebuilt)
{
    this->window = this->open();
    ASSERT_TRUE(this->window);
    // A rate of -1 keeps these flips from waiting.
    this->window->setMaxFrameRate(-1);
    typename TypeParam::Picture target;
    ASSERT_TRUE(target.makeRenderTarget(64, 64, true, true, false));
    EXPECT_FALSE(target.isRenderTargetLost());
    // Clearing white inside the target gives it content that the reset below must discard.
    target.beginRenderToTarget();
    this->window->setClearColor(1, 1, 1, 1);
    this->window->setWorldView(0, 0, 0, 1, true);
    target.endRenderToTarget();
    auto plain = this->picture(std::vector<uint32_t>(16, drawingscenes::kGreen), 4, 4);
    auto* plainTexture = plain->texture(0);
    typename TypeParam::Batch batch;
    // Allocating quads gives the batch its device buffer, checked on the next line and again after
    // the reset.
    batch.allocateQuads(10);
    ASSERT_TRUE(batch.hasDeviceBuffer());

    testsupport::LogCapture log;
    // Baseline for the presents counter; it must not move while the device is lost.
    const int presents = Simulation::counters().presents;
    Simulation::loseDevices();
    HWND handle = this->window->getWindowHandle();
    for (int flip = 1; flip <= 5; ++flip) {
        this->window->flipBackBuffer(false);
        EXPECT_TRUE(this->window->isDeviceLost());
        // Under Direct3D 9 the lost-frame count runs 1, 2, 3, 4 and is back at 0 on the fifth
        // flip, when the window is minimised.
        EXPECT_EQ(this->window->lostFrameCount(), TypeParam::kDirect3D8 ? 0 : flip % 5);
    }
    EXPECT_EQ(Simulation::counters().presents, presents);
    std::vector<std::string> lines = log.texts();
    // Direct3D 9 sleeps and counts every lost flip and minimises the window after five; Direct3D 8
    // only notes the loss.
    const long lostLines = countOf(lines, "=========" + std::string(TypeParam::kPrefix) + ": device lost, sleep 10==========");
    EXPECT_EQ(lostLines, TypeParam::kDirect3D8 ? 0 : 5);
    EXPECT_EQ(IsIconic(handle) != 0, !TypeParam::kDirect3D8);
    // The window is restored from its minimised state before the reset is allowed.
    this->window->restore();
    // While a reset is not allowed, no flip attempts one.
    EXPECT_FALSE(contains(lines, line<TypeParam>("device lost, resetting")));

    // Once a reset is allowed, the next single flip resets the device.
    Simulation::allowReset();
    this->window->flipBackBuffer(false);
    lines = log.texts();
    EXPECT_EQ(countOf(lines, line<TypeParam>("device lost, resetting")), 1);
    EXPECT_FALSE(this->window->isDeviceLost());
    EXPECT_EQ(this->window->device()->TestCooperativeLevel(), D3D_OK);
    // isRenderTargetLost reports the loss once and clears it, so the second call returns false;
    // wasBufferLost below works the same way.
    EXPECT_TRUE(target.isRenderTargetLost());
    EXPECT_FALSE(target.isRenderTargetLost());
    EXPECT_TRUE(target.isRenderTarget());
    EXPECT_TRUE(target.texture(0));
    EXPECT_TRUE(batch.wasBufferLost());
    EXPECT_FALSE(batch.wasBufferLost());
    EXPECT_TRUE(batch.hasDeviceBuffer());
    // The same texture pointer shows the managed texture of an ordinary picture survived the
    // reset.
    EXPECT_EQ(plain->texture(0), plainTexture);

    // The target came back empty: blended over red it shows nothing.
    this->window->setClearColor(1, 0, 0, 1);
    this->window->setWorldView(0, 0, 0, 1, true);
    // Blended over red, the target leaves red in place, so the white it held before the loss is
    // gone.
    target.blitAlphaRect(0, 0, 64, 64, 0, 0, false, false);
    EXPECT_TRUE(drawingscenes::PixelsAre(readGameArea(*this->window), {{30, 30, drawingscenes::kRed}}));

    // Everything draws again: the target, filled, and the batch.
    target.beginRenderToTarget();
    this->window->setClearColor(0, 0, 1, 1);
    this->window->setWorldView(0, 0, 0, 1, true);
    target.endRenderToTarget();
    this->window->setClearColor(0, 0, 0, 1);
    this->window->setWorldView(0, 0, 0, 1, true);
    target.blitRect(0, 0, 8, 8, 0, 0, false, false);
    batch.beginBatch(plain.get());
    batch.addBlit(0, 0, 4, 4, 20, 0, false, false);
    batch.endBatch();
    const testsupport::Frame frame = readGameArea(*this->window);
    // The 8 x 8 corner of the blue target lands at (4, 4); the batch's green blit at x 20 covers
    // (21, 1).
    EXPECT_TRUE(drawingscenes::PixelsAre(frame, {{4, 4, drawingscenes::kBlue}, {21, 1, drawingscenes::kGreen}}));
}

// A reset that fails is logged and the frame goes on; the device still needs its reset, which the
// next flip makes.
TYPED_TEST(D3DWindowTest, AFailedResetIsTriedAgainByTheNextFlip)
{
    this->window = this->open();
    ASSERT_TRUE(this->window);
    this->window->setMaxFrameRate(-1);
    testsupport::LogCapture log;
    Simulation::loseDevices();
    Simulation::allowReset();
    // Only the first reset fails, returning D3DERR_INVALIDCALL; later resets go through.
    Simulation::failResets(1);
    const int succeeded = Simulation::counters().resetsSucceeded;
    this->window->flipBackBuffer(false);
    std::vector<std::string> lines = log.texts();
    EXPECT_TRUE(contains(lines, line<TypeParam>("Reset returned " + hex(D3DERR_INVALIDCALL) + " for flipBackBuffer, ERROR")));
    // After the failed reset the device still needs one, so the next flip tries again.
    EXPECT_EQ(this->window->device()->TestCooperativeLevel(), D3DERR_DEVICENOTRESET);
    this->window->flipBackBuffer(false);
    lines = log.texts();
    // Each of the two flips logs one reset attempt, but only the second one succeeds, so the
    // counter rises by one.
    EXPECT_EQ(countOf(lines, line<TypeParam>("device lost, resetting")), 2);
    EXPECT_EQ(Simulation::counters().resetsSucceeded, succeeded + 1);
    EXPECT_EQ(this->window->device()->TestCooperativeLevel(), D3D_OK);
}

// Only a change between synchronised and unsynchronised presents resets the device.
TYPED_TEST(D3DWindowTest, FrameRateChangesResetTheDeviceOnlyAcrossVerticalSync)
{
    this->window = this->open();
    ASSERT_TRUE(this->window);
    struct Step {
        int rate;
        int resets;
    };
    // Negative rates present without synchronising and 0 or positive ones with it: 60 to -1
    // resets, -1 to -5 does not, -5 to 0 resets, 0 to 30 does not. The counts are absolute, so the
    // freshly opened window must start at zero resets.
    for (const Step& step : {Step{60, 0}, Step{-1, 1}, Step{-5, 1}, Step{0, 2}, Step{30, 2}}) {
        this->window->setMaxFrameRate(step.rate);
        EXPECT_EQ(Simulation::counters().resetsSucceeded, step.resets) << step.rate;
        EXPECT_FALSE(this->window->isDeviceLost());
    }
}

// A Direct3D 8 window presents without waiting for the vertical blank, so windowed, a maximum rate
// of 0 holds it to the desktop's refresh rate instead.
class D3D8WindowPacingTest : public D3DTest<D3D8Backend> {};

TEST_F(D3D8WindowPacingTest, AWindowedRateOfNoneIsTheDesktopsRefreshRate)
{
    window = open();
    ASSERT_TRUE(window);
    const int refresh = window->getDesktopRefreshRate();
    ASSERT_GT(refresh, 0);
    platform::SteppedClock clock(10000);
    // The stepped clock is installed for the rest of the test, and the elapsed time below is read
    // from it.
    platform::ScopedClock installed(clock);
    window->setMaxFrameRate(0);
    // Timing is reset and one flip is made before the start is taken, so only the eight paced
    // flips are measured.
    window->resetFrameTiming();
    window->flipBackBuffer(true);
    const uint32_t start = clock.milliseconds();
    for (int i = 0; i < 8; ++i)
        window->flipBackBuffer(true);
    // At a 60 Hz desktop, eight flips take about 8 x 1000 / 60, roughly 133 ms, with 8 ms of
    // tolerance.
    EXPECT_NEAR(static_cast<double>(clock.milliseconds() - start), 8.0 * 1000.0 / refresh, 8.0);
    EXPECT_NEAR(window->getFrameTime(), 1000.0 / refresh, 1.0);
}

// A render target that finds no room frees the oldest pictures loaded from files until it fits,
// then loads them again.
TYPED_TEST(D3DWindowTest, ARenderTargetMakesRoomByFlushingPicturesLoadedFromFiles)
{
    this->window = this->open();
    ASSERT_TRUE(this->window);
    std::vector<std::unique_ptr<typename TypeParam::Picture>> loaded;
    for (int i = 0; i < 3; ++i) {
        loaded.push_back(std::make_unique<typename TypeParam::Picture>());
        const std::string path = this->writePicture("picture" + std::to_string(i) + ".png", drawingscenes::kGreen);
        ASSERT_TRUE(loaded.back()->loadPicture(path.c_str(), true, true, false, 0, nullptr));
        // Alpha is requested, yet a fully opaque image is loaded without it.
        EXPECT_EQ(loaded.back()->textureFormat(0), D3DFMT_X8R8G8B8) << "the alpha decision turns alpha off";
    }
    // A picture refilled from pixels after its file is not flushed: its file no longer holds it.
    typename TypeParam::Picture refilled;
    ASSERT_TRUE(refilled.loadPicture(this->writePicture("refilled.png", drawingscenes::kRed).c_str(), true, true, false,
                                     0, nullptr));
    // Refilled from pixels after its file was loaded, so it must keep its blue pixels rather than
    // be reloaded as red.
    ASSERT_TRUE(refilled.makePictureFromPixels(std::vector<uint32_t>(256 * 256, drawingscenes::kBlue).data(), 256, 256,
                                               true, false, false, nullptr));
    // Kept to show that flushing only two textures leaves the newest one untouched.
    auto* newestTexture = loaded[2]->texture(0);
    const uint32_t texture = 256 * 256 * 4;
    // One picture's texture is 262144 bytes and the 512 x 512 target 1048576 bytes.
    const uint32_t target = 512 * 512 * 4;
    struct Case {
        uint32_t room;
        bool made;
        std::string line;
    };
    // With 524288 bytes free the two oldest textures must go; with 786432 bytes only one; with
    // 262143 bytes even all three flushed leave the target one byte short, so it fails.
    const Case cases[] = {
        {target - 2 * texture, true, "render target created after flushing 2 textures"},
        {target - texture, true, "render target created after flushing 1 texture"},
        {target - 3 * texture - 1, false,
         "CreateSurface (render target) returned " + hex(D3DERR_OUTOFVIDEOMEMORY) +
             " after flushing managed textures, size 512x512, pixel format 21, ERROR"},
    };
    for (const Case& c : cases) {
        const UINT available = this->window->device()->GetAvailableTextureMem();
        // Shrinks the simulated memory by the difference between free and wanted, so the device
        // then reports exactly the case's room as free.
        Simulation::adapter().videoMemoryBytes -= available - c.room;
        testsupport::LogCapture log;
        typename TypeParam::Picture made;
        EXPECT_EQ(made.makeRenderTarget(512, 512, true, true, false), c.made) << c.line;
        const std::vector<std::string> lines = log.texts();
        EXPECT_TRUE(contains(lines, line<TypeParam>("out of VRAM for render target, size 512x512, pixel format 21, flushing")));
        EXPECT_TRUE(contains(lines, line<TypeParam>(c.line))) << c.line;
        // Checked after each case: every flushed picture has a texture again.
        for (const auto& picture : loaded)
            EXPECT_TRUE(picture->texture(0)) << "every flushed picture is loaded again";
        if (c.made && c.room == target - 2 * texture) {
            EXPECT_EQ(loaded[2]->texture(0), newestTexture) << "the newest picture was never needed";
        }
        // Puts the memory back to the profile's default before the next case.
        Simulation::adapter().videoMemoryBytes = AdapterProfile{}.videoMemoryBytes;
    }
    loaded[0]->blitRect(0, 0, 256, 256, 0, 0, false, false);
    // Drawing blue proves the refilled picture kept its pixels rather than being reloaded from its
    // red file.
    refilled.blitRect(0, 0, 20, 20, 130, 0, false, false);
    const testsupport::Frame frame = readGameArea(*this->window);
    EXPECT_TRUE(drawingscenes::PixelsAre(frame, {{100, 100, drawingscenes::kGreen}, {140, 10, drawingscenes::kBlue}}));
}

TYPED_TEST(D3DWindowTest, TheBackBufferIsSavedAsAnImageFile)
{
    this->window = this->open();
    ASSERT_TRUE(this->window);
    this->window->setClearColor(1, 0, 0, 1);
    this->window->setWorldView(0, 0, 0, 1, true);
    const std::string path = this->folder.str() + "/shot.png";
    ASSERT_TRUE(this->window->saveBackBuffer(path.c_str(), K_IMAGE_PNG, 0, 0));
    FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_TRUE(file);
    // Reads at most 64 KiB; a larger file would be cut short and fail to decode.
    std::vector<unsigned char> bytes(1 << 16);
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    std::fclose(file);
    KImage saved;
    ASSERT_TRUE(KImage::decode(K_IMAGE_PNG, bytes.data(), bytes.size(), &saved));
    EXPECT_EQ(saved.width, 160);
    EXPECT_EQ(saved.height, 120);
    // The top-left pixel of the saved file carries the red the window was cleared to.
    EXPECT_EQ(saved.pixels[0], drawingscenes::kRed);
}

// The capture reads the 16- and 32-bit back buffers; a 24-bit one is refused.
TYPED_TEST(D3DWindowTest, ABackBufferOfTwentyFourBitsIsNotCaptured)
{
    // The display offers only R8G8B8, so the 32-bit full-screen request gets a 24-bit back buffer.
    Simulation::adapter().displayFormats = {D3DFMT_R8G8B8};
    this->window = this->open(160, 120, false, 32);
    ASSERT_TRUE(this->window);
    testsupport::LogCapture log;
    KImage image;
    EXPECT_FALSE(this->window->getBackBufferAsImage(160, 120, image));
    // A refused capture leaves the image without pixels; saving the back buffer fails as well.
    EXPECT_FALSE(image.hasPixels());
    EXPECT_TRUE(contains(log.texts(), line<TypeParam>("unsupported backbuffer format 0x14 in getBackBufferAsImage, ERROR")));
    EXPECT_FALSE(this->window->saveBackBuffer((this->folder.str() + "/shot.png").c_str(), K_IMAGE_PNG, 0, 0));
}

// Switching to full screen resets the device for a back buffer of the desktop's size with the
// game letterboxed in it; switching back resets it for the game's size. Render targets come back
// empty and are reported lost once each time.
TYPED_TEST(D3DWindowTest, TogglingResetsTheDeviceForTheNewDisplay)
{
    this->window = this->open(160, 120, true, 32);
    ASSERT_TRUE(this->window);
    this->window->setMaxFrameRate(-1);
    typename TypeParam::Picture target;
    ASSERT_TRUE(target.makeRenderTarget(32, 32, true, true, false));
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    testsupport::LogCapture log;
    ASSERT_TRUE(this->window->toggleFullScreen(true));
    EXPECT_TRUE(this->window->isFullScreen());
    EXPECT_TRUE(this->window->isAspectCorrected());
    EXPECT_EQ(this->window->getViewHeight(), height);
    // Letterboxed at 4:3 in the screen's height: on a 1920x1080 screen the view is 1440 wide and
    // starts at (1920 - 1440) / 2 = 240.
    EXPECT_EQ(this->window->getViewWidth(), height * 4 / 3);
    EXPECT_EQ(this->window->getAreaX(), (width - height * 4 / 3) / 2);
    // The switch reports the target lost once, then clears the report.
    EXPECT_TRUE(target.isRenderTargetLost());
    EXPECT_FALSE(target.isRenderTargetLost());
    std::vector<std::string> lines = log.texts();
    EXPECT_TRUE(contains(lines, line<TypeParam>("toggling display mode to fullscreen, depth 32")));
    EXPECT_TRUE(contains(lines, line<TypeParam>("toggled to fullscreen mode, " + std::to_string(width) + "x" +
                                                std::to_string(height))));

    // The game area is read from its place in the larger back buffer.
    this->window->setClearColor(1, 1, 1, 1);
    this->window->setWorldView(0, 0, 0, 1, true);
    this->window->flipBackBuffer(false);
    KImage whole;
    ASSERT_TRUE(this->window->getBackBufferAsImage(this->window->getViewWidth(), this->window->getViewHeight(), whole));
    // The middle pixel of the game area is read from its place inside the wider back buffer.
    EXPECT_EQ(whole.pixels[static_cast<size_t>(height / 2) * whole.width + whole.width / 2], drawingscenes::kWhite);

    ASSERT_TRUE(this->window->toggleFullScreen(false));
    EXPECT_FALSE(this->window->isFullScreen());
    EXPECT_EQ(this->window->getViewWidth(), 160);
    EXPECT_TRUE(target.isRenderTargetLost());
    lines = log.texts();
    EXPECT_TRUE(contains(lines, line<TypeParam>("toggling display mode to windowed, depth 32")));
    RECT client;
    // Back in a window, the client area is the game's 160x120 again.
    ASSERT_TRUE(GetClientRect(this->window->getWindowHandle(), &client));
    EXPECT_EQ(client.right, 160);
    EXPECT_EQ(client.bottom, 120);
    this->window->setClearColor(0, 0, 1, 1);
    this->window->setWorldView(0, 0, 0, 1, true);
    EXPECT_TRUE(drawingscenes::PixelsAre(readGameArea(*this->window), {{80, 60, drawingscenes::kBlue}}));
}

using D3D8WindowTest = D3DWindowTest<D3D8Backend>;

// In full screen every successful present is followed by one lock of the back buffer; a full
// screen that lost the foreground is reset and minimised by the next flip, its taskbar flashing
// stopped.
TEST_F(D3D8WindowTest, AFullScreenLocksItsBackBufferAndGivesWayWhenItLosesTheForeground)
{
    window = open(160, 120, false, 32);
    ASSERT_TRUE(window);
    // The window must be in front first, since a flip without the foreground resets and minimises
    // it instead of presenting.
    ASSERT_TRUE(pumpUntil([&] { return window->isForeground(); }));
    int locks = Simulation::counters().backBufferLocks;
    window->flipBackBuffer(false);
    // Each present adds exactly one back-buffer lock.
    EXPECT_EQ(Simulation::counters().backBufferLocks, locks + 1);
    window->flipBackBuffer(false);
    EXPECT_EQ(Simulation::counters().backBufferLocks, locks + 2);

    WNDCLASSEXW other;
    other.lpfnWndProc = &DefWindowProcW;
    other.lpszClassName = u"d3d8_other_window";
    ASSERT_TRUE(RegisterClassExW(&other));
    // A visible popup of its own class is created and given focus so the game window loses the
    // foreground.
    HWND otherWindow = CreateWindowExW(0, u"d3d8_other_window", u"Other", WS_VISIBLE | WS_POPUP, 0, 0, 100, 100,
                                       nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(otherWindow);
    SetFocus(otherWindow);
    ASSERT_TRUE(pumpUntil([&] { return !window->isForeground(); }));
    testsupport::LogCapture log;
    // Baseline for the taskbar flash stops; the flip below must add one.
    const int stops = FlashStopCount();
    locks = Simulation::counters().backBufferLocks;
    window->flipBackBuffer(false);
    EXPECT_TRUE(window->isDeviceLost());
    EXPECT_EQ(FlashStopCount(), stops + 1);
    EXPECT_TRUE(IsIconic(window->getWindowHandle()));
    // No present means no lock while the device is lost.
    EXPECT_EQ(Simulation::counters().backBufferLocks, locks) << "nothing is presented while the device is lost";

    window->restore();
    SetFocus(window->getWindowHandle());
    // Restored and back in front, the next flip resets the device.
    ASSERT_TRUE(pumpUntil([&] { return window->isForeground(); }));
    window->flipBackBuffer(false);
    EXPECT_TRUE(contains(log.texts(), "D3D8: device lost, resetting"));
    EXPECT_FALSE(window->isDeviceLost());
    // The helper window and its class are removed so no later test sees them.
    DestroyWindow(otherWindow);
    UnregisterClassW(u"d3d8_other_window", nullptr);
}

TEST_F(D3D8WindowTest, AWindowedFlipLocksNothing)
{
    window = open();
    ASSERT_TRUE(window);
    const int locks = Simulation::counters().backBufferLocks;
    window->flipBackBuffer(false);
    // A windowed present takes no back-buffer lock.
    EXPECT_EQ(Simulation::counters().backBufferLocks, locks);
}

} // namespace
