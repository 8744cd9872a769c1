// The note registry: the add order across adds and re-adds, the states, the listeners told of every
// change, and the sheet that flies into the journal button.

#include "hud/journal/JournalSystem.h"
#include "objects/ImagePlayer.h"
#include "tests/hud/JournalFixture.h"

#include <gtest/gtest.h>

namespace {

using Zuvo::JournalSystem;

// Fixture that reads the registry's add order back as one vector and counts the note sheets left
// on the HUD layer.
class JournalSystemTest : public hudtest::JournalFixture {
protected:
    // Walks the add indices 0 to GetAddedNotesCount()-1 through GetNoteByAddIndex, so a case can
    // compare the whole sequence at once.
    std::vector<int> Order() const
    {
        std::vector<int> order;
        for (int i = 0; i < JournalSystem::GetAddedNotesCount(); ++i)
            order.push_back(JournalSystem::GetNoteByAddIndex(i));
        return order;
    }
    int Papers()
    {
        // Flushes the queues first so that sheets the calls created are in the layer list before
        // it is counted.
        scene->FlushQueues();
        return static_cast<int>(Find<Zuvo::ImagePlayer>(Zuvo::ZuvoScene::kHudLayer).size());
    }
};

// One registry call: reAdd picks ReAddNote, which takes no animate flag; otherwise AddNote with
// animate, which defaults to true.
struct Step {
    bool reAdd;
    int note;
    bool animate = true;
};

struct NoteOrderCase {
    const char* name;
    std::vector<Step> steps;
    std::vector<int> order;
    // Note and its expected state.
    std::vector<std::pair<int, int>> states;
    // ImagePlayer sheets expected on the HUD layer after all steps.
    int papers;
};

TEST_F(JournalSystemTest, TheAddOrderAcrossAddsAndReAdds)
{
    // Re-adding the first of three turns 1,2,3 into 2,3,1 because the re-added note moves to the
    // end, and it shows four sheets: one for each animated add and one for the re-add. Re-adding
    // 7, which was never added, leaves the order {1} with state 0 and only the first add's sheet.
    const NoteOrderCase cases[] = {
        {"one note", {{false, 5}}, {5}, {{5, 1}}, 1},
        {"an added note again changes nothing", {{false, 5}, {false, 5}}, {5}, {{5, 1}}, 1},
        {"without animation", {{false, 9, false}}, {9}, {{9, 1}}, 0},
        {"re-adding the first of three", {{false, 1}, {false, 2}, {false, 3}, {true, 1}}, {2, 3, 1}, {{1, 1}}, 4},
        {"re-adding the last", {{false, 1}, {false, 2}, {false, 3}, {true, 3}}, {1, 2, 3}, {{3, 1}}, 4},
        {"re-adding a middle one", {{false, 1}, {false, 2}, {false, 3}, {true, 2}}, {1, 3, 2}, {{2, 1}}, 4},
        {"re-adding a note never found", {{false, 1}, {true, 7}}, {1}, {{7, 0}, {1, 1}}, 1},
        {"ids without content are kept like any other", {{false, 300}, {false, 75}}, {300, 75}, {{300, 1}}, 2},
    };
    for (const NoteOrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty profile and a new scene, so order, states and sheets
        // don't carry over from the case before.
        Zuvo::Profile::GetInstance()->Clear();
        NewScene();
        for (const Step& step : c.steps) {
            if (step.reAdd)
                JournalSystem::ReAddNote(step.note, scene.get());
            else
                JournalSystem::AddNote(step.note, scene.get(), step.animate);
        }
        EXPECT_EQ(Order(), c.order);
        for (const auto& [note, state] : c.states)
            EXPECT_EQ(JournalSystem::GetNoteState(note), state) << "note " << note;
        EXPECT_EQ(Papers(), c.papers);
    }
}

TEST_F(JournalSystemTest, AReAddedReadNoteIsNewAgain)
{
    JournalSystem::AddNote(4, scene.get(), true);
    JournalSystem::SetNoteState(4, JournalSystem::kRead);
    JournalSystem::ReAddNote(4, scene.get());
    EXPECT_EQ(JournalSystem::GetNoteState(4), JournalSystem::kNew);
    // The profile globals are checked as well, so the re-add is written through; the count stays 1
    // because note 4 is not listed twice.
    EXPECT_EQ(Zuvo::GetGlobalInt(u"JOURNAL_NOTE_4", -1), JournalSystem::kNew);
    EXPECT_EQ(Zuvo::GetGlobalInt(u"JOURNAL_ADDED_NOTES_COUNT", -1), 1);
    EXPECT_EQ(Zuvo::GetGlobalInt(u"JOURNAL_NOTE_BY_ADD_INDEX_0", -1), 4);

    // A found note that a damaged profile left out of the order joins it at the end; no note is lost.
    JournalSystem::AddNote(5, scene.get(), false);
    // Note 8 gets a state without ever being added, which stands for a found note missing from the
    // order; ReAddNote then appends it after 4 and 5.
    JournalSystem::SetNoteState(8, JournalSystem::kRead);
    JournalSystem::ReAddNote(8, scene.get());
    EXPECT_EQ(Order(), (std::vector<int>{4, 5, 8}));
}

// Counts every OnNotesChanged call it receives.
class CountingListener : public JournalSystem::JournalSystemListener {
public:
    void OnNotesChanged() override { ++told; }
    int told = 0;
};

TEST_F(JournalSystemTest, EveryStateChangeReachesEveryListenerOnce)
{
    CountingListener first;
    CountingListener second;
    JournalSystem::AddListener(&first);
    // Registered twice; the counts below show that the registry holds each listener only once.
    JournalSystem::AddListener(&first);
    JournalSystem::AddListener(&second);
    JournalSystem::AddNote(1, scene.get(), false);
    JournalSystem::SetNoteState(1, JournalSystem::kRead);
    // The two calls are the first AddNote of note 1 and the SetNoteState.
    EXPECT_EQ(first.told, 2) << "held once though added twice";
    EXPECT_EQ(second.told, 2);
    JournalSystem::AddNote(1, scene.get(), false);
    EXPECT_EQ(first.told, 2) << "a note already found writes nothing";
    JournalSystem::RemoveListener(&second);
    // A second removal of a listener that is already gone is expected to be harmless.
    JournalSystem::RemoveListener(&second);
    JournalSystem::ReAddNote(1, scene.get());
    EXPECT_EQ(first.told, 3);
    EXPECT_EQ(second.told, 2);
    // Unregisters before the local goes out of scope, since the registry is reached through static
    // calls and outlives the test.
    JournalSystem::RemoveListener(&first);
}

TEST_F(JournalSystemTest, TheSheetFliesIntoTheButtonInTwoSecondsAndGoes)
{
    // PlayNotePaper on its own places exactly one sheet on the HUD layer.
    JournalSystem::PlayNotePaper(scene.get());
    scene->FlushQueues();
    const auto papers = Find<Zuvo::ImagePlayer>(Zuvo::ZuvoScene::kHudLayer);
    ASSERT_EQ(papers.size(), 1u);
    Zuvo::ImagePlayer* paper = papers.front();
    // Every one of the 24 records is a frame, and the sheet's whole flight lasts 2 s.
    EXPECT_EQ(paper->GetRecordCount(), 24);
    EXPECT_EQ(paper->GetFrameCount(), 24) << "the index 24 of \"0-24\" has no record";
    EXPECT_FLOAT_EQ(paper->GetDuration(), 2.0f);
    // At 1.95 s the flight is almost over, and the sheet stands at (224, 639). Another 0.1 s
    // passes the 2 s mark, and after a flush the sheet has left the layer.
    Run(1.95f);
    EXPECT_FLOAT_EQ(paper->x, 224.0f);
    EXPECT_FLOAT_EQ(paper->y, 639.0f) << "the last sheet stands on the journal button";
    Run(0.1f);
    scene->FlushQueues();
    EXPECT_TRUE(Find<Zuvo::ImagePlayer>(Zuvo::ZuvoScene::kHudLayer).empty());
}

} // namespace
