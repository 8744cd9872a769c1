// The organ melody game of the cathedral (minigames/CH2_NotreDameCathedral_OrganMG.h): the organ's
// eleven pipes with their patches, glows and symbols, its eleven keys, the lamps of the three
// melodies and their symbol rows, the looks without the note and without the key, the reset button
// with its pressed text and base, the note paper with its close-up, the letter behind the secret
// cover (the vertex animation "OpenCover"), its texts, sounds and voices, and the way back.

#include "tools/moviewriter/OggMovieWriter.h"
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

#include <cstdio>
#include <deque>
#include <string>
#include <vector>

namespace sampledata {
namespace {

constexpr char kNotreDameCathedralOrganKey[] = "CH2-NotreDameCathedral-OrganMG";
constexpr uint32_t kOrgan = KImage::pixel(90, 60, 40, 255);
constexpr uint32_t kNotreDameCathedralOrganPatch = KImage::pixel(150, 120, 70, 255);
constexpr uint32_t kNotreDameCathedralOrganGlow = KImage::pixel(250, 220, 120, 255);
constexpr uint32_t kNotreDameCathedralOrganSymbol = KImage::pixel(60, 90, 160, 255);
constexpr uint32_t kKeyColour = KImage::pixel(230, 225, 210, 255);
constexpr uint32_t kLamp = KImage::pixel(255, 255, 255, 255);
constexpr uint32_t kNotreDameCathedralOrganShade = KImage::pixel(20, 20, 25, 255);
constexpr uint32_t kNotreDameCathedralOrganButton = KImage::pixel(170, 150, 110, 255);
constexpr uint32_t kNotreDameCathedralOrganButtonDown = KImage::pixel(120, 100, 70, 255);
constexpr uint32_t kNotreDameCathedralOrganPaper = KImage::pixel(220, 210, 170, 255);
constexpr uint32_t kLetter = KImage::pixel(210, 170, 50, 255);

constexpr int kNotes = 11;
constexpr float kNotreDameCathedralOrganFirstX = 240.0f;
constexpr float kStepX = 80.0f;
// The melodies' lengths, in level order.
constexpr int kMelodyLengths[] = {3, 5, 7};

std::string numbered(const char* part, int number)
{
    // Room for any int, sign included.
    char text[12];
    std::snprintf(text, sizeof text, "%02d", number);
    return std::string(kNotreDameCathedralOrganKey) + "_" + part + text + "_f";
}

std::vector<SceneObject> organObjects(std::deque<std::string>& ids)
{
    std::vector<SceneObject> objects = {
        {"Picture", "CH2-NotreDameCathedral-OrganMG_background_f", 640, 384, 1280, 768, kOrgan, "layer=\"31\""},
    };
    const auto add = [&](std::string id, float x, float y, float w, float h, uint32_t colour, const char* layer) {
        ids.push_back(std::move(id));
        objects.push_back({"Picture", ids.back().c_str(), x, y, w, h, colour, layer});
    };
    // A pipe: its glow and its symbol over it, the patch that covers both until it sounds; the key
    // below it.
    for (int number = 1; number <= kNotes; ++number) {
        const float x = kNotreDameCathedralOrganFirstX + kStepX * static_cast<float>(number - 1);
        add(numbered("colour-", number), x, 300, 60, 220, kNotreDameCathedralOrganGlow, "layer=\"22\"");
        add(numbered("symbol-", number), x, 300, 50, 50, kNotreDameCathedralOrganSymbol, "layer=\"21\"");
        add(numbered("close-tube-patch-", number), x, 300, 60, 220, kNotreDameCathedralOrganPatch, "layer=\"20\"");
        add(numbered("button-", number), x, 500, 70, 60, kKeyColour, "layer=\"12\"");
    }
    // Each melody's lamps in a row of their own, over the row of its symbols.
    for (int level = 0; level < 3; ++level) {
        const float y = 60.0f + 45.0f * static_cast<float>(level);
        for (int note = 0; note < kMelodyLengths[level]; ++note)
            add(std::string(kNotreDameCathedralOrganKey) + "_" + std::to_string(10 * (level + 1) + note + 1) + "-progress_f",
                440.0f + 50.0f * static_cast<float>(note), y, 36, 36, kLamp, "layer=\"15\"");
        add(std::string(kNotreDameCathedralOrganKey) + "_symbols-from-level-0" + std::to_string(level + 1) + "_f", 640, 420, 440, 50,
            kNotreDameCathedralOrganSymbol, "layer=\"16\"");
    }
    const std::vector<SceneObject> rest = {
        {"Picture", "CH2-NotreDameCathedral-OrganMG_mg-not-active-without-note_f", 640, 420, 460, 60, kNotreDameCathedralOrganShade,
         "layer=\"10\""},
        {"Picture", "CH2-NotreDameCathedral-OrganMG_mg-not-active-without-button_f", 640, 560, 900, 50, kNotreDameCathedralOrganShade,
         "layer=\"10\""},
        {"Picture", "CH2-NotreDameCathedral-OrganMG_reset-button-not-push-base_f", 1150, 620, 150, 60, kNotreDameCathedralOrganShade,
         "layer=\"13\""},
        {"Picture", "CH2-NotreDameCathedral-OrganMG_reset-button-not-push-text_f", 1150, 620, 140, 50, kNotreDameCathedralOrganButton,
         "layer=\"12\""},
        {"Picture", "CH2-NotreDameCathedral-OrganMG_reset-button-push-text_f", 1150, 620, 140, 50, kNotreDameCathedralOrganButtonDown,
         "layer=\"11\""},
        // The letter lies behind the secret cover.
        {"PickUpObj", "inv_CH2-LETTER-L_o", 1120, 300, 60, 60, kLetter, "layer=\"22\""},
        {"Picture", "CH2-NotreDameCathedral-OrganMG_note-paper_f", 120, 300, 120, 90, kNotreDameCathedralOrganPaper, "layer=\"20\""},
        {"CatcherCloseUp", "CATCHER_CU_NOTE", 120, 300, 130, 100, 0,
         "closeUpId=\"CH2-NotreDameCathedral-OrganMGnote\" frameType=\"square\" layer=\"2\""},
        // The way back that every registered scene has (the walks between scenes use it), below the
        // area that waits for the start items.
        wayBackPicture("CH2-NotreDameCathedral-OrganMG_BACK"),
        wayBackTeleport("sceneId=\"CH2-NotreDameCathedral\" teleportDirection=\"2\" layer=\"2\""),
    };
    objects.insert(objects.end(), rest.begin(), rest.end());
    return objects;
}

const SampleScene kNotreDameCathedralOrganNoteCloseUp{
    "CH2-NotreDameCathedral-OrganMG/closeups/CH2-NotreDameCathedral-OrganMGnote",
    {
        {"Picture", "CH2-NotreDameCathedral-OrganMGnote_background_f", 640, 362, 520, 400, kNotreDameCathedralOrganPaper, "layer=\"9\""},
        {"Picture", "TEXT_1", 640, 362, 400, 260, kNotreDameCathedralOrganPaper, "layer=\"8\""},
        {"CatcherClick", "CATHCER_NOTE_CLICK", 640, 362, 520, 400, 0, "layer=\"1\""},
    },
    {},
    {},
};

const std::vector<SceneString> kNotreDameCathedralOrganStrings = {
    {"CH2_NotreDameCathedral_OrganMG", "Play on the organ the melodies it plays to you."},
    {"CH2_NotreDameCathedral_OrganMG_wrong_click", "That was not the right note."},
    {"CT_CH2_NOTREDAMECATHEDRAL_ORGANMG_COMIX_1", "The organist hid his secret in the music."},
    {"CT_CH2_NOTREDAMECATHEDRAL_ORGANMG_COMIX_2", "Each symbol is one pipe of the organ."},
    {"CT_CH2_NOTREDAMECATHEDRAL_ORGANMG_COMIX_3", "Three melodies open the hiding place."},
    {"CT_CH2_NOTREDAMECATHEDRAL_ORGANMG_COMIX_4", "And behind it waits a letter."},
};

const std::vector<const char*> kNotreDameCathedralOrganSounds = {
    "CH2_NotreDameCathedral/note_01", "CH2_NotreDameCathedral/note_02", "CH2_NotreDameCathedral/note_03",
    "CH2_NotreDameCathedral/note_04", "CH2_NotreDameCathedral/note_05", "CH2_NotreDameCathedral/note_06",
    "CH2_NotreDameCathedral/note_07", "CH2_NotreDameCathedral/note_08", "CH2_NotreDameCathedral/note_09",
    "CH2_NotreDameCathedral/note_10", "CH2_NotreDameCathedral/note_11", "CH2_NotreDameCathedral/insert_paper",
    "CH2_NotreDameCathedral/insert_plastic_detail_2", "CH2_NotreDameCathedral/organ_mg_win",
    "CH2_NotreDameCathedral/open_wood_secret",
};

constexpr double kNotreDameCathedralOrganVoiceSeconds = 1.0;

void writeOrgan(SampleTree& tree)
{
    std::deque<std::string> ids;
    writeSampleScene(tree, {kNotreDameCathedralOrganKey, organObjects(ids), kNotreDameCathedralOrganStrings, {}});
    writeSampleScene(tree, kNotreDameCathedralOrganNoteCloseUp);
    writeSceneSoundEffects(tree, kNotreDameCathedralOrganSounds, {262.0, 30.0, kSceneSoundSeconds});
    double pitch = 210.0;
    for (int voice = 1; voice <= 4; ++voice) {
        oggwriter::writeToneFile(tree.at("Res/Sounds/voices/CH2_OrganMG/MC_4_CH2_Organ_MiniGame" +
                                         std::to_string(voice) + ".ogg"),
                                 {2, 44100, {pitch, 270.0}, 0.2}, kNotreDameCathedralOrganVoiceSeconds);
        pitch += 25.0;
    }
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kOrganTopic(kSceneRank + 1, "scene CH2-NotreDameCathedral-OrganMG", writeOrgan);

} // namespace
} // namespace sampledata
