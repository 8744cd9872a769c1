/*
 * Lists every scene key with the builder of its class, its kind, its parent and its back scene.
 * Each row is turned at compile time into a factory that takes only the application and passes the
 * row's back scene itself. The scene manager registers the rows by index, and kFactories uses the
 * same indexes, so a key and its factory stay matched however the rows are ordered. The key lookup
 * scans the table directly and needs no scene manager.
 */
#include "scene/SceneRegistrationTable.h"

#include "app/ProfileVariables.h"
#include "app/SCENE_DEFAULT.h"
#include "hiddenobject/device/TolvarenBox.h"
#include "hiddenobject/scenes/CE_DeckShipHO.h"
#include "hiddenobject/scenes/CE_MedicalTent_TentHO.h"
#include "hiddenobject/scenes/CE_Memorial_MemorialHO.h"
#include "hiddenobject/scenes/CE_Memorial_NewtonHO.h"
#include "hiddenobject/scenes/CE_NewtonTomb_FlintHO.h"
#include "hiddenobject/scenes/CH1_BeggarQuarterHO.h"
#include "hiddenobject/scenes/CH1_CargoHoldHO.h"
#include "hiddenobject/scenes/CH1_CraftQuarter_NewHO.h"
#include "hiddenobject/scenes/CH2_BasementHO.h"
#include "hiddenobject/scenes/CH2_CeremonyHallThronePlace_HO.h"
#include "hiddenobject/scenes/CH2_NotreDammeSquareHO.h"
#include "hiddenobject/scenes/CH2_TolvarenWorkshop_BowlHO.h"
#include "hiddenobject/scenes/CH3_GirlsHouse_HO.h"
#include "hiddenobject/scenes/CH3_IslandHO.h"
#include "hiddenobject/scenes/CH3_LairTolvaren_HO.h"
#include "hiddenobject/scenes/CH3_LivingQuarterStore_HO.h"
#include "hiddenobject/scenes/CH3_Stable_CapHO.h"
#include "hiddenobject/scenes/Chapter3_Cliff_RuinHO.h"
#include "hiddenobject/scenes/HiddenSceneTools.h"
#include "locations/bonus/CE_Abbey.h"
#include "locations/bonus/CE_AbbeyRoof.h"
#include "locations/bonus/CE_AbbeyStreet.h"
#include "locations/bonus/CE_CaptainRoom.h"
#include "locations/bonus/CE_DeckShip.h"
#include "locations/bonus/CE_Embankment.h"
#include "locations/bonus/CE_EntranceLondon.h"
#include "locations/bonus/CE_MedicalTent.h"
#include "locations/bonus/CE_Memorial.h"
#include "locations/bonus/CE_NewtonTomb.h"
#include "locations/bonus/CE_Pier.h"
#include "locations/chapter1/CH1_AntoinetteHouse.h"
#include "locations/chapter1/CH1_BeggarQuarter.h"
#include "locations/chapter1/CH1_CaptainRoom.h"
#include "locations/chapter1/CH1_CargoHold.h"
#include "locations/chapter1/CH1_CraftQuarter2_New.h"
#include "locations/chapter1/CH1_CraftQuarterNew.h"
#include "locations/chapter1/CH1_FairSquareNew.h"
#include "locations/chapter1/CH1_NobleQuarter.h"
#include "locations/chapter1/CH1_Port.h"
#include "locations/chapter1/CH1_Ship.h"
#include "locations/chapter1/CH1_Street_New.h"
#include "locations/chapter1/CH1_ValerieHouse_New.h"
#include "locations/chapter1/CH1_ValerieRoomNew.h"
#include "locations/chapter1/Chapter1_JacomoWorkshop.h"
#include "locations/chapter2/CH2_Basement.h"
#include "locations/chapter2/CH2_CeremonyHall.h"
#include "locations/chapter2/CH2_JaqueFroisWorkshop.h"
#include "locations/chapter2/CH2_Library.h"
#include "locations/chapter2/CH2_NotreDameCathedral.h"
#include "locations/chapter2/CH2_NotreDammeSquare.h"
#include "locations/chapter2/CH2_PalaceHall.h"
#include "locations/chapter2/CH2_TolvarenWorkshop.h"
#include "locations/chapter2/CH2_VersailleEntrance.h"
#include "locations/chapter2/CH2_Wardrobe.h"
#include "locations/chapter3/CH3_ArdenneForest.h"
#include "locations/chapter3/CH3_Caves.h"
#include "locations/chapter3/CH3_Cliff.h"
#include "locations/chapter3/CH3_GirlsHouse.h"
#include "locations/chapter3/CH3_Grass.h"
#include "locations/chapter3/CH3_Hippodrome.h"
#include "locations/chapter3/CH3_Island.h"
#include "locations/chapter3/CH3_LairTolvaren.h"
#include "locations/chapter3/CH3_Lake.h"
#include "locations/chapter3/CH3_LivingQuarter.h"
#include "locations/chapter3/CH3_Stable.h"
#include "locations/chapter3/CH3_Tannery.h"
#include "minigames/CE_AbbeyRoof_DestroyingOfStoneMG.h"
#include "minigames/CE_MedicalTent_MedicalDummyMG.h"
#include "minigames/CE_Memorial_NewtonMG.h"
#include "minigames/CE_Pier_BoatMG.h"
#include "minigames/CH1_CraftQuarter_TolvarenHouse_MiniGame.h"
#include "minigames/CH1_NobleQuarter_AntoinetteHouseMiniGame.h"
#include "minigames/CH1_NobleQuarter_VersailleMiniGameV2.h"
#include "minigames/CH2_LibraryBook_MG.h"
#include "minigames/CH2_NotreDameCathedral_OrganMG.h"
#include "minigames/CH2_Wardrobe_CostumesMG.h"
#include "minigames/CH3_ArdenneForestChest_MG.h"
#include "minigames/CH3_CavesLabyrinth_MG.h"
#include "minigames/CH3_CavesLabyrinth_MG_fake.h"
#include "minigames/CH3_CliffAltar_MG2.h"
#include "minigames/CH3_Hippodrome_StableMG.h"
#include "minigames/CH3_IslandDoor_MG.h"
#include "minigames/CH3_IslandEscape_MG.h"
#include "minigames/CH3_IslandEscape_MG_fake.h"
#include "minigames/CH3_IslandMG.h"
#include "minigames/CH3_LairTolvaren_MG2.h"
#include "minigames/CH3_TannerySaddle_MG.h"
#include "minigames/CH3_Tannery_Saddle_MG_TEMP.h"
#include "minigames/Chapter1_Port_Box_MiniGame.h"
#include "minigames/Chapter1_Ship_SuspendedWeight_MiniGame.h"
#include "minigames/Chapter1_Street_HurdyGyrdy_MiniGame.h"
#include "minigames/Chapter1_ValeriHouse_MiniGame.h"
#include "minigames/Chapter2_CeremonyHall_KingsMG.h"

#include <array>
#include <utility>

namespace Zuvo {
namespace {

// The default scene is the plain location over its folder.
HoGameScene* Location(ZuvoAppBase* app, std::string backScene)
{
    // The default row, and any key the manager cannot build, use this plain location with the back
    // scene of its row.
    return new SCENE_DEFAULT(app, std::move(backScene));
}

HoGameScene* MixingDevice(ZuvoAppBase* app, std::string backScene)
{
    // The mixing device is built like a location. Its parent is not in the table; the scene
    // manager sets it when the device is opened.
    return new TolvarenBox(app, std::move(backScene));
}

// A location with a class of its own.
template <class Scene>
HoGameScene* CreateLocation(ZuvoAppBase* app, std::string backScene)
{
    // Scene must be constructible from the application and a back scene string. The string is
    // moved into the constructor.
    return new Scene(app, std::move(backScene));
}

// A mini-game with a class of its own: its back scene is its parent location.
template <class Game>
constexpr SceneBuilder CreateMiniGame = &CreateLocation<Game>;

// Once the fire has started on the island, its back zone leads nowhere.
HoGameScene* IslandLocation(ZuvoAppBase* app, std::string backScene)
{
    // The global bool "isFireStart" is read each time the island is built, not at registration, so
    // the same row gives "SCENE_NONE" as back scene once it is true. When the bool is unset, the
    // row's own back scene is used.
    return CreateLocation<CH3_Island>(app, GetGlobalBool(u"isFireStart", false) ? "SCENE_NONE" : std::move(backScene));
}

// Short names keep the rows narrow: 0 for a location, 1 for a mini-game or the mixing device, 2
// for a hidden-object scene.
constexpr int L = kLocationKind;
constexpr int M = kMiniGameKind;
constexpr int H = kHiddenObjectKind;

// The fields of each row are key, builder, kind, parent and back scene. Keys are compared byte for
// byte and case-sensitively. A row takes effect only when a folder of the same name lies below
// "Res/Scenes/"; otherwise its kind and parent are still recorded, but the default scene is built
// for the key. When a key appears in more than one row, each row is registered in turn, so the
// last one's factory, kind and parent stand. An empty parent makes GetParentScene return the key
// itself. Adding or removing a row also requires the row count in the static_assert below.
constexpr SceneTableRow kTable[] = {
    {"SCENE_DEFAULT", Location, L, "", "SCENE_DEFAULT"}, // SCENE_DEFAULT
    {"TOLVAREN-BOX", MixingDevice, M, "", "SCENE_DEFAULT"}, // TolvarenBox
    {"CH1-Street-HurdyGyrdyMG", CreateMiniGame<Chapter1_Street_HurdyGyrdy_MiniGame>, M, "CH1-StreetNew", "CH1-StreetNew"}, // Chapter1_Street_HurdyGyrdy_MiniGame
    {"Ch1-Valeri-house-mg", CreateMiniGame<Chapter1_ValeriHouse_MiniGame>, M, "CH1-ValerieHouseNew",
     "CH1-ValerieHouseNew"}, // Chapter1_ValeriHouse_MiniGame
    {"CH1-Port-BoxMG", CreateMiniGame<Chapter1_Port_Box_MiniGame>, M, "CH1-Port", "CH1-Port"}, // Chapter1_Port_Box_MiniGame
    {"CH1-Ship-SuspendedWeightMG", CreateMiniGame<Chapter1_Ship_SuspendedWeight_MiniGame>, M, "CH1-Ship", "CH1-Ship"}, // Chapter1_Ship_SuspendedWeight_MiniGame
    {"CH1-CraftQuarter-TolvarenHouseMG", CreateMiniGame<CH1_CraftQuarter_TolvarenHouse_MiniGame>, M, "CH1-CraftQuarterNew",
     "CH1-CraftQuarterNew"}, // CH1_CraftQuarter_TolvarenHouse_MiniGame
    {"CH1-NobleQuarter-AntoinetteHouseMG", CreateMiniGame<CH1_NobleQuarter_AntoinetteHouseMiniGame>, M,
     "CH1-NobleQuarter", "CH1-NobleQuarter"}, // CH1_NobleQuarter_AntoinetteHouseMiniGame
    {"CH1-NobleQuarter-VersailleEntranceMG", CreateMiniGame<CH1_NobleQuarter_VersailleMiniGameV2>, M,
     "CH1-NobleQuarter", "CH1-NobleQuarter"}, // CH1_NobleQuarter_VersailleMiniGameV2
    {"CH2-Wardrobe-CostumesMG", CreateMiniGame<CH2_Wardrobe_CostumesMG>, M, "CH2-Wardrobe",
     "CH2-Wardrobe"}, // CH2_Wardrobe_CostumesMG
    {"CH1-CraftQuarter-VanHO-New", CreateListedScene<CH1_CraftQuarter_NewHO>, H, "", "CH1-CraftQuarterNew"}, // CH1_CraftQuarter_NewHO
    {"CH1-BeggarQuarter-HOdouble", CreateListedScene<CH1_BeggarQuarterHO>, H, "", "CH1-BeggarQuarter"}, // CH1_BeggarQuarterHO
    {"CH1-CargoHold-HO", CreateListedScene<CH1_CargoHoldHO>, H, "", "CH1-CargoHold"}, // CH1_CargoHoldHO
    {"CH1-StreetNew", CreateLocation<CH1_Street_New>, L, "", "SCENE_NONE"}, // CH1_Street_New
    {"CH1-ValerieHouseNew", CreateLocation<CH1_ValerieHouse_New>, L, "", "CH1-StreetNew"}, // CH1_ValerieHouse_New
    {"CH1-ValerieRoomNew", CreateLocation<CH1_ValerieRoomNew>, L, "", "CH1-ValerieHouseNew"}, // CH1_ValerieRoomNew
    {"CH1-FairSquareNew", CreateLocation<CH1_FairSquareNew>, L, "", "CH1-StreetNew"}, // CH1_FairSquareNew
    {"CH1-CraftQuarterNew", CreateLocation<CH1_CraftQuarterNew>, L, "", "CH1-FairSquareNew"}, // CH1_CraftQuarterNew
    {"CH1-BeggarQuarter", CreateLocation<CH1_BeggarQuarter>, L, "", "CH1-FairSquareNew"}, // CH1_BeggarQuarter
    {"CH1-CraftQuarter2-New", CreateLocation<CH1_CraftQuarter2_New>, L, "", "CH1-CraftQuarterNew"}, // CH1_CraftQuarter2_New
    {"CH1-Port", CreateLocation<CH1_Port>, L, "", "CH1-BeggarQuarter"}, // CH1_Port
    {"CH1-Ship", CreateLocation<CH1_Ship>, L, "", "CH1-Port"}, // CH1_Ship
    {"CH1-JacomoWorkshop", CreateLocation<Chapter1_JacomoWorkshop>, L, "", "CH1-Port"}, // Chapter1_JacomoWorkshop
    {"CH1-CaptainRoom", CreateLocation<CH1_CaptainRoom>, L, "", "CH1-Ship"}, // CH1_CaptainRoom
    {"CH1-CargoHold", CreateLocation<CH1_CargoHold>, L, "", "CH1-Ship"}, // CH1_CargoHold
    {"CH1-NobleQuarter", CreateLocation<CH1_NobleQuarter>, L, "", "CH1-FairSquareNew"}, // CH1_NobleQuarter
    {"CH1-AntoinetteHouse", CreateLocation<CH1_AntoinetteHouse>, L, "", "CH1-NobleQuarter"}, // CH1_AntoinetteHouse
    {"CH2-NotreDameCathedral", CreateLocation<CH2_NotreDameCathedral>, L, "", "CH2-NotreDammeSquare"}, // CH2_NotreDameCathedral
    {"CH2-NotreDammeSquare", CreateLocation<CH2_NotreDammeSquare>, L, "", "CH1-BeggarQuarter"}, // CH2_NotreDammeSquare
    {"CH2-NotreDameCathedral-OrganMG", CreateMiniGame<CH2_NotreDameCathedral_OrganMG>, M, "CH2-NotreDameCathedral",
     "CH2-NotreDameCathedral"}, // CH2_NotreDameCathedral_OrganMG
    {"CH2-Library-BookMG", CreateMiniGame<CH2_LibraryBook_MG>, M, "CH2-Library", "CH2-Library"}, // CH2_LibraryBook_MG
    {"CH2-CeremonyHall-KingsMG", CreateMiniGame<Chapter2_CeremonyHall_KingsMG>, M, "CH2-CeremonyHall", "CH2-CeremonyHall"}, // Chapter2_CeremonyHall_KingsMG
    {"CH2-TolvarenWorkshop-BowlHO", CreateListedScene<CH2_TolvarenWorkshop_BowlHO>, H, "", "CH2-TolvarenWorkshop"}, // CH2_TolvarenWorkshop_BowlHO
    {"CH2-CeremonyHall-ThronePlaceHO", CreateListedScene<CH2_CeremonyHallThronePlace_HO>, H, "", "CH2-CeremonyHall"}, // CH2_CeremonyHallThronePlace_HO
    {"CH2-NotreDammeSquare-SolventHO", CreateListedScene<CH2_NotreDammeSquareHO>, H, "", "CH2-NotreDammeSquare"}, // CH2_NotreDammeSquareHO
    {"CH2-BasementHO", CreateListedScene<CH2_BasementHO>, H, "", "CH2-Basement"}, // CH2_BasementHO
    {"CH2-Wardrobe", CreateLocation<CH2_Wardrobe>, L, "", "CH2-CeremonyHall"}, // CH2_Wardrobe
    {"CH2-Library", CreateLocation<CH2_Library>, L, "", "CH2-PalaceHall"}, // CH2_Library
    {"CH2-PalaceHall", CreateLocation<CH2_PalaceHall>, L, "", "CH2-VersailleEntrance"}, // CH2_PalaceHall
    {"CH2-VersailleEntrance", CreateLocation<CH2_VersailleEntrance>, L, "", "CH1-NobleQuarter"}, // CH2_VersailleEntrance
    {"CH2-CeremonyHall", CreateLocation<CH2_CeremonyHall>, L, "", "CH2-PalaceHall"}, // CH2_CeremonyHall
    {"CH2-TolvarenWorkshop", CreateLocation<CH2_TolvarenWorkshop>, L, "", "CH1-CraftQuarterNew"}, // CH2_TolvarenWorkshop
    {"CH2-Basement", CreateLocation<CH2_Basement>, L, "", ""}, // CH2_Basement
    {"CH2-JaqueFroisWorkshop", CreateLocation<CH2_JaqueFroisWorkshop>, L, "", "CH1-BeggarQuarter"}, // CH2_JaqueFroisWorkshop
    {"CH2-TolvarenWorkshop", CreateLocation<CH2_TolvarenWorkshop>, L, "", "CH1-CraftQuarterNew"}, // CH2_TolvarenWorkshop
    {"CH3-Hippodrome", CreateLocation<CH3_Hippodrome>, L, "", "CH1-CraftQuarter2-New"}, // CH3_Hippodrome
    {"CH3-Cliff-RuinHO", CreateListedScene<Chapter3_Cliff_RuinHO>, H, "", "CH3-Cliff"}, // Chapter3_Cliff_RuinHO
    {"CH3-LivingQuarter-StoreHO", CreateListedScene<CH3_LivingQuarterStore_HO>, H, "", "CH3-LivingQuarter"}, // CH3_LivingQuarterStore_HO
    {"CH3-GirlsHouse-HO", CreateListedScene<CH3_GirlsHouse_HO>, H, "", "CH3-GirlsHouse"}, // CH3_GirlsHouse_HO
    {"CH3-Stable-CapHO", CreateListedScene<CH3_Stable_CapHO>, H, "", "CH3-Stable"}, // CH3_Stable_CapHO
    {"CH3-Cliff", CreateLocation<CH3_Cliff>, L, "", "CH3-ArdenneForest"}, // CH3_Cliff
    {"CH3-Tannery", CreateLocation<CH3_Tannery>, L, "", "CH1-CraftQuarter2-New"}, // CH3_Tannery
    {"CH3-Stable", CreateLocation<CH3_Stable>, L, "", "CH3-Hippodrome"}, // CH3_Stable
    {"CH3-ArdenneForest", CreateLocation<CH3_ArdenneForest>, L, "", ""}, // CH3_ArdenneForest
    {"CH3-GirlsHouse", CreateLocation<CH3_GirlsHouse>, L, "", ""}, // CH3_GirlsHouse
    {"CH3-Lake", CreateLocation<CH3_Lake>, L, "", "CH3-ArdenneForest"}, // CH3_Lake
    {"CH3-LivingQuarter", CreateLocation<CH3_LivingQuarter>, L, "", "CH3-Grass"}, // CH1_LivingQuarter
    {"CH3-LairTolvaren", CreateLocation<CH3_LairTolvaren>, L, "", "CH3-Grass"}, // CH3_LairTolvaren
    {"CH3-Island", IslandLocation, L, "", "CH3-Lake"}, // CH3_Island
    {"CH3-Grass", CreateLocation<CH3_Grass>, L, "", "CH3-Caves"}, // CH3_Grass
    {"CH3-IslandHO", CreateListedScene<CH3_IslandHO>, H, "", "CH3-Island"}, // CH3_IslandHO
    {"CH3-LairTolvaren-HO", CreateListedScene<CH3_LairTolvaren_HO>, H, "", "CH3-LairTolvaren"}, // CH3_LairTolvaren_HO
    {"CH3-ArdenneForest-ChestMG", CreateMiniGame<CH3_ArdenneForestChest_MG>, M, "CH3-ArdenneForest", "CH3-ArdenneForest"}, // CH3_ArdenneForestChest_MG
    {"CH3-Caves", CreateLocation<CH3_Caves>, L, "", "CH3-Cliff"}, // CH3_Caves
    {"CH3-Caves-LabyrinthMG", CreateMiniGame<CH3_CavesLabyrinth_MG>, M, "CH3-Caves", "CH3-Caves"}, // CH3_CavesLabyrinth_MG
    {"CH3-Caves-LabyrinthMG_fake", CreateMiniGame<CH3_CavesLabyrinth_MG_fake>, M, "CH3-Caves", "CH3-Caves"}, // CH3_CavesLabyrinth_MG_fake
    {"CH3-Cliff-AltarMG2", CreateMiniGame<CH3_CliffAltar_MG2>, M, "CH3-Cliff", "CH3-Cliff"}, // CH3_CliffAltar_MG2
    {"CH3-Island-EscapeMG", CreateMiniGame<CH3_IslandEscape_MG>, M, "CH3-Island", "CH3-Island"}, // CH3_IslandEscape_MG
    {"CH3-LairTolvaren-MG", CreateMiniGame<CH3_LairTolvaren_MG2>, M, "CH3-LairTolvaren", "CH3-LairTolvaren"}, // CH3_LairTolvaren_MG2
    {"CH3-Tannery-SaddleMG", CreateMiniGame<CH3_TannerySaddle_MG>, M, "CH3-Tannery", "CH3-Tannery"}, // CH3_TannerySaddle_MG
    {"CH3-Hippodrome-StableMG", CreateMiniGame<CH3_Hippodrome_StableMG>, M, "CH3-Hippodrome", "CH3-Hippodrome"}, // CH3_Hippodrome_StableMG
    {"CH3-Tannery-SaddleMG_Temp", CreateMiniGame<CH3_Tannery_Saddle_MG_TEMP>, M, "CH3-Tannery", "CH3-Tannery"}, // CH3_Tannery_Saddle_MG_TEMP
    {"CH3-Island-EscapeMG_fake", CreateMiniGame<CH3_IslandEscape_MG_fake>, M, "CH3-Island", "CH3-Island"}, // CH3_IslandEscape_MG_fake
    // A mini-game registered as a location without parent.
    {"CH3-Island-MG", CreateLocation<CH3_IslandMG>, L, "", "CH3-Island"}, // CH3_IslandMG
    {"CH3-Island-DoorMG", CreateMiniGame<CH3_IslandDoor_MG>, M, "CH3-Island", "CH3-Island"}, // CH3_IslandDoor_MG
    {"CE-Memorial-NewtonMG", CreateMiniGame<CE_Memorial_NewtonMG>, M, "CE-Memorial", "CE-Memorial"}, // CE_Memorial_NewtonMG
    {"CE-MedicalTent-MedicalDummyMG", CreateMiniGame<CE_MedicalTent_MedicalDummyMG>, M, "CE-MedicalTent",
     "CE-MedicalTent"}, // CE_MedicalTent_MedicalDummyMG
    {"CE-AbbeyRoof-DestroyingOfStoneMG", CreateMiniGame<CE_AbbeyRoof_DestroyingOfStoneMG>, M, "CE-AbbeyRoof",
     "CE-AbbeyRoof"}, // CE_AbbeyRoof_DestroyingOfStoneMG
    {"CE-Memorial-NewtonHO", CreateListedScene<CE_Memorial_NewtonHO>, H, "", "CE-Memorial"}, // CE_Memorial_NewtonHO
    {"CE-MedicalTent-TentHO", CreateListedScene<CE_MedicalTent_TentHO>, H, "", "CE-MedicalTent"}, // CE_MedicalTent_TentHO
    {"CE-Memorial-MemorialHO", CreateListedScene<CE_Memorial_MemorialHO>, H, "", "CE-Memorial"}, // CE_Memorial_MemorialHO
    {"CE-NewtonTomb-FlintHO", CreateListedScene<CE_NewtonTomb_FlintHO>, H, "", "CE-NewtonTomb"}, // CE_NewtonTomb_FlintHO
    {"CE-DeckShip-HO", CreateListedScene<CE_DeckShipHO>, H, "", "CE-DeckShip"}, // CE_DeckShipHO
    {"CE-Memorial", CreateLocation<CE_Memorial>, L, "", "CE-AbbeyStreet"}, // CE_Memorial
    {"CE-Embankment", CreateLocation<CE_Embankment>, L, "", "CE-EntranceLondon"}, // CE_Embankment
    {"CE-Memorial-NewtonHO", CreateListedScene<CE_Memorial_NewtonHO>, H, "", "CE-Memorial"}, // CE_Memorial_NewtonHO
    {"CE-NewtonTomb", CreateLocation<CE_NewtonTomb>, L, "", "CE-Abbey"}, // CE_NewtonTomb
    {"CE-Pier", CreateLocation<CE_Pier>, L, "", "CE-Embankment"}, // CE_Pier
    {"CE-AbbeyStreet", CreateLocation<CE_AbbeyStreet>, L, "", "CE-Pier"}, // CE_AbbeyStreet
    {"CE-AbbeyRoof", CreateLocation<CE_AbbeyRoof>, L, "", "CE-Abbey"}, // CE_AbbeyRoof
    {"CE-EntranceLondon", CreateLocation<CE_EntranceLondon>, L, "", ""}, // CE_EntranceLondon
    {"CE-CaptainRoom", CreateLocation<CE_CaptainRoom>, L, "", "CE-DeckShip"}, // CE_CaptainRoom
    {"CE-Abbey", CreateLocation<CE_Abbey>, L, "", "CE-AbbeyStreet"}, // CE_Abbey
    {"CE-DeckShip", CreateLocation<CE_DeckShip>, L, "", "CE-Pier"}, // CE_DeckShip
    {"CE-Pier-BoatMG", CreateMiniGame<CE_Pier_BoatMG>, M, "CE-Pier", "CE-Pier"}, // CE_Pier_BoatMG
    {"CE-MedicalTent", CreateLocation<CE_MedicalTent>, L, "", "CE-Embankment"}, // CE_MedicalTent
};

// The row count is fixed at 96 for the static_assert, so adding or removing a row fails to compile
// until this count is changed to match.
constexpr size_t kRows = std::size(kTable);
static_assert(kRows == 96);
// The generic factory is the first row's.
static_assert(std::string_view(kTable[0].key) == "SCENE_DEFAULT");

// Each instantiation is a function with the factory signature that builds its row's scene, passing
// the row's builder the application and the row's back scene. For example, RowFactory<14> builds
// CH1_ValerieHouse_New with back scene "CH1-StreetNew".
template <size_t Row>
HoGameScene* RowFactory(ZuvoAppBase* app)
{
    // The row is read when the factory is called; only its index is fixed at compile time.
    return kTable[Row].build(app, kTable[Row].backScene);
}

template <size_t... Rows>
constexpr std::array<SceneFactory, sizeof...(Rows)> MakeFactories(std::index_sequence<Rows...>)
{
    // The pack expands to &RowFactory<0> through &RowFactory<95> in order, so element i builds row
    // i.
    return {&RowFactory<Rows>...};
}

// The whole array is built at compile time from an index sequence of the table's length.
constexpr std::array<SceneFactory, kRows> kFactories = MakeFactories(std::make_index_sequence<kRows>());

} // namespace

std::span<const SceneTableRow> SceneRegistrationTable()
{
    // The span views the static table, so it stays valid for the whole run.
    return kTable;
}

SceneFactory SceneRegistrationFactory(size_t row)
{
    // A row of 96 or more throws std::out_of_range. RegisterAll only passes indexes below the
    // table's size.
    return kFactories.at(row);
}

SceneFactory GenericSceneFactory()
{
    // Row 0 is pinned to "SCENE_DEFAULT" by the static_assert above, so this always builds the
    // default location with back scene "SCENE_DEFAULT".
    return kFactories[0];
}

bool IsRegisteredSceneKey(std::string_view key)
{
    // A linear scan over all 96 rows that stops at the first match; it does not check scene
    // folders or the registry.
    for (const SceneTableRow& row : kTable)
        if (key == row.key)
            return true;
    return false;
}

} // namespace Zuvo
