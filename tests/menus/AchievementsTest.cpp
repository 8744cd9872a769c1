// The achievements: the level table, counts kept in the player's shared record (save slot 2, on
// disk) while the game slot stays current, the pop-ups queued per show moment in the game slot and
// shown when their moment comes, one after another, and the achievement for all the others.

#include "app/ProfileVariables.h"
#include "app/UserAccounts.h"
#include "hud/smell/SmellCatcher.h"
#include "menus/AchievementsViewSistem.h"
#include "menus/achievements/AchievementTable.h"
#include "menus/achievements/AchievementsCongratulation.h"
#include "objects/TextML.h"
#include "resources/Profile.h"
#include "scene/HoGameScene.h"
#include "tests/menus/MenuTestSupport.h"

#include <algorithm>
#include <list>

namespace {

using menutest::FindObject;
using menutest::Journal;
using Zuvo::AchievementsCongratulation;
using Zuvo::AchievementsViewSistem;

// A game scene that notes when a pop-up over it has closed.
class RecordingGameScene : public Zuvo::HoGameScene {
public:
    // The journal is held by reference, so it has to outlive the scene; the fixture's own heard
    // member does.
    RecordingGameScene(Zuvo::ZuvoAppBase* app, Journal& heard) : HoGameScene(app, ""), heard_(heard) {}
    // Each close appends one entry, so a test can count closes by the journal's length.
    void OnAchievementPopupClosed() override { heard_.push_back("popup closed"); }

private:
    Journal& heard_;
};

class AchievementsTest : public menutest::MenuFixture {
protected:
    AchievementsTest()
    {
        // The user index is cleared here and again in the destructor, so a player selected in one
        // test does not carry into the next before Ann is added.
        Zuvo::CurrentUserIndex = -1;
        EXPECT_TRUE(Zuvo::AddUser(u"Ann"));
        // The current scene is written into the game slot before any award, so the counting test
        // can check it is still there afterwards.
        Zuvo::SetGlobalString(u"CURENT_SCENE", u"CH1-StreetNew");
        scene = Show(new RecordingGameScene(&app, heard));
    }
    ~AchievementsTest() override { Zuvo::CurrentUserIndex = -1; }

    // With no scene given, the fixture's own scene is used; pass a scene shown later to read its
    // view instead.
    AchievementsViewSistem& View(Zuvo::XmlScene* on = nullptr) { return *(on ? on : scene)->GetPopupView(); }
    int SharedCount(int id)
    {
        // Starts at -1 so that a failed slot switch leaves a value no test expects; the read
        // happens inside InSaveSlot's callback.
        int count = -1;
        EXPECT_TRUE(Zuvo::InSaveSlot(Zuvo::kSharedRecordSlot, [&] { count = Zuvo::GetAchievementProgress(id); }));
        return count;
    }
    void SetSharedCount(int id, int count)
    {
        // Writes the count key straight into the shared record slot instead of going through
        // Award.
        EXPECT_TRUE(Zuvo::InSaveSlot(Zuvo::kSharedRecordSlot,
                                     [&] { Zuvo::SetGlobalInt(Zuvo::AchievementCountKey(id), count); }));
    }
    // The open pop-up clicked away once it has faded in and takes clicks, and the frames for it to go.
    void Dismiss(Zuvo::ZuvoScene* on)
    {
        // 55 steps let the fade-in finish; the pop-up test shows that one step plus 40 more is
        // still too early for a click.
        app.steps(55);
        auto* popup = FindObject<AchievementsCongratulation>(*on);
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->TakesClicks());
        Click(on, popup);
        // Another 55 steps let the clicked pop-up fade out and leave the layer.
        app.steps(55);
    }
    std::vector<std::string> PopupsShown(Zuvo::ZuvoScene* on)
    {
        std::vector<std::string> shown;
        for (auto* popup : menutest::ObjectsOf<AchievementsCongratulation>(*on))
            shown.push_back(std::to_string(popup->GetId()) + "/" + std::to_string(popup->GetLevel()));
        return shown;
    }

    Journal heard;
    RecordingGameScene* scene;
};

TEST_F(AchievementsTest, TheLevelTableHasItsTwentySevenRowsAndFourLevels)
{
    std::vector<Zuvo::AchievementLevel> table;
    Zuvo::BuildAchievementLevels(table);
    // Thirteen listed rows plus one row for each id from 7 to 20 (fourteen) make the 27.
    std::vector<Zuvo::AchievementLevel> expected = {{0, 1}, {1, 1}, {2, 1},  {3, 1}, {4, 1}, {4, 3}, {4, 5},
                                                    {4, 10}, {5, 1}, {6, 1}, {6, 3}, {6, 5}, {6, 10}};
    for (int id = 7; id <= 20; ++id)
        expected.push_back({id, 1});
    EXPECT_EQ(table, expected);
    // Only thresholds 1, 3, 5 and 10 map to levels 0 to 3; any other threshold, such as 2 or 11,
    // gives -1.
    for (const auto& [threshold, level] : {std::pair{1, 0}, {3, 1}, {5, 2}, {10, 3}, {2, -1}, {11, -1}})
        EXPECT_EQ(Zuvo::LevelOfThreshold(threshold), level) << threshold;
    // The counting achievements have a text and a picture per level.
    EXPECT_EQ(Zuvo::GetAchievementTextKey(6, 2), u"TT_ACHIEVE_COMPLETE_MG_WITHOUT_HINT_5");
    EXPECT_EQ(Zuvo::GetAchievementBigImage(4, 3), u"IMAGE_achieve_weights4_big_f");
    EXPECT_EQ(Zuvo::GetAchievementBigImage(0, 0), u"IMAGE_achieve_box_big_f");
}

TEST_F(AchievementsTest, CountsGoToTheSharedRecordOnDiskAndTheGameSlotStaysCurrent)
{
    Zuvo::SetGlobalInt(u"GAME_STATE_KEY", 7);
    View().Award(12, AchievementsViewSistem::kMomentScene);
    View().Award(12, AchievementsViewSistem::kMomentScene);
    EXPECT_EQ(Zuvo::Profile::GetInstance()->GetCurrentSlot(), 0);
    EXPECT_EQ(Zuvo::GetGlobalInt(u"GAME_STATE_KEY", 0), 7);
    EXPECT_EQ(Zuvo::GetGlobalString(u"CURENT_SCENE", u""), u"CH1-StreetNew");
    EXPECT_EQ(Zuvo::GetAchievementProgress(12), 0);
    EXPECT_EQ(SharedCount(12), 2);

    // Another player has a record of its own.
    ASSERT_TRUE(Zuvo::AddUser(u"Bob"));
    EXPECT_EQ(SharedCount(12), 0);
    ASSERT_TRUE(Zuvo::SelectUser(0));
    EXPECT_EQ(SharedCount(12), 2);
}

TEST_F(AchievementsTest, HiddenObjectScenesWithoutSkippingReachTheirLevelsAtOneThreeFiveAndTen)
{
    // Awards 1, 3, 5 and 10 reach a level and show a pop-up; the empty strings are awards that
    // show none, and the twelve awards leave a count of 12.
    const std::vector<std::string> expected = {"4/0", "", "4/1", "", "4/2", "", "", "", "", "4/3", "", ""};
    for (size_t award = 0; award < expected.size(); ++award) {
        SCOPED_TRACE(award + 1);
        View().Award(Zuvo::kHiddenObjectsAchievement, AchievementsViewSistem::kMomentNextScene);
        // An award for the next-scene moment only queues it; nothing shows until ShowPending is
        // called for that moment.
        EXPECT_TRUE(PopupsShown(scene).empty());
        const bool shown = View().ShowPending(AchievementsViewSistem::kMomentNextScene);
        // One step lets the pop-up that ShowPending asked for appear in the scene.
        app.steps(1);
        EXPECT_EQ(shown, !expected[award].empty());
        EXPECT_EQ(PopupsShown(scene), expected[award].empty() ? std::vector<std::string>{}
                                                             : std::vector<std::string>{expected[award]});
        if (shown)
            Dismiss(scene);
    }
    EXPECT_EQ(SharedCount(Zuvo::kHiddenObjectsAchievement), 12);
}

TEST_F(AchievementsTest, APopUpOpensAtOnceTakesClicksAfterItsFadeAndHandsTheSceneBack)
{
    View().Award(9, AchievementsViewSistem::kMomentAtOnce);
    app.steps(1);
    auto* popup = FindObject<AchievementsCongratulation>(*scene);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(scene->GetGuiLayerCount(), AchievementsCongratulation::kGui);
    EXPECT_EQ(popup->GetDescription()->GetText(), u"You are a noble now.");
    EXPECT_EQ(popup->GetIcon()->GetImageId(), u"IMAGE_achieve_pattent_big_f");
    EXPECT_EQ(popup->GetIcon()->width, 160.0f);

    // Too early: ignored.
    Click(scene, popup);
    app.steps(40);
    EXPECT_EQ(FindObject<AchievementsCongratulation>(*scene), popup);
    EXPECT_FALSE(popup->TakesClicks());
    Dismiss(scene);
    EXPECT_EQ(FindObject<AchievementsCongratulation>(*scene), nullptr);
    EXPECT_EQ(scene->GetGuiLayerCount(), 0);
    // Only the smell catcher's click catcher, which lives there for the whole scene, is left.
    EXPECT_EQ(scene->GetGuiLayer(AchievementsCongratulation::kGui),
              std::list<Zuvo::BaseGameObj*>{scene->GetSmellCatcher()->GetClickCatcher()});
    EXPECT_EQ(heard, (Journal{"popup closed"}));
    // Google Test evaluates the streamed front() only when the check fails, which is when the list
    // is not empty.
    EXPECT_TRUE(Boxes().empty()) << Boxes().front();
}

TEST_F(AchievementsTest, EveryPopUpKeepsItsTextsInsideItsFrame)
{
    std::vector<Zuvo::AchievementLevel> table;
    Zuvo::BuildAchievementLevels(table);
    for (const auto& [id, threshold] : table) {
        const int level = Zuvo::LevelOfThreshold(threshold);
        // Objects already in the layer are left out, so only this pop-up's parts are checked:
        // exactly one frame sprite and three texts.
        const std::list<Zuvo::BaseGameObj*> before = scene->GetGuiLayer(AchievementsCongratulation::kGui);
        auto* popup = new AchievementsCongratulation(scene, id, level, nullptr);
        app.steps(1);
        const Zuvo::Sprite* frame = nullptr;
        std::vector<Zuvo::Text*> texts;
        for (Zuvo::BaseGameObj* part : scene->GetGuiLayer(AchievementsCongratulation::kGui)) {
            if (std::find(before.begin(), before.end(), part) != before.end())
                continue;
            if (auto* text = dynamic_cast<Zuvo::Text*>(part))
                texts.push_back(text);
            else if (auto* sprite = dynamic_cast<Zuvo::Sprite*>(part); sprite && sprite->GetImageId() == u"IMAGE_ACHIVMENTS_FRAME")
                frame = sprite;
        }
        ASSERT_NE(frame, nullptr);
        ASSERT_EQ(texts.size(), 3u);
        // A sprite's y is its centre, so the frame's bottom is y plus half its height.
        const float frameBottom = frame->y + frame->height / 2.0f;
        for (Zuvo::Text* text : texts) {
            SCOPED_TRACE("achievement " + std::to_string(id) + "/" + std::to_string(level) + ", text at y " + std::to_string(text->y));
            if (text == popup->GetDescription()) {
                // The description may wrap, so its top edge plus its measured text height must
                // stay above the frame's bottom; the other two texts are checked by their drawn
                // width.
                EXPECT_LE(text->y - text->height / 2.0f + popup->GetDescription()->GetTextHeight(), frameBottom);
                EXPECT_LE(text->width, frame->width);
            } else {
                EXPECT_LE(text->GetDrawnWidth(), frame->width);
            }
        }
    }
}

TEST_F(AchievementsTest, SceneMomentPopUpsShowEveryThirdTickWhileNoWindowIsOpenOneAfterAnother)
{
    // Two open windows hold scene-moment pop-ups back, so ten steps show nothing.
    scene->SetGuiLayerCount(2);
    View().Award(13, AchievementsViewSistem::kMomentScene);
    View().Award(14, AchievementsViewSistem::kMomentScene);
    app.steps(10);
    EXPECT_TRUE(PopupsShown(scene).empty());
    scene->SetGuiLayerCount(0);
    // After the layers clear, two steps still show nothing and the third shows the first queued
    // pop-up.
    app.steps(2);
    EXPECT_TRUE(PopupsShown(scene).empty());
    app.steps(1);
    EXPECT_EQ(PopupsShown(scene), (std::vector<std::string>{"13/0"}));
    Dismiss(scene);
    // The second pop-up follows within Dismiss's steps, without waiting for another three-tick
    // round.
    EXPECT_EQ(PopupsShown(scene), (std::vector<std::string>{"14/0"}));
    Dismiss(scene);
    app.steps(10);
    EXPECT_TRUE(PopupsShown(scene).empty());
}

TEST_F(AchievementsTest, MenuMomentsWaitForTheMenuAndLateOnesForAnotherScene)
{
    View().Award(1, AchievementsViewSistem::kMomentMenu);
    View().Award(10, AchievementsViewSistem::kMomentOtherScene);
    // Thirty steps show neither pop-up: the menu one needs a menu, and the late one needs a scene
    // other than the one that awarded it.
    app.steps(30);
    // A game scene allows no menu moment, and the awarding scene no late one.
    EXPECT_TRUE(PopupsShown(scene).empty());

    auto* next = Show(new RecordingGameScene(&app, heard));
    app.steps(3);
    // The late pop-up shows in the new scene within three steps.
    EXPECT_EQ(PopupsShown(next), (std::vector<std::string>{"10/0"}));

    // Queued in the game slot: the bonus chapter's slot has none pending.
    ASSERT_TRUE(Zuvo::SelectSaveSlot(1));
    // The menu pop-up stays queued in game slot 0, so selecting slot 0 again finds it pending.
    EXPECT_FALSE(View(next).ShowPending(AchievementsViewSistem::kMomentMenu));
    ASSERT_TRUE(Zuvo::SelectSaveSlot(0));
    EXPECT_TRUE(View(next).ShowPending(AchievementsViewSistem::kMomentMenu));
}

TEST_F(AchievementsTest, TheLastMissingAchievementEarnsTheOneForAllAfterItsOwnPopUp)
{
    // Every achievement except the one for all and 17 is set to 1; 17 is then awarded as the
    // second-last missing one.
    for (int id = 0; id < Zuvo::kAchievementCount; ++id)
        if (id != Zuvo::kAllAchievementsAchievement && id != 17)
            SetSharedCount(id, 1);
    SetSharedCount(Zuvo::kHiddenObjectsAchievement, 10);
    // The hidden objects count is set to its top threshold of 10, and mini-games to 9, one short
    // of its top level.
    SetSharedCount(Zuvo::kMiniGamesAchievement, 9);
    // With one of the counting achievements at 9 the record is not complete.
    View().Award(17, AchievementsViewSistem::kMomentAtOnce);
    EXPECT_FALSE(Zuvo::AreAllAchievementsEarned());
    EXPECT_EQ(SharedCount(Zuvo::kAllAchievementsAchievement), 0);
    Dismiss(scene);

    // This award brings mini-games to 10, shown as "6/3", which completes the record and counts
    // the one for all at once.
    View().Award(Zuvo::kMiniGamesAchievement, AchievementsViewSistem::kMomentAtOnce);
    app.steps(1);
    EXPECT_EQ(PopupsShown(scene), (std::vector<std::string>{"6/3"}));
    EXPECT_EQ(SharedCount(Zuvo::kAllAchievementsAchievement), 1);
    Dismiss(scene);
    app.steps(3);
    // The pop-up for the one for all waits until the mini-games pop-up is dismissed, then shows as
    // "2/0" within three steps.
    EXPECT_EQ(PopupsShown(scene), (std::vector<std::string>{"2/0"}));
}

} // namespace
