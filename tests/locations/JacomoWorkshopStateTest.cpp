// Jacomo's workshop rebuilt from its profile keys: each row loads the workshop over a scene folder
// of its ids with some keys set and, where the row names one, opens a close-up; then checks which
// catchers take clicks and which pictures show. Then the first visit against a later one, and the
// anchor taken before the recipe.

#include "app/ProfileVariables.h"
#include "hud/tutorial/Tutorial.h"
#include "locations/chapter1/Chapter1_JacomoWorkshop.h"
#include "scene/CloseUpLoaderBase.h"
#include "tests/locations/LocationStateFixture.h"

#include <string>
#include <utility>
#include <vector>

namespace jacomo_workshop_state_test {

namespace {

using Zuvo::Chapter1_JacomoWorkshop;
using Zuvo::CloseUpLoaderBase;

// The workshop's scene key, used as the location key and as the root of its close-up folders.
constexpr char kKey[] = "CH1-JacomoWorkshop";

// Every scene object the workshop's load reads.
std::string WorkshopElements()
{
    // Each triple is an element type, an id and extra attribute text; the two close-up catchers
    // carry a closeUpId and a frameType in that text, which ties them to the close-ups written in
    // the constructor.
    return scenetest::LocationElements({
        {"CatcherClick", "CATCHER_CHARACTER", ""},
        {"CatcherClick", "CATCHER_PERFUMEBOX", ""},
        {"CatcherClick", "CATCHER_SMELL_SPIRT", ""},
        {"CatcherCloseUp", "CATCHER_HOOK_CU", " closeUpId=\"CH1-JacomoWorkshop-BoardingHookCU\" frameType=\"square\""},
        {"CatcherCloseUp", "CATCHER_NOTES_CU", " closeUpId=\"CH1-JacomoWorkshop-NotesCU\" frameType=\"square\""},
        {"Picture", "CH1-JacomoWorkshop_smellcatcher-perfume-box_f", ""},
        {"Picture", "CH1-JacomoWorkshop_bording-hook-without-rope-patch_f", ""},
        {"Picture", "CH1-JacomoWorkshop_bording-hook-patch_f", ""},
        {"Picture", "CH1-JacomoWorkshop_notes-patch_f", ""},
    });
}

// The fixture base gets the workshop key and a second location key, "CH1-Port".
class JacomoWorkshopStateTest : public scenetest::LocationStateFixture<Chapter1_JacomoWorkshop> {
protected:
    JacomoWorkshopStateTest() : LocationStateFixture(kKey, "CH1-Port")
    {
        // Active tutorial steps are cleared here and in the destructor, so a step disabled in one
        // test, such as kSmellStep in OnlyTheFirstVisitStartsTheTalk, cannot carry into the next
        // test.
        Zuvo::Tutorial::ClearActiveSteps();
        WriteScene(kKey, WorkshopElements());
        // Close-up scenes are written under "<key>/closeups/<id>", for example
        // "CH1-JacomoWorkshop/closeups/" followed by kHookCloseUp.
        const std::string closeUps = std::string(kKey) + "/closeups/";
        WriteScene(closeUps + Chapter1_JacomoWorkshop::kHookCloseUp,
                   scenetest::LocationElements(
                       {{"Picture", "CH1-JacomoWorkshop-BoardingHookCU_hook-without-rope-patch_f", ""},
                        {"CatcherClick", "CATCHER_HOOK", ""}}));
        // The notes close-up gets all four catchers the table rows check, so every row opening
        // kNotesCloseUp finds each id it names.
        WriteScene(closeUps + Chapter1_JacomoWorkshop::kNotesCloseUp,
                   scenetest::LocationElements({{"Picture", "CH1-JacomoWorkshop-NotesCU_recept_f", ""},
                                                {"CatcherClick", "CATCHER_NOTES_CU_RECIPE", ""},
                                                {"CatcherClick", "CATCHER_NOTES_CU_PAPERS", ""},
                                                {"CatcherClick", "CATCHER_NOTES_PAPERS_CLICK", ""},
                                                {"CatcherClick", "CATCHER_NOTES_PAPERS_DISABLE", ""}}));
        // The recipe close-up needs only its one catcher; TheAnchorBeforeTheRecipeLosesNeither
        // opens and closes it to move notesState.
        WriteScene(closeUps + Chapter1_JacomoWorkshop::kRecipeCloseUp,
                   scenetest::LocationElements({{"CatcherClick", "CATHCER_CLICK_RECIPE", ""}}));
    }
    ~JacomoWorkshopStateTest() override { Zuvo::Tutorial::ClearActiveSteps(); }

    // A later visit: the first talk has been started before.
    static void Visited()
    {
        // The current scene key is set first, so the scene-level writes after it are made for this
        // workshop.
        Zuvo::SetCurrentSceneKey(kKey);
        // A true IsFirstVisit, both global and for the scene, counts as already visited; the first
        // load in OnlyTheFirstVisitStartsTheTalk sets the global one to true itself.
        Zuvo::SetGlobalBool(u"IsFirstVisit", true);
        Zuvo::SetSceneBool(u"IsFirstVisit", true);
    }
};

// One table row: the profile keys to write, the expected state of the workshop, and an optional
// close-up with its own expected state.
struct StateCase {
    const char* name;
    std::vector<std::pair<const char16_t*, int>> sceneInts;
    std::vector<const char16_t*> globalBools;
    // The rows fill four id lists here: catchers that take clicks, catchers that don't, pictures
    // shown and pictures hidden.
    scenetest::LocationExpected scene;
    const char* closeUp; // opened after the load; null for none
    // Rows with a null closeUp leave this empty.
    scenetest::LocationExpected inCloseUp;
};

// The rows follow the notesState steps 0 to 4; at 2, for example, the papers' catchers take clicks
// and the recipe catcher does not.
const StateCase kStates[] = {
    {"before the hand-over",
     {},
     {},
     {{"CATCHER_PERFUMEBOX", "CATCHER_HOOK_CU", "CATCHER_NOTES_CU", "CATCHER_CHARACTER"},
      {},
      {"CH1-JacomoWorkshop_smellcatcher-perfume-box_f", "CH1-JacomoWorkshop_bording-hook-without-rope-patch_f",
       "CH1-JacomoWorkshop_bording-hook-patch_f", "CH1-JacomoWorkshop_notes-patch_f"},
      {}},
     Chapter1_JacomoWorkshop::kNotesCloseUp,
     {{"CATCHER_NOTES_PAPERS_DISABLE"},
      {"CATCHER_NOTES_CU_RECIPE", "CATCHER_NOTES_CU_PAPERS", "CATCHER_NOTES_PAPERS_CLICK"},
      {},
      {}}},
    {"the box handed over, the recipe still in the notes",
     {{u"casketState", 1}},
     {u"IsJacomoWorkshopTakenTolvarenBox"},
     {{}, {"CATCHER_PERFUMEBOX"}, {}, {"CH1-JacomoWorkshop_smellcatcher-perfume-box_f"}},
     Chapter1_JacomoWorkshop::kNotesCloseUp,
     {{"CATCHER_NOTES_CU_RECIPE"},
      {"CATCHER_NOTES_PAPERS_DISABLE", "CATCHER_NOTES_CU_PAPERS", "CATCHER_NOTES_PAPERS_CLICK"},
      {},
      {}}},
    {"the recipe taken",
     {{u"casketState", 1}, {u"notesState", 1}},
     {u"IsJacomoWorkshopTakenTolvarenBox"},
     {},
     Chapter1_JacomoWorkshop::kNotesCloseUp,
     {{}, {"CATCHER_NOTES_CU_RECIPE", "CATCHER_NOTES_CU_PAPERS", "CATCHER_NOTES_PAPERS_CLICK"}, {}, {}}},
    {"the anchor taken: the papers open",
     {{u"casketState", 1}, {u"notesState", 2}},
     {u"IsJacomoWorkshopTakenTolvarenBox"},
     {},
     Chapter1_JacomoWorkshop::kNotesCloseUp,
     {{"CATCHER_NOTES_CU_PAPERS", "CATCHER_NOTES_PAPERS_CLICK"}, {"CATCHER_NOTES_CU_RECIPE"}, {}, {}}},
    {"the first paper moved",
     {{u"casketState", 1}, {u"notesState", 3}},
     {u"IsJacomoWorkshopTakenTolvarenBox"},
     {},
     Chapter1_JacomoWorkshop::kNotesCloseUp,
     {{"CATCHER_NOTES_CU_PAPERS"}, {"CATCHER_NOTES_CU_RECIPE"}, {}, {"CH1-JacomoWorkshop-NotesCU_recept_f"}}},
    {"the papers read",
     {{u"casketState", 1}, {u"notesState", 4}},
     {u"IsJacomoWorkshopTakenTolvarenBox"},
     {{}, {"CATCHER_NOTES_CU"}, {}, {"CH1-JacomoWorkshop_notes-patch_f"}},
     nullptr,
     {}},
    {"the hook without its rope",
     {},
     {},
     {},
     Chapter1_JacomoWorkshop::kHookCloseUp,
     {{"CATCHER_HOOK"}, {}, {"CH1-JacomoWorkshop-BoardingHookCU_hook-without-rope-patch_f"}, {}}},
    {"the rope tied",
     {{u"hookState", 1}},
     {},
     {{"CATCHER_HOOK_CU"},
      {},
      {"CH1-JacomoWorkshop_bording-hook-patch_f"},
      {"CH1-JacomoWorkshop_bording-hook-without-rope-patch_f"}},
     Chapter1_JacomoWorkshop::kHookCloseUp,
     {{}, {"CATCHER_HOOK"}, {}, {"CH1-JacomoWorkshop-BoardingHookCU_hook-without-rope-patch_f"}}},
    {"the hook taken",
     {{u"hookState", 2}},
     {u"IsJacomoWorkshopTakenHook"},
     {{},
      {"CATCHER_HOOK_CU"},
      {},
      {"CH1-JacomoWorkshop_bording-hook-patch_f", "CH1-JacomoWorkshop_bording-hook-without-rope-patch_f"}},
     nullptr,
     {}},
    {"the smell caught",
     {{u"casketState", 1}, {u"jacomoState", 1}},
     {u"IsJacomoWorkshopTakenTolvarenBox", u"ENABLED_SMELL_TYPE_ID_4"},
     {{"CATCHER_CHARACTER"}, {"CATCHER_SMELL_SPIRT"}, {}, {}},
     nullptr,
     {}},
};

TEST_F(JacomoWorkshopStateTest, EachLoadShowsTheWorkshopAsItsKeysSay)
{
    for (const StateCase& c : kStates) {
        SCOPED_TRACE(c.name);
        // The profile is cleared for each row so no keys carry over; without this, notesState 4
        // from "the papers read" would still be set when the hook rows run.
        Zuvo::Profile::GetInstance()->Clear();
        // Visited runs after the clear, so every row loads as a later visit and no first talk
        // starts.
        Visited();
        for (const auto& [key, value] : c.sceneInts)
            Zuvo::SetSceneInt(key, value);
        for (const char16_t* key : c.globalBools)
            Zuvo::SetGlobalBool(key, true);
        // The close-up is opened only when the row names one, and is then checked against
        // inCloseUp.
        ExpectLoaded(c.scene, c.closeUp, c.inCloseUp);
    }
}

// The very first visit starts Jacomo's first talk and enables the smell steps; a later one starts
// nothing and enables nothing again.
TEST_F(JacomoWorkshopStateTest, OnlyTheFirstVisitStartsTheTalk)
{
    // Visited is not called, so IsFirstVisit is unset and this load counts as the first visit.
    Zuvo::SetCurrentSceneKey(kKey);
    Chapter1_JacomoWorkshop& first = Load();
    EXPECT_NE(first.GetMonolog(), nullptr);
    EXPECT_TRUE(Zuvo::GetGlobalBool(u"IsFirstVisit", false));
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isTalkJacomoAboutPerfumeBox", false));
    EXPECT_FALSE(Zuvo::Tutorial::IsStepDisabled(Chapter1_JacomoWorkshop::kSmellStep));

    // The step is disabled before the second load, so the check at the end shows the later visit
    // does not enable it again.
    Zuvo::Tutorial::DisableStep(Chapter1_JacomoWorkshop::kSmellStep);
    // The profile is not cleared between the loads, so the IsFirstVisit set by the first load
    // makes this one a later visit.
    Chapter1_JacomoWorkshop& later = Load();
    EXPECT_EQ(later.GetMonolog(), nullptr);
    EXPECT_TRUE(Zuvo::Tutorial::IsStepDisabled(Chapter1_JacomoWorkshop::kSmellStep));
}

// The anchor may come out of the notes before the recipe: the recipe stays to be taken, and taking it
// then opens the papers rather than shutting them.
TEST_F(JacomoWorkshopStateTest, TheAnchorBeforeTheRecipeLosesNeither)
{
    Visited();
    Zuvo::SetSceneInt(u"casketState", 1);
    Zuvo::SetGlobalBool(u"IsJacomoWorkshopTakenTolvarenBox", true);
    Chapter1_JacomoWorkshop& workshop = Load();
    CloseUpLoaderBase* notes = Open(Chapter1_JacomoWorkshop::kNotesCloseUp);
    // The anchor is taken from the notes while notesState is still 0.
    workshop.OnItemTaken(nullptr, u"CH1-ANCHOR");
    // notesState stays 0, so the recipe is still there to take.
    EXPECT_EQ(Zuvo::GetSceneInt(u"notesState", 0), 0);
    EXPECT_FALSE(notes->FindMotionCatcher("CATCHER_NOTES_CU_RECIPE")->IsDisabled());

    // Opening and then closing the recipe close-up moves notesState on, as taking the recipe does
    // in play.
    CloseUpLoaderBase* recipe = Open(Chapter1_JacomoWorkshop::kRecipeCloseUp);
    CloseUpLoaderBase::Close(recipe);
    // The read defaults to -1, so an unset key cannot pass as 2.
    EXPECT_EQ(Zuvo::GetSceneInt(u"notesState", -1), 2);
    // After the anchor, taking the recipe opens the papers rather than shutting them, the same
    // state as the table row with notesState 2.
    EXPECT_FALSE(notes->FindMotionCatcher("CATCHER_NOTES_CU_PAPERS")->IsDisabled());
    EXPECT_TRUE(notes->FindMotionCatcher("CATCHER_NOTES_CU_RECIPE")->IsDisabled());
}

} // namespace

} // namespace jacomo_workshop_state_test
