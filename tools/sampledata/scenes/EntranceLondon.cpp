// The London entrance (locations/bonus/CE_EntranceLondon.h), where the bonus chapter opens: the way on
// to the embankment with the smell over it and the mask's video, the street's smell 7, the walking
// stick, and the suitcase, the roadway, the medicine chest, the coach and the medical dummy with their
// close-ups and the newspaper in the suitcase; its texts, sounds, ambient loop and the flight of its smell.

#include "tools/moviewriter/OggMovieWriter.h"
#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleMovies.h"
#include "tools/sampledata/SampleParticles.h"
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

#include <string>

namespace sampledata {
namespace {

// Builds the London entrance's sample data as seven constant scene tables: the street, with its
// objects and the text table, and six close-ups, each a list of rows giving a kind, an id, a
// position, a size, a fill colour and an attribute string. Rows built by closeUpOpener carry a
// closeUpId that must equal the part of a close-up table's key after "closeups/", so the tables
// link street to suitcase to newspaper. Text rows name ids from the street's text table.
// writeEntranceLondon writes every table, then the sounds, two tone files, the mask movie and the
// smell's flight into the tree.
constexpr uint32_t kEntranceLondonStreet = KImage::pixel(70, 70, 75, 255);
constexpr uint32_t kEntranceLondonLeather = KImage::pixel(110, 70, 40, 255);
// Shared by the muddy roadway in the street, the roadway close-up's backdrop and the InTheMask
// strip along the street's top edge.
constexpr uint32_t kMud = KImage::pixel(80, 60, 35, 255);
constexpr uint32_t kEntranceLondonIron = KImage::pixel(90, 90, 100, 255);
constexpr uint32_t kEntranceLondonWood = KImage::pixel(120, 80, 45, 255);
constexpr uint32_t kEntranceLondonPaper = KImage::pixel(220, 210, 170, 255);
constexpr uint32_t kEntranceLondonCloth = KImage::pixel(200, 195, 180, 255);
constexpr uint32_t kEntranceLondonRed = KImage::pixel(150, 50, 50, 255);
constexpr uint32_t kEntranceLondonBrass = KImage::pixel(200, 160, 40, 255);
constexpr uint32_t kEntranceLondonSky = KImage::pixel(170, 175, 190, 255);

// Gives every newspaper line the same 220 by 30 box and a colour of 0, like the catchers, so a
// caller only picks the id, the position and the attribute string with its textID, font, size,
// alignment and layer.
constexpr SceneObject newspaperText(const char* id, float x, float y, const char* attributes)
{
    return {"TextObj", id, x, y, 220, 30, 0, attributes};
}
// Shared by the three vao rows of the dummy close-up, so all three sit at layer 4 and rest on
// their first frame until played; the roadway close-up spells out the same string with layer 6
// instead.
constexpr char kEntranceLondonResting[] = "animName=\"toolstep\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"4\"";

// The key "CE-EntranceLondon" is the folder the other six tables hang under. The background row at
// 640, 384 with size 1280 by 768 fills the whole frame, and its layer 31 is the highest number
// here. The way's teleport and info catchers share one rectangle at layers 6 and 5, and MASK_SMELL
// sits on the same point with a zero size. Each closeUpId must match a close-up key: "DummyCU"
// pairs with "CE-EntranceLondon/closeups/DummyCU", so renaming either one breaks the link. The
// text table also holds the newspaper lines that the newspaper close-up looks up by id.
const SampleScene kEntranceLondonStreetScene{
    "CE-EntranceLondon",
    {
        {"Picture", "CE-EntranceLondon_background_f", 640, 384, 1280, 768, kEntranceLondonStreet, "layer=\"31\""},
        // The way on, closed by the smell over it until the mask is worn, and the mask's video.
        {"CatcherTeleport", "CATHCER_WAY", 767, 249, 140, 200, 0,
         "sceneId=\"CE-Embankment\" transitToSceneActivator=\"\" teleportDirection=\"8\" layer=\"6\""},
        {"CatcherClick", "CATCHER_WAY_INFO", 767, 249, 140, 200, 0, "layer=\"5\""},
        {"MagicParticleObj", "MASK_SMELL", 767, 249, 0, 0, 0,
         "ptcName=\"SparkleBurst\" changeDefaultPos=\"\" playAlways=\"\" layer=\"4\""},
        {"MovieObj", "MASK_MOVIE", 640, 384, 1280, 768, 0, "movieName=\"MaskOn\" layer=\"1\""},
        {"Picture", "InTheMask", 640, 30, 1280, 60, kMud, "layer=\"2\""},
        // The street's smell.
        {"Picture", "SMELL", 1000, 200, 90, 90, kEntranceLondonSky, "layer=\"20\""},
        {"CatcherClick", "CATCHER_SMELL", 1000, 200, 100, 100, 0, "layer=\"5\""},
        // The walking stick against the wall.
        {"PickUpObj", "inv_CE-WALKING-STICK_o", 80, 360, 40, 200, kEntranceLondonWood, "layer=\"10\""},
        // The suitcase and its lid once opened.
        {"Picture", "CE-EntranceLondon_suitcase_f", 200, 560, 200, 120, kEntranceLondonLeather, "layer=\"25\""},
        {"Picture", "CE-EntranceLondon_chest-open_f", 200, 500, 200, 60, kEntranceLondonPaper, "layer=\"24\""},
        closeUpOpener("CATCHER_SuitcaseCU", 200, 540, 210, 160,
                      "closeUpId=\"CE-EntranceLondon-SuitcaseCU\" frameType=\"square\" layer=\"2\""),
        // The muddy roadway with the lock part lying in it.
        {"Picture", "CE-EntranceLondon_roadway_f", 430, 540, 220, 90, kMud, "layer=\"25\""},
        {"Picture", "CE-EntranceLondon_handle2_f", 430, 540, 60, 40, kEntranceLondonIron, "layer=\"24\""},
        closeUpOpener("CATCHER_RoadwayCU", 430, 540, 220, 90,
                      "closeUpId=\"CE-EntranceLondon-RoadwayCU\" frameType=\"square\" layer=\"2\""),
        // The medicine chest, open with the scalpel in it.
        {"Picture", "CE-EntranceLondon_medchest_f", 380, 380, 140, 120, kEntranceLondonCloth, "layer=\"25\""},
        {"Picture", "CE-EntranceLondon_medchest-open_f", 380, 350, 140, 60, kPanelGreen, "layer=\"24\""},
        {"Picture", "CE-EntranceLondon_scalpel_f", 380, 350, 60, 20, kEntranceLondonIron, "layer=\"23\""},
        closeUpOpener("CATCHER_MedicineChestCU", 380, 380, 150, 130,
                      "closeUpId=\"CE-EntranceLondon-MedicineChestCU\" frameType=\"square\" layer=\"2\""),
        // The coach with the gloves and the handkerchief seen through its window.
        {"Picture", "CE-EntranceLondon_coach_f", 1040, 440, 300, 220, kPanelBlue, "layer=\"25\""},
        {"Picture", "CE-EntranceLondon_gloves_f", 1000, 400, 60, 40, kEntranceLondonCloth, "layer=\"24\""},
        {"Picture", "CE-EntranceLondon_shawl_f", 1080, 400, 60, 40, kEntranceLondonPaper, "layer=\"24\""},
        closeUpOpener("CATCHER_CoachCU", 1040, 440, 300, 220,
                      "closeUpId=\"CE-EntranceLondon-CoachCU\" frameType=\"square\" layer=\"2\""),
        // The medical dummy with the grapes and the sledgehammer, its chest and the heart in it.
        {"Picture", "CE-EntranceLondon_dummy_f", 620, 420, 120, 240, kPanelBrown, "layer=\"25\""},
        {"Picture", "CE-EntranceLondon_open-dummy_f", 620, 400, 80, 80, kEntranceLondonRed, "layer=\"24\""},
        {"Picture", "CE-EntranceLondon_heart_f", 620, 400, 40, 40, kPanelPlum, "layer=\"23\""},
        {"Picture", "CE-EntranceLondon_vino-patch_f", 580, 330, 40, 40, kPanelGreen, "layer=\"23\""},
        {"Picture", "CE-EntranceLondon_sledgehammer_f", 680, 500, 40, 90, kEntranceLondonIron, "layer=\"23\""},
        closeUpOpener("CATCHER_DummyCU", 620, 420, 130, 250,
                      "closeUpId=\"DummyCU\" frameType=\"square\" layer=\"2\""),
    },
    {
        {"CE_LONDON_CATCHER_WAY_INFO", "The air down there is thick with sickness. I need protection."},
        {"CE_LONDON_CATCHER_SMELL", "A bitter scent hangs in the air."},
        {"CE_LONDON_SUITCASE_OPEN", "A suitcase with a broken lock."},
        {"CE_LONDON_CATCHER_SUITCASE_CLICK", "A part of the lock is missing."},
        {"CE_LONDON_ROADWAY_OPEN", "Something glints in the mud."},
        {"CE_LONDON_CATCHER_ROADWAY_CLICK", "The mud is too thick to see through."},
        {"CE_LONDON_MEDICAL_CHEST_OPEN", "A doctor's medicine chest."},
        {"CE_LONDON_CATCHER_MEDICAL_CHEST_CLICK", "A symbol is missing from the lid."},
        {"CE_LONDON_COACH_OPEN", "The coach's drawer is locked."},
        {"CE_LONDON_CATCHER_COACH_CLICK", "It needs a small key."},
        {"CE_LONDON_DUMMY_OPEN", "A dummy for teaching the doctors."},
        {"CE_LONDON_CATCHER_CE_HEART_CLICK", "Its chest is screwed shut."},
        {"CE_LONDON_CATCHER_SLEDGEHAMMER_CLICK", "The lever is missing its handle."},
        {"CE_LONDON_CATCHER_GRAPES_CLICK", "The grapes are tied on too fast."},
        {"CE_LONDON_DUMMY_GRAPH_LC", "The scalpel is too fine for the stalks."},
        {"CE_LONDON_NEWSPAPER_PAGE1_1", "THE LONDON COURIER"},
        {"CE_LONDON_NEWSPAPER_PAGE1_2", "Sickness spreads by the river"},
        {"CE_LONDON_NEWSPAPER_PAGE1_3", "Doctors wear masks in the streets"},
        {"CE_LONDON_NEWSPAPER_PAGE1_4", "The embankment is closed"},
        {"CE_LONDON_NEWSPAPER_PAGE1_5", "Page one of two"},
        {"CE_LONDON_NEWSPAPER_PAGE2_1", "NEWS OF THE TOWN"},
        {"CE_LONDON_NEWSPAPER_PAGE2_2", "A perfumer arrives from Paris"},
        {"CE_LONDON_NEWSPAPER_PAGE2_3", "Guest: (name of player), (name of player)"},
        {"CE_LONDON_NEWSPAPER_PAGE2_4", "The abbey keeps its secrets"},
        {"CE_LONDON_NEWSPAPER_PAGE2_5", "Welcome, (name of player)!"},
        {"CE_LONDON_NEWSPAPER_PAGE2_6", "Page two of two"},
    },
    {},
};

// Its pictures count down from layer 9 to layer 5, under the key pickup and the two catchers at
// layer 1. The opener's closeUpId "CE-EntranceLondon-SuitcaseCUnewspaper" must stay equal to the
// tail of the newspaper table's key. The click catcher covers the same 600 by 420 rectangle as the
// suitcase backdrop, so a click anywhere on it outside the opener's 180 by 140 patch is caught.
const SampleScene kSuitcaseCloseUp{
    "CE-EntranceLondon/closeups/CE-EntranceLondon-SuitcaseCU",
    {
        {"Picture", "CE-EntranceLondon-SuitcaseCU_suitcase_f", 640, 340, 600, 420, kEntranceLondonLeather, "layer=\"9\""},
        {"Picture", "CE-EntranceLondon-SuitcaseCU_opened_f", 640, 300, 560, 300, kPanelBrown, "layer=\"8\""},
        {"Picture", "CE-EntranceLondon-SuitcaseCU_newspaper_f", 520, 300, 180, 140, kEntranceLondonPaper, "layer=\"7\""},
        {"Picture", "CE-EntranceLondon-SuitcaseCU_with-handle_f", 640, 480, 80, 50, kEntranceLondonIron, "layer=\"6\""},
        {"PickUpObj", "CE-KEY", 760, 300, 80, 40, kEntranceLondonBrass, "layer=\"5\""},
        closeUpOpener("CATCHER_CLOSEUP_SUITCASE_NOTES", 520, 300, 180, 140,
                      "closeUpId=\"CE-EntranceLondon-SuitcaseCUnewspaper\" frameType=\"square\" layer=\"1\""),
        {"CatcherClick", "CATHCER_SUITCASE_CLICK", 640, 340, 600, 420, 0, "layer=\"1\""},
    },
    {},
    {},
};

// Both pages share one centre and one 360 by 400 size, with page_1 at layer 10 and page_2 at layer
// 15. The page-one lines sit at layer 14 and the page-two lines at layer 9, so each group of lines
// has its own layer apart from both pages. Page one steps down 60 pixels a line, from y 190 to
// 370. Page two steps down 50, from 180 to 380. Both footers sit at y 500 in size 16. Each textID
// must exist in the street scene's text table, or the line has no text to show.
const SampleScene kEntranceLondonNewspaperCloseUp{
    "CE-EntranceLondon/closeups/CE-EntranceLondon-SuitcaseCUnewspaper",
    {
        {"Picture", "CE-EntranceLondon-SuitcaseCUnewspaper_table_f", 640, 340, 600, 440, kEntranceLondonWood, "layer=\"20\""},
        {"Picture", "page_1", 640, 340, 360, 400, kEntranceLondonPaper, "layer=\"10\""},
        {"Picture", "page_2", 640, 340, 360, 400, kEntranceLondonCloth, "layer=\"15\""},
        newspaperText("TEXT_1_1", 640, 190, "textID=\"CE_LONDON_NEWSPAPER_PAGE1_1\" fontID=\"FONT_VANI24\" "
                                            "fontSize=\"20\" textAlign=\"center\" layer=\"14\""),
        newspaperText("TEXT_1_2", 640, 250, "textID=\"CE_LONDON_NEWSPAPER_PAGE1_2\" fontID=\"FONT_VANI24\" "
                                            "fontSize=\"18\" textAlign=\"center\" layer=\"14\""),
        newspaperText("TEXT_1_3", 640, 310, "textID=\"CE_LONDON_NEWSPAPER_PAGE1_3\" fontID=\"FONT_VANI24\" "
                                            "fontSize=\"18\" textAlign=\"center\" layer=\"14\""),
        newspaperText("TEXT_1_4", 640, 370, "textID=\"CE_LONDON_NEWSPAPER_PAGE1_4\" fontID=\"FONT_VANI24\" "
                                            "fontSize=\"18\" textAlign=\"center\" layer=\"14\""),
        newspaperText("TEXT_1_5", 640, 500, "textID=\"CE_LONDON_NEWSPAPER_PAGE1_5\" fontID=\"FONT_VANI24\" "
                                            "fontSize=\"16\" textAlign=\"center\" layer=\"14\""),
        newspaperText("TEXT_2_1", 640, 180, "textID=\"CE_LONDON_NEWSPAPER_PAGE2_1\" fontID=\"FONT_VANI24\" "
                                            "fontSize=\"20\" textAlign=\"center\" layer=\"9\""),
        newspaperText("TEXT_2_2", 640, 230, "textID=\"CE_LONDON_NEWSPAPER_PAGE2_2\" fontID=\"FONT_VANI24\" "
                                            "fontSize=\"18\" textAlign=\"center\" layer=\"9\""),
        newspaperText("TEXT_2_3", 640, 280, "textID=\"CE_LONDON_NEWSPAPER_PAGE2_3\" fontID=\"FONT_VANI24\" "
                                            "fontSize=\"18\" textAlign=\"center\" layer=\"9\""),
        newspaperText("TEXT_2_4", 640, 330, "textID=\"CE_LONDON_NEWSPAPER_PAGE2_4\" fontID=\"FONT_VANI24\" "
                                            "fontSize=\"18\" textAlign=\"center\" layer=\"9\""),
        newspaperText("TEXT_2_5", 640, 380, "textID=\"CE_LONDON_NEWSPAPER_PAGE2_5\" fontID=\"FONT_VANI24\" "
                                            "fontSize=\"18\" textAlign=\"center\" layer=\"9\""),
        newspaperText("TEXT_2_6", 640, 500, "textID=\"CE_LONDON_NEWSPAPER_PAGE2_6\" fontID=\"FONT_VANI24\" "
                                            "fontSize=\"16\" textAlign=\"center\" layer=\"9\""),
        {"CatcherClick", "CATHCER_NEWSPAPER_LIST", 640, 340, 360, 400, 0, "layer=\"1\""},
    },
    {},
    {},
};

// The lock part at layer 5 lies under the WipeTheIron vao at layer 6, which rests on its first
// frame. The click catcher covers only the middle 300 by 200 of the 600 by 420 road.
const SampleScene kRoadwayCloseUp{
    "CE-EntranceLondon/closeups/CE-EntranceLondon-RoadwayCU",
    {
        {"Picture", "CE-EntranceLondon-RoadwayCU_road_f", 640, 340, 600, 420, kMud, "layer=\"9\""},
        // The lock part lies under the mud until the handkerchief wipes it.
        {"PickUpObj", "inv_CE-PARTOF-LOCK_o", 640, 360, 100, 60, kEntranceLondonIron, "layer=\"5\""},
        vao("WipeTheIron", 640, 340, "animName=\"toolstep\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"6\""),
        {"CatcherClick", "CATHCER_ROADWAY_CLICK", 640, 340, 300, 200, 0, "layer=\"1\""},
    },
    {},
    {},
};

// The scalpel and the tourniquet sit side by side at x 560 and x 740 on layer 7, above the inner
// lid at layer 5 and the symbol patch at layer 4. The click catcher spans the same 500 by 320 area
// as that inner lid.
const SampleScene kMedicineChestCloseUp{
    "CE-EntranceLondon/closeups/CE-EntranceLondon-MedicineChestCU",
    {
        {"Picture", "CE-EntranceLondon-MedicineChestCU_chest_f", 640, 340, 600, 420, kEntranceLondonCloth, "layer=\"9\""},
        {"PickUpObj", "inv_CE-SCALPEL_o", 560, 340, 120, 40, kEntranceLondonIron, "layer=\"7\""},
        {"PickUpObj", "inv_CE-TOURNIQUET_o", 740, 340, 120, 60, kEntranceLondonRed, "layer=\"7\""},
        {"Picture", "CE-EntranceLondon-MedicineChestCU_bg2_f", 640, 340, 500, 320, kPanelGreen, "layer=\"5\""},
        {"Picture", "CE-EntranceLondon-MedicineChestCU_medicine-symbol_f", 640, 300, 80, 80, kEntranceLondonRed, "layer=\"4\""},
        {"CatcherClick", "CATHCER_MEDICAL_SHEST_CLICK", 640, 340, 500, 320, 0, "layer=\"1\""},
    },
    {},
    {},
};

// The coach: the gloves and the handkerchief lie on its seat; the drawer behind its lock holds the rose,
// the mask and the broken scent catcher.
const SampleScene kCoachCloseUp{
    "CE-EntranceLondon/closeups/CE-EntranceLondon-CoachCU",
    {
        {"Picture", "CE-EntranceLondon-CoachCU_coach_f", 640, 340, 600, 420, kPanelBlue, "layer=\"9\""},
        {"PickUpObj", "inv_CE-GLOVES_o", 440, 480, 90, 60, kEntranceLondonCloth, "layer=\"7\""},
        {"PickUpObj", "inv_CE-HANDKERCHIEF_o", 840, 480, 90, 60, kEntranceLondonPaper, "layer=\"7\""},
        {"Picture", "CE-EntranceLondon-CoachCU_door-open_f", 640, 290, 420, 220, kPanelBrown, "layer=\"8\""},
        {"PickUpObj", "inv_CE-WHITE-ROSE_o", 540, 260, 80, 60, kEntranceLondonCloth, "layer=\"7\""},
        {"PickUpObj", "inv_CE-MASK_o", 740, 260, 80, 60, kEntranceLondonLeather, "layer=\"7\""},
        {"PickUpObj", "inv_CE-BROKEN-SCENTCATCHER_o", 640, 330, 80, 60, kEntranceLondonBrass, "layer=\"7\""},
        {"Picture", "CE-EntranceLondon-CoachCU_door-close_f", 640, 290, 420, 220, kEntranceLondonWood, "layer=\"5\""},
        {"Picture", "CE-EntranceLondon-CoachCU_key-patch-01_f", 640, 430, 50, 50, kEntranceLondonBrass, "layer=\"4\""},
        {"Picture", "CE-EntranceLondon-CoachCU_key-patch-02_f", 640, 430, 50, 50, kEntranceLondonIron, "layer=\"4\""},
        {"CatcherClick", "CATHCER_COACH_CLICK", 640, 310, 420, 260, 0, "layer=\"1\""},
    },
    {},
    {},
};

// Three groups, each closed by a layer 1 catcher over its own patch: the grapes, the chest, and
// the lever. The lever catcher is centred at y 290 with height 120, so it spans y 230 to 350. That
// reaches both handles, at 260 and 320 with height 30 (245 to 275 and 305 to 335). The heart
// pickup at layer 7 shares its centre with the chest patch at layer 5.
const SampleScene kDummyCloseUp{
    "CE-EntranceLondon/closeups/DummyCU",
    {
        {"Picture", "DummyCU_dummy_f", 640, 340, 600, 420, kPanelBrown, "layer=\"9\""},
        // The grapes on the dummy's hand.
        {"Picture", "DummyCU_hand-patch_f", 460, 220, 100, 80, kEntranceLondonWood, "layer=\"6\""},
        vao("CutTheGrapes", 460, 220, kEntranceLondonResting),
        vao("PrunerCutTheGrapes", 460, 260, kEntranceLondonResting),
        {"CatcherClick", "CATHCER_CE-GRAPES_CLICK", 460, 220, 120, 100, 0, "layer=\"1\""},
        // The chest with its two screws and the heart behind it.
        {"PickUpObj", "inv_CE-HEART_o", 640, 340, 70, 70, kEntranceLondonRed, "layer=\"7\""},
        {"Picture", "DummyCU_chest-patch_f", 640, 340, 160, 160, kPanelPlum, "layer=\"5\""},
        vao("UnscrewTheTwoScrews", 640, 300, kEntranceLondonResting),
        {"CatcherClick", "CATHCER_CE-HEART_CLICK", 640, 340, 160, 160, 0, "layer=\"1\""},
        // The lever that holds the sledgehammer: its handle at rest and pulled.
        {"PickUpObj", "inv_CE-SLEDGEHAMMER_o", 820, 420, 60, 140, kEntranceLondonIron, "layer=\"6\""},
        {"Picture", "DummyCU_medhandle01_f", 820, 260, 60, 30, kEntranceLondonBrass, "layer=\"5\""},
        {"Picture", "DummyCU_medhandle02_f", 820, 320, 60, 30, kEntranceLondonBrass, "layer=\"5\""},
        {"CatcherClick", "CATHCER_CE-SLEDGEHAMMER_CLICK", 820, 290, 100, 120, 0, "layer=\"1\""},
    },
    {},
    {},
};

// Fourteen names, each under the "CE-EntranceLondon/" prefix, handed in one go to
// writeSceneSoundEffects. The mask's sound and the ambient loop are written apart from this list.
const std::vector<const char*> kEntranceLondonSounds = {
    "CE-EntranceLondon/clear_mud",      "CE-EntranceLondon/open_medic_box", "CE-EntranceLondon/key_small_insert",
    "CE-EntranceLondon/open_drawer",    "CE-EntranceLondon/insert_metal",   "CE-EntranceLondon/move_lever",
    "CE-EntranceLondon/open_bolts",     "CE-EntranceLondon/open_wooden_doll", "CE-EntranceLondon/open_chest",
    "CE-EntranceLondon/closed_chest",   "CE-EntranceLondon/click_mud",      "CE-EntranceLondon/closed_box_2",
    "CE-EntranceLondon/click_wood",     "CE-EntranceLondon/take_grape"};

// Writes every piece of the scene into the tree: the seven tables, then the effect sounds, the
// ambient loop, the mask's sound, the mask video and the smell's flight.
void writeEntranceLondon(SampleTree& tree)
{
    // Looping over pointers means the initializer list holds addresses rather than copies of the
    // large tables, and each table is written in the order listed.
    for (const SampleScene* scene : {&kEntranceLondonStreetScene, &kSuitcaseCloseUp, &kEntranceLondonNewspaperCloseUp, &kRoadwayCloseUp,
                                     &kMedicineChestCloseUp, &kCoachCloseUp, &kDummyCloseUp})
        writeSampleScene(tree, *scene);
    // The three numbers are passed through untouched. The other scenes call this with their own
    // first two values and the same kSceneSoundSeconds.
    writeSceneSoundEffects(tree, kEntranceLondonSounds, {420.0, 50.0, kSceneSoundSeconds});
    // The last argument is the length in seconds, the place where the fair square passes its voice
    // length. The loop runs 2.0 seconds, twice as long as the mask's sound below.
    oggwriter::writeToneFile(tree.at("Res/Sounds/Music/ambients/sick_town_amb.ogg"),
                             {2, 44100, {100.0, 130.0}, 0.15}, 2.0);
    // mask_wear lives in the same Sfx/CE-EntranceLondon folder as the listed effects, but it gets
    // its own tone pair and a 1.0 second length instead of the shared settings.
    oggwriter::writeToneFile(tree.at("Res/Sounds/Sfx/CE-EntranceLondon/mask_wear.ogg"),
                             {2, 44100, {260.0, 320.0}, 0.2}, 1.0);
    // The file name MaskOn must match the movieName of the street's MASK_MOVIE row. The final 2 is
    // the length in seconds, the argument the fair square fills with its video length constant.
    writeLabelledMovie(tree, "Res/Scenes/CE-EntranceLondon/video/MaskOn.ogv", "The mask is put on", 2);
    // The last step, writing the flight named partFly for the street's smell.
    writeSmellFlight(tree, "partFly", "");
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kEntranceLondonTopic(kSceneRank + 1, "scene CE-EntranceLondon", writeEntranceLondon);

} // namespace
} // namespace sampledata
