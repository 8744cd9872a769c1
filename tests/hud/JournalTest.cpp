// The journal window: its spreads and the spread it opens on, the page items of a left and a right
// note, page turning at the corners, closing, leaving for the map, the pictures it unloads, and the
// replay of a movie note with its line.

#include "audio/SoundEffectList.h"
#include "hud/journal/Journal.h"
#include "hud/monologue/CutSceneMonolog.h"
#include "objects/MovieObj.h"
#include "hud/journal/JournalSystem.h"
#include "hud/map/Map.h"
#include "objects/TextML.h"
#include "resources/ResourceManager.h"
#include "tests/hud/JournalFixture.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using Zuvo::Journal;
using Zuvo::JournalSystem;

// Fixture for the journal window; Add uses no animation, so no note sheets are added to the HUD
// layer, as the registry's "without animation" case shows.
class JournalTest : public hudtest::JournalFixture {
protected:
    void Add(std::initializer_list<int> notes)
    {
        for (int note : notes)
            JournalSystem::AddNote(note, scene.get(), false);
    }
    Journal* Open()
    {
        // Created with new and never deleted here; the flush puts it into the scene, where later
        // checks look for it with Find<Journal>(1).
        auto* journal = new Journal(scene.get(), 1, 0.3f);
        scene->FlushQueues();
        return journal;
    }
    // One line per page item: kind, key or image, centre, size; texts also font, size, rotation.
    static std::vector<std::string> Listing(const Journal& journal)
    {
        std::vector<std::string> lines;
        char place[96];
        for (Zuvo::BaseGameObj* item : journal.GetPageItems()) {
            // %g prints without trailing zeros, so 210.0 reads "210" and 12.5 reads "12.5", as the
            // expected strings spell them.
            std::snprintf(place, sizeof place, " (%g, %g) %g x %g", item->x, item->y, item->width, item->height);
            if (auto* movie = dynamic_cast<Journal::JournalMovie*>(item)) {
                lines.push_back("movie " + Zuvo::NarrowString(movie->GetImageId()) + place + " " +
                                Zuvo::NarrowString(movie->GetVideoPath()));
            } else if (auto* text = dynamic_cast<Zuvo::TextML*>(item)) {
                char style[64];
                std::snprintf(style, sizeof style, " %g %g", text->baseSize, text->rotation);
                lines.push_back("text " + Zuvo::NarrowString(text->textKey) + place + " " +
                                Zuvo::NarrowString(text->fontId) + style);
            } else if (auto* picture = dynamic_cast<Zuvo::AnimSprite*>(item)) {
                lines.push_back("picture " + Zuvo::NarrowString(picture->GetImageId()) + place);
            }
        }
        return lines;
    }
};

// A case: the notes added, which of them were read, the stored spread, the expected left/right
// note pair of each spread, and the spread it opens on.
struct SpreadCase {
    const char* name;
    std::vector<int> notes;
    // Notes the player has read before this opening.
    std::vector<int> read;
    // Written to JOURNAL_LAST_OPENED_Razvorot before opening; -1 in the cases means no spread was
    // stored.
    int savedSpread;
    std::vector<std::pair<int, int>> spreads;
    // -1 means no spread is shown and the page has no items.
    int opensOn;
};

TEST_F(JournalTest, SpreadsAndTheSpreadItOpensOn)
{
    // In the second case, notes 0,1,2,4,5 with 1,2,4 read leave 0 and 5 new. It opens on spread 2,
    // the last one with a new note, even though 0 was stored and spread 0 also holds a new note.
    // The third case has its only new note, 0, on spread 0, so it opens there although 1 was
    // stored. With nothing new, the fourth case opens on the stored 1 and the fifth on nothing.
    const SpreadCase cases[] = {
        {"three notes: the last page is blank", {0, 1, 2}, {}, -1, {{0, 1}, {2, 75}}, 1},
        {"the last spread with a new note, though an older one has one too",
         {0, 1, 2, 4, 5},
         {1, 2, 4},
         0,
         {{0, 1}, {2, 4}, {5, 75}},
         2},
        {"an older spread holding the only new note", {0, 1, 2, 4}, {2, 4, 1}, 1, {{0, 1}, {2, 4}}, 0},
        {"nothing new: the spread shown last", {0, 1, 2, 4}, {0, 1, 2, 4}, 1, {{0, 1}, {2, 4}}, 1},
        {"nothing new and never opened: no page", {0, 1}, {0, 1}, -1, {{0, 1}}, -1},
    };
    for (const SpreadCase& c : cases) {
        SCOPED_TRACE(c.name);
        Zuvo::Profile::GetInstance()->Clear();
        NewScene();
        for (int note : c.notes)
            JournalSystem::AddNote(note, scene.get(), false);
        for (int note : c.read)
            JournalSystem::SetNoteState(note, JournalSystem::kRead);
        Zuvo::SetGlobalInt(u"JOURNAL_LAST_OPENED_Razvorot", c.savedSpread);
        Journal* journal = Open();
        EXPECT_EQ(journal->GetSpreads(), c.spreads);
        EXPECT_EQ(journal->GetCurrentSpread(), c.opensOn);
        // The spread it opens on is written back to the same global, -1 included.
        EXPECT_EQ(Zuvo::GetGlobalInt(u"JOURNAL_LAST_OPENED_Razvorot", -2), c.opensOn);
        EXPECT_EQ(journal->GetPageItems().empty(), c.opensOn < 0);
        // Opening marks every added note read, including those on spreads that are not shown.
        for (int note : c.notes)
            EXPECT_EQ(JournalSystem::GetNoteState(note), JournalSystem::kRead) << "note " << note;
        EXPECT_TRUE(scene->IsPaused()) << "the game scene waits under the journal";
        // The open journal takes exactly one GUI layer.
        EXPECT_EQ(scene->GetGuiLayerCount(), 1);
    }
}

TEST_F(JournalTest, PageItemsOfALeftAndARightNote)
{
    // With all four notes read and 0 stored, spread 0 holds notes 0 and 13. Each note lists its
    // title, body and picture, and the right page stands 460 further right: title x 850 = 390 +
    // 460.
    Add({0, 13, 44, 72});
    Zuvo::SetGlobalInt(u"JOURNAL_LAST_OPENED_Razvorot", 0);
    for (int note : {0, 13, 44, 72})
        JournalSystem::SetNoteState(note, JournalSystem::kRead);
    Journal* journal = Open();
    EXPECT_EQ(Listing(*journal),
              (std::vector<std::string>{
                  "text journal_note-anoldtolvaren_title (390, 60) 210 x 10 FONT_MINION24 20 0",
                  "text journal_note-anoldtolvaren_text (399, 454) 346 x 10 FONT_SEGOE_PRINT20 14 0",
                  "picture IMAGE_journal_note-anoldtolvaren_f (395, 280) 336 x 336",
                  "text journal_note-NOTE_THE_SMELL_CATCHER_title (850, 60) 210 x 10 FONT_MINION24 20 0",
                  "text journal_note-NOTE_THE_SMELL_CATCHER_text (862, 495) 314 x 10 FONT_SEGOE_PRINT20 14 0",
                  "picture IMAGE_journal_smellcatcher_f (855, 301) 364 x 364",
              }));

    // Spread 1 is rebuilt for notes 44 and 72. The left note brings a JournalMovie where a picture
    // would be, and the right one has an extra rotated text after its picture, so a page can hold
    // more than three items.
    journal->ShowSpread(1, false);
    EXPECT_EQ(Listing(*journal),
              (std::vector<std::string>{
                  "text journal_note_explosion_title (390, 60) 210 x 10 FONT_MINION24 20 0",
                  "text journal_note_explosion_text (402, 495) 314 x 10 FONT_SEGOE_PRINT20 14 0",
                  "movie IMAGE_journal_note_explosion_f (394, 302) 364 x 364 "
                  "Res/Scenes/CH1-CraftQuarterNew/video/boom.ogv",
                  "text journal_note_GASTONS_NOTES_title (850, 60) 210 x 10 FONT_MINION24 20 0",
                  "text journal_note_GASTONS_NOTES_text (856, 480) 326 x 10 FONT_SEGOE_PRINT20 14 0",
                  "picture IMAGE_journal_note_gastons_notes_f (840, 300) 440 x 420",
                  "text journal_note_NEWTON_RECORD_text_1 (825, 173) 180 x 10 FONT_GABRIOLA20 12.5 -13",
              }));
    // Index 2 is the left note's third item, its movie, according to the listing order above.
    const auto* movie = dynamic_cast<Journal::JournalMovie*>(journal->GetPageItems()[2]);
    ASSERT_NE(movie, nullptr);
    // The movie also carries its monologue lines and a sound path for the replay.
    ASSERT_EQ(movie->GetLines().size(), 2u);
    EXPECT_EQ(movie->GetLines()[0].textKey, u"TT_CH1-CRAFTS_GASTON_BOOM");
    EXPECT_EQ(movie->GetLines()[1].textKey, u" ") << "the replay stays open until the video ends";
    EXPECT_EQ(movie->GetSoundPath(), u"Res/Sounds/Music/TALK.ogg");
}

TEST_F(JournalTest, EveryNoteWithContentBuildsAPageAndNoOtherDoes)
{
    // Opens with no notes added; BuildNotePage is then called directly for each id from 0 to 80.
    Journal* journal = Open();
    for (int note = 0; note <= 80; ++note) {
        // Cleared before each build, so the item count reflects only the current id.
        journal->ClearPageItems();
        journal->BuildNotePage(note);
        // Ids 0 to 74 without 3, 22, 24 and 25 have content: 75 − 4 = 71, the body count checked
        // in the next test.
        const bool content = note <= 74 && note != 3 && note != 22 && note != 24 && note != 25;
        // A built page has at least three items (title, body, picture); every other id must give
        // fewer.
        EXPECT_EQ(journal->GetPageItems().size() >= 3, content) << "note " << note;
    }
}

// Every note's body text and picture stand at the usual places or within the ranges the pages allow:
// 38 bodies at (402, 495), 314 wide, the others within x 382 to 404, y 454 to 499 and 304 to 360 wide;
// 34 pictures of 364 x 364 at (394, 302) or (395, 301), the others centred within x 318 to 421 and
// y 270 to 306, 336 to 516 wide and 336 to 426 high. Each note on the left or the right page as the
// spreads fall; a right page's place is read 460 further left.
TEST_F(JournalTest, EveryNoteStandsWithinTheRangesOfThePage)
{
    // All 75 ids are added, those without content too, since the registry keeps them like any
    // other.
    for (int note = 0; note <= 74; ++note)
        JournalSystem::AddNote(note, scene.get(), false);
    Journal* journal = Open();
    const auto within = [](float value, float low, float high) { return value >= low && value <= high; };
    int bodies = 0;
    int usualBodies = 0;
    int usualPictures = 0;
    for (int spread = 0; spread < static_cast<int>(journal->GetSpreads().size()); ++spread) {
        journal->ShowSpread(spread, false);
        const std::vector<Zuvo::BaseGameObj*>& items = journal->GetPageItems();
        // Stops one short of the end because each body is paired with the item right after it, its
        // picture, following the title-body-picture order of a page.
        for (size_t i = 0; i + 1 < items.size(); ++i) {
            const auto* body = dynamic_cast<const Zuvo::TextML*>(items[i]);
            // Only texts whose key ends in "_text" are bodies; titles and extra lines such as a
            // "_text_1" key are skipped.
            if (!body || !body->textKey.ends_with(u"_text"))
                continue;
            ++bodies;
            // A body right of x 640 is on the right page. Subtracting 460 maps it onto the left
            // page's frame: the right body at 862 becomes the usual 402, and one at 856 becomes
            // 396, which is inside 382–404.
            const float shift = body->x > 640 ? 460.0f : 0.0f;
            const Zuvo::BaseGameObj& picture = *items[i + 1];
            const float bodyX = body->x - shift;
            const float pictureX = picture.x - shift;
            const std::string name = Zuvo::NarrowString(body->textKey);
            // An exact usual place counts as usual; any other place must fall inside the ranges.
            if (bodyX == 402 && body->y == 495 && body->width == 314) {
                ++usualBodies;
            } else {
                EXPECT_TRUE(within(bodyX, 382, 404) && within(body->y, 454, 499) && within(body->width, 304, 360))
                    << name << " body at (" << bodyX << ", " << body->y << ") " << body->width << " wide";
            }
            const bool usualPlace = (pictureX == 394 && picture.y == 302) || (pictureX == 395 && picture.y == 301);
            if (usualPlace && picture.width == 364 && picture.height == 364) {
                ++usualPictures;
            } else {
                EXPECT_TRUE(within(pictureX, 318, 421) && within(picture.y, 270, 306) &&
                            within(picture.width, 336, 516) && within(picture.height, 336, 426))
                    << name << " picture at (" << pictureX << ", " << picture.y << ") " << picture.width << " x "
                    << picture.height;
            }
        }
    }
    // 71 bodies means every id with content produced exactly one body.
    EXPECT_EQ(bodies, 71);
    EXPECT_EQ(usualBodies, 38);
    EXPECT_EQ(usualPictures, 34);
}

TEST_F(JournalTest, TheCornersTurnSpreadsOnlyWhereThereIsOne)
{
    // Two spreads, all notes read and 0 stored, so it opens on spread 0 of 2.
    Add({0, 1, 2, 4});
    for (int note : {0, 1, 2, 4})
        JournalSystem::SetNoteState(note, JournalSystem::kRead);
    Zuvo::SetGlobalInt(u"JOURNAL_LAST_OPENED_Razvorot", 0);
    Journal* journal = Open();
    // 0.4 s of game time passes after opening before the corners are used, as in the other input
    // checks here.
    Run(0.4f);
    auto* left = journal->GetLeftCorner();
    auto* right = journal->GetRightCorner();

    left->mouseListener->OnMouseEnter(left);
    EXPECT_FALSE(left->visible) << "nothing before the first spread";
    // The arguments after the position are button and click count; a left single press on the
    // first spread's left corner leaves spread 0 in place.
    left->mouseListener->OnMouseDown(left, left->x, left->y, 0, 1);
    scene->FlushQueues();
    EXPECT_EQ(journal->GetCurrentSpread(), 0);

    right->mouseListener->OnMouseEnter(right);
    EXPECT_TRUE(right->visible);
    EXPECT_TRUE(journal->GetRightCurl()->visible);
    // Button 1 is a right press.
    right->mouseListener->OnMouseDown(right, right->x, right->y, 1, 1);
    EXPECT_EQ(journal->GetCurrentSpread(), 0) << "a right press turns nothing";
    // A left press turns to spread 1 and stores it as the last opened one.
    right->mouseListener->OnMouseDown(right, right->x, right->y, 0, 1);
    EXPECT_EQ(journal->GetCurrentSpread(), 1);
    EXPECT_EQ(Zuvo::GetGlobalInt(u"JOURNAL_LAST_OPENED_Razvorot", -1), 1);
    EXPECT_FALSE(right->visible) << "the pointer rests on the corner of the last spread";
    scene->FlushQueues();
    // After the turn, each curl and corner must be above every new page item, so the rebuilt pages
    // never cover them.
    for (Zuvo::BaseGameObj* item : journal->GetPageItems())
        for (Zuvo::BaseGameObj* corner : {journal->GetLeftCurl(), journal->GetRightCurl(), left, right})
            EXPECT_TRUE(scene->IsAbove(corner, item)) << "the corners stay above the new pages";
    // On the last spread, a left press on the right corner turns nothing.
    right->mouseListener->OnMouseDown(right, right->x, right->y, 0, 1);
    EXPECT_EQ(journal->GetCurrentSpread(), 1);
}

TEST_F(JournalTest, TurningAPageUnloadsThePicturesOfTheOldOne)
{
    Add({0, 1, 2, 4});
    Zuvo::SetGlobalInt(u"JOURNAL_LAST_OPENED_Razvorot", 0);
    for (int note : {0, 1, 2, 4})
        JournalSystem::SetNoteState(note, JournalSystem::kRead);
    Journal* journal = Open();
    Zuvo::ResourceManager* resources = app->GetResourceManager();
    // The open spread's pictures are loaded in the resource manager.
    EXPECT_NE(resources->GetLoadedImage(u"IMAGE_journal_note-cholera_f").Get(), nullptr);
    journal->ShowSpread(1, false);
    scene->FlushQueues();
    // After turning and a flush, the old spread's picture is no longer loaded, while the new
    // spread's is.
    EXPECT_EQ(resources->GetLoadedImage(u"IMAGE_journal_note-cholera_f").Get(), nullptr);
    EXPECT_NE(resources->GetLoadedImage(u"IMAGE_journal_note-closedbox_f").Get(), nullptr);
}

TEST_F(JournalTest, TheExitButtonClosesTheBookAndResumesTheScene)
{
    Add({0});
    Journal* journal = Open();
    Run(0.4f);
    // Pressing exit clears the page items and resumes the scene at once. 0.35 s later the journal
    // has left layer 1, and no GUI layer is left.
    journal->OnMouseDown(journal->GetExitButton(), 0, 0, 0, 1);
    EXPECT_TRUE(journal->GetPageItems().empty());
    EXPECT_FALSE(scene->IsPaused());
    Run(0.35f);
    scene->FlushQueues();
    EXPECT_TRUE(Find<Journal>(1).empty());
    EXPECT_EQ(scene->GetGuiLayerCount(), 0);
}

TEST_F(JournalTest, TheMapButtonLeavesForTheMapWithoutResumingTheScene)
{
    Add({0});
    Journal* journal = Open();
    Run(0.4f);
    // Right after the press there are three GUI layers; the map then appears on layer 1, the
    // journal's own.
    journal->OnMouseDown(journal->GetMapButton(), 0, 0, 0, 1);
    EXPECT_EQ(scene->GetGuiLayerCount(), 3);
    scene->FlushQueues();
    EXPECT_EQ(Find<Zuvo::Map>(1).size(), 1u) << "on the journal's own layer";
    Run(0.15f);
    scene->FlushQueues();
    EXPECT_TRUE(Find<Journal>(1).empty());
    // After 0.15 s the journal is gone, but the scene stays paused under the map.
    EXPECT_TRUE(scene->IsPaused());
}

} // namespace

namespace {

class JournalMovieTest : public JournalTest {
protected:
    // The journal opened on the spread of the movie note and note 0.
    Journal::JournalMovie* OpenOnMovie(int note = 44)
    {
        // The movie note is added first so that it is the left note of spread 0; unlike the page
        // checks, no note is marked read.
        Add({note, 0});
        Zuvo::SetGlobalInt(u"JOURNAL_LAST_OPENED_Razvorot", 0);
        Open();
        Run(0.4f);
        const auto movies = Find<Journal::JournalMovie>(1);
        // Gives nullptr unless exactly one movie is on layer 1, so callers assert on it before
        // use.
        return movies.size() == 1 ? movies.front() : nullptr;
    }
    // True while the sound effect list is suspended.
    static bool Silenced() { return Zuvo::SoundEffectList::instance().suspended(); }
};

TEST_F(JournalMovieTest, AReplayHoldsTheEffectsBackUntilItIsSkipped)
{
    Journal::JournalMovie* movie = OpenOnMovie();
    ASSERT_NE(movie, nullptr);
    // A right press does not start a replay.
    movie->OnMouseDown(movie, movie->x, movie->y, 1, 1);
    EXPECT_EQ(movie->GetMonolog(), nullptr) << "only a left click replays";
    // A left press starts the replay: a monologue, suspended effects and a second GUI layer.
    movie->OnMouseDown(movie, movie->x, movie->y, 0, 1);
    ASSERT_NE(movie->GetMonolog(), nullptr);
    EXPECT_TRUE(Silenced());
    EXPECT_EQ(scene->GetGuiLayerCount(), 2) << "the replay takes the input above the journal";
    Run(0.5f);
    EXPECT_GT(movie->GetMovie()->color.alpha, 0) << "the video fades in as the first line starts";
    // Skipping the monologue keeps effects suspended; 0.45 s later the monologue is gone, paused
    // effects resume, and one GUI layer is left.
    movie->GetMonolog()->Click();
    EXPECT_TRUE(Silenced()) << "until the bars are gone";
    Run(0.45f);
    EXPECT_EQ(movie->GetMonolog(), nullptr);
    EXPECT_FALSE(Silenced());
    EXPECT_TRUE(Zuvo::SoundEffectList::instance().pausedEffects().empty()) << "the paused effects resumed";
    EXPECT_EQ(scene->GetGuiLayerCount(), 1) << "back to the journal";
}

TEST_F(JournalMovieTest, TheEndOfTheVideoEndsTheReplay)
{
    Journal::JournalMovie* movie = OpenOnMovie();
    ASSERT_NE(movie, nullptr);
    movie->OnMouseDown(movie, movie->x, movie->y, 0, 1);
    Run(0.5f);
    // Called twice; the second call is expected to change nothing, and the replay ends as a skip
    // does.
    movie->OnMovieFinished(movie->GetMovie());
    movie->OnMovieFinished(movie->GetMovie());
    Run(0.45f);
    EXPECT_EQ(movie->GetMonolog(), nullptr);
    EXPECT_FALSE(Silenced());
}

// A replay's words come as the page's line says: note 44's at once, note 63's four seconds into the
// line (which starts once the bars are in, 0.4 s after the click).
TEST_F(JournalMovieTest, EachMovieLinesWordsComeAfterItsDelay)
{
    // Note 63: the bars are in at 0.4 s and its delay is 4 s, so its words start at 4.4 s. At 0.35
    // + 4.0 = 4.35 s there are no letters yet, and by 4.45 s there are. Note 44 goes from none at
    // 0.35 s to some at 0.45 s.
    for (const auto& [note, delay] : {std::pair{44, 0.0f}, std::pair{63, 4.0f}}) {
        SCOPED_TRACE(note);
        Zuvo::Profile::GetInstance()->Clear();
        NewScene();
        Journal::JournalMovie* movie = OpenOnMovie(note);
        ASSERT_NE(movie, nullptr);
        movie->OnMouseDown(movie, movie->x, movie->y, 0, 1);
        Run(0.35f + delay);
        ASSERT_NE(movie->GetMonolog(), nullptr);
        EXPECT_TRUE(movie->GetMonolog()->GetLetters().empty());
        Run(0.1f);
        EXPECT_FALSE(movie->GetMonolog()->GetLetters().empty());
    }
}

} // namespace
