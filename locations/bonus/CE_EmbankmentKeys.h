#pragma once
// The embankment's profile keys and smells, shared by the embankment's sources. Scene keys are stored
// under "CE-Embankment_" and the key; every flag below starts false and, once set, stays set.

#include "locations/chapter1/LocationSmell.h"

namespace Zuvo::embankment {

// The first-visit video has started (it is marked at once, so that leaving during it does not
// bring it back).
inline constexpr char16_t kFirstMovieStarted[] = u"IS_FIRST_MOVIE_PLAIED";

// The nun: her first talk, then the medicine symbol taken from her hand.
inline constexpr char16_t kNunFirstTalk[] = u"IS_NUN_FIRST_TALK_PLAED";
inline constexpr char16_t kMedicineSymbolTaken[] = u"IS_MEDSYMBOL_TAKEN";

// The mint press: its two parts, the wheel pushed down (the token is made) and the token taken.
inline constexpr char16_t kGoldNuggetAdded[] = u"IS_GOLD_NUGGET_ADDED";
inline constexpr char16_t kControlWheelAdded[] = u"IS_CONTROL_WHEEL_ADDED";
inline constexpr char16_t kWheelPushed[] = u"IS_WHEEL_CLICKED";
inline constexpr char16_t kTokenTaken[] = u"IS_TOKEN_TAKEN";

// The tent entrance, cut open with the scalpel.
inline constexpr char16_t kTentCut[] = u"IS_SCALPEL_ADDED";

// The fruit basket: one flag per fruit, then the basket taken.
struct Fruit {
    const char16_t* item;
    const char16_t* key;
    int objective;
    const char* scenePatch;
    const char* closeUpSprite;
};
inline constexpr Fruit kFruits[] = {
    {u"CE-PINEAPPLE", u"IS_PINEAPPLE_ADDED", 490, "CE-Embankment_pineapple-patch_f",
     "CE-Embankment-BasketCU_pineapple_f"},
    {u"CE-LEMON", u"IS_LEMON_ADDED", 491, "CE-Embankment_lemon-patch_f", "CE-Embankment-BasketCU_lemon_f"},
    {u"CE-ORANGE", u"IS_ORANGE_ADDED", 492, "CE-Embankment_orange-patch_f", "CE-Embankment-BasketCU_orange_f"},
    {u"CE-GRAPES", u"IS_GRAPES_ADDED", 493, "CE-Embankment_grapes-patch_f", "CE-Embankment-BasketCU_grapes_f"},
    {u"CE-BANANA", u"IS_BANANA_ADDED", 494, "CE-Embankment_banana-patch_f", "CE-Embankment-BasketCU_banana_f"},
};
inline constexpr char16_t kBasketTaken[] = u"IS_BASKET_TAKEN";

// The niche: its sliding doors opened with the dilator, then the wrench behind them taken.
inline constexpr char16_t kNicheOpened[] = u"IS_DILATOR_ADDED";
inline constexpr char16_t kWrenchTaken[] = u"IS_WRENCH_TAKEN";

// The street lamp: the medal taken down with the lamplighter's hook.
inline constexpr char16_t kMedalTaken[] = u"IS_HOOK_ADDED";

// The barrel: the walking stick set in it, then the barrel knocked into the water.
inline constexpr char16_t kStickAdded[] = u"IS_STICK_ADDED";
inline constexpr char16_t kBarrelKnocked[] = u"IS_SLEDGEHAMMER_ADDED";

// The water: smell 9 caught over it (which opens its close-up), purified with the elixir, and the
// statue lifted out with the net.
inline constexpr char16_t kDirtySmellTaken[] = u"IS_DIRTY_SMELL_TAKEN";
inline constexpr char16_t kWaterPurified[] = u"IS_ELIXIR_ADDED";
inline constexpr char16_t kStatueLifted[] = u"IS_LIFT_NET_ADDED";

// Hint objectives without a flag table of their own.
inline constexpr int kMedicineSymbolObjective = 484;
inline constexpr int kGoldNuggetObjective = 485;
inline constexpr int kControlWheelObjective = 486;
inline constexpr int kWheelObjective = 487;
inline constexpr int kTokenObjective = 488;
inline constexpr int kTentObjective = 489;
inline constexpr int kBasketObjective = 495;
inline constexpr int kNicheObjective = 496;
inline constexpr int kWrenchObjective = 497;
inline constexpr int kMedalObjective = 498;
inline constexpr int kStickObjective = 499;
inline constexpr int kBarrelObjective = 500;
inline constexpr int kElixirObjective = 501;
inline constexpr int kStatueObjective = 502;

// The town's ambient loop.
inline constexpr char16_t kAmbient[] = u"Res/Sounds/Music/ambients/sick_town_amb.ogg";

// Smell 9 over the dirty water, and smell 2 over the clean water once the elixir has been poured.
inline constexpr LocationSmell kDirtyWaterSmell{9, "CATHCER_DIRTY_WATER_SMELL", "DirtyFog_PARTICLE",
                                                "Smeels/CE_DirtyWater_fly", 4.5f, 483};
inline constexpr LocationSmell kCleanWaterSmell{2, "CATHCER_CLEAN_WATER_SMELL", "Clean_water_PARTICLE",
                                                "Smeels/CE_CleanWater_fly", 4.5f, 503};

} // namespace Zuvo::embankment
