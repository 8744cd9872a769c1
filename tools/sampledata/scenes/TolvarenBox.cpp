// The perfume-mixing device "TOLVAREN-BOX" and its recipe book close-up "TOLVAREN-BOX-Recept": every
// object the device's code names (twenty bottles with their shadows and notes, ten bonus-chapter
// bottles, the flask and its animations, the buttons, the catchers, the effects, the recipe pictures
// and the book's ten pages with their 59 lines), the device's texts and sounds, and the pictures of
// the items the recipes give.
#include "tools/moviewriter/OggMovieWriter.h"
#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleScene.h"

#include <cctype>
#include <cstdio>
#include <deque>
#include <string>

namespace sampledata {
namespace {

// Fill of the twenty regular bottles. kBonusBottle fills the ten bonus bottles, which are drawn on
// the spots of bottles 1 to 10.
constexpr uint32_t kTolvarenBoxBottle = KImage::pixel(70, 120, 140, 255);
constexpr uint32_t kBonusBottle = KImage::pixel(140, 90, 60, 255);
// Shared by the shadow strip under every bottle, regular or bonus.
constexpr uint32_t kTolvarenBoxShadow = KImage::pixel(30, 30, 40, 255);
// Fills the ten recipe thumbnails on the device and the ten pages of the book close-up.
constexpr uint32_t kPage = KImage::pixel(220, 200, 150, 255);
constexpr uint32_t kTolvarenBoxItemColour = KImage::pixel(120, 60, 120, 255);

// device() reads indexes 0 to 9 of this array, so it must keep ten entries.
constexpr const char* kRecipeImages[] = {
    "TOLVAREN-BOX_recept-morning-dew_f",          "TOLVAREN-BOX_recept-solvent-elixir_f",
    "TOLVAREN-BOX_recept-corrosion-potion_f",     "TOLVAREN-BOX_recept-pipe-cleaner_f",
    "TOLVAREN-BOX_recept-anti-rats-potion_f",     "TOLVAREN-BOX_recept-elixir-of-fire_f",
    "TOLVAREN-BOX_recept-aroma-of-vanity_f",      "TOLVAREN-BOX_ce-recept-curing-elixir_f",
    "TOLVAREN-BOX_ce-recept-elixir-of-purification_f", "TOLVAREN-BOX_ce-recept-elixir-of-tomb-opening_f",
};
// Each key yields two inventory panels and an INV_HINT_ text, whose wording ItemName derives from
// the key.
constexpr const char* kTolvarenBoxItems[] = {
    "CH1-PERFUME",       "CH1-SOLVENT-ELIXIR", "CH2-CORROSION-POTION",      "CH2-PIPE-CLEANER",
    "CH3-ANTIRATS-POTION", "CH3-FIRE-POTION",  "CH2-SMELL-VANITY",          "CE-HEALING-ELIXIR",
    "CE-ELIXIR-OF-PURIFICATION", "CE-TOMB-OPENNING-ELIXIR",
};
// The text lines of each recipe page, as the book collects them.
const std::vector<int> kPageLines[] = {
    {1, 2, 3, 4, 5, 6},       {32, 33, 34, 35, 36, 37}, {7, 8, 9, 10, 11},        {12, 13, 14, 15, 38, 16},
    {17, 18, 19, 20, 21, 50}, {22, 41, 23, 24, 25, 26}, {27, 40, 28, 29, 30, 39}, {90, 51, 52, 53, 54, 55},
    {56, 57, 58, 59, 60, 61}, {62, 63, 64, 65, 66, 67},
};
// Each name becomes Res/Sounds/Sfx/<name>.ogg plus a sound effect of the same name. Their tones
// start at 500 and rise by 60 each.
constexpr const char* kTolvarenBoxSounds[] = {"tolvaren_box/liquid_add", "tolvaren_box/mix_mistake", "tolvaren_box/mix_complete",
                                   "tolvaren_box/close_case", "tolvaren_box/open_belt",   "tolvaren_box/paper_turn"};
// Six rows that differ only in id: all sit at 410,400 and play "SparkleBurst".
constexpr const char* kTolvarenBoxEffects[] = {"FIRE2_0_PARTICLE", "FIRE2_1_PARTICLE", "FIRE2_2_PARTICLE",
                                    "FAIL_PARTICLE",    "SMOKE_PARTICLE",   "GOOD2_PARTICLE"};

const std::pair<const char*, const char*> kTolvarenBoxStrings[] = {
    {"BB_TOLVAREN_BOX_NEED_SMELL", "Take a bottle and pour it in."},
    {"BB_TOLVAREN_BOX_GLOBAL_LOCK_FIELD", "I know no recipe I need to mix now."},
    {"BB_TOLVAREN_BOX_GLOBAL_LOCK_FIELD_RECIEPT", "I need a recipe first."},
    {"BB_TOLVAREN_BOX_FLASK_YOU_CAN_NOT_PLACE_MORE_THAN_SIX_COMPONENTS", "Six components at most."},
    {"BB_TOLVAREN_BOX_FLASK_MUST_CONTAIN_AT_LEAST_ONE_COMPONENT", "The flask is empty."},
    {"BB_TOLVAREN_BOX_FLASK_FAIL", "That was wrong."},
    {"BB_TOLVAREN_BOX_FLASK_WIN", "It worked!"},
    {"BB_TOLVAREN_BOX_HINT_CU_OPEN", "Click the page to turn it."},
    {"BB_TOLVAREN_BOX_MG_MODE_HINT", "Pour the smells in the recipe's order, then mix."},
    {"TT_TUTORIAL_CLICK_USE_BUTTLE", "Pour a bottle into the flask."},
    {"TT_TUTORIAL_PERFUME_BOX_EXIT", "Leave the device here."},
    {"TOLVAREN-BOX_MIX_CAPTION", "Mix"},
    {"TOLVAREN-BOX_RESET_CAPTION", "Reset"},
};

// Stable text for the rows' ids and attributes.
std::deque<std::string> gTexts;

// Returns the buffer of the stored copy. A deque leaves existing elements in place as emplace_back
// grows it, so pointers handed out earlier stay valid while more texts are added. A vector could
// move its strings instead.
const char* keepBoxText(std::string text)
{
    return gTexts.emplace_back(std::move(text)).c_str();
}

// snprintf cuts a result longer than 95 characters and still ends it with a null. The pattern must
// take exactly one int, so ("BOTTLE_NOTE_VAO_%d", 7) gives "BOTTLE_NOTE_VAO_7".
std::string format(const char* pattern, int number)
{
    char text[96];
    std::snprintf(text, sizeof text, pattern, number);
    return text;
}

// Lays out bottles 1 to 20 in five columns and four rows, 120 apart, starting from 700,180. Each
// number adds a bottle, its shadow and a note animation. Numbers 1 to 10 add the same three for a
// bonus bottle, 90 rows in all.
void addBottles(std::vector<SceneObject>& objects)
{
    for (int number = 1; number <= 20; ++number) {
        // Number 7: (7 - 1) % 5 = 1 gives x 820, and (7 - 1) / 5 = 1 gives y 300. Number 20 lands
        // on 1180,540.
        const float x = 700.0f + 120.0f * static_cast<float>((number - 1) % 5);
        const float y = 180.0f + 120.0f * static_cast<float>((number - 1) / 5);
        const auto add = [&](const char* prefix, uint32_t colour) {
            // The prefix and "-%d_a" are joined before formatting, so "TOLVAREN-BOX_bottle" and 3
            // give "TOLVAREN-BOX_bottle-3_a". The shadow row below sits 52 lower, is 14 tall and
            // lies on layer 19.
            objects.push_back({"Picture", keepBoxText(format((std::string(prefix) + "-%d_a").c_str(), number)), x, y, 60, 90,
                               colour, "layer=\"18\""});
            objects.push_back({"Picture", keepBoxText(format((std::string(prefix) + "-%d_s").c_str(), number)), x, y + 52,
                               60, 14, kTolvarenBoxShadow, "layer=\"19\""});
        };
        add("TOLVAREN-BOX_bottle", kTolvarenBoxBottle);
        const char* place = "animName=\"door\" changeDefaultPos=\"\" layer=\"25\"";
        objects.push_back({"VertexAnimObj", keepBoxText(format("BOTTLE_NOTE_VAO_%d", number)), x, y, 0, 0, 0, place});
        // Bonus bottles reuse the spot of the regular bottle with the same number, so they fill
        // only the grid's first two rows.
        if (number <= 10) {
            add("TOLVAREN-BOX_ce-bottle", kBonusBottle);
            objects.push_back({"VertexAnimObj", keepBoxText(format("BOTTLE_CE_NOTE_VAO_%d", number)), x, y, 0, 0, 0, place});
        }
    }
}

SampleScene device()
{
    // Strings stay empty here because writeDeviceTexts adds the device's texts to the tree
    // directly.
    SampleScene scene{"TOLVAREN-BOX", {}, {}, {}};
    std::vector<SceneObject>& o = scene.objects;
    o.push_back({"Picture", "TOLVAREN-BOX_back_f", 640, 384, 1280, 768, kPanelBlue, "layer=\"31\""});
    o.push_back({"VertexAnimObj", "TOLVAREN_BOX_BIG_CAN_UP_VAO", 410, 380, 0, 0, 0,
                 "animName=\"door\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"20\""});
    o.push_back(
        {"VertexAnimObj", "BOTTLE_VAO", 470, 200, 0, 0, 0, "animName=\"door\" changeDefaultPos=\"\" layer=\"8\""});
    o.push_back({"VertexAnimObj", "BOTTLE_LIQUID_VAO", 410, 290, 0, 0, 0,
                 "animName=\"door\" changeDefaultPos=\"\" layer=\"9\""});
    o.push_back({"VertexAnimObj", "TOLVAREN_BOX_IF_ALL_DONE_02_VAO", 410, 380, 0, 0, 0,
                 "animName=\"door\" changeDefaultPos=\"\" layer=\"7\""});
    o.push_back({"CatcherClick", "CATHCER_APP_BOTTLE", 410, 380, 220, 260, 0, "layer=\"21\""});
    for (const char* effect : kTolvarenBoxEffects)
        o.push_back({"MagicParticleObj", effect, 410, 400, 0, 0, 0,
                     "ptcName=\"SparkleBurst\" changeDefaultPos=\"\" layer=\"6\""});
    o.push_back({"Picture", "TOLVAREN-BOX_button-mix_f", 610, 470, 120, 50, kPanelGreen, "layer=\"10\""});
    o.push_back({"TextObj", "TEXT_MIX", 610, 470, 120, 30, 0,
                 "textID=\"TOLVAREN-BOX_MIX_CAPTION\" fontID=\"FONT_MINION24\" fontSize=\"20\" textAlign=\"center\" "
                 "color=\"255 255 255\" layer=\"9\""});
    o.push_back({"Picture", "TOLVAREN-BOX_button-reset_f", 610, 550, 120, 50, kPanelPlum, "layer=\"10\""});
    o.push_back({"TextObj", "TEXT_RESET", 610, 550, 120, 30, 0,
                 "textID=\"TOLVAREN-BOX_RESET_CAPTION\" fontID=\"FONT_MINION24\" fontSize=\"20\" textAlign=\"center\" "
                 "color=\"255 255 255\" layer=\"9\""});
    // The belt: its click zone and patch over the close-up catcher of the book.
    o.push_back({"CatcherClick", "CATHCER_CLICK_OPEN_NOTE", 110, 330, 140, 200, 0, "layer=\"3\""});
    // The patch and the close-up catcher take the exact rectangle of the belt catcher above, on
    // layers 4 and 2 around its layer 3.
    o.push_back({"Picture", "TOLVAREN-BOX_recept-close-patch_f", 110, 330, 140, 200, kPanelBrown, "layer=\"4\""});
    o.push_back({"CatcherCloseUp", "CATCHER_CLOSEUP_NOTE", 110, 330, 140, 200, 0,
                 "closeUpId=\"TOLVAREN-BOX-Recept\" frameType=\"square\" layer=\"2\""});
    // Take x and y as centres, as the full-screen background at 640,384 shows. This zone then
    // spans 260 to 1260 by 120 to 620, so it covers the whole bottle grid, 700 to 1180 by 180 to
    // 540.
    o.push_back({"CatcherClick", "CATHCER_GLOBAL_LOCK_FIELD", 760, 370, 1000, 500, 0, "layer=\"2\""});
    // The exit lesson's stand-in for the way back takes its place and shows the pointer the way down.
    o.push_back({"CatcherClick", "CATHCER_FAKE_EXIT_ATCHER", 600, 740, 200, 50, 0,
                 "goto=\"\" teleportDirection=\"2\" layer=\"2\""});
    // Thumbnail i sits at x = 280 + 95 * i, from 280 to 1135, which leaves 15 between neighbours
    // that are 80 wide.
    for (int recipe = 0; recipe < 10; ++recipe)
        o.push_back({"Picture", kRecipeImages[recipe], 280.0f + 95.0f * static_cast<float>(recipe), 50, 80, 50, kPage,
                     "layer=\"12\""});
    // The message line starts on key 31, just below the 32 to 40 range that writeDeviceTexts adds.
    o.push_back({"TextObj", "TEXT_MESSEGES", 760, 110, 600, 30, 0,
                 "textID=\"BB_TOLVAREN_BOX_TEXT_BOX_31\" fontID=\"FONT_MINION24\" fontSize=\"22\" textAlign=\"center\" "
                 "color=\"255 255 255\" layer=\"11\""});
    addBottles(o);
    return scene;
}

// Ten pages on one spot in the upper half (the veil below closes the book), each with its lines, and
// the catcher over the top page.
SampleScene book()
{
    // Its last part is the closeUpId that CATCHER_CLOSEUP_NOTE opens.
    SampleScene scene{"TOLVAREN-BOX/closeups/TOLVAREN-BOX-Recept", {}, {}, {}};
    std::vector<SceneObject>& o = scene.objects;
    o.push_back({"CatcherClick", "CATHCER_NEXT_PAGE", 640, 210, 420, 300, 0, "layer=\"1\""});
    for (int recipe = 0; recipe < 10; ++recipe) {
        // "%.2d" pads to two digits: recipe 0 gives "..._recept-01" and recipe 9 gives
        // "..._recept-10".
        o.push_back({"Picture", keepBoxText(format("TOLVAREN-BOX-Recept_recept-%.2d", recipe + 1)), 640, 210, 420, 300, kPage,
                     "layer=\"3\""});
        // y restarts on each page and steps 45 per line. A six-line page spans 95 to 320, and the
        // five-line third page stops at 275.
        float y = 95.0f;
        for (int line : kPageLines[recipe]) {
            // Keys use the line number alone. No number repeats across pages, so each key and each
            // TEXT_<n>_f id is unique, 59 in all.
            const char* key = keepBoxText(format("TOLVAREN-BOX-Recept_LINE_%d", line));
            o.push_back({"TextObj", keepBoxText(format("TEXT_%d_f", line)), 640, y, 380, 30, 0,
                         keepBoxText(std::string("textID=\"") + key +
                              "\" fontID=\"FONT_MINION24\" fontSize=\"20\" textAlign=\"center\" color=\"60 32 4\" "
                              "layer=\"2\"")});
            scene.strings.push_back({key, keepBoxText("Recipe " + std::to_string(recipe + 1) + ", line " +
                                               std::to_string(line))});
            y += 45.0f;
        }
    }
    return scene;
}

// "CH1-SOLVENT-ELIXIR" reads "Solvent elixir".
std::string ItemName(const std::string& key)
{
    // With no dash, find returns npos and npos + 1 wraps to 0, so the whole key is kept.
    std::string name = key.substr(key.find('-') + 1);
    // Dashes turn into spaces, the first character is kept as it is and the rest are lowered, so
    // "CH3-ANTIRATS-POTION" becomes "Antirats potion".
    for (size_t i = 0; i < name.size(); ++i)
        name[i] = name[i] == '-' ? ' ' : static_cast<char>(i == 0 ? name[i] : std::tolower(static_cast<unsigned char>(name[i])));
    return name;
}

void writeDeviceTexts(SampleTree& tree)
{
    for (const auto& [id, text] : kTolvarenBoxStrings)
        tree.addString(id, text);
    // Names 1 to 3 and the first recipe's message come with the smell catcher's texts.
    for (int number = 4; number <= 40; ++number)
        tree.addString(format("BB_TOLVAREN_BOX_BOTTLE_NAME_%d", number), format("Smell %d", number));
    // Key 32 reads "Recipe 2 is known" and key 40 reads "Recipe 10 is known".
    for (int number = 32; number <= 40; ++number)
        tree.addString(format("BB_TOLVAREN_BOX_TEXT_BOX_%d", number), format("Recipe %d is known", number - 30));
    for (const char* item : kTolvarenBoxItems) {
        for (int size : {64, 128})
            writePng(labelledPanel(tree.labels(), size, size, kTolvarenBoxItemColour, item),
                     tree.at(std::string("Res/images/InvItems/") + item + std::to_string(size) + ".png"));
        tree.addString(std::string("INV_HINT_") + item, ItemName(item));
    }
    // Rises by 60 after each sound, giving 500, 560, 620, 680, 740 and 800 across the six.
    double frequency = 500.0;
    for (const char* sound : kTolvarenBoxSounds) {
        oggwriter::writeToneFile(tree.at(std::string("Res/Sounds/Sfx/") + sound + ".ogg"), {1, 22050, {frequency}, 0.4},
                                 0.25);
        tree.addSoundEffect(sound, "V80");
        frequency += 60.0;
    }
    // The laboratory's ambient loop, which the device plays while it is open.
    oggwriter::writeToneFile(tree.at("Res/Sounds/Music/ambients_ch1/lab.ogg"), {2, 44100, {98.0, 147.0}, 0.15}, 2.0);
}

// After the registry's plain folder of the same key, which this table replaces.
const SampleTopicRegistration kDeviceTopic(kSceneRank + 1, "scene TOLVAREN-BOX", [](SampleTree& tree) {
    // Writes the device first, then its book close-up, then the texts, sounds and item pictures,
    // all into one tree.
    writeSampleScene(tree, device());
    writeSampleScene(tree, book());
    writeDeviceTexts(tree);
});

} // namespace
} // namespace sampledata
