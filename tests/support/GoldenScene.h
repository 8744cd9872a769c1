#pragma once
// Shared by the golden frames of scenes: the application as start-up leaves it (an OpenGL window of
// 320 x 240 on the test's private X server, the caches, the resource manager with the scene tests'
// manifest, the widget manager, the particle emitters' batch), a drawing context on the screen, a
// scene of one unit a pixel, and a pixel check that names the pixel that is wrong.

#include "scene/ZuvoScene.h"
#include "tests/support/GoldenImage.h"
#include "tests/support/WorkingFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace Zuvo {
class Graphics;
class ZuvoAppBase;
} // namespace Zuvo

namespace testsupport {

class GoldenSceneApp;

// A pixel as read back: red in the low byte.
constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b)
{
    return 0xFF000000u | b << 16 | g << 8 | r;
}

// Every colour channel of the pixel at (x, y) lies within the tolerance of the expected one.
testing::AssertionResult PixelNear(const Frame& frame, int x, int y, uint32_t expected, int tolerance = 2);

class GoldenSceneFixture : public testing::Test {
public:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 240;

protected:
    // The test program's data folder (its goldens in golden/, tests/scene/data two levels up) and
    // its build folder, where mismatching frames go.
    GoldenSceneFixture(const std::filesystem::path& testData, const std::string& buildFolder);
    // The same with another program folder and manifest: the game's own, for pieces drawn with its
    // sample pictures and fonts.
    GoldenSceneFixture(const std::filesystem::path& testData, const std::string& buildFolder,
                       const std::filesystem::path& programFolder, std::u16string manifest);
    ~GoldenSceneFixture() override;

    void SetUp() override;
    void TearDown() override;

    // The scene, its camera mapping one unit to one pixel.
    void MakeScene();
    Zuvo::ZuvoAppBase* App() const;
    Frame ReadFrame() const;

    WorkingFolder folder;
    GoldenImage golden;
    std::unique_ptr<GoldenSceneApp> app;
    std::unique_ptr<Zuvo::Graphics> graphics;
    std::unique_ptr<Zuvo::ZuvoScene> scene;

private:
    std::u16string manifest_;
};

} // namespace testsupport
