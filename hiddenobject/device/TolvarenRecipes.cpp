/*
 * Holds the ten recipes' data in function-local static tables, plus pure helpers that read a
 * flask. A flask fills from the front, so FilledSlotCount gives the length of the filled run of
 * slots. MatchRecipe compares that run, in order, with each candidate ingredient list and uses a
 * caller callback to skip recipes already made. MixColourOf maps a smell id to one of four
 * colours.
 */
#include "hiddenobject/device/TolvarenRecipes.h"

#include <algorithm>

namespace Zuvo {

// The table is built on the first call and returned by reference, so callers can keep the
// reference.
const std::array<RecipeInfo, kRecipeCount>& RecipeTable()
{
    // Each row holds the smell ids in pour order, the item text key, the image id, the hint
    // objective and the achievement. Only rows 0 and 6 award one (10 and 11). Row 2 has four
    // ingredients; the rest have five.
    static const std::array<RecipeInfo, kRecipeCount> table{{
        {{4, 16, 14, 15, 0}, u"CH1-PERFUME", "TOLVAREN-BOX_recept-morning-dew_f", 139, 10},
        {{3, 6, 7, 16, 14}, u"CH1-SOLVENT-ELIXIR", "TOLVAREN-BOX_recept-solvent-elixir_f", 140, -1},
        {{8, 3, 1, 19}, u"CH2-CORROSION-POTION", "TOLVAREN-BOX_recept-corrosion-potion_f", 141, -1},
        {{4, 5, 6, 8, 3}, u"CH2-PIPE-CLEANER", "TOLVAREN-BOX_recept-pipe-cleaner_f", 142, -1},
        {{7, 5, 16, 14, 18}, u"CH3-ANTIRATS-POTION", "TOLVAREN-BOX_recept-anti-rats-potion_f", 143, -1},
        {{17, 12, 10, 1, 4}, u"CH3-FIRE-POTION", "TOLVAREN-BOX_recept-elixir-of-fire_f", 144, -1},
        {{13, 2, 9, 15, 11}, u"CH2-SMELL-VANITY", "TOLVAREN-BOX_recept-aroma-of-vanity_f", 145, 11},
        {{7, 5, 4, 9, 3}, u"CE-HEALING-ELIXIR", "TOLVAREN-BOX_ce-recept-curing-elixir_f", 146, -1},
        {{0, 1, 3, 4, 7}, u"CE-ELIXIR-OF-PURIFICATION", "TOLVAREN-BOX_ce-recept-elixir-of-purification_f", 147, -1},
        {{2, 6, 8, 0, 7}, u"CE-TOMB-OPENNING-ELIXIR", "TOLVAREN-BOX_ce-recept-elixir-of-tomb-opening_f", 148, -1},
    }};
    return table;
}

// The recipe must be in 0..kRecipeCount-1, because std::array's operator[] does not check the
// range.
const std::vector<int>& RecipePageLines(int recipe)
{
    static const std::array<std::vector<int>, kRecipeCount> lines{{
        {1, 2, 3, 4, 5, 6},
        {32, 33, 34, 35, 36, 37},
        {7, 8, 9, 10, 11},
        {12, 13, 14, 15, 38, 16},
        {17, 18, 19, 20, 21, 50},
        {22, 41, 23, 24, 25, 26},
        {27, 40, 28, 29, 30, 39},
        {90, 51, 52, 53, 54, 55},
        {56, 57, 58, 59, 60, 61},
        {62, 63, 64, 65, 66, 67},
    }};
    return lines[recipe];
}

int FilledSlotCount(const FlaskSlots& slots)
{
    // {4,16,14,15,-1,-1} gives 4, a full flask gives 6 and an empty first slot gives 0. A filled
    // slot after the first empty one is not counted.
    return static_cast<int>(std::find(slots.begin(), slots.end(), kNoFluid) - slots.begin());
}

// The candidate lists come from the caller; their indexes are what isMade receives and what is
// returned.
int MatchRecipe(const std::vector<std::vector<int>>& recipes, const FlaskSlots& slots,
                const std::function<bool(int recipe)>& isMade)
{
    const int filled = FilledSlotCount(slots);
    for (size_t recipe = 0; recipe < recipes.size(); ++recipe) {
        const std::vector<int>& ingredients = recipes[recipe];
        // This length check keeps std::equal within the ingredient list's length, so it reads only
        // filled slots, and it rejects flasks with extra pours. With {4,16,14,15,0,-1}, filled is
        // 5, so only five-ingredient lists are compared.
        if (static_cast<int>(ingredients.size()) != filled)
            continue;
        // A matching recipe that is already made does not end the search; a later list with the
        // same ingredients can still match.
        if (std::equal(ingredients.begin(), ingredients.end(), slots.begin()) && !isMade(static_cast<int>(recipe)))
            return static_cast<int>(recipe);
    }
    // This is also the result for an empty candidate list. An empty ingredient list would match an
    // empty flask.
    return kNoRecipe;
}

Color MixColourOf(int smellId)
{
    // Smell ids 6, 11, 14, 15, 19 and any id not listed get the default colour.
    switch (smellId) {
    case 0:
    case 2:
    case 7:
    case 16:
        return {232, 57, 189, 255};
    case 1:
    case 3:
    case 5:
    case 8:
    case 12:
    case 18:
        return {125, 150, 8, 255};
    case 4:
    case 9:
    case 10:
    case 13:
    case 17:
        return {208, 11, 201, 255};
    default:
        return {208, 118, 11, 255};
    }
}

} // namespace Zuvo
