// The library (locations/chapter2/CH2_Library.h): the shelves with the way into the book mini-game,
// the book of Molière with its bookmark and note, the glass case with the history of Paris and the
// letter E, and the model of Versailles waiting for its towers; the book's, the note's, the case's,
// the story's and the model's close-ups, the four pages of the note's comic, its texts, its voices
// and the sounds it plays.

#include "tools/moviewriter/OggMovieWriter.h"
#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

#include <string>

namespace sampledata {
namespace {

constexpr uint32_t kPanelling = KImage::pixel(105, 75, 55, 255);
constexpr uint32_t kShelf = KImage::pixel(130, 90, 50, 255);
constexpr uint32_t kLibraryLeather = KImage::pixel(120, 40, 40, 255);
constexpr uint32_t kLibraryPaper = KImage::pixel(220, 210, 170, 255);
constexpr uint32_t kLibraryGlass = KImage::pixel(170, 200, 210, 255);
constexpr uint32_t kLibraryStone = KImage::pixel(200, 195, 180, 255);
constexpr uint32_t kLibraryIron = KImage::pixel(90, 90, 100, 255);
constexpr uint32_t kLibraryBrass = KImage::pixel(200, 160, 40, 255);
constexpr uint32_t kLibraryEmpty = KImage::pixel(30, 30, 35, 255);

// A page of the comic comes to life in front of the open book while its line is read.
constexpr SceneObject libraryComicPage(const char* id, float x)
{
    return {"VertexAnimObj", id, x, 330, 0, 0, 0, "animName=\"toolstep\" changeDefaultPos=\"\" layer=\"1\""};
}

const SampleScene kLibraryScene{
    "CH2-Library",
    {
        picture("CH2-Library_background_f", 640, 384, 1280, 768, kPanelling, "layer=\"31\""),
        // The shelves; behind the last of them waits the book mini-game.
        picture("CH2-Library_shelves_f", 200, 300, 300, 420, kShelf, "layer=\"25\""),
        {"CatcherClick", "CATCHER_BOOKS", 200, 300, 300, 420, 0, "layer=\"6\""},
        picture("CH2-Library_secret-shelf_f", 1010, 300, 180, 340, kShelf, "layer=\"25\""),
        {"CatcherTeleport", "CATHCER_TELEPORT_MG", 1010, 300, 180, 340, 0,
         "sceneId=\"CH2-Library-BookMG\" zoom=\"\" layer=\"6\""},
        // The book of Molière on its lectern.
        picture("CH2-Library_open-book_f", 480, 520, 200, 120, kLibraryPaper, "layer=\"25\""),
        picture("CH2-Library_bookmark-patch_f", 430, 520, 20, 90, kLibraryLeather, "layer=\"22\""),
        picture("CH2-Library_note-paper-patch_f", 530, 520, 60, 70, kLibraryPaper, "layer=\"22\""),
        picture("CH2-Library_close-book-patch_f", 480, 520, 200, 120, kLibraryLeather, "layer=\"20\""),
        {"CatcherCloseUp", "CATCHER_CU_MOLIEREBOOK", 480, 520, 200, 120, 0,
         "closeUpId=\"CH2-Library-MoliereBookCU\" frameType=\"square\" layer=\"2\""},
        // The glass case with the history of Paris and the letter E.
        picture("CH2-Library_glass-case_f", 760, 300, 180, 140, kShelf, "layer=\"25\""),
        picture("CH2-Library_letter-e-patch_f", 800, 310, 40, 40, kLibraryBrass, "layer=\"22\""),
        picture("CH2-Library_close-cover-patch_f", 760, 300, 180, 140, kLibraryGlass, "layer=\"20\""),
        {"CatcherCloseUp", "CATCHER_CU_PARISHISTORY", 760, 300, 180, 140, 0,
         "closeUpId=\"CH2-Library-ParisHistoryCU\" frameType=\"square\" layer=\"2\""},
        // The model of Versailles: its towers missing, and the opener that they free.
        picture("CH2-Library_model_f", 820, 540, 240, 130, kLibraryStone, "layer=\"25\""),
        picture("CH2-Library_opener-card-box-patch_f", 820, 580, 60, 30, kLibraryBrass, "layer=\"22\""),
        picture("CH2-Library_close-castle-patch_f", 820, 540, 240, 130, kLibraryEmpty, "layer=\"20\""),
        {"CatcherCloseUp", "CATCHER_CU_VERSAILLESMODEL", 820, 540, 240, 130, 0,
         "closeUpId=\"CH2-Library-VersaillesModelCU\" frameType=\"square\" layer=\"2\""},
        libraryComicPage("COMIX01_VAO", 400),
        libraryComicPage("COMIX02_VAO", 560),
        libraryComicPage("COMIX03_VAO", 720),
        libraryComicPage("COMIX04_VAO", 880),
        // The way back to the palace hall at the left edge (the bottom one lies under the inventory
        // strip), named as the registered scenes name theirs.
        picture("CH2-Library_way-back_f", 60, 620, 100, 160, kPanelBrown, "layer=\"10\""),
        {"CatcherTeleport", "GO_BACK", 60, 620, 100, 160, 0,
         "sceneId=\"CH2-PalaceHall\" teleportDirection=\"4\" layer=\"2\""},
    },
    {
        {"BB_CH2_LIBRARY_BOOKS", "So many books; none of them is the one I need."},
        {"BB_CH2_LIBRARY_BOOK_CU_OPEN", "A book of Molière."},
        {"BB_CH2_LIBRARY_PARISHISTORY_CU_OPEN", "A history of Paris under glass."},
        {"BB_CH2_LIBRARY_MODEL_CU_OPEN", "A model of Versailles. Its towers are missing."},
        {"BB_CH2_LIBRARY_MODEL_CU_NEED_TWO_TOWERS", "One tower is not enough; the model needs both."},
        {"BB_CH2_LIBRARY_MODEL_CU_CLICK", "Something should stand in these gaps."},
        {"CT_CH2_LIBRARY_COMIX_1", "The note tells a story in pictures."},
        {"CT_CH2_LIBRARY_COMIX_2", "A man hides something among the books."},
        {"CT_CH2_LIBRARY_COMIX_3", "The towers of the palace keep a secret."},
        {"CT_CH2_LIBRARY_COMIX_4", "The model holds the key to the card box."},
    },
    {},
};

const SampleScene kLibraryBookCloseUp{
    "CH2-Library/closeups/CH2-Library-MoliereBookCU",
    {
        picture("CH2-Library-MoliereBookCU_open-book_f", 640, 362, 600, 400, kLibraryPaper, "layer=\"12\""),
        {"PickUpObj", "inv_CH2-BOOKMARK_o", 480, 380, 40, 180, kLibraryLeather, "layer=\"10\""},
        picture("CH2-Library-MoliereBookCU_note-paper_f", 780, 362, 180, 220, kLibraryStone, "layer=\"9\""),
        picture("TEXT_1", 780, 362, 150, 60, kLibraryPaper, "layer=\"8\""),
        picture("CH2-Library-MoliereBookCU_close-book-patch_f", 640, 362, 600, 400, kLibraryLeather, "layer=\"6\""),
        picture("CH2-Library-MoliereBookCU_localization-patch_f", 640, 300, 260, 50, kLibraryBrass, "layer=\"5\""),
        {"CatcherCloseUp", "CATCHER_CU_MOLIEREBOOK_CU_NOTES", 780, 362, 180, 220, 0,
         "closeUpId=\"CH2-Library-MoliereBookCUnote\" frameType=\"square\" layer=\"1\""},
        {"CatcherClick", "CATHCER_MOLIEREBOOK_CLICK_OPEN_COMIX", 780, 362, 180, 220, 0, "layer=\"2\""},
        {"CatcherClick", "CATHCER_MOLIEREBOOK_CLICK", 640, 362, 600, 400, 0, "layer=\"1\""},
    },
    {},
    {},
};

const SampleScene kLibraryNoteCloseUp{
    "CH2-Library/closeups/CH2-Library-MoliereBookCUnote",
    {
        picture("CH2-Library-MoliereBookCUnote_note_f", 640, 362, 380, 460, kLibraryStone, "layer=\"8\""),
    },
    {},
    {},
};

const SampleScene kCaseCloseUp{
    "CH2-Library/closeups/CH2-Library-ParisHistoryCU",
    {
        picture("CH2-Library-ParisHistoryCU_case_f", 640, 362, 560, 400, kShelf, "layer=\"12\""),
        picture("CH2-Library-ParisHistoryCU_history-book_f", 560, 362, 220, 280, kLibraryLeather, "layer=\"10\""),
        {"PickUpObj", "inv_CH2-LETTER-E_o", 800, 420, 70, 70, kLibraryBrass, "layer=\"9\""},
        picture("CH2-Library-ParisHistoryCU_close-cover_f", 640, 362, 540, 380, kLibraryGlass, "layer=\"5\""),
        {"CatcherCloseUp", "CATCHER_CU_PARISHISTORY_CU_NOTES", 560, 362, 220, 280, 0,
         "closeUpId=\"CH2-Library-ParisHistoryCUstory\" frameType=\"square\" layer=\"1\""},
        {"CatcherClick", "CATHCER_PARISHISTORY_CLICK", 640, 362, 540, 380, 0, "layer=\"1\""},
    },
    {},
    {},
};

const SampleScene kStoryCloseUp{
    "CH2-Library/closeups/CH2-Library-ParisHistoryCUstory",
    {
        picture("CH2-Library-ParisHistoryCUstory_page_f", 640, 362, 500, 420, kLibraryPaper, "layer=\"8\""),
        {"CatcherClick", "CATHCER_PARISHISTORYCU_STORY_CLICK", 640, 362, 500, 420, 0, "layer=\"1\""},
    },
    {},
    {},
};

const SampleScene kModelCloseUp{
    "CH2-Library/closeups/CH2-Library-VersaillesModelCU",
    {
        picture("CH2-Library-VersaillesModelCU_model_f", 640, 380, 600, 380, kLibraryStone, "layer=\"12\""),
        picture("CH2-Library-VersaillesModelCU_opener_f", 664, 440, 80, 30, kLibraryBrass, "layer=\"10\""),
        picture("CH2-Library-VersaillesModelCU_without-tower-01_f", 480, 290, 70, 140, kLibraryEmpty, "layer=\"8\""),
        picture("CH2-Library-VersaillesModelCU_without-tower-02_f", 800, 290, 70, 140, kLibraryEmpty, "layer=\"8\""),
        picture("CH2-Library-VersaillesModelCU_grate-programmer-animation_f", 664, 430, 130, 60, kLibraryIron, "layer=\"7\""),
        {"CatcherClick", "CATHCER_VERSAILLESMODEL_CU_CLICK", 640, 380, 600, 380, 0, "layer=\"2\""},
        {"CatcherClick", "CATHCER_VERSAILLESMODEL_CU_ITEM_TAKE", 664, 440, 100, 50, 0, "layer=\"1\""},
    },
    {},
    {},
};

const std::vector<const char*> kLibrarySounds = {"CH2_Library/open_glass_wood", "CH2_Library/insert_towers"};
constexpr double kLibraryVoiceSeconds = 0.5;

void writeLibrary(SampleTree& tree)
{
    for (const SampleScene* scene :
         {&kLibraryScene, &kLibraryBookCloseUp, &kLibraryNoteCloseUp, &kCaseCloseUp, &kStoryCloseUp, &kModelCloseUp})
        writeSampleScene(tree, *scene);
    writeSceneSoundEffects(tree, kLibrarySounds, {500.0, 50.0, kSceneSoundSeconds});
    for (const char page : {'a', 'b', 'c', 'd'})
        oggwriter::writeToneFile(
            tree.at(std::string("Res/Sounds/voices/CH2_Library/MC_3_CH2_Library_") + page + ".ogg"),
            {2, 44100, {320.0, 380.0}, 0.2}, kLibraryVoiceSeconds);
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kLibraryTopic(kSceneRank + 1, "scene CH2-Library", writeLibrary);

} // namespace
} // namespace sampledata
