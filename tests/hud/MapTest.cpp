// The map: its three variants, which locations show and how, the legend, travel with and without a
// forced target, the hover of buttons and regions, the exit, and the story locks over the profile.

#include "app/TextTools.h"
#include "hud/HardMode.h"
#include "hud/map/Map.h"
#include "hud/map/MapVariants.h"
#include "objects/Text.h"
#include "scene/SceneManager.h"
#include "tests/hud/HudFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Zuvo::Map;

// Every picture id the three variants can show is registered in the constructor, so a test that
// opens any variant finds each background, region image and location picture.
class MapTest : public hudtest::HudFixture {
protected:
    MapTest()
    {
        // Textures shared by all variants: the flag, the small and big lilies in colour and gray,
        // the name window and the journal and cancel buttons.
        std::vector<std::string> ids = {"IMAGE_MAP_texture-flag_f", "IMAGE_MAP_texture-small-lily_f",
                                        "IMAGE_MAP_texture-small-lily-gray_f", "IMAGE_MAP_texture-big-lily_f",
                                        "IMAGE_MAP_texture-big-lily-gray_f", "IMAGE_MAP_window-for-locations-name_f",
                                        "IMAGE_MAP_button-journal_f", "IMAGE_MAP_button-cancel_f"};
        // The rest of the list is built from the variant tables: both backgrounds, each region
        // image and one picture per location. A location added to a table is covered without
        // editing this list.
        for (const Zuvo::MapVariant* variant : {&Zuvo::FirstMap(), &Zuvo::SecondMap(), &Zuvo::BonusMap()}) {
            ids.push_back(Zuvo::NarrowString(variant->interactiveBackground));
            ids.push_back(Zuvo::NarrowString(variant->background));
            for (const Zuvo::MapRegion& region : variant->regions)
                ids.push_back(Zuvo::NarrowString(region.image));
            for (const Zuvo::MapLocation& location : variant->locations)
                ids.push_back("IMAGE_MAP_picture-" + Zuvo::NarrowString(location.sceneKey) + "_f");
        }
        AddPictures("map", ids);
    }

    // As the map button does: GUI layer 2 active, the map on it.
    Map* OpenMap()
    {
        // The map goes on GUI layer 2, so the scene needs at least two GUI layers first. Flushing
        // the queues puts the map and its children into the scene before a test inspects them.
        scene->SetGuiLayerCount(2);
        auto* map = new Map(scene.get(), 2);
        scene->FlushQueues();
        return map;
    }
    // A linear search by scene key that returns nullptr when the open variant has no such
    // location. The tests dereference the result directly, so they only pass keys the variant
    // holds.
    static Map::LocationBtn* Button(const Map& map, const std::u16string& key)
    {
        for (Map::LocationBtn* button : map.GetLocationButtons())
            if (button->GetSceneKey() == key)
                return button;
        return nullptr;
    }
    // The texts hung on the map itself, by their string key.
    static std::map<std::u16string, Zuvo::Text*> MapTexts(const Map& map)
    {
        // Only the map's direct children are searched. If two texts share a key, the later child
        // replaces the earlier one in the result.
        std::map<std::u16string, Zuvo::Text*> texts;
        for (Zuvo::BaseGameObj* child : map.children)
            if (auto* text = dynamic_cast<Zuvo::Text*>(child))
                texts[text->textKey] = text;
        return texts;
    }
    // The click arrives as a mouse-down at (0, 0) on the object `on`. The defaults, button 0 and
    // count 1, are the plain single click the map reacts to; tests pass other values to show a
    // click being ignored.
    static void Click(Zuvo::ObjMouseListener& listener, Zuvo::BaseGameObj* on, int button = 0, int count = 1)
    {
        listener.OnMouseDown(on, 0.0f, 0.0f, button, count);
    }
};

// Each case starts from a cleared profile on the chosen slot and sets the second-map flag if
// asked. It then checks the background, the region and button counts, the first location and the
// caption.
TEST_F(MapTest, TheSlotAndTheSecondMapFlagChooseTheVariant)
{
    struct Case {
        int slot;
        bool second;
        bool interactive;
        const char16_t* background;
        size_t regions;
        size_t buttons;
        const char16_t* firstKey;
        const char16_t* captionKey;
    };
    // On slot 0 the flag switches from the first map (11 regions, 27 buttons) to the second (5 and
    // 9). Slot 1 shows the bonus map (6 and 11) whether or not the flag is set. Interactive mode
    // picks the _f2 background over _f.
    const Case cases[] = {
        {0, false, true, u"IMAGE_MAP_background_f2", 11, 27, u"CH1-StreetNew", u"TT_MAP_CAPTION"},
        {0, false, false, u"IMAGE_MAP_background_f", 11, 27, u"CH1-StreetNew", u"TT_MAP_CAPTION"},
        {0, true, true, u"IMAGE_MAP_background-2_f2", 5, 9, u"CH3-LivingQuarter", u"TT_MAP_CAPTION"},
        {1, false, false, u"IMAGE_MAP_background-3_f", 6, 11, u"CE-Pier", u"TT_MAP_CAPTION_CE"},
        {1, true, true, u"IMAGE_MAP_background-3_f2", 6, 11, u"CE-Pier", u"TT_MAP_CAPTION_CE"},
    };
    for (const Case& c : cases) {
        // The trace reads as slot times ten plus the flag, so slot 1 with the flag shows 11.
        SCOPED_TRACE(c.slot * 10 + c.second);
        Zuvo::Profile::GetInstance()->SetCurrentSlot(c.slot);
        // The profile is cleared after the slot is chosen. This drops the flag the previous case
        // set, which the check below relies on.
        Zuvo::Profile::GetInstance()->Clear();
        if (c.second)
            Map::SetSecondMap();
        EXPECT_EQ(Map::IsSecondMap(), c.second);
        Zuvo::SetInteractiveModeEnabled(c.interactive);
        Map* map = OpenMap();
        EXPECT_EQ(map->GetImageId(), c.background);
        EXPECT_EQ(map->GetZones().size(), c.regions);
        // This is an assertion so that front() is never called on an empty list.
        ASSERT_EQ(map->GetLocationButtons().size(), c.buttons);
        EXPECT_EQ(map->GetLocationButtons().front()->GetSceneKey(), c.firstKey);
        EXPECT_EQ(MapTexts(*map).count(c.captionKey), 1u);
        EXPECT_TRUE(map->hoverPriority) << "the map takes the clicks meant for the scene below";
        // The map is taken out before the next case opens another one on the same layer.
        map->Remove();
        scene->FlushQueues();
    }
}

TEST_F(MapTest, EveryLocationOfEveryVariantNamesARegionOfItsOwnVariant)
{
    // For each variant, each location's region index must lie inside that variant's own region
    // list. A negative index cast to size_t becomes huge and fails too. The location's x
    // identifies the offender.
    for (const Zuvo::MapVariant* variant : {&Zuvo::FirstMap(), &Zuvo::SecondMap(), &Zuvo::BonusMap()})
        for (const Zuvo::MapLocation& location : variant->locations)
            EXPECT_LT(static_cast<size_t>(location.region), variant->regions.size()) << location.x;
}

TEST_F(MapTest, OnlyOpenLocationsShowAndTheCurrentOneCarriesTheFlag)
{
    // Two locations are opened, and the global string marks the port as the current one.
    Zuvo::OpenMapLocation(u"CH1-StreetNew");
    Zuvo::OpenMapLocation(u"CH1-Port");
    Zuvo::SetGlobalString(u"CURRENT_KEY_SCENE_LOCATION_NAME", u"CH1-Port");
    Map* map = OpenMap();

    Map::LocationBtn* street = Button(*map, u"CH1-StreetNew");
    Map::LocationBtn* port = Button(*map, u"CH1-Port");
    Map::LocationBtn* ship = Button(*map, u"CH1-Ship");
    EXPECT_TRUE(street->visible && street->IsMouseEnabled());
    // An open location that is not current shows the small gray lily.
    EXPECT_EQ(street->GetImageId(), u"IMAGE_MAP_texture-small-lily-gray_f") << "no work left anywhere";
    EXPECT_TRUE(port->IsCurrent());
    EXPECT_EQ(port->GetImageId(), u"IMAGE_MAP_texture-flag_f");
    // The ship was never opened, so its button is both hidden and deaf to the mouse.
    EXPECT_FALSE(ship->visible);
    EXPECT_FALSE(ship->IsMouseEnabled()) << "a location never entered shows no button";
    EXPECT_FLOAT_EQ(street->width, 48.0f);
    EXPECT_FLOAT_EQ(street->height, 60.0f);

    // A region reacts only when one of its locations is open.
    const auto& zones = map->GetZones();
    EXPECT_TRUE(zones[0]->IsMouseEnabled()) << "the street's region";
    EXPECT_TRUE(zones[2]->IsMouseEnabled()) << "the port's region";
    EXPECT_FALSE(zones[3]->IsMouseEnabled()) << "the ship's region";
    // Regions stay hidden until hovered, even the ones that react.
    for (const Map::Zones* zone : zones)
        EXPECT_FALSE(zone->visible);
}

TEST_F(MapTest, ALockedCurrentLocationLosesItsFlagToo)
{
    Zuvo::SetGlobalString(u"CURRENT_KEY_SCENE_LOCATION_NAME", u"CH1-ValerieRoomNew");
    Zuvo::OpenMapLocation(u"CH1-ValerieRoomNew");
    // Passing false applies the Valery lock. The lock closes the room after it was opened, so the
    // button stays current but hidden.
    Map::SuperBlockingValery(false);
    Map::LocationBtn* room = Button(*OpenMap(), u"CH1-ValerieRoomNew");
    EXPECT_TRUE(room->IsCurrent());
    EXPECT_FALSE(room->visible);
}

TEST_F(MapTest, TheLegendLosesTheColouredLilysLineWithoutInteractiveMode)
{
    // The same checks run with interactive mode on, then off, removing the map between runs.
    for (bool interactive : {true, false}) {
        Zuvo::SetInteractiveModeEnabled(interactive);
        Map* map = OpenMap();
        auto texts = MapTexts(*map);
        ASSERT_EQ(texts.count(u"TT_MAP_LEGEND1"), 1u);
        EXPECT_NEAR(texts[u"TT_MAP_LEGEND1"]->y, 77.0f, 1.0f) << "snapped to the pixel grid";
        ASSERT_EQ(texts.count(u"TT_MAP_LEGEND3"), 1u);
        // Without interactive mode the second legend line is absent. The third moves up from y 164
        // to 118 and widens from 168 to 176.
        EXPECT_EQ(texts.count(u"TT_MAP_LEGEND2"), interactive ? 1u : 0u);
        EXPECT_NEAR(texts[u"TT_MAP_LEGEND3"]->y, interactive ? 164.0f : 118.0f, 1.0f);
        EXPECT_FLOAT_EQ(texts[u"TT_MAP_LEGEND3"]->width, interactive ? 168.0f : 176.0f);
        EXPECT_EQ(texts[u"TT_MAP_LEGEND3"]->color, (Zuvo::Color{59, 20, 15, 255}));
        map->Remove();
        scene->FlushQueues();
    }
}

TEST_F(MapTest, TravelGoesToTheClickedLocationOrTheForcedTarget)
{
    // The map's travel request is read back through this manager's next scene name, which stays
    // empty while nothing has been asked.
    Zuvo::SceneManager manager;
    for (const char16_t* key : {u"CH1-StreetNew", u"CH1-Port", u"CH1-JacomoWorkshop"})
        Zuvo::OpenMapLocation(key);
    Zuvo::SetGlobalString(u"CURRENT_KEY_SCENE_LOCATION_NAME", u"CH1-JacomoWorkshop");
    Map* map = OpenMap();

    // Clicking the location the player is already in requests no travel.
    Click(*Button(*map, u"CH1-JacomoWorkshop"), Button(*map, u"CH1-JacomoWorkshop"));
    EXPECT_EQ(manager.GetNextSceneName(), "") << "the current location goes nowhere";
    Click(*Button(*map, u"CH1-StreetNew"), Button(*map, u"CH1-StreetNew"), 1, 1);
    Click(*Button(*map, u"CH1-StreetNew"), Button(*map, u"CH1-StreetNew"), 0, 2);
    EXPECT_EQ(manager.GetNextSceneName(), "");
    Click(*Button(*map, u"CH1-StreetNew"), Button(*map, u"CH1-StreetNew"));
    EXPECT_EQ(manager.GetNextSceneName(), "CH1-StreetNew");

    // A forced target stays until its scene has loaded, whatever is clicked meanwhile.
    Map::SetForcedNextTeleport("CH1-Port");
    EXPECT_EQ(Zuvo::GetForcedNextTeleport(), u"CH1-Port");
    // Two clicks in a row on the street both go to the port, and the target is still set
    // afterwards because no scene loaded in between.
    for (int travel = 0; travel < 2; ++travel) {
        Click(*Button(*map, u"CH1-StreetNew"), Button(*map, u"CH1-StreetNew"));
        EXPECT_EQ(manager.GetNextSceneName(), "CH1-Port");
        EXPECT_EQ(Zuvo::GetForcedNextTeleport(), u"CH1-Port");
    }
}

TEST_F(MapTest, HoverLightsTheRegionNamesTheLocationAndShowsItsPicture)
{
    Zuvo::OpenMapLocation(u"CH1-StreetNew");
    Zuvo::OpenMapLocation(u"CH1-ValerieRoomNew");
    Map* map = OpenMap();
    Map::LocationBtn* room = Button(*map, u"CH1-ValerieRoomNew");
    Map::Zones* region = map->GetZones()[0];
    // The name text does not exist when the map opens. Running 0.11 s passes its delay.
    EXPECT_EQ(room->GetNameText(), nullptr) << "the name comes a moment later";
    Run(0.11f);
    ASSERT_NE(room->GetNameText(), nullptr);
    EXPECT_EQ(room->GetNameText()->textKey, u"MAP_LOC_NAME_CH1-ValerieRoomNew");
    // At x 268 the window (242 wide) would start at 147: inside the limit of 142, so it stays.
    EXPECT_FLOAT_EQ(room->GetNameWindow()->x, 268.0f);
    EXPECT_FLOAT_EQ(room->GetNameWindow()->y, 560.0f);

    // The region counts hovers. The button and the region each add one, so leaving the button
    // alone keeps the region lit, and only the region's own leave hides it.
    room->OnMouseEnter(room);
    region->OnMouseEnter(region);
    EXPECT_TRUE(region->visible);
    EXPECT_EQ(room->GetImageId(), u"IMAGE_MAP_texture-big-lily-gray_f");
    EXPECT_EQ(map->GetPicture()->GetImageId(), u"IMAGE_MAP_picture-CH1-ValerieRoomNew_f");
    room->OnMouseLeave(room);
    EXPECT_TRUE(region->visible) << "still over the region itself";
    EXPECT_EQ(room->GetImageId(), u"IMAGE_MAP_texture-small-lily-gray_f");
    region->OnMouseLeave(region);
    EXPECT_FALSE(region->visible);
    // A leave at count 0 leaves the count at 0, so the following enter brings it to exactly 1.
    region->OnMouseLeave(region);
    region->OnMouseEnter(region);
    EXPECT_EQ(region->GetHoverCount(), 1) << "the count never goes below 0";
    // After 0.2 s off the button, the picture and the name window have faded to alpha 0.
    Run(0.2f);
    EXPECT_EQ(map->GetPicture()->color.alpha, 0);
    EXPECT_EQ(room->GetNameWindow()->color.alpha, 0);
}

TEST_F(MapTest, ANameWindowNearTheLeftEdgeMovesRight)
{
    Zuvo::Profile::GetInstance()->SetCurrentSlot(0);
    Zuvo::OpenMapLocation(u"CH1-CaptainRoom"); // at x 212: the window's left edge would be 91
    Map* map = OpenMap();
    Run(0.11f);
    // The window's x is its centre and half its width is 121. It is pushed right until its left
    // edge sits on the limit: 142 + 121 = 263 rather than 212.
    EXPECT_FLOAT_EQ(Button(*map, u"CH1-CaptainRoom")->GetNameWindow()->x, 142.0f + 121.0f);
}

TEST_F(MapTest, TheExitFadesTheMapAndGivesTheSceneBack)
{
    Map* map = OpenMap();
    // A right click on the exit does nothing; the left click after it starts the exit.
    Click(*map, map->GetExitButton(), 1, 1);
    EXPECT_FALSE(map->removed);
    Click(*map, map->GetExitButton());
    EXPECT_EQ(scene->GetGuiLayerCount(), 3);
    // Partway through the fade the exit button is neither opaque nor gone. By 0.35 s the map has
    // left layer 2, and by 0.45 s the scene has no GUI layers.
    Run(0.15f);
    EXPECT_GT(map->GetExitButton()->color.alpha, 0);
    EXPECT_LT(map->GetExitButton()->color.alpha, 255) << "the buttons fade with the map";
    Run(0.2f);
    const auto& layer = scene->GetGuiLayer(2);
    EXPECT_EQ(std::find(layer.begin(), layer.end(), map), layer.end()) << "gone after its fade";
    Run(0.1f);
    EXPECT_EQ(scene->GetGuiLayerCount(), 0);
}

TEST_F(MapTest, TheButtonsGlowUnderThePointer)
{
    Map* map = OpenMap();
    // The map itself listens for both buttons: entering sets the glow and leaving clears it.
    for (Zuvo::AnimSprite* button : {map->GetJournalButton(), map->GetExitButton()}) {
        map->OnMouseEnter(button);
        EXPECT_TRUE(button->glow);
        map->OnMouseLeave(button);
        EXPECT_FALSE(button->glow);
    }
}

// ---- Location state and the story locks ----

TEST_F(MapTest, ALockRemembersWhatWasOpenAndItsReleaseRestoresExactlyThat)
{
    // Open before the lock: the street and the house; the room stays closed.
    Zuvo::OpenMapLocation(u"CH1-ValerieHouseNew");
    Zuvo::OpenMapLocation(u"CH1-StreetNew");
    // For each location on its list, the lock stores a global bool named key plus
    // Map__SuperBlockingValery holding whether it was open: true for the house, false for the
    // room. It then closes them all.
    Map::SuperBlockingValery(false);
    EXPECT_FALSE(Zuvo::IsMapLocationOpen(u"CH1-ValerieHouseNew"));
    EXPECT_FALSE(Zuvo::IsMapLocationOpen(u"CH1-ValerieRoomNew"));
    EXPECT_TRUE(Zuvo::IsMapLocationOpen(u"CH1-StreetNew")) << "not in the lock's list";
    EXPECT_TRUE(Zuvo::GetGlobalBool(u"CH1-ValerieHouseNewMap__SuperBlockingValery", false));
    EXPECT_FALSE(Zuvo::GetGlobalBool(u"CH1-ValerieRoomNewMap__SuperBlockingValery", true));

    // Passing true releases the lock. Only the locations remembered as open come back, so the room
    // stays closed.
    Map::SuperBlockingValery(true);
    EXPECT_TRUE(Zuvo::IsMapLocationOpen(u"CH1-ValerieHouseNew"));
    EXPECT_FALSE(Zuvo::IsMapLocationOpen(u"CH1-ValerieRoomNew"));
    EXPECT_TRUE(Zuvo::GetGlobalBool(u"CH1-ValerieHouseNewMap__SuperBlockingValery", false)) << "the memory stays";
}

TEST_F(MapTest, ALocationEnteredDuringTheLockStaysOpenAfterTheRelease)
{
    // While the basement lock holds, opening the port stands for entering it. The release keeps it
    // open, and the never-opened ship stays closed.
    Map::SuperBlockingBasement(false);
    Zuvo::OpenMapLocation(u"CH1-Port"); // the load of the scene during the lock
    Map::SuperBlockingBasement(true);
    EXPECT_TRUE(Zuvo::IsMapLocationOpen(u"CH1-Port"));
    EXPECT_FALSE(Zuvo::IsMapLocationOpen(u"CH1-Ship"));
}

TEST_F(MapTest, ReleasingALockNeverAppliedOpensNothing)
{
    // Without a lock applied first, no memory flags exist, so releasing reopens no location of the
    // first map.
    Map::SuperBlockingBasement(true);
    Map::SuperBlockingValery(true);
    for (const Zuvo::MapLocation& location : Zuvo::FirstMap().locations)
        EXPECT_FALSE(Zuvo::IsMapLocationOpen(location.sceneKey));
}

TEST_F(MapTest, EachLockClosesItsOwnListOnly)
{
    struct Case {
        const char* name;
        // A plain function pointer holds every lock. The locks that take a bool are wrapped in
        // captureless lambdas that apply them with false.
        void (*lock)();
        std::vector<std::u16string> closed;
        std::vector<std::u16string> keptOpen;
    };
    const Case cases[] = {
        {"Valery", [] { Map::SuperBlockingValery(false); }, {u"CH1-ValerieHouseNew", u"CH1-ValerieRoomNew"},
         {u"CH1-StreetNew"}},
        {"Jacomo", Map::SuperBlockingJacomo, {u"CH1-JacomoWorkshop"}, {u"CH1-Port"}},
        {"Basement", [] { Map::SuperBlockingBasement(false); }, {u"CH1-StreetNew", u"CH2-VersailleEntrance", u"CH3-Tannery"},
         {u"CH2-Basement", u"CH3-Lake"}},
        {"GastonBoom", Map::SuperBlockingGastonBoom, {u"CH1-StreetNew", u"CH2-VersailleEntrance"},
         {u"CH1-CraftQuarterNew", u"CH1-CraftQuarter2-New", u"CH3-Tannery", u"CH2-TolvarenWorkshop"}},
        {"GirlsHouse", Map::CloseChapter3ExceptGirlsHouse, {u"CH3-Island", u"CH3-Lake", u"CH3-LivingQuarter"},
         {u"CH3-GirlsHouse"}},
        {"Island", Map::CloseChapter3ExceptIsland, {u"CH3-GirlsHouse", u"CH3-Lake"}, {u"CH3-Island"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing between cases keeps one lock's closures and memories from reaching the next
        // case.
        Zuvo::Profile::GetInstance()->Clear();
        // Both lists are opened first, so a key that is closed afterwards can only have been
        // closed by the lock.
        for (const auto* list : {&c.closed, &c.keptOpen})
            for (const std::u16string& key : *list)
                Zuvo::OpenMapLocation(key);
        c.lock();
        for (const std::u16string& key : c.closed)
            EXPECT_FALSE(Zuvo::IsMapLocationOpen(key)) << Zuvo::NarrowString(key);
        for (const std::u16string& key : c.keptOpen)
            EXPECT_TRUE(Zuvo::IsMapLocationOpen(key)) << Zuvo::NarrowString(key);
    }
}

TEST_F(MapTest, OnlyTheValueOneCountsAsOpen)
{
    // The location's state is the global int key plus _MAP_STATE. Only 1 means open; 0, 2 and -1
    // are all closed.
    const std::pair<int, bool> cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    for (const auto& [value, open] : cases) {
        Zuvo::SetGlobalInt(u"CH1-Port_MAP_STATE", value);
        EXPECT_EQ(Zuvo::IsMapLocationOpen(u"CH1-Port"), open) << value;
    }
    // No current location is set in this test, so the fallback key is returned.
    EXPECT_EQ(Zuvo::GetCurrentMapLocation(), u"unknown_location");
}

} // namespace
