#pragma once
// The mixing device's book of recipes: the ten perfumes and elixirs with the smells poured for each
// in order, what each gives, and the judge that tells which recipe a flask's contents make. Also the
// colour each smell turns a flask that already holds something.

#include "gfx/Color.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace Zuvo {

inline constexpr int kRecipeCount = 10;
inline constexpr int kFlaskSlotCount = 6;
// An empty flask slot.
inline constexpr int kNoFluid = -1;
// The judge's answer when no recipe matches.
inline constexpr int kNoRecipe = -1;
// The potion that drives the rats away, chapter 3's first step; its recipe is found at chapter 2's end.
inline constexpr int kAntiRatsPotionRecipe = 4;

using FlaskSlots = std::array<int, kFlaskSlotCount>;

struct RecipeInfo {
    std::vector<int> ingredients;
    // The inventory item the recipe gives.
    const char16_t* item;
    // The recipe's picture in the device.
    const char* image;
    int hintObjective;
    // The achievement awarded for it, or -1.
    int achievement;
};

// The recipes in index order.
const std::array<RecipeInfo, kRecipeCount>& RecipeTable();

// The numbers n of the text objects "TEXT_n_f" on a recipe's page in the book, in the order the book
// collects them.
const std::vector<int>& RecipePageLines(int recipe);

// The number of filled slots: the position of the first empty one, else all of them.
int FilledSlotCount(const FlaskSlots& slots);

// The first recipe, in index order, whose ingredients are exactly the filled slots in their order
// and that is not made yet; kNoRecipe when none.
int MatchRecipe(const std::vector<std::vector<int>>& recipes, const FlaskSlots& slots,
                const std::function<bool(int recipe)>& isMade);

// The colour a flask that already holds something turns to when the smell is added.
Color MixColourOf(int smellId);

} // namespace Zuvo
