// Jacomo's workshop (locations/chapter1/Chapter1_JacomoWorkshop.h): Jacomo with his four poses, the
// perfume box on the table, the smell, the boarding hook and the notes, the glass moulds; its four
// close-ups, its texts, the sounds and voices its code plays, its ambient loop and the effect of its
// smell's flight.

#include "tools/moviewriter/OggMovieWriter.h"
#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleParticles.h"
#include "tools/sampledata/SampleScene.h"

#include <string>

namespace sampledata {
namespace {

// Fill colour of the whole workshop background picture.
constexpr uint32_t kJacomoWorkshopWorkshop = KImage::pixel(85, 70, 90, 255);
// Shared by the perfume box picture on the table and the boarding hook pick-up in the hook
// close-up.
constexpr uint32_t kJacomoWorkshopBox = KImage::pixel(170, 120, 60, 255);
// Paper tone for the notes patch and for the page in the papers close-up.
constexpr uint32_t kJacomoWorkshopPaper = KImage::pixel(210, 200, 170, 255);
// Used only for the two hook-without-rope patches, in the workshop and in its close-up.
constexpr uint32_t kJacomoWorkshopRope = KImage::pixel(150, 130, 90, 255);

// A pose of Jacomo: the shared cloth animation stands in for his vertex animations. He stands idle
// until he talks; the other poses show once played.
constexpr SceneObject jacomoVao(const char* id, const char* attributes = "animName=\"cloth\" changeDefaultPos=\"\" layer=\"8\"")
{
    // Every pose sits at the same point, 700 by 360, which is also the centre of
    // CATCHER_CHARACTER, so whichever pose shows lines up with the click area over Jacomo. Size
    // and colour are zero because the animation, not a filled rectangle, gives the object its
    // look. The default attributes carry no playType; only the idle pose passes its own with
    // playType always and looped.
    return {"VertexAnimObj", id, 700, 360, 0, 0, 0, attributes};
}

// The workshop itself. Its two CatcherCloseUp objects name their close-ups by closeUpId, and each
// id is the last part of a close-up scene's key below, under the workshop's closeups folder. The
// text table also holds the papers text, which a close-up's TextObj shows by textID.
const SampleScene kJacomoWorkshopWorkshopScene{
    "CH1-JacomoWorkshop",
    {
        {"Picture", "CH1-JacomoWorkshop_background_f", 640, 384, 1280, 768, kJacomoWorkshopWorkshop, "layer=\"31\""},
        // Jacomo.
        jacomoVao("JACOMOIDLE_VAO", "animName=\"cloth\" changeDefaultPos=\"\" playType=\"always\" looped=\"\" layer=\"8\""),
        jacomoVao("JACOMOTALK1_VAO"),
        jacomoVao("JACOMOTALK2_VAO"),
        jacomoVao("JACOMOSPEAKIDLE_VAO"),
        {"CatcherClick", "CATCHER_CHARACTER", 700, 360, 200, 300, 0, "layer=\"5\""},
        // The perfume box on the table.
        {"Picture", "CH1-JacomoWorkshop_smellcatcher-perfume-box_f", 450, 520, 120, 90, kJacomoWorkshopBox, "layer=\"7\""},
        {"CatcherClick", "CATCHER_PERFUMEBOX", 450, 520, 130, 100, 0, "layer=\"4\""},
        // The smell over the spirit lamp.
        {"Picture", "CH1-JacomoWorkshop_lamp_f", 253, 430, 80, 100, kPanelBlue, "layer=\"9\""},
        {"CatcherClick", "CATCHER_SMELL_SPIRT", 253, 406, 120, 140, 0, "layer=\"5\""},
        {"MagicParticleObj", "SMEELS_PALTICLE", 253, 380, 0, 0, 0,
         "ptcName=\"SparkleBurst\" changeDefaultPos=\"\" layer=\"4\""},
        // The boarding hook on the wall, with and without its rope.
        {"Picture", "CH1-JacomoWorkshop_bording-hook-patch_f", 1010, 250, 110, 150, kPanelBrown, "layer=\"10\""},
        {"Picture", "CH1-JacomoWorkshop_bording-hook-without-rope-patch_f", 1010, 250, 90, 120, kJacomoWorkshopRope, "layer=\"9\""},
        {"CatcherCloseUp", "CATCHER_HOOK_CU", 1010, 250, 130, 170, 0,
         "closeUpId=\"CH1-JacomoWorkshop-BoardingHookCU\" frameType=\"square\" layer=\"2\""},
        // The notes on the desk.
        {"Picture", "CH1-JacomoWorkshop_notes-patch_f", 1090, 520, 130, 90, kJacomoWorkshopPaper, "layer=\"9\""},
        {"CatcherCloseUp", "CATCHER_NOTES_CU", 1090, 520, 150, 110, 0,
         "closeUpId=\"CH1-JacomoWorkshop-NotesCU\" frameType=\"square\" layer=\"2\""},
        // The glass moulds on the shelf.
        {"PickUpObj", "inv_CH1-GLASS-MOULDS_o", 170, 200, 100, 60, kPanelGreen, "layer=\"6\""},
    },
    {
        {"CT_C1_JACOMOWORKSHOP_JACOMO_MONOLOG_1", "Welcome! I am Jacomo. I make perfumes for the whole town."},
        {"CT_C1_JACOMOWORKSHOP_JACOMO_MONOLOG_1-2", "Take the box on the table: it will help you."},
        {"CT_C1_JACOMOWORKSHOP_JACOMO_MONOLOG_1-SHORT", "The box on the table is yours."},
        {"CT_C1_JACOMOWORKSHOP_JACOMO_MONOLOG_2", "With this box you can mix perfumes from the smells you catch."},
        {"CT_C1_JACOMOWORKSHOP_JACOMO_MONOLOG_2-2", "Try it: catch the smell of my lamp."},
        {"CT_C1_JACOMOWORKSHOP_JACOMO_MONOLOG_2-SHORT", "Catch the smell of my lamp."},
        {"CT_C1_JACOMOWORKSHOP_JACOMO_MONOLOG_3", "Good luck with your perfumes."},
        {"BB_CH1_JACOMO_WORKSHOP_SPIRT", "It smells strong."},
        {"BB_CH1_JACOMO_WORKSHOP_HOOK_CU_OPEN", "A boarding hook."},
        {"BB_CH1_JACOMO_WORKSHOP_HOOK_CU_CLICK", "It needs a rope."},
        {"BB_CH1_JACOMO_WORKSHOP_NOTES_CU_OPEN", "Jacomo's notes."},
        {"BB_CH1_JACOMO_WORKSHOP_NOTES_CU_DISABLE", "I should not touch his notes yet."},
        {"TT_TUTORIAL_CLICK_GO_PAR_BOX", "Click on the casket to mix a perfume."},
        {"CH1_JACOMO_WORKSHOP_PAPERS_TEXT", "The second page of the papers."},
    },
    {},
};

// Opened by CATCHER_HOOK_CU. The hook pick-up and the hook-without-rope patch share one centre,
// with the patch slightly larger, so the patch covers the same spot once the hook is gone.
const SampleScene kHookCloseUp{
    "CH1-JacomoWorkshop/closeups/CH1-JacomoWorkshop-BoardingHookCU",
    {
        {"Picture", "CH1-JacomoWorkshop-BoardingHookCU_wall_f", 640, 340, 560, 420, kPanelBrown, "layer=\"6\""},
        {"PickUpObj", "inv_CH1-BOARDING-HOOK_o", 640, 340, 160, 200, kJacomoWorkshopBox, "layer=\"4\""},
        {"Picture", "CH1-JacomoWorkshop-BoardingHookCU_hook-without-rope-patch_f", 640, 340, 170, 210, kJacomoWorkshopRope,
         "layer=\"3\""},
        {"CatcherClick", "CATCHER_HOOK", 640, 340, 180, 220, 0, "layer=\"1\""},
    },
    {},
    {},
};

// Opened by CATCHER_NOTES_CU, and itself opens two deeper close-ups: the recipe and the papers.
// CATCHER_NOTES_PAPERS_DISABLE spans the full 600 by 440 desk at layer 1, the same layer as both
// close-up catchers.
const SampleScene kJacomoWorkshopNotesCloseUp{
    "CH1-JacomoWorkshop/closeups/CH1-JacomoWorkshop-NotesCU",
    {
        {"Picture", "CH1-JacomoWorkshop-NotesCU_desk_f", 640, 340, 600, 440, kPanelBrown, "layer=\"8\""},
        {"Picture", "CH1-JacomoWorkshop-NotesCU_papers_f", 500, 340, 220, 260, kJacomoWorkshopPaper, "layer=\"7\""},
        {"Picture", "CH1-JacomoWorkshop-NotesCU_recept_f", 780, 260, 140, 110, kPanelPlum, "layer=\"6\""},
        {"PickUpObj", "inv_CH1-ANCHOR_o", 780, 440, 120, 80, kPanelBlue, "layer=\"5\""},
        {"CatcherCloseUp", "CATCHER_NOTES_CU_RECIPE", 780, 260, 150, 120, 0,
         "closeUpId=\"CH1-JacomoWorkshop-NotesCUrecipe\" frameType=\"square\" layer=\"1\""},
        {"CatcherCloseUp", "CATCHER_NOTES_CU_PAPERS", 500, 280, 220, 120, 0,
         "closeUpId=\"CH1-JacomoWorkshop-NotesCUpapers\" frameType=\"square\" layer=\"1\""},
        {"CatcherClick", "CATCHER_NOTES_PAPERS_CLICK", 500, 410, 220, 120, 0, "layer=\"2\""},
        {"CatcherClick", "CATCHER_NOTES_PAPERS_DISABLE", 640, 340, 600, 440, 0, "layer=\"1\""},
    },
    {},
    {},
};

// TEXT_1 draws CH1_JACOMO_WORKSHOP_PAPERS_TEXT, a row kept in the workshop scene's text table
// rather than here, since this scene's own table is empty.
const SampleScene kPapersCloseUp{
    "CH1-JacomoWorkshop/closeups/CH1-JacomoWorkshop-NotesCUpapers",
    {
        {"Picture", "CH1-JacomoWorkshop-NotesCUpapers_page_f", 640, 340, 420, 440, kJacomoWorkshopPaper, "layer=\"6\""},
        {"Picture", "CH1-JacomoWorkshop-NotesCUpapers_first-paper_f", 640, 340, 380, 400, kPanelPlum, "layer=\"4\""},
        {"TextObj", "TEXT_1", 640, 180, 360, 60, 0,
         "textID=\"CH1_JACOMO_WORKSHOP_PAPERS_TEXT\" fontID=\"FONT_VANI24\" fontSize=\"24\" textAlign=\"center\" "
         "layer=\"5\""},
        {"CatcherClick", "CATCHER_NOTES_PAPERS", 640, 340, 420, 440, 0, "layer=\"1\""},
    },
    {},
    {},
};

// A single recipe picture with one click catcher over the same 360 by 420 area.
const SampleScene kJacomoWorkshopRecipeCloseUp{
    "CH1-JacomoWorkshop/closeups/CH1-JacomoWorkshop-NotesCUrecipe",
    {
        {"Picture", "CH1-JacomoWorkshop-NotesCUrecipe_recipe_f", 640, 340, 360, 420, kPanelPlum, "layer=\"3\""},
        {"CatcherClick", "CATHCER_CLICK_RECIPE", 640, 340, 360, 420, 0, "layer=\"1\""},
    },
    {},
    {},
};

// Each name becomes a tone file under Res/Sounds/Sfx and also a sound-effect entry registered
// under the bare name.
constexpr const char* kJacomoWorkshopSounds[] = {"ch1_workshop/click_jar", "ch1_workshop/metal_rope_wood", "ch1_workshop/click_hook"};
// Each name becomes a tone file under Res/Sounds/voices; unlike the sounds, no sound-effect entry
// is added for them.
constexpr const char* kJacomoWorkshopVoices[] = {"jacomo_start_1", "jacomo_start_2",      "jacomo_start_short", "jacomo_second_1",
                                   "jacomo_second_2", "jacomo_second_short", "jacomo_end_idle"};

void writeWorkshop(SampleTree& tree)
{
    // The main scene is written first, then the four close-ups in the order the catchers reach
    // them.
    for (const SampleScene* scene : {&kJacomoWorkshopWorkshopScene, &kHookCloseUp, &kJacomoWorkshopNotesCloseUp, &kPapersCloseUp, &kJacomoWorkshopRecipeCloseUp})
        writeSampleScene(tree, *scene);
    // One frequency runs through both loops, so every file gets its own pitch. The sounds take
    // 600, 680 and 760, leaving 840. The seven voices then go from 840 up to 930 in steps of 15.
    double frequency = 600.0;
    for (const char* sound : kJacomoWorkshopSounds) {
        // The folder prefix and the .ogg suffix wrap the bare name; the last argument is the
        // length in seconds, here 0.2.
        oggwriter::writeToneFile(tree.at(std::string("Res/Sounds/Sfx/") + sound + ".ogg"), {1, 22050, {frequency}, 0.4},
                                 0.2);
        // The key is the same bare name used for the file, with no folder and no extension, so the
        // entry and the file match.
        tree.addSoundEffect(sound, "V80");
        frequency += 80.0;
    }
    for (const char* voice : kJacomoWorkshopVoices) {
        // Each voice pairs the running frequency with a fixed 275 and lasts one second.
        oggwriter::writeToneFile(tree.at(std::string("Res/Sounds/voices/") + voice + ".ogg"),
                                 {2, 44100, {frequency, 275.0}, 0.2}, 1.0);
        frequency += 15.0;
    }
    // A two-second tone stored as the workshop's ambient music file.
    oggwriter::writeToneFile(tree.at("Res/Sounds/Music/ambients_ch1/tolvaren_room.ogg"),
                             {2, 44100, {130.0, 165.0}, 0.15}, 2.0);
    // Adds the flight effect of the smell, keyed by this scene's name.
    writeSmellFlight(tree, "CH1-JacomoWorkshop");
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kWorkshopTopic(kSceneRank + 1, "scene CH1-JacomoWorkshop", writeWorkshop);

} // namespace
} // namespace sampledata
