// The judge of the mixing device: a flask makes a recipe only with exactly its smells in its order,
// and only while the recipe is not made yet.

#include "hiddenobject/device/TolvarenRecipes.h"

#include <gtest/gtest.h>

namespace {

using Zuvo::FlaskSlots;
using Zuvo::kNoFluid;
using Zuvo::kNoRecipe;

// Every place starts as kNoFluid, and the given smells fill the front places in order.
FlaskSlots Poured(const std::vector<int>& smells)
{
    FlaskSlots slots;
    slots.fill(kNoFluid);
    std::copy(smells.begin(), smells.end(), slots.begin());
    return slots;
}

// The ingredient lists are copied in table order, so each list's index is the number MatchRecipe
// returns for it.
std::vector<std::vector<int>> Recipes()
{
    std::vector<std::vector<int>> recipes;
    for (const Zuvo::RecipeInfo& recipe : Zuvo::RecipeTable())
        recipes.push_back(recipe.ingredients);
    return recipes;
}

// A made-check that answers false for every recipe, so no recipe is blocked as already made.
const auto kNoneMade = [](int) { return false; };

TEST(TolvarenRecipesTest, EveryRecipeIsMadeOnlyByItsSmellsInItsOrderAndOnlyOnce)
{
    const std::vector<std::vector<int>> recipes = Recipes();
    ASSERT_EQ(recipes.size(), 10u);
    for (int recipe = 0; recipe < Zuvo::kRecipeCount; ++recipe) {
        SCOPED_TRACE(recipe);
        const std::vector<int>& smells = recipes[recipe];
        // The exact smells in order return the recipe's index. When the check reports this recipe
        // as made, the same flask returns kNoRecipe.
        EXPECT_EQ(Zuvo::MatchRecipe(recipes, Poured(smells), kNoneMade), recipe);
        EXPECT_EQ(Zuvo::MatchRecipe(recipes, Poured(smells), [recipe](int made) { return made == recipe; }), kNoRecipe)
            << "a made recipe never matches again";

        // The first two smells swapped, the whole list reversed, the last smell dropped, or the
        // first smell repeated at the end must all match nothing.
        std::vector<int> swapped = smells;
        std::swap(swapped[0], swapped[1]);
        EXPECT_EQ(Zuvo::MatchRecipe(recipes, Poured(swapped), kNoneMade), kNoRecipe);
        std::vector<int> reversed(smells.rbegin(), smells.rend());
        EXPECT_EQ(Zuvo::MatchRecipe(recipes, Poured(reversed), kNoneMade), kNoRecipe);
        const std::vector<int> shorter(smells.begin(), smells.end() - 1);
        EXPECT_EQ(Zuvo::MatchRecipe(recipes, Poured(shorter), kNoneMade), kNoRecipe);
        std::vector<int> longer = smells;
        longer.push_back(smells.front());
        EXPECT_EQ(Zuvo::MatchRecipe(recipes, Poured(longer), kNoneMade), kNoRecipe);
    }
}

TEST(TolvarenRecipesTest, TheCorrosionPotionTakesExactlyFourSmellsAndTheOthersFive)
{
    const std::vector<std::vector<int>> recipes = Recipes();
    for (int recipe = 0; recipe < Zuvo::kRecipeCount; ++recipe)
        EXPECT_EQ(recipes[recipe].size(), recipe == 2 ? 4u : 5u) << recipe;
    EXPECT_EQ(Zuvo::MatchRecipe(recipes, Poured({8, 3, 1, 19}), kNoneMade), 2);
    // A fifth smell after recipe 2's four spoils the match, so extra components are never ignored.
    EXPECT_EQ(Zuvo::MatchRecipe(recipes, Poured({8, 3, 1, 19, 4}), kNoneMade), kNoRecipe);
    EXPECT_EQ(Zuvo::MatchRecipe(recipes, Poured({}), kNoneMade), kNoRecipe) << "an empty flask makes nothing";
}

TEST(TolvarenRecipesTest, TheFilledCountStopsAtTheFirstEmptyPlace)
{
    // Counting stops at the first kNoFluid. {1, none, 3, 4, 5, 6} counts 1, although four places
    // after the gap are filled.
    EXPECT_EQ(Zuvo::FilledSlotCount(Poured({})), 0);
    EXPECT_EQ(Zuvo::FilledSlotCount(Poured({3, 4})), 2);
    EXPECT_EQ(Zuvo::FilledSlotCount(FlaskSlots{1, kNoFluid, 3, 4, 5, 6}), 1);
    EXPECT_EQ(Zuvo::FilledSlotCount(FlaskSlots{1, 2, 3, 4, 5, 6}), 6);
}

} // namespace
