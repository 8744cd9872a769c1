// Antoinette's house rebuilt from its profile keys: each row loads the room over a scene folder of its
// ids with some keys set and, where the row names one, opens a close-up; then checks which catchers
// take clicks and which pictures show. Then the first-visit video, the note that lets the flies out,
// and the diary's steps with the comic, skipped, opening the diary again.

#include "app/ProfileVariables.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/monologue/CutSceneMonolog.h"
#include "hud/smell/SmellCatcher.h"
#include "locations/chapter1/CH1_AntoinetteHouse.h"
#include "resources/Profile.h"
#include "scene/CloseUpLoaderBase.h"
#include "tests/locations/LocationStateFixture.h"

#include <string>
#include <utility>
#include <vector>

namespace antoinette_house_state_test {

namespace {

using Zuvo::CH1_AntoinetteHouse;
using Zuvo::CloseUpLoaderBase;

constexpr char kKey[] = "CH1-AntoinetteHouse";
constexpr char kNightstand[] = "CH1-AntoinetteHouse-NightstandCU";
constexpr char kDiary[] = "CH1-AntoinetteHouse-DiaryCU";

constexpr char kDrawerPatch[] = "CH1-AntoinetteHouse-NightstandCU_close-door-patch_f";
constexpr char kComicPatch[] = "CH1-AntoinetteHouse-DiaryCU_comix-patch_f";
constexpr char kFirstPage[] = "CH1-AntoinetteHouse-DiaryCU_first-page_f";
constexpr char kTextPatch[] = "CH1-AntoinetteHouse-DiaryCU_text-patch_f";

// Every scene object the room's load reads: its catchers and the pictures it shows or hides.
std::string RoomElements()
{
    return scenetest::LocationElements({
        {"CatcherCloseUp", "CATCHER_NIGHTSTAND_CU", " closeUpId=\"CH1-AntoinetteHouse-NightstandCU\" frameType=\"square\""},
        {"CatcherCloseUp", "CATCHER_DIARY_CU", " closeUpId=\"CH1-AntoinetteHouse-DiaryCU\" frameType=\"square\""},
        {"CatcherCloseUp", "CATCHER_PICTURE_CU", " closeUpId=\"CH1-AntoinetteHouse-PictureCU\" frameType=\"square\""},
        {"CatcherClick", "CATHCER_SMELL", ""},
        {"Picture", "CH1-AntoinetteHouse_candle-light_lm2", ""},
        {"Picture", "ANIMCANDLE_1", ""},
        {"Picture", "ANIMCANDLE_2", ""},
        {"Picture", "ANIMCANDLE_3", ""},
        {"Picture", "CH1-AntoinetteHouse_close-locker-door_f", ""},
        {"Picture", "CH1-AntoinetteHouse_first-page-patch_f", ""},
        {"Picture", "CH1-AntoinetteHouse_rosary-patch_f", ""},
        {"Picture", "CH1-AntoinetteHouse_comix-patch_f", ""},
    });
}

class AntoinetteHouseStateTest : public scenetest::LocationStateFixture<CH1_AntoinetteHouse> {
protected:
    AntoinetteHouseStateTest() : LocationStateFixture(kKey, "CH1-NobleQuarter")
    {
        WriteScene(kKey, RoomElements());
        WriteScene(std::string(kKey) + "/closeups/" + kNightstand,
                   scenetest::LocationElements({{"Picture", kDrawerPatch, ""},
                                                {"CatcherClick", "CATCHER_CLICK_BOOKMARK", ""},
                                                {"CatcherClick", "CATCHER_CLICK_NOTE", ""}}));
        WriteScene(std::string(kKey) + "/closeups/" + kDiary,
                   scenetest::LocationElements({{"Picture", "CH2-PENCIL", ""},
                                                {"Picture", kComicPatch, ""},
                                                {"Picture", kFirstPage, ""},
                                                {"Picture", "TEXT_BOX1", ""},
                                                {"Picture", "TEXT_BOX2", ""},
                                                {"Picture", kTextPatch, ""},
                                                {"CatcherClick", "CATCHER_CLICK_TAKE_PANCIL", ""},
                                                {"CatcherClick", "CATCHER_CLICK_COMIX", ""},
                                                {"CatcherClick", "CATCHER_CLICK_DIARY", ""},
                                                {"CatcherClick", "CATCHER_CLICK_ROSARY", ""}}));
    }

    // A later visit: the video has been seen, so no cut-scene holds the input.
    static void Revisit() { Zuvo::SetSceneBool(u"isFirstLoad", false); }
    // A later visit over a profile that holds only these scene bools, set.
    static void RevisitWith(const std::vector<const char16_t*>& bools)
    {
        Zuvo::Profile::GetInstance()->Clear();
        Zuvo::SetCurrentSceneKey(kKey);
        Revisit();
        for (const char16_t* key : bools)
            Zuvo::SetSceneBool(key, true);
    }
    void Steps(int count)
    {
        for (int i = 0; i < count; ++i)
            location->Update();
        location->FlushQueues();
    }
    // Skips the running cut-scene and lets it close.
    void SkipCutScene()
    {
        ASSERT_NE(location->GetCutScene(), nullptr);
        location->GetCutScene()->Skip();
        for (int i = 0; i < 200 && location->GetCutScene(); ++i)
            Steps(1);
        ASSERT_EQ(location->GetCutScene(), nullptr);
    }
};

struct StateCase {
    const char* name;
    std::vector<const char16_t*> bools; // scene bools set true
    std::vector<std::pair<const char16_t*, int>> ints; // scene ints
    scenetest::LocationExpected scene;
    const char* closeUp; // opened after the load; null for none
    scenetest::LocationExpected inCloseUp;
};

const StateCase kStates[] = {
    {"nothing done yet",
     {},
     {},
     {{"CATCHER_NIGHTSTAND_CU", "CATCHER_DIARY_CU", "CATCHER_PICTURE_CU"},
      {"CATHCER_SMELL"},
      {"CH1-AntoinetteHouse_candle-light_lm2", "ANIMCANDLE_1", "ANIMCANDLE_3", "CH1-AntoinetteHouse_close-locker-door_f",
       "CH1-AntoinetteHouse_first-page-patch_f", "CH1-AntoinetteHouse_rosary-patch_f",
       "CH1-AntoinetteHouse_comix-patch_f"},
      {}},
     nullptr,
     {}},
    {"the candelabrum taken",
     {u"isCandelPickUp"},
     {},
     {{}, {}, {}, {"CH1-AntoinetteHouse_candle-light_lm2", "ANIMCANDLE_1", "ANIMCANDLE_2", "ANIMCANDLE_3"}},
     nullptr,
     {}},
    {"the drawer locked",
     {},
     {},
     {},
     kNightstand,
     {{"CATCHER_CLICK_BOOKMARK"}, {"CATCHER_CLICK_NOTE"}, {kDrawerPatch}, {}}},
    {"the drawer opened with the bookmark",
     {u"isBookmarkUsed"},
     {},
     {{"CATCHER_NIGHTSTAND_CU"}, {"CATHCER_SMELL"}, {}, {"CH1-AntoinetteHouse_close-locker-door_f"}},
     kNightstand,
     {{"CATCHER_CLICK_NOTE"}, {"CATCHER_CLICK_BOOKMARK"}, {}, {kDrawerPatch}}},
    {"the note taken: the flies are there",
     {u"isBookmarkUsed", u"isNotePickUp"},
     {},
     {{"CATHCER_SMELL"}, {"CATCHER_NIGHTSTAND_CU"}, {}, {}},
     nullptr,
     {}},
    {"the picture seen",
     {u"IsPictureClicked"},
     {},
     {{"CATCHER_NIGHTSTAND_CU", "CATCHER_DIARY_CU"}, {"CATCHER_PICTURE_CU"}, {}, {}},
     nullptr,
     {}},
    {"the diary untouched offers only the pencil",
     {},
     {},
     {},
     kDiary,
     {{"CATCHER_CLICK_TAKE_PANCIL"},
      {"CATCHER_CLICK_COMIX", "CATCHER_CLICK_DIARY", "CATCHER_CLICK_ROSARY"},
      {"CH2-PENCIL", kComicPatch, kFirstPage, "TEXT_BOX1", kTextPatch},
      {}}},
    {"the pencil taken opens the comic",
     {u"isPencilTaked"},
     {},
     {},
     kDiary,
     {{"CATCHER_CLICK_COMIX"},
      {"CATCHER_CLICK_TAKE_PANCIL", "CATCHER_CLICK_DIARY", "CATCHER_CLICK_ROSARY"},
      {kComicPatch, kFirstPage},
      {"CH2-PENCIL"}}},
    {"the comic read opens the diary page",
     {u"isPencilTaked", u"isComixStart"},
     {{u"comixClickCount", 1}},
     {{"CATCHER_DIARY_CU"}, {}, {"CH1-AntoinetteHouse_first-page-patch_f"}, {"CH1-AntoinetteHouse_comix-patch_f"}},
     kDiary,
     {{"CATCHER_CLICK_DIARY"},
      {"CATCHER_CLICK_TAKE_PANCIL", "CATCHER_CLICK_COMIX", "CATCHER_CLICK_ROSARY"},
      {kFirstPage, "TEXT_BOX2"},
      {"CH2-PENCIL", kComicPatch}}},
    {"the diary read leaves the rosary",
     {u"isPencilTaked", u"isComixStart", u"isDiaryClicked"},
     {{u"comixClickCount", 1}},
     {{"CATCHER_DIARY_CU"}, {}, {"CH1-AntoinetteHouse_rosary-patch_f"}, {"CH1-AntoinetteHouse_first-page-patch_f"}},
     kDiary,
     {{"CATCHER_CLICK_ROSARY"},
      {"CATCHER_CLICK_TAKE_PANCIL", "CATCHER_CLICK_COMIX", "CATCHER_CLICK_DIARY"},
      {},
      {kFirstPage, "TEXT_BOX1", "TEXT_BOX2", kTextPatch}}},
    {"the rosary taken closes the diary for good",
     {u"isPencilTaked", u"isComixStart", u"isDiaryClicked", u"isRosaryPickUp"},
     {{u"comixClickCount", 1}},
     {{}, {"CATCHER_DIARY_CU"}, {}, {"CH1-AntoinetteHouse_rosary-patch_f", "CH1-AntoinetteHouse_comix-patch_f"}},
     nullptr,
     {}},
    {"a comic begun but not finished leaves the room's comic in place",
     {u"isPencilTaked"},
     {},
     {{"CATCHER_DIARY_CU"}, {}, {"CH1-AntoinetteHouse_comix-patch_f"}, {}},
     nullptr,
     {}},
};

TEST_F(AntoinetteHouseStateTest, EachLoadShowsTheRoomAsItsKeysSay)
{
    for (const StateCase& c : kStates) {
        SCOPED_TRACE(c.name);
        RevisitWith(c.bools);
        for (const auto& [key, value] : c.ints)
            Zuvo::SetSceneInt(key, value);
        ExpectLoaded(c.scene, c.closeUp, c.inCloseUp);
    }
}

// The video comes on every visit until it has ended once; the fair square empties on the first,
// whether the video is watched to its end or not.
TEST_F(AntoinetteHouseStateTest, TheVideoComesBackUntilItHasEnded)
{
    Zuvo::SetCurrentSceneKey(kKey);
    EXPECT_NE(Load().GetCutScene(), nullptr);
    EXPECT_TRUE(Zuvo::GetGlobalBool(u"IS_DELETE_PERSONS_FROM_FAIR_SQUARE", false));
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isFirstLoad", true));

    // Left during the video: the next visit plays it again.
    EXPECT_NE(Load().GetCutScene(), nullptr);
    Steps(5);
    EXPECT_TRUE(location->hideObjects);
    SkipCutScene();
    EXPECT_FALSE(location->hideObjects);
    EXPECT_FALSE(Zuvo::GetSceneBool(u"isFirstLoad", true));
    EXPECT_EQ(Zuvo::GetGlobalInt(u"JOURNAL_NOTE_27", 0), 1);

    EXPECT_EQ(Load().GetCutScene(), nullptr);
    EXPECT_TRUE(Zuvo::GetGlobalBool(u"IS_DELETE_PERSONS_FROM_FAIR_SQUARE", false));
}

// The smell is offered only once the note is out of the drawer, and not again once caught.
TEST_F(AntoinetteHouseStateTest, TheNoteLetsTheFliesOut)
{
    Zuvo::SetCurrentSceneKey(kKey);
    Revisit();
    Zuvo::SetSceneBool(u"isBookmarkUsed", true);
    CH1_AntoinetteHouse& house = Load();
    EXPECT_FALSE(house.GetSmellCatcher()->IsSmellPresent());

    CloseUpLoaderBase* nightstand = Open(kNightstand);
    house.OnCloseUpCatcherAction("CATCHER_CLICK_NOTE", true);
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isNotePickUp", false));
    EXPECT_TRUE(nightstand->IsClosing());
    EXPECT_FALSE(Enabled("CATCHER_NIGHTSTAND_CU"));
    EXPECT_TRUE(Enabled("CATHCER_SMELL"));
    EXPECT_TRUE(house.GetSmellCatcher()->IsSmellPresent());

    Zuvo::SetGlobalBool(u"ENABLED_SMELL_TYPE_ID_18", true);
    CH1_AntoinetteHouse& later = Load();
    EXPECT_FALSE(Enabled("CATHCER_SMELL"));
    EXPECT_FALSE(later.GetSmellCatcher()->IsSmellPresent());
}

// Pencil, comic, page, rosary: each step opens the next. Skipping the comic still reads it, and its end
// opens the diary again on the page.
TEST_F(AntoinetteHouseStateTest, TheDiaryStepsUnlockOneAnother)
{
    Zuvo::SetCurrentSceneKey(kKey);
    Revisit();
    CH1_AntoinetteHouse& house = Load();
    CloseUpLoaderBase* diary = Open(kDiary);

    house.OnCloseUpCatcherAction("CATCHER_CLICK_TAKE_PANCIL", true);
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isPencilTaked", false));
    EXPECT_EQ(house.GetGuiLayerCount(), 1);
    scenetest::ExpectInCloseUp(*diary, {{"CATCHER_CLICK_COMIX"}, {"CATCHER_CLICK_TAKE_PANCIL"}, {}, {}});

    house.OnCloseUpCatcherAction("CATCHER_CLICK_COMIX", true);
    EXPECT_EQ(house.GetOpenCloseUpId(), "");
    EXPECT_FALSE(Zuvo::GetSceneBool(u"isComixStart", false));
    SkipCutScene();
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isComixStart", false));
    EXPECT_EQ(Zuvo::GetSceneInt(u"comixClickCount", 0), 1);
    ASSERT_EQ(house.GetOpenCloseUpId(), kDiary);
    CloseUpLoaderBase* reopened = house.GetCurrentCloseUp();
    EXPECT_NE(reopened, diary);
    scenetest::ExpectInCloseUp(*reopened, {{"CATCHER_CLICK_DIARY"}, {"CATCHER_CLICK_COMIX"}, {}, {}});

    house.OnCloseUpCatcherAction("CATCHER_CLICK_DIARY", true);
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isDiaryClicked", false));
    scenetest::ExpectInCloseUp(*reopened, {{"CATCHER_CLICK_ROSARY"}, {"CATCHER_CLICK_DIARY"}, {}, {}});

    house.OnCloseUpCatcherAction("CATCHER_CLICK_ROSARY", true);
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isRosaryPickUp", false));
    EXPECT_TRUE(reopened->IsClosing());
    EXPECT_FALSE(Enabled("CATCHER_DIARY_CU"));
    EXPECT_EQ(Zuvo::GetGlobalInt(u"JOURNAL_NOTE_29", 0), 1);
}

// In the diary the hint rings the step the diary takes next, the one catcher that takes a click there,
// not the rosary that lies under the page until the page is read; the room, another close-up and
// another objective keep the table's points.
TEST_F(AntoinetteHouseStateTest, TheDiarysHintRingsItsNextStep)
{
    constexpr int kDiaryObjective = 114;
    const struct {
        std::vector<const char16_t*> done;
        const char* step;
    } steps[] = {{{}, "CATCHER_CLICK_TAKE_PANCIL"},
                 {{u"isPencilTaked"}, "CATCHER_CLICK_COMIX"},
                 {{u"isPencilTaked", u"isComixStart"}, "CATCHER_CLICK_DIARY"},
                 {{u"isPencilTaked", u"isComixStart", u"isDiaryClicked"}, "CATCHER_CLICK_ROSARY"}};
    for (const auto& row : steps) {
        SCOPED_TRACE(row.step);
        RevisitWith(row.done);
        CH1_AntoinetteHouse& house = Load();
        Zuvo::FPoint point{-1.0f, -1.0f};
        EXPECT_FALSE(house.FindCloseUpStep(kDiaryObjective, "", point));
        const CloseUpLoaderBase* diary = Open(kDiary);
        EXPECT_FALSE(house.FindCloseUpStep(113, kDiary, point));
        EXPECT_FALSE(house.FindCloseUpStep(kDiaryObjective, kNightstand, point));
        EXPECT_EQ(point, (Zuvo::FPoint{-1.0f, -1.0f}));
        ASSERT_TRUE(house.FindCloseUpStep(kDiaryObjective, kDiary, point));
        const Zuvo::BaseGameObj* step = diary->FindObject(row.step);
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(point, (Zuvo::FPoint{step->x, step->y}));
        scenetest::ExpectInCloseUp(*diary, {{row.step}, {}, {}, {}});
    }
}

} // namespace

} // namespace antoinette_house_state_test
