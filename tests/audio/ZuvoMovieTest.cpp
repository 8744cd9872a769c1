/*
 * Tests for Zuvo::ZuvoMovie. The fixture installs a stepped clock as the program clock and a
 * recording renderer. A test sets the movie time with at(), waits until the decoder has a frame,
 * calls Update, and inspects the RecordingPicture the movie draws with. pictureColour turns that
 * picture's pixels into a frame index, so frame order, holding, pausing, restarting, alpha and
 * failed openings show up as index sequences and upload counts. A last test without a renderer
 * checks that the movie still plays without a picture.
 */
#include "audio/ZuvoMovie.h"

#include "app/KMiscTools.h"
#include "audio/KSound.h"
#include "audio/KVideo.h"
#include "platform/Clock.h"
#include "platform/PathResolver.h"
#include "tests/audio/MovieFixtures.h"
#include "tests/gfx/RecordingRenderer.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace moviefixtures;
using testing::ElementsAre;
using Zuvo::ZuvoMovie;

namespace {

// The movies here have no sound, so their clock is the stepped program clock from the first reading
// at opening; the pictures are recording ones, which keep the pixels they were last given.
class ZuvoMovieTest : public ::testing::Test {
protected:
    // KMiscTools and the sound device are set up again for each test; TearDown releases the
    // device.
    void SetUp() override
    {
        KMiscTools::initialize();
        KSound::initDevice();
    }
    // The device's streaming thread must not outlive the test into the next one.
    void TearDown() override { KSound::releaseDevice(); }

    // OpenFile is given the UTF-16 path here; the narrow overload is checked in its own tests.
    static std::u16string widePath(const char* name) { return platform::WideFromPath(moviePath(name)); }

    // Milliseconds since the movie was opened.
    void at(uint32_t ms) { clock.set(kOpenMs + ms); }

    // One drawn frame at the given movie time, once the decoder has something to show; the picture
    // the movie then draws with.
    gfxtest::RecordingPicture* frameAt(ZuvoMovie& movie, uint32_t ms)
    {
        // The clock is set before the wait, so Update picks the frame by the new time. If the wait
        // fails, that is recorded but the update still runs.
        at(ms);
        EXPECT_TRUE(waitForFrame(*movie.GetVideo()));
        movie.Update();
        KGraphic* texture = movie.GetTexture();
        auto* picture = dynamic_cast<gfxtest::RecordingPicture*>(texture);
        // A non-null texture must be a RecordingPicture; a null texture stays null, which the
        // tests read as nothing to draw.
        EXPECT_EQ(picture != nullptr, texture != nullptr);
        return picture;
    }

    // The picture into which the movie's player shows its frames.
    static gfxtest::RecordingPicture* videoPicture(const ZuvoMovie& movie)
    {
        return dynamic_cast<gfxtest::RecordingPicture*>(movie.GetVideo()->getPicture());
    }

    // The frame colour of colours.ogv that every pixel of the picture has; -1 when none.
    static int pictureColour(const gfxtest::RecordingPicture* picture)
    {
        // Returns -1 both when there is no picture and when the picture has never been given
        // pixels.
        if (!picture || picture->madePixels.empty())
            return -1;
        // The first frame whose colour every pixel is near wins; a mixed picture gives -1.
        for (int i = 0; i < kFrameCount; ++i) {
            bool all = true;
            for (uint32_t pixel : picture->madePixels)
                all = all && near(pixel, kFrameColours[static_cast<size_t>(i)]);
            if (all)
                return i;
        }
        return -1;
    }

    // The clock is declared before scopedClock, so it is destroyed after it and outlives its
    // installation as the program clock.
    platform::SteppedClock clock{kOpenMs};
    platform::ScopedClock scopedClock{clock};
    gfxtest::RecordingRenderer renderer;
};

TEST_F(ZuvoMovieTest, OpensAndShowsEachFrameInItsPictureAsItsTimeComes)
{
    ZuvoMovie movie;
    ASSERT_TRUE(movie.OpenFile(widePath("silent.ogv"), false, u""));
    EXPECT_EQ(movie.GetColorPath(), widePath("silent.ogv"));
    EXPECT_EQ(movie.GetAlphaVideo(), nullptr);
    // Open, but nothing shown yet: nothing to draw.
    EXPECT_EQ(movie.GetTexture(), nullptr);

    std::vector<int> shown;
    for (int i = 0; i < kFrameCount; ++i) {
        // One millisecond into frame i's time, so frame i is due and not frame i - 1.
        gfxtest::RecordingPicture* picture = frameAt(movie, static_cast<uint32_t>(i * kFrameMs + 1));
        ASSERT_NE(picture, nullptr) << "frame " << i;
        EXPECT_EQ(picture, movie.GetVideo()->getPicture());
        shown.push_back(pictureColour(picture));
        EXPECT_EQ(movie.GetWidth(), kFrameWidth);
        EXPECT_EQ(movie.GetHeight(), kFrameHeight);
    }
    EXPECT_THAT(shown, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
    // One upload per shown frame, without alpha.
    EXPECT_EQ(videoPicture(movie)->uploads, kFrameCount);
    EXPECT_FALSE(movie.GetVideo()->frameHasAlpha());
}

TEST_F(ZuvoMovieTest, AFrameWhoseTimeHasNotComeIsNotShown)
{
    ZuvoMovie movie;
    ASSERT_TRUE(movie.OpenFile(widePath("silent.ogv"), false, u""));
    EXPECT_EQ(pictureColour(frameAt(movie, 1)), 0);
    // Later frames are queued, but the clock has not moved.
    ASSERT_TRUE(waitFor([&] { return movie.GetVideo()->getReadyFrameCount() > 1; }));
    EXPECT_EQ(pictureColour(frameAt(movie, kFrameMs - 1)), 0);
    EXPECT_EQ(videoPicture(movie)->uploads, 1);
}

TEST_F(ZuvoMovieTest, IsOneCelWithoutPixelsOfItsOwn)
{
    ZuvoMovie movie;
    ASSERT_TRUE(movie.OpenFile(widePath("silent.ogv"), false, u""));
    frameAt(movie, 1);
    movie.SetRows(4);
    movie.SetCols(3);
    EXPECT_EQ(movie.GetRows(), 1);
    EXPECT_EQ(movie.GetCols(), 1);
    // The qualified call reads the base ZuvoImage width, past the movie's own GetWidth.
    EXPECT_EQ(movie.GetCelWidth(), movie.ZuvoImage::GetWidth());
    EXPECT_EQ(movie.GetBits(), nullptr);

    // Pixels handed to a movie change neither its size nor its picture.
    std::vector<uint32_t> pixels(16, 0xFFFFFFFFu);
    // SetBits and BitsChanged are ignored: the width, the colour and the upload count stay those
    // of frame 0.
    movie.SetBits(pixels.data(), 4, 4);
    movie.BitsChanged();
    EXPECT_EQ(movie.GetWidth(), kFrameWidth);
    EXPECT_EQ(pictureColour(videoPicture(movie)), 0);
    EXPECT_EQ(videoPicture(movie)->uploads, 1);
}

TEST_F(ZuvoMovieTest, NarrowOpeningKeepsTheWidenedPath)
{
    ZuvoMovie movie;
    ASSERT_TRUE(movie.OpenFile(moviePath("silent.ogv"), false, std::string()));
    EXPECT_EQ(movie.GetColorPath(), widePath("silent.ogv"));
    EXPECT_EQ(pictureColour(frameAt(movie, 1)), 0);
}

TEST_F(ZuvoMovieTest, FinishesAfterTheLastFrameAndPlaysAgainFromTheStartWhenRestarted)
{
    ZuvoMovie movie;
    ASSERT_TRUE(movie.OpenFile(widePath("silent.ogv"), true, u""));
    uint32_t ms = 1;
    // The 5000 ms cap ends the loop if the movie never finishes.
    for (; !movie.IsFinished() && ms < 5000; ms += kFrameMs)
        frameAt(movie, ms);
    ASSERT_TRUE(movie.IsFinished());
    EXPECT_EQ(pictureColour(videoPicture(movie)), kFrameCount - 1);

    movie.Restart();
    EXPECT_FALSE(movie.IsFinished());
    // The rewound clock starts again at its next reading.
    clock.set(kOpenMs + 10000);
    std::vector<int> shown;
    for (int i = 0; i < 3; ++i)
        shown.push_back(pictureColour(frameAt(movie, 10000 + static_cast<uint32_t>(i * kFrameMs + 1))));
    EXPECT_THAT(shown, ElementsAre(0, 1, 2));
}

TEST_F(ZuvoMovieTest, AMovieSetFinishedStopsReadingFramesUntilRestarted)
{
    ZuvoMovie movie;
    ASSERT_TRUE(movie.OpenFile(widePath("silent.ogv"), false, u""));
    EXPECT_EQ(pictureColour(frameAt(movie, 1)), 0);
    movie.SetFinished();
    EXPECT_TRUE(movie.IsFinished());
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(pictureColour(frameAt(movie, static_cast<uint32_t>(i * kFrameMs + 1))), 0);
    // One upload shows that SetFinished stopped frames from being read, while the video itself is
    // not finished.
    EXPECT_EQ(videoPicture(movie)->uploads, 1);
    EXPECT_FALSE(movie.GetVideo()->isFinished());

    movie.Restart();
    EXPECT_FALSE(movie.IsFinished());
    clock.set(kOpenMs + 1000);
    EXPECT_EQ(pictureColour(frameAt(movie, 1001)), 0);
    EXPECT_EQ(pictureColour(frameAt(movie, 1001 + kFrameMs)), 1);
}

TEST_F(ZuvoMovieTest, PausedMovieHoldsItsFrameAndGoesOnWhereItStopped)
{
    ZuvoMovie movie;
    ASSERT_TRUE(movie.OpenFile(widePath("silent.ogv"), false, u""));
    EXPECT_EQ(pictureColour(frameAt(movie, 1)), 0);
    movie.Pause();
    // 10000 ms pass while paused, yet frame 0 is held; after Resume, one frame length later shows
    // frame 1, so the paused time is not counted.
    EXPECT_EQ(pictureColour(frameAt(movie, 10000)), 0);
    movie.Resume();
    EXPECT_EQ(pictureColour(frameAt(movie, 10000 + kFrameMs)), 1);
}

TEST_F(ZuvoMovieTest, AlphaMovieGivesTheFramesTheirAlphaAndIsDroppedWhenReopenedWithout)
{
    ZuvoMovie movie;
    ASSERT_TRUE(movie.OpenFile(widePath("silent.ogv"), false, widePath("alpha.ogv")));
    ASSERT_NE(movie.GetAlphaVideo(), nullptr);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        at(static_cast<uint32_t>(i * kFrameMs + 1));
        // The alpha video is waited on separately, so the alpha frame is ready along with the
        // colour frame.
        ASSERT_TRUE(waitForFrame(*movie.GetAlphaVideo()));
        gfxtest::RecordingPicture* picture = frameAt(movie, static_cast<uint32_t>(i * kFrameMs + 1));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(pictureColour(picture), i);
        EXPECT_TRUE(movie.GetVideo()->frameHasAlpha());
        for (uint32_t pixel : picture->madePixels)
            ASSERT_NEAR(channel(pixel, 3), kAlphaLevels[static_cast<size_t>(i)], kColourTolerance);
    }

    // The clock is set before reopening, so the new movie counts from 5000 and 5001 is one
    // millisecond into its frame 0.
    clock.set(kOpenMs + 5000);
    ASSERT_TRUE(movie.OpenFile(widePath("silent.ogv"), false, u""));
    EXPECT_EQ(movie.GetAlphaVideo(), nullptr);
    EXPECT_EQ(movie.GetTexture(), nullptr);
    gfxtest::RecordingPicture* picture = frameAt(movie, 5001);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(pictureColour(picture), 0);
    EXPECT_FALSE(movie.GetVideo()->frameHasAlpha());
    for (uint32_t pixel : picture->madePixels)
        ASSERT_EQ(channel(pixel, 3), 0);
}

TEST_F(ZuvoMovieTest, AFileThatDoesNotOpenLogsItsPathAndLeavesNothingToDraw)
{
    struct Case {
        const char* name;
        const char* file;
    };
    // The cases are a missing file and a file whose name is not a movie name; both log the narrow
    // path once and leave the colour path empty.
    const Case cases[] = {{"missing", "missing.ogv"}, {"not a movie name", "colours.avi"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::LogCapture log;
        ZuvoMovie movie;
        EXPECT_FALSE(movie.OpenFile(widePath(c.file), true, u""));
        EXPECT_THAT(log.texts(), ElementsAre("Zuvo::ZuvoMovie::OpenFile: Error opening Movie File: " + moviePath(c.file)));
        EXPECT_EQ(movie.GetColorPath(), u"");
        at(1000);
        // Update after a failed opening still produces nothing to draw.
        movie.Update();
        EXPECT_EQ(movie.GetTexture(), nullptr);
    }
}

TEST_F(ZuvoMovieTest, AFailedReopeningLeavesNothingToDraw)
{
    ZuvoMovie movie;
    ASSERT_TRUE(movie.OpenFile(widePath("silent.ogv"), false, u""));
    ASSERT_NE(frameAt(movie, 1), nullptr);
    EXPECT_FALSE(movie.OpenFile(widePath("missing.ogv"), false, u""));
    // The frame already shown is dropped, while GetColorPath keeps the earlier file.
    EXPECT_EQ(movie.GetTexture(), nullptr);
    EXPECT_EQ(movie.GetColorPath(), widePath("silent.ogv"));
}

} // namespace

// Without a renderer the movie still plays, but has no picture to draw and keeps its own size.
TEST(ZuvoMovieWithoutRendererTest, PlaysWithoutAPictureToDraw)
{
    // This test uses its own clock and no sound device; without a renderer the decoder still
    // delivers a frame, but the texture stays null and the size stays 0.
    platform::SteppedClock clock{kOpenMs};
    platform::ScopedClock scopedClock{clock};
    KMiscTools::initialize();
    ZuvoMovie movie;
    ASSERT_TRUE(movie.OpenFile(moviePath("silent.ogv"), false, std::string()));
    clock.set(kOpenMs + 1);
    ASSERT_TRUE(waitForFrame(*movie.GetVideo()));
    movie.Update();
    EXPECT_TRUE(movie.GetVideo()->hasFrame());
    EXPECT_EQ(movie.GetTexture(), nullptr);
    EXPECT_EQ(movie.GetWidth(), 0);
    EXPECT_EQ(movie.GetHeight(), 0);
}
