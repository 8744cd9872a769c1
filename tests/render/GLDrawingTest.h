#pragma once
// Shared by the OpenGL drawing tests: a small window on the test's private X server, frames read
// back from it and compared with the goldens of tests/render/data/golden, test pictures made from
// pixels, and the OpenGL back end of the shared drawing scenes.

#include "gfx/KImage.h"
#include "render/gl/KBatchGL.h"
#include "render/gl/GLSpriteBatch.h"
#include "render/gl/KGraphicGL.h"
#include "render/gl/KWindowGL.h"
#include "tests/render/DrawingScenes.h"
#include "tests/support/GoldenImage.h"
#include "tests/support/PrivateDisplay.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gltest {

using namespace drawingscenes;

// Pixels that differ from their neighbours in every channel, opaque or with partial alpha, so that a
// picture drawn twice, left out, moved or drawn with old texels shows in a frame.
inline std::vector<uint32_t> noisePixels(int width, int height, unsigned seed, bool partialAlpha)
{
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    for (size_t i = 0; i < pixels.size(); ++i) {
        const uint32_t mixed = (static_cast<uint32_t>(i) + seed) * 2654435761u;
        const uint32_t alpha = partialAlpha ? (0x40u + (mixed >> 25)) << 24 : 0xff000000u;
        pixels[i] = alpha | (mixed >> 8 & 0xffffffu);
    }
    return pixels;
}

// The OpenGL back end as the shared drawing scenes see it, over the fixture's window.
class GLSceneBackend : public SceneBackend {
public:
    GLSceneBackend(std::unique_ptr<KWindowGL>& window, std::function<void(int, int)> reopen)
        : window_(window), reopen_(std::move(reopen))
    {
    }

    KWindow& window() override { return *window_; }
    std::unique_ptr<KGraphicBase> newPicture() override { return std::make_unique<KGraphicGL>(); }
    std::unique_ptr<KBatch> newBatch() override { return std::make_unique<KBatchGL>(); }
    testsupport::Frame frame() override { return testsupport::GoldenImage::readGameArea(*window_); }
    bool renderingToTarget() override { return window_->isRenderingToTarget(); }
    void reopen(int width, int height) override { reopen_(width, height); }

private:
    std::unique_ptr<KWindowGL>& window_;
    std::function<void(int, int)> reopen_;
};

class GLDrawingTest : public testing::Test {
protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    void SetUp() override { openWindow(kWidth, kHeight); }

    void openWindow(int width, int height)
    {
        testsupport::UsePrivateDisplay();
        window = std::make_unique<KWindowGL>(true);
        ASSERT_TRUE(window->createGameWindow(width, height, -1, true, "Picture test"));
        window->setMaxFrameRate(-1);
    }

    // Starts a frame cleared to the colour.
    void clear(float r, float g, float b)
    {
        window->setClearColor(r, g, b, 1.0f);
        window->setWorldView(0.0f, 0.0f, 0.0f, 1.0f, true);
    }

    std::unique_ptr<KGraphicGL> picture(const std::vector<uint32_t>& pixels, int width, int height, bool alpha = true,
        bool tiled = false, const KTileRecord* plan = nullptr)
    {
        auto made = std::make_unique<KGraphicGL>();
        EXPECT_TRUE(made->makePictureFromPixels(pixels.data(), width, height, true, alpha, tiled, plan));
        return made;
    }

    testsupport::Frame frame() { return testsupport::GoldenImage::readGameArea(*window); }

    // A frame cleared to blue with the draw on it, what the sprite batch holds sent, read back.
    testsupport::Frame frameOf(const std::function<void()>& draw)
    {
        clear(0, 0, 1);
        draw();
        GLSpriteBatch::flush();
        return frame();
    }

    const testsupport::GoldenImage golden{testsupport::TestDataDir() + "/golden", testsupport::BuildDir() + "/golden-actual"};
    std::unique_ptr<KWindowGL> window;
    GLSceneBackend scenes{window, [this](int width, int height) {
                              window.reset();
                              openWindow(width, height);
                          }};
};

} // namespace gltest
