// The mixing device played through its scene: pours fill the flask a sixth at a time, the mix button
// makes a recipe or fails, the flask's contents survive leaving, the skip makes the first makeable
// known recipe, and the device's mode follows the open recipe task.

#include "tests/hiddenobject/TolvarenBoxFixture.h"

#include "hud/hints/HintPanelBtn.h"
#include "hud/inventory/InventoryPanel.h"
#include "objects/Text.h"
#include "scene/DreamInteractiveObjExt.h"
#include "scene/MotionCatcher.h"

#include <gtest/gtest.h>

namespace {

using devicetest::TestDevice;
using Zuvo::TolvarenBox;

// Six places holding -1, the way Slots reports an empty flask.
const std::vector<int> kEmpty(6, -1);

class TolvarenBoxTest : public devicetest::TolvarenBoxFixture {};

TEST_F(TolvarenBoxTest, ARecipePouredInOrderIsMadeOnceAndGivesItsItem)
{
    CatchEverySmell();
    FindRecipe(0);
    // Load(true) gives mixing mode, where the bottles and the mix button take input.
    TestDevice& box = Load(true);
    const std::vector<int>& perfume = box.GetRecipes()[0];

    // Each Pour runs kPourSeconds + 0.1 = 0.3 s, which is 30 steps, so every stream has ended
    // before the next pour.
    PourAll(perfume);
    // The five smells of recipe 0 fill the first five places in pour order, and the sixth place
    // stays empty.
    EXPECT_EQ(Slots(), (std::vector<int>{4, 16, 14, 15, 0, -1}));
    EXPECT_EQ(box.GetGuiLayerCount(), 0) << "each pour gives the input back when its stream ends";
    Mix();
    EXPECT_EQ(box.GetLastMatch(), 0);
    EXPECT_TRUE(IsMade(0));
    // The found key is read with default true, so false shows that it was cleared, not just never
    // set.
    EXPECT_FALSE(Zuvo::GetGlobalBool(Zuvo::RecipeFoundKey(0), true)) << "the page leaves the book";
    AwaitItemWindow();
    EXPECT_TRUE(box.GetInventory()->HasItem(u"CH1-PERFUME"));
    EXPECT_EQ(box.GetGuiLayerCount(), 0);
    EXPECT_EQ(Slots(), kEmpty);
    // Default 99 means the -1 must have been stored when the flask drained.
    EXPECT_EQ(Zuvo::GetSceneInt(u"FLUIDS_IN_MAIN_FLASK_0", 99), -1) << "the drained flask is saved empty";

    // The same sequence again fails: the recipe is made.
    PourAll(perfume);
    // Recipe 0 is now marked made, so the same pours match nothing and the flask is emptied again.
    Mix();
    EXPECT_EQ(box.GetLastMatch(), Zuvo::kNoRecipe);
    EXPECT_EQ(Slots(), kEmpty);
    EXPECT_EQ(box.GetGuiLayerCount(), 0);
}

TEST_F(TolvarenBoxTest, AWrongOrderFailsEmptiesTheFlaskAndLeavesTheRecipeAlone)
{
    CatchEverySmell();
    FindRecipe(0);
    TestDevice& box = Load(true);
    // Recipe 0's smells in reverse order.
    PourAll({0, 15, 14, 16, 4});
    box.OnToolButtonClick(TolvarenBox::kMixButton, nullptr);
    EXPECT_EQ(box.GetGuiLayerCount(), 1) << "no input while the mixture drains";
    // 2.9 s is 290 steps, still inside the three-second drain. 0.2 s more makes 310 steps and
    // releases the input.
    Run(2.9f);
    EXPECT_EQ(box.GetGuiLayerCount(), 1) << "the failure drains over three seconds";
    Run(0.2f);
    EXPECT_EQ(box.GetGuiLayerCount(), 0);
    EXPECT_EQ(box.GetLastMatch(), Zuvo::kNoRecipe);
    EXPECT_FALSE(IsMade(0));
    // The default false makes true here proof that the recipe is still found.
    EXPECT_TRUE(Zuvo::GetGlobalBool(Zuvo::RecipeFoundKey(0), false));
    EXPECT_EQ(Slots(), kEmpty);
    EXPECT_FALSE(box.GetInventory()->HasItem(u"CH1-PERFUME"));
}

// No recipe is found, yet recipe 2 poured in its order is made and gives its item.
TEST_F(TolvarenBoxTest, AnUnknownRecipePouredRightIsMadeAllTheSame)
{
    CatchEverySmell();
    TestDevice& box = Load(true);
    PourAll(box.GetRecipes()[2]);
    Mix();
    EXPECT_EQ(box.GetLastMatch(), 2);
    EXPECT_TRUE(IsMade(2));
    AwaitItemWindow();
    EXPECT_TRUE(box.GetInventory()->HasItem(u"CH2-CORROSION-POTION"));
}

TEST_F(TolvarenBoxTest, TheSeventhComponentIsRefusedAndEmptyButtonsOnlyAnswer)
{
    CatchEverySmell();
    TestDevice& box = Load(true);
    // Both buttons on an empty flask add no lock and change nothing.
    box.OnToolButtonClick(TolvarenBox::kMixButton, nullptr);
    box.OnToolButtonClick(TolvarenBox::kResetButton, nullptr);
    EXPECT_EQ(box.GetGuiLayerCount(), 0) << "an empty flask is neither mixed nor reset";
    PourAll({1, 2, 3, 4, 5, 6});
    // The flask has six places, so the seventh smell is refused and its bottle stays fully opaque.
    Pour(7);
    EXPECT_EQ(Slots(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(box.GetBottles()[7].object->color.alpha, 255) << "the refused bottle is not poured";
    EXPECT_EQ(box.GetGuiLayerCount(), 0);

    box.OnToolButtonClick(TolvarenBox::kResetButton, nullptr);
    // A reset sets the last match to kFlaskReset. After 1.1 s the places are empty, the flask is
    // on frame 0 and the input is free.
    EXPECT_EQ(box.GetLastMatch(), TolvarenBox::kFlaskReset);
    Run(1.1f);
    EXPECT_EQ(Slots(), kEmpty);
    EXPECT_FLOAT_EQ(box.GetFlask()->frame, 0.0f);
    EXPECT_EQ(box.GetGuiLayerCount(), 0);
}

TEST_F(TolvarenBoxTest, TheFlaskFillsASixthPerComponentAndComesBackAsItWasLeft)
{
    CatchEverySmell();
    TestDevice& box = Load(true);
    Pour(3);
    // 12 frames / 6 places = 2 frames per component. After three components the flask reaches 12 /
    // 2 = 6.
    EXPECT_FLOAT_EQ(box.GetFlask()->frame, devicetest::kFlaskFrames / 6);
    Zuvo::Color pure;
    Zuvo::GetSmellColor(3, pure);
    EXPECT_EQ(box.GetFlask()->color, pure) << "the first component shows its own colour";
    PourAll({5, 6});
    EXPECT_FLOAT_EQ(box.GetFlask()->frame, devicetest::kFlaskFrames / 2);
    EXPECT_EQ(box.GetFlask()->color, Zuvo::MixColourOf(6));

    // Left half-poured, and entered again.
    Load(true);
    EXPECT_EQ(Slots(), (std::vector<int>{3, 5, 6, -1, -1, -1}));
    EXPECT_FLOAT_EQ(device->GetFlask()->frame, devicetest::kFlaskFrames / 2);
    EXPECT_EQ(device->GetFlask()->color, Zuvo::MixColourOf(6));
    Load(true);
    EXPECT_EQ(Slots(), (std::vector<int>{3, 5, 6, -1, -1, -1}));
}

TEST_F(TolvarenBoxTest, DamagedFlaskValuesLoadAsTheContentsBeforeTheFirstBadPlace)
{
    CatchEverySmell();
    // The scene key is set first, so the scene ints below are written where the device's load
    // reads them.
    Zuvo::SetCurrentSceneKey(TolvarenBox::kSceneKey);
    const int stored[] = {2, 7, 40, 1, -1, 3};
    for (int slot = 0; slot < 6; ++slot)
        Zuvo::SetSceneInt(Zuvo::StrFormatW(u"FLUIDS_IN_MAIN_FLASK_%d", slot), stored[slot]);
    Load(true);
    // The stored 40 is the first bad value, and everything from it on loads as empty, even the 1
    // and 3 after the -1. Two components give 2 × 2 = 4 frames, which is 12 / 3.
    EXPECT_EQ(Slots(), (std::vector<int>{2, 7, -1, -1, -1, -1}));
    EXPECT_FLOAT_EQ(device->GetFlask()->frame, devicetest::kFlaskFrames / 3);
}

TEST_F(TolvarenBoxTest, TheSkipPoursAndMixesTheFirstMakeableKnownRecipe)
{
    CatchEverySmell();
    FindRecipe(3);
    FindRecipe(5);
    TestDevice& box = Load(true);
    // Smell 9 is poured twice so that the skip has something to empty before it pours.
    PourAll({9, 9});
    ASSERT_NE(box.GetSkipButton(), nullptr);
    bool handled = true;
    float point[2] = {0, 0};
    // The skip reports the button press as its own by returning true, and it sets handled to
    // false.
    EXPECT_TRUE(box.OnHintButton(handled, point));
    EXPECT_FALSE(handled);
    Run(0.5f);
    EXPECT_EQ(Slots(), kEmpty) << "the flask is emptied first";
    // 0.6 + 5 × 0.4 + 0.5 = 3.1 s after the first 0.5 s. Recipes 3 and 5 are both found, but only
    // the first known recipe, 3, is made.
    Run(0.6f + 5 * 0.4f + 0.5f);
    EXPECT_EQ(box.GetLastMatch(), 3);
    EXPECT_TRUE(IsMade(3));
    EXPECT_FALSE(IsMade(5));
    AwaitItemWindow();
    EXPECT_TRUE(box.GetInventory()->HasItem(u"CH2-PIPE-CLEANER"));
    EXPECT_EQ(box.GetGuiLayerCount(), 0);
}

TEST_F(TolvarenBoxTest, TheSkipWithoutAKnownRecipeOnlyEmptiesTheFlaskAndGivesTheInputBack)
{
    CatchEverySmell();
    FindRecipe(1);
    // Smell 7 is uncaught here, so recipe 1, the only found recipe, cannot be made by the skip.
    Zuvo::SetGlobalBool(Zuvo::SmellCaughtKey(7), false);
    TestDevice& box = Load(true);
    PourAll({0, 2});
    bool handled = true;
    float point[2] = {0, 0};
    EXPECT_TRUE(box.OnHintButton(handled, point));
    EXPECT_EQ(box.GetGuiLayerCount(), 1);
    // After 3 s only the emptying has happened: no recipe is made, the last match is kNoRecipe and
    // the lock is gone.
    Run(3.0f);
    EXPECT_EQ(Slots(), kEmpty);
    EXPECT_FALSE(IsMade(1)) << "recipe 1 needs smell 7, which is not caught";
    EXPECT_EQ(box.GetLastMatch(), Zuvo::kNoRecipe);
    EXPECT_EQ(box.GetGuiLayerCount(), 0);
}

TEST_F(TolvarenBoxTest, TheOpenRecipeTaskChoosesTheMode)
{
    CatchEverySmell();
    struct Case {
        bool taskOpen;
    };
    // Each case calls Load, which replaces the device, so the two modes never share one device.
    for (const Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.taskOpen);
        TestDevice& box = Load(c.taskOpen);
        EXPECT_EQ(box.IsMixingMode(), c.taskOpen);
        const Zuvo::MotionCatcher* lock = box.FindMotionCatcher("CATHCER_GLOBAL_LOCK_FIELD");
        ASSERT_NE(lock, nullptr);
        // The global lock field is disabled only in mixing mode. In locked mode it stays active.
        EXPECT_EQ(lock->IsDisabled(), c.taskOpen);
        EXPECT_EQ(box.GetSkipButton() != nullptr, c.taskOpen);
        ASSERT_NE(box.GetHintButton(), nullptr);
        EXPECT_EQ(box.GetHintButton()->IsHintMode(), !c.taskOpen) << "the hint button turns into the skip button";
        EXPECT_EQ(box.GetModePanel() != nullptr, c.taskOpen);
        const Zuvo::BaseGameObj* mix = box.FindObject("TOLVAREN-BOX_button-mix_f");
        EXPECT_EQ(mix->IsMouseEnabled(), c.taskOpen);
        EXPECT_EQ(mix->color.alpha, c.taskOpen ? 255 : 0);
    }
}

TEST_F(TolvarenBoxTest, OnlyCaughtSmellsStandInBottlesAndTheBonusChapterHasItsOwn)
{
    // Only smells 0 and 12 are caught, and Load() uses locked mode.
    CatchSmells({0, 12});
    TestDevice& box = Load();
    const std::vector<TolvarenBox::Bottle>& bottles = box.GetBottles();
    ASSERT_EQ(bottles.size(), 20u);
    for (int smell = 0; smell < 20; ++smell) {
        const Zuvo::DreamInteractiveObjExt* bottle = bottles[smell].object;
        ASSERT_NE(bottle, nullptr) << smell;
        // All twenty bottles exist. Only the caught ones take the mouse and are drawn opaque.
        const bool caught = smell == 0 || smell == 12;
        EXPECT_EQ(bottle->IsMouseEnabled(), caught) << smell;
        EXPECT_EQ(bottle->color.alpha, caught ? 255 : 0) << smell;
    }
    EXPECT_EQ(bottles[0].object->GetSource(), box.FindObject("TOLVAREN-BOX_bottle-1_a"));
    EXPECT_EQ(bottles[0].noteAnimation, "BOTTLE_NOTE_VAO_1");

    // In slot 1 the first ten bottles use the "ce" pictures and note animations. Bottle 12 keeps
    // the ordinary picture numbered 13. The smells are caught again after the slot change.
    Zuvo::Profile::GetInstance()->SetCurrentSlot(1);
    CatchSmells({0, 12});
    TestDevice& bonus = Load();
    EXPECT_EQ(bonus.GetBottles()[0].object->GetSource(), bonus.FindObject("TOLVAREN-BOX_ce-bottle-1_a"));
    EXPECT_EQ(bonus.GetBottles()[0].noteAnimation, "BOTTLE_CE_NOTE_VAO_1");
    EXPECT_EQ(bonus.GetBottles()[12].object->GetSource(), bonus.FindObject("TOLVAREN-BOX_bottle-13_a"));
    // Hovering over bonus bottle 0 gives it the name key ending in 21.
    bonus.OnHoverEnter(bonus.GetBottles()[0].object);
    EXPECT_EQ(bonus.GetBottleLabel()->textKey, u"BB_TOLVAREN_BOX_BOTTLE_NAME_21");
}

TEST_F(TolvarenBoxTest, TheExitStepIsShownOnLockedVisitsUntilTheExitWasUsed)
{
    TestDevice& box = Load();
    EXPECT_TRUE(Zuvo::Tutorial::IsStepActive(TolvarenBox::kExitStep));
    EXPECT_TRUE(box.IsTutorialBusy());
    EXPECT_EQ(box.GetGuiLayerCount(), 1) << "only the stand-in exit takes a click";
    const Zuvo::MotionCatcher* fakeExit = box.FindMotionCatcher("CATHCER_FAKE_EXIT_ATCHER");
    ASSERT_NE(fakeExit, nullptr);
    EXPECT_FALSE(fakeExit->IsDisabled());
    bool handled = true;
    float point[2] = {0, 0};
    // While the exit step is active, the hint button is not taken: it returns false and writes
    // 2000 into the second coordinate.
    EXPECT_FALSE(box.OnHintButton(handled, point));
    EXPECT_FLOAT_EQ(point[1], 2000.0f);

    Load();
    EXPECT_TRUE(Zuvo::Tutorial::IsStepActive(TolvarenBox::kExitStep)) << "shown again until used";
    device->OnCatcherAction("CATHCER_FAKE_EXIT_ATCHER", true);
    EXPECT_FALSE(Zuvo::Tutorial::IsStepActive(TolvarenBox::kExitStep));
    EXPECT_TRUE(Zuvo::GetSceneBool(u"ExitTutorialWorked", false));
    EXPECT_FALSE(device->IsTutorialBusy());

    Load();
    EXPECT_FALSE(Zuvo::Tutorial::IsStepActive(TolvarenBox::kExitStep));
    EXPECT_EQ(device->GetGuiLayerCount(), 0);
}

TEST_F(TolvarenBoxTest, AFirstMixingVisitTeachesPouringOnlyAndAPourEndsTheLesson)
{
    CatchEverySmell();
    TestDevice& box = Load(true);
    // A first mixing visit activates only the pour step, not the exit step.
    EXPECT_TRUE(Zuvo::Tutorial::IsStepActive(TolvarenBox::kPourStep));
    EXPECT_FALSE(Zuvo::Tutorial::IsStepActive(TolvarenBox::kExitStep));
    // During the lesson the bottles sit on layer 0. After the first pour they return to layer 18,
    // the layer the description gives the bottle pictures, and the step is disabled.
    EXPECT_EQ(box.GetBottles()[0].object->layer, 0) << "the bottles stand above the cover";
    Pour(0);
    EXPECT_FALSE(Zuvo::Tutorial::IsStepActive(TolvarenBox::kPourStep));
    EXPECT_TRUE(Zuvo::Tutorial::IsStepDisabled(TolvarenBox::kPourStep));
    EXPECT_EQ(box.GetBottles()[0].object->layer, 18);
    EXPECT_FALSE(box.IsTutorialBusy());
}

} // namespace
