// Image-sequence players: the sequence text (indices or ids, ranges, repeats, escapes, malformed
// ranges), the records, and stepping forward, backward and looped at the frame rate, with the end
// told to the player's hook and listener. Pictures come from the scene tests' manifest.

#include "objects/ImagePlayer.h"
#include "objects/ImagePlayerListener.h"
#include "tests/scene/SceneTestSupport.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

using scenetest::Journal;
using scenetest::SceneFixture;
using testing::ElementsAre;
using testing::IsEmpty;
using Zuvo::ImagePlayer;

namespace {

// Writes the end of a play into the journal: the player's own hook, then its listener.
class RecordingPlayer : public ImagePlayer, public Zuvo::ImagePlayerListener {
public:
    RecordingPlayer(Zuvo::ZuvoScene* owner, Journal& journal) : ImagePlayer(owner), journal_(journal)
    {
        SetListener(this);
    }
    void OnFinished() override { journal_.push_back("OnFinished at " + scenetest::Num(position)); }
    void OnImagePlayerFinished(ImagePlayer* player) override
    {
        journal_.push_back(std::string("Listener ") + (player == this ? "this" : "other"));
    }

private:
    Journal& journal_;
};

class ImagePlayerTest : public SceneFixture {
protected:
    RecordingPlayer* Make(int gui = 0)
    {
        auto* player = new RecordingPlayer(scene.get(), journal);
        player->Place(0, 10, 10, 5, 5);
        player->AddToScene(gui);
        scene->FlushQueues();
        Take();
        return player;
    }

    // Three pictures of the test manifest, each with its own place, size, layer and depth key.
    RecordingPlayer* MakeWithPictures(const char16_t* sequence)
    {
        RecordingPlayer* player = Make();
        player->AddImage(u"IMAGE_SHEET", 100, 110, 32, 32, 2, 7);
        player->AddImage(u"IMAGE_ARROW", 200, 210, 64, 32, 3, 8);
        player->AddImage(u"CELL_CYAN", 300, 310, 16, 16, 4, 9);
        player->AddAnimation(sequence);
        return player;
    }

    // The record shown after each of the frames, each of the given frame time.
    static std::vector<int> Step(ImagePlayer* player, int frames, float frameTime = 1.0f)
    {
        std::vector<int> shown;
        for (int i = 0; i < frames; ++i) {
            player->UpdateEffects(frameTime);
            shown.push_back(player->GetCurrentRecordIndex());
        }
        return shown;
    }
};

TEST_F(ImagePlayerTest, SequenceTextsGiveTheirRecordsInOrder)
{
    struct Case {
        const char16_t* text;
        std::vector<int> sequence;
        // The log line of a text that holds a malformed range or repeat; empty when none.
        std::string logged;
    };
    // The records' ids, at their indices.
    const char16_t* const ids[] = {u"IMAGE_BIRD_01", u"IMAGE_BIRD_02", u"IMAGE_BIRD_03", u"IMAGE_BIRD_04", u"IMG_9",
                                   u"IMG_10", u"IMG_11", u"IMG_12", u"A-1", u"x", u"1", u"2", u"F1_a", u"F2_a",
                                   u"F3_a", u"IMG_09"};
    const std::string skipped = "Zuvo::ImagePlayerData::ParseAnimation: WARNING : ";
    const Case cases[] = {
        // Record indices.
        {u"0-3,5^2", {0, 1, 2, 3, 5, 5}, ""},
        {u"4-0", {4, 3, 2, 1, 0}, ""},
        {u" 1 ,\t2 ,, ,3,", {1, 2, 3}, ""},
        {u"", {}, ""},
        {u"0-2-1", {0, 1, 2, 1}, ""},
        {u"2-2", {2}, ""},
        {u"007,14-17", {7, 14, 15}, ""}, // 16 and 17 have no record
        {u"3,99999999999,16", {3}, ""},
        {u"5^0,^2,1^2^3", {}, ""},
        // Image ids: the equal leading characters are kept, the numbers after them counted.
        {u"IMAGE_BIRD_01-IMAGE_BIRD_04", {0, 1, 2, 3}, ""},
        {u"IMG_09-IMG_12", {4, 5, 6, 7}, ""}, // IMG_9 to IMG_12: the record of IMG_09 is not played
        {u"IMG_12-IMG_10", {7, 6, 5}, ""},
        {u"F1_a-F3_a", {12, 13, 14}, ""},
        {u"IMAGE_BIRD_02^3,IMG_09", {1, 1, 1, 15}, ""},
        {u"A%-1", {8}, ""},
        {u"A@1", {8}, ""},
        {u"A%-1-A%-3", {8}, ""},
        {u"1,2,x", {10, 11, 9}, ""}, // a letter anywhere makes every item an id
        {u"nowhere,IMAGE_BIRD_03", {2}, ""},
        // Malformed ranges and repeats add nothing; the items around them still count.
        {u"-3,1", {1}, skipped + "Range [-3] skipped: malformed."},
        {u"3-,1", {1}, skipped + "Range [3-] skipped: malformed."},
        {u"1--3", {}, skipped + "Range [1--3] skipped: malformed."},
        {u"IMG_1-IMG_12", {}, skipped + "Range [IMG_1-IMG_12] skipped: malformed."},
        {u"IMG_10-IMG_10,x", {9}, skipped + "Range [IMG_10-IMG_10] skipped: malformed."},
        {u"IMG_a-IMG_b", {}, skipped + "Range [IMG_a-IMG_b] skipped: malformed."},
        {u"F1_a-F3_b", {}, skipped + "Range [F1_a-F3_b] skipped: malformed."},
        {u"IMG_10-IMG_12-IMG_9", {}, skipped + "Range [IMG_10-IMG_12-IMG_9] skipped: its parts differ in more "
                                               "than their numbers."},
        {u"0-20000", {}, skipped + "Range [0-20000] skipped: more than 10000 entries."},
        {u"1^20000,2", {2}, skipped + "Repeat [1^20000] skipped: more than 10000 entries."},
        {u"1^99999999999999999999", {}, skipped + "Repeat [1^99999999999999999999] skipped: more than 10000 entries."},
        {u"1-9999999999", {}, skipped + "Range [1-9999999999] skipped: a number of more than 9 digits."},
    };
    RecordingPlayer* player = Make();
    for (const char16_t* id : ids)
        player->AddImage(id, 0, 0, 1, 1, 0, 0);
    ASSERT_EQ(player->GetRecordCount(), 16);
    for (const Case& c : cases) {
        SCOPED_TRACE(Zuvo::NarrowString(c.text));
        testsupport::LogCapture log;
        player->AddAnimation(u"0"); // each text replaces what was there
        player->AddAnimation(c.text);
        EXPECT_EQ(player->data.sequence, c.sequence);
        EXPECT_EQ(player->GetFrameCount(), static_cast<int>(c.sequence.size()));
        if (c.logged.empty())
            EXPECT_THAT(log.texts(), IsEmpty());
        else
            EXPECT_THAT(log.texts(), ElementsAre(c.logged));
    }
    EXPECT_THAT(Boxes(), IsEmpty());
}

TEST_F(ImagePlayerTest, AnIdKeepsItsFirstRecordAndEveryAddedImageEmptiesTheSequence)
{
    RecordingPlayer* player = Make();
    player->AddImage(u"IMAGE_SHEET", 1, 2, 3, 4, 5, 6);
    player->AddImage(u"IMAGE_ARROW", 0, 0, 1, 1, 0, 0);
    player->AddAnimation(u"0,1");
    ASSERT_EQ(player->GetFrameCount(), 2);
    player->AddImage(u"IMAGE_SHEET", 9, 9, 9, 9, 9, 9);
    EXPECT_EQ(player->GetFrameCount(), 0);
    EXPECT_EQ(player->GetRecordCount(), 2);
    const Zuvo::ImagePlayerData::Record& first = player->data.records[0];
    EXPECT_EQ((std::vector<float>{first.x, first.y, first.width, first.height}), (std::vector<float>{1, 2, 3, 4}));
    EXPECT_EQ(first.layer, 5);
    EXPECT_EQ(first.depthKey, 6);
    EXPECT_EQ(player->data.FindRecord(u"IMAGE_ARROW"), 1);

    player->SetLayerOfAll(12);
    player->SetDepthOfAll(40);
    for (const auto& record : player->data.records)
        EXPECT_EQ((std::pair{record.layer, record.depthKey}), (std::pair{12, 40}));
}

TEST_F(ImagePlayerTest, ShowsNothingUntilPlayedThenEachRecordInItsPlaceLayerAndDepth)
{
    RecordingPlayer* player = MakeWithPictures(u"2,0,1");
    EXPECT_TRUE(player->suppressed);
    player->SetPosition(1);
    player->Stop();
    EXPECT_EQ(player->image, nullptr) << "suppressed until the first play";
    EXPECT_EQ(player->GetCurrentRecordIndex(), 0);

    player->Play(1);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_FALSE(player->suppressed);
    EXPECT_EQ(player->GetImageId(), u"IMAGE_SHEET");
    EXPECT_NE(player->image, nullptr);
    EXPECT_EQ((Zuvo::FPoint{player->x, player->y}), (Zuvo::FPoint{100, 110}));
    EXPECT_EQ((Zuvo::FPoint{player->width, player->height}), (Zuvo::FPoint{32, 32}));
    EXPECT_EQ(player->layer, 2);
    EXPECT_EQ(player->depthKey, 7);
    EXPECT_EQ(scene->GetLayer(2), (std::vector<Zuvo::BaseGameObj*>{player}));

    player->Play(7); // no such entry: from the first
    EXPECT_EQ(player->GetImageId(), u"CELL_CYAN");
    EXPECT_EQ(player->layer, 4);
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->GetImageId(), u"CELL_CYAN") << "a stopped player keeps showing its record";

    // A player on a GUI layer keeps its layer.
    RecordingPlayer* gui = Make(2);
    gui->AddImage(u"IMAGE_ARROW", 5, 6, 7, 8, 9, 10);
    gui->AddAnimation(u"0");
    gui->Play(0);
    EXPECT_EQ(gui->layer, 0);
    EXPECT_EQ(gui->depthKey, 10);
    EXPECT_THAT(Boxes(), IsEmpty());

    // Without entries the player shows nothing.
    player->AddAnimation(u"");
    player->Play(0);
    EXPECT_EQ(player->image, nullptr);
    EXPECT_EQ(player->GetCurrentRecordIndex(), -1);
}

TEST_F(ImagePlayerTest, PlaysForwardAtItsRateAndStopsOnTheLastEntryWithOneNotice)
{
    RecordingPlayer* player = MakeWithPictures(u"0,1,2,1,0");
    player->Play(0);
    // 10 entries a second, frames of 10 ms: a tenth of an entry per frame.
    player->UpdateEffects(1.0f);
    EXPECT_FLOAT_EQ(player->position, 0.1f);
    EXPECT_FLOAT_EQ(player->GetDuration(), 0.5f);
    EXPECT_FLOAT_EQ(player->GetRemainingTime(), 0.49f);
    // Entries of 10 frames of 1.0, the last reached at position 4: the frame that reaches it ends
    // the play and tells it, not the frame after.
    player->SetFps(100.0f);
    EXPECT_THAT(Step(player, 3), ElementsAre(1, 2, 1));
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_THAT(Step(player, 1), ElementsAre(0));
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FLOAT_EQ(player->position, 4.0f);
    EXPECT_THAT(Take(), ElementsAre("OnFinished at 4", "Listener this"));
    EXPECT_THAT(Step(player, 3), ElementsAre(0, 0, 0));
    EXPECT_THAT(Take(), IsEmpty()) << "told once";
    EXPECT_EQ(player->GetImageId(), u"IMAGE_SHEET") << "the last entry stays shown";
}

TEST_F(ImagePlayerTest, PlaysBackwardUntilAWholeEntryBelowTheFirst)
{
    RecordingPlayer* player = MakeWithPictures(u"0,1,2");
    player->SetReverse(true);
    player->SetFps(50.0f); // half an entry per frame of 1.0
    player->Play(2);
    EXPECT_FLOAT_EQ(player->GetRemainingTime(), 2.0f / 50.0f);
    EXPECT_THAT(Step(player, 5), ElementsAre(1, 1, 0, 0, 0)); // 1.5, 1, 0.5, 0, -0.5
    EXPECT_TRUE(player->IsPlaying()) << "-0.5 still shows the first entry";
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_THAT(Step(player, 1), ElementsAre(0)); // -1: the end
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FLOAT_EQ(player->position, 0.0f);
    EXPECT_THAT(Take(), ElementsAre("OnFinished at 0", "Listener this"));
}

TEST_F(ImagePlayerTest, ALoopedPlayWrapsKeepingTheFractionAndNeverEnds)
{
    struct Case {
        const char* name;
        bool reverse;
        float frameTime;
        std::vector<int> shown;
    };
    // Three entries at 100 a second; a frame time of 1.25 moves one and a quarter entries.
    const Case cases[] = {
        {"forward", false, 1.25f, {1, 2, 0, 2, 0, 1}},  // 1.25, 2.5, 3.75 -> 0.75, 2, 3.25 -> 0.25, 1.5
        {"backward", true, 1.25f, {1, 0, 0, 1, 0, 1}}, // -1.25 -> 1.75, 0.5, -0.75 (entry 0), -2 -> 1, -0.25, 1.5
        {"forward, several plays a frame", false, 7.0f, {1, 2, 0, 1, 2, 0}},
        {"backward, several plays a frame", true, 7.0f, {2, 1, 0, 2, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingPlayer* player = MakeWithPictures(u"0-2");
        player->SetLooped(true);
        player->SetReverse(c.reverse);
        player->SetFps(100.0f);
        player->Play(0);
        EXPECT_EQ(Step(player, 6, c.frameTime), c.shown);
        EXPECT_TRUE(player->IsPlaying());
        EXPECT_GE(player->position, 0.0f);
        EXPECT_LT(player->position, 3.0f);
        EXPECT_THAT(Take(), IsEmpty());
    }
}

TEST_F(ImagePlayerTest, APlayOfNoEntriesEndsOrLoopsWithoutShowingAnything)
{
    RecordingPlayer* looped = MakeWithPictures(u"");
    looped->SetLooped(true);
    looped->Play(0);
    EXPECT_THAT(Step(looped, 3), ElementsAre(-1, -1, -1));
    EXPECT_THAT(Take(), IsEmpty());

    RecordingPlayer* once = MakeWithPictures(u"9");
    once->Play(0);
    EXPECT_THAT(Step(once, 1), ElementsAre(-1));
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_THAT(Take(), ElementsAre("OnFinished at 0", "Listener this"));
    EXPECT_EQ(once->image, nullptr);
}

TEST_F(ImagePlayerTest, PositionsOutsideTheSequenceGoToTheFirstEntry)
{
    RecordingPlayer* player = MakeWithPictures(u"1,2,0");
    for (int index : {-1, 3, 40}) {
        player->SetPosition(2);
        player->SetPosition(index);
        EXPECT_EQ(player->position, 0.0f) << index;
    }
    player->SetPosition(2);
    EXPECT_EQ(player->GetCurrentRecordIndex(), 0);
    player->position = 3.0f;
    EXPECT_EQ(player->GetCurrentRecordIndex(), -1);
}

} // namespace
