/*
 * Exercises the static KInput pointer, keyboard and cursor helpers against a virtual input backend
 * and a fake window. The fixture installs the backend for its own lifetime and initializes KInput
 * with the window before each test. Teardown shuts KInput down and resets the cursor picture maker
 * and the stored pointer mode, because that state is static and would otherwise carry into the
 * next test. A recording cursor picture logs each blit into file-level vectors that SetUp clears.
 * A separate test decodes the built-in cursor PNG with libpng to check its size and pixels.
 */
#include "app/KInput.h"
#include "platform/InputBackend.h"
#include "tests/app/FakeWindow.h"

#include <gtest/gtest.h>
#include <png.h>

#include <string>
#include <vector>

namespace {

struct BlitRecord {
    float sx1, sy1, sx2, sy2;
    int32_t dx, dy;
};

// These live at file level because KInput builds the picture itself through the maker, so the test
// cannot hold the picture object directly.
std::vector<BlitRecord> blits;
std::vector<size_t> pictureMakes;

class RecordingCursorPicture : public KInputCursorPicture {
public:
    float getWidth() override { return 16; }
    float getHeight() override { return 23; }
    void blitAlphaRect(float sx1, float sy1, float sx2, float sy2, int32_t dx, int32_t dy, bool, bool) override
    {
        blits.push_back({sx1, sy1, sx2, sy2, dx, dy});
    }
};

// Installed with setCursorPictureMaker; checks that KInput hands over its built-in PNG and records
// the byte count it was given.
std::unique_ptr<KInputCursorPicture> MakeRecordingPicture(const uint8_t* png, size_t size)
{
    EXPECT_EQ(png, KInput::builtInCursorPng().data());
    pictureMakes.push_back(size);
    return std::make_unique<RecordingCursorPicture>();
}

class KInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        blits.clear();
        pictureMakes.clear();
        KInput::initialize(&window);
    }
    void TearDown() override
    {
        KInput::shutdown();
        KInput::setCursorPictureMaker(nullptr);
        KInput::setStoredPointerMode(false);
    }

    platform::VirtualInputBackend backend;
    platform::ScopedInputBackend installed{backend};
    apptest::FakeWindow window;
};

} // namespace

TEST_F(KInputTest, PointerTransformTruncatesTowardZero)
{
    // Offset 128, 0 and scale 1.25: client x 927 gives (927 - 128) * 1.25 = 998.75, so the mouse
    // reads 998 while the cursor reads 999. Client 127 gives -1.25, so the mouse reads -1. Client
    // y 40 gives 50.
    ASSERT_TRUE(KInput::setMouseTransform(128, 0, 1.25f));
    struct Case {
        int client;
        int mouse;
        int cursor;
    };
    const Case cases[] = {{128, 0, 0}, {927, 998, 999}, {127, -1, 0}};
    for (const Case& c : cases) {
        backend.setCursor(c.client, 40);
        EXPECT_EQ(KInput::getMouseX(), c.mouse) << c.client;
        EXPECT_EQ(KInput::getCursorX(), c.cursor) << c.client;
        EXPECT_EQ(KInput::getMouseY(), 50);
    }
    KInput::setMouseTransform(128, 0, 0.8f);
    backend.setCursor(127, 0);
    EXPECT_EQ(KInput::getMouseX(), 0); // -0.8 truncates to 0
}

TEST_F(KInputTest, TransformChangeIsReportedAndResetByInitialize)
{
    // This returns true only when the offsets or the scale differ from the current ones. After
    // initialize the transform is 0, 0, 1.0, so setting those values reports no change.
    EXPECT_FALSE(KInput::setMouseTransform(0, 0, 1.0f));
    EXPECT_TRUE(KInput::setMouseTransform(128, 0, 1.25f));
    EXPECT_FALSE(KInput::setMouseTransform(128, 0, 1.25f));
    EXPECT_TRUE(KInput::setMouseTransform(128, 1, 1.25f));
    KInput::initialize(&window);
    EXPECT_FALSE(KInput::setMouseTransform(0, 0, 1.0f));
}

TEST_F(KInputTest, WithoutAWindowNothingIsReadOrMoved)
{
    KInput::shutdown();
    backend.setCursor(300, 300);
    EXPECT_EQ(KInput::getMouseX(), 0);
    EXPECT_EQ(KInput::getCursorY(), 0);
    KInput::setMousePosition(10, 10);
    EXPECT_TRUE(backend.moves().empty());
}

TEST_F(KInputTest, SetMousePositionGoesBackToClientPixels)
{
    // The reverse of the read transform: mouse x 100 becomes 100 / 1.25 + 128 = 208, and mouse y
    // 51 becomes 51 / 1.25 + 10 = 50.8, moved to client y 50.
    KInput::setMouseTransform(128, 10, 1.25f);
    KInput::setMousePosition(100, 51);
    ASSERT_EQ(backend.moves().size(), 1u);
    EXPECT_EQ(backend.moves()[0], (std::pair<int, int>{208, 50}));
    backend.setCursorReadable(false);
    EXPECT_EQ(KInput::getMouseX(), 0 - static_cast<int>(128 * 1.25f)); // an unreadable cursor counts as client 0
}

TEST_F(KInputTest, StoredPointerModeReportsTheStoredPositionButTheCursorStaysLive)
{
    backend.setCursor(40, 41);
    // Stored mode changes only what getMouseX and getMouseY report; getCursorX and getCursorY
    // still read the backend.
    KInput::setStoredPointerMode(true);
    KInput::setStoredPointerPosition(7, 8);
    EXPECT_EQ(KInput::getMouseX(), 7);
    EXPECT_EQ(KInput::getMouseY(), 8);
    EXPECT_EQ(KInput::getCursorX(), 40);
    EXPECT_EQ(KInput::getCursorY(), 41);
}

TEST_F(KInputTest, KeyTablesBothWays)
{
    // Pairs of virtual key and key index. Keys outside the table, including 255, 300 and -1, map
    // to index 100, and index 100 and above read back as virtual key -1.
    const std::pair<int, int> virtualToIndex[] = {{16, 6},  {17, 9},  {37, 0},   {40, 2},  {9, 23},  {65, 25},
                                                  {90, 50}, {48, 51}, {105, 70}, {111, 75}, {12, 76}, {145, 81},
                                                  {192, 88}, {219, 89}, {222, 92}, {45, 96}, {34, 99}, {255, 100},
                                                  {300, 100}, {-1, 100}};
    for (const auto& [vk, index] : virtualToIndex)
        EXPECT_EQ(KInput::keyIndexFromVirtualKey(vk), index) << vk;
    EXPECT_EQ(KInput::virtualKeyFromKeyIndex(5), 16);
    EXPECT_EQ(KInput::virtualKeyFromKeyIndex(100), -1);
    EXPECT_EQ(KInput::virtualKeyFromKeyIndex(101), -1);

    // With only virtual keys 65 and 16 pressed, indexes 5 and 6 both read as down, because index 5
    // maps back to 16 and 16 maps to index 6. Index 100 never reads as down.
    backend.setKeyDown(65, true);
    backend.setKeyDown(16, true);
    EXPECT_TRUE(KInput::isKeyDown(25));
    EXPECT_TRUE(KInput::isKeyDown(5));
    EXPECT_TRUE(KInput::isKeyDown(6));
    EXPECT_FALSE(KInput::isKeyDown(26));
    EXPECT_FALSE(KInput::isKeyDown(100));
}

TEST_F(KInputTest, CursorDisplayCounterIsSteppedToTheWantedSide)
{
    // Each hide or show steps the backend's display counter one call at a time until it reaches
    // the wanted side. Two hides give -2 in two calls. A show climbs to 0 in two calls, and the
    // next show to 1 in one call. The final hide takes two calls, seven in all.
    KInput::hideCursor();
    KInput::hideCursor();
    EXPECT_TRUE(KInput::isCursorHidden());
    EXPECT_EQ(backend.displayCounter(), -2);
    KInput::showCursor();
    EXPECT_FALSE(KInput::isCursorHidden());
    EXPECT_EQ(backend.displayCounter(), 0);
    KInput::showCursor();
    EXPECT_EQ(backend.displayCounter(), 1);
    KInput::hideCursor(); // from +1 it takes two steps to hide
    EXPECT_EQ(backend.displayCounter(), -1);
    EXPECT_EQ(backend.showCursorCalls(), 7);
}

TEST_F(KInputTest, SoftwareCursorDrawsItsTipAtThePointer)
{
    KInput::drawCursor(); // no renderer for a picture of its own: nothing
    EXPECT_EQ(window.worldViewResets, 0);

    // The maker is used only when initialize runs, so KInput is initialized again after the maker
    // is set.
    KInput::setCursorPictureMaker(&MakeRecordingPicture);
    KInput::initialize(&window);
    ASSERT_EQ(pictureMakes.size(), 1u);
    EXPECT_EQ(pictureMakes[0], KInput::builtInCursorPng().size());
    KInput::setMouseTransform(0, 0, 1.0f);
    backend.setCursor(300, 200);
    KInput::drawCursor();
    EXPECT_EQ(window.worldViewResets, 1);
    ASSERT_EQ(blits.size(), 1u);
    EXPECT_EQ(blits[0].sx2, 16);
    EXPECT_EQ(blits[0].sy2, 23);
    // The picture's tip sits at (1, 1), so it is blitted one pixel up and to the left of the
    // pointer: 300, 200 gives 299, 199.
    EXPECT_EQ(blits[0].dx, 299);
    EXPECT_EQ(blits[0].dy, 199);

    // After shutdown, drawCursor blits nothing, even though the maker is still installed.
    KInput::shutdown();
    KInput::drawCursor();
    EXPECT_EQ(blits.size(), 1u);
}

TEST(KInputCursorImageTest, BuiltInCursorIsA16By23ArrowWithItsTipAtOneOne)
{
    const auto png = KInput::builtInCursorPng();
    const std::string bytes(png.begin(), png.end());
    // The chunk names are searched for as raw bytes within the PNG data.
    for (const char* chunk : {"IHDR", "tIME", "pHYs", "gAMA", "IDAT", "IEND"})
        EXPECT_NE(bytes.find(chunk), std::string::npos) << chunk;

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_memory(&image, png.data(), png.size()));
    EXPECT_EQ(image.width, 16u);
    EXPECT_EQ(image.height, 23u);
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
    // RGBA rows hold 16 pixels of 4 bytes each, so pixel (x, y) starts at byte (y * 16 + x) * 4,
    // and byte 3 is its alpha.
    auto pixel = [&](int x, int y) { return &pixels[static_cast<size_t>((y * 16 + x) * 4)]; };
    EXPECT_EQ(pixel(0, 0)[3], 0);   // transparent corner
    EXPECT_EQ(pixel(1, 1)[3], 255); // the tip: opaque black outline
    EXPECT_EQ(pixel(1, 1)[0], 0);
    EXPECT_EQ(pixel(2, 4)[0], 255); // white inside
    EXPECT_EQ(pixel(2, 4)[3], 255);
    int translucent = 0;
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 16; ++x)
            translucent += pixel(x, y)[3] > 0 && pixel(x, y)[3] < 255 ? 1 : 0;
    EXPECT_GT(translucent, 10); // the soft shadow
}
