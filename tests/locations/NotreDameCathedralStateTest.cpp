// The Notre-Dame cathedral rebuilt from its profile keys and the organ game's: each row loads the
// cathedral over a scene folder of its ids with some keys set and, where the row names one, opens a
// close-up; then checks which catchers take clicks and which pictures show. Then the spatula's
// scraping, the ring and the silver paint in either order, the letter, and the organ game's win.

#include "app/ProfileVariables.h"
#include "locations/chapter2/CH2_NotreDameCathedral.h"
#include "objects/VertexAnimObj.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/MotionCatcher.h"
#include "tests/locations/LocationStateFixture.h"

#include <string>
#include <vector>

namespace notre_dame_cathedral_state_test {

namespace {

using Zuvo::CH2_NotreDameCathedral;
using Zuvo::CloseUpLoaderBase;
using scenetest::LocationKeys;

constexpr char kKey[] = "CH2-NotreDameCathedral";
constexpr char kFresco[] = "CH2-NotreDameCathedral-FrescoCU";
constexpr char kCorpse[] = "CH2-NotreDameCathedral-CorpseCU";
constexpr char kLetter[] = "CH2-NotreDameCathedral-CorpseCUletter";

constexpr char kPaperPatch[] = "CH2-NotreDameCathedral_without-paper-patch_f";
constexpr char kButtonPatch[] = "CH2-NotreDameCathedral_withfout-organ-button-patch_f";
constexpr char kNotePatch[] = "CH2-NotreDameCathedral_without-note-patch_f";
constexpr char kNiche[] = "CH2-NotreDameCathedral_close-niche-patch_f";
constexpr char kLetterPatch[] = "CH2-NotreDameCathedral_letter-l-patch_f";
constexpr char kRing[] = "inv_CH2-RING_o";
constexpr const char* kPlaster[] = {
    "CH2-NotreDameCathedral-FrescoCU_fresco-patch-1_f", "CH2-NotreDameCathedral-FrescoCU_dust-patch-1_f",
    "CH2-NotreDameCathedral-FrescoCU_fresco-patch-2_f", "CH2-NotreDameCathedral-FrescoCU_dust-patch-2_f",
    "CH2-NotreDameCathedral-FrescoCU_fresco-patch-3_f", "CH2-NotreDameCathedral-FrescoCU_dust-patch-3_f",
};

constexpr char16_t kPaintTaken[] = u"IS_SILVER_PAINT_TAKEN";
constexpr char16_t kSpatulaUsed[] = u"IS_SPATULA_USED";
constexpr char16_t kRingReady[] = u"IS_RING_READY";
constexpr char16_t kRingTaken[] = u"IS_RING_TAKEN";
constexpr char16_t kLetterRead[] = u"IS_LETTER_READED";
constexpr char16_t kGameState[] = u"CH2-NotreDameCathedral-OrganMG_GAME_STATE";
constexpr char16_t kOrganNoteRead[] = u"CH2-NotreDameCathedral-OrganMG_IS_NOTE_READED";
constexpr char16_t kOrganItemTaken[] = u"CH2-NotreDameCathedral-OrganMG_IS_ITEM_TAKEN";
constexpr char16_t kOrganButton[] = u"CH2-NotreDameCathedral-OrganMG_IS_BUTTON_INSERTED";
constexpr char16_t kOrganNote[] = u"CH2-NotreDameCathedral-OrganMG_IS_NOTE_INSERTED";

LocationKeys Ints(std::vector<std::pair<const char16_t*, int>> keys)
{
    return {std::move(keys), {}, {}, {}};
}
LocationKeys Organ(std::vector<const char16_t*> flags)
{
    return {{}, {}, {}, std::move(flags)};
}

class NotreDameCathedralStateTest : public scenetest::LocationStateFixture<CH2_NotreDameCathedral> {
protected:
    NotreDameCathedralStateTest() : LocationStateFixture(kKey, "CH2-NotreDammeSquare")
    {
        static const std::string fresco = scenetest::CloseUpOpener(kFresco);
        static const std::string corpse = scenetest::CloseUpOpener(kCorpse);
        static const std::string letter = scenetest::CloseUpOpener(kLetter);
        std::vector<scenetest::LocationElement> nave{
            {"CatcherClick", "CATCHER_SMELL_LADAN", ""},
            {"CatcherClick", "CATCHER_CLICK_CORPS", ""},
            {"CatcherClick", "CATCHER_FRESKS", ""},
            {"CatcherCloseUp", "CATCHER_Fresco_CU", fresco.c_str()},
            {"CatcherCloseUp", "CATCHER_Corpse_CU", corpse.c_str()},
            {"CatcherTeleport", "CATCHER_Organ_MG", " sceneId=\"CH2-NotreDameCathedral-OrganMG\""},
        };
        for (const char* picture : {kPaperPatch, kButtonPatch, kNotePatch, kNiche, kLetterPatch})
            nave.push_back({"Picture", picture, ""});
        WriteLocation(nave);
        std::vector<scenetest::LocationElement> wall{
            {"CatcherClick", "CATCHER_CLICK_FRESCO", ""},
            {"CatcherClick", "CATCHER_CLICK_RING", ""},
            {"VertexAnimObj", "WallSpatula", " animName=\"pencil\""},
            {"Picture", kRing, ""},
        };
        for (const char* plaster : kPlaster)
            wall.push_back({"Picture", plaster, ""});
        WriteCloseUp(kFresco, wall);
        WriteCloseUp(kCorpse, {{"CatcherCloseUp", "CATCHER_Letter_CU", letter.c_str()}});
        WriteCloseUp(kLetter, {{"CatcherClick", "CATCHER_CLICK_LETTER", ""}});
    }

    bool InCloseUpEnabled(const char* id) const
    {
        return scenetest::CatcherEnabled(location->GetCurrentCloseUp()->FindMotionCatcher(id), id);
    }
};

const LocationKeys kScraped = Ints({{kSpatulaUsed, 2}, {kRingReady, 3}});

const scenetest::LocationCloseUpStateRow kStates[] = {
    {"a first visit",
     {},
     {{"CATCHER_SMELL_LADAN", "CATCHER_CLICK_CORPS", "CATCHER_FRESKS", "CATCHER_Fresco_CU", "CATCHER_Corpse_CU",
       "CATCHER_Organ_MG"},
      {},
      {kPaperPatch, kButtonPatch, kNotePatch, kNiche, kLetterPatch},
      {}},
     nullptr,
     {}},
    // The fresco.
    {"the plaster before the spatula",
     {},
     {},
     kFresco,
     {{"CATCHER_CLICK_FRESCO"}, {"CATCHER_CLICK_RING"}, {kPlaster[0], kPlaster[3], kPlaster[5], kRing}, {}}},
    {"the plaster scraped shows the ring",
     kScraped,
     {{"CATCHER_Fresco_CU"}, {}, {}, {}},
     kFresco,
     {{"CATCHER_CLICK_RING"},
      {"CATCHER_CLICK_FRESCO"},
      {kRing},
      {kPlaster[0], kPlaster[1], kPlaster[2], kPlaster[3], kPlaster[4], kPlaster[5]}}},
    {"the scraping recorded without its end is shown scraped",
     Ints({{kSpatulaUsed, 2}}),
     {},
     kFresco,
     {{"CATCHER_CLICK_RING"}, {"CATCHER_CLICK_FRESCO"}, {kRing}, {kPlaster[0], kPlaster[5]}}},
    {"the ring taken, the silver paint left",
     With(kScraped, Ints({{kRingTaken, 4}})),
     {{"CATCHER_Fresco_CU"}, {}, {}, {}},
     kFresco,
     {{}, {"CATCHER_CLICK_RING", "CATCHER_CLICK_FRESCO"}, {}, {kRing}}},
    {"the silver paint taken, the plaster left",
     Ints({{kPaintTaken, 1}}),
     {{"CATCHER_Fresco_CU"}, {}, {}, {}},
     kFresco,
     {{"CATCHER_CLICK_FRESCO"}, {"CATCHER_CLICK_RING"}, {kPlaster[0]}, {}}},
    {"ring and silver paint taken close the fresco",
     With(kScraped, Ints({{kRingTaken, 4}, {kPaintTaken, 1}})),
     {{}, {"CATCHER_Fresco_CU"}, {}, {}},
     nullptr,
     {}},
    {"a value other than the step's own counts as not done",
     Ints({{kRingTaken, 1}, {kPaintTaken, 4}}),
     {{"CATCHER_Fresco_CU"}, {}, {}, {}},
     nullptr,
     {}},
    // The corpse and his letter.
    {"the letter read closes the corpse",
     Ints({{kLetterRead, 5}}),
     {{"CATCHER_CLICK_CORPS"}, {"CATCHER_Corpse_CU"}, {}, {kLetterPatch}},
     nullptr,
     {}},
    // The organ as its game left it.
    {"the organ's note read, its item not yet taken",
     Organ({kOrganNoteRead}),
     {{"CATCHER_Organ_MG"}, {}, {kLetterPatch}, {kPaperPatch}},
     nullptr,
     {}},
    {"the organ's note read and its item taken",
     Organ({kOrganNoteRead, kOrganItemTaken}),
     {{}, {"CATCHER_Organ_MG"}, {}, {kPaperPatch, kLetterPatch}},
     nullptr,
     {}},
    {"the organ's button and note in place",
     Organ({kOrganButton, kOrganNote}),
     {{"CATCHER_Organ_MG"}, {}, {kPaperPatch, kNiche}, {kButtonPatch, kNotePatch}},
     nullptr,
     {}},
    {"the organ game waiting for its reward opens the niche",
     {{}, {}, {{kGameState, 4}}, {}},
     {{"CATCHER_Organ_MG"}, {}, {}, {kNiche}},
     nullptr,
     {}},
    {"the organ game won keeps the niche shut",
     {{}, {}, {{kGameState, 1}}, {}},
     {{"CATCHER_Organ_MG"}, {}, {kNiche}, {}},
     nullptr,
     {}},
};

TEST_F(NotreDameCathedralStateTest, EachLoadShowsTheCathedralAsItsKeysSay)
{
    ExpectCloseUpRows(kStates);
}

// The spatula's stroke: recorded, the scene deaf and the fresco's catchers changed until the strokes
// are over, which gives the input back; the fresco's pieces go with their markers.
TEST_F(NotreDameCathedralStateTest, TheScrapingLeavesTheSceneDeafUntilItsEnd)
{
    WriteKeys({});
    CH2_NotreDameCathedral& scene = Load();
    Open(kFresco);
    // Recorded as the spatula's action records it, before the state follows the strokes.
    Zuvo::SetSceneInt(kSpatulaUsed, 2);
    scene.ApplyFrescoState(false, true);
    Zuvo::SetSceneInt(kRingReady, 3);
    EXPECT_EQ(scene.GetGuiLayerCount(), 1);
    EXPECT_TRUE(InCloseUpEnabled("CATCHER_CLICK_RING"));
    EXPECT_FALSE(InCloseUpEnabled("CATCHER_CLICK_FRESCO"));
    // The strokes have not uncovered anything yet.
    CloseUpLoaderBase* fresco = scene.GetCurrentCloseUp();
    EXPECT_TRUE(scenetest::ObjectShown(fresco->FindObject(kPlaster[0]), kPlaster[0]));

    Zuvo::VertexAnimObj* spatula = fresco->FindVertexAnimObj("WallSpatula");
    ASSERT_NE(spatula, nullptr);
    EXPECT_EQ(spatula->markers.size(), 6u);
    scene.OnVaoFinished(spatula);
    EXPECT_EQ(scene.GetGuiLayerCount(), 0);

    // A later look, even at a scraping recorded without its end, plays nothing and leaves the scene
    // taking clicks.
    WriteKeys(Ints({{kSpatulaUsed, 2}}));
    CH2_NotreDameCathedral& again = Load();
    Open(kFresco);
    EXPECT_EQ(again.GetGuiLayerCount(), 0);
    EXPECT_TRUE(again.GetCurrentCloseUp()->FindVertexAnimObj("WallSpatula")->markers.empty());
}

// The empty hand and the wrong item leave the plaster as it is.
TEST_F(NotreDameCathedralStateTest, TheFrescoRefusesAnEmptyHand)
{
    WriteKeys({});
    CH2_NotreDameCathedral& scene = Load();
    Open(kFresco);
    scene.OnCloseUpCatcherAction("CATCHER_CLICK_FRESCO", true);
    EXPECT_EQ(Zuvo::GetSceneInt(kSpatulaUsed, 0), 0);
    EXPECT_EQ(scene.GetGuiLayerCount(), 0);
}

// The ring and the silver paint, whichever comes last, close the fresco for good.
TEST_F(NotreDameCathedralStateTest, TheLaterOfRingAndPaintClosesTheFresco)
{
    WriteKeys(kScraped);
    CH2_NotreDameCathedral& scene = Load();
    CloseUpLoaderBase* fresco = Open(kFresco);
    scene.OnItemTaken(nullptr, u"CH1-SILVER-PAINT");
    EXPECT_EQ(Zuvo::GetSceneInt(kPaintTaken, 0), 1);
    EXPECT_FALSE(fresco->IsClosing());
    scene.OnCloseUpCatcherAction("CATCHER_CLICK_RING", true);
    EXPECT_EQ(Zuvo::GetSceneInt(kRingTaken, 0), 4);
    EXPECT_TRUE(fresco->IsClosing());
    EXPECT_FALSE(Enabled("CATCHER_Fresco_CU"));

    WriteKeys(kScraped);
    CH2_NotreDameCathedral& again = Load();
    CloseUpLoaderBase* second = Open(kFresco);
    again.OnCloseUpCatcherAction("CATCHER_CLICK_RING", true);
    EXPECT_FALSE(second->IsClosing());
    again.OnItemTaken(nullptr, u"CH1-SILVER-PAINT");
    EXPECT_TRUE(second->IsClosing());
}

// The letter read closes it and the corpse beneath, and the corpse's opener goes off.
TEST_F(NotreDameCathedralStateTest, TheLetterReadClosesTheCorpse)
{
    WriteKeys({});
    CH2_NotreDameCathedral& scene = Load();
    CloseUpLoaderBase* corpse = Open(kCorpse);
    CloseUpLoaderBase* letter = Open(kLetter);
    scene.OnCloseUpCatcherAction("CATCHER_CLICK_LETTER", true);
    scene.FlushQueues();
    EXPECT_EQ(Zuvo::GetSceneInt(kLetterRead, 0), 5);
    EXPECT_TRUE(letter->IsClosing());
    EXPECT_TRUE(corpse->IsClosing());
    EXPECT_FALSE(Enabled("CATCHER_Corpse_CU"));
    EXPECT_FALSE(Shown(kLetterPatch));
}

// The organ game's win is taken over once: the first load that finds it marks it and that it came
// from the game; a later load changes nothing.
TEST_F(NotreDameCathedralStateTest, TheOrganGamesWinIsMarkedOnce)
{
    WriteKeys({{}, {}, {{kGameState, 1}}, {}});
    Load();
    EXPECT_TRUE(Zuvo::GetSceneBool(u"CH2-NotreDameCathedral-OrganMG_log_GAME_WIN", false));
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isSceneLoadFromGame", false));

    Zuvo::SetSceneBool(u"isSceneLoadFromGame", false);
    Load();
    EXPECT_FALSE(Zuvo::GetSceneBool(u"isSceneLoadFromGame", false));
}

} // namespace

} // namespace notre_dame_cathedral_state_test
