#pragma once
// The twenty smells that the catcher collects for the perfume-mixing device, as the current save
// slot records them: which are caught, whether the catcher is available, the colour of each smell's
// bottle and the names of bottles and recipe pages in the string table.

#include "gfx/Color.h"

#include <string>

namespace Zuvo {

constexpr int kSmellTypeCount = 20;

// The smell has been caught in the current save slot.
bool IsSmellTypeEnabled(int smellId);
// The catcher half of the device is available (true unless the bonus chapter has withdrawn it).
bool IsSmellCatcherEnabled();
// The mixing device has shown the newest smell.
void ClearNewSmellEvent();
// The bottle colour of the smell; an id outside 0 to 19 leaves the colour as it was.
void GetSmellColor(int smellId, Color& colour);
// The current save slot is the one the bonus chapter is played in.
bool IsBonusChapterSlot();

// The string-table key of a smell's bottle name: the bonus chapter has bottles of its own.
std::u16string SmellBottleNameKey(int smellId);
// The string-table key of a recipe page's name.
std::u16string RecipeNameKey(int recipe);

// Profile keys of the catcher, global keys of the current save slot.
std::u16string SmellCaughtKey(int smellId);
std::u16string RecipeFoundKey(int recipe);
inline constexpr char16_t kNewSmellEventKey[] = u"IsEventNewSmellAdded";
inline constexpr char16_t kTolvarenBoxEnabledKey[] = u"IsEnabledTolvarenBox";
inline constexpr char16_t kSmellCatcherEnabledKey[] = u"IsEnabledSmellCatcher_pb";
inline constexpr char16_t kBonusResetDoneKey[] = u"Is_Ce_Disabled_SmellCatcher";
inline constexpr char16_t kBoxTutorialOfferedKey[] = u"IS_SHOW_ONE_TUTORIAL_NEED";
inline constexpr char16_t kDeviceBackSceneKey[] = u"ON_TOLVAREN_BOX_BACK_TELEPORT_SCENE_NAME";

} // namespace Zuvo
