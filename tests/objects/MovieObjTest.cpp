// Movie objects playing the test movies of tests/audio/data/movies/ on the stepped program clock,
// drawn through recording pictures: the end told once, looping, the delayed release and its
// cancelling, pausing with the application window, the file name's effect on the movie, and what a
// draw asks of the movie's picture. silent.ogv shows one solid colour per frame, ten frames at 25 a
// second, without sound, so its clock is the program clock.

#include "app/KMiscTools.h"
#include "audio/KVideo.h"
#include "audio/ZuvoMovie.h"
#include "objects/MovieObj.h"
#include "objects/MovieObjListener.h"
#include "platform/Clock.h"
#include "platform/PathResolver.h"
#include "tests/audio/MovieFixtures.h"
#include "tests/scene/SceneTestSupport.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace moviefixtures;
using scenetest::Journal;
using scenetest::SceneFixture;
using testing::ElementsAre;
using testing::IsEmpty;
using Zuvo::MovieObj;

namespace {

// Writes the end of its movie into its journal: the object's own hook, then its listener.
class RecordingMovieObj : public MovieObj, public Zuvo::MovieObjListener {
public:
    explicit RecordingMovieObj(Zuvo::ZuvoScene* owner) : MovieObj(owner) { SetListener(this); }
    void OnMovieEnd() override { ends.push_back("OnMovieEnd"); }
    void OnMovieFinished(MovieObj* movieObject) override
    {
        ends.push_back(std::string("Listener ") + (movieObject == this ? "this" : "other"));
    }

    // The ends told since the last call.
    Journal TakeEnds()
    {
        Journal out;
        out.swap(ends);
        return out;
    }

private:
    Journal ends;
};

std::u16string MovieFile(const char* name)
{
    return platform::WideFromPath(moviePath(name));
}

class MovieObjTest : public SceneFixture {
protected:
    MovieObjTest() { KMiscTools::initialize(); }

    RecordingMovieObj* Make()
    {
        auto* object = new RecordingMovieObj(scene.get());
        object->Place(0, 200, 150, 128, 96);
        object->AddToScene(0);
        scene->FlushQueues();
        return object;
    }

    // One drawn frame at the program time, once the decoder has something to show; the colour of
    // silent.ogv the movie's picture then holds (-1 for none).
    int DrawAt(MovieObj* object, uint32_t ms) { return FrameAt(object, ms, true); }

    // The same frame, drawn or not.
    int FrameAt(MovieObj* object, uint32_t ms, bool draw)
    {
        clock.set(kOpenMs + ms);
        if (Zuvo::ZuvoMovie* movie = object->GetMovie(); movie && movie->GetVideo()->isOpen()) {
            EXPECT_TRUE(waitForFrame(*movie->GetVideo()));
        }
        renderer.journal.clear();
        drawn.clear();
        const Zuvo::FRect view{0, 0, 1024, 768};
        if (draw)
            object->DrawInScene(&graphics, view);
        else
            object->PrepareInScene(view);
        return ShownColour(object);
    }

    // Draws once per movie frame from the program time on.
    std::vector<int> DrawFrames(MovieObj* object, uint32_t fromMs, int count)
    {
        std::vector<int> shown;
        for (int i = 0; i < count; ++i)
            shown.push_back(DrawAt(object, fromMs + static_cast<uint32_t>(i * kFrameMs)));
        return shown;
    }

    static gfxtest::RecordingPicture* Picture(const MovieObj* object)
    {
        return object->GetMovie() ? dynamic_cast<gfxtest::RecordingPicture*>(object->GetMovie()->GetVideo()->getPicture())
                                  : nullptr;
    }

    static int ShownColour(const MovieObj* object)
    {
        const gfxtest::RecordingPicture* picture = Picture(object);
        if (!picture || picture->madePixels.empty())
            return -1;
        for (int i = 0; i < kFrameCount; ++i)
            if (std::all_of(picture->madePixels.begin(), picture->madePixels.end(),
                            [&](uint32_t pixel) { return near(pixel, kFrameColours[static_cast<size_t>(i)]); }))
                return i;
        return -1;
    }

    // The blits the last draw made.
    std::vector<std::string> Blits() const
    {
        std::vector<std::string> blits;
        for (const std::string& line : renderer.journal)
            if (line.find(".blitRotated") != std::string::npos)
                blits.push_back(line.substr(line.find('.') + 1));
        return blits;
    }

    platform::SteppedClock clock{kOpenMs};
    platform::ScopedClock scopedClock{clock};
};

TEST_F(MovieObjTest, PlaysToItsEndTellsItOnceAndKeepsItsLastFrame)
{
    RecordingMovieObj* object = Make();
    object->PlayMovie(MovieFile("silent.ogv"));
    EXPECT_EQ(object->GetMovieFileName(), MovieFile("silent.ogv"));
    EXPECT_THAT(DrawFrames(object, 1, kFrameCount), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
    EXPECT_THAT(object->TakeEnds(), IsEmpty()) << "the last frame is shown before the end comes";
    EXPECT_EQ(DrawAt(object, kFrameCount * kFrameMs + 1), 9);
    EXPECT_THAT(object->TakeEnds(), ElementsAre("OnMovieEnd", "Listener this"));
    EXPECT_THAT(DrawFrames(object, (kFrameCount + 1) * kFrameMs + 1, 3), ElementsAre(9, 9, 9));
    EXPECT_THAT(object->TakeEnds(), IsEmpty()) << "told once";
    EXPECT_EQ(Blits().size(), 1u) << "the last frame is still drawn";

    // Played again: from the start, its clock starting at the next draw, and the end is told again.
    object->Play();
    EXPECT_EQ(DrawAt(object, 10000), 0);
    EXPECT_THAT(DrawFrames(object, 10000 + kFrameMs + 1, kFrameCount), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 9));
    EXPECT_THAT(object->TakeEnds(), ElementsAre("OnMovieEnd", "Listener this"));
}

TEST_F(MovieObjTest, FramesThatAreNotDrawnPlayTheMovieOnAndTellItsEnd)
{
    RecordingMovieObj* object = Make();
    object->PlayMovie(MovieFile("silent.ogv"));
    std::vector<int> shown;
    for (int i = 0; i < kFrameCount; ++i)
        shown.push_back(FrameAt(object, 1 + static_cast<uint32_t>(i * kFrameMs), false));
    EXPECT_THAT(shown, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
    EXPECT_THAT(Blits(), IsEmpty());
    EXPECT_EQ(FrameAt(object, kFrameCount * kFrameMs + 1, false), 9);
    EXPECT_THAT(object->TakeEnds(), ElementsAre("OnMovieEnd", "Listener this"));
    EXPECT_EQ(DrawAt(object, (kFrameCount + 1) * kFrameMs + 1), 9);
    EXPECT_EQ(Blits().size(), 1u);
    EXPECT_THAT(object->TakeEnds(), IsEmpty()) << "told once";
}

TEST_F(MovieObjTest, ALoopedMovieStartsAgainAtItsEndAndNeverTellsItsListener)
{
    RecordingMovieObj* object = Make();
    object->SetLooped();
    object->PlayMovie(MovieFile("silent.ogv"));
    Zuvo::ZuvoMovie* movie = object->GetMovie();
    // At the draw after the last frame the movie is rewound; its clock starts again at the next.
    EXPECT_THAT(DrawFrames(object, 1, kFrameCount + 1), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9));
    for (uint32_t restart : {1000u, 2000u}) {
        SCOPED_TRACE(restart);
        EXPECT_EQ(DrawAt(object, restart), 0);
        EXPECT_THAT(DrawFrames(object, restart + kFrameMs + 1, kFrameCount), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 9));
    }
    EXPECT_THAT(object->TakeEnds(), IsEmpty());
    EXPECT_EQ(object->GetMovie(), movie);
}

TEST_F(MovieObjTest, AReleasedMovieIsDrawnFrozenUntilItsDelayHasPassedOnTheObjectsClock)
{
    RecordingMovieObj* object = Make();
    object->PlayMovie(MovieFile("silent.ogv"));
    EXPECT_THAT(DrawFrames(object, 1, 3), ElementsAre(0, 1, 2));
    const int uploads = Picture(object)->uploads;
    object->ReleaseMovie(2.0f);
    EXPECT_TRUE(object->releasePending);
    EXPECT_THAT(DrawFrames(object, 3 * kFrameMs + 1, 3), ElementsAre(2, 2, 2));
    EXPECT_EQ(Picture(object)->uploads, uploads) << "frozen";
    EXPECT_EQ(Blits().size(), 1u) << "still drawn";

    // The object's clock is the scene's game clock: it stands while the scene is paused.
    Ticks(190);
    scene->SetPaused(true);
    Ticks(100);
    scene->SetPaused(false);
    ASSERT_NE(object->GetMovie(), nullptr);
    Ticks(20);
    EXPECT_EQ(object->GetMovie(), nullptr);
    EXPECT_FALSE(object->releasePending);
    EXPECT_EQ(DrawAt(object, 5000), -1);
    EXPECT_THAT(Blits(), IsEmpty());
    EXPECT_THAT(object->TakeEnds(), IsEmpty()) << "a released movie has not ended";
}

TEST_F(MovieObjTest, PlayingDuringTheDelayKeepsTheMovieRestartedAndCancelsTheRelease)
{
    RecordingMovieObj* object = Make();
    object->PlayMovie(MovieFile("silent.ogv"));
    EXPECT_THAT(DrawFrames(object, 1, 4), ElementsAre(0, 1, 2, 3));
    Zuvo::ZuvoMovie* movie = object->GetMovie();
    object->ReleaseMovie(2.0f);
    Ticks(100);
    object->Play();
    EXPECT_EQ(object->GetMovie(), movie);
    EXPECT_FALSE(object->releasePending);
    Ticks(300);
    EXPECT_EQ(object->GetMovie(), movie);
    EXPECT_EQ(DrawAt(object, 20000), 0) << "restarted";
    EXPECT_THAT(DrawFrames(object, 20000 + kFrameMs + 1, 2), ElementsAre(1, 2));

    // A second release replaces the first: only the later delay counts.
    object->ReleaseMovie(1.0f);
    object->ReleaseMovie(3.0f);
    Ticks(200);
    EXPECT_EQ(object->GetMovie(), movie);
    Ticks(110);
    EXPECT_EQ(object->GetMovie(), nullptr);
    // Release without a delay: at once.
    object->Play();
    ASSERT_NE(object->GetMovie(), nullptr);
    object->ReleaseMovie(0.0f);
    EXPECT_EQ(object->GetMovie(), nullptr);
    EXPECT_THAT(Boxes(), IsEmpty());
}

TEST_F(MovieObjTest, PausesAndResumesWithTheApplicationWindow)
{
    RecordingMovieObj* object = Make();
    object->PlayMovie(MovieFile("silent.ogv"));
    EXPECT_THAT(DrawFrames(object, 1, 3), ElementsAre(0, 1, 2));
    scene->OnAppDeactivated();
    EXPECT_TRUE(object->GetMovie()->GetVideo()->isPaused());
    EXPECT_THAT(DrawFrames(object, 10000, 3), ElementsAre(2, 2, 2));
    scene->OnAppActivated();
    EXPECT_FALSE(object->GetMovie()->GetVideo()->isPaused());
    // The movie goes on where it stopped, ten seconds later.
    EXPECT_THAT(DrawFrames(object, 10000 + 2 * kFrameMs, 3), ElementsAre(2, 3, 4));

    // A deleted object is no longer told; the others still are.
    RecordingMovieObj* other = Make();
    other->PlayMovie(MovieFile("silent.ogv"));
    object->Remove();
    scene->FlushQueues();
    scene->OnAppDeactivated();
    EXPECT_TRUE(other->GetMovie()->GetVideo()->isPaused());
    scene->OnAppActivated();
    EXPECT_FALSE(other->GetMovie()->GetVideo()->isPaused());
}

TEST_F(MovieObjTest, TheFileNameDecidesBetweenRestartingAndOpeningAnother)
{
    RecordingMovieObj* object = Make();
    object->Play();
    EXPECT_EQ(object->GetMovie(), nullptr);
    EXPECT_THAT(Boxes(), ElementsAre("Err: No movie path set, silly. Use PlayMovie(fileName) or "
                                     "SetMovieFileName(fileName) before!"));

    object->PlayMovie(MovieFile("silent.ogv"));
    Zuvo::ZuvoMovie* movie = object->GetMovie();
    EXPECT_THAT(DrawFrames(object, 1, 4), ElementsAre(0, 1, 2, 3));
    // The same name restarts the open movie.
    object->PlayMovie(MovieFile("silent.ogv"));
    EXPECT_EQ(object->GetMovie(), movie);
    EXPECT_EQ(DrawAt(object, 1000), 0) << "restarted";
    EXPECT_EQ(DrawAt(object, 1000 + kFrameMs + 1), 1);

    // Another name opens that file in a new movie.
    object->PlayMovie(MovieFile("alpha.ogv"));
    ASSERT_NE(object->GetMovie(), nullptr);
    EXPECT_EQ(object->GetMovie()->GetColorPath(), MovieFile("alpha.ogv"));
    EXPECT_EQ(object->GetMovieFileName(), MovieFile("alpha.ogv"));

    // Setting a name lets the movie go at once; the next play opens the name.
    object->SetMovieFileName(MovieFile("silent.ogv"));
    EXPECT_EQ(object->GetMovie(), nullptr);
    object->Play();
    ASSERT_NE(object->GetMovie(), nullptr);
    EXPECT_EQ(object->GetMovie()->GetColorPath(), MovieFile("silent.ogv"));
    EXPECT_EQ(DrawAt(object, 3001), 0);
    EXPECT_EQ(Boxes().size(), 1u);
}

TEST_F(MovieObjTest, TheWholeFrameIsStretchedOverTheObjectAtItsOpacity)
{
    RecordingMovieObj* object = Make();
    object->PlayMovie(MovieFile("silent.ogv"));
    EXPECT_EQ(DrawAt(object, 1), 0);
    EXPECT_THAT(Blits(), ElementsAre("blitRotated 0,0 64,48 -> 136,102 264,198 alpha 1 angle 0 flip 0 0"));
    EXPECT_THAT(drawn, ElementsAre("G.PushState", "G.PopState")) << "the state is kept around the blit";

    object->SetAlpha(51);
    EXPECT_EQ(DrawAt(object, 1 + kFrameMs), 1);
    EXPECT_THAT(Blits(), ElementsAre("blitRotated 0,0 64,48 -> 136,102 264,198 alpha 0.2 angle 0 flip 0 0"));

    // Transparent or hidden, the movie goes on but nothing is drawn.
    struct Case {
        const char* name;
        int alpha;
        bool visible;
    };
    const Case cases[] = {{"alpha 0", 0, true}, {"hidden", 255, false}};
    uint32_t ms = 1 + 2 * kFrameMs;
    int colour = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        object->SetAlpha(static_cast<uint8_t>(c.alpha));
        object->SetVisible(c.visible);
        EXPECT_THAT(DrawFrames(object, ms, 2), ElementsAre(colour, colour + 1));
        EXPECT_THAT(Blits(), IsEmpty());
        EXPECT_THAT(drawn, IsEmpty());
        ms += 2 * kFrameMs;
        colour += 2;
    }
}

TEST_F(MovieObjTest, AFileThatDoesNotOpenNeverDrawsNorEnds)
{
    RecordingMovieObj* object = Make();
    object->PlayMovie(MovieFile("missing.ogv"));
    ASSERT_NE(object->GetMovie(), nullptr);
    for (uint32_t ms : {1u, 500u, 5000u}) {
        EXPECT_EQ(DrawAt(object, ms), -1);
        EXPECT_THAT(Blits(), IsEmpty());
    }
    EXPECT_THAT(object->TakeEnds(), IsEmpty());
    EXPECT_THAT(Boxes(), IsEmpty());
}

} // namespace
