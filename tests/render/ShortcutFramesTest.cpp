// The drawing path's shortcuts give the frame the plain path gives, pixel for pixel, for draws they
// cut apart: a picture of one value in a larger texture stretched over the window (a pop-up's veil,
// drawn flat inside and whole within its edges' pixels, also where an edge lies past the window) and a faint glow with a label (drawn flat
// cell by cell, whole within the label's cells). The shortcuts are read once a process, so the
// plain frame comes from the same draws in a process of its own with every shortcut off.

#include "tests/render/GLDrawingTest.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestShard.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace shortcutFrames {

// Where the child writes the frame it drew with the shortcuts off.
constexpr char kChildOutput[] = "ZUVO_SHORTCUT_FRAME_OUTPUT";

class ShortcutFramesTest : public gltest::GLDrawingTest {
protected:
    // The veil and the glow over a background of noise; how many draw calls the batch made.
    testsupport::Frame drawScene(uint64_t& drawCalls)
    {
        auto background = picture(gltest::noisePixels(kWidth, kHeight, 5, false), kWidth, kHeight, false);
        auto veil = picture(std::vector<uint32_t>(12 * 14, KImage::pixel(20, 10, 30, 150)), 12, 14, true);
        std::vector<uint32_t> glow(256 * 256, KImage::pixel(60, 40, 20, 90));
        const std::vector<uint32_t> label = gltest::noisePixels(20, 12, 3, true);
        for (int y = 0; y < 12; ++y)
            std::copy_n(label.begin() + y * 20, 20, glow.begin() + (84 + y) * 256 + 76);
        auto shadow = picture(glow, 256, 256, true);
        veil->setTextureQuality(true);
        shadow->setTextureQuality(true);
        shadow->setBlendMode(kBlendAdditive);
        shadow->setTextureColor(1.0f, 0.9f, 0.8f, 0.7f);
        const uint64_t before = GLSpriteBatch::drawCalls();
        const testsupport::Frame drawn = frameOf([&] {
            background->blitRect(0, 0, kWidth, kHeight, 0, 0, false, false);
            // Shrunk, so that its samples fall between texels.
            shadow->blitArbitraryQuad(0, 0, 256, 0, 256, 256, 0, 256, 5.25f, 3.5f, 5.25f + 0.55f * 256, 3.5f,
                5.25f + 0.55f * 256, 3.5f + 0.45f * 256, 5.25f, 3.5f + 0.45f * 256);
            veil->blitArbitraryQuad(0, 0, 12, 0, 12, 14, 0, 14, 0.3f, 0.6f, 159.7f, 0.6f, 159.7f, 119.4f, 0.3f, 119.4f);
            // Again, reaching past the window's right edge: its edge there lies outside the viewport.
            veil->blitArbitraryQuad(0, 0, 12, 0, 12, 14, 0, 14, 0.3f, 0.6f, 171.7f, 0.6f, 171.7f, 119.4f, 0.3f, 119.4f);
        });
        drawCalls = GLSpriteBatch::drawCalls() - before;
        return drawn;
    }
};

TEST_F(ShortcutFramesTest, DrawsTheSceneWithTheShortcutsOff)
{
    const char* output = std::getenv(kChildOutput);
    if (!output)
        GTEST_SKIP() << "runs as the child of CutDrawsGiveThePlainPathsPixels";
    uint64_t drawCalls = 0;
    const testsupport::Frame drawn = drawScene(drawCalls);
    std::ofstream file(output, std::ios::binary);
    file.write(reinterpret_cast<const char*>(drawn.pixels.data()),
        static_cast<std::streamsize>(drawn.pixels.size() * sizeof(uint32_t)));
    ASSERT_TRUE(file.good());
}

TEST_F(ShortcutFramesTest, CutDrawsGiveThePlainPathsPixels)
{
    if (std::getenv(kChildOutput))
        GTEST_SKIP() << "the child draws the plain frame only";
    testsupport::LeaveTestShard();
    uint64_t drawCalls = 0;
    const testsupport::Frame cut = drawScene(drawCalls);
    // The background, the glow's flat cells and label box, the veil's inside and two edges.
    EXPECT_GE(drawCalls, 6u) << "the draws were not cut";

    const testsupport::TempDir folder;
    const std::string plainPath = folder.str() + "/plain.rgba";
    testsupport::ChildProcess::Options options;
    options.arguments = {std::filesystem::read_symlink("/proc/self/exe").string(),
                         "--gtest_filter=ShortcutFramesTest.DrawsTheSceneWithTheShortcutsOff"};
    options.environment = {{kChildOutput, plainPath}, {"ZUVO_RENDER_SHORTCUTS", "off"}};
    const testsupport::ChildResult result = testsupport::RunChild(options, std::chrono::seconds(120));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    std::ifstream file(plainPath, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    ASSERT_EQ(bytes.size(), cut.pixels.size() * sizeof(uint32_t)) << result.output;
    testsupport::Frame plain = cut;
    std::copy(bytes.begin(), bytes.end(), reinterpret_cast<char*>(plain.pixels.data()));
    int wrong = 0;
    for (int y = 0; y < kHeight && wrong < 5; ++y)
        for (int x = 0; x < kWidth && wrong < 5; ++x)
            if (cut.at(x, y) != plain.at(x, y)) {
                ADD_FAILURE() << "(" << x << ", " << y << ") is " << testsupport::DescribePixel(cut.at(x, y))
                              << ", plain " << testsupport::DescribePixel(plain.at(x, y));
                ++wrong;
            }
}

} // namespace shortcutFrames
