// The captain's cabin aboard the ship (locations/chapter1/CH1_CaptainRoom.h): the captain at his
// table with his poses, his two painted heads and their parts, the covers of his pose changes, the
// chest with the smell over it, the picture and the notes; the notes close-up with the ribbon; the
// texts, the voices and voice files of his lines, the ambient loop and the effect of the smell's
// flight.

#include "tools/moviewriter/OggMovieWriter.h"
#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleParticles.h"
#include "tools/sampledata/SampleScene.h"

#include <string>

namespace sampledata {
namespace {

constexpr uint32_t kCaptainRoomCabin = KImage::pixel(90, 65, 45, 255);
constexpr uint32_t kCaptainRoomSkin = KImage::pixel(210, 160, 130, 255);
constexpr uint32_t kFeature = KImage::pixel(120, 40, 40, 255);
constexpr uint32_t kEyes = KImage::pixel(235, 235, 225, 255);
constexpr uint32_t kCaptainRoomChest = KImage::pixel(140, 95, 40, 255);
constexpr uint32_t kCaptainRoomPaper = KImage::pixel(210, 200, 170, 255);

// A pose of the captain: the shared door animation stands in for his poses, resting on its first
// frame until the scene shows it; the tool steps' animation, whose marker -210 passes while it plays,
// for the letter he brings out.
constexpr char kRestingPose[] = "animName=\"door\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"9\"";
constexpr char kPlayedPose[] = "animName=\"toolstep\" changeDefaultPos=\"\" layer=\"9\"";
constexpr SceneObject captainVao(const char* id, const char* attributes)
{
    return {"VertexAnimObj", id, 600, 430, 0, 0, 0, attributes};
}

// A part of one of the painted heads, placed on its head: the front head stands at (560, 250), the
// side head at (700, 250).
constexpr SceneObject frontPart(const char* id, float dx, float dy, float width, float height, uint32_t colour,
                                const char* layer)
{
    return {"Picture", id, 560.0f + dx, 250.0f + dy, width, height, colour, layer};
}
constexpr SceneObject sidePart(const char* id, float dx, float dy, float width, float height, uint32_t colour,
                               const char* layer)
{
    return {"Picture", id, 700.0f + dx, 250.0f + dy, width, height, colour, layer};
}

const SampleScene kCaptainRoomCabinScene{
    "CH1-CaptainRoom",
    {
        {"Picture", "CH1-CaptainRoom_background_f", 640, 384, 1280, 768, kCaptainRoomCabin, "layer=\"31\""},
        // The captain: his poses, the letter he brings out, and the covers of the pose changes.
        captainVao("CAPTAIN_IDLE_VAO", kRestingPose),
        captainVao("CAPTAIN_LETER_VAO", kRestingPose),
        captainVao("CAPTAIN_PATENT_VAO", kRestingPose),
        captainVao("CAPTAIN_LETER1_VAO", kPlayedPose),
        captainVao("CAPTAIN_PATENT1_VAO", kPlayedPose),
        {"Picture", "CH1-CaptainRoom_zapl_f", 600, 330, 240, 280, kPanelBrown, "layer=\"3\""},
        {"Picture", "CH1-CaptainRoom_zapl1_f", 630, 330, 240, 280, kPanelPlum, "layer=\"3\""},
        // His two heads.
        frontPart("CH1-CaptainRoom_head-front_f", 0, 0, 140, 170, kCaptainRoomSkin, "layer=\"8\""),
        frontPart("CH1-CaptainRoom_head-front-mouth-1-open_f", 0, 50, 50, 16, kFeature, "layer=\"6\""),
        frontPart("CH1-CaptainRoom_head-front-mouth-2-open_f", 0, 52, 56, 20, kFeature, "layer=\"6\""),
        frontPart("CH1-CaptainRoom_head-front-mouth-3-open_f", 0, 54, 60, 26, kFeature, "layer=\"6\""),
        frontPart("CH1-CaptainRoom_head-front-brows-frown_f", 0, -40, 90, 14, kFeature, "layer=\"6\""),
        frontPart("CH1-CaptainRoom_head-front-brows-up_f", 0, -46, 90, 14, kFeature, "layer=\"6\""),
        frontPart("CH1-CaptainRoom_head-front-basis-for-pupins_f", 0, -15, 90, 24, kEyes, "layer=\"7\""),
        frontPart("CH1-CaptainRoom_head-front-pupins_f", 0, -15, 60, 12, kFeature, "layer=\"6\""),
        frontPart("CH1-CaptainRoom_head-front-eyes-closed_f", 0, -15, 94, 28, kCaptainRoomSkin, "layer=\"5\""),
        sidePart("CH1-CaptainRoom_head-side_f", 0, 0, 130, 170, kCaptainRoomSkin, "layer=\"8\""),
        sidePart("CH1-CaptainRoom_head-side-mouth-1-open_f", -30, 50, 36, 16, kFeature, "layer=\"6\""),
        sidePart("CH1-CaptainRoom_head-side-mouth-2-open_f", -30, 52, 40, 20, kFeature, "layer=\"6\""),
        sidePart("CH1-CaptainRoom_head-side-mouth-3-open_f", -30, 54, 44, 26, kFeature, "layer=\"6\""),
        sidePart("CH1-CaptainRoom_head-side-brows-frown_f", -25, -40, 50, 14, kFeature, "layer=\"6\""),
        sidePart("CH1-CaptainRoom_head-side-eyes-closed_f", -25, -15, 50, 24, kCaptainRoomSkin, "layer=\"5\""),
        // The click zones on him, one for each step of his story.
        {"CatcherClick", "CATHCER_CLICK_CAP_1", 600, 430, 260, 300, 0, "layer=\"2\""},
        {"CatcherClick", "CATHCER_CLICK_CAP_TAKE_LETTER", 600, 430, 260, 300, 0, "layer=\"2\""},
        {"CatcherClick", "CATHCER_CLICK_CAP_NEAD_ANS_LETTER", 600, 430, 260, 300, 0, "layer=\"2\""},
        {"CatcherClick", "CATHCER_CLICK_IS_DEAD", 600, 430, 260, 300, 0, "layer=\"2\""},
        {"CatcherClick", "CATHCER_CLICK_CAP_OPENNED_CASKET", 600, 430, 260, 300, 0, "layer=\"2\""},
        {"CatcherClick", "CATHCER_CLICK_CAP_NEAD_DIAMOND", 600, 430, 260, 300, 0, "layer=\"2\""},
        {"CatcherClick", "CATHCER_CLICK_CAP_TAKE_PATENT", 600, 430, 260, 300, 0, "layer=\"2\""},
        {"CatcherClick", "CATHCER_CLICK_CAP_IDLE_AFTER_TAKE_SMELL", 600, 430, 260, 300, 0, "layer=\"2\""},
        // The chest, open behind its closed look, with the smell over it.
        {"Picture", "CH1-CaptainRoom_open-chest_f", 1010, 560, 200, 130, kPanelGreen, "layer=\"10\""},
        {"Picture", "CH1-CaptainRoom_close-chest_f", 1010, 560, 200, 130, kCaptainRoomChest, "layer=\"9\""},
        {"CatcherClick", "CATHCER_CLICK_SMELL", 1010, 540, 200, 170, 0, "layer=\"2\""},
        {"MagicParticleObj", "SMEELS_PALTICLE", 1010, 520, 0, 0, 0,
         "ptcName=\"SparkleBurst\" changeDefaultPos=\"\" playAlways=\"\" layer=\"4\""},
        // The picture on the wall and the notes on the table.
        {"Picture", "CH1-CaptainRoom_picture_f", 230, 220, 180, 140, kPanelBlue, "layer=\"9\""},
        {"CatcherClick", "CATCHER_PICTURE", 230, 220, 180, 140, 0, "layer=\"2\""},
        {"Picture", "CH1-CaptainRoom_notes_f", 330, 560, 160, 90, kCaptainRoomPaper, "layer=\"9\""},
        {"CatcherCloseUp", "CATCHER_CLOSEUP_NOTES", 330, 560, 170, 100, 0,
         "closeUpId=\"CH1-CaptainRoom-NotesCU\" frameType=\"square\" layer=\"2\""},
    },
    {
        {"TT_C1_CAPITAN_ROOM_CAP_1", "Welcome aboard. I do not get many visitors down here."},
        {"TT_C1_CAPITAN_ROOM_CAP_2", "There is someone in the town I cannot forget."},
        {"TT_C1_CAPITAN_ROOM_CAP_3", "Take this note to her, and bring me her answer."},
        {"TT_C1_CAPITAN_ROOM_CAP_4", "Her letter! Let me read it out: she waits for me."},
        {"BB_C1_CAPITAN_UNACTIVE", "He is lost in his letter."},
        {"BB_C1_CAPITAN_ROOM_CLOVE", "A faint smell of cloves."},
        {"TT_C1_CAPITAN_ROOM_PICTURE", "A ship in a storm."},
        {"BB_C1_CAPITAN_ROOM_NOTE_READ", "Sea charts and the ship's log."},
    },
    {},
};

const SampleScene kCaptainRoomNotesCloseUp{
    "CH1-CaptainRoom/closeups/CH1-CaptainRoom-NotesCU",
    {
        {"Picture", "CH1-CaptainRoom-NotesCU_desk_f", 640, 340, 560, 420, kPanelBrown, "layer=\"6\""},
        {"Picture", "CH1-CaptainRoom-NotesCU_notes_f", 540, 320, 260, 300, kCaptainRoomPaper, "layer=\"5\""},
        {"CatcherClick", "CATHCER_CLICK_READ_NOTES", 540, 320, 260, 300, 0, "layer=\"2\""},
        {"PickUpObj", "inv_CH1-RIBBON_o", 800, 440, 120, 60, kPanelPlum, "layer=\"1\""},
    },
    {},
    {},
};

// The voice-over of each line, and the timing files of the heads' voices that the shared files do
// not give yet (the captain's first two are written with the journal's).
constexpr const char* kCaptainRoomVoices[] = {"cap_1_1", "cap_1_2", "cap_1_idle", "cap_1_take_letter"};
constexpr char kHeadTiming[] = "<Objects>\n"
                               "  <Voice stype=\"START_SPEAK\" time=\"0.2\" emotion=\"STANDART\"/>\n"
                               "  <Voice stype=\"STOP_SPEAK\" time=\"2.5\"/>\n"
                               "</Objects>\n";
constexpr const char* kHeadVoices[] = {"capitan_3", "capitan_4"};

void writeCabin(SampleTree& tree)
{
    for (const SampleScene* scene : {&kCaptainRoomCabinScene, &kCaptainRoomNotesCloseUp})
        writeSampleScene(tree, *scene);
    double frequency = 180.0;
    for (const char* voice : kCaptainRoomVoices) {
        oggwriter::writeToneFile(tree.at(std::string("Res/Sounds/voices/") + voice + ".ogg"),
                                 {2, 44100, {frequency, 240.0}, 0.2}, 1.0);
        frequency += 12.0;
    }
    for (const char* voice : kHeadVoices)
        tree.writeText(std::string("Res/Sounds/Sfx/voices/") + voice + ".xml", kHeadTiming);
    oggwriter::writeToneFile(tree.at("Res/Sounds/Music/ambients_ch1/captain.ogg"), {2, 44100, {110.0, 165.0}, 0.15},
                             2.0);
    writeSmellFlight(tree, "CH1-CaptainRoom");
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kCabinTopic(kSceneRank + 1, "scene CH1-CaptainRoom", writeCabin);

} // namespace
} // namespace sampledata
