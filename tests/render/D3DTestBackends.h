/*
 * Gathers what the typed Direct3D tests share. Each back-end struct bundles its window, picture
 * and batch types with its renderer kind, library file name and log prefix, and every typed suite
 * runs once per struct, named by that prefix. D3DTest::SetUp points the display at the private
 * server, restores the simulation's defaults and offers the back end's library; TearDown destroys
 * the window first, then withdraws the library and restores the defaults again. D3DSceneBackend
 * keeps a reference to the fixture's window pointer, so the drawing scenes always see whichever
 * window the fixture or reopen currently holds.
 */
#pragma once
// Shared by the Direct3D back-end tests: the two back ends as type parameters, a window of either
// on the test's private X server with its library offered and the adapter simulation at its
// defaults, and the back end as the shared drawing scenes see it.

#include "gfx/KImage.h"
#include "platform/d3d/Simulation.h"
#include "platform/win32/Win32Modules.h"
#include "render/Factories.h"
#include "render/d3d8/KBatchD3D.h"
#include "render/d3d8/KGraphicD3D.h"
#include "render/d3d8/KWindowD3D.h"
#include "render/d3d9/KBatchD3D9.h"
#include "render/d3d9/KGraphicD3D9.h"
#include "render/d3d9/KWindowD3D9.h"
#include "tests/render/DrawingScenes.h"
#include "tests/support/GoldenImage.h"
#include "tests/support/PrivateDisplay.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace d3dtest {

struct D3D9Backend {
    using Window = KWindowD3D9;
    using Picture = KGraphicD3D9;
    using Batch = KBatchD3D9;
    static constexpr int kKind = kRendererDirect3D9;
    static constexpr const char* kLibrary = "d3d9.dll";
    static constexpr const char* kPrefix = "D3D9";
    // Tests compare against this flag where the back ends differ, for example a target without a
    // depth buffer drawing with no depth surface under Direct3D 8.
    static constexpr bool kDirect3D8 = false;
};

struct D3D8Backend {
    using Window = KWindowD3D;
    using Picture = KGraphicD3D;
    using Batch = KBatchD3D;
    static constexpr int kKind = kRendererDirect3D8;
    static constexpr const char* kLibrary = "d3d8.dll";
    static constexpr const char* kPrefix = "D3D8";
    static constexpr bool kDirect3D8 = true;
};

// "D3D9: " or "D3D8: " followed by the text.
template <class Backend>
std::string line(const std::string& text)
{
    // For example, D3D8Backend with "device lost, resetting" gives "D3D8: device lost, resetting",
    // which is the form the captured log lines are compared in.
    return std::string(Backend::kPrefix) + ": " + text;
}

// The game area of a Direct3D window's back buffer, read the way screenshots are.
template <class Window>
testsupport::Frame readGameArea(Window& window)
{
    testsupport::Frame frame;
    KImage image;
    // A failed read, or one that yields no pixel array, returns an empty Frame, so callers never
    // copy from a null pointer.
    if (!window.getBackBufferAsImage(window.getViewWidth(), window.getViewHeight(), image) || !image.pixels)
        return frame;
    frame.width = image.width;
    frame.height = image.height;
    // The width times height product is formed in size_t before the copy; a 160x120 window copies
    // 19200 values.
    frame.pixels.assign(image.pixels, image.pixels + static_cast<size_t>(image.width) * image.height);
    return frame;
}

template <class Backend>
class D3DSceneBackend : public drawingscenes::SceneBackend {
public:
    // Stores a reference, not a copy, so the fixture's unique_ptr must outlive this object, and
    // any window the fixture assigns later is seen here at once.
    explicit D3DSceneBackend(std::unique_ptr<typename Backend::Window>& window) : window_(window) {}

    KWindow& window() override { return *window_; }
    std::unique_ptr<KGraphicBase> newPicture() override { return std::make_unique<typename Backend::Picture>(); }
    std::unique_ptr<KBatch> newBatch() override { return std::make_unique<typename Backend::Batch>(); }
    testsupport::Frame frame() override { return readGameArea(*window_); }
    bool renderingToTarget() override { return window_->isRenderingToTarget(); }
    bool drawsTransparentPrimitives() override { return true; }
    bool batchQuadsCutFromCorner1() override { return true; }
    void reopen(int width, int height) override
    {
        // The old window is destroyed before the new one is made, so the two never exist at the
        // same time.
        window_.reset();
        window_ = std::make_unique<typename Backend::Window>(true);
        // On failure ASSERT_TRUE returns from this void function at once, leaving window_ holding
        // a window whose creation failed.
        ASSERT_TRUE(window_->createGameWindow(width, height, -1, true, "Direct3D test"));
        window_->setMaxFrameRate(-1);
    }

private:
    std::unique_ptr<typename Backend::Window>& window_;
};

template <class Backend>
class D3DTest : public testing::Test {
protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    void SetUp() override
    {
        testsupport::UsePrivateDisplay();
        // Restored here and again in TearDown, so adapter changes one test makes never reach the
        // next.
        platform::d3d::Simulation::restoreDefaults();
        platform::win32::SetLibraryOffered(Backend::kLibrary, true);
    }

    void TearDown() override
    {
        // The window goes before its library is withdrawn, so it is torn down while the library is
        // still offered.
        window.reset();
        platform::win32::SetLibraryOffered(Backend::kLibrary, false);
        platform::d3d::Simulation::restoreDefaults();
    }

    // A new window of the back end; null (with the failure recorded) when it cannot be created.
    std::unique_ptr<typename Backend::Window> open(int width = kWidth, int height = kHeight, bool windowed = true,
                                                   int depth = -1)
    {
        auto made = std::make_unique<typename Backend::Window>(true);
        made->setAspectCorrection(true);
        // On failure the half-made window is destroyed as made goes out of scope; a depth of -1 is
        // passed through as the default.
        if (!made->createGameWindow(width, height, depth, windowed, "Direct3D test"))
            return nullptr;
        return made;
    }

    // Opens the test's window for drawing (presents without waiting) and clears it.
    void openForDrawing(float r, float g, float b)
    {
        window = open();
        // A failed ASSERT here ends only this helper; SetUp then returns normally and the test
        // body runs against a null window.
        ASSERT_TRUE(window);
        window->setMaxFrameRate(-1);
        clearTo(r, g, b);
    }

    void clearTo(float r, float g, float b)
    {
        window->setClearColor(r, g, b, 1.0f);
        window->setWorldView(0, 0, 0, 1, true);
    }

    std::unique_ptr<typename Backend::Picture> picture(const std::vector<uint32_t>& pixels, int width, int height,
                                                       bool trueColor = true, bool alpha = true)
    {
        auto made = std::make_unique<typename Backend::Picture>();
        // EXPECT rather than ASSERT lets a non-void function return; a failed make is recorded and
        // the picture is still returned.
        EXPECT_TRUE(made->makePictureFromPixels(pixels.data(), width, height, trueColor, alpha, false, nullptr));
        return made;
    }

    const testsupport::GoldenImage golden{testsupport::TestDataDir() + "/golden", testsupport::BuildDir() + "/golden-actual-d3d"};
    std::unique_ptr<typename Backend::Window> window;
    // Declared after window, so the reference it binds to is to an already constructed member;
    // reordering these two would bind it to a member not yet constructed.
    D3DSceneBackend<Backend> scenes{window};
};

using Backends = testing::Types<D3D9Backend, D3D8Backend>;

class BackendNames {
public:
    // Gives each typed instance its back end's prefix as a name, so results read as D3D9 and D3D8
    // instead of index numbers.
    template <class T>
    static std::string GetName(int)
    {
        return T::kPrefix;
    }
};

} // namespace d3dtest
