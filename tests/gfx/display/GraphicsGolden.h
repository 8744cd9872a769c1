#pragma once
// Shared by the drawing context's golden-image tests: the application object with a real OpenGL
// window of 160 x 120 on the test's private X server, images made from pixels through the
// renderer's factories, and frames compared with tests/gfx/data/golden.

#include "app/ZuvoAppBase.h"
#include "gfx/Graphics.h"
#include "gfx/KImage.h"
#include "gfx/ZuvoImage.h"
#include "render/Factories.h"
#include "render/gl/KWindowGL.h"
#include "tests/render/GLDrawingTest.h"
#include "tests/support/GoldenImage.h"
#include "tests/support/PrivateDisplay.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace goldentest {

using gltest::ExpectedPixel;
using gltest::kBlue;
using gltest::kGreen;
using gltest::kRed;
using gltest::kWhite;
using gltest::PixelsAre;
using gltest::Rgb;
constexpr uint32_t kBlack = Rgb(0, 0, 0);
constexpr uint32_t kGrey = Rgb(64, 64, 64);

// The application with the window it draws through, as start-up leaves it.
class GoldenApp : public Zuvo::ZuvoAppBase {
public:
    GoldenApp(std::unique_ptr<KWindow> window, int width, int height)
    {
        window_ = std::move(window);
        SetSize(width, height);
    }
};

class GraphicsGoldenTest : public testing::Test {
protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    void SetUp() override
    {
        testsupport::UsePrivateDisplay();
        auto* made = static_cast<KWindowGL*>(createKWindow(kRendererOpenGL));
        ASSERT_NE(made, nullptr);
        window = made;
        app = std::make_unique<GoldenApp>(std::unique_ptr<KWindow>(made), kWidth, kHeight);
        ASSERT_TRUE(window->createGameWindow(kWidth, kHeight, -1, true, "Graphics test"));
        window->setMaxFrameRate(-1);
    }

    void TearDown() override
    {
        Zuvo::Graphics::EndCurrentTarget();
        images.clear();
        app.reset();
        renderdetail::ResetRendererKindForTests();
    }

    // Starts a frame cleared to grey (64, 64, 64).
    void clearToGrey()
    {
        window->setClearColor(0.25f, 0.25f, 0.25f, 1.0f);
        window->setWorldView(0.0f, 0.0f, 0.0f, 1.0f, true);
    }

    // An image made from pixels, its texture made as the first drawing would make it.
    Zuvo::ZuvoImage* image(const std::vector<uint32_t>& pixels, int width, int height)
    {
        images.push_back(std::make_unique<Zuvo::ZuvoImage>());
        images.back()->SetBits(pixels.data(), width, height);
        images.back()->GetTexture();
        return images.back().get();
    }

    // An image whose picture is an empty render target of the size.
    Zuvo::ZuvoImage* targetImage(int width, int height)
    {
        images.push_back(std::make_unique<Zuvo::ZuvoImage>());
        images.back()->Create(width, height);
        EXPECT_TRUE(images.back()->GetTexture()->makeRenderTarget(width, height, true, true, false));
        return images.back().get();
    }

    testsupport::Frame frame() { return testsupport::GoldenImage::readGameArea(*window); }

    const testsupport::GoldenImage golden{testsupport::TestDataDir() + "/golden", testsupport::BuildDir() + "/golden-actual"};
    KWindowGL* window = nullptr;
    std::unique_ptr<GoldenApp> app;
    std::vector<std::unique_ptr<Zuvo::ZuvoImage>> images;
};

} // namespace goldentest
