// The map and the collectibles: the three maps' backgrounds with their regions (each labelled with
// its number), the location markers, name window, buttons and a picture per location; the lily
// windows and counter; and their texts.

#include "app/TextTools.h"
#include "hud/map/MapVariants.h"
#include "tools/sampledata/SampleTree.h"

#include <cctype>
#include <string>
#include <vector>

namespace sampledata {
namespace {

constexpr uint32_t kMapGreen = KImage::pixel(120, 140, 90, 255);
constexpr uint32_t kRegionGold = KImage::pixel(220, 190, 90, 160);
constexpr uint32_t kFlagRed = KImage::pixel(170, 40, 40, 255);
constexpr uint32_t kLilyWhite = KImage::pixel(230, 220, 240, 255);
constexpr uint32_t kLilyGrey = KImage::pixel(130, 130, 130, 255);
// With the game scenes' own pictures, not the start-up group "map": the start stays as quick as it was.
constexpr char kMapGroup[] = "gamescene";
constexpr char kMapFolder[] = "Res/images/Map/";

const std::vector<Picture> kFixedPictures = {
    {"IMAGE_MAP_texture-flag_f", "Res/images/Map/flag.png", 48, 60, kFlagRed, "F"},
    {"IMAGE_MAP_texture-small-lily_f", "Res/images/Map/lily_small.png", 48, 60, kLilyWhite, "l"},
    {"IMAGE_MAP_texture-small-lily-gray_f", "Res/images/Map/lily_small_grey.png", 48, 60, kLilyGrey, "l"},
    {"IMAGE_MAP_texture-big-lily_f", "Res/images/Map/lily_big.png", 48, 60, kLilyWhite, "L"},
    {"IMAGE_MAP_texture-big-lily-gray_f", "Res/images/Map/lily_big_grey.png", 48, 60, kLilyGrey, "L"},
    {"IMAGE_MAP_window-for-locations-name_f", "Res/images/Map/name_window.png", 242, 44, kPanelBrown, ""},
    {"IMAGE_MAP_button-journal_f", "Res/images/Map/journal.png", 138, 52, kPanelBrown, ""},
    {"IMAGE_MAP_button-cancel_f", "Res/images/Map/cancel.png", 136, 52, kPanelBrown, ""},
    {"IMAGE_HIDDEN-OBJECT_hidden-object-find-window_f", "Res/images/Interface/lily_window.png", 374, 478,
     kPanelBrown, ""},
    {"IMAGE_HIDDEN-OBJECT_hidden-object-score-window_f", "Res/images/Interface/lily_counter.png", 146, 118,
     kPanelBrown, ""},
};

const std::pair<const char*, const char*> kMapStrings[] = {
    {"TT_JOURNAL", "Journal"},
    {"TT_MAP_CAPTION", "Map of the city"},
    {"TT_MAP_CAPTION_CE", "Map of the bonus chapter"},
    {"TT_MAP_LEGEND1", "You are here"},
    {"TT_MAP_LEGEND2", "Something to do"},
    {"TT_MAP_LEGEND3", "Places you know"},
    {"HIDEN_ITEMS_TEXT", "You found a hidden lily!"},
    {"HIDDEN_SYMBOLS_CAPTION", "Hidden lilies"},
    {"HIDDEN_SYMBOLS_TEXT", "35 lilies are hidden in the scenes. Find them all!"},
};

// The file name of a picture: the id without its prefix, in the map's folder.
std::string MapPath(const std::string& id)
{
    return kMapFolder + id.substr(id.find('_') + 1) + ".png";
}

// The name a player reads for a scene key: "CH1-CraftQuarter2-New" reads "Craft Quarter 2". The
// chapter prefix and the "New" of a reworked scene are no part of it.
std::string PlaceName(const std::string& key)
{
    std::string rest = key.substr(key.find('-') + 1);
    for (const char* tail : {"-New", "New"})
        if (rest.size() > std::string(tail).size() && rest.ends_with(tail))
            rest.resize(rest.size() - std::string(tail).size());
    std::string name;
    for (size_t i = 0; i < rest.size(); ++i) {
        const char ch = rest[i];
        if (ch == '-') {
            name += ' ';
            continue;
        }
        const bool startsWord = std::isupper(static_cast<unsigned char>(ch)) ||
                                (std::isdigit(static_cast<unsigned char>(ch)) && i > 0 &&
                                 !std::isdigit(static_cast<unsigned char>(rest[i - 1])));
        if (startsWord && !name.empty() && name.back() != ' ')
            name += ' ';
        name += ch;
    }
    return name;
}

void writeVariant(SampleTree& tree, const Zuvo::MapVariant& variant, const std::string& label, std::string& lines)
{
    for (const char16_t* background : {variant.interactiveBackground, variant.background}) {
        const std::string id = Zuvo::NarrowString(background);
        lines += tree.writePicture({id.c_str(), MapPath(id).c_str(), 1280, 768, kMapGreen, label.c_str()});
    }
    int number = 1;
    for (const Zuvo::MapRegion& region : variant.regions) {
        const std::string id = Zuvo::NarrowString(region.image);
        const std::string caption = std::to_string(number++);
        lines += tree.writePicture({id.c_str(), MapPath(id).c_str(), static_cast<int>(region.width),
                                    static_cast<int>(region.height), kRegionGold, caption.c_str()});
    }
    for (const Zuvo::MapLocation& location : variant.locations) {
        const std::string key = Zuvo::NarrowString(location.sceneKey);
        const std::string id = "IMAGE_MAP_picture-" + key + "_f";
        lines += tree.writePicture({id.c_str(), MapPath(id).c_str(), 352, 234, kPanelBlue, key.c_str()});
        tree.addString("MAP_LOC_NAME_" + key, PlaceName(key));
    }
}

void writeMap(SampleTree& tree)
{
    tree.addPictures(SampleTree::kFirstManifest, kMapGroup, kFixedPictures);
    std::string lines;
    writeVariant(tree, Zuvo::FirstMap(), "First map", lines);
    writeVariant(tree, Zuvo::SecondMap(), "Second map", lines);
    writeVariant(tree, Zuvo::BonusMap(), "Bonus map", lines);
    tree.addResources(SampleTree::kFirstManifest, kMapGroup, lines);
    for (const auto& [id, text] : kMapStrings)
        tree.addString(id, text);
}

const SampleTopicRegistration kMap(45, "map and collectibles", writeMap);

} // namespace
} // namespace sampledata
