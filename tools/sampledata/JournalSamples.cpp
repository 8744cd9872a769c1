// The journal and the monologues: the journal button with its book, back and light, the book window
// with its buttons and page corners, the flying sheet, a picture (or a replay thumbnail) for every
// note and the notes' texts, the note sounds, the monologue's panel and its body font, one replay
// movie with its sound, and the voice files of two talking heads.

#include "app/TextTools.h"
#include "hud/journal/JournalContent.h"
#include "tools/moviewriter/OggMovieWriter.h"
#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleMovies.h"
#include "tools/sampledata/SampleTree.h"

#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace sampledata {
namespace {

constexpr uint32_t kJournalLeather = KImage::pixel(95, 55, 30, 255);
constexpr uint32_t kJournalPaper = KImage::pixel(220, 200, 160, 255);
constexpr uint32_t kJournalLight = KImage::pixel(255, 230, 150, 160);
constexpr uint32_t kButtonLit = KImage::pixel(150, 90, 140, 255);
constexpr uint32_t kNoteColour = KImage::pixel(150, 120, 80, 255);
constexpr uint32_t kThumbnailColour = KImage::pixel(90, 110, 140, 255);
constexpr int kNotePictureSize = 240;
// A note's picture leaves its lowest fifth clear: a picture placed as low and as tall as the journal's
// pages allow still ends above its body text, which is drawn under it.
constexpr int kNotePictureDrawnHeight = kNotePictureSize * 4 / 5;
// The journal belongs to the heads-up display of the game scenes.
constexpr char kGroup[] = "gamescene";
constexpr char kFolder[] = "Res/images/Journal/";
constexpr int kReplayNote = 9;

const std::vector<Picture> kJournalPictures = {
    {"IMAGE_BOOK_BACK", "Res/images/Journal/book_back.png", 240, 176, kPanelBrown, ""},
    {"IMAGE_journal_leftlist", "Res/images/Journal/left_curl.png", 108, 100, kJournalPaper, "<"},
    {"IMAGE_journal_leftbottom", "Res/images/Journal/left_corner.png", 108, 100, kNoteColour, ""},
    {"IMAGE_journal_rightlist", "Res/images/Journal/right_curl.png", 110, 102, kJournalPaper, ">"},
    {"IMAGE_journal_rightbottom", "Res/images/Journal/right_corner.png", 110, 102, kNoteColour, ""},
    {"IMAGE_journal_arrow_a", "Res/images/Journal/play.png", 110, 114, kPanelBrown, "Play"},
    {"IMAGE_cut-scene-down", "Res/images/Interface/monolog_panel.png", 1016, 154, kJournalPaper, ""},
};

// The open book says what it is at the head of its spine, below its border and between the pages'
// titles (which stand from x 285 to 495 and 745 to 955); a label in its middle would show between a
// note's picture and its text.
const Picture kJournalBook = {"IMAGE_journal_journalback", "Res/images/Journal/journal_back.png", 1280, 768,
                              kJournalPaper, "Journal"};
constexpr int kJournalNameCentreY = 52;
constexpr int kJournalNameSize = 24;

const std::pair<const char*, const char*> kJournalSounds[] = {
    {"misc/note_add", "V80"},
    {"misc/journal_open_1", "V80"},
    {"misc/journal_close_1", "V80"},
    {"misc/journal_page_1", "V80"},
};

// The first head speaks from its frame file; the second has none and opens its mouth at random.
constexpr char kScriptedTiming[] = "<Objects>\n"
                                   "  <Voice stype=\"START_SPEAK\" time=\"0.1\" emotion=\"STANDART\"/>\n"
                                   "  <Voice stype=\"EMOTION_AGGRESIVE\" time=\"1.0\" emotion=\"TURBO\"/>\n"
                                   "  <Voice stype=\"FINISH_SPEAK\" time=\"2.0\" emotion=\"SLOW\"/>\n"
                                   "</Objects>\n";
constexpr char kScriptedFrames[] =
    "<Objects>\n"
    "  <Object SpeakTime=\"0.1\" SpeakFrame=\"0\" SpeedSpeakTime=\"0.05\" AlphaParam=\"255\"/>\n"
    "  <Object SpeakTime=\"0.3\" SpeakFrame=\"1\" SpeedSpeakTime=\"0.05\" AlphaParam=\"255\"/>\n"
    "  <Object SpeakTime=\"0.5\" SpeakFrame=\"2\" SpeedSpeakTime=\"0.05\" AlphaParam=\"220\"/>\n"
    "  <Object SpeakTime=\"0.8\" SpeakFrame=\"0\" SpeedSpeakTime=\"0.1\" AlphaParam=\"255\"/>\n"
    "</Objects>\n";
constexpr char kRandomTiming[] = "<Objects>\n"
                                 "  <Voice stype=\"START_SPEAK\" time=\"0\" emotion=\"SLOW\"/>\n"
                                 "  <Voice stype=\"STOP_SPEAK\" time=\"1.5\"/>\n"
                                 "</Objects>\n";

// "journal_note-NOTE_A_SMUGGLER" reads "A smuggler".
std::string Readable(const std::string& key)
{
    std::string text = key;
    for (const char* prefix : {"journal_note-NOTE_", "journal_note_NOTE_", "journal_note-", "journal_note_"})
        if (text.rfind(prefix, 0) == 0) {
            text = text.substr(std::string(prefix).size());
            break;
        }
    for (char& ch : text)
        ch = ch == '_' || ch == '-' ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (!text.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

std::string TextOf(const std::string& key)
{
    const auto ends = [&](const std::string& tail) {
        return key.size() > tail.size() && key.compare(key.size() - tail.size(), tail.size(), tail) == 0;
    };
    if (ends("_title"))
        return Readable(key.substr(0, key.size() - 6));
    if (ends("_text"))
        return "What I wrote down about " + Readable(key.substr(0, key.size() - 5)) + ".";
    return "A scribbled line (" + key + ")";
}

void writeNotePicture(SampleTree& tree, const std::string& id, uint32_t colour, std::string& lines)
{
    const std::string path = kFolder + id + ".png";
    std::string label = id.substr(std::string("IMAGE_").size());
    KImage picture = makeImage(kNotePictureSize, kNotePictureSize, KImage::pixel(0, 0, 0, 0));
    paste(picture, labelledPanel(tree.labels(), kNotePictureSize, kNotePictureDrawnHeight, colour, label), 0, 0);
    writePng(picture, tree.at(path));
    lines += "    <Image id=\"" + id + "\" path=\"" + path + "\"/>\n";
}

void writeJournal(SampleTree& tree)
{
    tree.addPictures(SampleTree::kFirstManifest, kGroup, kJournalPictures);
    tree.addResources(SampleTree::kFirstManifest, kGroup,
                      tree.writeLabelledAt(kJournalBook, kJournalBook.width / 2, kJournalNameCentreY, kJournalNameSize,
                                           kJournalLeather));
    // The book's two buttons: as they stand, and lit while the pointer is over them.
    tree.addResources(SampleTree::kFirstManifest, kGroup,
                      tree.writeCells("IMAGE_journal_exitbtn", "Res/images/Journal/exit.png", 272, 126,
                                      {{kPanelPlum, "Close", CaptionPlace::Middle},
                                       {kButtonLit, "Close", CaptionPlace::Middle}}) +
                          tree.writeCells("IMAGE_journal_mapbtn", "Res/images/Journal/map.png", 276, 126,
                                          {{kPanelPlum, "Map", CaptionPlace::Middle},
                                           {kButtonLit, "Map", CaptionPlace::Middle}}));
    // The book leaves the right of its box to the map button and the bottom to the menu button's plate,
    // and its light stays on the book. The closed book says what it is along its head, above the
    // light, which glows over its middle while a note is new.
    const Cell closed{kJournalLeather, "Journal", CaptionPlace::Head};
    const Cell opening{kNoteColour, "Journal", CaptionPlace::Head};
    std::string lines = tree.writeCells("IMAGE_JOURNAL_BOOK_OPENING", "Res/images/Journal/book_opening.png", 168, 146,
                                        {closed, closed, opening, opening, {kJournalPaper, ""}, {kJournalPaper, ""}},
                                        30, 17);
    lines += tree.writeCells("IMAGE_BOOK_LM", "Res/images/Journal/book_light.png", 104, 94, {{kJournalLight, ""}}, 8, 8);
    lines += "    <Animation id=\"ANIM_GAME_SCENE_LEFT\" imgname=\"IMAGE_JOURNAL_BOOK_OPENING\" frames=\"0-5\" "
             "fps=\"12\"/>\n";
    for (int i = 1; i <= 25; ++i) {
        if (i == 10)
            continue;
        const std::string number = (i < 10 ? "0" : "") + std::to_string(i);
        const std::string path = std::string(kFolder) + "infopeper_" + number + ".png";
        KImage sheet = makeImage(108, 170, kJournalPaper);
        drawBorder(sheet, 3, kNoteColour);
        writePng(sheet, tree.at(path));
        lines += "    <Image id=\"IMAGE_infopeper_" + number + "\" path=\"" + path + "\"/>\n";
    }

    const Zuvo::JournalContentNames content = Zuvo::ListJournalContent();
    for (const std::string& id : content.pictures)
        writeNotePicture(tree, id, kNoteColour, lines);
    for (const auto& replay : content.replays)
        writeNotePicture(tree, replay.thumbnail, kThumbnailColour, lines);
    tree.addResources(SampleTree::kFirstManifest, kGroup, lines);
    std::set<std::string> written;
    for (const std::string& key : content.textKeys)
        if (written.insert(key).second)
            tree.addString(key, TextOf(key));

    for (const auto& replay : content.replays) {
        if (replay.note != kReplayNote)
            continue;
        writeLabelledMovie(tree, Zuvo::NarrowString(replay.video), "Smoke", 2);
        oggwriter::writeToneFile(tree.at(Zuvo::NarrowString(replay.sound)), {2, 44100, {150.0, 190.0}, 0.2}, 2.0);
    }
}

void writeSoundsAndVoices(SampleTree& tree)
{
    double frequency = 600.0;
    for (const auto& [name, settings] : kJournalSounds) {
        oggwriter::writeToneFile(tree.at(std::string("Res/Sounds/Sfx/") + name + ".ogg"), {1, 22050, {frequency}, 0.4},
                                 0.15);
        tree.addSoundEffect(name, settings);
        frequency += 120.0;
    }
    tree.writeText("Res/Sounds/Sfx/voices/capitan_1.xml", kScriptedTiming);
    tree.writeText("Res/Sounds/Sfx/voices/capitan_1_s.xml", kScriptedFrames);
    tree.writeText("Res/Sounds/Sfx/voices/capitan_2.xml", kRandomTiming);
}

void writeJournalAndMonologues(SampleTree& tree)
{
    writeJournal(tree);
    writeSoundsAndVoices(tree);
    tree.addResources(SampleTree::kFirstManifest, "fonts",
                      "    <Font id=\"FONT_GABRIOLA20\" path=\"Res/fonts/DejaVuSans.ttf\" size=\"20\"/>\n");
}

const SampleTopicRegistration kJournal(42, "journal and monologues", writeJournalAndMonologues);

} // namespace
} // namespace sampledata
