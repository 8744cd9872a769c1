// The abbey street (locations/bonus/CE_AbbeyStreet.h): the column door to the abbey between the two
// lions, the way on to the memorial, the raven's stand and the lit column, the censer with its smoke
// and smell 1, the donation box and the memorial plaque, each with its close-up, and Gaston's video;
// its texts, sounds, music, the column door's animation and the flight of its smell.

#include "tools/moviewriter/OggMovieWriter.h"
#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleMovies.h"
#include "tools/sampledata/SampleParticles.h"
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

namespace sampledata {
namespace {

// Fill of the full-screen background. The column patch reuses it, so the patch on the column takes
// the street's colour rather than the stone's.
constexpr uint32_t kAbbeyStreetStreet = KImage::pixel(75, 72, 70, 255);
// Shared by the stone objects: both lions and the paw, the column, the plaque, the monk figure on
// the street and in the box close-up, and the base pictures of the lion, column, plaque and raven
// close-ups.
constexpr uint32_t kAbbeyStreetStone = KImage::pixel(150, 145, 135, 255);
// Used only by the two crown pictures, on the street and in the left lion's close-up.
constexpr uint32_t kAbbeyStreetGold = KImage::pixel(210, 170, 50, 255);
// Fills the censer, the emblem part and the box-open patch on the street, plus their counterparts
// in the censer, lion and donation box close-ups.
constexpr uint32_t kAbbeyStreetBronze = KImage::pixel(140, 95, 50, 255);
// Used only by the two column lights, at y 300 and 500. The 300-tall column centred at y 400 spans
// 250 to 550, so both lights lie on it.
constexpr uint32_t kAbbeyStreetLight = KImage::pixel(250, 230, 150, 255);
// Used by both raven pictures on the street and by the crow in the raven close-up.
constexpr uint32_t kRaven = KImage::pixel(30, 30, 40, 255);
constexpr uint32_t kAbbeyStreetWood = KImage::pixel(110, 75, 40, 255);
constexpr uint32_t kAbbeyStreetGreen = KImage::pixel(60, 150, 60, 255);
// The myrrh picture in the censer close-up is the only row with this colour.
constexpr uint32_t kAbbeyStreetResin = KImage::pixel(170, 100, 40, 255);
// The globe picture on the street and both pick-up items, the lens and the globe, use this colour.
constexpr uint32_t kAbbeyStreetGlass = KImage::pixel(170, 210, 230, 255);
// Only the memorial-way picture uses this colour. Its teleport catcher has the same 120x180
// rectangle at the same centre.
constexpr uint32_t kWay = KImage::pixel(95, 90, 80, 255);

// Effects that the street starts itself.
constexpr char kAbbeyStreetStopped[] = "ptcName=\"SparkleBurst\" changeDefaultPos=\"\" layer=\"4\"";
// Shared by the censer's smoke on the street and the smoke in the censer close-up. The sparkle
// string above serves the smell on the street and the spark in the close-up.
constexpr char kAbbeyStreetSmoke[] = "ptcName=\"ChimneySmoke\" changeDefaultPos=\"\" layer=\"4\"";

// The street scene. Two teleports lead to CE-Abbey and CE-Memorial, and each of the seven
// closeUpOpener rows names one close-up scene below by its last path segment. Pictures use layers
// 20 to 28 over the background at 31, and catchers use layers 2 to 6. The smell catcher, 120x100
// at y 300, spans y 250 to 350, while the censer opener, 120 tall at y 440, starts at 380, so they
// do not overlap. The raven opener likewise ends at y 210, above the column's top at 250.
const SampleScene kAbbeyStreetStreetScene{
    "CE-AbbeyStreet",
    {
        {"Picture", "CE-AbbeyStreet_background_f", 640, 384, 1280, 768, kAbbeyStreetStreet, "layer=\"31\""},
        // The column door to the abbey (its animation "AbbeyStreetColumnDoor" stands there) beside the
        // two lions, each with its missing parts.
        {"CatcherTeleport", "CATHCER_TELEPORT_ABBEY", 480, 420, 100, 190, 0,
         "sceneId=\"CE-Abbey\" transitToSceneActivator=\"\" teleportDirection=\"8\" layer=\"6\""},
        {"Picture", "CE-AbbeyStreet_lion-left_f", 640, 400, 120, 140, kAbbeyStreetStone, "layer=\"26\""},
        {"Picture", "CE-AbbeyStreet_crown_f", 640, 335, 50, 30, kAbbeyStreetGold, "layer=\"25\""},
        {"Picture", "CE-AbbeyStreet_-emblem-part_f", 640, 420, 40, 40, kAbbeyStreetBronze, "layer=\"25\""},
        closeUpOpener("CATCHER_CU_ENTRANCE", 640, 400, 120, 140,
                      "closeUpId=\"CE-AbbeyStreet-EntranceCU\" frameType=\"square\" layer=\"2\""),
        {"Picture", "CE-AbbeyStreet_lion-right_f", 800, 400, 120, 140, kAbbeyStreetStone, "layer=\"26\""},
        {"Picture", "CE-AbbeyStreet_lion-paw_f", 770, 455, 40, 30, kAbbeyStreetStone, "layer=\"25\""},
        closeUpOpener("CATCHER_CU_ENTRANCEPAW", 800, 400, 120, 140,
                      "closeUpId=\"CE-AbbeyStreet-EntrancePawCU\" frameType=\"square\" layer=\"2\""),
        // The raven's stand and the column it lights, with the lens inside.
        {"Picture", "CE-AbbeyStreet_crow-patch_f", 910, 150, 70, 60, kRaven, "layer=\"20\""},
        {"Picture", "CE-AbbeyStreet_crown-wings-open-patch_f", 910, 120, 120, 40, kRaven, "layer=\"21\""},
        closeUpOpener("CATCHER_CU_CROW", 910, 160, 130, 100,
                      "closeUpId=\"CE-AbbeyStreet-Raven\" frameType=\"square\" layer=\"2\""),
        {"Picture", "CE-AbbeyStreet_column_f", 910, 400, 90, 300, kAbbeyStreetStone, "layer=\"27\""},
        {"Picture", "CE-AbbeyStreet_column-patch_f", 910, 400, 60, 80, kAbbeyStreetStreet, "layer=\"24\""},
        {"Picture", "CE-AbbyStreet_columlight01_f", 910, 300, 50, 50, kAbbeyStreetLight, "layer=\"23\""},
        {"Picture", "CE-AbbyStreet_columlight02_f", 910, 500, 50, 50, kAbbeyStreetLight, "layer=\"23\""},
        closeUpOpener("CATCHER_CU_COLUMN", 910, 400, 90, 300,
                      "closeUpId=\"CE-AbbeyStreet-ColumnCU\" frameType=\"square\" layer=\"2\""),
        // The way on to the memorial, past the column.
        {"Picture", "CE-AbbeyStreet_memorial-way_f", 1044, 312, 120, 180, kWay, "layer=\"28\""},
        {"CatcherTeleport", "CATHCER_TELEPORT_MEMORIAL", 1044, 312, 120, 180, 0,
         "sceneId=\"CE-Memorial\" teleportDirection=\"9\" layer=\"6\""},
        // The censer with its smoke and smell.
        {"Picture", "CE-AbbeyStreet_censer_f", 250, 430, 110, 140, kAbbeyStreetBronze, "layer=\"26\""},
        particles("SMOKEFROMTHECENSER_PALTICLE", 250, 340, kAbbeyStreetSmoke),
        particles("SMEELS_PALTICLE", 250, 300, kAbbeyStreetStopped),
        {"CatcherClick", "CATCHER_SMELL", 250, 300, 120, 100, 0, "layer=\"5\""},
        closeUpOpener("CATCHER_CU_CENSER", 250, 440, 110, 120,
                      "closeUpId=\"CE-AbbeyStreet-CenserCU\" frameType=\"square\" layer=\"2\""),
        // The donation box: closed, open with the figurine and the globe.
        {"Picture", "CE-AbbeyStreet_donation-box_f", 1180, 400, 110, 110, kAbbeyStreetWood, "layer=\"26\""},
        {"Picture", "CE-AbbeyStreet_box-open-patch_f", 1180, 350, 110, 40, kAbbeyStreetBronze, "layer=\"25\""},
        {"Picture", "CE-AbbeyStreet_figure-monk_f", 1160, 400, 30, 50, kAbbeyStreetStone, "layer=\"24\""},
        {"Picture", "CE-AbbeyStreet_GLOBE_f", 1200, 400, 36, 36, kAbbeyStreetGlass, "layer=\"24\""},
        closeUpOpener("CATCHER_CU_DONATATIOBOX", 1180, 400, 110, 110,
                      "closeUpId=\"CE-AbbeyStreet-DonatatioBoxCU\" frameType=\"square\" layer=\"2\""),
        // The memorial plaque with its clover.
        {"Picture", "CE-AbbeyStreet_plaque_f", 120, 260, 120, 90, kAbbeyStreetStone, "layer=\"26\""},
        {"Picture", "CE-AbbeyStreet_clover_f", 150, 280, 30, 30, kAbbeyStreetGreen, "layer=\"25\""},
        closeUpOpener("CATCHER_CU_MEMORIALPLAQUE", 120, 260, 120, 90,
                      "closeUpId=\"CE-AbbeyStreet-MemorialPlaqueCU\" frameType=\"square\" layer=\"2\""),
        // Gaston's video of the first visit.
        {"MovieObj", "GASTON_MOVIE", 640, 384, 1280, 768, 0, "movieName=\"Gaston\" layer=\"1\""},
    },
    {
        {"BB_CE_ABBEYSTREET_SMELL_CLICK", "Incense. I need something to catch its scent in."},
        {"BB_CE_ABBEYSTREET_CENSER_CU_OPEN", "An empty censer."},
        {"BB_CE_ABBEYSTREET_CENSER_CU_NEED_MYRRH", "There is nothing in it to burn."},
        {"BB_CE_ABBEYSTREET_CENSER_CU_NEED_FLINT", "I need something to light the myrrh."},
        {"BB_CE_ABBEYSTREET_COLUMN_CU_OPEN", "Something glints inside the column."},
        {"BB_CE_ABBEYSTREET_DONATATIOBOX_CU_OPEN", "A donation box with a niche in its lid."},
        {"BB_CE_ABBEYSTREET_DONATATIO_CU_CLICK", "A small figure would fit the niche."},
        {"BB_CE_ABBEYSTREET_LIONLEFT_CU_OPEN", "This lion has lost its crown and part of its arms."},
        {"BB_CE_ABBEYSTREET_RIGHTLION_CU_CLICK", "The crown and the coat of arms are missing."},
        {"BB_CE_ABBEYSTREET_LIONRIGHT_CU_OPEN", "This lion stands on three paws."},
        {"BB_CE_ABBEYSTREET_LEFTLION_CU_CLICK", "Its paw is missing."},
        {"BB_CE_ABBEYSTREET_MEMORIALPLAQUE_CU_OPEN", "A memorial plaque."},
        {"BB_CE_ABBEYSTREET_MEMORIAL_CU_CLICK_TO_TEXT", "In memory of those who served the abbey."},
        {"BB_CE_ABBEYSTREET_RAVEN_CU_OPEN", "An empty stand on the column."},
        {"BB_CE_ABBEYSTREET_RAVEN_CU_CLICK", "Something perched here once."},
    },
    {},
};

// Censer close-up: a toolstep vertex animation shown at its first frame, and the street's smoke
// and sparkle strings, here at y 300 and 360. It also has a 300x200 click catcher centred on y
// 360.
const SampleScene kCenserCloseUp{
    "CE-AbbeyStreet/closeups/CE-AbbeyStreet-CenserCU",
    {
        {"Picture", "CE-AbbeyStreet-CenserCU_censer_f", 640, 340, 600, 420, kAbbeyStreetBronze, "layer=\"9\""},
        {"Picture", "CE-AbbeyStreet-CenserCU_myrrh_f", 640, 380, 160, 60, kAbbeyStreetResin, "layer=\"7\""},
        {"VertexAnimObj", "IGNITEINCENSE_VAO", 640, 300, 0, 0, 0,
         "animName=\"toolstep\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"6\""},
        particles("IGNITEINCENSESMOKE_PTC", 640, 300, kAbbeyStreetSmoke),
        particles("IGNITEINCENSESPARK_PTC", 640, 360, kAbbeyStreetStopped),
        {"CatcherClick", "CATHCER_CENSER_CLICK", 640, 360, 300, 200, 0, "layer=\"1\""},
    },
    {},
    {},
};

// Column close-up with the lens as its only pick-up object, at layer 5. It has no catcher and no
// texts.
const SampleScene kColumnCloseUp{
    "CE-AbbeyStreet/closeups/CE-AbbeyStreet-ColumnCU",
    {
        {"Picture", "CE-AbbeyStreet-ColumnCU_column_f", 640, 340, 600, 420, kAbbeyStreetStone, "layer=\"9\""},
        {"PickUpObj", "inv_CE-LENS_o", 640, 340, 90, 90, kAbbeyStreetGlass, "layer=\"5\""},
    },
    {},
    {},
};

// Donation box close-up. The globe is a pick-up object here but only a picture on the street. The
// 400x260 click catcher spans x 440 to 840, so it covers both the monk figure at 540 and the globe
// at 690 to 790.
const SampleScene kDonationBoxCloseUp{
    "CE-AbbeyStreet/closeups/CE-AbbeyStreet-DonatatioBoxCU",
    {
        {"Picture", "CE-AbbeyStreet-DonatatioBoxCU_box_f", 640, 340, 600, 420, kAbbeyStreetWood, "layer=\"9\""},
        {"Picture", "CE-AbbeyStreet-DonatatioBoxCU_box-open-patch_f", 640, 240, 500, 120, kAbbeyStreetBronze, "layer=\"8\""},
        {"Picture", "CE-AbbeyStreet-DonatatioBoxCU_figure-monk_f", 540, 340, 80, 160, kAbbeyStreetStone, "layer=\"7\""},
        {"PickUpObj", "inv_CE-GLOBE_o", 740, 360, 100, 100, kAbbeyStreetGlass, "layer=\"5\""},
        {"CatcherClick", "CATHCER_DONATATIOBOX_CLICK", 640, 340, 400, 260, 0, "layer=\"1\""},
    },
    {},
    {},
};

// Opened by the left lion's catcher (closeUpId EntranceCU). It holds the crown and emblem-part
// pictures, both at layer 7, and one 400x360 click catcher centred on the 600x420 base.
const SampleScene kLeftLionCloseUp{
    "CE-AbbeyStreet/closeups/CE-AbbeyStreet-EntranceCU",
    {
        {"Picture", "CE-AbbeyStreet-EntranceCU_lion_f", 640, 340, 600, 420, kAbbeyStreetStone, "layer=\"9\""},
        {"Picture", "CE-AbbeyStreet-EntranceCU_crown_f", 640, 190, 160, 80, kAbbeyStreetGold, "layer=\"7\""},
        {"Picture", "CE-AbbeyStreet-EntranceCU_part-emblem-02_f", 640, 400, 100, 100, kAbbeyStreetBronze, "layer=\"7\""},
        {"CatcherClick", "CATHCER_LIONLEFT_CLICK", 640, 340, 400, 360, 0, "layer=\"1\""},
    },
    {},
    {},
};

// Opened by the right lion's catcher (closeUpId EntrancePawCU). It holds the paw picture at
// 560,460 and a 400x360 click catcher like the left lion's.
const SampleScene kRightLionCloseUp{
    "CE-AbbeyStreet/closeups/CE-AbbeyStreet-EntrancePawCU",
    {
        {"Picture", "CE-AbbeyStreet-EntrancePawCU_lion_f", 640, 340, 600, 420, kAbbeyStreetStone, "layer=\"9\""},
        {"Picture", "CE-AbbeyStreet-EntrancePawCU_paw-lion_f", 560, 460, 120, 80, kAbbeyStreetStone, "layer=\"7\""},
        {"CatcherClick", "CATHCER_LIONRIGHT_CLICK", 640, 340, 400, 360, 0, "layer=\"1\""},
    },
    {},
    {},
};

// Plaque close-up. The clover catcher, 80x80 at 820,460, spans y 420 to 500. The plaque catcher,
// 360x200 at 600,300, spans y 200 to 400 and x 420 to 780, so the two rectangles never overlap.
const SampleScene kPlaqueCloseUp{
    "CE-AbbeyStreet/closeups/CE-AbbeyStreet-MemorialPlaqueCU",
    {
        {"Picture", "CE-AbbeyStreet-MemorialPlaqueCU_plaque_f", 640, 340, 600, 420, kAbbeyStreetStone, "layer=\"9\""},
        {"Picture", "CE-AbbeyStreet-MemorialPlaqueCU_clover_f", 820, 460, 70, 70, kAbbeyStreetGreen, "layer=\"7\""},
        {"CatcherClick", "CATHCER_CLOVER_TAKE", 820, 460, 80, 80, 0, "layer=\"2\""},
        {"CatcherClick", "CATHCER_MEMORIALPLAQUE_CLICK", 600, 300, 360, 200, 0, "layer=\"3\""},
    },
    {},
    {},
};

// Raven close-up, opened by CATCHER_CU_CROW, with the crow picture on its stand and one 300x260
// click catcher.
const SampleScene kRavenCloseUp{
    "CE-AbbeyStreet/closeups/CE-AbbeyStreet-Raven",
    {
        {"Picture", "CE-AbbeyStreet-Raven_stand_f", 640, 340, 600, 420, kAbbeyStreetStone, "layer=\"9\""},
        {"Picture", "CE-AbbeyStreet-Raven_crow_f", 640, 300, 200, 180, kRaven, "layer=\"7\""},
        {"CatcherClick", "CATCHER_RAVEN_CLICK", 640, 320, 300, 260, 0, "layer=\"1\""},
    },
    {},
    {},
};

// Seven sound names under CE_AbbeyStreet, written together by writeSceneSoundEffects with one set
// of settings.
const std::vector<const char*> kAbbeyStreetSounds = {"CE_AbbeyStreet/put_mirr",        "CE_AbbeyStreet/smoke_mirr",
                                          "CE_AbbeyStreet/set_stone_rock",  "CE_AbbeyStreet/insert_crown",
                                          "CE_AbbeyStreet/move_metal_latch", "CE_AbbeyStreet/insert_leg",
                                          "CE_AbbeyStreet/set_crow"};

// Writes every file of the street into tree. kAbbeyStreetTopic below registers it at kSceneRank +
// 1.
void writeAbbeyStreet(SampleTree& tree)
{
    // The street first, then its seven close-ups, one writeSampleScene call each.
    for (const SampleScene* scene : {&kAbbeyStreetStreetScene, &kCenserCloseUp, &kColumnCloseUp, &kDonationBoxCloseUp,
                                     &kLeftLionCloseUp, &kRightLionCloseUp, &kPlaqueCloseUp, &kRavenCloseUp})
        writeSampleScene(tree, *scene);
    // All seven street sounds share the settings 440.0 and 45.0 with kSceneSoundSeconds.
    writeSceneSoundEffects(tree, kAbbeyStreetSounds, {440.0, 45.0, kSceneSoundSeconds});
    // The street's ambience is the London entrance's.
    oggwriter::writeToneFile(tree.at("Res/Sounds/Music/Arbalet.ogg"), {2, 44100, {196.0, 247.0}, 0.2}, 2.0);
    // The file name, Gaston, is GASTON_MOVIE's movieName, and the path sits under the street's own
    // video folder.
    writeLabelledMovie(tree, "Res/Scenes/CE-AbbeyStreet/video/Gaston.ogv", "Gaston", 2);
    // The smell flight is written last, after the scenes, sounds, music and movie, taking the
    // street's scene name and the suffix _fly.
    writeSmellFlight(tree, "CE-AbbeyStreet", "_fly");
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kAbbeyStreetTopic(kSceneRank + 1, "scene CE-AbbeyStreet", writeAbbeyStreet);

} // namespace
} // namespace sampledata
