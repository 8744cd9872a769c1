/*
 * Holds the hidden-object scene table as a function-local static, built on the first call and kept
 * for the life of the program, so pointers handed out by the lookup stay valid. A scene factory
 * looks up its key, and AssignHiddenObjectLists picks the list for the current pass from the
 * global pass counter. It then hands the scene the expanded ids as its required list and, in a
 * second pass, as its hide list. Ids turns a list into full object ids, with the reward first and
 * unprefixed, then each part joined to the list's prefix.
 */
#include "hiddenobject/HiddenObjectLists.h"

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "hiddenobject/HidenSceneBase.h"

#include <algorithm>

namespace Zuvo {
namespace {

// Joined to the widened class name, for example "CH1_BeggarQuarterHO" gives
// u"CH1_BeggarQuarterHO_Iteration".
constexpr char16_t kPassCounterSuffix[] = u"_Iteration";
// The value assumed when the counter was never set; only the value 2 selects the second list.
constexpr int kFirstPass = 1;
constexpr int kSecondPass = 2;

} // namespace

// Keeps table order, so the reward is always at index 0. Complete in the scene base takes the
// first required id as the item to show. For the cargo hold list the result is
// "inv_CH1-GREEN-JEWEL_o", then "CH1-CargoHold-HO_knuckles_o" and so on: 12 ids for 11 parts.
std::vector<std::string> HiddenObjectList::Ids() const
{
    // The reward is taken as written, without the prefix.
    std::vector<std::string> ids{reward};
    for (const char* part : parts)
        ids.push_back(std::string(prefix) + part);
    return ids;
}

const std::vector<HiddenObjectSceneLists>& GetHiddenObjectSceneLists()
{
    // Each entry holds its key, its class name, its back scene and one or two passes. Parts whose
    // suffix is a digit string rather than "o" are treated by the scene as groups: it lists every
    // described object of that suffix in one row. The prefix of a pass is joined as written, so it
    // need not repeat the key.
    static const std::vector<HiddenObjectSceneLists> lists{
        {"CH1-BeggarQuarter-HOdouble",
         "CH1_BeggarQuarterHO",
         "CH1-BeggarQuarter",
         {{"inv_CH1-SEALING-WAX_o",
           "CH1-BeggarQuarter-HOdouble_",
           {"coin-ho1_o", "flower-ho1_o", "lamp-ho1_o", "sword-ho1_o", "pincers-ho1_o", "cone-ho1_o", "lizard-ho1_o",
            "duck-ho1_o", "bobbers-ho1_o", "boll-ho1_o", "6-digits-ho1_2"}},
          {"inv_CH1-CADUCEUS_o",
           "CH1-BeggarQuarter-HOdouble_",
           {"jester-ho2_o", "carrots-ho2_o", "hat-ho2_o", "dice-ho2_o", "spoon-ho2_o", "bell-ho2_o", "chaplet-ho2_o",
            "star-ho2_o", "cameo-ho2_o", "frog-ho2_o", "leaf-top-ho2_1"}}}},
        {"CH1-CraftQuarter-VanHO-New",
         "CH1_CraftQuarter_NewHO",
         "CH1-CraftQuarterNew",
         {{"inv_CH1-CARNIVAL-MASK_o",
           "CH1-CraftQuarter-VanHO_",
           {"fan-ho1_o", "clown-ho1_o", "rat-ho1_o", "blue-bottle-ho1_o", "tarot-death-ho1_1", "cookies-ho1_o",
            "star-ho1_o", "binocular-ho1_o", "tambourine-ho1_o", "horseshoe-ho1_o", "scissors-ho1_o"}},
          {"inv_CH1-RIBBON_o",
           "CH1-CraftQuarter-VanHO_",
           {"butterfly-in-basket-ho2_2", "spyglass-ho2_o", "dog-ho2_o", "candle-ho2_o", "belt-ho2_o", "eye-ho2_o",
            "lily-ho2_o", "safepin-ho2_o", "beetle-ho2_o", "rose-ho2_o", "comb-ho2_o"}}}},
        {"CH1-CargoHold-HO",
         "CH1_CargoHoldHO",
         "CH1-CargoHold",
         {{"inv_CH1-GREEN-JEWEL_o",
           "CH1-CargoHold-HO_",
           {"knuckles_o", "axe_o", "horn_o", "acorn_o", "block_o", "flask_o", "helmet_o", "fork_o", "rabbit_o", "hand_o",
            "tube_o"}}}},
        {"CH2-TolvarenWorkshop-BowlHO",
         "CH2_TolvarenWorkshop_BowlHO",
         "CH2-TolvarenWorkshop",
         {{"inv_CH1-EMPTY-BOWL_o",
           "CH2-TolvarenWorkshop-BowlHO_",
           {"eye_o", "glass-juice_o", "pin-01_1", "fly_o", "mousetrap_o", "mushrooms_o", "rabbit_o", "ball_o",
            "scroll_o", "scissors_o", "dust_o"}}}},
        {"CH2-CeremonyHall-ThronePlaceHO",
         "CH2_CeremonyHallThronePlace_HO",
         "CH2-CeremonyHall",
         {{"inv_CH2-HEADSTATUE_o",
           "CH2-CeremonyHall-ThronePlaceHO_",
           {"coins_o", "vine_o", "heart_o", "ashpan_o", "ring_o", "bow_o", "key_o", "bracelet_o", "sword_o",
            "scorpion_o", "pot_o"}}}},
        {"CH2-NotreDammeSquare-SolventHO",
         "CH2_NotreDammeSquareHO",
         "CH2-NotreDammeSquare",
         {{"inv_CH2-SPATULA_o",
           "CH2-NotreDammeSquare-SolventHO_",
           {"bang_o", "ship-01_1_o", "ship-02_1_o", "ship-03_1_o", "bird_o", "shell_o", "grapes_o", "bug_o", "pin_o",
            "bat_o", "rabbit_o", "fish_o", "jevel_o"}}}},
        {"CH2-BasementHO",
         "CH2_BasementHO",
         "CH2-Basement",
         {{"inv_CH2-SAW_o",
           "CH3-BasementHO_",
           {"fish_o", "busi1_1", "bug1_2", "glasses_o", "spoon_o", "scroll_o", "iris_o", "pin_o", "magnifire_o",
            "root_o", "key_o"}}}},
        {"CH3-Cliff-RuinHO",
         "Chapter3_Cliff_RuinHO",
         "CH3-Cliff",
         {{"inv_CH3-ARROW-PIECE_o",
           "CH3-Cliff-RuinHO_",
           {"star_o", "sunflower_o", "necklace_o", "bow_o", "pine-cone_o", "citrus_o", "apple_o", "gold_o", "spear_o",
            "label-1_2", "idol-1_1"}}}},
        {"CH3-LivingQuarter-StoreHO",
         "CH3_LivingQuarterStore_HO",
         "CH3-LivingQuarter",
         {{"inv_CH3-SLEDGEHAMMER_o",
           "CH3-LivingQuarter-StoreHO_",
           {"scroll_o", "tool_o", "pointes_o", "key_o", "compass_o", "stamp_o", "mask_o", "flower_o", "cup_o", "ring_o",
            "mirror_o"}}}},
        {"CH3-GirlsHouse-HO",
         "CH3_GirlsHouse_HO",
         "CH3-GirlsHouse",
         {{"inv_CH3-MACHETE_o",
           "CH3-GirlsHouse-HO_",
           {"dragon_o", "roll_o", "frog-4_1", "book-3_2", "triangle_o", "wings_o", "glove_o", "lily_o", "axe_o", "pen_o",
            "rhino_o"}}}},
        {"CH3-Stable-CapHO",
         "CH3_Stable_CapHO",
         "CH3-Stable",
         {{"inv_CH3-COVER_o",
           "CH3-Stable-CapHO_",
           {"egg_o", "horseshoe-4_1", "catch_o", "comb_o", "leaflet_o", "corkscrew_o", "sugar_o", "knife_o",
            "gadfly_o", "flask_o", "bowl_o"}}}},
        {"CH3-IslandHO",
         "CH3_IslandHO",
         "CH3-Island",
         {{"inv_CH3-COMPASS-IMAGE_o",
           "CH3-IslandHO_",
           {"shuse_o", "binokle_o", "baterfly1_o", "baterfly2_o", "carrot_o", "bow_o", "scissorsi_o", "bump_o",
            "pipe_o", "rose_o", "hook_o"}}}},
        {"CH3-LairTolvaren-HO",
         "CH3_LairTolvaren_HO",
         "CH3-LairTolvaren",
         {{"inv_CH3-MAGNET_o",
           "CH3-LairTolvarenHO_",
           {"heart_o", "ulitka_o", "svistok_o", "pulka_o", "liliya_o", "father_o", "moon-1_1", "knife_o", "cat_o",
            "karta_o", "butterfly_o"}}}},
        {"CE-Memorial-NewtonHO",
         "CE_Memorial_NewtonHO",
         "CE-Memorial",
         {{"inv_CE-PIECE-ROOF-KEY_o",
           "CE-Memorial-NewtonHO_",
           {"mantis_o", "hedgehog_o", "apple-02_1", "lizard_o", "snail_o", "dragonfly-02_3", "vase_o", "mouse_o",
            "butterfly-02_2", "watering-can_o", "eggs_o"}}}},
        {"CE-MedicalTent-TentHO",
         "CE_MedicalTent_TentHO",
         "CE-MedicalTent",
         {{"inv_CE-DILATOR_o",
           "MedicalTent-HO_",
           {"bitbrace_o", "horseshoe_o", "shell_o", "lemon_o", "heron_o", "garlic_o", "mechanism-scarifier_o",
            "caduceus_o", "carrots_o", "lens_o", "respirator_o"}}}},
        {"CE-Memorial-MemorialHO",
         "CE_Memorial_MemorialHO",
         "CE-Memorial",
         {{"inv_CE-CROWN_o",
           "CE-Memorial-MemorialHO_",
           {"turtle-02_1", "frog-02_2", "shell-02_3", "halberd_o", "grape_o", "binoculars_o", "coins_o", "lizzard_o",
            "diadem_o", "kerosene-lamp_o", "marten_o"}}}},
        {"CE-DeckShip-HO",
         "CE_DeckShipHO",
         "CE-DeckShip",
         {{"inv_CE-LIFT-NET_o",
           "CE-DeckShip-HO_",
           {"weed_o", "turtle_o", "spider_o", "dragonfly_o", "scissors_o", "candle_o", "octopus_o", "rose_o", "onion_o",
            "peeled-nut_o", "slingshot_o"}}}},
        {"CE-NewtonTomb-FlintHO",
         "CE_NewtonTomb_FlintHO",
         "CE-NewtonTomb",
         {{"inv_CE-FLINT_o",
           "CE-NewtonTomb-FlintHO_",
           {"chess-queen_o", "book_o", "bug_o", "gavel_o", "owl_o", "signet_o", "flower_o", "crystal_o", "mask_o",
            "stone-flower_o", "symbol-01_1"}}}},
    };
    return lists;
}

// Linear, exact and case-sensitive comparison of each entry's key, where the first match wins.
const HiddenObjectSceneLists* FindHiddenObjectSceneLists(const std::string& key)
{
    const auto& all = GetHiddenObjectSceneLists();
    const auto found = std::find_if(all.begin(), all.end(), [&](const auto& entry) { return key == entry.key; });
    // The pointer points into the static vector, so it never dangles.
    return found == all.end() ? nullptr : &*found;
}

std::u16string PassCounterKey(const std::string& className)
{
    // The narrow class name is widened before the suffix is joined, because the global int keys
    // are UTF-16.
    return WidenString(className) + kPassCounterSuffix;
}

bool IsSecondPass(const HiddenObjectSceneLists& lists)
{
    // A scene with one list never counts as a second pass, whatever its counter holds, so
    // passes[1] is only read where it exists.
    return lists.passes.size() > 1 && GetGlobalInt(PassCounterKey(lists.className), kFirstPass) == kSecondPass;
}

// Must run before the scene loads, because OnSceneLoaded applies the hide list and draws from the
// required list.
void AssignHiddenObjectLists(HidenSceneBase& scene, const HiddenObjectSceneLists& lists)
{
    if (IsSecondPass(lists)) {
        // Second pass: the second list is required, and the first list's ids are hidden at load.
        scene.SetRequiredList(lists.passes[1].Ids());
        scene.SetHideList(lists.passes[0].Ids());
    } else {
        scene.SetRequiredList(lists.passes[0].Ids());
        // The first pass clears any hide list left from an earlier assignment.
        scene.SetHideList({});
    }
}

} // namespace Zuvo
