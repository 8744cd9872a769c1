// Antoinette's house (locations/chapter1/CH1_AntoinetteHouse.h): the video of the first visit, the
// candles and the candelabrum, the nightstand with its drawer and note, the diary with the pencil, the
// comic and the rosary, the picture and the flowers, the fly smell; the four close-ups, the house's
// texts, the sounds and voices its code plays, its ambient loops and the smell's flight.

#include "tools/moviewriter/OggMovieWriter.h"
#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleMovies.h"
#include "tools/sampledata/SampleParticles.h"
#include "tools/sampledata/SampleScene.h"

#include <string>

namespace sampledata {
namespace {

// Builds the sample data for one location: five SampleScene tables (the room and four close-ups)
// list each object by type, id, centre, size, fill colour and extra attributes, and the room's
// table also carries its texts. writeAntoinetteHouse passes every table to writeSampleScene. It
// then adds the sound effects, the ambient, clip and voice tones, a labelled movie and the smell's
// flight to the same tree. A static registration hands that function to the sample-data run at
// rank kSceneRank + 1. The colours below are shared across the tables, so a thing drawn in the
// room and in its close-up gets one fill.
constexpr uint32_t kAntoinetteHouseRoom = KImage::pixel(110, 80, 90, 255);
constexpr uint32_t kAntoinetteHouseWood = KImage::pixel(120, 80, 40, 255);
constexpr uint32_t kAntoinetteHousePaper = KImage::pixel(220, 210, 170, 255);
constexpr uint32_t kAntoinetteHouseFlame = KImage::pixel(240, 180, 60, 255);
constexpr uint32_t kAntoinetteHouseSilver = KImage::pixel(170, 170, 180, 255);
constexpr uint32_t kAntoinetteHouseInk = KImage::pixel(60, 60, 90, 255);

// Lower layers lie over higher ones, as the forest's blocked ways show. So the full-frame
// background sits at 31 and the full-frame movie at layer 1 lies over everything. Objects with
// size 0 and colour 0 draw no picture of their own; the particle is placed at the centre of its
// smell catcher, 320,280. Each close-up catcher repeats the rectangle of the picture it opens. In
// the text list, the id inv_CH2-CANDELABRUM_o matches the pickup object's id. The third list is
// empty because the room has no ImageAnim frame sets.
const SampleScene kHouseScene{
    "CH1-AntoinetteHouse",
    {
        {"Picture", "CH1-AntoinetteHouse_background_f", 640, 384, 1280, 768, kAntoinetteHouseRoom, "layer=\"31\""},
        // The way back to the nobles' quarter at the left edge (the back zone at the bottom lies under
        // the inventory strip), named as the registered scenes name theirs.
        {"Picture", "CH1-AntoinetteHouse_way-back_f", 80, 450, 120, 200, kPanelBrown, "layer=\"10\""},
        {"CatcherTeleport", "GO_BACK", 80, 450, 120, 200, 0,
         "sceneId=\"CH1-NobleQuarter\" teleportDirection=\"4\" layer=\"2\""},
        // The candles, their light and the candelabrum that carries them.
        {"LightMap", "CH1-AntoinetteHouse_candle-light_lm2", 1000, 170, 260, 120, kAntoinetteHouseFlame,
         "lmType=\"lm2\" baseAlpha=\"120\" flickedAlpha=\"160\" time=\"0.5\" tickTime=\"0.1\" layer=\"9\""},
        {"Animation", "ANIMCANDLE_1", 960, 225, 30, 50, kAntoinetteHouseFlame, "looped=\"\" fps=\"4\" layer=\"8\""},
        {"Animation", "ANIMCANDLE_2", 1000, 215, 30, 50, kAntoinetteHouseFlame, "looped=\"\" fps=\"4\" layer=\"8\""},
        {"Animation", "ANIMCANDLE_3", 1040, 225, 30, 50, kAntoinetteHouseFlame, "looped=\"\" fps=\"4\" layer=\"8\""},
        {"PickUpObj", "inv_CH2-CANDELABRUM_o", 1000, 300, 150, 90, kAntoinetteHouseSilver, "layer=\"7\""},
        // The nightstand with its locked drawer, and the flies that gather once the note is out.
        {"Picture", "CH1-AntoinetteHouse_nightstand_f", 320, 430, 220, 160, kAntoinetteHouseWood, "layer=\"20\""},
        {"Picture", "CH1-AntoinetteHouse_close-locker-door_f", 320, 450, 160, 70, kPanelBrown, "layer=\"12\""},
        {"CatcherCloseUp", "CATCHER_NIGHTSTAND_CU", 320, 430, 220, 160, 0,
         "closeUpId=\"CH1-AntoinetteHouse-NightstandCU\" frameType=\"square\" layer=\"2\""},
        {"CatcherClick", "CATHCER_SMELL", 320, 280, 140, 100, 0, "layer=\"5\""},
        {"MagicParticleObj", "SMEELS_PALTICLE", 320, 280, 0, 0, 0,
         "ptcName=\"SparkleBurst\" changeDefaultPos=\"\" layer=\"4\""},
        // The diary on the table: its first page, the comic beside it and the rosary under it.
        {"Picture", "CH1-AntoinetteHouse_table_f", 650, 580, 300, 160, kAntoinetteHouseWood, "layer=\"20\""},
        {"Picture", "CH1-AntoinetteHouse_rosary-patch_f", 620, 610, 90, 30, kAntoinetteHouseSilver, "layer=\"11\""},
        {"Picture", "CH1-AntoinetteHouse_first-page-patch_f", 600, 560, 100, 70, kAntoinetteHousePaper, "layer=\"10\""},
        {"Picture", "CH1-AntoinetteHouse_comix-patch_f", 720, 560, 80, 60, kPanelPlum, "layer=\"10\""},
        {"CatcherCloseUp", "CATCHER_DIARY_CU", 650, 580, 280, 140, 0,
         "closeUpId=\"CH1-AntoinetteHouse-DiaryCU\" frameType=\"square\" layer=\"2\""},
        // The picture on the wall and the flowers by the window.
        {"Picture", "CH1-AntoinetteHouse_picture_f", 640, 200, 200, 160, kPanelBlue, "layer=\"20\""},
        {"CatcherCloseUp", "CATCHER_PICTURE_CU", 640, 200, 200, 160, 0,
         "closeUpId=\"CH1-AntoinetteHouse-PictureCU\" frameType=\"square\" layer=\"2\""},
        {"Picture", "CH1-AntoinetteHouse_flowers_f", 1150, 500, 140, 180, kPanelGreen, "layer=\"20\""},
        {"CatcherCloseUp", "CATCHER_FLOWERS_CU", 1150, 500, 140, 180, 0,
         "closeUpId=\"CH1-AntoinetteHouse-FlowersCU\" frameType=\"square\" layer=\"2\""},
        // The comic's two pictures come to life while it is read.
        {"VertexAnimObj", "ComicLibrary_VAO", 560, 330, 0, 0, 0,
         "animName=\"toolstep\" changeDefaultPos=\"\" layer=\"6\""},
        {"VertexAnimObj", "ComicMusketeer_VAO", 760, 330, 0, 0, 0,
         "animName=\"cloth\" changeDefaultPos=\"\" layer=\"6\""},
        {"MovieObj", "ANTOINETTE_MOV", 640, 384, 1280, 768, 0, "movieName=\"Antuan\" layer=\"1\""},
    },
    {
        {"BB_CH1_ANTOINETTEHOUSE_NIGHTSTAND_OPEN", "The drawer is locked."},
        {"BB_CH1_ANTOINETTEHOUSE_NIGHTSTAND_EMPTY_CLICK", "It will not open. Something thin might slide the latch."},
        {"BB_CH1_ANTOINETTEHOUSE_USE_PENCIL_ON_BOOKMARK", "The pencil is too thick for the gap."},
        {"BB_CH1_ANTOINETTEHOUSE_DIARY_OPEN", "Antoinette's diary."},
        {"BB_CH1_ANTOINETTEHOUSE_PICTURE_OPEN", "The gate of the palace, painted with care."},
        {"BB_CH1_ANTOINETTEHOUSE_LETTER_OPEN_CU", "Flowers, and a card without a name."},
        {"BB_CH1_ANTOINETTEHOUSE_SMELL", "Flies buzz about the nightstand."},
        {"BB_CH1_ANTOINETTEHOUSE_FIRST_COMIX_TEXT", "In the library the musketeer waits."},
        {"BB_CH1_ANTOINETTEHOUSE_SECOND_COMIX_TEXT", "And draws his sword at midnight."},
        {"CH1_ANTOINETTEHOUSE_DIARY_TEXT1", "They watch the house."},
        {"CH1_ANTOINETTEHOUSE_DIARY_TEXT2", "I hid the rosary."},
        {"inv_CH2-CANDELABRUM_o", "A candelabrum"},
    },
    {},
};

// The drawer pictures, the note and both catchers share the centre 660,380. The note's catcher on
// layer 1 is only 110x70 and lies over the 320x180 bookmark catcher on layer 2. A click on the
// note's spot therefore lands on the note, and anywhere else on the drawer it lands on the
// bookmark catcher. The door animation sits six pixels off that centre, at 666,374.
const SampleScene kNightstandCloseUp{
    "CH1-AntoinetteHouse/closeups/CH1-AntoinetteHouse-NightstandCU",
    {
        {"Picture", "CH1-AntoinetteHouse-NightstandCU_background_f", 640, 340, 560, 420, kAntoinetteHouseWood, "layer=\"8\""},
        {"Picture", "CH1-AntoinetteHouse-NightstandCU_open-drawer_f", 660, 380, 300, 160, kPanelBrown, "layer=\"7\""},
        {"Picture", "CH1-AntoinetteHouse-NightstandCU_note_f", 660, 380, 100, 60, kAntoinetteHousePaper, "layer=\"6\""},
        {"Picture", "CH1-AntoinetteHouse-NightstandCU_close-door-patch_f", 660, 380, 320, 180, kPanelPlum,
         "layer=\"5\""},
        {"VertexAnimObj", "OPEN_DOOR_VAO", 666, 374, 0, 0, 0, "animName=\"door\" changeDefaultPos=\"\" layer=\"4\""},
        {"CatcherClick", "CATCHER_CLICK_BOOKMARK", 660, 380, 320, 180, 0, "layer=\"2\""},
        {"CatcherClick", "CATCHER_CLICK_NOTE", 660, 380, 110, 70, 0, "layer=\"1\""},
    },
    {},
    {},
};

// The rosary (120x120) and the first page (200x260) share the centre 520,320. In the same way, the
// rosary's layer-1 catcher lies over the diary's layer-2 catcher, so only the rosary's square goes
// to it. The two TextObj boxes show the room's DIARY_TEXT1 and DIARY_TEXT2 ids, 50 pixels apart.
// The pencil's catcher is 20 pixels wider and taller than its 140x30 picture, which leaves a
// margin for the click.
const SampleScene kAntoinetteHouseDiaryCloseUp{
    "CH1-AntoinetteHouse/closeups/CH1-AntoinetteHouse-DiaryCU",
    {
        {"Picture", "CH1-AntoinetteHouse-DiaryCU_background_f", 640, 340, 560, 420, kAntoinetteHouseWood, "layer=\"8\""},
        {"Picture", "CH1-AntoinetteHouse-DiaryCU_rosary_f", 520, 320, 120, 120, kAntoinetteHouseSilver, "layer=\"7\""},
        {"Picture", "CH1-AntoinetteHouse-DiaryCU_first-page_f", 520, 320, 200, 260, kAntoinetteHousePaper, "layer=\"6\""},
        {"TextObj", "TEXT_BOX1", 520, 250, 180, 40, 0,
         "textID=\"CH1_ANTOINETTEHOUSE_DIARY_TEXT1\" fontID=\"FONT_VANI24\" fontSize=\"20\" textAlign=\"center\" "
         "layer=\"5\""},
        {"TextObj", "TEXT_BOX2", 520, 300, 180, 40, 0,
         "textID=\"CH1_ANTOINETTEHOUSE_DIARY_TEXT2\" fontID=\"FONT_VANI24\" fontSize=\"20\" textAlign=\"center\" "
         "layer=\"5\""},
        {"Picture", "CH1-AntoinetteHouse-DiaryCU_text-patch_f", 520, 400, 180, 40, kAntoinetteHouseInk, "layer=\"5\""},
        {"Picture", "CH1-AntoinetteHouse-DiaryCU_comix-patch_f", 760, 300, 160, 120, kPanelPlum, "layer=\"6\""},
        {"Picture", "CH2-PENCIL", 780, 470, 140, 30, kAntoinetteHouseInk, "layer=\"4\""},
        {"CatcherClick", "CATCHER_CLICK_TAKE_PANCIL", 780, 470, 160, 50, 0, "layer=\"1\""},
        {"CatcherClick", "CATCHER_CLICK_COMIX", 760, 300, 170, 130, 0, "layer=\"2\""},
        {"CatcherClick", "CATCHER_CLICK_DIARY", 520, 320, 200, 260, 0, "layer=\"2\""},
        {"CatcherClick", "CATCHER_CLICK_ROSARY", 520, 320, 120, 120, 0, "layer=\"1\""},
    },
    {},
    {},
};

// The single catcher covers the whole 520x400 picture, so a click anywhere on the picture reaches
// it.
const SampleScene kPictureCloseUp{
    "CH1-AntoinetteHouse/closeups/CH1-AntoinetteHouse-PictureCU",
    {
        {"Picture", "CH1-AntoinetteHouse-PictureCU_picture_f", 640, 340, 520, 400, kPanelBlue, "layer=\"6\""},
        {"CatcherClick", "CATCHER_CLICK_PICTURE", 640, 340, 520, 400, 0, "layer=\"1\""},
    },
    {},
    {},
};

// As in the picture close-up, one catcher covers the whole 420x420 flowers picture.
const SampleScene kFlowersCloseUp{
    "CH1-AntoinetteHouse/closeups/CH1-AntoinetteHouse-FlowersCU",
    {
        {"Picture", "CH1-AntoinetteHouse-FlowersCU_flowers_f", 640, 340, 420, 420, kPanelGreen, "layer=\"6\""},
        {"CatcherClick", "CATCHER_CLICK_LETTER", 640, 340, 420, 420, 0, "layer=\"1\""},
    },
    {},
    {},
};

// Fills the tree with everything this location needs: scenes first, then the sounds and the movie
// built from the same keys the scenes refer to.
void writeAntoinetteHouse(SampleTree& tree)
{
    // The loop goes over pointers, so the five SampleScene tables are not copied. The room is
    // written before its close-ups.
    for (const SampleScene* scene :
         {&kHouseScene, &kNightstandCloseUp, &kAntoinetteHouseDiaryCloseUp, &kPictureCloseUp, &kFlowersCloseUp})
        writeSampleScene(tree, *scene);
    // All three effects under ch1-antoinette-house share one spec. Its third field is 0.2 here,
    // where the toggle lock and the forest pass kSceneSoundSeconds.
    writeSceneSoundEffects(tree,
                           {"ch1-antoinette-house/open_wood", "ch1-antoinette-house/door_wood_closed",
                            "ch1-antoinette-house/journal_page_1"},
                           {450.0, 70.0, 0.2});
    // The ambient loop and the clip under the house's effects folder both get 2.0 as their last
    // argument, twice what the voice lines get.
    oggwriter::writeToneFile(tree.at("Res/Sounds/Music/ambients/interior_ambience.ogg"),
                             {2, 44100, {140.0, 210.0}, 0.15}, 2.0);
    oggwriter::writeToneFile(tree.at("Res/Sounds/Sfx/ch1-antoinette-house/antuan.ogg"),
                             {2, 44100, {120.0, 180.0}, 0.15}, 2.0);
    // The two voice lines use pitch pairs ten apart (270/340 and 280/350), so the two files
    // differ.
    oggwriter::writeToneFile(tree.at("Res/Sounds/voices/MC_2.ogg"), {2, 44100, {270.0, 340.0}, 0.2}, 1.0);
    oggwriter::writeToneFile(tree.at("Res/Sounds/voices/MC_2-2.ogg"), {2, 44100, {280.0, 350.0}, 0.2}, 1.0);
    // The file name Antuan.ogv under the scene's video folder matches movieName="Antuan" on
    // ANTOINETTE_MOV.
    writeLabelledMovie(tree, "Res/Scenes/CH1-AntoinetteHouse/video/Antuan.ogv", "Antoinette is taken away", 2);
    // This passes only the scene key, with no suffix, because the room has a single smell
    // particle. The forest passes one suffix per smell instead.
    writeSmellFlight(tree, "CH1-AntoinetteHouse");
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kAntoinetteHouseTopic(kSceneRank + 1, "scene CH1-AntoinetteHouse",
                                                    writeAntoinetteHouse);

} // namespace
} // namespace sampledata
