// The wardrobe costumes game: the postcard that starts it, a part put on and taken off, one part of a
// kind at a time, the wrong costume undressed, the reset button, the figure restored from the
// profile, the win and the skip with the suit given once, and the ways back into a finished game.

#include "minigames/CH2_Wardrobe_CostumesMG.h"

#include "app/TextTools.h"
#include "scene/MotionCatcher.h"
#include "scene/MotionCatcherTeleport.h"
#include "tests/minigames/MiniGameFixture.h"

#include <array>

namespace wardrobe_costumes_test {

namespace {

using Zuvo::CH2_Wardrobe_CostumesMG;
using Zuvo::MiniGameSceneBase;
using Game = CH2_Wardrobe_CostumesMG;
using Costume = std::array<int, Game::kCategoryCount>; // a rack number per kind
using scenetest::LeaveRecorder;

// The winning rack number per kind, in category order: hat 3, neck 2, jacket 3, pants 5, shoes 2.
constexpr Costume kRight = {3, 2, 3, 5, 2};
// Parts per kind, 26 in all. Each has a rack part and a worn part, which gives 52 parts.
constexpr std::array<int, Game::kCategoryCount> kCounts = {5, 6, 5, 5, 5};
// Indexed by category, both in element ids and in failure messages, so its order must follow the
// game's category numbers.
constexpr const char* kNames[] = {"hat", "neck", "jacket", "pants", "shoes"};
constexpr char16_t kPostcard[] = u"CH2-POSTCARD";
constexpr char16_t kSuit[] = u"CH2-NOBLE-SUIT";
constexpr char kPrefix[] = "CH2-Wardrobe-CostumesMG_";
// Covers the figure until the postcard is given.
constexpr char kOverlay[] = "CH2-Wardrobe-CostumesMG_mg-not-active-without-postcard_f";
// The reset test watches these three pieces; the base pieces under them are described but not
// checked.
constexpr char kResetButton[] = "CH2-Wardrobe-CostumesMG_reset-button-not-push_f";
constexpr char kResetLight[] = "CH2-Wardrobe-CostumesMG_reset-button-lightt_lm2";
constexpr char kResetText[] = "CH2-Wardrobe-CostumesMG_reset-button-not-push-text_f";
// Frames of 10 ms.
constexpr int kFadeFrames = 30;
// About one second after the last part is put on, the right costume counts as won.
constexpr int kWinFrames = 100;
// A wrong costume stays on for two seconds before it is undressed.
constexpr int kUndressFrames = 200;

std::string Stem(int category, int number)
{
    // The "-0" pad suits single-digit numbers, which every count here is. Stem(kNeck, 6) gives
    // "CH2-Wardrobe-CostumesMG_neck-06".
    return std::string(kPrefix) + kNames[category] + "-0" + std::to_string(number);
}

std::vector<scenetest::MiniGameElement> CostumeElements()
{
    // The overlay, the reset pieces, the postcard catcher and the way back to "CH2-Wardrobe",
    // followed by every part in a grid.
    std::vector<scenetest::MiniGameElement> elements = {
        {"Picture", kOverlay, 950.0f, 350.0f, 300.0f, 600.0f, 5},
        {"Picture", kResetButton, 1150.0f, 655.0f, 140.0f, 60.0f, 12},
        {"Picture", kResetText, 1150.0f, 655.0f, 100.0f, 26.0f, 11},
        {"Picture", kResetLight, 1150.0f, 655.0f, 160.0f, 80.0f, 16},
        {"Picture", "CH2-Wardrobe-CostumesMG_reset-button-base-text_f", 1150.0f, 660.0f, 110.0f, 30.0f, 13},
        {"Picture", "CH2-Wardrobe-CostumesMG_reset-button-base_f", 1150.0f, 660.0f, 150.0f, 70.0f, 14},
        {"CatcherClick", "CATCHER_POSTCARD", 1180.0f, 120.0f, 110.0f, 80.0f, 2},
        {"CatcherTeleport", "GO_BACK", 70.0f, 680.0f, 120.0f, 90.0f, 2, " sceneId=\"CH2-Wardrobe\""},
    };
    for (int category = 0; category < Game::kCategoryCount; ++category) {
        for (int number = 1; number <= kCounts[category]; ++number) {
            // Rack parts sit in a grid with one row per kind. The second hat lands at 195, 90,
            // where a test clicks it.
            const float x = 90.0f + 105.0f * static_cast<float>(number - 1);
            const float y = 90.0f + 110.0f * static_cast<float>(category);
            elements.push_back({"Picture", Stem(category, number) + "_a", x, y, 90.0f, 90.0f, 20});
            // Only these three kinds get an "_s" picture, the companion that is hidden while its
            // part is worn; necks and shoes have none.
            if (category == Game::kHat || category == Game::kJacket || category == Game::kTrousers)
                elements.push_back({"Picture", Stem(category, number) + "_s", x, y, 90.0f, 90.0f, 22});
            // Worn parts share one spot per kind on the figure: x 950, and y 100 plus 100 per
            // kind. Only the part being worn shows there.
            elements.push_back({"Picture", Stem(category, number) + "_f", 950.0f, 100.0f + 100.0f * category, 150.0f,
                                80.0f, 15});
        }
    }
    return elements;
}

class WardrobeCostumesTest : public scenetest::MiniGameFixture<Game> {
protected:
    WardrobeCostumesTest() : MiniGameFixture(Game::kSceneKey, Game::kParentKey) { WriteGame(CostumeElements()); }

    Game& EnterInState(int state)
    {
        // Setting the stored state skips the postcard; the game reads it while entering.
        Zuvo::SetSceneInt(u"GAME_STATE", state);
        return Enter();
    }
    // A game in play whose first visit in play has been seen.
    void EnterPlaying()
    {
        EnterInState(MiniGameSceneBase::kPlaying);
        Tick(1);
    }
    // The same lookup serves both sides. Worn parts are numbered kWornOffset above their rack
    // twins, as in the saved keys.
    Game::CostumeParts* Rack(int category, int number) const { return game->FindPart(category, number); }
    Game::CostumeParts* Worn(int category, int number) const
    {
        return game->FindPart(category, number + Game::kWornOffset);
    }
    void Wear(int category, int number)
    {
        // Press goes straight to the rack part; the kFadeFrames wait out the fade that moves it to
        // the figure.
        Press(Rack(category, number));
        Tick(kFadeFrames);
    }
    void Dress(const Costume& costume)
    {
        // Kinds are put on in category order, so the shoes come last and their wear is the one
        // that completes the costume.
        for (int category = 0; category < Game::kCategoryCount; ++category)
            Wear(category, costume[category]);
    }
    static bool StoredPart(int category, int number)
    {
        // Keys take the category and the part number, with worn parts under their offset number,
        // so putting a part on writes two keys.
        return Zuvo::GetSceneBool(Zuvo::StrFormatW(u"COSTUME_PART_%d_%d", category, number), false);
    }
    bool OnTheRack(int category, int number) const
    {
        const Game::CostumeParts* part = Rack(category, number);
        // A part counts as hanging only while it is inactive and fully drawn, so a hidden or taken
        // part fails here.
        return !part->active && part->color.alpha == 255;
    }
    // The figure wears exactly this part of the kind, and only it takes the pointer (while the
    // figure may be undressed).
    void ExpectWearing(int category, int number, bool reachable = true) const
    {
        for (int other = 1; other <= kCounts[category]; ++other) {
            const Game::CostumeParts* worn = Worn(category, other);
            const bool chosen = other == number;
            EXPECT_EQ(worn->active, chosen) << kNames[category] << " " << other;
            EXPECT_EQ(worn->color.alpha, chosen ? 255 : 0) << kNames[category] << " " << other;
            EXPECT_EQ(worn->IsMouseEnabled(), chosen && reachable) << kNames[category] << " " << other;
            // Every rack part of a kind being worn refuses the pointer, the taken one included.
            EXPECT_EQ(Rack(category, other)->IsMouseEnabled(), false) << kNames[category] << " " << other;
        }
        EXPECT_EQ(Rack(category, number)->color.alpha, 0);
        EXPECT_TRUE(Rack(category, number)->active);
    }
    // Every part hangs on the rack, takes the pointer there, and the figure wears nothing.
    void ExpectUndressed() const
    {
        for (const Game::CostumeParts* part : game->GetParts()) {
            EXPECT_FALSE(part->active) << part->GetId();
            // Rack parts show at full alpha and worn ones are hidden, and only rack parts take the
            // pointer.
            EXPECT_EQ(part->color.alpha, part->worn ? 0 : 255) << part->GetId();
            EXPECT_EQ(part->IsMouseEnabled(), !part->worn) << part->GetId();
        }
        EXPECT_EQ(game->GetActiveCount(), 0);
    }
    static void FreshProfile()
    {
        // Cleared and put back on slot 0, so the next case of a loop starts with nothing stored
        // from the last.
        Zuvo::Profile::GetInstance()->Clear();
        Zuvo::Profile::GetInstance()->SetCurrentSlot(0);
    }
    bool InputHeld() const { return game->GetGuiLayerCount() != 0; }
    float Alpha(const char* id) const { return game->FindObject(id)->color.alpha; }
};

TEST_F(WardrobeCostumesTest, TheDescriptionGivesEveryPartItsKindAndNumber)
{
    Enter();
    // 26 rack parts and 26 worn ones.
    EXPECT_EQ(game->GetParts().size(), 52u);
    for (int category = 0; category < Game::kCategoryCount; ++category) {
        for (int number = 1; number <= kCounts[category]; ++number) {
            ASSERT_NE(Rack(category, number), nullptr);
            ASSERT_NE(Worn(category, number), nullptr);
            EXPECT_EQ(Rack(category, number)->GetId(), Stem(category, number) + "_a");
            EXPECT_EQ(Worn(category, number)->GetId(), Stem(category, number) + "_f");
            EXPECT_FALSE(Rack(category, number)->worn);
            EXPECT_TRUE(Worn(category, number)->worn);
        }
    }
    // Asking past a kind's count gives null rather than another part.
    EXPECT_EQ(game->FindPart(Game::kHat, 6), nullptr) << "hats come in five";
}

TEST_F(WardrobeCostumesTest, ThePostcardStartsTheGameAndOtherHandsAreRefused)
{
    Enter();
    Tick(1);
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kNotStarted);
    // Before the postcard, the overlay covers the figure and the reset button is hidden.
    EXPECT_EQ(Alpha(kOverlay), 255);
    EXPECT_EQ(Alpha(kResetButton), 0);
    // The postcard catcher works only once the game is in play.
    EXPECT_TRUE(game->FindMotionCatcher("CATCHER_POSTCARD")->IsDisabled());
    EXPECT_TRUE(Zuvo::GetSceneBool(u"GAME_NOT_STARTED_first_start", false));
    for (const Game::CostumeParts* part : game->GetParts())
        EXPECT_FALSE(part->IsMouseEnabled()) << part->GetId();

    // An empty hand gets the hint remark. Any other item gets the general refusal and stays held.
    ClickAt(640.0f, 300.0f);
    EXPECT_EQ(Remark(), u"BB_CH2_WARDROBE_COSTUMESMG_NEED_HINT");
    HoldItem(u"CH2-SCISSORS");
    ClickAt(640.0f, 300.0f);
    EXPECT_EQ(Remark(), u"bb_you_must_try_something_else");
    EXPECT_EQ(HeldItem(), u"CH2-SCISSORS");
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kNotStarted);

    HoldItem(kPostcard);
    ClickAt(640.0f, 300.0f);
    // Two frames pass before the checks.
    Tick(2);
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying);
    EXPECT_EQ(StoredState(), MiniGameSceneBase::kPlaying);
    // The postcard is used up.
    EXPECT_FALSE(game->GetInventory()->HasItem(kPostcard));
    EXPECT_EQ(Alpha(kOverlay), 0);
    EXPECT_EQ(Alpha(kResetButton), 255);
    EXPECT_TRUE(game->FindObject(kResetButton)->IsMouseEnabled());
    EXPECT_FALSE(game->FindMotionCatcher("CATCHER_POSTCARD")->IsDisabled());
    EXPECT_TRUE(Zuvo::GetSceneBool(u"GAME_IN_PROCESS_first_start", false));
    for (const Game::CostumeParts* part : game->GetParts())
        EXPECT_EQ(part->IsMouseEnabled(), !part->worn) << part->GetId();

    // The pieces answer the pointer now.
    ClickAt(Rack(Game::kHat, 2)->x, Rack(Game::kHat, 2)->y);
    EXPECT_TRUE(Rack(Game::kHat, 2)->active);
}

TEST_F(WardrobeCostumesTest, APartTakenIsWornAndItsKindWaitsUntilItIsTakenOff)
{
    struct Case {
        int category;
        int number;
        const char* companion; // hidden while the part is worn; null: none
    };
    const Case cases[] = {
        {Game::kHat, 1, "CH2-Wardrobe-CostumesMG_hat-01_s"},
        {Game::kNeck, 6, nullptr},
        {Game::kJacket, 4, "CH2-Wardrobe-CostumesMG_jacket-04_s"},
        {Game::kTrousers, 5, "CH2-Wardrobe-CostumesMG_pants-05_s"},
        {Game::kShoes, 2, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kNames[c.category]);
        // A fresh profile for each case, since parts stored by the previous case would otherwise
        // come back on entering.
        FreshProfile();
        EnterPlaying();
        // A hat, or a neck when the case is the hat, so the active count includes a second kind
        // and reads 2 after the case's part.
        Wear(Game::kHat == c.category ? Game::kNeck : Game::kHat, 4); // another kind, worn all along
        Wear(c.category, c.number);
        ExpectWearing(c.category, c.number);
        EXPECT_EQ(game->GetActiveCount(), 2);
        EXPECT_TRUE(StoredPart(c.category, c.number));
        // Both the rack number and its worn twin are saved.
        EXPECT_TRUE(StoredPart(c.category, c.number + Game::kWornOffset));
        EXPECT_EQ(Zuvo::GetSceneInt(u"mActiveCount", -1), 2);
        if (c.companion) {
            EXPECT_EQ(Alpha(c.companion), 0);
        }

        // Another part of the kind cannot be taken while one is worn.
        const int other = c.number == 1 ? 2 : 1;
        EXPECT_FALSE(Rack(c.category, other)->IsMouseEnabled());

        // Pressing the worn part takes it off; after the fade, every part of the kind is back on
        // the rack.
        Press(Worn(c.category, c.number));
        Tick(kFadeFrames);
        for (int number = 1; number <= kCounts[c.category]; ++number) {
            EXPECT_TRUE(OnTheRack(c.category, number)) << number;
            EXPECT_TRUE(Rack(c.category, number)->IsMouseEnabled()) << number;
            EXPECT_EQ(Worn(c.category, number)->color.alpha, 0) << number;
            EXPECT_FALSE(Worn(c.category, number)->IsMouseEnabled()) << number;
        }
        // Back to 1, since only the other kind's part is still on.
        EXPECT_EQ(game->GetActiveCount(), 1);
        EXPECT_FALSE(StoredPart(c.category, c.number));
        EXPECT_EQ(Zuvo::GetSceneInt(u"mActiveCount", -1), 1);
        if (c.companion) {
            EXPECT_EQ(Alpha(c.companion), 255);
        }

        // With the kind free again, a different part of it can be worn.
        Wear(c.category, other);
        ExpectWearing(c.category, other);
    }
}

TEST_F(WardrobeCostumesTest, AWrongCostumeIsShownThenUndressedAndTheCountStartsAgain)
{
    EnterPlaying();
    Costume wrong = kRight;
    // Shoes 4 instead of 2, so only the last part put on is wrong.
    wrong[Game::kShoes] = 4;
    Dress(wrong);
    EXPECT_EQ(Remark(), u"BB_CH2_Wardrobe_CostumesMG_WRONG_COSTUME");
    // The count is already 0 while the wrong costume still shows.
    EXPECT_EQ(game->GetActiveCount(), 0);
    // Dressed, and out of reach, for the two seconds of the remark.
    for (int category = 0; category < Game::kCategoryCount; ++category)
        EXPECT_EQ(Worn(category, wrong[category])->color.alpha, 255);
    for (const Game::CostumeParts* part : game->GetParts())
        EXPECT_FALSE(part->IsMouseEnabled()) << part->GetId();

    EXPECT_TRUE(game->FindObject(kResetButton)->IsMouseEnabled()) << "the reset may undress it sooner";

    // Dress already waited kFadeFrames after the last wear, so the wait adds up to 200 plus 35
    // frames. That covers the remark's two seconds, the undressing fade and 5 frames to spare.
    Tick(kUndressFrames - kFadeFrames);
    Tick(kFadeFrames + 5);
    ExpectUndressed();
    EXPECT_TRUE(game->FindObject(kResetButton)->IsMouseEnabled());
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying);
    // Nothing of the wrong costume stays in the profile.
    EXPECT_FALSE(StoredPart(Game::kShoes, 4));
    EXPECT_EQ(Zuvo::GetSceneInt(u"mActiveCount", -1), 0);

    // The count starts from nothing: the right costume now wins.
    Dress(kRight);
    Tick(kWinFrames);
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kSolved);
}

TEST_F(WardrobeCostumesTest, TheRightCostumeWinsTheSuitOnceAndTheFigureStaysDressed)
{
    EnterPlaying();
    const LeaveRecorder& leave = RecordLeaving();
    Dress(kRight);
    // On the frame the costume is complete, the game is still in play while it is judged.
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying);
    // Nothing takes the pointer while the costume is judged, the reset button included.
    for (const Game::CostumeParts* part : game->GetParts())
        EXPECT_FALSE(part->IsMouseEnabled()) << "won: " << part->GetId();
    EXPECT_FALSE(game->FindObject(kResetButton)->IsMouseEnabled());

    // The 30 frames of the last wear plus these 65 make 95, and the game is still in play. Ten
    // more, 105 in all, and it is solved.
    Tick(kWinFrames - kFadeFrames - 5);
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying) << "a second to admire the costume";
    Tick(10);
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kSolved);
    EXPECT_EQ(StoredState(), MiniGameSceneBase::kSolved);
    EXPECT_TRUE(Zuvo::GetSceneBool(u"GAME_WIN_first_start", false));
    // All five parts remain on, and the figure refuses the pointer.
    EXPECT_EQ(game->GetActiveCount(), Game::kCategoryCount);
    for (int category = 0; category < Game::kCategoryCount; ++category)
        ExpectWearing(category, kRight[category], false);
    EXPECT_EQ(leave.count, 0);

    // The suit arrives; its window closed, the game is left.
    for (int i = 0; i < 600 && leave.count == 0; ++i)
        Tick(1);
    EXPECT_EQ(leave.count, 1);
    // The suit may still be on its way into the inventory after leaving, so up to 400 more frames
    // are allowed.
    for (int i = 0; i < 400 && !game->GetInventory()->HasItem(kSuit); ++i)
        Tick(1);
    EXPECT_TRUE(game->GetInventory()->HasItem(kSuit));
    // Exactly one suit.
    EXPECT_EQ(game->GetInventory()->GetItemCount(kSuit), 1);
}

TEST_F(WardrobeCostumesTest, TheSkipGivesTheSuitAndTheStateAfterAWin)
{
    EnterPlaying();
    // A hat is put on, so the skip finds a part on the figure.
    Wear(Game::kHat, 1);
    game->Skip();
    Tick(1);
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kSolved);
    EXPECT_EQ(StoredState(), MiniGameSceneBase::kSolved);
    // A skip sets both the skip flag and the win flag, as a win would.
    EXPECT_TRUE(Zuvo::GetSceneBool(u"Is_Skip_This_MG___ACHIEVE", false));
    EXPECT_TRUE(Zuvo::GetSceneBool(u"GAME_WIN_first_start", false));
    EXPECT_FALSE(Worn(Game::kHat, 1)->IsMouseEnabled()) << "nothing is taken apart after the skip";
}

TEST_F(WardrobeCostumesTest, ASkipWhileACostumeIsJudgedFinishesTheGameOnce)
{
    struct Case {
        const char* name;
        int wrongShoes; // 0: the right costume
    };
    // Each case dresses the figure and skips while it is judged, whether the costume is right or
    // wrong.
    for (const Case& c : {Case{"won", 0}, Case{"wrong", 4}}) {
        SCOPED_TRACE(c.name);
        FreshProfile();
        EnterPlaying();
        Costume costume = kRight;
        if (c.wrongShoes)
            costume[Game::kShoes] = c.wrongShoes;
        Dress(costume);
        game->Skip();
        Tick(1);
        EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kSolved);
        // Long enough for a wrong costume's undressing, which must not come.
        Tick(kUndressFrames);
        EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kSolved);
        EXPECT_EQ(StoredState(), MiniGameSceneBase::kSolved);
        EXPECT_EQ(Worn(Game::kShoes, costume[Game::kShoes])->color.alpha, 255) << "no undressing after the game is over";
        for (const Game::CostumeParts* part : game->GetParts())
            EXPECT_FALSE(part->IsMouseEnabled()) << part->GetId();
    }
}

TEST_F(WardrobeCostumesTest, TheResetButtonHangsEverythingBackAndComesBackAfterATenthOfASecond)
{
    EnterPlaying();
    Wear(Game::kHat, 3);
    Wear(Game::kJacket, 1);
    Game::CostumeParts* hat = Rack(Game::kHat, 3);
    // The reset button's spot.
    ClickAt(1150.0f, 655.0f);
    EXPECT_TRUE(InputHeld());
    // Button, light and text vanish at once, and the count falls to 0 before anything has moved.
    EXPECT_EQ(Alpha(kResetButton), 0);
    EXPECT_FALSE(game->FindObject(kResetButton)->IsMouseEnabled());
    EXPECT_EQ(Alpha(kResetLight), 0);
    EXPECT_EQ(Alpha(kResetText), 0);
    EXPECT_TRUE(game->IsResetPending());
    EXPECT_EQ(game->GetActiveCount(), 0);

    // After 5 frames the button still refuses the pointer; after 15 it is back.
    Tick(5);
    EXPECT_FALSE(game->FindObject(kResetButton)->IsMouseEnabled()) << "not before a tenth of a second";
    Tick(10);
    EXPECT_TRUE(game->FindObject(kResetButton)->IsMouseEnabled());
    EXPECT_EQ(Alpha(kResetText), 255);
    // 60 more frames finish hanging everything back, release the input, and clear the pending flag
    // in the game and in the profile.
    Tick(kFadeFrames + 30);
    EXPECT_FALSE(InputHeld());
    EXPECT_FALSE(game->IsResetPending());
    EXPECT_FALSE(Zuvo::GetSceneBool(u"mResetState", true));
    EXPECT_EQ(Alpha(kResetButton), 255);
    EXPECT_EQ(Alpha(kResetLight), 255);
    ExpectUndressed();
    // The pointer taken before the reset still names the rack hat, so the reset keeps the same
    // part objects.
    EXPECT_EQ(hat->color.alpha, 255);
    EXPECT_FALSE(StoredPart(Game::kHat, 3));
    // The hat's companion is back on the rack too.
    EXPECT_EQ(Alpha("CH2-Wardrobe-CostumesMG_hat-03_s"), 255);
}

TEST_F(WardrobeCostumesTest, ANewVisitShowsTheFigureAsItWasLeft)
{
    EnterPlaying();
    Wear(Game::kHat, 3);
    Wear(Game::kNeck, 5);
    Wear(Game::kShoes, 2);
    // Neck 5 is taken off again, so the profile holds only the hat and the shoes.
    Press(Worn(Game::kNeck, 5));
    Tick(kFadeFrames);

    // A new visit, with the game rebuilt from the profile.
    Enter();
    Tick(1);
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying);
    EXPECT_EQ(game->GetActiveCount(), 2);
    ExpectWearing(Game::kHat, 3);
    ExpectWearing(Game::kShoes, 2);
    EXPECT_EQ(Alpha("CH2-Wardrobe-CostumesMG_hat-03_s"), 0) << "a part taken is not on the rack";
    for (int number = 1; number <= kCounts[Game::kNeck]; ++number) {
        EXPECT_TRUE(OnTheRack(Game::kNeck, number)) << number;
        EXPECT_TRUE(Rack(Game::kNeck, number)->IsMouseEnabled()) << number;
        EXPECT_EQ(Worn(Game::kNeck, number)->color.alpha, 0) << number;
    }

    // The rest of the costume completes it.
    for (int category : {Game::kNeck, Game::kJacket, Game::kTrousers})
        Wear(category, kRight[category]);
    Tick(kWinFrames);
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kSolved);
}

TEST_F(WardrobeCostumesTest, AResetLeftUnfinishedIsFinishedOnTheNextVisit)
{
    // The profile as a reset left it midway: hat 3 taken, with its worn number, a count of 1, and
    // the reset flag still set.
    Zuvo::SetSceneBool(u"COSTUME_PART_0_3", true);
    Zuvo::SetSceneBool(u"COSTUME_PART_0_13", true);
    Zuvo::SetSceneInt(u"mActiveCount", 1);
    Zuvo::SetSceneBool(u"mResetState", true);
    EnterPlaying();
    // Within the fade and 5 more frames, the interrupted reset is done.
    Tick(kFadeFrames + 5);
    ExpectUndressed();
    EXPECT_FALSE(StoredPart(Game::kHat, 3));
    EXPECT_FALSE(Zuvo::GetSceneBool(u"mResetState", true));
}

TEST_F(WardrobeCostumesTest, AFinishedGameIsLeftForTheWardrobe)
{
    struct Case {
        int stored;
        int framesBefore; // frames in which the game does not leave yet
        bool suitOwed;
    };
    // A solved game leaves between 20 and 22 frames after entering. A game left at kSkippedOpen
    // leaves within 3 frames and is stored as solved with the suit owed.
    const Case cases[] = {
        {MiniGameSceneBase::kSolved, 19, false},
        // Left between the win and the suit: read back as 4, it leaves at once with the suit.
        {MiniGameSceneBase::kSkippedOpen, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        FreshProfile();
        EnterInState(c.stored);
        const LeaveRecorder& leave = RecordLeaving();
        EXPECT_TRUE(InputHeld());
        // Both cases are stored as solved at once.
        EXPECT_EQ(StoredState(), MiniGameSceneBase::kSolved);
        Tick(c.framesBefore);
        EXPECT_EQ(leave.count, 0);
        Tick(3);
        EXPECT_EQ(leave.count, 1);
        // The win flag is set only for the game that still owes the suit.
        EXPECT_EQ(Zuvo::GetSceneBool(u"GAME_WIN_first_start", false), c.suitOwed);
    }
}

TEST_F(WardrobeCostumesTest, TheSuitIsNeverGivenTwice)
{
    // The win flag is already set, as after a suit already given.
    Zuvo::SetSceneBool(u"GAME_WIN_first_start", true);
    EnterPlaying();
    game->Skip();
    Tick(1000); // longer than the suit's window and its flight into the strip take
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kSolved);
    // No suit arrives after all those frames.
    EXPECT_FALSE(game->GetInventory()->HasItem(kSuit));
}

} // namespace

} // namespace wardrobe_costumes_test
