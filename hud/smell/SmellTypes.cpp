/*
 * Derives the save-slot and text keys for smells and recipes and reads the smell flags from the
 * profile's global values. Bottle names are numbered per chapter: in the main slot smell 0 names
 * bottle 1, and in slot 1, the bonus chapter, smell 0 names bottle 21. Recipe 0 names text 31.
 */
#include "hud/smell/SmellTypes.h"

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "resources/Profile.h"

namespace Zuvo {
namespace {

constexpr int kBonusChapterSlot = 1;
constexpr int kMainBottleNumberOffset = 1;
constexpr int kBonusBottleNumberOffset = 21;
constexpr int kRecipeNumberOffset = 31;

constexpr Color kSmellColours[kSmellTypeCount] = {
    {131, 131, 140, 255}, {178, 112, 35, 255}, {111, 119, 146, 255}, {198, 100, 48, 255}, {97, 91, 46, 255},
    {139, 80, 41, 255},   {107, 50, 132, 255}, {51, 41, 34, 255},    {186, 118, 67, 255}, {91, 100, 45, 255},
    {122, 112, 24, 255},  {197, 79, 82, 255},  {177, 106, 67, 255},  {167, 154, 85, 255}, {132, 40, 30, 255},
    {162, 101, 112, 255}, {52, 40, 33, 255},   {96, 120, 36, 255},   {115, 66, 34, 255},  {126, 38, 63, 255},
};

} // namespace

std::u16string SmellCaughtKey(int smellId)
{
    return StrFormatW(u"ENABLED_SMELL_TYPE_ID_%d", smellId);
}

std::u16string RecipeFoundKey(int recipe)
{
    return StrFormatW(u"TOLVAREN_BOX_RECEIPT_%d", recipe);
}

bool IsSmellTypeEnabled(int smellId)
{
    return GetGlobalBool(SmellCaughtKey(smellId), false);
}

bool IsSmellCatcherEnabled()
{
    // The catcher counts as available when the key has never been written, unlike the box, whose
    // flag the catcher reads with a false default.
    return GetGlobalBool(kSmellCatcherEnabledKey, true);
}

void ClearNewSmellEvent()
{
    SetGlobalBool(kNewSmellEventKey, false);
}

void GetSmellColor(int smellId, Color& colour)
{
    // Any id outside 0 to kSmellTypeCount - 1 leaves the caller's colour unchanged.
    if (smellId >= 0 && smellId < kSmellTypeCount)
        colour = kSmellColours[smellId];
}

bool IsBonusChapterSlot()
{
    return Profile::GetInstance()->GetCurrentSlot() == kBonusChapterSlot;
}

std::u16string SmellBottleNameKey(int smellId)
{
    const int offset = IsBonusChapterSlot() ? kBonusBottleNumberOffset : kMainBottleNumberOffset;
    return StrFormatW(u"BB_TOLVAREN_BOX_BOTTLE_NAME_%d", smellId + offset);
}

std::u16string RecipeNameKey(int recipe)
{
    return StrFormatW(u"BB_TOLVAREN_BOX_TEXT_BOX_%d", recipe + kRecipeNumberOffset);
}

} // namespace Zuvo
