// The captain's cabin of the bonus chapter (locations/bonus/CE_CaptainRoom.h): the captain with her
// speaking animation and the hands that rest or hold out the gold and the mermaid, the ill monkey with
// its fruit basket, the table with its letter, box, brush and coat-of-arms part, and the harpoon; the
// close-ups of the table, the letter, the recipe and the monkey; their texts, sounds and voices.

#include "tools/moviewriter/OggMovieWriter.h"
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

namespace sampledata {
namespace {

constexpr uint32_t kCaptainCabinCabin = KImage::pixel(95, 65, 45, 255);
constexpr uint32_t kCaptainCabinWood = KImage::pixel(130, 85, 45, 255);
constexpr uint32_t kCaptainCabinPaper = KImage::pixel(225, 210, 170, 255);
constexpr uint32_t kCaptainCabinBrass = KImage::pixel(200, 160, 60, 255);
constexpr uint32_t kCaptainCabinFruit = KImage::pixel(240, 150, 40, 255);
constexpr uint32_t kCaptainCabinShadow = KImage::pixel(40, 30, 25, 255);
constexpr uint32_t kCaptainCabinSteel = KImage::pixel(150, 150, 160, 255);
constexpr uint32_t kBristle = KImage::pixel(90, 60, 30, 255);
constexpr uint32_t kFur = KImage::pixel(120, 90, 60, 255);

// The shared tool step stands in for the cabin's vertex animations: those the code shows without
// playing rest on their first frame, the others show once played.
constexpr char kSceneResting[] = "animName=\"toolstep\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"11\"";
constexpr char kScenePlayed[] = "animName=\"toolstep\" changeDefaultPos=\"\" layer=\"10\"";
constexpr char kCloseUpResting[] = "animName=\"toolstep\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"5\"";
constexpr char kCloseUpPlayed[] = "animName=\"toolstep\" changeDefaultPos=\"\" layer=\"4\"";

const SampleScene kCaptainCabinCabinScene{
    "CE-CaptainRoom",
    {
        {"Picture", "CE-CaptainRoom_background_f", 640, 384, 1280, 768, kCaptainCabinCabin, "layer=\"31\""},
        // The captain, speaking, and her hand at rest or holding out what she trades.
        vao("vao_captain_speak", 700, 200, kScenePlayed),
        vao("vao_captain_lay_hand", 620, 380, kSceneResting),
        vao("vao_captain_hand_with_gold", 620, 380, kScenePlayed),
        vao("vao_captain_hand_with_mermaid", 620, 380, kScenePlayed),
        {"CatcherClick", "CATCHER_CAPTAIN", 700, 260, 220, 320, 0, "talk=\"\" layer=\"5\""},
        {"CatcherClick", "CATCHER_TAKE_GOLD", 620, 380, 140, 100, 0, "take=\"\" layer=\"3\""},
        {"CatcherClick", "CATCHER_TAKE_RUSALKA", 620, 380, 140, 100, 0, "take=\"\" layer=\"3\""},
        // The monkey with its basket and an orange.
        vao("vao_monkey_scene_ill", 1050, 420, kSceneResting),
        vao("vao_monkey_scene_happy", 1050, 420, kScenePlayed),
        {"Picture", "CE-CaptainRoom_fruit-basket_f", 1000, 520, 90, 50, kCaptainCabinFruit, "layer=\"20\""},
        {"Picture", "CE-CaptainRoom_orange_f", 1090, 520, 30, 30, kCaptainCabinFruit, "layer=\"19\""},
        closeUpOpener("CATCHER_MonkeyCU", 1050, 440, 200, 200,
                      "closeUpId=\"CE-FemaleCaptainCabin-MonkeyCU\" frameType=\"square\" layer=\"2\""),
        // The table: the box, open or shut with the recipe inside, the letter, the brush and the part
        // of the coat of arms.
        {"Picture", "CE-CaptainRoom_open-casket_f", 430, 300, 110, 60, kCaptainCabinWood, "layer=\"22\""},
        {"Picture", "CE-CaptainRoom_recipe-patch_f", 430, 300, 90, 40, kCaptainCabinWood, "layer=\"21\""},
        {"Picture", "CE-CaptainRoom_recipe-opening_f-", 430, 290, 60, 30, kCaptainCabinPaper, "layer=\"20\""},
        {"Picture", "CE-CaptainRoom_scroll_f", 350, 350, 60, 40, kCaptainCabinPaper, "layer=\"20\""},
        {"Picture", "CE-CaptainRoom_brush_f", 460, 280, 50, 16, kBristle, "layer=\"19\""},
        {"Picture", "CE-CaptainRoom_part-of-the-emblem_f", 510, 350, 40, 40, kCaptainCabinBrass, "layer=\"20\""},
        closeUpOpener("CATCHER_TableCU", 430, 320, 240, 160,
                      "closeUpId=\"CE-FemaleCaptainCabin-TableCU\" frameType=\"square\" layer=\"2\""),
        // The harpoon against the wall.
        {"PickUpObj", "inv_CE-HARPOON_o", 480, 620, 180, 30, kCaptainCabinSteel, "layer=\"5\""},
    },
    {
        {"CE_femaleCaptainCabin-CaptainSpeach1", "My monkey is ill. Take this gold; there is more in it for you."},
        {"CE_femaleCaptainCabin-CaptainSpeach2", "She is well again! Take the mermaid, as promised."},
        {"CE_femaleCaptainCabin-CaptainSpeachRepeat", "Please, help my poor monkey."},
        {"CE_femaleCaptainCabin-SpeachAfterRusalkaTaken", "We are even now."},
        {"CE-FemaleCaptainCabin-TableCU-BB", "The captain's table."},
        {"CE-FemaleCaptainCabin-MonkeyCU-BB", "The poor monkey looks ill."},
        {"CE-FemaleCaptainCabin-USE-NEPTUNE-BB", "Something belongs on this box."},
        {"CE-FemaleCaptainCabin-USE-FRUITS-BB", "It looks hungry."},
        {"CE-FemaleCaptainCabin-BANANA-ON-MONKEY-BB", "One banana will not be enough."},
        {"CE-FemaleCaptainCabin-CLICK_ON_NEPTUNE_EMBLEM-BB", "Neptune's coat of arms."},
    },
    {},
};

const SampleScene kCaptainCabinTableCloseUp{
    "CE-CaptainRoom/closeups/CE-FemaleCaptainCabin-TableCU",
    {
        {"Picture", "CE-FemaleCaptainCabin-TableCU_table_f", 640, 340, 600, 420, kCaptainCabinWood, "layer=\"9\""},
        // The box: what lies in it, its patch and lid over that, its lock and the statue on top.
        {"Picture", "CE-FemaleCaptainCabin-Table_recipe-opening_f", 393, 320, 100, 50, kCaptainCabinPaper, "layer=\"8\""},
        {"PickUpObj", "inv_CE-BRUSH_o", 513, 320, 90, 24, kBristle, "layer=\"8\""},
        {"Picture", "CE-FemaleCaptainCabin-Table_box-patch_f", 433, 320, 180, 110, kCaptainCabinWood, "layer=\"7\""},
        {"Picture", "CE-FemaleCaptainCabin-TableCU_close-box_f", 433, 320, 190, 120, kCaptainCabinWood, "layer=\"6\""},
        {"Picture", "CE-FemaleCaptainCabin-TableCU_lock-close_f", 433, 270, 40, 40, kCaptainCabinBrass, "layer=\"5\""},
        {"Picture", "CE-FemaleCaptainCabin-TableCU_shadow_f", 443, 250, 90, 20, kCaptainCabinShadow, "layer=\"5\""},
        {"Picture", "CE-FemaleCaptainCabin-TableCU_NEPTUNE-STATUE_f", 433, 200, 60, 100, kCaptainCabinBrass, "layer=\"4\""},
        {"CatcherClick", "CATCHER_USE_NEPTUNE", 433, 250, 140, 136, 0, "layer=\"2\""},
        closeUpOpener("CATCHER_TAKE_RECEIPT", 393, 320, 100, 50,
                      "closeUpId=\"CE-FemaleCaptainCabin-TableCUReceipt\" frameType=\"square\" layer=\"1\""),
        // The letter.
        {"Picture", "CE-FemaleCaptainCabin-TableCU_scroll_f", 430, 440, 120, 80, kCaptainCabinPaper, "layer=\"6\""},
        closeUpOpener("CATCHER_TableCULetter", 430, 440, 120, 80,
                      "closeUpId=\"CE-FemaleCaptainCabin-TableCUletter\" frameType=\"square\" layer=\"1\""),
        // Neptune's coat of arms, whose missing part lies beside it.
        {"CatcherClick", "CATCHER_CLICK_ON_NETPUNE_PICT", 840, 220, 90, 90, 0, "layer=\"2\""},
        {"PickUpObj", "inv_CE-PART-GERB_o", 840, 440, 70, 70, kCaptainCabinBrass, "layer=\"3\""},
    },
    {},
    {},
};

const SampleScene kCaptainCabinLetterCloseUp{
    "CE-CaptainRoom/closeups/CE-FemaleCaptainCabin-TableCUletter",
    {
        {"Picture", "CE-FemaleCaptainCabin-TableCUletter_letter_f", 640, 340, 500, 380, kCaptainCabinPaper, "layer=\"9\""},
        {"CatcherClick", "CATCHER_LETTER_CLICK", 640, 340, 500, 380, 0, "layer=\"2\""},
    },
    {},
    {},
};

const SampleScene kCaptainCabinRecipeCloseUp{
    "CE-CaptainRoom/closeups/CE-FemaleCaptainCabin-TableCUReceipt",
    {
        {"Picture", "CE-FemaleCaptainCabin-TableCUReceipt_recipe_f", 640, 340, 400, 320, kCaptainCabinPaper, "layer=\"9\""},
        {"CatcherClick", "CATCHER_RECEIPT_OPEN", 640, 340, 400, 320, 0, "layer=\"2\""},
    },
    {},
    {},
};

const SampleScene kMonkeyCloseUp{
    "CE-CaptainRoom/closeups/CE-FemaleCaptainCabin-MonkeyCU",
    {
        {"Picture", "CE-FemaleCaptainCabin-MonkeyCU_monkey_f", 640, 340, 600, 420, kFur, "layer=\"9\""},
        vao("vao_monkey_ill", 600, 320, kCloseUpResting),
        vao("vao_monkey_eat", 600, 320, kCloseUpPlayed),
        vao("vao_monkey_happy", 600, 320, kCloseUpPlayed),
        {"Picture", "CE-FemaleCaptainCabin-MonkeyCU_fruit-basket_f", 760, 460, 140, 80, kCaptainCabinFruit, "layer=\"7\""},
        {"Picture", "CE-FemaleCaptainCabin-MonkeyCU_orange-patch_f", 790, 440, 40, 40, kCaptainCabinFruit, "layer=\"6\""},
        {"MagicParticleObj", "MONKEY_EAT_JUICE", 620, 300, 0, 0, 0,
         "ptcName=\"SparkleBurst\" changeDefaultPos=\"\" layer=\"3\""},
        {"CatcherClick", "CATCHER_GIVE_FRUITS", 640, 360, 400, 300, 0, "layer=\"2\""},
    },
    {},
    {},
};

const std::vector<const char*> kCaptainCabinSounds = {"CE_Captain_Room/open_neptune_box", "CE_Captain_Room/monkey_eat",
                                          "CE_Captain_Room/monkey_click"};
constexpr const char* kCaptainCabinVoices[] = {"Captain_1", "Captain_2", "Captain_monkey"};

void writeCaptainCabin(SampleTree& tree)
{
    for (const SampleScene* scene : {&kCaptainCabinCabinScene, &kCaptainCabinTableCloseUp, &kCaptainCabinLetterCloseUp, &kCaptainCabinRecipeCloseUp, &kMonkeyCloseUp})
        writeSampleScene(tree, *scene);
    writeSceneSoundEffects(tree, kCaptainCabinSounds, {420.0, 40.0, kSceneSoundSeconds});
    double pitch = 220.0;
    for (const char* voice : kCaptainCabinVoices) {
        oggwriter::writeToneFile(tree.at(std::string("Res/Sounds/voices/CE_CaptainRoom/") + voice + ".ogg"),
                                 {2, 44100, {pitch, pitch * 1.25}, 0.2}, 1.0);
        pitch += 20.0;
    }
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kCaptainCabinTopic(kSceneRank + 1, "scene CE-CaptainRoom", writeCaptainCabin);

} // namespace
} // namespace sampledata
