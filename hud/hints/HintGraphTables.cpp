/*
 * Holds the story's scene graph as three constant tables and writes them into the profile:
 * BuildHintGraphTransitions stores every click point and cursor, and BuildHintGraphEdges opens the
 * base edges. The same tables feed the fallback registry, whose sorted scene keys become
 * FindHintPath's nodes and set its candidate order, so they decide which of two equally short ways
 * wins. A registry handed over through SetHintSceneRegistry replaces the fallback for every later
 * lookup.
 */
#include "hud/hints/HintGraph.h"
#include "hud/hints/HintSceneRegistry.h"

#include "app/TextTools.h"

#include <algorithm>
#include <vector>

namespace Zuvo {
namespace {

// A directed pair of scene keys; the two-way table opens each pair in both directions.
struct ScenePair {
    const char16_t* from;
    const char16_t* to;
};

// The click point in the from scene and the cursor shown there; the cursors in kTransitions lie in
// 1 to 9 without 5, the directions HintArrow animates. wayBack also stores the return from to, at
// the bottom centre with cursor 2.
struct Transition {
    const char16_t* from;
    const char16_t* to;
    float x;
    float y;
    int cursor;
    bool wayBack;
};

// The forward ways between locations are not base edges: the scenes and their exit zones open
// them as the story unlocks them.
// Two-way pairs, then one-way edges, opened in this order.
constexpr ScenePair kTwoWayEdges[] = {
    {u"CH1-StreetNew", u"CH1-Street-HurdyGyrdyMG"},
    {u"CH1-ValerieHouseNew", u"Ch1-Valeri-house-mg"},
    {u"CH1-FairSquareNew", u"CH1-CraftQuarterNew"},
    {u"CH1-CraftQuarterNew", u"CH1-CraftQuarter2-New"},
    {u"CH1-CraftQuarterNew", u"CH1-CraftQuarter-TolvarenHouseMG"},
    {u"CH1-BeggarQuarter", u"CH1-Port"},
    {u"CH1-Port", u"CH1-Port-BoxMG"},
    {u"CH1-Ship", u"CH1-Ship-SuspendedWeightMG"},
    {u"CH1-NobleQuarter", u"CH1-NobleQuarter-VersailleEntranceMG"},
    {u"CH1-NobleQuarter", u"CH1-NobleQuarter-AntoinetteHouseMG"},
    {u"CH2-NotreDammeSquare", u"CH2-NotreDameCathedral"},
    {u"CH2-NotreDameCathedral", u"CH2-NotreDameCathedral-OrganMG"},
    {u"CH2-PalaceHall", u"CH2-CeremonyHall"},
    {u"CH2-Library", u"CH2-Library-BookMG"},
    {u"CH2-CeremonyHall", u"CH2-CeremonyHall-KingsMG"},
    {u"CH2-Wardrobe", u"CH2-Wardrobe-CostumesMG"},
    {u"CH3-Tannery", u"CH3-Tannery-SaddleMG_Temp"},
    {u"CH3-Hippodrome", u"CH3-Hippodrome-StableMG"},
    {u"CH3-ArdenneForest", u"CH3-Cliff"},
    {u"CH3-Cliff", u"CH3-Cliff-AltarMG2"},
    {u"CH3-Grass", u"CH3-LivingQuarter"},
    {u"CH3-LairTolvaren", u"CH3-LairTolvaren-MG"},
    {u"CE-MedicalTent", u"CE-MedicalTent-MedicalDummyMG"},
    {u"CE-AbbeyStreet", u"CE-Memorial"},
};
// Each pair opens only from its first scene to its second. For example, CH1-ValerieRoomNew to
// CH1-ValerieHouseNew is open from the start, while the way in, CH1-ValerieHouseNew to
// CH1-ValerieRoomNew, has a transition but no base edge. With only the base edges, a search from
// CH1-StreetNew reaches nothing but CH1-Street-HurdyGyrdyMG.
constexpr ScenePair kOneWayEdges[] = {
    {u"CH1-ValerieHouseNew", u"CH1-StreetNew"},
    {u"CH1-FairSquareNew", u"CH1-StreetNew"},
    {u"CH1-ValerieRoomNew", u"CH1-ValerieHouseNew"},
    {u"CH1-BeggarQuarter", u"CH1-FairSquareNew"},
    {u"CH1-JacomoWorkshop", u"CH1-Port"},
    {u"CH1-Ship", u"CH1-Port"},
    {u"CH1-CaptainRoom", u"CH1-Ship"},
    {u"CH1-CargoHold", u"CH1-Ship"},
    {u"CH1-NobleQuarter", u"CH1-FairSquareNew"},
    {u"CH1-AntoinetteHouse", u"CH1-NobleQuarter"},
    {u"CH2-VersailleEntrance", u"CH1-NobleQuarter"},
    {u"CH2-NotreDammeSquare", u"CH1-BeggarQuarter"},
    {u"CH2-JaqueFroisWorkshop", u"CH1-BeggarQuarter"},
    {u"CH2-TolvarenWorkshop", u"CH1-CraftQuarterNew"},
    {u"CH3-Tannery", u"CH1-CraftQuarter2-New"},
    {u"CH3-Hippodrome", u"CH1-CraftQuarter2-New"},
    {u"CH2-Basement", u"CH2-TolvarenWorkshop"},
    {u"CH2-PalaceHall", u"CH2-VersailleEntrance"},
    {u"CH2-Library", u"CH2-PalaceHall"},
    {u"CH2-Wardrobe", u"CH2-CeremonyHall"},
    {u"CH3-Stable", u"CH3-Hippodrome"},
    {u"CH3-ArdenneForest-ChestMG", u"CH3-ArdenneForest"},
    {u"CH3-Lake", u"CH3-ArdenneForest"},
    {u"CH3-Caves", u"CH3-Cliff"},
    {u"CH3-Caves-LabyrinthMG", u"CH3-Caves"},
    {u"CH3-Grass", u"CH3-Caves"},
    {u"CH3-LairTolvaren", u"CH3-Grass"},
    {u"CH3-Island", u"CH3-Lake"},
    {u"CH3-GirlsHouse", u"CH3-Island"},
    {u"CH3-Island", u"CH3-Island-DoorMG"},
    {u"CE-Embankment", u"CE-EntranceLondon"},
    {u"CE-Pier", u"CE-Embankment"},
    {u"CE-MedicalTent", u"CE-Embankment"},
    {u"CE-AbbeyStreet", u"CE-Pier"},
    {u"CE-DeckShip", u"CE-Pier"},
    {u"CE-Pier-BoatMG", u"CE-Pier"},
    {u"CE-CaptainRoom", u"CE-DeckShip"},
    {u"CE-Abbey", u"CE-AbbeyStreet"},
    {u"CE-Memorial-NewtonMG", u"CE-Memorial"},
    {u"CE-NewtonTomb", u"CE-Abbey"},
    {u"CE-AbbeyRoof", u"CE-Abbey"},
};
// Written in table order, so a later entry overwrites an earlier one for the same pair, including
// a return written by wayBack. Pairs marked false in both directions keep their own points, as
// CH3-Island to CH3-GirlsHouse at (930.82, 232) and its return at (647.53, 312) do. One click
// point may serve two targets: CH1-ValerieHouseNew reaches both CH1-ValerieRoomNew and
// Ch1-Valeri-house-mg from (701.18, 319).
constexpr Transition kTransitions[] = {
    {u"CH1-StreetNew", u"CH1-ValerieHouseNew", 549.65f, 365.0f, 8, true},
    {u"CH1-StreetNew", u"CH1-Street-HurdyGyrdyMG", 1039.06f, 461.0f, 9, true},
    {u"CH1-StreetNew", u"CH1-FairSquareNew", 851.76f, 326.0f, 9, true},
    {u"CH1-ValerieHouseNew", u"CH1-ValerieRoomNew", 701.18f, 319.0f, 8, true},
    {u"CH1-ValerieHouseNew", u"Ch1-Valeri-house-mg", 701.18f, 319.0f, 8, true},
    {u"CH1-FairSquareNew", u"CH1-CraftQuarterNew", 722.82f, 347.0f, 8, true},
    {u"CH1-FairSquareNew", u"CH1-BeggarQuarter", 257.88f, 355.0f, 1, true},
    {u"CH1-CraftQuarterNew", u"CH1-CraftQuarter2-New", 480.94f, 229.0f, 8, true},
    {u"CH1-CraftQuarterNew", u"CH1-CraftQuarter-TolvarenHouseMG", 684.24f, 239.0f, 7, true},
    {u"CH1-BeggarQuarter", u"CH1-Port", 231.53f, 388.0f, 1, true},
    {u"CH1-Port", u"CH1-JacomoWorkshop", 998.59f, 126.0f, 9, true},
    {u"CH1-Port", u"CH1-Ship", 318.12f, 267.0f, 8, true},
    {u"CH1-Port", u"CH1-Port-BoxMG", 1029.65f, 529.0f, 4, true},
    {u"CH1-Ship", u"CH1-CaptainRoom", 928.94f, 346.0f, 8, true},
    {u"CH1-Ship", u"CH1-Ship-SuspendedWeightMG", 654.12f, 360.0f, 8, true},
    {u"CH1-Ship", u"CH1-CargoHold", 493.18f, 494.0f, 2, true},
    {u"CH1-FairSquareNew", u"CH1-NobleQuarter", 1097.41f, 385.0f, 4, true},
    {u"CH1-NobleQuarter", u"CH1-NobleQuarter-VersailleEntranceMG", 349.18f, 395.0f, 8, true},
    {u"CH1-NobleQuarter", u"CH1-NobleQuarter-AntoinetteHouseMG", 947.76f, 354.0f, 8, true},
    {u"CH1-NobleQuarter", u"CH1-AntoinetteHouse", 974.12f, 376.0f, 4, true},
    {u"CH1-NobleQuarter", u"CH2-VersailleEntrance", 291.76f, 369.0f, 7, true},
    {u"CH1-BeggarQuarter", u"CH2-NotreDammeSquare", 829.18f, 389.0f, 8, true},
    {u"CH1-BeggarQuarter", u"CH2-JaqueFroisWorkshop", 599.53f, 259.0f, 8, true},
    {u"CH1-CraftQuarterNew", u"CH2-TolvarenWorkshop", 676.71f, 255.0f, 9, true},
    {u"CH1-CraftQuarter2-New", u"CH3-Tannery", 999.53f, 411.0f, 6, true},
    {u"CH1-CraftQuarter2-New", u"CH3-Hippodrome", 375.53f, 238.0f, 8, true},
    {u"CH2-Basement", u"CH2-TolvarenWorkshop", 528.94f, 337.0f, 6, false},
    {u"CH2-TolvarenWorkshop", u"CH2-Basement", 587.29f, 372.0f, 6, false},
    {u"CH2-NotreDammeSquare", u"CH2-NotreDameCathedral", 776.47f, 520.0f, 8, true},
    {u"CH2-NotreDameCathedral", u"CH2-NotreDameCathedral-OrganMG", 763.29f, 492.0f, 7, true},
    {u"CH2-VersailleEntrance", u"CH2-PalaceHall", 463.565f, 420.863f, 4, true},
    {u"CH2-PalaceHall", u"CH2-CeremonyHall", 562.82f, 182.0f, 7, true},
    {u"CH2-PalaceHall", u"CH2-Library", 1068.24f, 363.0f, 9, true},
    {u"CH2-Library", u"CH2-Library-BookMG", 969.41f, 367.0f, 8, true},
    {u"CH2-CeremonyHall", u"CH2-Wardrobe", 460.24f, 371.0f, 4, true},
    {u"CH2-CeremonyHall", u"CH2-CeremonyHall-KingsMG", 288.0f, 458.0f, 4, true},
    {u"CH2-Wardrobe", u"CH2-Wardrobe-CostumesMG", 950.59f, 394.0f, 8, true},
    {u"CH3-Tannery", u"CH3-Tannery-SaddleMG_Temp", 696.47f, 352.0f, 8, true},
    {u"CH3-Hippodrome", u"CH3-Hippodrome-StableMG", 529.88f, 208.0f, 4, true},
    {u"CH3-Hippodrome", u"CH3-Stable", 529.88f, 208.0f, 4, true},
    {u"CH3-ArdenneForest", u"CH3-Cliff", 916.71f, 162.0f, 9, true},
    {u"CH3-ArdenneForest", u"CH3-ArdenneForest-ChestMG", 383.06f, 344.0f, 8, true},
    {u"CH3-ArdenneForest", u"CH3-Lake", 488.47f, 160.0f, 8, true},
    {u"CH3-Cliff", u"CH3-Cliff-AltarMG2", 799.06f, 264.0f, 8, true},
    {u"CH3-Cliff", u"CH3-Caves", 446.12f, 305.0f, 2, true},
    {u"CH3-Caves", u"CH3-Caves-LabyrinthMG", 261.65f, 409.0f, 4, true},
    {u"CH3-Caves", u"CH3-Grass", 261.65f, 409.0f, 8, true},
    {u"CH3-Grass", u"CH3-LivingQuarter", 836.71f, 201.0f, 8, true},
    {u"CH3-Grass", u"CH3-LairTolvaren", 482.82f, 309.0f, 4, true},
    {u"CH3-LairTolvaren", u"CH3-LairTolvaren-MG", 1065.41f, 295.0f, 6, true},
    {u"CH3-Lake", u"CH3-Island", 439.53f, 290.0f, 6, true},
    {u"CH3-Island", u"CH3-GirlsHouse", 930.82f, 232.0f, 8, false},
    {u"CH3-GirlsHouse", u"CH3-Island", 647.53f, 312.0f, 8, false},
    {u"CH3-Island", u"CH3-Island-DoorMG", 930.82f, 232.0f, 8, false},
    {u"CE-EntranceLondon", u"CE-Embankment", 767.06f, 249.0f, 8, true},
    {u"CE-Embankment", u"CE-Pier", 771.76f, 319.0f, 8, true},
    {u"CE-Embankment", u"CE-MedicalTent", 977.88f, 385.0f, 4, true},
    {u"CE-Pier", u"CE-AbbeyStreet", 983.53f, 209.0f, 8, true},
    {u"CE-Pier", u"CE-DeckShip", 461.18f, 224.0f, 9, true},
    {u"CE-Pier", u"CE-Pier-BoatMG", 499.76f, 357.0f, 4, true},
    {u"CE-MedicalTent", u"CE-MedicalTent-MedicalDummyMG", 973.18f, 392.0f, 8, true},
    {u"CE-DeckShip", u"CE-CaptainRoom", 928.0f, 301.0f, 8, true},
    {u"CE-AbbeyStreet", u"CE-Memorial", 1043.76f, 312.0f, 9, true},
    {u"CE-AbbeyStreet", u"CE-Abbey", 471.53f, 467.0f, 8, true},
    {u"CE-Memorial", u"CE-Memorial-NewtonMG", 719.06f, 372.0f, 8, true},
    {u"CE-Abbey", u"CE-NewtonTomb", 425.41f, 395.0f, 8, true},
    {u"CE-Abbey", u"CE-AbbeyRoof", 1075.76f, 385.0f, 6, true},
};

// Until the scene manager hands its registry over: the scenes the tables above name, as locations.
class TableSceneRegistry : public HintSceneRegistry {
public:
    // Collects each scene named in any table once, keeping the first occurrence found by linear
    // search, so the order in the tables does not matter after the sort.
    TableSceneRegistry()
    {
        const auto add = [this](const char16_t* scene) {
            if (std::find(keys_.begin(), keys_.end(), scene) == keys_.end())
                keys_.emplace_back(scene);
        };
        for (const ScenePair& pair : kTwoWayEdges) {
            add(pair.from);
            add(pair.to);
        }
        for (const ScenePair& pair : kOneWayEdges) {
            add(pair.from);
            add(pair.to);
        }
        for (const Transition& way : kTransitions) {
            add(way.from);
            add(way.to);
        }
        // Sorts by the narrowed form; for these ASCII names upper-case letters sort before
        // lower-case ones, so Ch1-Valeri-house-mg comes after every CH, CE and CH1- key.
        std::sort(keys_.begin(), keys_.end(), [](const std::u16string& a, const std::u16string& b) {
            return NarrowString(a) < NarrowString(b);
        });
    }
    const std::vector<std::u16string>& GetSceneKeys() const override { return keys_; }
    // Every table scene counts as a location and, through GetParentScene, as its own parent.
    int GetSceneKind(const std::string&) const override { return kLocation; }
    std::u16string GetParentScene(const std::string& key) const override { return WidenString(key); }
    bool IsRegisteredScene(const std::string& key) const override
    {
        // A key is registered only when some table names it.
        return std::find(keys_.begin(), keys_.end(), WidenString(key)) != keys_.end();
    }

private:
    std::vector<std::u16string> keys_;
};

// Not owned: a handed-over registry must stay alive for as long as GetHintSceneRegistry can return
// it.
const HintSceneRegistry* handedOver = nullptr;

} // namespace

void BuildHintGraphTransitions()
{
    // Writes transitions only, two for a wayBack entry; no edge is opened here.
    for (const Transition& way : kTransitions) {
        if (way.wayBack)
            SetHintGraphTransitionBothWays(way.from, way.to, way.x, way.y, way.cursor);
        else
            SetHintGraphTransition(way.from, way.to, way.cursor, way.x, way.y);
    }
}

void BuildHintGraphEdges()
{
    // Only opens edges and never closes any, so edges opened earlier by scenes stay open.
    for (const ScenePair& pair : kTwoWayEdges)
        OpenHintGraphEdgeBothWays(pair.from, pair.to);
    for (const ScenePair& pair : kOneWayEdges)
        OpenHintGraphEdge(pair.from, pair.to);
}

void SetHintSceneRegistry(const HintSceneRegistry* registry)
{
    // Passing null brings the table registry back.
    handedOver = registry;
}

const HintSceneRegistry& GetHintSceneRegistry()
{
    // Built on the first call whatever handedOver holds, because the declaration runs before the
    // choice.
    static const TableSceneRegistry fromTables;
    return handedOver ? *handedOver : fromTables;
}

} // namespace Zuvo
