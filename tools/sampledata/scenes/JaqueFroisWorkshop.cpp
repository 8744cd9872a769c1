// Jaque Frois's workshop (locations/chapter2/CH2_JaqueFroisWorkshop.h): Jaque's body with the
// eleven parts that ride on it and the five catchers he answers on, his idle figure and his speech
// about the lock, the newspaper on the table and the one on the wall with the brush below it, the
// nightingale choir; its three close-ups, its texts, the sound and the voices its code plays, and
// its ambient loop.

#include "tools/moviewriter/OggMovieWriter.h"
#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleScene.h"

#include <string>

namespace sampledata {
namespace {

constexpr uint32_t kJaqueFroisWorkshopWorkshop = KImage::pixel(80, 65, 55, 255);
constexpr uint32_t kJaqueFroisWorkshopPaper = KImage::pixel(215, 205, 175, 255);
constexpr uint32_t kBrush = KImage::pixel(150, 100, 60, 255);
constexpr uint32_t kCage = KImage::pixel(120, 110, 70, 255);
constexpr uint32_t kJaqueFroisWorkshopGold = KImage::pixel(200, 160, 50, 255);

// A part of Jaque: the shared cloth stands in for his vertex animations, resting on its first frame
// until the workshop shows or plays it.
constexpr SceneObject jaquePart(const char* id, float x, float y)
{
    return {"VertexAnimObj", id, x, y, 0, 0, 0, "animName=\"cloth\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"10\""};
}
// One of Jaque's catchers: all lie over him, one at a time takes clicks.
constexpr SceneObject jaqueCatcher(const char* id)
{
    return {"CatcherClick", id, 640, 390, 260, 380, 0, "talk=\"\" layer=\"5\""};
}

const SampleScene kJaqueFroisWorkshopWorkshopScene{
    "CH2-JaqueFroisWorkshop",
    {
        {"Picture", "CH2-JaqueFroisWorkshop_background_f", 640, 384, 1280, 768, kJaqueFroisWorkshopWorkshop, "layer=\"31\""},
        // Jaque: his body plays on and on; its marker carries the parts.
        {"VertexAnimObj", "BodyIdle", 640, 400, 0, 0, 0,
         "animName=\"toolstep\" changeDefaultPos=\"\" playType=\"always\" looped=\"\" layer=\"12\""},
        jaquePart("HandIdle", 560, 450),
        jaquePart("TalkIdle", 650, 250),
        jaquePart("TalkLock", 650, 250),
        jaquePart("TakeLock", 560, 450),
        jaquePart("TicketHand", 560, 450),
        jaquePart("SuitHand1", 540, 440),
        jaquePart("SuitHand2", 740, 440),
        jaquePart("GiveKey1", 560, 450),
        jaquePart("GiveKey2", 740, 450),
        jaquePart("FinalIdle1", 560, 450),
        jaquePart("FinalIdle2", 740, 450),
        jaqueCatcher("CATHCER_CLICK_JACK_FIRST_CLICK"),
        jaqueCatcher("CATHCER_CLICK_JACK_INSERT_SCHEME"),
        jaqueCatcher("CATHCER_CLICK_JACK_TAKE_POSTCARD"),
        jaqueCatcher("CATHCER_CLICK_JACK_INSERT_OBJECTS"),
        jaqueCatcher("CATHCER_CLICK_JACK_TAKE_KEY"),
        // His idle figure at the workbench, and his speech about the lock resting there.
        {"Picture", "JaqueFroiIdle", 880, 560, 70, 90, kPanelPlum, "layer=\"14\""},
        {"VertexAnimObj", "JaqueFroiSpeakAboutLock", 880, 560, 0, 0, 0,
         "animName=\"toolstep\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"13\""},
        // The newspaper on the table, and the one pinned to the wall with the brush below it.
        {"Picture", "CH2-JaqueFroisWorkshop_table-newspaper_f", 340, 520, 180, 80, kJaqueFroisWorkshopPaper, "layer=\"20\""},
        {"CatcherClick", "CATCHER_NEWSPAPER", 340, 520, 190, 90, 0, "layer=\"5\""},
        {"Picture", "CH2-JaqueFroisWorkshop_wall-newspaper_f", 300, 260, 150, 190, kJaqueFroisWorkshopPaper, "layer=\"20\""},
        {"Picture", "CH2-JaqueFroisWorkshop_brush-patch_f", 300, 390, 110, 40, kBrush, "layer=\"19\""},
        {"CatcherCloseUp", "CATCHER_CLOSEUP_NEWSPAPER", 300, 310, 170, 250, 0,
         "closeUpId=\"CH2-JaqueFroisWorkshop-NewspaperCU\" frameType=\"square\" layer=\"2\""},
        // The way back to the beggars' quarter at the left edge (the bottom one lies under the
        // inventory strip), named as the registered scenes name theirs.
        {"Picture", "CH2-JaqueFroisWorkshop_way-back_f", 80, 450, 120, 200, kPanelBrown, "layer=\"10\""},
        {"CatcherTeleport", "GO_BACK", 80, 450, 120, 200, 0,
         "sceneId=\"CH1-BeggarQuarter\" teleportDirection=\"4\" layer=\"2\""},
        // The nightingale choir: without the nightingale, and with it and the sun.
        {"Picture", "CH2-JaqueFroisWorkshop_nightingale-patch_f", 1080, 280, 180, 160, kCage, "layer=\"20\""},
        {"Picture", "CH2-JaqueFroisWorkshop_sun-patch_f", 1080, 280, 180, 160, kJaqueFroisWorkshopGold, "layer=\"19\""},
        {"CatcherCloseUp", "CATCHER_CLOSEUP_NIGHTINGALE_CHOIR", 1080, 280, 190, 170, 0,
         "closeUpId=\"CH2-JaqueFroisWorkshop-NightingaleChoirCU\" frameType=\"square\" layer=\"2\""},
    },
    {
        {"CH2_JAQUE_FROIS_WORKSHOP_JACK_SPEAK_1", "Welcome to my workshop. No lock in Paris resists me."},
        {"CH2_JAQUE_FROIS_WORKSHOP_JACK_SPEAK_2_A", "A rubbing of the lock! Let me see it."},
        {"CH2_JAQUE_FROIS_WORKSHOP_JACK_SPEAK_2_B", "I can make the key. Take this postcard meanwhile."},
        {"CH2_JAQUE_FROIS_WORKSHOP_JACK_NEED_TICKET", "A fine suit. Now bring me the ticket."},
        {"CH2_JAQUE_FROIS_WORKSHOP_JACK_NEED_SUIT", "The ticket, good. Now I need the noble suit."},
        {"CH2_JAQUE_FROIS_WORKSHOP_JACK_KEY", "We are settled. Here is the key that opens every lock."},
        {"CH2_JAQUE_FROIS_WORKSHOP_INSERT_SCHEME", "He wants to see the lock first."},
        {"CH2_JAQUE_FROIS_WORKSHOP_JACK_INSERT_NOBLE_SUIT", "He is waiting for the suit."},
        {"CH2_JAQUE_FROIS_WORKSHOP_JACK_INSERT_TICKET", "He is waiting for the ticket."},
        {"CH2_JAQUE_FROIS_WORKSHOP_JACK_INSERT_NOBLE_SUIT_TICKET", "He wants a ticket and a noble suit."},
        {"BB_CH2_JAQUE_FROIS_WORKSHOP_NEWS", "Yesterday's news."},
        {"CH2_JAQUE_FROIS_WORKSHOP_NEWSPAPER_CU_OPEN", "A newspaper, and a brush lying on it."},
        {"CH2_JAQUE_FROIS_WORKSHOP_NEWSPAPER_LARGE_CU_OPEN", "The front page."},
        {"CH2_JAQUE_FROIS_WORKSHOP_NIGHTINGALE_CHOIR_CU_OPEN", "A choir of mechanical birds. One is missing."},
        {"CH2_JAQUE_FROIS_WORKSHOP_NIGHTINGALE_CHOIR_CU_INSERT_NIGHTINGALE", "A bird is missing here."},
    },
    {},
};

const SampleScene kJaqueFroisWorkshopNewspaperCloseUp{
    "CH2-JaqueFroisWorkshop/closeups/CH2-JaqueFroisWorkshop-NewspaperCU",
    {
        {"Picture", "CH2-JaqueFroisWorkshop-NewspaperCU_newspaper_f", 640, 340, 520, 420, kJaqueFroisWorkshopPaper, "layer=\"8\""},
        {"PickUpObj", "inv_CH1-BRUSH_o", 640, 480, 200, 60, kBrush, "layer=\"3\""},
        {"CatcherCloseUp", "CATCHER_CLOSEUP_NEWSPAPER_LARGE", 640, 300, 480, 300, 0,
         "closeUpId=\"CH2-JaqueFroisWorkshop-NewspaperCUlarge\" frameType=\"square\" layer=\"1\""},
        {"CatcherClick", "CATHCER_CLICK", 640, 300, 480, 300, 0, "layer=\"1\""},
    },
    {},
    {},
};

const SampleScene kLargeNewspaperCloseUp{
    "CH2-JaqueFroisWorkshop/closeups/CH2-JaqueFroisWorkshop-NewspaperCUlarge",
    {
        {"Picture", "CH2-JaqueFroisWorkshop-NewspaperCUlarge_page_f", 640, 340, 600, 460, kJaqueFroisWorkshopPaper, "layer=\"3\""},
        {"CatcherClick", "CATHCER_CLICK_CLOSE_NEWSPAPER_LARGE", 640, 340, 600, 460, 0, "layer=\"1\""},
    },
    {},
    {},
};

const SampleScene kChoirCloseUp{
    "CH2-JaqueFroisWorkshop/closeups/CH2-JaqueFroisWorkshop-NightingaleChoirCU",
    {
        {"Picture", "CH2-JaqueFroisWorkshop-NightingaleChoirCU_choir_f", 640, 340, 560, 420, kCage, "layer=\"8\""},
        {"Picture", "CH2-JaqueFroisWorkshop-NightingaleChoirCU_birds-patch_f", 560, 380, 120, 90, kPanelBrown,
         "layer=\"6\""},
        // The song's marker lets the sun rise; both show once played.
        {"VertexAnimObj", "SingingBirds", 560, 380, 0, 0, 0, "animName=\"toolstep\" changeDefaultPos=\"\" layer=\"5\""},
        {"VertexAnimObj", "Sun", 760, 240, 0, 0, 0, "animName=\"toolstep\" changeDefaultPos=\"\" layer=\"5\""},
        {"CatcherClick", "CATHCER_CLICK_INSERT_NIGHTINGALE", 560, 380, 140, 110, 0, "layer=\"1\""},
        {"CatcherClick", "CATHCER_CLICK_TAKE_SUN", 760, 240, 140, 110, 0, "take=\"\" layer=\"1\""},
    },
    {},
    {},
};

const std::vector<const char*> kJaqueFroisWorkshopSounds = {"CH2-JaqueFroisWorkshop/nightingales"};
constexpr double kJaqueFroisWorkshopSoundSeconds = 0.4;
constexpr double kJaqueFroisWorkshopVoiceSeconds = 0.5;

void writeJaqueFroisWorkshop(SampleTree& tree)
{
    for (const SampleScene* scene : {&kJaqueFroisWorkshopWorkshopScene, &kJaqueFroisWorkshopNewspaperCloseUp, &kLargeNewspaperCloseUp, &kChoirCloseUp})
        writeSampleScene(tree, *scene);
    writeSceneSoundEffects(tree, kJaqueFroisWorkshopSounds, {700.0, 0.0, kJaqueFroisWorkshopSoundSeconds});
    double frequency = 260.0;
    for (const char* voice : {"Frua_1", "Frua_2_a", "Frua_2_b", "Frua_3", "Frua_4", "Frua_5"}) {
        oggwriter::writeToneFile(tree.at(std::string("Res/Sounds/voices/CH2-JaqueFroisWorkshop/") + voice + ".ogg"),
                                 {2, 44100, {frequency, frequency * 1.25}, 0.2}, kJaqueFroisWorkshopVoiceSeconds);
        frequency += 20.0;
    }
    oggwriter::writeToneFile(tree.at("Res/Sounds/Music/ambients/interior_ambience.ogg"),
                             {2, 44100, {110.0, 140.0}, 0.15}, 2.0);
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kJaqueFroisWorkshopTopic(kSceneRank + 1, "scene CH2-JaqueFroisWorkshop",
                                                       writeJaqueFroisWorkshop);

} // namespace
} // namespace sampledata
